#pragma once
// The requests of conversations locked until the player has done something with the other player
// in a room: what unlocks one, sitting down at that player's table, and the unlock push.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Network {
class BackendConnection;
struct CanCreateDialogResponse;
namespace Events {
struct UnlockDialog;
}
}  // namespace Network

class DialogLockedController {
 public:
  DialogLockedController();
  ~DialogLockedController();
  DialogLockedController(const DialogLockedController&) = delete;
  DialogLockedController& operator=(const DialogLockedController&) = delete;

  void SetupDependencies(Network::BackendConnection* backendConnection);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

  Utils::Event<uint64_t> onDialogUnlocked;

  void CanCreateDialog(uint64_t userId, std::function<void(std::shared_ptr<Network::CanCreateDialogResponse>)> onCompleted,
                       std::function<void(const std::string&)> onFailed);
  engine::Routine SendCanCreateDialogRequest(
      std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::CanCreateDialogResponse>>> state,
      uint64_t userId);
  // The join's error stays on `state`; `onQueued` runs when the player was put in the queue.
  engine::Routine JoinToUsersRoom(Merovint::Utils::ProgressStatePtr state, uint64_t userId, std::string from,
                                  std::function<void()> onQueued);

 private:
  void OnUnlockDialogEvent(const Network::Events::UnlockDialog& push);
  Network::BackendConnection* _backendConnection = nullptr;
  bool _registered = false;
  std::shared_ptr<char> _life = std::make_shared<char>();

 public:
  // Ends with the controller: subscribers check it before they unsubscribe.
  std::weak_ptr<char> lifetime() const { return _life; }
};

}  // namespace Vorl
