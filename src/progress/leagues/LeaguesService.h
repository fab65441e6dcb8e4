#pragma once
// The player's league state over the league requests. Only what the composition root hands it so far.

namespace Vorl {

class LeaguesController;
class PlayerStats;

class LeaguesService {
 public:
  void SetupDependencies(PlayerStats* playerStats, LeaguesController* leaguesController) {
    _playerStats = playerStats;
    _leaguesController = leaguesController;
  }
  PlayerStats* playerStats() const { return _playerStats; }
  LeaguesController* leaguesController() const { return _leaguesController; }

 private:
  PlayerStats* _playerStats = nullptr;
  LeaguesController* _leaguesController = nullptr;
};

}  // namespace Vorl
