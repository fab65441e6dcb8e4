/*
 * Shows the sticker announcement and, once it is up, reports its popup type to the server without
 * waiting for an answer.
 */
#include "dialogs/social/MessageStickersPromoDialog.h"

#include "net/records/PopupSaveRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(MessageStickersPromoDialog, "MessageStickersPromoDlg", MessageStickersPromoDialogView)
VORL_DIALOG_ANSWERS(UI::MessageStickersPromoDialogKey, MessageStickersPromoDialog)
VORL_GALLERY_SAMPLE(MessageStickersPromoDialog, "default", [] { return std::any(); })

engine::Routine MessageStickersPromoDialog::OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) {
  co_await ADialogWith::OnShowWith(std::move(state), given);
  // The base showing is awaited first, so the report follows it. `state` was moved into that call
  // and must not be used here.
  Network::ShownPopupSaveRequest request;
  request.popup = kPopupType;
  UI::Dialogs::SendWithoutCallbacks<Network::ShownPopupSaveRequest>(std::move(request));
}

}  // namespace Vorl::FeatureDialogs
