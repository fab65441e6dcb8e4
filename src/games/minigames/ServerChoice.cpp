/*
 * Passes measured pings to the server model and times how long a match has been reconnecting. Both
 * classes subscribe in their constructors with callbacks holding a bare `this`, so Dispose, which
 * the destructors call, must unsubscribe before the object goes. Start's pings come back through
 * HandlePingCompleted; a reconnect attempt starts a delayed popup, which a connection cancels.
 */
#include "games/minigames/ServerChoice.h"

#include <cmath>

#include "core/reactive/CoroutinesHost.h"
#include "games/minigames/MiniGameModels.h"
#include "games/session/ClientGameContainer.h"

namespace Vorl::MiniGames {

BestServerDetector::BestServerDetector(std::shared_ptr<ServersModel> serversModel, engine::IPinger* pinger)
    : _pingService(pinger), _serversModel(std::move(serversModel)) {
  _listener = _pingService.onPingCompleted.AddListener([this](const std::map<std::string, float>& results) { HandlePingCompleted(results); });
}

BestServerDetector::~BestServerDetector() { Dispose(); }

void BestServerDetector::Start() {
  if (_serversModel) _pingService.StartPing(_serversModel->GetAsDictionary());
}

void BestServerDetector::HandlePingCompleted(const std::map<std::string, float>& results) {
  // Infinite and NaN pings are dropped: {a: 42, b: inf} reaches the model as {a: 42}. If none is
  // finite, the model gets an empty map.
  std::map<std::string, float> finite;
  for (const auto& [name, ping] : results)
    if (std::isfinite(ping)) finite.emplace(name, ping);
  if (_serversModel) _serversModel->UpdatePingValues(finite);
}

void BestServerDetector::Dispose() {
  // The listener goes first, so nothing CancelPing might report reaches HandlePingCompleted.
  _pingService.onPingCompleted.RemoveListener(_listener);
  _listener = 0;
  _pingService.CancelPing();
}

ConnectionHandler::ConnectionHandler(Session::ClientGameContainer* gameContainer, std::function<void()> showConnectionProblem)
    : _gameContainer(gameContainer), _showConnectionProblem(std::move(showConnectionProblem)) {
  if (!_gameContainer) return;
  _connectedListener = _gameContainer->onClientConnected.AddListener([this] { OnConnected(); });
  _reconnectListener = _gameContainer->onReconnect.AddListener([this](int attempt) { OnReconnect(attempt); });
}

ConnectionHandler::~ConnectionHandler() { Dispose(); }

void ConnectionHandler::OnReconnect(int) {
  // Later attempts do not restart the wait: with attempts at 0, 15 and 30 s the popup still comes
  // at 40 s.
  if (_isDelayedShowStarted) return;
  _isDelayedShowStarted = true;
  Merovint::Utils::CoroutinesHost::DelayedInvoke(MAX_RECONNECT_TIME_SEC, {this, &ConnectionHandler::ShowInternetConnectionErrorPopup});
}

void ConnectionHandler::OnConnected() {
  if (!_isDelayedShowStarted) return;
  Merovint::Utils::CoroutinesHost::PreventDelayedInvoke({this, &ConnectionHandler::ShowInternetConnectionErrorPopup});
  _isDelayedShowStarted = false;
}

void ConnectionHandler::ShowInternetConnectionErrorPopup() {
  // Cleared before the callback, so a later attempt can start a new wait.
  _isDelayedShowStarted = false;
  if (_showConnectionProblem) _showConnectionProblem();
}

void ConnectionHandler::Dispose() {
  // The pending call points at this object, so it is cancelled even after ForgetContainer.
  if (_isDelayedShowStarted)
    Merovint::Utils::CoroutinesHost::PreventDelayedInvoke({this, &ConnectionHandler::ShowInternetConnectionErrorPopup});
  _isDelayedShowStarted = false;
  if (_gameContainer) {
    _gameContainer->onClientConnected.RemoveListener(_connectedListener);
    _gameContainer->onReconnect.RemoveListener(_reconnectListener);
    _gameContainer = nullptr;
  }
}

}  // namespace Vorl::MiniGames
