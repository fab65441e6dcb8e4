#pragma once
#include <functional>

#include "engine/loop/Scene.h"

namespace Vorl {

// Measures the app session (foreground time, sessions per day, new or returning player) and
// reports it as "session_log". Its state lives in the preferences, so a session killed in the
// background is reported at the next start. Main thread only.
class SessionStatsHandler : public engine::Component {
 public:
  // What the composition root wires: the session's new-player flag, whether pushes are allowed,
  // and the server clock (Unix seconds).
  struct Environment {
    std::function<bool()> isNewPlayer;
    std::function<bool()> pushNotificationsAllowed;
    std::function<uint64_t()> serverTime;
  };
  static void SetEnvironment(Environment environment);

  // Called once by the start-up after the first screen's data is loaded.
  void NewSessionBegin();
  void OnApplicationPause(bool paused);

  bool isLogging() const { return _isLogging; }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void Report();

  bool _isLogging = false;
  bool _isNewPlayer = false;
  int _pauseToken = 0;
};

}  // namespace Vorl
