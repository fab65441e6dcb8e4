// The facade's questions that the configuration answers, installed into every slot the
// composition root left unset.

#include <algorithm>

#include "data/config/AccountRecords.h"
#include "data/config/GameConfig.h"
#include "data/config/MiniGameRecords.h"
#include "data/config/NoviceBonusRecords.h"
#include "data/config/PollRecords.h"
#include "data/config/PopupsConfigRecords.h"
#include "data/config/SalesConfigRecords.h"
#include "data/config/SeasonPassRecords.h"
#include "data/config/TruthOrDareRecords.h"
#include "data/config/VipRecords.h"
#include "data/config/VoiceRoomRecords.h"
#include "data/player/PlayerStats.h"
#include "ui/framework/VorlUILinks.h"

namespace Vorl::UI {

namespace {
// Looked up anew at each question, so a slot installed before the configuration exists starts
// giving real answers once it does.
GameConfig* Config() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }
PlayerStats* Player() { return PlayerStats::Current(); }
// A slot that already holds a function is kept, so whatever was set earlier wins and a second
// installation changes nothing.
template <class F, class V>
void Fill(F& slot, V value) {
  if (!slot) slot = std::move(value);
}
Config::ModulesConfig& Modules() { return Config::ModulesConfig::instance(); }
// The module's record while the module is on; none when it is off or has no record.
template <class T>
std::shared_ptr<T> EnabledRecord() {
  // The result can be null even for a module that is on, so callers test the pointer before
  // reading a field.
  return Modules().GetModuleEnabled<T>() ? Modules().GetModuleConfig<T>() : nullptr;
}
// Does not ask whether the popups module is on: the record alone decides.
std::shared_ptr<Config::PopupsConfig> Popups() { return Modules().GetModuleConfig<Config::PopupsConfig>(); }
}  // namespace

// Only stores functions and reads no configuration or player here. The lambdas capture nothing and
// look their source up when called, so each needs its own answer for a source that is not there.
void VorlUILinks::InstallConfigDefaults() {
  auto& l = Get();
  // The lambda returns the vector by value, so changing the result leaves the configuration's list
  // as it was.
  Fill(l.popupsToShow, [] {
    auto* c = Config();
    return c ? c->popupsToShow : std::vector<std::string>{};
  });
  Fill(l.superVipConfigured, [] {
    auto* c = Config();
    return c && c->superVipEnabled && c->superVipConfig;
  });
  // The test of superVipConfigured plus the purchase switch: with the feature on, a record present
  // and purchases off, that slot says true and this one false.
  Fill(l.superVipOfferable, [] {
    auto* c = Config();
    return c && c->superVipEnabled && c->superVipConfig && c->isVipPurchaseEnabled;
  });
  Fill(l.referenceTime, [] {
    auto* c = Config();
    return c ? c->referenceTime : int64_t{0};
  });
  // Without a configuration the limit is 20, so a name field has a usable bound from the start.
  Fill(l.maxNameLength, [] {
    auto* c = Config();
    return c ? c->maxNameLength : 20;
  });
  Fill(l.adultAge, [] {
    auto* c = Config();
    return c ? c->adultAge : 17;
  });
  // A static member, readable without an instance, so no fallback is needed.
  Fill(l.minAge, [] { return GameConfig::minAge; });
  Fill(l.restoreLink, [] {
    auto* c = Config();
    return c ? c->restoreLink : std::string();
  });
  Fill(l.interviewEnabled, [] {
    auto* c = Config();
    return c && c->interviewConfig() && c->interviewConfigEnabled();
  });
  Fill(l.experimentAvailable, [](const std::string& name) {
    auto* c = Config();
    return c && c->CheckAvailableExperiment(name);
  });
  Fill(l.niceOffersEnabled, [] {
    auto* c = Config();
    return c && c->niceOffersEnabled;
  });
  Fill(l.dailyTasksEnabled, [] {
    auto* c = Config();
    return c && c->dailyTaskEnabled() && c->dailyTaskConfig();
  });
  Fill(l.vipSystemEnabled, [] {
    auto* c = Config();
    return c && c->vipSystemConfig() && c->vipSystemEnabled();
  });
  Fill(l.storeUrl, [] {
    auto* c = Config();
    return c ? c->GetStoreUrl() : std::string();
  });
  // The record is tested before its flag is read, because the feature can be on while the pointer
  // is null.
  Fill(l.freeNoviceBonusNeedToShow, [] {
    auto* c = Config();
    return c && c->freeNoviceBonusEnabled && c->freeNoviceBonusConfig && c->freeNoviceBonusConfig->needToShow;
  });
  // Leaves superVipEnabled out: a record with showTrial set answers true even while the feature is
  // off.
  Fill(l.superVipShowTrial, [] {
    auto* c = Config();
    return c && c->superVipConfig && c->superVipConfig->showTrial;
  });
  Fill(l.superVipHasReward, [] {
    auto* c = Config();
    return c && c->superVipConfig && c->superVipConfig->reward;
  });

  // The player state.
  Fill(l.isSuperVip, [] { return Player() && Player()->isSuperVip(); });
  Fill(l.isNeedSex, [] { return Player() && Player()->isNeedSex; });
  // With no current player nobody counts as blacklisted.
  Fill(l.isBlackListed, [](uint64_t userId) { return Player() && Player()->blackList().IsPlayerInBlackList(userId); });
  Fill(l.clearStoredConversations, [] {
    if (Player()) Player()->dialogsContent().Reset();
  });
  // An empty optional means there is no player, which callers can tell from a player whose count
  // is 0.
  Fill(l.ownVorlesCount, [] { return Player() ? std::optional<uint64_t>(Player()->profile().vorlesCount) : std::nullopt; });
  // A leagueId of 0 counts as being in no league and gives the same empty answer as having no
  // player.
  Fill(l.league, []() -> std::optional<LeagueFacts> {
    if (!Player() || Player()->league().leagueId == 0) return std::nullopt;
    return LeagueFacts{Player()->league().lastPlace, static_cast<int64_t>(Player()->league().expire)};
  });
  Fill(l.hasFinishedTask, [] {
    if (!Player()) return false;
    const auto& tasks = Player()->tasks().tasks;
    return std::any_of(tasks.begin(), tasks.end(), [](const Task& t) { return t.isFinished; });
  });
  // False means nothing was subscribed because there is no player yet, so the caller has to ask
  // again later. The handler receives a copy of the task and must cast the std::any to Task.
  Fill(l.subscribeTaskFinished, [](std::function<void(std::any)> handler) {
    if (!Player()) return false;
    Player()->tasks().onTaskFinished.Add([handler](const Task& task) { handler(std::any(task)); });
    return true;
  });
  // Zero without a player, so a loop bounded by this count never asks for a reward then. Valid
  // indexes for pendingLeagueReward run from 0 to the count minus 1; with 2 rewards, 0 and 1.
  Fill(l.pendingLeagueRewardCount, [] { return Player() ? static_cast<int>(Player()->league().rewards.size()) : 0; });
  Fill(l.pendingLeagueReward, [](int i) { return Player() ? std::any(Player()->league().rewards.at(i)) : std::any(); });
  Fill(l.pendingContestRewardCount, [] { return Player() ? static_cast<int>(Player()->contestStats().rewards.size()) : 0; });
  // Without a player the std::any is empty, so a caller checks has_value or stays below
  // pendingContestRewardCount.
  Fill(l.pendingContestReward, [](int i) { return Player() ? std::any(Player()->contestStats().rewards.at(i)) : std::any(); });

  // The popups module: trouble notice, store rating, dating-sim list, start popups.
  Fill(l.popupsHasTrouble, [] {
    auto popups = Popups();
    return popups && popups->trouble;
  });
  // Stricter than popupsHasTrouble, which is true as soon as the record exists, whatever its flag
  // says.
  Fill(l.troubleIsNeedShow, [] {
    auto popups = Popups();
    return popups && popups->trouble && popups->trouble->isNeedShow;
  });
  // False covers both another popup type and a missing record; rateUs tells those two apart.
  Fill(l.rateUsIsEmoji, [] {
    auto popups = Popups();
    return popups && popups->rateUs && popups->rateUs->popupType == Config::RateUsPopupType::Emoji;
  });
  Fill(l.rateUs, []() -> std::optional<RateUsFacts> {
    auto popups = Popups();
    if (!popups || !popups->rateUs) return std::nullopt;
    return RateUsFacts{popups->rateUs->isShowBySocket, popups->rateUs->minVorlesCount, popups->rateUs->cooldown};
  });
  Fill(l.startPopupsEnabled, [] {
    auto popups = Popups();
    return popups && popups->startConfig && popups->startConfig->enabled;
  });
  // Entries keep the order of popupList, so a position in this copy is the index
  // removeDatingSimPopup expects. After a removal the later entries move down by one, and a copy
  // taken earlier no longer matches.
  Fill(l.datingSimPopups, [] {
    std::vector<DatingSimPopup> list;
    auto popups = Popups();
    if (!popups || !popups->datingSim) return list;
    for (const auto& entry : popups->datingSim->popupList)
      list.push_back({entry.isImmediatelyShow, entry.popupName, entry.questCompletedCount});
    return list;
  });
  Fill(l.removeDatingSimPopup, [](int index) {
    auto popups = Popups();
    if (!popups || !popups->datingSim) return;
    auto& list = popups->datingSim->popupList;
    // An index outside the list is ignored, since erasing at the end is undefined. With 2 entries,
    // 0 and 1 are removed while 2 and -1 do nothing.
    if (index >= 0 && static_cast<size_t>(index) < list.size()) list.erase(list.begin() + index);
  });
  // The account module.
  Fill(l.authAccountLossWarning, [] {
    auto auth = Modules().GetModuleConfig<Config::AuthConfig>();
    return auth && auth->accountLossWarning;
  });
  // The VIP subscription module.
  Fill(l.vipSubscriptionEnabled, [] { return EnabledRecord<Config::VipSubscriptionConfig>() != nullptr; });
  // Reads the design type even while the module is off, unlike vipSubscriptionTrialInsteadOfScreen
  // below, which needs it on.
  Fill(l.vipSubscriptionRedesign, [] {
    auto vip = Modules().GetModuleConfig<Config::VipSubscriptionConfig>();
    return vip && vip->vipSubscriptionDesignType == Config::VipRedesignType::redesign;
  });
  Fill(l.vipSubscriptionTrialInsteadOfScreen, [] {
    auto vip = EnabledRecord<Config::VipSubscriptionConfig>();
    return vip && vip->isShowTrialPopupInsteadOfScreen;
  });
  // Three answers: empty without a record, otherwise the record's own true or false.
  Fill(l.vipSubscriptionTrialAvailable, []() -> std::optional<bool> {
    auto vip = Modules().GetModuleConfig<Config::VipSubscriptionConfig>();
    if (!vip) return std::nullopt;
    return vip->isTrialAvailable;
  });
  // Truth or dare: the intro is shown once per load that asks for it; the play button override
  // reads the record whether or not the module is on.
  Fill(l.todShowIntro, [] {
    auto tod = EnabledRecord<Config::ToDConfig>();
    return tod && tod->isNeedShowIntro;
  });
  // Works on the record even when the module is off. todShowIntro reads the same record, but only
  // while the module is on.
  Fill(l.todMarkIntroShown, [] {
    if (auto tod = Modules().GetModuleConfig<Config::ToDConfig>()) tod->SetupCompleteIntro();
  });
  Fill(l.todOverridePlayButton, [] {
    auto tod = Modules().GetModuleConfig<Config::ToDConfig>();
    return tod && tod->overridePlayButton;
  });
  Fill(l.voiceForNoviceEnabled, [] {
    auto voice = EnabledRecord<Config::VoiceCommunicationConfig>();
    return voice && voice->isVoiceForNoviceEnabled();
  });
  // The home screen's choice: the web edition's mini-games and the redesign module.
  Fill(l.isWebGame, [] { return GameConfig::IsWebGame(); });
  // An enabled module with an empty game list counts as having no mini-games.
  Fill(l.miniGamesWithGames, [] {
    auto games = EnabledRecord<Config::MiniGamesConfig>();
    return games && !games->miniGames.empty();
  });
  // Empty means the redesign module is off or has no record; false means it is on and the main
  // scene is not the carrom one.
  Fill(l.redesignCarromMainScene, []() -> std::optional<bool> {
    auto redesign = EnabledRecord<Config::RedesignConfig>();
    if (!redesign) return std::nullopt;
    return redesign->isCarromMainScene;
  });

  // Sales and the season pass.
  Fill(l.coinsSaleActive, [] {
    // Each pointer is tested before the next is followed, as any link of the chain may be null.
    auto* c = Config();
    return c && c->sales && c->sales->coinsSale && c->sales->coinsSale->isActive();
  });
  Fill(l.stickersSaleActive, [] {
    auto* c = Config();
    return c && c->sales && c->sales->stickers && c->sales->stickers->isActive();
  });
  // A season id is given only while the module is on and has season info, so an id of 0 is not
  // confused with no season.
  Fill(l.vorlPassSeasonId, []() -> std::optional<int32_t> {
    auto pass = EnabledRecord<Config::VorlPassConfig>();
    if (!pass || !pass->seasonInfo) return std::nullopt;
    return pass->seasonInfo->seasonId;
  });
  // Follows the record alone, so it can be true while vorlPassSeasonId is empty because the module
  // is off.
  Fill(l.vorlPassLeagueRewardExperiment, [] {
    auto pass = Modules().GetModuleConfig<Config::VorlPassConfig>();
    return pass && pass->experimentInfo && pass->experimentInfo->isVorlPassLeagueReward;
  });
  Fill(l.christmasEnabled, [] { return Player() && Player()->coinsBonusSaleEnabled; });

  // Reaches the popups record through GameConfig instead of Popups(), so without a GameConfig
  // instance the answer is false.
  Fill(l.datingSimLockPopups, [] {
    auto* c = Config();
    auto popups = c ? c->popupsConfig() : nullptr;
    return popups && popups->datingSim && popups->datingSim->lockPopups;
  });
}

}  // namespace Vorl::UI
