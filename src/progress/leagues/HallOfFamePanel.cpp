/*
 * Drives the hall-of-fame page, which switches between the month's top and the tour's top.
 * Initialize fills both lists at once and stores both finish times, and ChangeTab then only
 * toggles visibility and points the shared timer at the chosen period's end. Tab events arrive
 * through a registration on the tab changer.
 */
#include "progress/leagues/HallOfFamePanel.h"

#include "analytics/Statistic.h"
#include "core/utils/text/DateUtils.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/leagues/HallOfFameItems.h"
#include "progress/leagues/LeaguesCommon.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/paging/Tabs.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(HallOfFameMonthPanel);
VORL_PART_BINDING(HallOfFameTourPanel);
VORL_PART_BINDING(Widgets::TabChanger);
VORL_PART_BINDING(Widgets::Timer);

using LeaguesCommon::Shown;

void HallOfFamePanel::OnCreated() { Bind(); }

void HallOfFamePanel::Bind() {
  if (_bound) return;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // The search is repeated at each Initialize until both lists are found; after that the bound
  // parts are kept.
  _bound = _monthTop && _tourTop;
}

void HallOfFamePanel::Initialize(const HallOfFameTop& top) {
  Bind();
  static const std::vector<Config::HallOfFameUserTop> kNoMonth;
  static const std::vector<Config::HallOfFameUserTopShort> kNoTour;
  // A missing period is passed on as an empty list, so its panel still draws ten free places.
  if (_monthTop) _monthTop->Initialize(top.monthly ? top.monthly->userList : kNoMonth);
  if (_tourTop) _tourTop->Initialize(top.tour ? top.tour->userList : kNoTour);
  _monthlyFinishTime = top.monthly ? top.monthly->finishTime : 0;
  _tourFinishTime = top.tour ? top.tour->finishTime : 0;
  if (_tabs) {
    // Initialize can run again, and without this removal each run would add a handler, so one tab
    // change would be reported several times. A token of 0 means nothing is registered yet.
    if (_tabToken) _tabs->onTabChanged.RemoveRegistration(_tabToken);
    _tabToken = _tabs->onTabChanged.Add([self = weak<HallOfFamePanel>()](int index) {
      if (auto* panel = self.get()) panel->OnTabChanged(index);
    });
  }
  if (_tourTitle) {
    // The tour of the top league.
    std::string name;
    // Picks the name of the league with the highest id, whatever the order: ids 1, 3, 2 give the
    // name of league 3. On equal ids the later entry wins, and without leagues the title is empty.
    uint32_t highest = 0;
    if (GameConfig::hasInstance())
      for (const auto& league : GameConfig::instance()->leaguesConfig)
        if (league.leagueId >= highest) {
          highest = league.leagueId;
          name = league.name;
        }
    _tourTitle->SetText(name);
  }
  // Each fill returns to the month. This must follow the finish times above, since ChangeTab reads
  // them for the timer.
  ChangeTab(true);
}

// Index 0 is the month and any other index the tour. The statistic is sent here rather than in
// ChangeTab, so filling the page does not count as a click.
void HallOfFamePanel::OnTabChanged(int index) {
  ChangeTab(index == 0);
  Statistic::Send("hall_of_tab_click", index == 0 ? "month" : "tour", "");
}

void HallOfFamePanel::ChangeTab(bool isMonth) {
  // Set first, because shownFinishTime below picks the period by this flag.
  _isMonth = isMonth;
  if (_monthTop) Shown(_monthTop->sceneObject(), isMonth);
  if (_monthTitleBig) Shown(_monthTitleBig->sceneObject(), isMonth);
  if (_monthTitleSmall) Shown(_monthTitleSmall->sceneObject(), isMonth);
  if (_tourTop) Shown(_tourTop->sceneObject(), !isMonth);
  if (_tourTitle) Shown(_tourTitle->sceneObject(), !isMonth);
  if (_timer) _timer->SetEndTime(Utils::DateUtils::ConvertToDateTime(shownFinishTime()));
}

std::vector<std::string> HallOfFamePanel::shownNames() const {
  std::vector<std::string> names;
  auto name = [](engine::Text* text) { return text ? text->text() : std::string(); };
  if (_isMonth && _monthTop) {
    if (auto* first = _monthTop->firstPlaceItem()) names.push_back(name(first->playerName()));
    for (const auto* item : _monthTop->items()) names.push_back(name(item->playerName()));
  } else if (_tourTop) {
    // An empty tour row may still hold the name of an earlier player, so it is reported as an
    // empty string.
    for (const auto* item : _tourTop->items()) names.push_back(item->emptyShown() ? std::string() : name(item->playerName()));
  }
  return names;
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kHallOfFamePanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::HallOfFamePanel>("HallOfFamePanel");
  return true;
}();
}  // namespace
