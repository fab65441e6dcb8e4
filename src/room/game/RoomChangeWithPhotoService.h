#pragma once
// Changing rooms by a matched player's photo: the allowance the server sets (attempts left or
// unlimited, and when the next attempt comes), whether the offer is usable, the matched players
// and the join request.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "net/records/ClansContactsRecords.h"

namespace Vorl {

namespace Config {
struct RoomChangeWithPhotoConfig;
}
namespace Network {
class BackendConnection;
namespace Events {
struct ChangeWithPhotoUpdate;
}
}  // namespace Network

// The dating-app requests this service reuses; the composition root hands in its dating-app
// service. Without one, the service sends the same requests itself.
class IDatingAppService {
 public:
  virtual ~IDatingAppService() = default;
  // Completes `state` with the answer when it has a user list; otherwise leaves it uncompleted.
  virtual engine::Routine SendMatchedUsersRequest(Merovint::Utils::ProgressWithResultStatePtr<std::shared_ptr<Network::RoomUsersResponse>> state,
                                                  int count) = 0;
  virtual void SendJoinRoomRequest(int roomId, uint64_t userId, const std::string& source,
                                   std::function<void(uint64_t)> onCompleted, std::function<void(const std::string&)> onFailed) = 0;
};

class RoomChangeWithPhotoModel {
 public:
  // -1: unlimited.
  int currentAttempts = 0;
  // Unix seconds of the next attempt.
  uint64_t timeTillNextAttempt = 0;

  bool attemptsAvailable() const { return currentAttempts > 0 || currentAttempts == -1; }
  void SetupData(const Config::RoomChangeWithPhotoConfig& config);
  void UseAttempt() {
    if (currentAttempts > 0) --currentAttempts;
  }
  void Clear() {
    currentAttempts = 0;
    timeTillNextAttempt = 0;
  }
};

class RoomChangeWithPhotoService {
 public:
  RoomChangeWithPhotoService();
  ~RoomChangeWithPhotoService();

  void SetupDependencies(IDatingAppService* datingAppService, Network::BackendConnection* backendConnection);
  // At every options load.
  void Initialize();
  void Clear();

  bool isEnabled() const;
  bool isActive() const;
  RoomChangeWithPhotoModel& GetModel() { return *_model; }

  // `onProfilesReceived` gets the matched players, or none when the request failed.
  void GetMatchedUsers(int count, std::function<void(const std::vector<Network::MatchedProfileData>*)> onProfilesReceived);
  void SendJoinRoomRequest(int roomId, uint64_t userId, const std::string& source, std::function<void(uint64_t)> onCompleted,
                           std::function<void(const std::string&)> onFailed);

  size_t initializeCount = 0;
  bool initialized = false;

 private:
  void OnChangeWithPhotoUpdate(const Network::Events::ChangeWithPhotoUpdate& event);
  engine::Routine MatchedUsers(int count, std::function<void(const std::vector<Network::MatchedProfileData>*)> onProfilesReceived);
  std::shared_ptr<Config::RoomChangeWithPhotoConfig> Config() const;

  std::unique_ptr<RoomChangeWithPhotoModel> _model;
  IDatingAppService* _datingAppService = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
  std::unique_ptr<IDatingAppService> _ownRequests;
  bool _listening = false;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
