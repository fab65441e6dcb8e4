// The facade's questions that the configuration answers, installed into every slot the
// composition root left unset.

#include <algorithm>

#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "ui/framework/VorlUILinks.h"

namespace Vorl::UI {

namespace {
GameConfig* Config() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }
PlayerStats* Player() { return PlayerStats::Current(); }
template <class F, class V>
void Fill(F& slot, V value) {
  if (!slot) slot = std::move(value);
}
}  // namespace

void VorlUILinks::InstallConfigDefaults() {
  auto& l = Get();
  Fill(l.popupsToShow, [] {
    auto* c = Config();
    return c ? c->popupsToShow : std::vector<std::string>{};
  });
  Fill(l.superVipConfigured, [] {
    auto* c = Config();
    return c && c->superVipEnabled && c->superVipConfig;
  });
  Fill(l.superVipOfferable, [] {
    auto* c = Config();
    return c && c->superVipEnabled && c->superVipConfig && c->isVipPurchaseEnabled;
  });
  Fill(l.referenceTime, [] {
    auto* c = Config();
    return c ? c->referenceTime : int64_t{0};
  });
  Fill(l.maxNameLength, [] {
    auto* c = Config();
    return c ? c->maxNameLength : 20;
  });
  Fill(l.adultAge, [] {
    auto* c = Config();
    return c ? c->adultAge : 17;
  });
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
  Fill(l.freeNoviceBonusNeedToShow, [] {
    auto* c = Config();
    return c && c->freeNoviceBonusEnabled && c->freeNoviceBonusConfig && c->freeNoviceBonusConfig->needToShow;
  });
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
  Fill(l.isBlackListed, [](uint64_t userId) { return Player() && Player()->blackList().IsPlayerInBlackList(userId); });
  Fill(l.clearStoredConversations, [] {
    if (Player()) Player()->dialogsContent().Reset();
  });
  Fill(l.ownVorlesCount, [] { return Player() ? std::optional<uint64_t>(Player()->profile().vorlesCount) : std::nullopt; });
  Fill(l.league, []() -> std::optional<LeagueFacts> {
    if (!Player() || Player()->league().leagueId == 0) return std::nullopt;
    return LeagueFacts{Player()->league().lastPlace, static_cast<int64_t>(Player()->league().expire)};
  });
  Fill(l.hasFinishedTask, [] {
    if (!Player()) return false;
    const auto& tasks = Player()->tasks().tasks;
    return std::any_of(tasks.begin(), tasks.end(), [](const Task& t) { return t.isFinished; });
  });
  Fill(l.subscribeTaskFinished, [](std::function<void(std::any)> handler) {
    if (!Player()) return false;
    Player()->tasks().onTaskFinished.Add([handler](const Task& task) { handler(std::any(task)); });
    return true;
  });
  Fill(l.pendingLeagueRewardCount, [] { return Player() ? static_cast<int>(Player()->league().rewards.size()) : 0; });
  Fill(l.pendingLeagueReward, [](int i) { return Player() ? std::any(Player()->league().rewards.at(i)) : std::any(); });
  Fill(l.pendingContestRewardCount, [] { return Player() ? static_cast<int>(Player()->contestStats().rewards.size()) : 0; });
  Fill(l.pendingContestReward, [](int i) { return Player() ? std::any(Player()->contestStats().rewards.at(i)) : std::any(); });

  Fill(l.datingSimLockPopups, [] {
    auto* c = Config();
    auto popups = c ? c->popupsConfig() : nullptr;
    return popups && popups->datingSim && popups->datingSim->lockPopups;
  });
}

}  // namespace Vorl::UI
