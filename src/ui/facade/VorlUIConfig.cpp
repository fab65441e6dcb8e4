// The facade's questions that the configuration answers, installed into every slot the
// composition root left unset.

#include <algorithm>

#include "core/utils/common/AppUtils.h"
#include "data/config/AccountRecords.h"
#include "data/config/EditionVoiceChat.h"
#include "data/config/GameConfig.h"
#include "data/config/MiniGameRecords.h"
#include "net/records/NoviceBonusRecords.h"
#include "net/records/PollRecords.h"
#include "data/config/PopupsConfigRecords.h"
#include "net/records/SalesConfigRecords.h"
#include "net/records/SeasonPassRecords.h"
#include "net/records/TruthOrDareRecords.h"
#include "net/records/VipRecords.h"
#include "net/records/VoiceRoomRecords.h"
#include "net/records/PetRecords.h"
#include "app/Game.h"
#include "games/minigames/MiniGameModels.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "data/player/ContestStats.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "data/player/Tasks.h"
#include "ui/dialogs/common/RateUsDialogBase.h"
#include "ui/facade/FacadeConfig.h"
#include "ui/facade/VorlUI.h"
#include "net/backend/BackendConnection.h"
#include "room/game/RoomState.h"
#include "room/game/tutorial/TutorialRoomController.h"

namespace Vorl::UI {

namespace {
// Returns null until the GameConfig singleton exists, testing that first so a question asked early
// never touches an absent instance. The option questions below take this pointer and check it
// before reading a field, so a missing configuration reads as false, empty, zero or a fixed
// default. Keep that check first in each chain: the terms after it dereference the pointer.
GameConfig* VorlUIConfigConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }
Config::ModulesConfig& Modules() { return Config::ModulesConfig::instance(); }
// The module's record while the module is on; none when it is off or has no record.
template <class T>
std::shared_ptr<T> EnabledRecord() {
  // A record that exists for a switched-off module is withheld here. Questions that should be
  // answered from the record alone call GetModuleConfig directly, so swapping one way for the
  // other changes the answer whenever the module is off.
  return Modules().GetModuleEnabled<T>() ? Modules().GetModuleConfig<T>() : nullptr;
}
// The enabled flag is not asked, so the popup questions below follow the record alone.
std::shared_ptr<Config::PopupsConfig> Popups() { return Modules().GetModuleConfig<Config::PopupsConfig>(); }
}  // namespace

// ---- The popups module

bool FacadeConfig::HasTroubleNotice() {
  auto popups = Popups();
  // The presence of the trouble record is the whole answer. Its isNeedShow flag is not consulted,
  // so this can be true while TroubleNoticeAtStartup is false.
  return popups && popups->trouble;
}

bool FacadeConfig::TroubleNoticeAtStartup() {
  auto popups = Popups();
  return popups && popups->trouble && popups->trouble->isNeedShow;
}

bool FacadeConfig::RateUsIsEmoji() { return RateUsRules::IsEmoji(); }

std::shared_ptr<Config::RateUsConfig> FacadeConfig::RateUs() { return RateUsRules::Settings(); }

bool FacadeConfig::StartPopupsEnabled() {
  auto popups = Popups();
  return popups && popups->startConfig && popups->startConfig->enabled;
}

std::shared_ptr<Config::DatingSimPopupsConfig> FacadeConfig::LockingDatingSimPopups() {
  auto popups = Popups();
  // The record is handed out only while lockPopups is set, so a non-null result already means the
  // lock applies. Null covers three cases alike: no popups record, no datingSim part, or the lock
  // off.
  return popups && popups->datingSim && popups->datingSim->lockPopups ? popups->datingSim : nullptr;
}

// ---- Other modules

bool FacadeConfig::AccountLossWarning() {
  auto auth = Modules().GetModuleConfig<Config::AuthConfig>();
  return auth && auth->accountLossWarning;
}

bool FacadeConfig::VipSubscriptionTrialInsteadOfScreen() {
  auto vip = EnabledRecord<Config::VipSubscriptionConfig>();
  return vip && vip->isShowTrialPopupInsteadOfScreen;
}

// Has three answers: nullopt when there is no record, otherwise the record's own true or false.
// The record is read even while the module is off, unlike in VipSubscriptionTrialInsteadOfScreen.
std::optional<bool> FacadeConfig::VipSubscriptionTrialAvailable() {
  auto vip = Modules().GetModuleConfig<Config::VipSubscriptionConfig>();
  if (!vip) return std::nullopt;
  return vip->isTrialAvailable;
}

bool FacadeConfig::TruthOrDareShowsIntro() {
  auto tod = EnabledRecord<Config::ToDConfig>();
  return tod && tod->isNeedShowIntro;
}

void FacadeConfig::TruthOrDareIntroShown() {
  // Changes the module's record rather than just reading it. It does not require the module to be
  // on, as TruthOrDareShowsIntro does, so an intro that ends after the module goes off still
  // reaches the record. Without a record it does nothing.
  if (auto tod = Modules().GetModuleConfig<Config::ToDConfig>()) tod->SetupCompleteIntro();
}

bool FacadeConfig::TruthOrDareOverridesPlayButton() {
  auto tod = Modules().GetModuleConfig<Config::ToDConfig>();
  return tod && tod->overridePlayButton;
}

bool FacadeConfig::VoiceForNovices() {
  auto voice = EnabledRecord<Config::VoiceCommunicationConfig>();
  return voice && voice->isVoiceForNoviceEnabled();
}

bool FacadeConfig::VorlPassLeagueRewardExperiment() {
  auto pass = Modules().GetModuleConfig<Config::VorlPassConfig>();
  return pass && pass->experimentInfo && pass->experimentInfo->isVorlPassLeagueReward;
}

// A module that is switched on but has no record counts as not enabled, because EnabledRecord
// gives null for it too.
bool FacadeConfig::VipSubscriptionEnabled() { return EnabledRecord<Config::VipSubscriptionConfig>() != nullptr; }

bool FacadeConfig::VipSubscriptionRedesign() {
  auto vip = Modules().GetModuleConfig<Config::VipSubscriptionConfig>();
  return vip && vip->vipSubscriptionDesignType == Config::VipRedesignType::redesign;
}

std::optional<int32_t> FacadeConfig::VorlPassSeasonId() {
  auto pass = EnabledRecord<Config::VorlPassConfig>();
  // Module off, no record and no season all give nullopt. A season id of 0 is still returned as a
  // value, so test the optional itself and not the number.
  if (!pass || !pass->seasonInfo) return std::nullopt;
  return pass->seasonInfo->seasonId;
}

bool FacadeConfig::MiniGamesWithGames() {
  auto games = EnabledRecord<Config::MiniGamesConfig>();
  // An enabled module with an empty game list answers false.
  return games && !games->miniGames.empty();
}

std::optional<bool> FacadeConfig::RedesignCarromMainScene() {
  auto redesign = EnabledRecord<Config::RedesignConfig>();
  // Keeps "no redesign record in force" apart from "the redesign says no", which a plain bool
  // would merge.
  if (!redesign) return std::nullopt;
  return redesign->isCarromMainScene;
}

// ---- The options

bool FacadeConfig::SuperVipConfigured() {
  auto* c = VorlUIConfigConfig();
  return c && c->superVipEnabled && c->superVipConfig;
}

bool FacadeConfig::SuperVipOfferable() {
  auto* c = VorlUIConfigConfig();
  // SuperVipConfigured must stay on the left: it is false when there is no configuration, so the
  // short circuit keeps the null pointer from being dereferenced on the right.
  return SuperVipConfigured() && c->isVipPurchaseEnabled;
}

bool FacadeConfig::SuperVipShowsTrial() {
  auto* c = VorlUIConfigConfig();
  // superVipEnabled is not part of this test, so the answer can be true while SuperVipConfigured
  // is false. SuperVipHasReward reads the record in the same way.
  return c && c->superVipConfig && c->superVipConfig->showTrial;
}

bool FacadeConfig::FreeNoviceBonusNeedToShow() {
  auto* c = VorlUIConfigConfig();
  return c && c->freeNoviceBonusEnabled && c->freeNoviceBonusConfig && c->freeNoviceBonusConfig->needToShow;
}

bool FacadeConfig::DailyTasksEnabled() {
  auto* c = VorlUIConfigConfig();
  return c && c->dailyTaskEnabled() && c->dailyTaskConfig();
}

bool FacadeConfig::InterviewEnabled() {
  auto* c = VorlUIConfigConfig();
  return c && c->interviewConfig() && c->interviewConfigEnabled();
}

bool FacadeConfig::ExperimentAvailable(const std::string& name) {
  auto* c = VorlUIConfigConfig();
  return c && c->CheckAvailableExperiment(name);
}

std::vector<std::string> FacadeConfig::PopupsToShow() {
  auto* c = VorlUIConfigConfig();
  // The caller gets its own copy of the list, so changing it leaves the configuration as it was.
  return c ? c->popupsToShow : std::vector<std::string>{};
}

int64_t FacadeConfig::ReferenceTime() {
  auto* c = VorlUIConfigConfig();
  // Zero stands for a missing configuration and cannot be told from a configured zero.
  return c ? c->referenceTime : int64_t{0};
}

std::string FacadeConfig::StoreUrl() {
  auto* c = VorlUIConfigConfig();
  return c ? c->GetStoreUrl() : std::string();
}

int32_t FacadeConfig::AdultAge() {
  auto* c = VorlUIConfigConfig();
  // 17 is used only when there is no configuration at all; a configured value is returned as it
  // stands, even 0.
  return c ? c->adultAge : 17;
}

// minAge is read through the class, not an instance, so no null check is needed and the answer
// exists before the configuration does.
int32_t FacadeConfig::MinAge() { return GameConfig::minAge; }

bool FacadeConfig::IsWebGame() { return GameConfig::IsWebGame(); }


bool FacadeConfig::SuperVipHasReward() {
  auto* c = VorlUIConfigConfig();
  return c && c->superVipConfig && c->superVipConfig->reward;
}

bool FacadeConfig::NiceOffersEnabled() {
  auto* c = VorlUIConfigConfig();
  return c && c->niceOffersEnabled;
}

bool FacadeConfig::CoinsSaleActive() {
  auto* c = VorlUIConfigConfig();
  // Each link may be absent and is tested before the next is followed. A sale that is present but
  // whose isActive gives false also answers false.
  return c && c->sales && c->sales->coinsSale && c->sales->coinsSale->isActive();
}

bool FacadeConfig::StickersSaleActive() {
  auto* c = VorlUIConfigConfig();
  return c && c->sales && c->sales->stickers && c->sales->stickers->isActive();
}

bool FacadeConfig::VipSystemEnabled() {
  auto* c = VorlUIConfigConfig();
  return c && c->vipSystemConfig() && c->vipSystemEnabled();
}

std::string FacadeConfig::RestoreLink() {
  auto* c = VorlUIConfigConfig();
  return c ? c->restoreLink : std::string();
}

int32_t FacadeConfig::MaxNameLength() {
  auto* c = VorlUIConfigConfig();
  // As with AdultAge, the fallback covers only a missing configuration: a configured 12 gives 12,
  // none gives 20.
  return c ? c->maxNameLength : 20;
}

// ---- The session and the player, through the record the facade got from Game

PlayerStats* VorlUI::player() const { return _game ? _game->playerStats : nullptr; }

bool VorlUI::IsConnected() const {
  // Any state other than Connected counts as not connected, including one where a connection
  // attempt is still going on.
  return _game && _game->backendConnection &&
         _game->backendConnection->currentState() == Network::BackendConnection::State::Connected;
}

bool VorlUI::InTutorialRoom() const { return _game && _game->roomState && _game->roomState->isTutorial; }

// Asks the tutorial controller, while InTutorialRoom asks the room state. The two sources are
// separate, so one answer does not imply the other.
bool VorlUI::TutorialRunning() const { return _game && _game->tutorialRoomController && _game->tutorialRoomController->isTutorial(); }

bool VorlUI::IsSuperVip() const { return player() && player()->isSuperVip(); }

bool VorlUI::IsNeedSex() const { return player() && player()->isNeedSex; }

bool VorlUI::CoinsBonusSaleEnabled() const { return player() && player()->coinsBonusSaleEnabled; }

bool VorlUI::IsBlackListed(uint64_t userId) const { return player() && player()->blackList().IsPlayerInBlackList(userId); }

std::optional<uint64_t> VorlUI::OwnVorlesCount() const {
  // nullopt means there is no player record, while 0 means a player with no vorles.
  return player() ? std::optional<uint64_t>(player()->profile().vorlesCount) : std::nullopt;
}

std::optional<VorlUI::LeagueFacts> VorlUI::League() const {
  // A league id of 0 is treated as no league, so its place and expiry are not reported. With id 3
  // and lastPlace 7 the result holds 7 and the expiry.
  if (!player() || player()->league().leagueId == 0) return std::nullopt;
  return LeagueFacts{player()->league().lastPlace, static_cast<int64_t>(player()->league().expire)};
}

bool VorlUI::HasFinishedTask() const {
  if (!player()) return false;
  const auto& tasks = player()->tasks().tasks;
  // An empty task list gives false, since any_of finds nothing in an empty range.
  return std::any_of(tasks.begin(), tasks.end(), [](const Task& t) { return t.isFinished; });
}

// ---- The facade's own questions of the configuration

bool VorlUI::PetsCombinedSaleEnabled() const {
  auto* c = VorlUIConfigConfig();
  // petsConfig is asked for only while pets are enabled, so the sale flag of a switched-off
  // feature never counts.
  auto pets = c && c->petsEnabled() ? c->petsConfig() : nullptr;
  return pets && pets->petStorage && pets->isCombinedX2SaleEnabled;
}

bool VorlUI::DatingRoutesConfigured() {
  auto* c = VorlUIConfigConfig();
  return c && c->datingRoutesEnabled() && c->datingRoutesConfig();
}

std::shared_ptr<MiniGames::BetsModel> VorlUI::CarromBets() {
  auto games = EnabledRecord<Config::MiniGamesConfig>();
  auto bets = games ? games->GetBetsModelByType<MiniGames::BetsModel>("carrom") : nullptr;
  // The model is checked here, so a caller has only null to test for: module off, no carrom model
  // and invalid data all end the same way.
  return bets && bets->IsValidData() ? bets : nullptr;
}

bool VorlUI::CarromIsEntertainer() {
  auto games = EnabledRecord<Config::MiniGamesConfig>();
  return games && games->IsEntertainer("carrom");
}

bool VorlUI::VoiceLobbyIsHome() {
  // The voice game's lobby is home only in the voice-chat edition.
  Vorl::Game* game = hasInstance() ? instance()->game() : nullptr;
  // All three conditions must hold: the edition's bundle, a game with a voice controller, and that
  // controller being enabled. Before the facade exists game is null, and the answer is false.
  return Config::IsEditionBundle(Config::kVoiceChatEdition, Utils::AppUtils::bundleName()) && game && game->voiceGameController &&
         game->voiceGameController->isEnabled();
}

}  // namespace Vorl::UI
