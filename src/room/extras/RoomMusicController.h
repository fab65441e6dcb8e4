/*
 * Declares the link between the backend connection and whatever shows or plays room music. Users
 * subscribe to the public events for pushes and pass a shared state to a request method for its
 * answer. Record types are only forward declared here, so code that reads their fields must
 * include the record headers itself.
 */
#pragma once
// The room music requests ("api/roomMusic/getCollection", "getQueue", "addInQueue", "search")
// and its five pushes, each raised again as an event.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Network {
class BackendConnection;
struct RoomMusicGetCollectionResponse;
struct RoomMusicGetQueueResponse;
struct RoomMusicAddInQueueResponse;
struct RoomMusicSearchVideosResponse;
namespace Events {
struct RoomMusicVideoAddedInQueue;
struct RoomMusicVideoRemoveFromQueue;
struct RoomMusicVideoPlay;
struct RoomMusicPlaybackFinished;
struct RoomMusicDisabled;
}  // namespace Events
}  // namespace Network

class RoomMusicController {
 public:
  // Shared ownership keeps the state alive while a request runs, even if the caller lets go of it.
  template <class T>
  using ResultState = std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<T>>>;

  RoomMusicController();
  ~RoomMusicController();
  // Listeners are registered under this object's address, so a copy would receive no pushes
  // although its initialized flag said otherwise.
  RoomMusicController(const RoomMusicController&) = delete;
  RoomMusicController& operator=(const RoomMusicController&) = delete;

  // The connection is not owned and must outlive the requests made with it.
  void SetupDependencies(Network::BackendConnection* backendConnection) { _backendConnection = backendConnection; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

  // Subscriptions to these five events survive Clear and Initialize, which touch the dispatcher's
  // registrations alone.
  Utils::Event<Network::Events::RoomMusicVideoAddedInQueue> onVideoAdded;
  Utils::Event<Network::Events::RoomMusicVideoRemoveFromQueue> onVideoRemoved;
  Utils::Event<Network::Events::RoomMusicVideoPlay> onVideoPlayed;
  Utils::Event<Network::Events::RoomMusicPlaybackFinished> onPlaybackFinished;
  Utils::Event<Network::Events::RoomMusicDisabled> onMusicDisabled;

  // Repeatable: each load keeps one registration of each push.
  void Initialize();
  void Clear();

  engine::Routine GetCollectionRequest(ResultState<Network::RoomMusicGetCollectionResponse> state, int offset, int categoryId);
  engine::Routine GetQueueRequest(ResultState<Network::RoomMusicGetQueueResponse> state, int roomId);
  engine::Routine AddInQueueRequest(ResultState<Network::RoomMusicAddInQueueResponse> state, std::string videoId, int roomId,
                                    std::string place);
  engine::Routine SearchVideosRequest(ResultState<Network::RoomMusicSearchVideosResponse> state, std::string queryText);

  // Counts the Initialize calls over the object's life; Clear does not reset it.
  size_t initializeCount = 0;
  // True from the end of Initialize until the next Clear.
  bool initialized = false;

 private:
  void OnVideoAdded(const Network::Events::RoomMusicVideoAddedInQueue& event);
  void OnVideoRemoved(const Network::Events::RoomMusicVideoRemoveFromQueue& event);
  void OnVideoPlayed(const Network::Events::RoomMusicVideoPlay& event);
  void OnPlaybackFinished(const Network::Events::RoomMusicPlaybackFinished& event);
  void OnMusicDisabled(const Network::Events::RoomMusicDisabled& event);

  // Null until SetupDependencies; a request made before that fails through its state.
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
