#pragma once
// The backend client: the component on the boot object through which every feature sends its
// requests and hears of maintenance, forced updates and lost connection. This header is its
// request side; the websocket session and push dispatch attach to the same component.

#include <functional>
#include <memory>
#include <string>

#include "core/reactive/AsyncTask.h"
#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Scene.h"
#include "net/backend/BackendPlayerState.h"
#include "net/backend/BackendSession.h"
#include "net/backend/ServerRecords.h"

namespace Vorl {
class PlayerStats;
}

namespace Vorl::Network {

class BackendConnectionSettings;
class BackendRequestsCache;

// The result state of a request: the response record, or null when the answer carried none.
template <class TResponse>
using ResponseState = Merovint::Utils::ProgressWithResultState<std::shared_ptr<TResponse>>;
template <class TResponse>
using ResponseStatePtr = std::shared_ptr<ResponseState<TResponse>>;

class BackendConnection : public engine::Component, public BackendSession {
 public:
  enum class State { Disconnected = 0, Connecting = 1, Connected = 2 };

  template <class TResponse>
  using SuccessHandler = Vorl::Utils::Delegate<void(const std::shared_ptr<TResponse>&)>;
  using FailureHandler = Vorl::Utils::Delegate<void(const std::string&)>;

  BackendConnection();
  ~BackendConnection() override;

  // The maintenance countdown in seconds.
  Vorl::Utils::Event<int> onMaintenance;
  Vorl::Utils::Event<ServerResponseNewVersionPopup> onNewVersionPopup;
  // Raised by a failed request while the device is offline and the session is connected.
  Vorl::Utils::Event<> onConnectionLost;

  State currentState() const { return _currentState; }
  // Moved by the session side as it connects and disconnects.
  void SetCurrentState(State state) { _currentState = state; }

  // `playerStats`: the player state (data/player/PlayerStats), which the session reads and writes
  // through IBackendPlayerState.
  template <class Player>
  void SetupDependencies(Player* playerStats) {
    SetupPlayer(playerStats, playerStats,
                playerStats ? playerStats->template weak<engine::Component>() : engine::Weak<engine::Component>());
  }
  PlayerStats* playerStats() const;
  IBackendPlayerState* playerState() const;

  // A routine for a caller's routine to wait for: runs one request and writes the response and
  // any error onto `state`. Nothing starts until it is awaited. A failure (an exception included,
  // as "Exception: " + its text) ends up on `state`.
  template <class TRequest, class TResponse>
  engine::Routine SendServerRequestAsync(ResponseStatePtr<TResponse> state, TRequest parameters);

  // Starts the request at once as a task. `onSuccess` gets the response record (null when the
  // answer carried none), `onFailed` the error text; either may be empty.
  template <class TRequest, class TResponse>
  void SendServerRequestAsync(TRequest parameters, SuccessHandler<TResponse> onSuccess, FailureHandler onFailed);

  BackendRequestsCache& requestsCache();

  // Ends the account's session (logout, or a sign-in as another account): the socket closes and
  // its loops stop, its pushes reach nobody, and a request it sent never runs its caller's
  // continuation: the routine that awaits it ends with the answer, and a callback request reports
  // nothing. The next sign-in connects afresh.
  void EndSession();
  uint64_t sessionGeneration() const { return _sessionGeneration; }
  static constexpr const char* kSessionEndedError = "The session that sent this request has ended";

  // The lost-connection check, also run by the socket watchdog.
  void OnErrorOccured();

 protected:
  void OnCreated() override;
  void Update() override { SessionUpdate(); }

 private:
  template <class TRequest, class TResponse>
  engine::Routine ProcessServerRequest(ResponseStatePtr<TResponse> state, TRequest parameters);
  template <class TRequest, class TResponse>
  auto CreateServerRequestWithParameters(const TRequest& parameters, const BackendConnectionSettings& settings);
  // Adds the backend headers in their fixed order.
  void PutServerRequestHeaders(std::vector<std::pair<std::string, std::string>>& headers,
                               const std::vector<std::string>& smartTags, bool isNeedAddDeiceId) const;
  BackendConnectionSettings* Settings() const;
  void ApplyStatus(const std::optional<ServerResponseUserStatus>& status);
  void RaiseMaintenance(int seconds);
  void RaiseNewVersionPopup(const ServerResponseNewVersionPopup& popup);

  State _currentState = State::Disconnected;
  uint64_t _sessionGeneration = 0;
  void SetupPlayer(PlayerStats* playerStats, IBackendPlayerState* state, engine::Weak<engine::Component> life);

  PlayerStats* _playerStats = nullptr;
  IBackendPlayerState* _playerState = nullptr;
  engine::Weak<engine::Component> _playerStatsLife;
  std::unique_ptr<BackendRequestsCache> _requestsCache;
};

// Sends a request without arguments one at a time and reports whether its answer succeeded.
template <class TRequest, class TResponse>
class ServerRequestWrapper {
 public:
  explicit ServerRequestWrapper(BackendConnection* backend);

  // False, doing nothing, while a previous call is still running; both callbacks are required.
  bool CollectReward(std::function<void()> onComplete, std::function<void()> onFailed);

 private:
  struct Shared {
    engine::Weak<BackendConnection> backend;
    bool inProgress = false;
    std::function<void()> onComplete;
    std::function<void()> onFailed;
  };
  static engine::Routine RewardCollect(std::shared_ptr<Shared> shared, Merovint::Utils::ProgressStatePtr progressState);

  std::shared_ptr<Shared> _shared;
};

}  // namespace Vorl::Network

#include "net/backend/BackendConnectionRequests.h"
