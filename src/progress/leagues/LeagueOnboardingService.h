#pragma once
// The league onboarding: the server's start opens the league to a newcomer and shows the
// onboarding dialog; while the "league_onboarding" module runs, its free gifts and the extra
// prizes of the onboarding league's reward apply, and the reward dialogs open after the start-up
// popups.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vorl {

namespace Config {
struct LeagueOnboardingConfig;
}

class LeagueOnboardingController;
class PlayerStats;
class IStartupPopups;

class LeagueOnboardingService {
 public:
  ~LeagueOnboardingService();
  // Subscribes once, however often it is called.
  void SetupDependencies(LeagueOnboardingController* leagueOnboardingController, PlayerStats* playerStats,
                         IStartupPopups* popupsController);
  void Dispose();
  LeagueOnboardingController* leagueOnboardingController() const { return _leagueOnboardingController; }
  PlayerStats* playerStats() const { return _playerStats; }
  IStartupPopups* popupsController() const { return _popupsController; }

  // The module's record as it stands now; none until the module arrived.
  std::shared_ptr<Config::LeagueOnboardingConfig> config() const;
  // The gift ids the league tab of the gift shops gives free; none without the module.
  std::vector<uint32_t> freeGifts() const;
  bool isOverrideRewardDialog() const;
  // For a pending league reward (a Reward): the onboarding's extra prizes (a Basic::Prizes) when
  // the module overrides the reward dialog and the reward passed the onboarding league; empty
  // otherwise.
  std::any GetAdditionalPrizes(const std::any& reward) const;

  void OnLeagueOnboardingStart();
  void CheckStartPopups();

 private:
  LeagueOnboardingController* _leagueOnboardingController = nullptr;
  PlayerStats* _playerStats = nullptr;
  IStartupPopups* _popupsController = nullptr;
  uint64_t _startRegistration = 0;
  uint64_t _popupsRegistration = 0;
};

}  // namespace Vorl
