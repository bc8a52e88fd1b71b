#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace velmoran::assets {

// Mixes every play of the game's sounds into one run of samples, the way
// one long-lived output stream plays them: each play starts with the next
// sample rendered and is heard to its end, however plays overlap, also
// plays of the same sound. Not thread-safe: its owner locks around it.
class SoundMixer {
 public:
  using Samples = std::vector<std::int16_t>;
  // Told of each play that rendered its last sample, with the frame of the
  // render just past that sample.
  using EndSeen = std::function<void(int sound, std::size_t frame)>;

  int add(Samples samples);  // returns the sound's number
  void play(int sound, bool looping);
  void stop(int sound);  // ends every play of the sound at once
  bool rendering(int sound) const;
  bool silent() const { return plays_.empty(); }
  void render(std::int16_t* out, std::size_t frames, const EndSeen& ended);

 private:
  struct Play {
    int sound;
    std::size_t next = 0;  // the next sample to render
    bool looping = false;
  };
  // Adds the play's samples from `out` on; false once it has ended.
  bool mixInto(Play& play, std::vector<std::int32_t>& sum, const EndSeen& ended);

  std::vector<Samples> sounds_;
  std::vector<Play> plays_;
};

}  // namespace velmoran::assets
