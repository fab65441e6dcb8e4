#pragma once
// An online friend the player may join for a game: the friend's short profile and, while a join
// is under way, when it started. The room feature publishes the list; the home screen's rows
// read it.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "net/records/ShortProfile.h"

namespace Vorl {

class OnlineFriendToPlay {
 public:
  explicit OnlineFriendToPlay(const ShortProfile& profile) : _profile(std::make_shared<ShortProfile>(profile)) {}
  const ShortProfileReadOnly* Profile() const { return _profile->readOnly(); }
  uint64_t userId() const { return _profile->userId; }
  // The local time the player started to join this friend; none while no join is under way.
  std::optional<std::chrono::system_clock::time_point> PlayAttemptStart;

 private:
  std::shared_ptr<ShortProfile> _profile;
};

using OnlineFriendToPlayPtr = std::shared_ptr<OnlineFriendToPlay>;

}  // namespace Vorl
