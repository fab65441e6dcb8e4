#pragma once
// Keeps the room music model in step with the server: builds it from the "room_music" module at
// each options load, applies the pushes of the current room, and runs the panel's requests.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/RoomMusicRecords.h"

namespace Vorl {

class RoomMusicController;
class RoomMusicModel;
namespace Network::Events {
struct RoomMusicVideoAddedInQueue;
struct RoomMusicVideoRemoveFromQueue;
struct RoomMusicVideoPlay;
struct RoomMusicPlaybackFinished;
struct RoomMusicDisabled;
}  // namespace Network::Events

class RoomMusicService {
 public:
  RoomMusicService();
  ~RoomMusicService();
  RoomMusicService(const RoomMusicService&) = delete;
  RoomMusicService& operator=(const RoomMusicService&) = delete;

  void SetupDependencies(RoomMusicController* roomMusicController) { _roomMusicController = roomMusicController; }
  RoomMusicController* roomMusicController() const { return _roomMusicController; }

  // A video the player queued started playing.
  Utils::Event<> onUserVideoPlayed;

  // The module is on and its record is there.
  bool isEnabled() const;
  // Repeatable at every options load, after the controller's.
  void Initialize();
  void Clear();
  // The model of the last load with the module on; none before.
  RoomMusicModel* GetModel() const { return _roomMusicModel.get(); }
  std::shared_ptr<RoomMusicModel> model() const { return _roomMusicModel; }

  void EnableRoomMusic();
  // The current room's queue, behind the loading spinner. `onFailed` (a failure, or an answer
  // without a record) lets the caller try again.
  void RequestQueueData(std::function<void()> onCompleted, std::function<void()> onFailed = {});
  // The next page of a category; nothing while one is on its way or for an unknown category.
  void RequestVideosForCategory(int categoryId, std::function<void()> onCompleted, std::function<void()> onFailed);
  void RequestAddInQueue(const std::string& videoId, bool isSearchActive,
                         std::function<void(const Config::RoomMusicVideoQueueInfo&)> onCompleted);
  void RequestVideoSearch(const std::string& queryText,
                          std::function<void(const std::vector<Config::RoomMusicVideoInfoShort>*)> onCompleted,
                          std::function<void()> onFailed);

  // Test settings: the current room's id and the player's user id (default: the room state and the
  // player state).
  static void SetRoomIdForTests(std::function<int64_t()> roomId);

  size_t initializeCount = 0;
  bool initialized = false;

 private:
  void OnVideoAdded(const Network::Events::RoomMusicVideoAddedInQueue& event);
  void OnVideoRemoved(const Network::Events::RoomMusicVideoRemoveFromQueue& event);
  void OnVideoPlayed(const Network::Events::RoomMusicVideoPlay& event);
  void OnPlaybackFinished(const Network::Events::RoomMusicPlaybackFinished& event);
  void OnMusicDisabled(const Network::Events::RoomMusicDisabled& event);
  bool ForThisRoom(int roomId) const;
  // Entries that played or left the queue lately: an add answer that comes after their push does
  // not queue them again.
  void RememberLeft(const Config::RoomMusicVideoQueueInfo& entry);
  bool HasLeft(const Config::RoomMusicVideoQueueInfo& entry) const;
  std::vector<Config::RoomMusicVideoQueueInfo> _leftQueue;

  RoomMusicController* _roomMusicController = nullptr;
  std::shared_ptr<RoomMusicModel> _roomMusicModel;
  std::vector<uint64_t> _tokens;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
