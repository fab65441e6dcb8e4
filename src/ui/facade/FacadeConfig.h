#pragma once
// What the facade reads of the module configuration itself, as the server last sent it. Until a
// module arrived every question answers "no" and every record is none, so a feature whose module
// is missing never opens its dialog.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorl::Config {
struct RateUsConfig;
struct DatingSimPopupsConfig;
}  // namespace Vorl::Config

namespace Vorl::UI::FacadeConfig {

// ---- The popups module
// It carries a trouble notice (a pushed notice opens it).
bool HasTroubleNotice();
// ... and asks for the notice at start-up.
bool TroubleNoticeAtStartup();
// The rating prompt is the emoji one; the stars one otherwise.
bool RateUsIsEmoji();
// The store rating's settings; none without them.
std::shared_ptr<Config::RateUsConfig> RateUs();
// The start popups replace the start-up checks.
bool StartPopupsEnabled();
// The dating-sim block while it locks the popups on the dating screen; none otherwise. Its list is
// the live one: an entry released is erased from it.
std::shared_ptr<Config::DatingSimPopupsConfig> LockingDatingSimPopups();

// ---- Other modules
// The account module asks to warn of a device account's loss.
bool AccountLossWarning();
// The VIP subscription module is on and offers its trial popup in place of its screen.
bool VipSubscriptionTrialInsteadOfScreen();
// The VIP subscription record's trial switch; none without the record.
std::optional<bool> VipSubscriptionTrialAvailable();
// Truth or dare: the module is on and asks for its intro (once a load: IntroShown ends it); the
// play button override is read from the record whether or not the module is on.
bool TruthOrDareShowsIntro();
void TruthOrDareIntroShown();
bool TruthOrDareOverridesPlayButton();
// Rooms open as voice rooms for novices.
bool VoiceForNovices();
// The season pass's league-reward experiment.
bool VorlPassLeagueRewardExperiment();

// The VIP subscription module is on with a record ...
bool VipSubscriptionEnabled();
// ... and its record asks for the redesign (whether or not the module is on).
bool VipSubscriptionRedesign();
// The season of the season pass while its module is on; none otherwise.
std::optional<int32_t> VorlPassSeasonId();
// The home screen: the mini-games module is on with a game list; the redesign module's choice of
// the carrom scene as home (none while the module is off).
bool MiniGamesWithGames();
std::optional<bool> RedesignCarromMainScene();

// ---- The options
// Super VIP is on with its configuration ...
bool SuperVipConfigured();
// ... and offerable: VIP purchases are on too (whether the player is one is asked apart).
bool SuperVipOfferable();
bool SuperVipShowsTrial();
bool SuperVipHasReward();
bool FreeNoviceBonusNeedToShow();
bool DailyTasksEnabled();
bool InterviewEnabled();
bool ExperimentAvailable(const std::string& name);
// The promo popups the options list for this start; empty before the options.
std::vector<std::string> PopupsToShow();
// The server's reference time in local Unix seconds; 0 before the options.
int64_t ReferenceTime();
std::string StoreUrl();
// The age limits (17 and 18 before the options arrived).
int32_t AdultAge();
int32_t MinAge();
// The web edition.
bool IsWebGame();
bool NiceOffersEnabled();
bool CoinsSaleActive();
bool StickersSaleActive();
bool VipSystemEnabled();
// The account-restore form's address from the pre-login data; empty without one.
std::string RestoreLink();
// The longest name the player may give (20 before the options arrived).
int32_t MaxNameLength();

}  // namespace Vorl::UI::FacadeConfig
