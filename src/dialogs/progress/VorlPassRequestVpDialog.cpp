/*
 * Passes a player's request for the season pass to the pass controller and shows the season's
 * picture. Each show looks the picture's address up again in the pass configuration. The ask
 * button hands the typed text to the model, which adds the id it got as its parameter, and then
 * hides the dialog.
 */
#include "dialogs/progress/VorlPassRequestVpDialog.h"

#include "core/utils/log/Logg.h"
#include "dialogs/DialogsCollaborators.h"
#include "data/config/GameConfig.h"
#include "net/records/SeasonPassRecords.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/pass/VorlPassController.h"
#include "progress/pass/VorlPassPanels.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(VorlPassRequestVpDialog, "VorlPassRequestVpDlg", VorlPassRequestVpDialogView)

void VorlPassRequestVpDialog::SendRequestVpRequest(const std::string& text) {
  SendPopupButtonClick("ask");
  VorlPassController* pass = DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->vorlPassController : nullptr;
  if (!pass) {
    Logg::LogError("[VorlPassRequestVpDialog] No season pass controller to send the request");
    return;
  }
  pass->SendRequestVpRequest(text, _gifterId);
}

void VorlPassRequestVpDialogView::OnShow() {
  AnimatedAppearDialogView::OnShow();
  // Cleared ahead of the early return, so a show without a season doesn't report the address of an
  // earlier one.
  _seasonImageUrl.clear();
  const auto config = GameConfig::ModuleConfig<Config::VorlPassConfig>();
  if (!config || !config->seasonInfo) return;
  const auto& images = config->seasonInfo->interfaceImage;
  // Without interface images the name goes in empty, and the address comes from SeasonPictureUrl's
  // handling of the season alone.
  _seasonImageUrl = SeasonPictureUrl(*config->seasonInfo, images ? images->promoPopupMedium : std::string());
  if (_seasonImage) _seasonImage->Load(_seasonImageUrl, 0.3f);
}

void VorlPassRequestVpDialogView::OnAskButtonPressed() {
  // A double tap asks once: the dialog goes at the first.
  RunOnce(_askButton, [this] {
    if (auto* model = _model()) model->SendRequestVpRequest(_input->text());
    Hide();
  });
}

// Asking a seated player for the pass.
VORL_GALLERY_SAMPLE(VorlPassRequestVpDialog, "default", [] { return std::any(uint64_t{9001}); })

}  // namespace Vorl::FeatureDialogs
