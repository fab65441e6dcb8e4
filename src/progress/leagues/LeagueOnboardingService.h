#pragma once
#include <any>
// The league onboarding steps and their popups. Only what the composition root hands it so far.

namespace Vorl {

class LeagueOnboardingController;
class PlayerStats;
class PopupsController;

class LeagueOnboardingService {
 public:
  void SetupDependencies(LeagueOnboardingController* leagueOnboardingController, PlayerStats* playerStats,
                         PopupsController* popupsController) {
    _leagueOnboardingController = leagueOnboardingController;
    _playerStats = playerStats;
    _popupsController = popupsController;
  }
  LeagueOnboardingController* leagueOnboardingController() const { return _leagueOnboardingController; }
  PlayerStats* playerStats() const { return _playerStats; }
  PopupsController* popupsController() const { return _popupsController; }

  // The onboarding's extra prizes for a league reward; none until the onboarding is built.
  std::any GetAdditionalPrizes(const std::any& reward) const {
    (void)reward;
    return {};
  }
 private:
  LeagueOnboardingController* _leagueOnboardingController = nullptr;
  PlayerStats* _playerStats = nullptr;
  PopupsController* _popupsController = nullptr;
};

}  // namespace Vorl
