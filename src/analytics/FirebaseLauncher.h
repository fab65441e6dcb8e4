#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "analytics/AnalyticsLauncher.h"

namespace Vorl {

// Starts the crash reporter and runs the actions that wait for it once it is known to be
// available (they are dropped when it is not). Main thread only: the SDK's answer arrives on a
// worker thread and is handed to the main thread before anything is touched.
class FirebaseLauncher : public IAnalyticsLauncher {
 public:
  using Action = std::function<void()>;

  // False in the alternative-store-portal build.
  bool isEnabled() const;
  void Start() override;
  void SetUserId(uint64_t userId) override;
  void DoWhenFirebaseAvailable(Action action);

  std::optional<bool> firebaseActive() const { return _firebaseActive; }
  // The availability answer, on the main thread.
  void OnDependencyStatus(bool available, int status);

  // The build-settings switch of the alternative-store-portal build.
  static inline bool isUdpEnabled = false;

 private:
  void RunWaitingActions();

  std::optional<bool> _firebaseActive;
  std::vector<Action> _onFirebaseAvailable;
  std::optional<uint64_t> _userId;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Vorl
