/*
 * Shows a running sale whose percent and end time are read from the sales controller on each
 * request, not stored in the dialog. Showing first lets the view fill its texts and timer from the
 * model, then runs the base show. A press on the button goes back through the model, which reports
 * the click and opens the rooms' screen before the view hides.
 */
#include "dialogs/shop/OfferDialogs.h"

#include <string>
#include <utility>

#include "app/shell/LocalizationData.h"
#include "core/utils/text/DateTime.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/Markup.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/SalesController.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(Widgets::TimerEx);

VORL_DIALOG_RESOURCE(SalePercentDialog, "SalePercentDlg", SalePercentDialogView)
VORL_DIALOG_ANSWERS(UI::SalePercentDialogKey, SalePercentDialog)

const DialogsCollaborators* SalePercentDialog::app() const { return DialogsCollaborators::Of(_links); }

// The weak lifetime is checked before the controller pointer is touched, since the pointer alone
// can't tell that the game has gone. Any missing link reads as 0.
uint32_t SalePercentDialog::percent() const {
  const DialogsCollaborators* game = app();
  return game && !game->lifetime.expired() && game->salesController ? game->salesController->saleSpeakersRoomPercentController.percent() : 0;
}

// Guarded like percent(); a 0 here reaches the timer as the start of unix time, a moment long
// past.
int64_t SalePercentDialog::finishTime() const {
  const DialogsCollaborators* game = app();
  return game && !game->lifetime.expired() && game->salesController ? game->salesController->saleSpeakersRoomPercentController.finishTime
                                                                    : 0;
}

engine::Routine SalePercentDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  // Filled before it shows: the sale's percent and its end.
  if (SalePercentDialogView* view = _view()) view->Initialize();
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void SalePercentDialog::GoToSpeakersRoom() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowScreenNamed("SpeakersRoomSelectionScreen", {});
}

// Needs the model's values at the moment of the call, so a later change of the sale shows only
// after another call. With a percent of 20 the fallback title reads "20% more points!".
void SalePercentDialogView::Initialize() {
  const SalePercentDialog* model = _model();
  const std::string percent = std::to_string(model ? model->percent() : 0);
  auto& texts = Shell::LocalizationData::instance();
  if (_ribbonTitle)
    _ribbonTitle->SetMarkup(engine::Markup::Format(texts.GetString("speakers_room_percent_sale_title", "{percent}% more points!"),
                                                   {{"{percent}", percent}}));
  if (_saleDescription)
    _saleDescription->SetMarkup(engine::Markup::Format(
        texts.GetString("speakers_room_percent_sale_description", "Get {percent}% <color=#EF2058>more</color> :heart2: in voice chat rooms!"),
        {{"{percent}", percent}}));
  // The dialog stays when the time is over: the sale's own timer ends it.
  if (_timer && model) _timer->SetEndTime(Utils::DateTime::FromUnixSeconds(model->finishTime()));
}

void SalePercentDialogView::OnSpeakersRoomButtonPressed() {
  SalePercentDialog* model = _model();
  if (!model) return;
  // The click is reported while the dialog is still up, and hiding comes last.
  RunOnce(_speakersRoomButton, [this, model] {
    model->SendPopupButtonClick(SalePercentDialog::kFromPlace);
    model->GoToSpeakersRoom();
    Hide();
  });
}

// The dialog takes no parameter, so the sample passes an empty value.
VORL_GALLERY_SAMPLE(SalePercentDialog, "default", [] { return std::any(); })

}  // namespace Vorl::FeatureDialogs
