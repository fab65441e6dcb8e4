// The three connection steps of start-up and their retries: the internet check, the provider
// login and the backend session.
#include "core/utils/log/Logg.h"
#include "engine/loop/Time.h"
#include "analytics/Statistic.h"
#include "app/Game.h"
#include "app/startup/GameInitializer.h"
#include "auth/providers/SocialNetwork.h"
#include "core/mapping/RecordReader.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/FunctionalTask.h"
#include "engine/net/Reachability.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"

namespace Vorl {

using Merovint::Utils::FunctionalTask;
using Merovint::Utils::ProgressState;
using Merovint::Utils::ProgressStatePtr;
using Merovint::Utils::WaitCallback;

namespace {
constexpr SocnetType kNoSocnet = static_cast<SocnetType>(0);

// The error object of a refused session: the whole text, or the object inside it.
bool ReadErrorMessage(const std::string& text, ErrorMessage& out, std::string& error) {
  if (Records::ReadJson(text, out, error)) return true;
  const size_t open = text.find('{');
  const size_t close = text.rfind('}');
  if (open == std::string::npos || close == std::string::npos || close < open) return false;
  std::string inner;
  if (!Records::ReadJson(std::string_view(text).substr(open, close - open + 1), out, inner)) return false;
  error.clear();
  return true;
}
}  // namespace

int GameInitializer::RetryDelay(size_t index) const {
  if (connectRetryDelay.empty()) return 1;
  return connectRetryDelay[std::min(index, connectRetryDelay.size() - 1)];
}

bool GameInitializer::IsOnline() const {
  auto* settings = engine::Scene::FindFirstOfType<Network::BackendConnectionSettings>(true);
  if (settings && settings->testNoInternet) return false;
  // Reachability answers "reachable" where the platform cannot tell (containers, no network
  // manager), so an unknown state never holds start-up.
  return engine::Reachability::internetReachability() != engine::NetworkReachability::NotReachable;
}

// ---- Internet

engine::Routine GameInitializer::CheckInternet(ProgressStatePtr state, bool showErrors) {
  for (int i = 0; i < connectRetryCount; ++i) {
    if (IsOnline()) {
      state->Complete();
      co_return;
    }
    co_await engine::WaitSeconds(RetryDelay(0));
  }
  Logg::LogError("No internet!");
  auto retryPressed = std::make_shared<bool>(false);
  // The dialog's retry starts a new TryConnect itself; the flag only stops this routine.
  if (showErrors) ShowNoInternet("No internet", [retryPressed] { *retryPressed = true; });
  co_await engine::WaitSeconds(RetryDelay(0));
  for (size_t r = 0;; r = std::min(r + 1, connectRetryDelay.size() - 1)) {
    if (*retryPressed) {
      state->SetError("Stopping retrying because user pressed retry");
      state->Complete();
      co_return;
    }
    if (IsOnline()) {
      HideNoInternet();
      state->Complete();
      co_return;
    }
    Logg::LogError("Still no internet...");
    co_await engine::WaitSeconds(RetryDelay(r));
  }
}

// ---- Provider login

engine::Routine GameInitializer::TrySocialLogin(ProgressStatePtr state, SocnetType provider) {
  co_await state->SafeContinue(Merovint::Socnet::SocialNetwork::instance()->LoginAsync(provider, state));
}

engine::Routine GameInitializer::TryConnectSocialNetwork(ProgressStatePtr state, SocnetType provider) {
  const std::string name = Merovint::Socnet::SocnetTypeName(provider);
  auto login = state->SeparateSubProgress(1.0f);
  co_await TrySocialLogin(login, provider);
  if (login->isSuccess()) {
    state->Complete();
    co_return;
  }
  Statistic::SendError("can_not_connect_socnet_before_retry", name);
  std::string lastError = login->error();
  const bool cancelled = login->isCanceled();
  if (!cancelled) {
    for (int i = 0; i < connectRetryCount; ++i) {
      Logg::LogError("Failed to login social network, retrying...");
      co_await engine::WaitSeconds(RetryDelay(0));
      auto retry = std::make_shared<ProgressState>();
      co_await TrySocialLogin(retry, provider);
      if (retry->isSuccess()) {
        state->Complete();
        co_return;
      }
      lastError = retry->error();
    }
  }
  Logg::LogError("Failed to connect social network! " + lastError);
  auto chooseOther = std::make_shared<bool>(false);
  // The dialog opens the authorisation screen itself; the flag only stops this routine.
  ShowSocnetError(lastError, [chooseOther] { *chooseOther = true; });
  if (cancelled) {
    auto chosen = [chooseOther] { return *chooseOther; };
    co_await engine::WaitUntil(chosen);
    state->SetError("Cancelled by user");
    state->Complete();
    co_return;
  }
  co_await engine::WaitSeconds(RetryDelay(0));
  for (size_t r = 0;; r = std::min(r + 1, connectRetryDelay.size() - 1)) {
    if (*chooseOther) {
      state->SetError("Stopping retrying because user going to change socnet");
      state->Complete();
      co_return;
    }
    auto retry = std::make_shared<ProgressState>();
    co_await TrySocialLogin(retry, provider);
    if (retry->isSuccess()) {
      HideSocnetError();
      state->Complete();
      co_return;
    }
    Logg::LogError("Still failed to login social network, retrying...");
    co_await engine::WaitSeconds(RetryDelay(r));
  }
}

// ---- Backend

// One reconnect at a time for the whole app: an attempt started while another runs (a dialog's
// retry beside the endless loop, the waiting screen beside a maintenance reconnect) waits for the
// running one and reads its outcome instead of opening a second socket beside it.
engine::Routine GameInitializer::ReconnectBackend(ProgressStatePtr state) {
  Network::BackendConnection* backend = _game->backendConnection;
  if (!backend) {
    state->OnFailed("No backend connection");
    co_return;
  }
  // Behind an update dialog that cannot be closed the old client must not play on.
  if (_isShowedVersionUpdateDialog) {
    state->OnFailed("A newer version of the game is required");
    co_return;
  }
  if (_reconnecting) {
    auto running = [this] { return !_reconnecting; };
    co_await engine::WaitUntil(running);
    if (backend->currentState() == Network::BackendConnection::State::Connected) {
      state->Complete();
    } else {
      state->OnFailed("Backend connection attempt failed");
    }
    co_return;
  }
  _reconnecting = true;
  const int notices = _maintenanceNotices;
  std::exception_ptr escaped = co_await engine::Catch(state->SafeContinue(backend->Reconnect(state)));
  _reconnecting = false;
  if (escaped && state->isSuccess()) state->OnFailed("Backend connection attempt failed");
  // A session that stands again ends the maintenance (unless this very attempt brought a new
  // notice): otherwise every later reconnect would stop at its first failure, and a first run
  // that met maintenance once would end on an empty screen.
  if (state->isSuccess() && notices == _maintenanceNotices && !_isShowedVersionUpdateDialog) _isMaintenance = false;
}

engine::Routine GameInitializer::TryConnectBackend(ProgressStatePtr state, bool showErrors) {
  auto first = state->SeparateSubProgress(1.0f);
  co_await ReconnectBackend(first);
  if (first->isSuccess()) {
    state->Complete();
    co_return;
  }
  std::string lastError = first->error();
  ErrorMessage message;
  std::string parseError;
  bool hasCode = ReadErrorMessage(lastError, message, parseError);
  if (!hasCode) Logg::Log("Failed to parse backend connection error: " + parseError);
  if (hasCode && message.code == ErrorMessage::bannedCode) {
    ShowBanned();
    // The banned dialog's only button quits the app. Start-up stops here with the server's word as
    // its error, so the loading cover lifts off the dialog instead of waiting without end.
    state->SetError(message.message.empty() ? "Banned" : message.message);
    state->Complete();
    co_return;
  }
  if (hasCode && (message.code == ErrorMessage::invalidToken || message.code == ErrorMessage::authenticationError)) {
    auto chosen = std::make_shared<bool>(false);
    ShowSocnetError(message.message, [chosen] {
      *chosen = true;
      std::make_shared<FunctionalTask>([](ProgressStatePtr s) -> engine::Routine {
        co_await s->SafeContinue(Merovint::Socnet::SocialNetwork::instance()->LogoutAsync(s));
      })->Start();
    });
    auto released = [chosen] { return *chosen; };
    co_await engine::WaitUntil(released);
    state->SetError(message.message.empty() ? lastError : message.message);
    state->Complete();
    co_return;
  }
  if (hasCode && message.code == ErrorMessage::needUpdateSocnetCredential) {
    auto* socnet = Merovint::Socnet::SocialNetwork::instance();
    if (socnet->GetLastLoggedNetwork() != kNoSocnet) {
      auto relogin = std::make_shared<ProgressState>();
      co_await relogin->SafeContinue(socnet->HardReloginToCurrentSocnetAsync(relogin));
    }
  }
  for (int i = 0; i < connectRetryCount; ++i) {
    if (_isMaintenance) {
      state->SetError("Stopping retrying because isMaintenance");
      state->Complete();
      co_return;
    }
    Logg::LogError("Failed to connect backend, retrying...");
    co_await engine::WaitSeconds(RetryDelay(static_cast<size_t>(i)));
    auto retry = std::make_shared<ProgressState>();
    co_await ReconnectBackend(retry);
    if (retry->isSuccess()) {
      state->Complete();
      co_return;
    }
    lastError = retry->error();
  }
  Logg::LogError("Failed to connect backend! " + lastError);
  auto retryPressed = std::make_shared<bool>(false);
  // The dialog's retry joins this attempt (one attempt at a time): it cuts the wait short and the
  // next reconnect goes at once, whatever pressed it.
  if (showErrors) ShowBackendError(lastError, [retryPressed] { *retryPressed = true; }, true);
  auto waitOrRetry = [retryPressed](double seconds) {
    const double until = engine::Time::time() + seconds;
    return [retryPressed, until] { return *retryPressed || engine::Time::time() >= until; };
  };
  auto firstWait = waitOrRetry(RetryDelay(0));
  co_await engine::WaitUntil(firstWait);
  for (size_t r = 0;; r = std::min(r + 1, connectRetryDelay.size() - 1)) {
    if (_isMaintenance) {
      state->SetError("Stopping retrying because isMaintenance");
      state->Complete();
      co_return;
    }
    *retryPressed = false;
    auto retry = std::make_shared<ProgressState>();
    co_await ReconnectBackend(retry);
    if (retry->isSuccess()) {
      HideBackendError();
      state->Complete();
      co_return;
    }
    Logg::LogError("Still failed to connect backend, retrying...");
    auto wait = waitOrRetry(RetryDelay(r));
    co_await engine::WaitUntil(wait);
  }
}

}  // namespace Vorl
