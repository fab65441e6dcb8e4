#pragma once
// The clan invitation dialog: the player's friends with an invite button each. It sends nothing
// itself; every invite goes to the opener and shows a short "sent" notice, and the dialog stays.
#include <functional>
#include <vector>

#include "progress/leagues/InvitePlayerProfile.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace Vorl::Widgets {
class ClanInviteOsaListAdapter;
class AnimatedAutoHideText;
}  // namespace Vorl::Widgets

namespace Vorl::FeatureDialogs {

class ClanInviteFriendDialogView;

class ClanInviteFriendDialog : public UI::ADialogWithStatistics<ClanInviteFriendDialogView> {
 public:
  VORL_UI_MODEL(ClanInviteFriendDialog)
  struct ShowParameters {
    std::vector<InvitePlayerProfile> players;
    std::function<void(const InvitePlayerProfile&)> onInvitePressed;
    std::function<void()> onHidePressed;
  };

  engine::Routine OnShow(UI::ProgressStatePtr state, std::any parameter) override;
  void OnButtonPressed(const InvitePlayerProfile& profile);
  void OnHideDialog();

 private:
  std::function<void(const InvitePlayerProfile&)> _onInvitePressed;
  std::function<void()> _onHidePressed;
};

class ClanInviteFriendDialogView : public UI::AnimatedAppearDialogView<ClanInviteFriendDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(const std::vector<InvitePlayerProfile>& players, std::function<void(const InvitePlayerProfile&)> onButtonPressed);
  void ShowModalPopup(const std::string& text);
  void OnInvitePressed(const InvitePlayerProfile& profile);

  Widgets::ClanInviteOsaListAdapter* _scrollAdapter = nullptr;
  Widgets::AnimatedAutoHideText* _modalPopup = nullptr;
};

}  // namespace Vorl::FeatureDialogs
