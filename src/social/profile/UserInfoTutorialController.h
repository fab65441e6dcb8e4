#pragma once
// Asks for the name, the age and the photo in turn, one dialog each, when the server says one of
// them is still missing, reloads the own record after each change and then tells the caller that
// the tutorial has finished. A dialog closed without a change ends the tutorial too.

#include <functional>
#include <memory>
#include <string>

#include "core/reactive/ProgressState.h"
#include "core/reactive/WaitCallback.h"
#include "data/player/IUserInfoTutorial.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Config {
struct UserInfoTutorialData;
}
class AboutService;
class PlayerStats;
namespace Network {
class BackendConnection;
}

class UserInfoTutorialController : public IUserInfoTutorial {
 public:
  UserInfoTutorialController() = default;
  ~UserInfoTutorialController() override { Clear(); }
  UserInfoTutorialController(const UserInfoTutorialController&) = delete;
  UserInfoTutorialController& operator=(const UserInfoTutorialController&) = delete;

  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         AboutService* aboutService) {
    _backendConnection = backendConnection;
    _playerStats = playerStats;
    _aboutService = aboutService;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  AboutService* aboutService() const { return _aboutService; }
  // The user-profile module's tutorial data: what the server still needs of the player; none
  // while that module has no record.
  std::shared_ptr<Config::UserInfoTutorialData> tutorialData() const override;

  // Starts the tutorial afresh when something is missing; `tutorialComplete` runs once at its end.
  void CheckTutorial(const std::string& fromPlace, std::function<void()> tutorialComplete) override;
  void Clear();
  // Reloads the own record; with `isTutorialComplete` the caller is told afterwards.
  void ProcessLoadUser(bool isTutorialComplete);
  engine::Routine AsyncLoadDefaultAvatar(Merovint::Utils::ProgressStatePtr progressState, bool isTutorialComplete);
  bool isRunning() const { return _tutorialCoroutine.IsRunning(); }

 private:
  engine::Routine TutorialCoroutine();
  void TutorialFinished();

  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  AboutService* _aboutService = nullptr;
  std::function<void()> _tutorialComplete;
  engine::RoutineHandle _tutorialCoroutine;
  std::shared_ptr<Merovint::Utils::WaitCallback> _userChangeAgeSync = std::make_shared<Merovint::Utils::WaitCallback>();
  std::shared_ptr<Merovint::Utils::WaitCallback> _userChangeNameSync = std::make_shared<Merovint::Utils::WaitCallback>();
  std::shared_ptr<Merovint::Utils::WaitCallback> _userChangePhotoSync = std::make_shared<Merovint::Utils::WaitCallback>();
  std::shared_ptr<Merovint::Utils::WaitCallback> _userChangeAboutSync = std::make_shared<Merovint::Utils::WaitCallback>();
  // Each run takes the next number; a dialog's late call for an older run is dropped.
  uint64_t _run = 0;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
