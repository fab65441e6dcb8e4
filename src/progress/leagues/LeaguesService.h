#pragma once
// Loads the league tour view as one restartable routine, keeps the player's own position and
// caches the answer in the player state.

#include <memory>

#include "engine/loop/Routine.h"

namespace Vorl {

class LeaguesController;
class LeagueUserModel;
class PlayerStats;

class LeaguesService {
 public:
  LeaguesService();
  ~LeaguesService();

  void SetupDependencies(PlayerStats* playerStats, LeaguesController* leaguesController) {
    _playerStats = playerStats;
    _leaguesController = leaguesController;
  }
  PlayerStats* playerStats() const { return _playerStats; }
  LeaguesController* leaguesController() const { return _leaguesController; }

  // Stops a running load and starts a new one; callers may wait on the handle.
  engine::RoutineHandle RunInitialize();
  bool isLoading() const;
  // None before the first successful load.
  LeagueUserModel* leagueUserModel() const { return _leagueUserModel.get(); }
  // Logout: the next account starts without a position.
  void Reset();

 private:
  engine::Routine Load();

  PlayerStats* _playerStats = nullptr;
  LeaguesController* _leaguesController = nullptr;
  engine::RoutineHandle _routine;
  std::unique_ptr<LeagueUserModel> _leagueUserModel;
};

}  // namespace Vorl
