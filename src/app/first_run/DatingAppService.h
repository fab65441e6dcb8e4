#pragma once
// Owns the first-run flow's model, tells the app whether the flow runs, and sends the flow's
// requests: page answers, the matched players, the room choice and the user reload.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "room/game/RoomChangeWithPhotoService.h"

namespace Vorl {
class PlayerStats;
namespace Network {
class BackendConnection;
struct RoomUsersResponse;
}  // namespace Network
}  // namespace Vorl

namespace Vorl::DatingApp {

class DatingAppModel;

class DatingAppService : public IDatingAppService {
 public:
  using RoomUsersStatePtr = Merovint::Utils::ProgressWithResultStatePtr<std::shared_ptr<Network::RoomUsersResponse>>;

  void SetupDependencies(Network::BackendConnection* backendConnection, Vorl::PlayerStats* playerStats);
  void SetModel(std::shared_ptr<DatingAppModel> model) { _model = std::move(model); }
  const std::shared_ptr<DatingAppModel>& GetModel() const { return _model; }
  Vorl::PlayerStats* PlayerStats() const { return _playerStats; }

  // A valid model that is neither finished nor exited: start-up runs the flow instead of signing in.
  bool IsActive() const;
  // A valid model that is not exited: the user load skips the sex and game choices.
  bool IsEnabled() const;

  engine::Routine SendPageAnswer(Merovint::Utils::ProgressStatePtr state, int32_t stepId, std::string stepName, int32_t buttonId,
                                 std::string eventType, std::string details);
  // The state's result is the answer; a failed request, or one without a user list, fails it.
  engine::Routine SendMatchedUsersRequest(RoomUsersStatePtr state, int count) override;
  engine::Routine SendJoinRoomRequest(Merovint::Utils::ProgressStatePtr state, int32_t roomId, uint64_t userId, std::string source);
  // Runs the routine above as a task; either callback may be empty.
  void SendJoinRoomRequest(int roomId, uint64_t userId, const std::string& source, std::function<void(uint64_t)> onCompleted,
                           std::function<void(const std::string&)> onFailed) override;
  // Reloads the user record into the player state; always ends without error.
  engine::Routine UpdatePlayerStats(Merovint::Utils::ProgressStatePtr state);

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  std::shared_ptr<DatingAppModel> _model;
  Vorl::PlayerStats* _playerStats = nullptr;
};

}  // namespace Vorl::DatingApp
