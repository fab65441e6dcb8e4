/*
 * Runs the contest screen: the model obtains the contest and the view lays it out. OnShowing draws
 * the contest already held in PlayerStats, and OnPostShowing reloads it and draws again, so
 * UpdateView has to work when called repeatedly. UpdateView splits the users into subgroups and
 * passes them to ContestScreenView::SetData, which fills the header, the subgroup widgets, the
 * footer row and the pass panel in one go. Reward presses travel the other way, from the widgets
 * to the view, through callbacks guarded by a life token.
 */
#include "progress/leagues/ContestScreen.h"
#include "progress/pass/VorlPassPanels.h"

#include "core/utils/log/Logg.h"
#include "ui/framework/AppLinks.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/DateUtils.h"
#include "net/records/CompetitionRecords.h"
#include "data/player/IgnoredAnswer.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/records/TaskRequestsRecords.h"
#include "progress/leagues/LeaguePlayerWidgets.h"
#include "progress/leagues/LeaguesCommon.h"
#include "progress/leagues/LeaguesWebPages.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "net/records/SeasonPassRecords.h"
#include "engine/ui/RectTransform.h"

namespace Vorl {

using LeaguesCommon::Localized;
using LeaguesCommon::OwnUserId;
using LeaguesCommon::Replaced;
using LeaguesCommon::Shown;
using LeaguesCommon::TheConfig;

// The position in the list decides the place, not the rank among users above the limit. With a
// limit of 100 and points 150, 90, 120 and 200 in list order, the first user gets place 1, the
// second falls to place 4, the third keeps place 3 and the fourth goes to place 4 for being past
// the first three positions. Place 2 stays empty and is dropped.
std::vector<ContestSubgroup> DivideIntoSubgroups(const std::vector<ContestUser>& users,
                                                 const std::vector<ContestPrizes>& prizesForPlaces, uint32_t limit) {
  std::vector<ContestSubgroup> groups(4);
  for (int32_t i = 0; i < 4; ++i) {
    groups[static_cast<size_t>(i)].place = i + 1;
    // A place missing from the prize list keeps default rewards; if a place is listed twice, the
    // first entry wins.
    for (const auto& prize : prizesForPlaces)
      if (prize.place == i + 1) {
        groups[static_cast<size_t>(i)].rewards = prize;
        break;
      }
  }
  // The server's own place plays no part: the list's order and the points decide.
  for (size_t index = 0; index < users.size(); ++index) {
    const ContestUser& user = users[index];
    // A user without a profile counts as 0 points, which can't exceed an unsigned limit, so the
    // user lands in the last group.
    const uint64_t points = user.user ? user.user->contestPoints.value() : 0;
    const size_t group = index < 3 && points > limit ? index : 3;
    groups[group].users.emplace_back(user);
  }
  std::vector<ContestSubgroup> out;
  // Place 1 stays even without users, which lets its widget show the placeholder for missing
  // leaders.
  for (auto& group : groups)
    if (group.place == 1 || !group.users.empty()) out.push_back(std::move(group));
  return out;
}

engine::Routine ContestScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // The held contest is drawn before the base class continues, so the screen has content before
  // the reload in OnPostShowing.
  UpdateView();
  CheckDailyTaskTrigger();
  co_await UI::AScreenViewModelWithStat<ContestScreenView>::OnShowing(std::move(state), std::move(parameter));
}

engine::Routine ContestScreen::OnPostShowing(UI::ProgressStatePtr state) {
  PlayerStats* stats = _links && _links->playerStats ? _links->playerStats : PlayerStats::Current();
  if (stats) {
    // A failed reload stays on its own progress: the held contest is shown again.
    auto reload = state->SeparateSubProgress(0.9f);
    co_await reload->SafeContinue(stats->LoadContest(reload));
    reload->Complete();
  }
  UpdateView();
  // The state is moved away here, so the reload's sub-progress has to be taken from it earlier.
  co_await UI::AScreenViewModelWithStat<ContestScreenView>::OnPostShowing(std::move(state));
}

void ContestScreen::UpdateView() {
  PlayerStats* stats = _links && _links->playerStats ? _links->playerStats : PlayerStats::Current();
  auto* view = _view();
  if (!stats || !view) return;
  const ContestStats& contest = stats->contestStats();
  // Until a contest has been loaded the view keeps whatever it shows.
  if (!contest.contest) return;
  view->SetData(*contest.contest, DivideIntoSubgroups(contest.users, contest.contest->rewards, contest.contest->limit));
}

void ContestScreen::CheckDailyTaskTrigger() {
  const GameConfig* config = TheConfig();
  if (!config || !config->dailyTaskEnabled() || !_links || !_links->backendConnection) return;
  Network::DailyTaskTriggerRequest request;
  request.trigger = "events.main";
  // Both callbacks are null: the screen doesn't react to the answer or to a failure.
  _links->backendConnection->SendServerRequestAsync<Network::DailyTaskTriggerRequest, IgnoredAnswer>(request, nullptr, nullptr);
}

void ContestScreen::ShowContestRules() {
  const GameConfig* config = TheConfig();
  if (config && config->contests) LeaguesWebPages::Open(config->contests->contestRulesUrlTemplate);
}

void ContestScreen::ShowPreviousScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowPreviousScreen();
}

void ContestScreen::GoToVorlPassScreen(const std::string& place) {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenVorlPassScreen(place);
}

// ---- View

void ContestScreenView::SetData(const Contest& contest, const std::vector<ContestSubgroup>& subgroups) {
  // The Setup methods read these members, so both are stored first. The footer searches the
  // subgroups for the player's row and therefore has to run before they are cleared.
  _contest = contest;
  _subgroups = subgroups;
  SetupContest();
  SetupGroups();
  SetupFooter();
  InitializeMessageVorlPassPromoPanel();
  // The subgroups point into the contest state, which a reload replaces: the widgets keep copies.
  _subgroups.clear();
}

void ContestScreenView::SetupContest() { _header->SetData(_contest); }

void ContestScreenView::SetupGroups() {
  engine::SceneObject* widgetTemplate = engine::TemplateParts(sceneObject()).GetTemplate("_subgroupWidgetPrefab");
  std::vector<engine::SceneObject*> pool;
  // Widgets from an earlier fill are hidden and pooled for reuse, so a second SetData doesn't pile
  // up subgroups. Children without a ContestSubgroupWidget are left alone.
  for (engine::SceneObject* child : _subgroupsContainer->children())
    if (child->FindComponent<ContestSubgroupWidget>()) {
      child->SetActive(false);
      pool.push_back(child);
    }
  // Hidden up front, because the loop touches the separator only when it meets a group without
  // prizes.
  _subgroupsSeparator->SetActive(false);
  _shownWidgets.clear();
  PlayerStats* stats = PlayerStats::Current();
  const bool hasProfile = stats && stats->profile().userId != 0;
  for (const ContestSubgroup& group : _subgroups) {
    if (group.rewards.isEmpty()) {
      // The separator is for a known player still below the limit: with a limit of 100 it shows at
      // 40 points and stays hidden at 100. The hasProfile check comes first because it also covers
      // null stats.
      _subgroupsSeparator->SetActive(hasProfile && stats->profile().contestPoints.value() < _contest.limit);
      _subgroupsSeparator->MoveToFront();
      const Contest* held = stats ? stats->contestStats().contest.get() : nullptr;
      if (_separatorText && held)
        _separatorText->SetText(
            Replaced(Localized("contest_earn_n_points", "Earn {amount} points"), "{amount}", std::to_string(held->limit)));
      else
        Logg::LogError("ContestScreenView: can't set separator's text - cant find component!");
    }
    engine::SceneObject* object = LeaguesCommon::TakeOrMake(pool, widgetTemplate, _subgroupsContainer);
    auto* widget = object ? object->FindComponent<ContestSubgroupWidget>() : nullptr;
    if (!widget) continue;
    // The callbacks hold a raw pointer to the view. The weak token expires when the view is
    // destroyed, so a later press on a surviving widget does nothing.
    std::weak_ptr<char> life = _life;
    widget->SetData(
        group,
        [this, life](const ContestPrizes& prizes, engine::SceneObject* anchor) {
          if (!life.expired()) OnSuperRewardPressed(prizes, anchor);
        },
        [this, life](int32_t count, engine::SceneObject* at) {
          if (!life.expired()) OnCoinsRewardPressed(count, at);
        });
    _shownWidgets.push_back(widget);
  }
}

void ContestScreenView::SetupFooter() {
  const uint64_t own = OwnUserId();
  _footerPlayerSlot->sceneObject()->SetActive(own != 0);
  for (const auto& group : _subgroups)
    for (const auto& user : group.users) {
      const ProfileReadOnly* profile = user.user();
      if (!profile || profile->userId() != own) continue;
      // The row shows the user's own place value rather than the number of the subgroup it was
      // found in.
      _footerPlayerSlot->Initialize(std::make_shared<ShortProfile>(*profile), static_cast<int32_t>(user.place()),
                                    static_cast<int64_t>(profile->contestPoints()), false, false);
      return;
    }
}

void ContestScreenView::InitializeMessageVorlPassPromoPanel() {
  const GameConfig* config = TheConfig();
  const auto* pass = config && config->vorlPassEnabled() ? config->vorlPassConfig().get() : nullptr;
  // A pass without season info counts as not premium, so the promo panel is shown for it too.
  const bool premium = pass && pass->seasonInfo && pass->seasonInfo->premium;
  _vorlPassPanel->sceneObject()->SetActive(pass && !premium);
  if (auto* promo = pass && !premium ? _vorlPassPanel->sceneObject()->FindComponent<VorlPassContestPromoPanel>() : nullptr)
    promo->Setup();
}

void ContestScreenView::OnSuperRewardPressed(const ContestPrizes& prizes, engine::SceneObject* anchor) {
  _prizeDetailsPanel->Show(prizes, anchor);
}

void ContestScreenView::OnCoinsRewardPressed(int32_t count, engine::SceneObject* coinsTransform) {
  const GameConfig* config = TheConfig();
  const auto* pass = config ? config->vorlPassConfig().get() : nullptr;
  const auto* season = pass ? pass->seasonInfo.get() : nullptr;
  if (!season) return;
  // The hint is kept as plain text for shownHint(), while the popup gets it wrapped as markup.
  _shownHint = ContestPassBonusText(count, season->percentForContest, season->premium);
  auto* rect = coinsTransform ? coinsTransform->FindComponent<engine::RectTransform>() : nullptr;
  _infoPopup->sceneObject()->SetActive(true);
  // If the pressed object has no rectangle, the popup is given an empty one as its anchor.
  _infoPopup->Show(rect ? Utils::Extensions::GetScreenRect(rect) : engine::Rect{}, engine::Markup(_shownHint), false, false, nullptr);
}

VORL_SCREEN_RESOURCE(ContestScreen, "ContestScreen", ContestScreenView)

}  // namespace Vorl
