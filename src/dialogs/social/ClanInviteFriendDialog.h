#pragma once
// The clan invitation dialog: the player's friends with an invite button each. It sends nothing
// itself; every invite goes to the opener and shows a short "sent" notice, and the dialog stays.
#include <functional>
#include <vector>

#include "data/player/InvitePlayerProfile.h"
#include "ui/framework/dialog_keys/ClanDialogKeys.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/widgets/lists/AutoHideComponent.h"
#include "progress/leagues/ClanInviteOsaListAdapter.h"

namespace Vorl::FeatureDialogs {

using ClanInviteFriendDialogParameters = UI::ClanInviteFriendDialogParameters;

class ClanInviteFriendDialogView;

class ClanInviteFriendDialog : public UI::ADialogWith<ClanInviteFriendDialogParameters, ClanInviteFriendDialogView> {
 public:
  VORL_UI_MODEL(ClanInviteFriendDialog)
  using ShowParameters = ClanInviteFriendDialogParameters;
  void OnButtonPressed(const InvitePlayerProfile& profile);
  void OnHideDialog();

 protected:
  void OnParameter(const ClanInviteFriendDialogParameters& parameters) override {
    _onInvitePressed = parameters.onInvitePressed;
    _onHidePressed = parameters.onHidePressed;
  }

 private:
  std::function<void(const InvitePlayerProfile&)> _onInvitePressed;
  std::function<void()> _onHidePressed;
};

class ClanInviteFriendDialogView : public UI::AnimatedAppearDialogView<ClanInviteFriendDialog> {
 public:
  void Fill(const ClanInviteFriendDialogParameters& parameters);
  void ShowModalPopup(const std::string& text);
  void OnInvitePressed(const InvitePlayerProfile& profile);

 private:
  void OnClosePressed();
  VORL_PART(Widgets::ClanInviteOsaListAdapter, _scrollAdapter);
  VORL_OPTIONAL_PART(Widgets::AnimatedAutoHideText, _modalPopup);
  VORL_OPTIONAL_BUTTON(_closeButton, OnClosePressed());
};

}  // namespace Vorl::FeatureDialogs
