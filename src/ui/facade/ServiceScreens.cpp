#include "ui/facade/ServiceScreens.h"

#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/FunctionalTask.h"
#include "core/utils/text/DateUtils.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Prefab.h"
#include "analytics/LogKeys.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/LoadingScreen.h"
#include "auth/providers/SocialNetwork.h"
#include "ui/facade/StartupLinks.h"
#include "ui/widgets/TimerBase.h"

namespace Vorl::UI {

using Merovint::Utils::CoroutinesHost;
using Merovint::Utils::FunctionalTask;
using Merovint::Utils::ProgressState;

VORL_SCREEN_RESOURCE(MaintenanceScreen, "MaintenanceScreen", MaintenanceScreenView)
VORL_SCREEN_RESOURCE(WaitingConnectionScreen, "WaitingConnectionScreen", WaitingConnectionScreenView)
VORL_SCREEN_RESOURCE(LowAgeScreen, "LowAgeScreen", LowAgeScreenView)

VORL_GALLERY_SAMPLE(MaintenanceScreen, "two_minutes", [] { return std::any(120); })
VORL_GALLERY_SAMPLE(WaitingConnectionScreen, "waiting", [] { return std::any(); })
VORL_GALLERY_SAMPLE(LowAgeScreen, "under_age", [] { return std::any(); })

namespace {
LoadingScreen* FindLoadingScreen() {
  return LoadingScreen::hasInstance() ? LoadingScreen::instance() : engine::Scene::FindFirstOfType<LoadingScreen>(true);
}
}  // namespace

// ---- Maintenance

void MaintenanceScreen::Initialize(int seconds) {
  CoroutinesHost::StopCoroutine(_reconnectRoutine);
  // On the persistent host: the reconnect is due even when the screen is left meanwhile.
  _reconnectRoutine = CoroutinesHost::StartCoroutine([](int seconds) -> engine::Routine {
    co_await engine::WaitSeconds(seconds);
    // The provider of the last successful sign-in; none without the providers.
    const int provider = Merovint::Socnet::SocialNetwork::hasInstance()
                             ? static_cast<int>(Merovint::Socnet::SocialNetwork::instance()->GetLastLoggedNetwork())
                             : 0;
    auto task = std::make_shared<FunctionalTask>([provider](ProgressStatePtr state) -> engine::Routine {
      if (StartupLinks::tryConnect) co_await StartupLinks::tryConnect(state, provider);
    });
    if (LoadingScreen* loading = FindLoadingScreen()) loading->Show(task, true, false);
    else task->Start();
  }(seconds));
  if (auto* view = _view()) view->Initialize(seconds);
}

void MaintenanceScreenView::Initialize(int seconds) {
  if (_timer) _timer->SetEndTime(Vorl::Utils::DateUtils::ConvertToRemaringTime(static_cast<int64_t>(seconds)));
}

// ---- Waiting for the connection

engine::Routine WaitingConnectionScreen::OnShowing(ProgressStatePtr state, std::any parameter) {
  (void)state;
  (void)parameter;
  // One cycle at a time: a second show must not start a second line of connection attempts.
  CoroutinesHost::StopCoroutine(_reconnectCycle);
  _reconnectCycle = CoroutinesHost::StartCoroutine([]() -> engine::Routine {
    while (true) {
      const int delay = StartupLinks::connectRetryDelay.empty() ? 1 : StartupLinks::connectRetryDelay.front();
      co_await engine::WaitSeconds(delay);
      if (!StartupLinks::tryConnectGameServer) co_return;
      // Until an attempt succeeds: one that fails without throwing tries again after the delay.
      auto attempt = std::make_shared<ProgressState>();
      std::exception_ptr escaped = co_await engine::Catch(StartupLinks::tryConnectGameServer(attempt, false));
      if (!escaped && attempt->isSuccess()) co_return;
    }
  }());
  co_return;
}

void WaitingConnectionScreenView::OnShow() {
  StopCoroutine(_check);
  _check = StartCoroutine(InternetCheck());
}

void WaitingConnectionScreenView::OnDisable() {
  StopCoroutine(_check);
  _check = {};
}

engine::Routine WaitingConnectionScreenView::InternetCheck() {
  while (sceneObject()->isActiveInTree()) {
    co_await engine::WaitSeconds(1.0);
    if (_noInternet)
      _noInternet->SetActive(engine::Reachability::internetReachability() == engine::NetworkReachability::NotReachable);
  }
}

// ---- Low age

engine::Routine LowAgeScreen::OnShowing(ProgressStatePtr state, std::any parameter) {
  FrameworkStatistics::Send(LogKeys::lowAgeScreenOpen);
  co_await AScreenViewModel<LowAgeScreenView>::OnShowing(state, parameter);
  // Named, not a temporary of the awaited call: g++ 12 destroys a conditional's temporary inside
  // co_await twice.
  ProgressStatePtr logoutState = state ? state->SubProgress(0.5f) : nullptr;
  if (StartupLinks::logoutAsync) co_await StartupLinks::logoutAsync(logoutState);
}

}  // namespace Vorl::UI
