#pragma once
// The profile tutorial that asks for the player's facts. Only what the composition root hands it so far.

#include <memory>

namespace Vorl {

namespace Config {
struct UserInfoTutorialData;
}
class AboutService;
class PlayerStats;
namespace Network {
class BackendConnection;
}

class UserInfoTutorialController {
 public:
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
  std::shared_ptr<Config::UserInfoTutorialData> tutorialData() const;

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  AboutService* _aboutService = nullptr;
};

}  // namespace Vorl
