/*
 * Runs the two announcement dialogs, each made of a model that talks to the server and a view that
 * handles the buttons. A press goes through RunOnce to the model, which sends a
 * ShownPopupSaveRequest without waiting for a reply, and then the view hides. The wedding dialog
 * also carries a yes or no answer and shows the best ring of the configured catalogue.
 */
#include "social/relations/RelationshipAvailableDialogs.h"

#include <memory>

#include "core/utils/text/LocalizationData.h"
#include "data/config/ModulesConfig.h"
#include "net/records/PopupSaveRecords.h"
#include "net/records/RelationshipRecords.h"
#include "social/relations/RelationshipController.h"
#include "social/relations/WeddingRingViews.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"

namespace Vorl {

VORL_DIALOG_RESOURCE(WeddingAvailableDialog, "WeddingAvailableDlg", WeddingAvailableDialogView)
VORL_GALLERY_SAMPLE(WeddingAvailableDialog, "default", [] { return std::any(); })
VORL_DIALOG_RESOURCE(FlirtationAvailableDialog, "FlirtationAvailableDlg", FlirtationAvailableDialogView)
VORL_GALLERY_SAMPLE(FlirtationAvailableDialog, "default", [] { return std::any(); })

void WeddingAvailableDialog::SendUserAnswer(bool isAgree) {
  Network::ShownPopupSaveRequest request;
  request.popup = "WeddingAvailableDialog";
  // The answer travels in the context, which has to be created before it is filled; the flirtation
  // popup has no answer and sends none.
  request.context = std::make_shared<Network::ShownPopupContext>();
  request.context->sendProposalNotification = isAgree;
  UI::Dialogs::SendWithoutCallbacks<Network::ShownPopupSaveRequest>(std::move(request));
  SendPopupButtonClick(isAgree ? "yes" : "no");
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowToastDialog(
        LocalizationData::instance().GetString("ostrel_wedding_available_response", "Thanks for the answer!"));
}

void WeddingAvailableDialogView::OnShow() {
  // Cleared at each showing, since a view shown again would otherwise ignore both buttons.
  _answered = false;
  const auto relationship = Config::ModulesConfig::instance().GetModuleConfig<Config::RelationshipConfig>();
  // Null when the relationship module has no record, when the record has no ring catalogue, or
  // when GetBestRing finds none.
  const Config::WeddingRing* best =
      relationship && relationship->weddingRings ? relationship->weddingRings->GetBestRing() : nullptr;
  // Without a catalogue the ring's placeholder stays.
  if (_ring && best) _ring->Init(best->id, WeddingRingTier::RichAnimation);
  UI::AnimatedAppearDialogView<WeddingAvailableDialog>::OnShow();
}

void WeddingAvailableDialogView::Answer(bool isAgree) {
  // One answer a showing: the other button goes with the first press.
  if (_answered) return;
  // Set before the action is started, so a press of the other button is already refused while this
  // one is being handled.
  _answered = true;
  RunOnce(isAgree ? _yesButton.get() : _noButton.get(), [this, isAgree] {
    // The view may have no model by now; the dialog still hides, but no answer is sent.
    if (auto* model = _model()) model->SendUserAnswer(isAgree);
    Hide();
  });
}

void WeddingAvailableDialogView::OnYesButtonPressed() { Answer(true); }
void WeddingAvailableDialogView::OnNoButtonPressed() { Answer(false); }

void FlirtationAvailableDialog::MarkSeen() {
  Network::ShownPopupSaveRequest request;
  request.popup = "FlirtationAvailableDialog";
  UI::Dialogs::SendWithoutCallbacks<Network::ShownPopupSaveRequest>(std::move(request));
}

void FlirtationAvailableDialogView::OnButtonPressed() {
  // The model is told before Hide, while the view still has it.
  RunOnce(_button.get(), [this] {
    if (auto* model = _model()) model->MarkSeen();
    Hide();
  });
}

}  // namespace Vorl
