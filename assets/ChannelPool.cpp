/*
 * Hands each play to an idle channel, asking the factory for a new one only when every open
 * channel is busy; stop and playing check all channels.
 */
#include "assets/ChannelPool.h"

#include <algorithm>

namespace velmoran::assets {

size_t ChannelPool::open(size_t count) {
  while (channels_.size() < count) {
    auto channel = newChannel_();
    if (!channel) break;
    channels_.push_back(std::move(channel));
  }
  return channels_.size();
}

void ChannelPool::play(int sound, bool looping) {
  if (SoundChannel* channel = idleChannel()) channel->start(sound, looping);
}

void ChannelPool::stop(int sound) {
  for (const auto& channel : channels_)
    if (channel->playing(sound)) channel->stop();
}

bool ChannelPool::playing(int sound) const {
  return std::any_of(channels_.begin(), channels_.end(),
                     [sound](const auto& channel) { return channel->playing(sound); });
}

SoundChannel* ChannelPool::idleChannel() {
  for (const auto& channel : channels_)
    if (channel->idle()) return channel.get();
  // A new channel stays in the pool; a null from the factory drops the play unheard.
  if (auto channel = newChannel_()) return channels_.emplace_back(std::move(channel)).get();
  return nullptr;
}

}  // namespace velmoran::assets
