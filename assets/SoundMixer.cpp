/*
 * Keeps every added sound's samples and a list of live plays; render sums each play's next samples
 * into 32-bit totals, drops plays that ended, and clamps the totals to 16-bit output.
 */
#include "assets/SoundMixer.h"

#include <algorithm>
#include <limits>

namespace velmoran::assets {

int SoundMixer::add(Samples samples) {
  sounds_.push_back(std::move(samples));
  return static_cast<int>(sounds_.size()) - 1;
}

void SoundMixer::play(int sound, bool looping) {
  // Empty sounds are never queued; a bad number throws from at().
  if (sounds_.at(static_cast<std::size_t>(sound)).empty()) return;
  plays_.push_back({sound, 0, looping});
}

void SoundMixer::stop(int sound) {
  std::erase_if(plays_, [sound](const Play& play) { return play.sound == sound; });
}

bool SoundMixer::rendering(int sound) const {
  return std::any_of(plays_.begin(), plays_.end(),
                     [sound](const Play& play) { return play.sound == sound; });
}

void SoundMixer::render(std::int16_t* out, std::size_t frames, const EndSeen& ended) {
  // 32-bit sums let overlapping plays go past the 16-bit range before clamping: 30000 plus 10000
  // gives 40000, written out as 32767.
  std::vector<std::int32_t> sum(frames, 0);
  std::erase_if(plays_, [&](Play& play) { return !mixInto(play, sum, ended); });
  static constexpr std::int32_t low = std::numeric_limits<std::int16_t>::min();
  static constexpr std::int32_t high = std::numeric_limits<std::int16_t>::max();
  std::transform(sum.begin(), sum.end(), out,
                 [](std::int32_t s) { return static_cast<std::int16_t>(std::clamp(s, low, high)); });
}

bool SoundMixer::mixInto(Play& play, std::vector<std::int32_t>& sum, const EndSeen& ended) {
  const Samples& samples = sounds_[static_cast<std::size_t>(play.sound)];
  for (std::size_t frame = 0; frame < sum.size(); ++frame) {
    // A one-shot play reports the frame it ran out on: with 3 samples left in a 10-frame render,
    // frames 0 to 2 get them and ended is told frame 3.
    if (play.next == samples.size()) {
      if (!play.looping) {
        ended(play.sound, frame);
        return false;
      }
      play.next = 0;
    }
    sum[frame] += samples[play.next++];
  }
  // A play whose last sample ends this render is over now, not one render later.
  if (play.next == samples.size() && !play.looping) {
    ended(play.sound, sum.size());
    return false;
  }
  return true;
}

}  // namespace velmoran::assets
