#pragma once
// Proxy discovery: when the selected server entry asks for it, two start-up check endpoints are
// asked in parallel for the address of the server to use, and the first good answer selects it.

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "core/reactive/WaitCallback.h"
#include "engine/loop/Routine.h"
#include "net/backend/BackendConnectionSettings.h"
#include "net/backend/ServerRecords.h"

namespace Vorl::Network {

class GetProxyRequest : public ServerFullUrlRequestBase {
 public:
  explicit GetProxyRequest(std::string url = {}) : _url(std::move(url)) {}
  std::string requestName() const override { return _url; }

 private:
  std::string _url;
};
VORL_RECORD_DERIVED(GetProxyRequest, ServerFullUrlRequestBase)

struct GetProxyResponse {
  std::string serverUrl;
};
VORL_RECORD(GetProxyResponse, VORL_FIELD(serverUrl))

class BackendConnection;

}  // namespace Vorl::Network

namespace Vorl {

class BackendProxyController {
 public:
  // Where discovery asks, and what it accepts: the "proxy" settings of the backend connection
  // settings, unless a caller gives its own.
  using Settings = Network::ProxySettings;

  BackendProxyController();
  void SetupDependencies(Network::BackendConnection* backendConnection);
  void SetSettings(Settings settings) { _settings = std::move(settings); }
  const Settings& settings() const;

  const std::string& GET_DEFAULT_PROXY_URL() const { return settings().defaultProxyUrl; }
  const std::string& GET_RESERVE_PROXY_URL() const { return settings().reserveProxyUrl; }

  // The discovery step of the start-up chain; never fails `state`.
  engine::Routine CheckProxy(Merovint::Utils::ProgressStatePtr state);

  // Whether an address may become the server: https, a host on the allow-list.
  bool IsAllowedProxyAddress(const std::string& url) const;

 private:
  engine::Routine TryGetProxy(Merovint::Utils::ProgressStatePtr state);
  engine::Routine GetCurrentProxyRequest(Merovint::Utils::ProgressStatePtr state, std::string url);
  void SetupProxy(const std::string& proxyName, const std::string& proxyUrl);
  void OnException(std::exception_ptr exception);

  Network::BackendConnection* _backendConnection = nullptr;
  std::shared_ptr<Merovint::Utils::WaitCallback> _getProxyCallback;
  int _errorCount = 0;
  std::optional<Settings> _settings;
  // Routines of the discovery tasks check this before touching the controller.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Vorl
