/*
 * Connects the room music code to the backend in both directions. Pushes arrive through static
 * dispatch listeners and are raised again, unchanged, on the controller's own events. Requests go
 * the other way: each method fills a request record and hands it to one shared coroutine, which
 * sends it and delivers the response through the caller's progress state. Initialize must run
 * before pushes are relayed, and the connection must be set before a request is made.
 */
#include "room/extras/RoomMusicController.h"

#include "net/backend/BackendConnection.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/RoomEventsRecords.h"
#include "net/records/RoomMusicSalesRecords.h"

namespace Vorl {

using Network::BackendEventDispatch;
using namespace Network::Events;

RoomMusicController::RoomMusicController() = default;
// The dispatch registrations hold this object's address, so they must be removed before it is
// destroyed.
RoomMusicController::~RoomMusicController() { Clear(); }

void RoomMusicController::Initialize() {
  // Clearing first makes a repeated call harmless: without it, a second Initialize would register
  // the handlers again and each push could be raised twice.
  Clear();
  BackendEventDispatch::AddEventsListener<RoomMusicVideoAddedInQueue>({this, &RoomMusicController::OnVideoAdded});
  BackendEventDispatch::AddEventsListener<RoomMusicPlaybackFinished>({this, &RoomMusicController::OnPlaybackFinished});
  BackendEventDispatch::AddEventsListener<RoomMusicVideoPlay>({this, &RoomMusicController::OnVideoPlayed});
  BackendEventDispatch::AddEventsListener<RoomMusicVideoRemoveFromQueue>({this, &RoomMusicController::OnVideoRemoved});
  BackendEventDispatch::AddEventsListener<RoomMusicDisabled>({this, &RoomMusicController::OnMusicDisabled});
  ++initializeCount;
  initialized = true;
}

// Each Remove names the same object and method as its Add in Initialize; a push added there needs
// its counterpart here. Subscribers of the controller's own events stay registered.
void RoomMusicController::Clear() {
  BackendEventDispatch::RemoveListener<RoomMusicVideoAddedInQueue>({this, &RoomMusicController::OnVideoAdded});
  BackendEventDispatch::RemoveListener<RoomMusicPlaybackFinished>({this, &RoomMusicController::OnPlaybackFinished});
  BackendEventDispatch::RemoveListener<RoomMusicVideoPlay>({this, &RoomMusicController::OnVideoPlayed});
  BackendEventDispatch::RemoveListener<RoomMusicVideoRemoveFromQueue>({this, &RoomMusicController::OnVideoRemoved});
  BackendEventDispatch::RemoveListener<RoomMusicDisabled>({this, &RoomMusicController::OnMusicDisabled});
  initialized = false;
}

// The relays pass on the dispatcher's record by reference and keep no copy of it.
void RoomMusicController::OnVideoAdded(const RoomMusicVideoAddedInQueue& event) { onVideoAdded.Invoke(event); }
void RoomMusicController::OnVideoRemoved(const RoomMusicVideoRemoveFromQueue& event) { onVideoRemoved.Invoke(event); }
void RoomMusicController::OnVideoPlayed(const RoomMusicVideoPlay& event) { onVideoPlayed.Invoke(event); }
void RoomMusicController::OnPlaybackFinished(const RoomMusicPlaybackFinished& event) { onPlaybackFinished.Invoke(event); }
void RoomMusicController::OnMusicDisabled(const RoomMusicDisabled& event) { onMusicDisabled.Invoke(event); }

namespace {
// The state and the request are taken by value, so they live in the coroutine's frame across the
// suspension; references to the callers' locals would dangle once those methods return. The
// backend is a plain pointer and has to stay alive until the answer is in.
template <class Request, class Response>
engine::Routine Send(Network::BackendConnection* backend, RoomMusicController::ResultState<Response> state, Request request) {
  // A missing connection is reported through the state, so the caller sees an ordinary failed
  // request.
  if (!backend) {
    state->OnFailed("No backend connection");
    co_return;
  }
  // The response is delivered through a child of the caller's state, so the caller watches one
  // object for progress and result.
  auto child = state->template SubProgressWithResult<std::shared_ptr<Response>>(1);
  co_await backend->SendServerRequestAsync<Request, Response>(child, std::move(request));
}
}  // namespace

// Not a coroutine itself: it fills the record at once and returns the routine made by Send. The
// connection is read at this moment, so a later SetupDependencies does not affect a routine
// already made.
engine::Routine RoomMusicController::GetCollectionRequest(ResultState<Network::RoomMusicGetCollectionResponse> state, int offset,
                                                          int categoryId) {
  Network::RoomMusicGetCollectionRequest request;
  request.offset = offset;
  request.categoryId = categoryId;
  return Send<Network::RoomMusicGetCollectionRequest, Network::RoomMusicGetCollectionResponse>(_backendConnection, std::move(state),
                                                                                              std::move(request));
}

engine::Routine RoomMusicController::GetQueueRequest(ResultState<Network::RoomMusicGetQueueResponse> state, int roomId) {
  Network::RoomMusicGetQueueRequest request;
  request.roomId = roomId;
  return Send<Network::RoomMusicGetQueueRequest, Network::RoomMusicGetQueueResponse>(_backendConnection, std::move(state),
                                                                                    std::move(request));
}

engine::Routine RoomMusicController::AddInQueueRequest(ResultState<Network::RoomMusicAddInQueueResponse> state, std::string videoId,
                                                       int roomId, std::string place) {
  Network::RoomMusicAddInQueueRequest request;
  request.roomId = roomId;
  // The strings are moved twice, into the record here and with the record into Send, which spares
  // copies.
  request.videoId = std::move(videoId);
  request.place = std::move(place);
  return Send<Network::RoomMusicAddInQueueRequest, Network::RoomMusicAddInQueueResponse>(_backendConnection, std::move(state),
                                                                                        std::move(request));
}

engine::Routine RoomMusicController::SearchVideosRequest(ResultState<Network::RoomMusicSearchVideosResponse> state,
                                                         std::string queryText) {
  Network::RoomMusicSearchVideosRequest request;
  request.queryText = std::move(queryText);
  return Send<Network::RoomMusicSearchVideosRequest, Network::RoomMusicSearchVideosResponse>(_backendConnection, std::move(state),
                                                                                            std::move(request));
}

}  // namespace Vorl
