/*
 * Passes presses on the friend rows to whoever opened the dialog. A press goes from the list
 * adapter to the view's OnInvitePressed and on to the model's OnButtonPressed, which shows the
 * notice and calls the stored callback. Closing also starts in the view, passes through the model
 * so that the opener hears of it, and comes back to the view's HideClick.
 */
#include "dialogs/social/ClanInviteFriendDialog.h"

#include <string>

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "net/records/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/lists/AutoHideComponent.h"
#include "progress/leagues/ClanInviteOsaListAdapter.h"

namespace Vorl::FeatureDialogs {

void ClanInviteFriendDialog::OnButtonPressed(const InvitePlayerProfile& profile) {
  // An entry without a profile is logged as user 0, so the pointer is not followed when empty.
  Logg::Log("[ClanInviteFriendDialog] OnButtonPressed: " + std::to_string(profile.profile ? profile.profile->userId : 0));
  if (auto* view = _view()) view->ShowModalPopup(LocalizationData::instance().GetString("ostrel_clan_invite_sent", "Invite sent"));
  // The notice is already up at this point: it confirms the press and does not wait for any result
  // from the opener.
  if (_onInvitePressed) _onInvitePressed(profile);
}

void ClanInviteFriendDialog::OnHideDialog() {
  // The opener is told before the view is asked to close; an empty callback is skipped and the
  // dialog closes all the same.
  if (_onHidePressed) _onHidePressed();
  if (auto* view = _view()) view->HideClick();
}

void ClanInviteFriendDialogView::OnClosePressed() {
  if (auto* m = _model()) m->OnHideDialog();
}

// A press reaches the model through the view, so a row outliving the dialog does nothing.
void ClanInviteFriendDialogView::Fill(const ClanInviteFriendDialogParameters& parameters) {
  _scrollAdapter->Initialize(parameters.players, UI::WhileAlive(this, [](ClanInviteFriendDialogView& view, const InvitePlayerProfile& p) {
    view.OnInvitePressed(p);
  }));
  _scrollAdapter->SetData(parameters.players);
}

void ClanInviteFriendDialogView::OnInvitePressed(const InvitePlayerProfile& profile) {
  if (auto* m = _model()) m->OnButtonPressed(profile);
}

void ClanInviteFriendDialogView::ShowModalPopup(const std::string& text) {
  // The popup is an optional part: without it the invite still reaches the opener, only with no
  // notice.
  if (_modalPopup) _modalPopup->Show(text);
}

VORL_DIALOG_RESOURCE(ClanInviteFriendDialog, "ClanInviteFriendDlg", ClanInviteFriendDialogView)
VORL_DIALOG_ANSWERS(UI::ClanInviteFriendDialogKey, ClanInviteFriendDialog)

VORL_GALLERY_SAMPLE(ClanInviteFriendDialog, "friends", [] {
  ClanInviteFriendDialog::ShowParameters parameters;
  const char* names[] = {"Noor", "Kai", "Ivy", "Zoe"};
  for (int i = 0; i < 4; ++i) {
    auto profile = std::make_shared<ShortProfile>();
    profile->userId = static_cast<uint64_t>(500 + i);
    profile->firstName = names[i];
    // Users 500 to 503, where just the third one, Ivy, gets true as the second value.
    parameters.players.push_back({profile, i == 2});
  }
  return std::any(parameters);
})

}  // namespace Vorl::FeatureDialogs
