#include "room/game/IRoomController.h"

namespace Vorl {

engine::Routine IRoomController::InitializeRoom(State, bool, RoomPlayTypeEnum) { co_return; }
engine::Routine IRoomController::ReloadCurrentRoom(State) { co_return; }
engine::Routine IRoomController::SearchRoom(State, bool, RoomPlayTypeEnum) { co_return; }
engine::Routine IRoomController::ChangeRoom(State, bool, bool, RoomPlayTypeEnum) { co_return; }
engine::Routine IRoomController::JoinFriend(State, uint64_t) { co_return; }
engine::Routine IRoomController::RemoveFromQueue(State) { co_return; }
engine::Routine IRoomController::ExitRoom(State, bool, RoomExitReasonType) { co_return; }
engine::Routine IRoomController::SendChat(SendChatParameters) { co_return; }
engine::Routine IRoomController::InitializeChat(State) { co_return; }
engine::Routine IRoomController::IncrementChance(State) { co_return; }
engine::Routine IRoomController::KickUser(State, uint64_t) { co_return; }
engine::Routine IRoomController::KickSaveUser(State, uint64_t) { co_return; }
engine::Routine IRoomController::SendRobber(State, uint64_t) { co_return; }

}  // namespace Vorl
