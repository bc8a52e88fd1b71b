// The audio back end: output streams of the sound server (PulseAudio, or
// PipeWire's PulseAudio server), opened once and kept for the whole run, one
// play at a time in each, built as a module that the program loads when it
// loads its first sound. A stream made afresh for each play starts tens of
// milliseconds late and can stall before its first sample; a stream kept
// open starts a play with the next samples the server takes.
//
// A one-shot play is written whole at once, so the server holds all of it,
// as it holds a sample of its own cache: a moment in which the server or the
// game is not scheduled does not break it up. A loop is written a little
// ahead as the server asks. Between plays a stream runs dry: nothing is
// queued ahead of the next play and nothing wakes the game.
#include <QFile>
#include <QtEndian>
#include <chrono>
#include <deque>
#include <pulse/pulseaudio.h>

#include "assets/ChannelPool.h"
#include "assets/SoundOutput.h"
#include "resources/sounds/Synth.h"

namespace {

using velmoran::assets::ChannelPool;
using velmoran::assets::SoundChannel;
using Samples = std::vector<int16_t>;
using Clock = std::chrono::steady_clock;

constexpr int rate = velmoran::sounds::sampleRate;
constexpr pa_sample_spec sampleFormat{PA_SAMPLE_S16LE, rate, 1};
// How far a loop is written ahead of the server; a small buffer also keeps
// PipeWire's cycle, and with it the start of every play, short.
constexpr pa_usec_t loopAhead = 8000;
constexpr size_t channelsAhead = 3;  // the most sounds the game plays at once

// The samples of one of the synthesizer's WAV files (44-byte header, 16-bit
// mono PCM at the synthesizer's rate), read from a "qrc:" URL.
Samples readWav(const QString& source) {
  QFile file(source.mid(3));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  constexpr qsizetype header = 44;
  if (data.size() <= header || !data.startsWith("RIFF")) return {};
  Samples samples(static_cast<size_t>((data.size() - header) / 2));
  qFromLittleEndian<qint16>(data.constData() + header, static_cast<qsizetype>(samples.size()),
                            samples.data());
  return samples;
}

struct Lock {
  explicit Lock(pa_threaded_mainloop* loop) : loop(loop) { pa_threaded_mainloop_lock(loop); }
  ~Lock() { pa_threaded_mainloop_unlock(loop); }
  pa_threaded_mainloop* loop;
};

void wake(void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); }

// One stream of the server. Its calls run with the loop locked.
class StreamChannel final : public SoundChannel {
 public:
  StreamChannel(pa_context* context, pa_threaded_mainloop* loop, const std::deque<Samples>& sounds)
      : loop_(loop), sounds_(sounds) {
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    stream_ = pa_stream_new_with_proplist(context, "Velmoran sounds", &sampleFormat, nullptr, properties);
    pa_proplist_free(properties);
    pa_stream_set_state_callback(stream_, [](pa_stream*, void* loop) { wake(loop); }, loop_);
    pa_stream_set_write_callback(stream_, asked, this);
  }

  ~StreamChannel() override {
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
  }

  bool connect() {
    const auto ahead = static_cast<uint32_t>(pa_usec_to_bytes(loopAhead, &sampleFormat));
    const auto server = static_cast<uint32_t>(-1);  // the server's choice
    const pa_buffer_attr buffer{server, ahead, server, server, server};
    const auto flags = static_cast<pa_stream_flags_t>(
        PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
    if (pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr) < 0)
      return false;
    for (pa_stream_state_t state; (state = pa_stream_get_state(stream_)) != PA_STREAM_READY;) {
      if (!PA_STREAM_IS_GOOD(state)) return false;
      pa_threaded_mainloop_wait(loop_);
    }
    return true;
  }

  void start(int sound, bool looping) override {
    sound_ = heard_ = sound;
    next_ = 0;
    looping_ = looping;
    heardUntil_ = Clock::time_point::max();
    write();
  }

  void stop() override {
    if (pa_operation* flush = pa_stream_flush(stream_, nullptr, nullptr)) pa_operation_unref(flush);
    sound_ = heard_ = -1;
    heardUntil_ = {};
  }

  bool playing(int sound) const override { return heard_ == sound && !idle(); }
  bool idle() const override { return Clock::now() >= heardUntil_; }

 private:
  static void asked(pa_stream*, size_t, void* self) { static_cast<StreamChannel*>(self)->write(); }

  // A one-shot play whole, a loop as far as the server asks.
  void write() {
    if (sound_ < 0) return;
    const Samples& samples = sounds_[static_cast<size_t>(sound_)];
    if (samples.empty()) return ended();
    size_t frames = looping_ ? pa_stream_writable_size(stream_) / sizeof(int16_t)
                             : samples.size() - next_;
    while (frames > 0) {
      const size_t piece = std::min(frames, samples.size() - next_);
      pa_stream_write(stream_, samples.data() + next_, piece * sizeof(int16_t), nullptr, 0,
                      PA_SEEK_RELATIVE);  // copied: the samples stay the sound's
      frames -= piece;
      next_ = (next_ + piece) % samples.size();
      if (next_ == 0 && !looping_) return ended();
    }
  }

  // All of the play is written: it is heard out when the server has played
  // what it holds, by the server's own reckoning.
  void ended() {
    sound_ = -1;
    pa_usec_t latency = 0;
    int negative = 0;
    if (pa_stream_get_latency(stream_, &latency, &negative) < 0 || negative) latency = 0;
    heardUntil_ = Clock::now() + std::chrono::microseconds(latency);
  }

  pa_threaded_mainloop* loop_;
  const std::deque<Samples>& sounds_;
  pa_stream* stream_ = nullptr;
  int sound_ = -1;  // still to be written
  int heard_ = -1;  // the last play's sound
  size_t next_ = 0;
  bool looping_ = false;
  Clock::time_point heardUntil_;
};

// The connection to the sound server and its streams.
class Speaker {
 public:
  // Null when no sound server answers; the reason is said once.
  static Speaker* connect() {
    auto speaker = std::make_unique<Speaker>();
    if (speaker->open()) return speaker.release();
    qWarning("No audio output found: the game stays silent");
    return nullptr;
  }

  ~Speaker() {
    pa_threaded_mainloop_stop(loop_);
    pool_.reset();
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    pa_threaded_mainloop_free(loop_);
  }

  int add(Samples samples) {
    const Lock lock(loop_);
    sounds_.push_back(std::move(samples));
    return static_cast<int>(sounds_.size()) - 1;
  }

  void play(int sound, bool looping) {
    const Lock lock(loop_);
    pool_->play(sound, looping);
  }

  void stop(int sound) {
    const Lock lock(loop_);
    pool_->stop(sound);
  }

  bool playing(int sound) const {
    const Lock lock(loop_);
    return pool_->playing(sound);
  }

 private:
  bool open() {
    loop_ = pa_threaded_mainloop_new();
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Velmoran");
    pa_context_set_state_callback(context_, [](pa_context*, void* loop) { wake(loop); }, loop_);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(loop_) < 0)
      return false;
    const Lock lock(loop_);
    for (pa_context_state_t state; (state = pa_context_get_state(context_)) != PA_CONTEXT_READY;) {
      if (!PA_CONTEXT_IS_GOOD(state)) return false;
      pa_threaded_mainloop_wait(loop_);
    }
    pool_ = std::make_unique<ChannelPool>([this] { return newChannel(); });
    return pool_->open(channelsAhead) == channelsAhead;
  }

  std::unique_ptr<SoundChannel> newChannel() {
    auto channel = std::make_unique<StreamChannel>(context_, loop_, sounds_);
    if (!channel->connect()) return nullptr;
    return channel;
  }

  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  std::deque<Samples> sounds_;  // a deque: the channels keep references
  std::unique_ptr<ChannelPool> pool_;
};

class SpeakerSound final : public velmoran::assets::SoundOutput {
 public:
  SpeakerSound(Speaker& speaker, int sound) : speaker_(speaker), sound_(sound) {}
  ~SpeakerSound() override { stop(); }
  void play(bool looping) override { speaker_.play(sound_, looping); }
  void stop() override { speaker_.stop(sound_); }
  bool playing() const override { return speaker_.playing(sound_); }

 private:
  Speaker& speaker_;
  int sound_;
};

}  // namespace

// Null when there is no sound server: the game then keeps its pace in silence.
extern "C" Q_DECL_EXPORT velmoran::assets::SoundOutput* velmoranNewSoundOutput(
    const QString& source) {
  static Speaker* const speaker = Speaker::connect();
  if (!speaker) return nullptr;
  return new SpeakerSound(*speaker, speaker->add(readWav(source)));
}
