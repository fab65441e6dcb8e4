/*
 * Shows one ring large with at most one action besides closing. The opener passes the ring, a type
 * and a callback; the type alone decides the statistics place, the button's wording and whether an
 * owned text stands in the button's stead. The model keeps the statistics fields, the view draws
 * and takes the press. Nothing is bought or chosen here: a press hands over to the opener's
 * callback and then hides the dialog.
 */
#include "social/relations/WeddingRingPreviewDialog.h"

#include "data/player/ProductTexts.h"
#include "engine/ui/Markup.h"
#include "net/records/ProductBasic.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "social/relations/WeddingRingViews.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"

namespace Vorl {

VORL_DIALOG_RESOURCE(WeddingRingPreviewDialog, "WeddingRingPreviewDlg", WeddingRingPreviewDialogView)
VORL_GALLERY_SAMPLE(WeddingRingPreviewDialog, "love-house-select", [] {
  // No callback is set here, so a press would only hide the dialog. The type is not the buying
  // one, so the missing cost is not looked at.
  WeddingRingPreviewDialogParameters p;
  p.ring.id = 3;
  p.ring.title = "Sapphire <b>blue</b>";
  p.ring.lovePoints = 60;
  p.type = WeddingRingPreviewType::LoveHouseSelect;
  return std::any(p);
})
VORL_GALLERY_SAMPLE(WeddingRingPreviewDialog, "shop-owned", [] {
  WeddingRingPreviewDialogParameters p;
  p.ring.id = 2;
  p.ring.title = "Ruby";
  p.ring.lovePoints = 40;
  p.ring.bgColor = "#ffe3e3";
  p.ring.isOwned = true;
  p.type = WeddingRingPreviewType::ShopOwned;
  return std::any(p);
})

std::string WeddingRingPreviewDialog::StatPlace(WeddingRingPreviewType type) {
  switch (type) {
    case WeddingRingPreviewType::ShopBuy:
    case WeddingRingPreviewType::ShopOwned: return "fromRingShop";
    case WeddingRingPreviewType::LoveHouseSelect:
    case WeddingRingPreviewType::LoveHouseAlreadySet: return "fromLoveHouse";
    case WeddingRingPreviewType::WeddingSelect: return "fromWeddingCreate";
  }
  // Reached only by a value outside the five enumerators, such as one cast from an integer; the
  // place is then empty.
  return {};
}

void WeddingRingPreviewDialog::OnParameter(const WeddingRingPreviewDialogParameters& parameter) {
  // Ring 3 opened from the shop gives "fromRingShop" with the reference "3".
  _customStatPlc = StatPlace(parameter.type);
  _customStatRef = std::to_string(parameter.ring.id);
}

std::string WeddingRingPreviewDialogView::ButtonText(WeddingRingPreviewType type) {
  switch (type) {
    case WeddingRingPreviewType::ShopBuy: return UI::Dialogs::Loc("buy", "Buy");
    case WeddingRingPreviewType::LoveHouseSelect: return UI::Dialogs::Loc("ostrel_wedding_ring_preview_choose", "Set as main");
    case WeddingRingPreviewType::WeddingSelect: return UI::Dialogs::Loc("settings_photos_choose", "Choose");
    // These two kinds have no wording of their own because Fill hides their button.
    case WeddingRingPreviewType::ShopOwned:
    case WeddingRingPreviewType::LoveHouseAlreadySet: break;
  }
  return {};
}

// An empty result is what tells Fill to show the button: giving another type a text here also
// hides and disables its button.
std::string WeddingRingPreviewDialogView::OwnedText(WeddingRingPreviewType type) {
  switch (type) {
    case WeddingRingPreviewType::ShopOwned: return UI::Dialogs::Loc("ostrel_wedding_rings_owned", "Acquired");
    case WeddingRingPreviewType::LoveHouseAlreadySet: return UI::Dialogs::Loc("ostrel_wedding_rings_already_set", "Installed");
    default: return {};
  }
}

void WeddingRingPreviewDialogView::Fill(const WeddingRingPreviewDialogParameters& parameter) {
  _buttonPressed = parameter.buttonPressed;
  if (_ringWithData) _ringWithData->Init(parameter.ring, WeddingRingTier::RichAnimation);
  // An owned or installed ring reads so and takes no press; every other kind has its button.
  const std::string owned = OwnedText(parameter.type);
  // Only a ring to buy that has a cost shows a price; one without a cost falls through to the
  // plain "Buy" of ButtonText.
  if (parameter.type == WeddingRingPreviewType::ShopBuy && parameter.ring.cost && _buttonText) {
    // "Buy for" with the price in its own product's picture.
    _buttonText->SetMarkup(engine::Markup::Format(
        "{buy} {product}{count}", {{"{buy}", UI::Dialogs::Loc("buy_for", "Buy for")},
                                   {"{product}", engine::Markup(Utils::Extensions::ProductToTextWithImages(parameter.ring.cost->id))},
                                   {"{count}", std::to_string(parameter.ring.cost->count)}}));
  } else {
    UI::Dialogs::SetText(_buttonText, ButtonText(parameter.type));
  }
  UI::Dialogs::SetText(_ownedText, owned);
  UI::Dialogs::SetShown(_ownedLabel, !owned.empty());
  if (_previewButton) {
    _previewButton->SetInteractable(owned.empty());
    _previewButton->sceneObject()->SetActive(owned.empty());
  }
}

void WeddingRingPreviewDialogView::Press() {
  // The opener's choice runs once; the dialog goes with it.
  RunOnce(_previewButton, [this] {
    // The callback is moved to a local first, so the member no longer holds it while it runs. A
    // moved-from std::function has an unspecified content, hence the explicit clearing after it.
    if (auto pressed = std::move(_buttonPressed)) pressed();
    _buttonPressed = nullptr;
    Hide();
  });
}

}  // namespace Vorl
