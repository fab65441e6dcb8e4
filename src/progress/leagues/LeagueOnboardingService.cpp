/*
 * Joins two event sources to the league: the onboarding start opens it and shows the dialog, and
 * the start-up popups' event asks for the league reward check. SetupDependencies takes the
 * registrations and Dispose gives them back to the objects they came from. The module's record is
 * fetched anew on each call, so the answers follow the module as it comes and goes.
 */
#include "progress/leagues/LeagueOnboardingService.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

#include "net/records/CompetitionRecords.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/LeaguesClansRecords.h"
#include "ui/framework/StartupPopups.h"
#include "progress/leagues/LeagueOnboardingController.h"
#include "progress/leagues/RewardReadOnly.h"
#include "ui/framework/Openers.h"

namespace Vorl {

LeagueOnboardingService::~LeagueOnboardingService() { Dispose(); }

void LeagueOnboardingService::SetupDependencies(LeagueOnboardingController* leagueOnboardingController,
                                                PlayerStats* playerStats, IStartupPopups* popupsController) {
  // Has to run before the pointers change, because the old tokens belong to the old objects.
  Dispose();
  _leagueOnboardingController = leagueOnboardingController;
  _playerStats = playerStats;
  _popupsController = popupsController;
  if (leagueOnboardingController)
    _startRegistration = leagueOnboardingController->onLeagueOnboardingStart.Add({this, &LeagueOnboardingService::OnLeagueOnboardingStart});
  if (popupsController)
    _popupsRegistration = popupsController->onStartupPopupsShowed.Add({this, &LeagueOnboardingService::CheckStartPopups});
}

// A token of 0 means nothing is registered, so a second call has no effect. The pointers stay set,
// and a source whose token is still held must be alive here.
void LeagueOnboardingService::Dispose() {
  if (_leagueOnboardingController && _startRegistration)
    _leagueOnboardingController->onLeagueOnboardingStart.RemoveRegistration(_startRegistration);
  if (_popupsController && _popupsRegistration) _popupsController->onStartupPopupsShowed.RemoveRegistration(_popupsRegistration);
  _startRegistration = 0;
  _popupsRegistration = 0;
}

std::shared_ptr<Config::LeagueOnboardingConfig> LeagueOnboardingService::config() const {
  return Config::ModulesConfig::instance().GetModuleConfig<Config::LeagueOnboardingConfig>();
}

std::vector<uint32_t> LeagueOnboardingService::freeGifts() const {
  auto onboarding = config();
  return onboarding ? onboarding->freeGifts : std::vector<uint32_t>{};
}

bool LeagueOnboardingService::isOverrideRewardDialog() const {
  auto onboarding = config();
  return onboarding && onboarding->isOverrideRewardDialog;
}

std::any LeagueOnboardingService::GetAdditionalPrizes(const std::any& reward) const {
  auto onboarding = config();
  // The pointer form of any_cast gives null for an empty value or another type instead of
  // throwing, and the result is then empty.
  const auto* pending = std::any_cast<Reward>(&reward);
  if (!onboarding || !onboarding->isOverrideRewardDialog || !onboarding->additionalPrizes || !pending) return {};
  const RewardReadOnly data = RewardReadOnly::Read(*pending);
  // The sign is tested first because the cast would turn -1 into 4294967295. With an onboarding
  // league of 2, a passed reward from league 2 gets the prizes and one from league 3 gets none.
  if (data.prevLeagueId < 0 || static_cast<uint32_t>(data.prevLeagueId) != onboarding->leagueId || !data.isPassingScore)
    return {};
  return std::any(*onboarding->additionalPrizes);
}

void LeagueOnboardingService::OnLeagueOnboardingStart() {
  // The league opens to the newcomer: the screen no longer asks for a number of vorls.
  if (GameConfig::hasInstance()) GameConfig::instance()->minVorlesForLeagues = 0;
  if (_playerStats) _playerStats->UpdateLeagueStatus();
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<UI::LeagueOnboardingDialogKey>();
}

void LeagueOnboardingService::CheckStartPopups() {
  if (!isOverrideRewardDialog()) return;
  if (UI::Openers::hasInstance()) UI::Openers::instance()->CheckLeaguesReward(false, nullptr);
}

}  // namespace Vorl
