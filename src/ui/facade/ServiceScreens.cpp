#include "ui/facade/ServiceScreens.h"

#include <algorithm>
#include <vector>

#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/FunctionalTask.h"
#include "core/utils/text/DateUtils.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Prefab.h"
#include "net/backend/BackendConnection.h"
#include "analytics/LogKeys.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/LoadingScreen.h"
#include "auth/providers/SocialNetwork.h"
#include "ui/framework/StartupLinks.h"
#include "ui/framework/UIManager.h"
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
  // On the persistent host: the reconnect is due even when the screen is left meanwhile, and
  // start-up is asked only while its record lives.
  IStartupConnection* startup = _links ? _links->startup() : nullptr;
  std::weak_ptr<const void> life = _links ? _links->linksLife() : std::weak_ptr<const void>();
  Network::BackendConnection* backend = _links ? _links->backendConnection : nullptr;
  UIManager* manager = _links ? _links->uiManager : nullptr;
  _reconnectRoutine = CoroutinesHost::StartCoroutine([](int seconds, IStartupConnection* startup, Network::BackendConnection* backend,
                                                        UIManager* manager, std::weak_ptr<const void> life) -> engine::Routine {
    co_await engine::WaitSeconds(seconds);
    // A window may outlast the countdown it told: an attempt that meets it again fails, and the
    // screen tries again shortly until the session stands (a fresh notice restarts the countdown
    // instead). It stops once another screen has taken over.
    for (size_t attempt = 0;; ++attempt) {
      if (!startup || life.expired()) co_return;
      // The provider of the last successful sign-in; none without the providers.
      const SocnetType provider = Merovint::Socnet::SocialNetwork::hasInstance()
                                      ? Merovint::Socnet::SocialNetwork::instance()->GetLastLoggedNetwork()
                                      : SocnetType::Disconnected;
      auto task = std::make_shared<FunctionalTask>([provider, startup, life](ProgressStatePtr state) -> engine::Routine {
        if (!life.expired()) co_await startup->TryConnect(state, provider);
      });
      if (LoadingScreen* loading = FindLoadingScreen()) loading->Show(task, true, false);
      else task->Start();
      auto ended = [task] { return task->state() == FunctionalTask::State::Processed || task->state() == FunctionalTask::State::Failed; };
      co_await engine::WaitUntil(ended);
      if (life.expired() || !backend || !manager) co_return;
      if (backend->currentState() == Network::BackendConnection::State::Connected) co_return;
      if (!dynamic_cast<MaintenanceScreen*>(manager->currentScreen())) co_return;
      const std::vector<int> delays = startup->ConnectRetryDelays();
      co_await engine::WaitSeconds(delays.empty() ? 1 : delays[std::min(attempt, delays.size() - 1)]);
    }
  }(seconds, startup, backend, manager, life));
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
  IStartupConnection* startup = _links ? _links->startup() : nullptr;
  std::weak_ptr<const void> life = _links ? _links->linksLife() : std::weak_ptr<const void>();
  _reconnectCycle = CoroutinesHost::StartCoroutine([](IStartupConnection* startup, std::weak_ptr<const void> life) -> engine::Routine {
    while (true) {
      if (!startup || life.expired()) co_return;
      const std::vector<int> delays = startup->ConnectRetryDelays();
      co_await engine::WaitSeconds(delays.empty() ? 1 : delays.front());
      if (life.expired()) co_return;
      // Until an attempt succeeds: one that fails without throwing tries again after the delay.
      auto attempt = std::make_shared<ProgressState>();
      std::exception_ptr escaped = co_await engine::Catch(startup->TryConnectGameServer(attempt, false));
      if (!escaped && attempt->isSuccess()) co_return;
    }
  }(startup, life));
  co_return;
}

void WaitingConnectionScreenView::OnShow() {
  StopRoutine(_check);
  _check = StartRoutine(InternetCheck());
}

void WaitingConnectionScreenView::OnHidden() {
  StopRoutine(_check);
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
  if (IStartupConnection* startup = _links ? _links->startup() : nullptr) co_await startup->LogoutAsync(logoutState);
}

}  // namespace Vorl::UI
