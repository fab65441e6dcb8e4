#pragma once
// Tells the server when a timed truth-or-dare effect the signed-in player carries has run out,
// and drops it from the profile: once a second while the profile has effects, each ended one is
// reported, one request at a time, and removed whether the request succeeded or not.

#include <functional>
#include <vector>

#include "engine/loop/Routine.h"
#include "net/records/ProfileConfigRecords.h"

namespace Vorl {

class Profile;
class ToDNetService;

class ToDActivityTrackingService {
 public:
  ~ToDActivityTrackingService() { Clear(); }
  // `profile` is the signed-in player's (none while signed out); `net` the controller's requests.
  void SetupDependencies(std::function<Profile*()> profile, std::function<ToDNetService*()> net) {
    _profile = std::move(profile);
    _net = std::move(net);
  }

  void Initialize() { TryStartTracking(); }
  void OnProfileUpdated() { TryStartTracking(); }
  // Stops tracking; the next Initialize or profile update starts it again while effects remain.
  void Clear();
  bool isTracking() const { return _tracking.IsRunning(); }

 private:
  void TryStartTracking();
  engine::Routine Track();
  std::function<Profile*()> _profile;
  std::function<ToDNetService*()> _net;
  std::vector<ToDActivityInfo> _buffer;
  engine::RoutineHandle _tracking;
};

}  // namespace Vorl
