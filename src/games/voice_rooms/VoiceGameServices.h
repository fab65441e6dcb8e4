#pragma once
// The voice game's requests: the room-list pages and the top room (`VoiceGameNetService`), and the
// collection of a voice-game task's reward (`VoiceGameRewardService`).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"
#include "net/backend/BackendConnection.h"
#include "net/records/VoiceRoomRequestsRecords.h"

namespace Vorl {
class PlayerStats;
class VoiceGameController;
namespace Config {
class IDailyTaskData;
}
}  // namespace Vorl

namespace Vorl::VoiceRooms {

class VoiceGameNetService {
 public:
  VoiceGameNetService(Network::BackendConnection* backend, VoiceGameController* controller)
      : _backend(backend), _controller(controller) {}

  template <class T>
  using State = Network::ResponseStatePtr<T>;
  using Page = State<Network::VoiceGameGetOffsetRoomsResponse>;

  engine::Routine GetHotRooms(Page state, Network::VoiceGameGetHotRoomsParameters parameters);
  engine::Routine GetRecentRooms(Page state, int32_t currentOffset);
  engine::Routine GetPopularRooms(Page state, int32_t currentOffset);
  engine::Routine GetRecommendedRooms(Page state, int32_t currentOffset);
  engine::Routine GetFollowingRooms(Page state, int32_t currentOffset);
  // Fails on an answer whose `success` is false.
  engine::Routine GetTopRoom(State<Network::VoiceGameGetTopRoomResponse> state);

  Network::BackendConnection* backend() const { return _backend; }
  VoiceGameController* controller() const { return _controller; }

 private:
  Network::BackendConnection* _backend;
  VoiceGameController* _controller;
};

class VoiceGameRewardService {
 public:
  VoiceGameRewardService(PlayerStats* playerStats, Network::BackendConnection* backend, VoiceGameController* controller)
      : _playerStats(playerStats), _backend(backend), _controller(controller) {}

  Utils::Event<> onGetReward;

  // The server's yes adds the task's prize, removes the task from the controller's list, raises
  // `onGetReward` and calls `onComplete`; anything else fails with "Can't Get Task Reward".
  void GetTaskReward(const std::shared_ptr<Config::IDailyTaskData>& taskData, std::function<void()> onComplete,
                     std::function<void(const std::string&)> onFailed = nullptr);

 private:
  PlayerStats* _playerStats;
  Network::BackendConnection* _backend;
  VoiceGameController* _controller;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl::VoiceRooms
