/*
 * Sends the emoticon requests over the backend connection and raises the two emoticon pushes again
 * as events of its own. `Initialize` subscribes to the pushes and `Clear`, which the destructor
 * also runs, takes the subscriptions back. The requests are coroutines that report through the
 * progress state given by the caller and do not depend on `Initialize`, only on
 * `backendConnection` being set.
 */
#include "room/extras/EmoticonsController.h"

#include "net/backend/BackendConnection.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/DatingMessengerRecords.h"
#include "net/records/MessengerRouletteEventsRecords.h"

namespace Vorl {

using Network::BackendEventDispatch;
using Network::Events::EmoticonShow;
using Network::Events::EmoticonUpdated;

EmoticonsController::~EmoticonsController() { Clear(); }

void EmoticonsController::Initialize() {
  // Old listeners go first, so calling this twice does not deliver each push twice.
  Clear();
  BackendEventDispatch::AddEventsListener<EmoticonShow>({this, &EmoticonsController::OnEmoticonShow});
  BackendEventDispatch::AddEventsListener<EmoticonUpdated>({this, &EmoticonsController::OnEmoticonUpdated});
  ++initializeCount;
  initialized = true;
}

void EmoticonsController::Clear() {
  // The object and method pair has to match the one given on adding. The listeners hold `this`,
  // which is why the destructor comes through here too.
  BackendEventDispatch::RemoveListener<EmoticonShow>({this, &EmoticonsController::OnEmoticonShow});
  BackendEventDispatch::RemoveListener<EmoticonUpdated>({this, &EmoticonsController::OnEmoticonUpdated});
  initialized = false;
}

void EmoticonsController::OnEmoticonShow(const EmoticonShow& e) { onEmoticonShow.Invoke(e.userId, e.id, e.roomId); }
void EmoticonsController::OnEmoticonUpdated(const EmoticonUpdated& e) { onEmoticonStateUpdated.Invoke(e.id, e.isAvailable); }

engine::Routine EmoticonsController::GetEmoticons(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::GetEmoticonsResponse>>> state) {
  if (!backendConnection) {
    state->OnFailed("No backend connection");
    co_return;
  }
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::GetEmoticonsResponse>>(1);
  co_await backendConnection->SendServerRequestAsync<Network::GetEmoticonsRequest, Network::GetEmoticonsResponse>(
      child, Network::GetEmoticonsRequest());
  // Checked before the answer is read, so an error already on `state` is not replaced by the
  // general "success == false".
  if (state->isFailed()) co_return;
  if (!child->result() || !child->result()->success) state->OnFailed("success == false");
}

engine::Routine EmoticonsController::SendEmoticon(Merovint::Utils::ProgressStatePtr state, int id) {
  // Unlike the other two requests, a missing connection leaves `state` untouched here, and the
  // answer is not examined afterwards.
  if (!backendConnection) co_return;
  Network::SendEmoticonRequest request;
  request.id = id;
  auto child = state->SeparateSubProgressWithResult<std::shared_ptr<Network::SendEmoticonResponse>>(1);
  co_await backendConnection->SendServerRequestAsync<Network::SendEmoticonRequest, Network::SendEmoticonResponse>(child, request);
}

engine::Routine EmoticonsController::SaveEquippedEmoticons(Merovint::Utils::ProgressStatePtr state, std::vector<int32_t> ids) {
  if (!backendConnection) {
    state->OnFailed("No backend connection");
    co_return;
  }
  Network::SaveEquippedEmoticonsRequest request;
  request.emoticonIds = std::move(ids);
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::SaveEquippedEmoticonsResponse>>(1);
  co_await backendConnection->SendServerRequestAsync<Network::SaveEquippedEmoticonsRequest, Network::SaveEquippedEmoticonsResponse>(
      child, request);
  // Same order as in `GetEmoticons`: an earlier failure keeps its own text, and only then is a
  // missing or unsuccessful answer turned into one.
  if (state->isFailed()) co_return;
  if (!child->result() || !child->result()->success) state->OnFailed("success == false");
}

}  // namespace Vorl
