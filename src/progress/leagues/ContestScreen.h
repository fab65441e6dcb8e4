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
#include "progress/leagues/ContestScreenWidgets.h"
#include "progress/leagues/LeaguePlayerWidgets.h"
#include "progress/leagues/PrizeViews.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"

namespace engine {
class Text;
}

class RemoteRawImage;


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
  void GoToVorlPassScreen(const std::string& place);
  void ShowPreviousScreen();

 private:
  void CheckDailyTaskTrigger();
};

class ContestScreenView : public UI::SpinnerLoadingScreen<ContestScreen> {
 public:
  void SetData(const Contest& contest, const std::vector<ContestSubgroup>& subgroups);
  void OnSuperRewardPressed(const ContestPrizes& prizes, engine::SceneObject* anchor);
  void OnCoinsRewardPressed(int32_t count, engine::SceneObject* coinsTransform);
  const std::vector<ContestSubgroupWidget*>& shownSubgroups() const { return _shownWidgets; }
  bool separatorShown() const { return _subgroupsSeparator->isActive(); }
  engine::Text* separatorText() const { return _separatorText; }
  RatingPlayerSlot* footer() const { return _footerPlayerSlot; }
  ContestHeader* header() const { return _header; }
  PrizeDetailsPanel* prizeDetailsPanel() const { return _prizeDetailsPanel; }
  bool vorlPassPanelShown() const { return _vorlPassPanel->sceneObject()->isActive(); }
  // The last season-pass hint shown, as written.
  const std::string& shownHint() const { return _shownHint; }

 private:
  void SetupContest();
  void SetupGroups();
  void SetupFooter();
  void InitializeMessageVorlPassPromoPanel();
  void OnBackButtonClicked() { if (auto* m = _viewModel()) m->ShowPreviousScreen(); }
  void OnRulesButtonClicked() { if (auto* m = _viewModel()) m->ShowContestRules(); }
  void OnVorlPassPanelClick() { if (auto* m = _viewModel()) m->GoToVorlPassScreen("from_contest_screen_banner"); }
  VORL_BUTTON(_backButton, OnBackButtonClicked());
  VORL_BUTTON(_rulesButton, OnRulesButtonClicked());
  VORL_BUTTON(_vorlPassPanel, OnVorlPassPanelClick());
  VORL_PART(ContestHeader, _header);
  VORL_PART(engine::SceneObject, _subgroupsContainer);
  VORL_PART(engine::SceneObject, _subgroupsSeparator);
  VORL_OPTIONAL_PART(engine::Text, _separatorText);
  VORL_PART(RatingPlayerSlot, _footerPlayerSlot);
  VORL_PART(PrizeDetailsPanel, _prizeDetailsPanel);
  VORL_PART(Widgets::PopupWithText, _infoPopup);
  Contest _contest;
  std::vector<ContestSubgroup> _subgroups;
  std::vector<ContestSubgroupWidget*> _shownWidgets;
  std::string _shownHint;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
