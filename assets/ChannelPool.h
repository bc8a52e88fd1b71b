#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace velmoran::assets {

// One output channel of the sound server: plays one play at a time.
class SoundChannel {
 public:
  virtual ~SoundChannel() = default;
  virtual void start(int sound, bool looping) = 0;
  virtual void stop() = 0;
  // The sound it plays, or plays out, until the play has been heard to its end.
  virtual bool playing(int sound) const = 0;
  virtual bool idle() const = 0;  // nothing of a play is left to hear
};

// Gives each play a channel of its own, so that plays that overlap, also
// plays of the same sound, are each heard whole from their first sample:
// an idle channel when there is one, else a new one. Not thread-safe: its
// owner locks around it.
class ChannelPool {
 public:
  using NewChannel = std::function<std::unique_ptr<SoundChannel>()>;  // null: none to be had
  explicit ChannelPool(NewChannel newChannel) : newChannel_(std::move(newChannel)) {}

  // Opens channels ahead, so that the first plays find them ready; returns
  // how many there are.
  size_t open(size_t count);
  void play(int sound, bool looping);
  void stop(int sound);  // every play of the sound, at once
  bool playing(int sound) const;

 private:
  SoundChannel* idleChannel();
  NewChannel newChannel_;
  std::vector<std::unique_ptr<SoundChannel>> channels_;
};

}  // namespace velmoran::assets
