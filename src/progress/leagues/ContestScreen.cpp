#include "progress/leagues/ContestScreen.h"

#include "analytics/Logg.h"
#include "app/Game.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/DateUtils.h"
#include "data/config/CompetitionRecords.h"
#include "data/player/IgnoredAnswer.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/records/TaskRequestsRecords.h"
#include "progress/leagues/LeaguePlayerWidgets.h"
#include "progress/leagues/LeaguesCommon.h"
#include "progress/leagues/LeaguesWebPages.h"
#include "ui/facade/VorlUI.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"

namespace Vorl {

using LeaguesCommon::Localized;
using LeaguesCommon::OwnUserId;
using LeaguesCommon::Replaced;
using LeaguesCommon::Shown;
using LeaguesCommon::TheConfig;

std::vector<ContestSubgroup> DivideIntoSubgroups(const std::vector<ContestUser>& users,
                                                 const std::vector<ContestPrizes>& prizesForPlaces, uint32_t limit) {
  std::vector<ContestSubgroup> groups(4);
  for (int32_t i = 0; i < 4; ++i) {
    groups[static_cast<size_t>(i)].place = i + 1;
    for (const auto& prize : prizesForPlaces)
      if (prize.place == i + 1) {
        groups[static_cast<size_t>(i)].rewards = prize;
        break;
      }
  }
  // The server's own place plays no part: the list's order and the points decide.
  for (size_t index = 0; index < users.size(); ++index) {
    const ContestUser& user = users[index];
    const uint64_t points = user.user ? user.user->contestPoints.value() : 0;
    const size_t group = index < 3 && points > limit ? index : 3;
    groups[group].users.emplace_back(user);
  }
  std::vector<ContestSubgroup> out;
  for (auto& group : groups)
    if (group.place == 1 || !group.users.empty()) out.push_back(std::move(group));
  return out;
}

engine::Routine ContestScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  UpdateView();
  CheckDailyTaskTrigger();
  co_await UI::AScreenViewModelWithStat<ContestScreenView>::OnShowing(std::move(state), std::move(parameter));
}

engine::Routine ContestScreen::OnPostShowing(UI::ProgressStatePtr state) {
  PlayerStats* stats = _game && _game->playerStats ? _game->playerStats : PlayerStats::Current();
  if (stats) {
    // A failed reload stays on its own progress: the held contest is shown again.
    auto reload = state->SeparateSubProgress(0.9f);
    co_await reload->SafeContinue(stats->LoadContest(reload));
    reload->Complete();
  }
  UpdateView();
  co_await UI::AScreenViewModelWithStat<ContestScreenView>::OnPostShowing(std::move(state));
}

void ContestScreen::UpdateView() {
  PlayerStats* stats = _game && _game->playerStats ? _game->playerStats : PlayerStats::Current();
  auto* view = _view();
  if (!stats || !view) return;
  const ContestStats& contest = stats->contestStats();
  if (!contest.contest) return;
  view->SetData(*contest.contest, DivideIntoSubgroups(contest.users, contest.contest->rewards, contest.contest->limit));
}

void ContestScreen::CheckDailyTaskTrigger() {
  const GameConfig* config = TheConfig();
  if (!config || !config->dailyTaskEnabled() || !_game || !_game->backendConnection) return;
  Network::DailyTaskTriggerRequest request;
  request.trigger = "events.main";
  _game->backendConnection->SendServerRequestAsync<Network::DailyTaskTriggerRequest, IgnoredAnswer>(request, nullptr, nullptr);
}

void ContestScreen::ShowContestRules() {
  const GameConfig* config = TheConfig();
  if (config && config->contests) LeaguesWebPages::Open(config->contests->contestRulesUrlTemplate);
}

void ContestScreen::ShowPreviousScreen() {
  if (UI::VorlUI::hasInstance()) UI::VorlUI::instance()->ShowPreviousScreen();
}

// ---- View

void ContestScreenView::SetData(const Contest& contest, const std::vector<ContestSubgroup>& subgroups) {
  const GameConfig* config = TheConfig();
  if (_contestImage && config && config->contests) _contestImage->Load(config->contests->GetContestImageUrl(contest.id), 0.3f);
  _contestNameText->SetText(contest.name);
  _contestTimer->SetEndTime(Utils::DateUtils::ConvertToDateTime(contest.finishTime));
  SetupGroups(subgroups, contest.limit);
  SetupFooter(subgroups);
}

void ContestScreenView::SetupGroups(const std::vector<ContestSubgroup>& subgroups, uint32_t limit) {
  engine::SceneObject* widgetTemplate = engine::TemplateParts(sceneObject()).GetTemplate("_subgroupWidgetPrefab");
  for (engine::SceneObject* w : _widgets) w->SetActive(false);
  _subgroupsSeparator->SetActive(false);
  _shown.clear();
  PlayerStats* stats = PlayerStats::Current();
  size_t used = 0;
  for (const ContestSubgroup& group : subgroups) {
    const bool hasRewards = !group.rewards.isEmpty();
    if (!hasRewards) {
      _subgroupsSeparator->SetActive(stats && stats->profile().contestPoints.value() < limit);
      _subgroupsSeparator->MoveToFront();
      _separatorText->SetText(Replaced(Localized("contest_earn_n_points", "Earn {amount} points"), "{amount}", std::to_string(limit)));
    }
    if (used == _widgets.size()) {
      if (!widgetTemplate) break;
      _widgets.push_back(engine::Instantiate(widgetTemplate, _subgroupsContainer));
    }
    engine::SceneObject* widget = _widgets[used++];
    widget->SetActive(true);
    widget->MoveToFront();
    std::vector<std::string> names;
    std::string lines;
    for (const auto& user : group.users) {
      const ProfileReadOnly* profile = user.user();
      const std::string name = profile ? profile->firstName() : std::string();
      names.push_back(name);
      const std::string place = group.place < 4 ? std::to_string(user.place()) + ". " : "• ";
      lines += place + name + "  " + std::to_string(profile ? profile->contestPoints() : 0) + " ⭐\n";
    }
    if (auto* title = widget->FindChild("_rewardTitleText"))
      if (auto* text = title->FindComponent<engine::Text>())
        text->SetText(group.place < 4 ? Localized("contest_place", "Place") + " " + std::to_string(group.place)
                                      : Localized("contest_others", "Everybody else"));
    if (auto* players = widget->FindChild("_playersText"))
      if (auto* text = players->FindComponent<engine::Text>()) text->SetText(lines);
    Shown(widget->FindChild("_noLeadersYetPlaceholder"), group.users.empty());
    std::string rewards;
    for (const auto& product : group.rewards.products)
      if (product.productId == ProductType::Coins) rewards = "🪙 " + std::to_string(product.count);
    if (auto* reward = widget->FindChild("_rewardsText"))
      if (auto* text = reward->FindComponent<engine::Text>()) text->SetText(rewards);
    Shown(widget->FindChild("_rewardsContainer"), hasRewards);
    _shown.push_back({group.place, names});
  }
}

void ContestScreenView::SetupFooter(const std::vector<ContestSubgroup>& subgroups) {
  const uint64_t own = OwnUserId();
  _footerPlayerSlot->sceneObject()->SetActive(own != 0);
  for (const auto& group : subgroups)
    for (const auto& user : group.users) {
      const ProfileReadOnly* profile = user.user();
      if (!profile || profile->userId() != own) continue;
      _footerPlayerSlot->Initialize(std::make_shared<ShortProfile>(*profile), static_cast<int32_t>(user.place()),
                                    static_cast<int64_t>(profile->contestPoints()), false, false);
      return;
    }
}

std::vector<std::pair<int32_t, std::vector<std::string>>> ContestScreenView::shownSubgroups() const { return _shown; }

VORL_SCREEN_RESOURCE(ContestScreen, "ContestScreen", ContestScreenView)

}  // namespace Vorl
