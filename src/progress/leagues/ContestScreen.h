#pragma once
// The contest screen: the contest's picture, name and countdown, the leaders in subgroups by
// place with their prizes, the points a player below the limit still needs, and the player's
// own row.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/player/ContestStats.h"
#include "progress/leagues/LeaguePlayerWidgets.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"

namespace engine {
class Text;
}

class RemoteRawImage;

namespace Vorl::Widgets {
class Timer;
}

namespace Vorl {

class ContestScreenView;

// The subgroups of places 1, 2 and 3 (a user there needs more points than the limit and one of
// the first three places of the list) and place 4 for everybody else; empty prize subgroups other
// than the first are left out.
std::vector<ContestSubgroup> DivideIntoSubgroups(const std::vector<ContestUser>& users,
                                                 const std::vector<ContestPrizes>& prizesForPlaces, uint32_t limit);

class ContestScreen : public UI::AScreenViewModelWithStat<ContestScreenView> {
 public:
  VORL_UI_MODEL(ContestScreen)
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnPostShowing(UI::ProgressStatePtr state) override;
  void UpdateView();
  void ShowContestRules();
  void ShowPreviousScreen();

 private:
  void CheckDailyTaskTrigger();
};

class ContestScreenView : public UI::SpinnerLoadingScreen<ContestScreen> {
 public:
  void SetData(const Contest& contest, const std::vector<ContestSubgroup>& subgroups);
  // Each shown subgroup's place and its players' names in order.
  std::vector<std::pair<int32_t, std::vector<std::string>>> shownSubgroups() const;
  bool separatorShown() const { return _subgroupsSeparator->isActive(); }
  engine::Text* separatorText() const { return _separatorText; }
  RatingPlayerSlot* footer() const { return _footerPlayerSlot; }

 private:
  void SetupGroups(const std::vector<ContestSubgroup>& subgroups, uint32_t limit);
  void SetupFooter(const std::vector<ContestSubgroup>& subgroups);
  VORL_BUTTON(_backButton, if (auto* m = _viewModel()) m->ShowPreviousScreen());
  VORL_BUTTON(_rulesButton, if (auto* m = _viewModel()) m->ShowContestRules());
  VORL_PART(engine::Text, _contestNameText);
  VORL_OPTIONAL_PART(RemoteRawImage, _contestImage);
  VORL_PART(Widgets::Timer, _contestTimer);
  VORL_PART(engine::SceneObject, _subgroupsContainer);
  VORL_PART(engine::SceneObject, _subgroupsSeparator);
  VORL_PART(engine::Text, _separatorText);
  VORL_PART(RatingPlayerSlot, _footerPlayerSlot);
  std::vector<engine::SceneObject*> _widgets;
  std::vector<std::pair<int32_t, std::vector<std::string>>> _shown;
};

}  // namespace Vorl
