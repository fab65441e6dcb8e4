/*
 * Runs a single coroutine that walks a copy of the profile's effects and looks the profile up
 * again after each request. TryStartTracking starts it when there is something to track and none
 * is running. It ends by itself at the start of a pass that finds no effects or no profile, and
 * Clear cuts it short.
 */
#include "games/room_games/ToDActivityTrackingService.h"

#include <algorithm>

#include "core/reactive/CoroutinesHost.h"
#include "games/room_games/ToDNetService.h"
#include "net/backend/ServerTime.h"
#include "net/records/Profile.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;

namespace {
bool ToDSameActivityEffect(const ToDActivityInfo& a, const ToDActivityInfo& b) {
  return a.type == b.type && a.imageId == b.imageId && a.finishTime == b.finishTime;
}
}  // namespace

void ToDActivityTrackingService::Clear() {
  // Stopped before the buffer is emptied, because Track may be suspended in the middle of
  // iterating over it.
  if (_tracking.IsRunning()) CoroutinesHost::StopCoroutine(_tracking);
  _tracking = {};
  _buffer.clear();
}

void ToDActivityTrackingService::TryStartTracking() {
  Profile* profile = _profile ? _profile() : nullptr;
  if (!profile || profile->todActivities.empty() || _tracking.IsRunning()) return;
  _tracking = CoroutinesHost::StartCoroutine(Track());
}

engine::Routine ToDActivityTrackingService::Track() {
  for (;;) {
    Profile* profile = _profile ? _profile() : nullptr;
    if (!profile || profile->todActivities.empty()) break;
    // A copy, as the profile's list can change during the awaits below, which would invalidate
    // iterators into it.
    _buffer = profile->todActivities;
    for (const ToDActivityInfo& activity : _buffer) {
      const int64_t now = static_cast<int64_t>(Network::ServerTime::time());
      // Whole seconds: an effect finishing at 100 still runs at 99 and counts as ended at 100.
      if (activity.finishTime - now >= 1) continue;
      if (ToDNetService* net = _net ? _net() : nullptr)
        co_await net->SendActivityEnd(std::make_shared<Network::ResponseState<Network::ToDActivityEffectEndResponse>>(), activity.type);
      // The list may have changed while the request was out: the ended effect goes if it is still there.
      profile = _profile ? _profile() : nullptr;
      // Leaves just the inner loop; if there is still no profile a second later, the next pass
      // ends the coroutine.
      if (!profile) break;
      auto& list = profile->todActivities;
      auto it = std::find_if(list.begin(), list.end(), [&](const ToDActivityInfo& a) { return ToDSameActivityEffect(a, activity); });
      if (it != list.end()) list.erase(it);
    }
    co_await engine::WaitSeconds(1.0f);
  }
  _buffer.clear();
}

}  // namespace Vorl
