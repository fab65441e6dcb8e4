#include "social/relations/WeddingRingPreviewDialog.h"

#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "social/relations/WeddingRingViews.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_DIALOG_RESOURCE(WeddingRingPreviewDialog, "WeddingRingPreviewDlg", WeddingRingPreviewDialogView)
VORL_GALLERY_SAMPLE(WeddingRingPreviewDialog, "love-house-select", [] {
  WeddingRingPreviewDialogParameters p;
  p.ring.id = 3;
  p.ring.title = "Sapphire <b>blue</b>";
  p.ring.lovePoints = 60;
  p.type = WeddingRingPreviewType::LoveHouseSelect;
  return std::any(p);
})

std::string WeddingRingPreviewDialogView::ButtonText(WeddingRingPreviewType type) {
  switch (type) {
    case WeddingRingPreviewType::ShopBuy: return UI::Dialogs::Loc("buy", "Buy");
    case WeddingRingPreviewType::ShopOwned: return UI::Dialogs::Loc("ostrel_owned", "Owned");
    case WeddingRingPreviewType::LoveHouseAlreadySet: return UI::Dialogs::Loc("ostrel_selected", "Selected");
    case WeddingRingPreviewType::WeddingSelect:
    case WeddingRingPreviewType::LoveHouseSelect: break;
  }
  return UI::Dialogs::Loc("settings_photos_choose", "Select");
}

void WeddingRingPreviewDialogView::Fill(const WeddingRingPreviewDialogParameters& parameter) {
  _buttonPressed = parameter.buttonPressed;
  if (_ringWithData) _ringWithData->Init(parameter.ring);
  UI::Dialogs::SetText(_buttonText, ButtonText(parameter.type));
  const bool takesPress = parameter.type != WeddingRingPreviewType::LoveHouseAlreadySet &&
                          parameter.type != WeddingRingPreviewType::ShopOwned;
  if (_previewButton) _previewButton->SetInteractable(takesPress);
}

void WeddingRingPreviewDialogView::Press() {
  // The opener's choice runs once; the dialog goes with it.
  RunOnce(_previewButton, [this] {
    if (auto pressed = std::move(_buttonPressed)) pressed();
    _buttonPressed = nullptr;
    Hide();
  });
}

}  // namespace Vorl
