/*
 * Builds the request cache, puts the backend headers on a request, and passes an answer's status
 * and notices to the player state and listeners. The templates in BackendConnectionRequests.h call
 * in here: headers go on before the send, and afterwards maintenance, popup and status are handled
 * in that order. The player pointers are raw, so each use first checks _playerStatsLife.
 * _sessionGeneration lets a request in flight notice that its session has ended.
 */
#include "net/backend/BackendConnection.h"

#include "analytics/ChannelUtils.h"
#include "core/utils/log/Logg.h"
#include "net/backend/BackendPlayerState.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"

namespace Vorl::Network {

BackendConnection::BackendConnection() = default;
BackendConnection::~BackendConnection() = default;

void BackendConnection::OnCreated() {
  // requestsCache() may have built the cache before the component's own creation call; a second
  // build would throw away what the first one holds.
  if (_requestsCache) return;
  BackendRequestsCache::Hooks hooks;
  hooks.sendError = [](const std::string& key, const std::string& value) { Statistic::SendError(key, value); };
  // Read at each use: start-up gives the version after the component woke, and tags stored by
  // another version of the app are never sent.
  hooks.appVersion = [this] { return AppVersion(); };
  _requestsCache = std::make_unique<BackendRequestsCache>(std::move(hooks));
}

BackendRequestsCache& BackendConnection::requestsCache() {
  if (!_requestsCache) OnCreated();
  return *_requestsCache;
}

void BackendConnection::EndSession() {
  // A request remembers the number it started with: one sent under 4 finds 5 when its answer
  // comes, and ends without reporting.
  ++_sessionGeneration;
  EndSocketSession();
  // The backend's session cookie is the account's: nothing sent before the next sign-in carries it.
  engine::WebRequest::ClearCookies();
  Logg::Log("Backend: session ended");
}

void BackendConnection::SetupPlayer(PlayerStats* playerStats, IBackendPlayerState* state, engine::Weak<engine::Component> life) {
  // SetupDependencies passes one object as both pointers, with its weak handle; a null player
  // gives an empty handle, so the getters return null.
  _playerStats = playerStats;
  _playerState = state;
  _playerStatsLife = std::move(life);
  ListenToPingEcho();
}

BackendConnectionSettings* BackendConnection::Settings() const {
  return BackendConnectionSettings::instance();
}

void BackendConnection::PutServerRequestHeaders(StringPairs& headers, const std::vector<std::string>& smartTags,
                                                bool isNeedAddDeiceId) const {
  const BackendConnectionSettings* settings = BackendConnectionSettings::instance();
  SetPair(headers, "User-Agent", BackendConnectionSettings::USER_AGENT);
  if (isNeedAddDeiceId) SetPair(headers, "Device-Uid", ChannelUtils::deviceUid());
  if (settings) {
    if (auto extra = settings->additionalHeader()) SetPair(headers, extra->first, extra->second);
    if (settings->isAuthRequired()) SetPair(headers, "Authorization", settings->authBase64());
  }
  if (!smartTags.empty()) {
    std::string joined;
    // Tags a, b and c become "a|b|c"; the first takes no separator, and without tags the header is
    // left out.
    for (size_t i = 0; i < smartTags.size(); ++i) joined += (i ? "|" : "") + smartTags[i];
    SetPair(headers, "smartetag", joined);
  }
}

void BackendConnection::ApplyStatus(const std::optional<ServerResponseUserStatus>& status) {
  // A status that arrives after the player component has gone is dropped.
  if (_playerState && _playerStatsLife) _playerState->UpdateState(status);
}

void BackendConnection::RaiseMaintenance(int seconds) {
  if (!onMaintenance.empty()) onMaintenance.Invoke(seconds);
}

void BackendConnection::RaiseNewVersionPopup(const ServerResponseNewVersionPopup& popup) {
  if (!onNewVersionPopup.empty()) onNewVersionPopup.Invoke(popup);
}

PlayerStats* BackendConnection::playerStats() const { return _playerStatsLife ? _playerStats : nullptr; }

IBackendPlayerState* BackendConnection::playerState() const { return _playerStatsLife ? _playerState : nullptr; }

void BackendConnection::OnErrorOccured() {
  const BackendConnectionSettings* settings = BackendConnectionSettings::hasInstance() ? BackendConnectionSettings::instance() : nullptr;
  const bool testNoInternet = settings && settings->testNoInternet;
  // With testNoInternet on, the check carries on as if the device were offline.
  if (engine::Reachability::internetReachability() != engine::NetworkReachability::NotReachable && !testNoInternet)
    return;
  // Nothing here changes the state, so each further failure raises the event again until the
  // session side leaves Connected.
  if (!onConnectionLost.empty() && _currentState == State::Connected) onConnectionLost.Invoke();
}

}  // namespace Vorl::Network
