#pragma once
#include <optional>
#include <string>

namespace Vorl::Network {

struct ServerResponseUserStatus;
struct SessionStartResponse;

// What the backend's session reads and writes of the signed-in player's state: the status each
// answer carries, the session start's flags and the presence the socket reports. The player
// state answers it (data/player/PlayerStats); the backend is handed it in SetupDependencies.
class IBackendPlayerState {
 public:
  virtual void UpdateState(const std::optional<ServerResponseUserStatus>& status) = 0;
  // The flags of the session start's answer (new player, sex asked, full options, low age, game
  // to choose).
  virtual void TakeSessionStart(const SessionStartResponse& response) = 0;
  virtual std::string PresenceStatusJson() const = 0;
  virtual void RestartPresenceStatus() = 0;

 protected:
  ~IBackendPlayerState() = default;
};

}  // namespace Vorl::Network
