#pragma once
#include "engine/loop/Routine.h"
#include "ui/framework/ScreenContracts.h"
#include "ui/widgets/TimerBase.h"

namespace engine {
class SceneObject;
}

namespace Vorl::UI {

class MaintenanceScreenView;
class WaitingConnectionScreenView;
class LowAgeScreenView;

// Put up when the backend announces maintenance, with the seconds as the parameter: a countdown,
// then one reconnect under the loading screen. Never enters the back history.
class MaintenanceScreen : public AScreenWith<int, MaintenanceScreenView> {
 public:
  VORL_UI_MODEL(MaintenanceScreen)
  bool ignoringInScreensStory() const override { return true; }
  // Restarts the countdown and the timed reconnect (also for a new notice while it is current).
  void Initialize(int seconds);

 protected:
  void OnParameter(const int& seconds) override { Initialize(seconds); }

 private:
  engine::RoutineHandle _reconnectRoutine;
};

class MaintenanceScreenView : public AScreenView<MaintenanceScreen> {
 public:
  // The model's Initialize sets the countdown.
  void Fill(int) {}
  // The countdown ends `seconds` from now.
  void Initialize(int seconds);
  Vorl::Widgets::TimerBase* timer() const { return _timer; }

 private:
  VORL_PART(Vorl::Widgets::TimerBase, _timer);
};

// Put up when the backend connection is lost: retries the game server until one attempt ends.
// Never enters the back history.
class WaitingConnectionScreen : public AScreenViewModel<WaitingConnectionScreenView> {
 public:
  VORL_UI_MODEL(WaitingConnectionScreen)
  bool ignoringInScreensStory() const override { return true; }
  engine::Routine OnShowing(ProgressStatePtr state, std::any parameter) override;

 private:
  engine::RoutineHandle _reconnectCycle;
};

class WaitingConnectionScreenView : public AScreenView<WaitingConnectionScreen> {
 public:
  void OnShow() override;
  engine::SceneObject* noInternet() const { return _noInternet; }

 protected:
  void OnHidden() override;

 private:
  engine::Routine InternetCheck();
  VORL_PART(engine::SceneObject, _noInternet);
  engine::RoutineHandle _check;
};

// Put up when the session says the player is below the minimum age: logs out and stays.
class LowAgeScreen : public AScreenViewModel<LowAgeScreenView> {
 public:
  VORL_UI_MODEL(LowAgeScreen)
  bool canGoBack() const override { return false; }
  // The player has been signed out here: the offers and news still queued from the start-up are
  // not shown over it.
  bool holdsQueuedDialogs() const override { return true; }
  engine::Routine OnShowing(ProgressStatePtr state, std::any parameter) override;
};

class LowAgeScreenView : public AScreenView<LowAgeScreen> {};

}  // namespace Vorl::UI
