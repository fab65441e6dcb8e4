#pragma once
// The clan league's promo the server asks for: what the league is, its rules page and, for a
// player in no clan, the way to find one. Its show tells the server it was shown.

#include <any>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace Vorl::FeatureDialogs {

class ClanLeaguePromoDialogView;

class ClanLeaguePromoDialog : public UI::ADialogWith<UI::NoParameter, ClanLeaguePromoDialogView> {
 public:
  VORL_UI_MODEL(ClanLeaguePromoDialog)
  static constexpr const char* kPopupName = "clan_league";
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  // The league's rules for the signed-in player; nothing before the profile is loaded.
  void OnInfoPressed();
  void OnSearchPressed();
};

class ClanLeaguePromoDialogView : public UI::AnimatedAppearDialogView<ClanLeaguePromoDialog> {
 public:
  void Initialize(bool haveClan);
  void OnInfoPressed();
  void OnSearchPressed();

 private:
  VORL_OPTIONAL_BUTTON(_clanSearchBtn, OnSearchPressed());
  VORL_OPTIONAL_BUTTON(_leagueHelpBtn, OnInfoPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
