/*
 * Supplies the default bodies of the room operations: routines that finish at once, paid actions
 * that fail, and adapters from the room entrance calls to the room routines. The adapters call
 * virtual methods, so a controller that overrides InitializeRoom or ExitRoom changes entering and
 * leaving too.
 */
#include "room/game/IRoomController.h"

#include "room/game/RoomState.h"

namespace Vorl {

// The co_return makes this empty body a coroutine, so callers still get a routine to await. The
// state is neither completed nor failed.
engine::Routine IRoomController::InitializeRoom(State, bool, RoomPlayTypeEnum) { co_return; }
engine::Routine IRoomController::ReloadCurrentRoom(State) { co_return; }
engine::Routine IRoomController::SearchRoom(State, bool, RoomPlayTypeEnum) { co_return; }
engine::Routine IRoomController::ChangeRoom(State, bool, bool, RoomPlayTypeEnum) { co_return; }
engine::Routine IRoomController::JoinFriend(State, uint64_t) { co_return; }
engine::Routine IRoomController::RemoveFromQueue(State) { co_return; }
engine::Routine IRoomController::ExitRoom(State, bool, RoomExitReasonType) { co_return; }
engine::Routine IRoomController::EnterGameRoom(State state, RoomPlayTypeEnum playType) {
  // Not a coroutine itself: it hands back the routine of the virtual call, with voice off.
  return InitializeRoom(std::move(state), false, playType);
}
engine::Routine IRoomController::LeaveGameRoom(State state, bool now) {
  return ExitRoom(std::move(state), now, RoomExitReasonType::Default);
}
void IRoomController::AddRoomTransportListener(IRoomTransportEvents* listener) {
  // Before SetupDependencies the listener is dropped, not kept for later.
  if (_roomState) _roomState->AddTransportEventsDelegate(listener);
}
void IRoomController::RemoveRoomTransportListener(IRoomTransportEvents* listener) {
  if (_roomState) _roomState->RemoveTransportEventsDelegate(listener);
}
engine::Routine IRoomController::SendChat(SendChatParameters) { co_return; }
engine::Routine IRoomController::InitializeChat(State) { co_return; }
// A room that does not send a paid action fails it, so the caller's undo gives its price back:
// nothing was sent, so nothing may be kept.
namespace {
// A null state is accepted, and then the failure is told to nobody.
engine::Routine PaidActionNotSentHere(IRoomController::State state) {
  if (state) state->SetError("This room does not send it");
  co_return;
}
}  // namespace

engine::Routine IRoomController::IncrementChance(State state) { return PaidActionNotSentHere(std::move(state)); }
engine::Routine IRoomController::KickUser(State state, uint64_t) { return PaidActionNotSentHere(std::move(state)); }
engine::Routine IRoomController::KickSaveUser(State state, uint64_t) { return PaidActionNotSentHere(std::move(state)); }
engine::Routine IRoomController::SendRobber(State state, uint64_t) { return PaidActionNotSentHere(std::move(state)); }

}  // namespace Vorl
