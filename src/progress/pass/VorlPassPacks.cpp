/*
 * Draws the two kinds of pack the reward dialog sells, the premium pass and a bundle of levels.
 * Initialize copies the pack and its callbacks and fills the texts, and a later press hands that
 * copy back to the callback. Prices start from the store's localized text; a derived price
 * replaces only the number in it, which keeps the store's currency and format.
 */
#include "progress/pass/VorlPassPacks.h"

#include "engine/ui/Markup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/pass/PassViewParts.h"
#include "data/player/VorlPassPrices.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(engine::Text);

namespace Vorl {


namespace {

// The price before the discount in the store's text; empty for a discount that leaves none.
std::string OldPriceText(const ::platform::StoreProductMetadata& store, int32_t discount) {
  // The store's price already includes the discount, so the old price is worked back from it and
  // the percentage.
  const auto old = VorlPassPrices::OldPrice(store.localizedPrice, discount);
  return old ? VorlPassPrices::ReplacePriceNumber(store.localizedPriceString, std::to_string(*old)) : std::string();
}

// A discount of 30 gives "-30%". Zero would give "-0%", but the red labels are shown only above
// zero.
std::string DiscountText(int32_t discount) { return "-" + std::to_string(discount) + "%"; }

}  // namespace

// ---- The premium pass

void VorlPassPack::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void VorlPassPack::Initialize(const Payments::VorlPassPackData& data, Buy onBuy, InfoClick infoClick, bool isSale, bool isHideHintBtn) {
  BindParts();
  // A copy, since the press comes after the caller's data may be gone.
  _passPremiumInfo = data.pack;
  _onBuy = std::move(onBuy);
  _infoClick = std::move(infoClick);
  const int32_t levels = data.pack.levelCount;
  if (_titleText) {
    // Below 1 level the plain title is used; 5 levels give a bold "Premium Pass + 5 levels" from
    // the fallback text.
    if (levels < 1) _titleText->SetText(UI::Dialogs::Loc("ostrel_vorlpass_premium_pass", "Premium Pass"));
    else
      _titleText->SetMarkup(engine::Markup::Format(
          "<b>" + UI::Dialogs::Loc("ostrel_vorlpass_premium_pass_levels", "Premium Pass + {amount} levels") + "</b>",
          {{"{amount}", std::to_string(levels)}}));
  }
  // The store's text, shown as it stands.
  if (_priceText) _priceText->SetText(data.storeMetadata.localizedPriceString);
  const std::string old = OldPriceText(data.storeMetadata, data.pack.discount);
  if (_salePriceText) _salePriceText->SetText(old);
  // The old price needs a running sale as well as a computed price, while the label below depends
  // on the discount alone. At 20 percent without a sale, "-20%" shows and the old price stays
  // hidden.
  UI::Dialogs::SetShown(_salePriceText, isSale && !old.empty());
  UI::Dialogs::SetShown(_labelRed, data.pack.discount > 0);
  if (_discountText) _discountText->SetText(DiscountText(data.pack.discount));
  UI::Dialogs::SetShown(_infoButton, !isHideHintBtn);
}

void VorlPassPack::InfoButtonPressed() {
  // The level count goes along so that the popup can describe this very pack.
  if (_infoClick) _infoClick(_infoButtonRect, _passPremiumInfo.levelCount);
}

void VorlPassPack::BuyPressed() {
  if (_onBuy) _onBuy(_passPremiumInfo);
}

// ---- A pack of levels

void VorlPassLevelsPack::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void VorlPassLevelsPack::Initialize(const Payments::VorlPassLevelsPackData& data, Buy onBuy, bool isSale) {
  BindParts();
  _pack = data.pack;
  _onBuy = std::move(onBuy);
  const ::platform::StoreProductMetadata& store = data.storeMetadata;
  if (_priceText) _priceText->SetText(store.localizedPriceString);
  // Can come back empty; the text is then blanked, so no price of an earlier pack remains.
  const auto perLevel = VorlPassPrices::PerLevelPrice(store.localizedPrice, data.pack.count);
  if (_oneLevelPriceText)
    _oneLevelPriceText->SetText(perLevel ? VorlPassPrices::ReplacePriceNumber(store.localizedPriceString,
                                                                                VorlPassPrices::FormatCents(*perLevel, store.localizedPriceString))
                                         : std::string());
  if (_countText) _countText->SetText(std::to_string(data.pack.count));
  // A count of 1 takes the singular word.
  if (_levelText)
    _levelText->SetText(data.pack.count > 1 ? UI::Dialogs::Loc("ostrel_vorlpass_levels", "levels") : UI::Dialogs::Loc("ostrel_vorlpass_level", "level"));
  UI::Dialogs::SetShown(_labelRedHit, data.pack.isHit);
  const std::string old = OldPriceText(store, data.pack.discount);
  if (_oldPriceText) _oldPriceText->SetText(old);
  UI::Dialogs::SetShown(_oldPriceText, isSale && !old.empty());
  // The sale picture and the per-level price panel exclude each other: exactly one of them is
  // asked to show.
  UI::Dialogs::SetShown(_saleImg, isSale);
  UI::Dialogs::SetShown(_perLevelPanel, !isSale);
  UI::Dialogs::SetShown(_labelRedSale, data.pack.discount > 0);
  if (_discountText) _discountText->SetText(DiscountText(data.pack.discount));
}

void VorlPassLevelsPack::BuyPressed() {
  if (_onBuy) _onBuy(_pack);
}

}  // namespace Vorl

namespace {
// Stands outside the Vorl namespace, hence the qualified class names; the registered strings are
// the names the components are known by.
[[maybe_unused]] const bool kVorlPassPacksRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::VorlPassPack>("VorlPassPack");
  engine::ComponentRegistry::Register<Vorl::VorlPassLevelsPack>("VorlPassLevelsPack");
  return true;
}();
}  // namespace
