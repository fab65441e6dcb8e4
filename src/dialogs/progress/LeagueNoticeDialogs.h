#pragma once
// Two league notices that carry no reward: the league's promo, which leads to the leagues screen
// and to the league's rules, and the notice that new league levels were unlocked, which opens the
// leagues screen at the highest league. Both tell the server they were shown.

#include <any>
#include <string>

#include "engine/loop/Routine.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace Vorl::FeatureDialogs {

class LeaguePromoDialogView;
class LeaguePromoDialog : public UI::ADialogWith<UI::NoParameter, LeaguePromoDialogView> {
 public:
  VORL_UI_MODEL(LeaguePromoDialog)
  bool waitsForPlay() const override { return true; }
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  void GoToLeagueScreen();
  // The league's rules for this player, or nothing while the own profile has not come.
  static std::string HelpUrl();
};

class LeaguePromoDialogView : public UI::AnimatedAppearDialogView<LeaguePromoDialog> {
 public:
  void OnShowLeaguePressed();
  void OnHelpPressed();

 private:
  VORL_BUTTON(_showLeagueButton, OnShowLeaguePressed());
  VORL_OPTIONAL_BUTTON(_helpButton, OnHelpPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

class NewLeagueLevelsUnlockedDialogView;
class NewLeagueLevelsUnlockedDialog : public UI::ADialogWith<UI::NoParameter, NewLeagueLevelsUnlockedDialogView> {
 public:
  VORL_UI_MODEL(NewLeagueLevelsUnlockedDialog)
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  void GoToLeaguesScreen();
  // The highest league of the options, where the leagues screen opens; 0 without options.
  static uint32_t HighestLeagueId();
};

class NewLeagueLevelsUnlockedDialogView : public UI::AnimatedAppearDialogView<NewLeagueLevelsUnlockedDialog> {
 public:
  void OnGoToLeaguesButtonPressed();

 private:
  VORL_BUTTON(_goToLeaguesButton, OnGoToLeaguesButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
