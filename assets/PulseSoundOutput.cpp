// The audio back end: one long-lived output stream of the sound server
// (PulseAudio, or PipeWire's PulseAudio server), into which the sound
// mixer mixes every play, built as a module that the program loads when it
// loads its first sound. A stream made afresh for each play starts tens of
// milliseconds late and can stall before its first sample; one stream,
// open for the whole run, starts a play with the next samples the server
// takes.
//
// Between plays the mixer writes nothing and the stream runs dry, so the
// server neither wakes the game nor holds samples queued ahead of the next
// play: that play's first samples are written at once and played next.
#include <QFile>
#include <QtEndian>
#include <chrono>
#include <memory>
#include <pulse/pulseaudio.h>

#include "assets/SoundMixer.h"
#include "assets/SoundOutput.h"
#include "resources/sounds/Synth.h"

namespace {

using velmoran::assets::SoundMixer;
using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

constexpr int rate = velmoran::sounds::sampleRate;
// How far the stream is filled ahead of the server: a play that starts
// while another sounds waits at most this long.
constexpr pa_usec_t queuedAhead = 8000;

// The samples of one of the synthesizer's WAV files (44-byte header, 16-bit
// mono PCM at the synthesizer's rate), read from a "qrc:" URL.
SoundMixer::Samples readWav(const QString& source) {
  QFile file(source.mid(3));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  constexpr qsizetype header = 44;
  if (data.size() <= header || !data.startsWith("RIFF")) return {};
  SoundMixer::Samples samples(static_cast<size_t>((data.size() - header) / 2));
  qFromLittleEndian<qint16>(data.constData() + header, static_cast<qsizetype>(samples.size()),
                            samples.data());
  return samples;
}

class MixedStream {
 public:
  // Null when no sound server answers; the reason is said once.
  static MixedStream* connect() {
    auto stream = std::make_unique<MixedStream>();
    if (stream->open()) return stream.release();
    qWarning("No audio output found: the game stays silent");
    return nullptr;
  }

  ~MixedStream() {
    pa_threaded_mainloop_stop(loop_);
    if (stream_) pa_stream_unref(stream_);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    pa_threaded_mainloop_free(loop_);
  }

  int add(SoundMixer::Samples samples) {
    const Lock lock(loop_);
    heardUntil_.emplace_back();
    return mixer_.add(std::move(samples));
  }

  void play(int sound, bool looping) {
    const Lock lock(loop_);
    mixer_.play(sound, looping);
    fill();  // a dry stream asks for nothing: the play is written now
  }

  void stop(int sound) {
    const Lock lock(loop_);
    mixer_.stop(sound);
    heardUntil_[static_cast<size_t>(sound)] = {};
  }

  // Until the play's last sample has left the server for the speaker. A
  // stream the server has dropped plays nothing more.
  bool playing(int sound) const {
    const Lock lock(loop_);
    if (pa_stream_get_state(stream_) != PA_STREAM_READY) return false;
    return mixer_.rendering(sound) || Clock::now() < heardUntil_[static_cast<size_t>(sound)];
  }

 private:
  struct Lock {
    explicit Lock(pa_threaded_mainloop* loop) : loop(loop) { pa_threaded_mainloop_lock(loop); }
    ~Lock() { pa_threaded_mainloop_unlock(loop); }
    pa_threaded_mainloop* loop;
  };

  bool open() {
    loop_ = pa_threaded_mainloop_new();
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Velmoran");
    pa_context_set_state_callback(context_, signal, loop_);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(loop_) < 0)
      return false;
    const Lock lock(loop_);
    if (!contextReady()) return false;
    const pa_sample_spec spec{PA_SAMPLE_S16LE, rate, 1};
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    stream_ = pa_stream_new_with_proplist(context_, "Velmoran sounds", &spec, nullptr, properties);
    pa_proplist_free(properties);
    pa_stream_set_state_callback(stream_, signal, loop_);
    pa_stream_set_write_callback(stream_, written, this);
    const auto ahead = static_cast<uint32_t>(pa_usec_to_bytes(queuedAhead, &spec));
    const pa_buffer_attr buffer{static_cast<uint32_t>(-1), ahead, static_cast<uint32_t>(-1),
                                static_cast<uint32_t>(-1), static_cast<uint32_t>(-1)};
    const auto flags = static_cast<pa_stream_flags_t>(
        PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
    return pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr) == 0 &&
           streamReady();
  }

  // Wait, the loop locked, until the connection or the stream is ready or
  // has failed.
  bool contextReady() {
    for (pa_context_state_t state; (state = pa_context_get_state(context_)) != PA_CONTEXT_READY;) {
      if (!PA_CONTEXT_IS_GOOD(state)) return false;
      pa_threaded_mainloop_wait(loop_);
    }
    return true;
  }

  bool streamReady() {
    for (pa_stream_state_t state; (state = pa_stream_get_state(stream_)) != PA_STREAM_READY;) {
      if (!PA_STREAM_IS_GOOD(state)) return false;
      pa_threaded_mainloop_wait(loop_);
    }
    return true;
  }

  static void signal(pa_context*, void* loop) { wake(loop); }
  static void signal(pa_stream*, void* loop) { wake(loop); }
  static void wake(void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
  }
  static void written(pa_stream*, size_t, void* self) { static_cast<MixedStream*>(self)->fill(); }

  // Writes as much as the server asks for while anything plays; with the
  // loop locked.
  void fill() {
    size_t bytes = pa_stream_writable_size(stream_);
    void* data = nullptr;
    if (mixer_.silent() || bytes == 0 || bytes == static_cast<size_t>(-1) ||
        pa_stream_begin_write(stream_, &data, &bytes) < 0)
      return;
    const size_t frames = bytes / sizeof(int16_t);
    std::vector<std::pair<int, size_t>> ended;
    mixer_.render(static_cast<int16_t*>(data), frames,
                  [&](int sound, size_t frame) { ended.emplace_back(sound, frame); });
    pa_stream_write(stream_, data, frames * sizeof(int16_t), nullptr, 0, PA_SEEK_RELATIVE);
    for (const auto& [sound, frame] : ended)
      heardUntil_[static_cast<size_t>(sound)] = heardAt(frames - frame);
  }

  // When the sample this many frames before the end of what was just
  // written will have been played, by the server's own reckoning.
  Clock::time_point heardAt(size_t framesBeforeEnd) const {
    pa_usec_t latency = 0;
    int negative = 0;
    if (pa_stream_get_latency(stream_, &latency, &negative) < 0 || negative) latency = queuedAhead;
    const auto before = static_cast<pa_usec_t>(framesBeforeEnd) * PA_USEC_PER_SEC / rate;
    return Clock::now() + microseconds(latency > before ? latency - before : 0);
  }

  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  SoundMixer mixer_;
  std::vector<Clock::time_point> heardUntil_;  // each sound's last play's end, once rendered
};

class MixedSoundOutput final : public velmoran::assets::SoundOutput {
 public:
  MixedSoundOutput(MixedStream& stream, int sound) : stream_(stream), sound_(sound) {}
  ~MixedSoundOutput() override { stop(); }
  void play(bool looping) override { stream_.play(sound_, looping); }
  void stop() override { stream_.stop(sound_); }
  bool playing() const override { return stream_.playing(sound_); }

 private:
  MixedStream& stream_;
  int sound_;
};

}  // namespace

// Null when there is no sound server: the game then keeps its pace in silence.
extern "C" Q_DECL_EXPORT velmoran::assets::SoundOutput* velmoranNewSoundOutput(
    const QString& source) {
  static MixedStream* const stream = MixedStream::connect();
  if (!stream) return nullptr;
  return new MixedSoundOutput(*stream, stream->add(readWav(source)));
}
