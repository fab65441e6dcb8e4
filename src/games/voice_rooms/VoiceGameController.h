#pragma once
// The voice game: the lobby of voice rooms. Holds the module's switch, the player's own room, the
// five paged room lists, the voice-game daily tasks and the global gift notices.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/VoiceRoomRecords.h"

namespace Vorl {

class DailyTaskContext;
class PlayerStats;
class IUserInfoTutorial;
namespace Network {
class BackendConnection;
struct VoiceGameGetOffsetRoomsResponse;
namespace Events {
struct VoiceGameDailyTaskProgressEvent;
struct VoiceGameGlobalGiftNotificationEvent;
}  // namespace Events
}  // namespace Network

namespace VoiceRooms {
class VoiceGameNetService;
class VoiceGameRewardService;
}  // namespace VoiceRooms

// One paged room list: the offset to ask for next, as the server returned it, and the rooms so far.
class VoiceGameRoomListOffsetData {
 public:
  VoiceGameRoomListOffsetData() = default;
  explicit VoiceGameRoomListOffsetData(const Network::VoiceGameGetOffsetRoomsResponse& response);

  int32_t offset = 0;
  std::vector<Config::SpeakersRoomShort> rooms;

  // Takes the new offset and appends the new rooms.
  void UpdateData(const VoiceGameRoomListOffsetData& newData);
  void Clear();
};

// The rooms of the page just loaded, and whether it was the list's first.
using RoomsDataLoaded = std::function<void(const std::vector<Config::SpeakersRoomShort>& rooms, bool isFirst)>;

class VoiceGameController {
 public:
  enum class RoomList { Hot = 0, Recent, Followers, Popular, Recommended };

  VoiceGameController();
  ~VoiceGameController();
  VoiceGameController(const VoiceGameController&) = delete;
  VoiceGameController& operator=(const VoiceGameController&) = delete;

  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         IUserInfoTutorial* userInfoTutorialController);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  IUserInfoTutorial* userInfoTutorialController() const { return _userInfoTutorialController; }

  // The "voice_game" module is on and its record present.
  bool isEnabled() const;
  std::shared_ptr<Config::VoiceGameConfig> config() const;
  std::shared_ptr<Config::SpeakersRoomShort> myRoom() const;
  void SetMyRoom(std::shared_ptr<Config::SpeakersRoomShort> room);

  // Seconds left until the tasks end (0 when off, without a record and once passed).
  int GetLeftTimer() const;
  // Local time, in seconds, at which the tasks end.
  int64_t GetFinishTime() const;

  DailyTaskContext* dailyTaskContext() const { return _dailyTaskContext.get(); }
  // Tasks whose reward is not collected yet.
  int32_t dailyTasksCount() const;
  VoiceRooms::VoiceGameRewardService* rewardService() const { return _rewardService.get(); }

  const VoiceGameRoomListOffsetData* hotRoomList() const { return _lists[0].get(); }
  const VoiceGameRoomListOffsetData* recentRoomList() const { return _lists[1].get(); }
  const VoiceGameRoomListOffsetData* followersRoomList() const { return _lists[2].get(); }
  const VoiceGameRoomListOffsetData* popularRoomList() const { return _lists[3].get(); }
  const VoiceGameRoomListOffsetData* recommendedRoomList() const { return _lists[4].get(); }

  // Page loads: the next page after what is held, or the first with `isClearData`. One load runs
  // per list; a further next-page load meanwhile is dropped, and a clearing load overtakes it.
  void GetHotRooms(RoomsDataLoaded onCompleted, std::vector<int32_t> hashTagsIds, bool isClearData);
  void GetRecentRooms(RoomsDataLoaded onCompleted, bool isClearData);
  void GetFollowersRooms(RoomsDataLoaded onCompleted, bool isClearData);
  void GetPopularRooms(RoomsDataLoaded onCompleted, bool isClearData);
  void GetRecommendedRooms(RoomsDataLoaded onCompleted, bool isClearData);
  // A load of that list is waiting for its answer.
  bool IsLoading(RoomList list) const;

  void CheckTutorial(const std::string& fromPlace, std::function<void()> dirtyAction);
  // Asks for the top room and opens the speakers room on it; a failure opens nothing.
  void TryOpenSpeakersRoomScreenWithTopRoom();

  void Initialize();
  void Clear();
  // The session's end: the lists, the tasks and every load in flight go with it.
  void ClearForLogout();

  Utils::Event<> onStatusUpdate;
  Utils::Event<Network::Events::VoiceGameGlobalGiftNotificationEvent> onGlobalNotification;

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

 private:
  void LoadPage(RoomList list, RoomsDataLoaded onCompleted, std::vector<int32_t> hashTags, bool isClearData);
  void OnPageLoaded(RoomList list, uint64_t load, bool isClearData, const VoiceGameRoomListOffsetData& page,
                    const RoomsDataLoaded& onCompleted);
  void BuildTaskContext();
  void UpdateTaskData(const Network::Events::VoiceGameDailyTaskProgressEvent& event);
  void OnVoiceGameGlobalGiftNotificationEvent(const Network::Events::VoiceGameGlobalGiftNotificationEvent& event);
  void RemovePushListeners();

  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  IUserInfoTutorial* _userInfoTutorialController = nullptr;
  std::unique_ptr<VoiceRooms::VoiceGameNetService> _netService;
  std::unique_ptr<VoiceRooms::VoiceGameRewardService> _rewardService;
  std::unique_ptr<DailyTaskContext> _dailyTaskContext;
  std::unique_ptr<VoiceGameRoomListOffsetData> _lists[5];
  // Per list: the number of the newest load, and whether one waits for its answer.
  uint64_t _loads[5] = {};
  bool _loading[5] = {};
  bool _listening = false;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
