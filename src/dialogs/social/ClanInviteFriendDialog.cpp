#include "dialogs/social/ClanInviteFriendDialog.h"

#include <string>

#include "analytics/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/player/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/lists/AutoHideComponent.h"
#include "ui/widgets/lists/ClanInviteOsaListAdapter.h"

namespace Vorl::FeatureDialogs {

engine::Routine ClanInviteFriendDialog::OnShow(UI::ProgressStatePtr state, std::any parameter) {
  // This dialog fills its view before the base show runs.
  if (auto* parameters = std::any_cast<ShowParameters>(&parameter)) {
    _onInvitePressed = parameters->onInvitePressed;
    _onHidePressed = parameters->onHidePressed;
    if (auto* view = _view()) {
      // A press reaches the model through the view, so a row outliving the dialog does nothing.
      auto handle = view->weak<ClanInviteFriendDialogView>();
      view->Initialize(parameters->players, [handle](const InvitePlayerProfile& p) {
        if (auto* v = handle.get()) v->OnInvitePressed(p);
      });
    }
  }
  co_await UI::ADialogWithStatistics<ClanInviteFriendDialogView>::OnShow(state, parameter);
}

void ClanInviteFriendDialog::OnButtonPressed(const InvitePlayerProfile& profile) {
  Logg::Log("[ClanInviteFriendDialog] OnButtonPressed: " + std::to_string(profile.profile ? profile.profile->userId : 0));
  if (auto* view = _view()) view->ShowModalPopup(LocalizationData::instance().GetString("ostrel_clan_invite_sent", "Invite sent"));
  if (_onInvitePressed) _onInvitePressed(profile);
}

void ClanInviteFriendDialog::OnHideDialog() {
  if (_onHidePressed) _onHidePressed();
  if (auto* view = _view()) view->HideClick();
}

void ClanInviteFriendDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  UI::AnimatedAppearDialogView<ClanInviteFriendDialog>::BindTemplateParts(parts);
  parts.Bind(_scrollAdapter, "_scrollAdapter");
  parts.BindOptional(_modalPopup, "_modalPopup");
  UI::Dialogs::BindButton(parts, "_closeButton", [this] {
    if (auto* m = _model()) m->OnHideDialog();
  });
}

void ClanInviteFriendDialogView::Initialize(const std::vector<InvitePlayerProfile>& players,
                                            std::function<void(const InvitePlayerProfile&)> onButtonPressed) {
  if (!_scrollAdapter) return;
  _scrollAdapter->Initialize(players, std::move(onButtonPressed));
  _scrollAdapter->SetData(players);
}

void ClanInviteFriendDialogView::OnInvitePressed(const InvitePlayerProfile& profile) {
  if (auto* m = _model()) m->OnButtonPressed(profile);
}

void ClanInviteFriendDialogView::ShowModalPopup(const std::string& text) {
  if (_modalPopup) _modalPopup->Show(text);
}

VORL_DIALOG_RESOURCE(ClanInviteFriendDialog, "ClanInviteFriendDlg", ClanInviteFriendDialogView)

VORL_GALLERY_SAMPLE(ClanInviteFriendDialog, "friends", [] {
  ClanInviteFriendDialog::ShowParameters parameters;
  const char* names[] = {"Noor", "Kai", "Ivy", "Zoe"};
  for (int i = 0; i < 4; ++i) {
    auto profile = std::make_shared<ShortProfile>();
    profile->userId = static_cast<uint64_t>(500 + i);
    profile->firstName = names[i];
    parameters.players.push_back({profile, i == 2});
  }
  return std::any(parameters);
})

}  // namespace Vorl::FeatureDialogs
