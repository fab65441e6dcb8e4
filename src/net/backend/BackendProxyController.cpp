#include "net/backend/BackendProxyController.h"

#include "core/utils/log/Logg.h"
#include "core/reactive/FunctionalTask.h"
#include "core/reactive/ParallelTasks.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordImpl.h"

namespace Vorl {

namespace {
std::string LowerAscii(std::string s) {
  for (auto& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return s;
}

}  // namespace

BackendProxyController::BackendProxyController() = default;

void BackendProxyController::SetupDependencies(Network::BackendConnection* backendConnection) {
  _backendConnection = backendConnection;
}

const BackendProxyController::Settings& BackendProxyController::settings() const {
  if (_settings) return *_settings;
  if (Network::BackendConnectionSettings::hasInstance()) return Network::BackendConnectionSettings::instance()->proxy;
  static const Settings kNone;
  return kNone;
}

bool BackendProxyController::IsAllowedProxyAddress(const std::string& url) const {
  const std::string lower = LowerAscii(url);
  const std::string scheme = "https://";
  if (lower.rfind(scheme, 0) != 0) return false;
  const size_t hostStart = scheme.size();
  size_t hostEnd = lower.find_first_of(":/?#", hostStart);
  if (hostEnd == std::string::npos) hostEnd = lower.size();
  const std::string host = lower.substr(hostStart, hostEnd - hostStart);
  if (host.empty() || lower.find('@') != std::string::npos) return false;
  for (const auto& allowed : settings().allowedHosts)
    if (LowerAscii(allowed) == host) return true;
  return false;
}

engine::Routine BackendProxyController::CheckProxy(Merovint::Utils::ProgressStatePtr state) {
  auto* settings = Network::BackendConnectionSettings::instance();
  if (settings && settings->currentServerSettings().isNeedGetProxy) {
    co_await TryGetProxy(state);
  } else {
    state->Complete();
  }
}

engine::Routine BackendProxyController::TryGetProxy(Merovint::Utils::ProgressStatePtr state) {
  using namespace Merovint::Utils;
  _errorCount = 0;
  auto callback = std::make_shared<WaitCallback>();
  _getProxyCallback = callback;
  std::weak_ptr<bool> alive = _alive;
  auto run = [this, alive](ProgressStatePtr taskState, std::string url) -> engine::Routine {
    if (!alive.lock()) return {};
    return GetCurrentProxyRequest(std::move(taskState), std::move(url));
  };
  std::vector<std::shared_ptr<AsyncTask>> tasks{
      std::make_shared<FunctionalTaskWithParameter<std::string>>(run, settings().defaultProxyUrl),
      std::make_shared<FunctionalTaskWithParameter<std::string>>(run, settings().reserveProxyUrl)};
  auto group = std::make_shared<ParallelSafeTasks>(std::move(tasks), nullptr);
  group->StartSafe([this, alive](std::exception_ptr e) {
    if (alive.lock()) OnException(e);
  });
  co_await engine::WaitFor(*callback);
  state->Complete();
}

engine::Routine BackendProxyController::GetCurrentProxyRequest(Merovint::Utils::ProgressStatePtr state, std::string url) {
  using Response = Network::GetProxyResponse;
  auto child = state->SeparateSubProgressWithResult<std::shared_ptr<Response>>(1.0f);
  std::weak_ptr<bool> alive = _alive;
  if (_backendConnection) {
    co_await child->SafeContinue(
        _backendConnection->SendServerRequestAsync<Network::GetProxyRequest, Response>(child, Network::GetProxyRequest(url)));
  } else {
    child->OnFailed("BackendConnection is not set");
  }
  if (!alive.lock()) co_return;
  const auto& response = child->result();
  if (child->isSuccess() && response && !response->serverUrl.empty() && IsAllowedProxyAddress(response->serverUrl)) {
    SetupProxy("Proxy", response->serverUrl);
    if (_getProxyCallback) _getProxyCallback->Continue();
    co_return;
  }
  if (child->isSuccess() && response && !response->serverUrl.empty())
    Logg::LogError("[BackendProxyController] Ignored a proxy address that is not an allowed https host: " + response->serverUrl);
  state->OnFailed("Get current proxy request failed!");
  if (_errorCount++ == 1 && _getProxyCallback) _getProxyCallback->Continue();
}

void BackendProxyController::SetupProxy(const std::string& proxyName, const std::string& proxyUrl) {
  auto* settings = Network::BackendConnectionSettings::instance();
  if (!settings) return;
  for (const auto& entry : settings->serversSettings)
    if (entry.serverUrl == proxyUrl) {
      settings->SetCurrentServer(entry.name);
      return;
    }
  Network::ServerSettings entry;
  entry.name = proxyName;
  entry.serverUrl = proxyUrl;
  // The socket address puts the discovered address after the host label's dot; it is always a
  // secure socket, as the address itself is https.
  std::string rest = proxyUrl.substr(std::string("https://").size());
  entry.socketUrl = "wss://" + this->settings().socketHostLabel + "." + rest + "v1";
  entry.isNeedGetProxy = false;
  settings->serversSettings.push_back(entry);
  settings->SetCurrentServer(proxyName);
}

void BackendProxyController::OnException(std::exception_ptr exception) {
  Logg::LogError("Get proxy request failed: " + Logg::ExceptionText(exception));
  if (_getProxyCallback) _getProxyCallback->Continue();
}

}  // namespace Vorl

namespace Vorl::Network {

VORL_RECORD_IMPL(GetProxyRequest, GetProxyResponse)

}  // namespace Vorl::Network
