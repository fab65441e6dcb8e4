/*
 * Fills an offer tile in two stages: whatever the content record holds at once, the price once the
 * store answers. Initialize keeps a copy of the content, starts the store wait, then fills sets,
 * products, bonuses and labels; WaitStore later ends in ShowStoreInfo or in the owner's hide
 * callback. FillSlots records the icon transforms that OnBuyPressed hands to the buy action with
 * the products. Slot, set and button callbacks hold the tile weakly, so a press after its end does
 * nothing. The big tile changes only how products are placed, plus its pass mark and gradients.
 */
#include "shop/payments/bank/ValueOfferContentItemViewTMP.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Culture.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "net/records/Profile.h"
#include "net/records/SeasonPassRecords.h"
#include "progress/inventory/GoodsUtils.h"
#include "shop/offers/OfferStore.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/bank/ValueOfferProductSlotWithHintTMP.h"
#include "shop/payments/bank/ValueOfferSetView.h"
#include "shop/payments/bank/ValueOfferSpecialProductsViewTMP.h"
#include "ui/widgets/ProductsUtils.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(ValueOfferSpecialProductsViewTMP);
VORL_PART_BINDING(ValueOfferSetViewTMP);
VORL_PART_BINDING(engine::ScrollPane);
VORL_PART_BINDING(Vorl::Widgets::PopupWithText);

namespace {

std::string ValueOfferItemText(const char* key, const char* fallback) { return Vorl::LocalizationData::instance().GetString(key, fallback); }

}  // namespace

ValueOfferContentItemViewTMP::~ValueOfferContentItemViewTMP() = default;

void ValueOfferContentItemViewTMP::OnCreated() { BindParts(); }

// Reached from OnCreated, SetPopups and Initialize, so the tile works whichever of them comes
// first.
void ValueOfferContentItemViewTMP::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // The layout's own hint is taken here, before SetPopups looks at the field, so the owner's popup
  // only fills a gap.
  if (!_productHint) _productHint = _ownProductHint;
  // The slots are found once the layout has made them.
  if (_productSlots.empty()) _productSlots = SlotsUnder(_productSlotsHolder);
  // The steps above repeat on each call, so slots that were not there at the first one can still
  // be picked up. Only the template flag below is read once.
  if (_bound) return;
  _bound = true;
  // A missing value counts as "false", and nothing but the exact text "true" turns the short form
  // on.
  _isShortTextButton = engine::TemplateValue(root, "isShortTextButton").value_or("false") == "true";
}

std::vector<ValueOfferProductSlotWithHintTMP*> ValueOfferContentItemViewTMP::SlotsUnder(engine::SceneObject* holder) {
  std::vector<ValueOfferProductSlotWithHintTMP*> slots;
  if (holder) holder->FindComponentsInChildren<ValueOfferProductSlotWithHintTMP>(slots, true);
  return slots;
}

void ValueOfferContentItemViewTMP::SetPopups(Widgets::PopupWithText* productHint, Widgets::PopupWithText* specialHint,
                                             Widgets::VorlPassPopupInfo* popupInfo) {
  BindParts();
  // Once a hint is set it stays: a second call with another popup does not replace it.
  if (!_productHint) _productHint = productHint;
  if (_specialProductsView) _specialProductsView->SetPopups(specialHint, popupInfo);
}

void ValueOfferContentItemViewTMP::Initialize(const Config::ValueOfferContent& valueOfferContent, BuyAction buyAction,
                                              std::function<void()> hideDialog) {
  BindParts();
  // Copied, because the store wait and later presses read the content after this call has
  // returned.
  _valueOfferContent = valueOfferContent;
  _hideDialog = std::move(hideDialog);
  _buyAction = std::move(buyAction);
  // The price waits for the store; the spinner covers the wait.
  if (_spinner) _spinner->SetActive(true);
  // A refill during the wait must end the old routine, else two would run and the older could
  // still close the dialog.
  engine::Routines::Stop(_storeWait);
  // Set before the start: if the routine runs at once and finds the store ready, it clears the
  // flag, and setting it afterwards would leave the tile waiting for good.
  _waitingForStore = true;
  _storeWait = engine::Routines::Start(this, WaitStore());

  if (!_valueOfferContent.set.empty() && _setView) {
    auto self = weak<ValueOfferContentItemViewTMP>();
    _setView->Initialize(GoodsUtils::GetCombinedSets(_valueOfferContent.set), PlayerStats::OwnProfile(),
                         [self](const ExpiredGoodReadOnly* good, engine::Rect rect) {
                           if (auto* view = self.get()) view->OnSetViewPressed(good, rect);
                         });
  } else if (_setView) {
    // An empty list hides the shelf and takes back the avatars of an earlier fill.
    _setView->Initialize({}, nullptr, nullptr);
  }
  // Virtual: the big tile chooses its slot group here.
  InitializeProducts(_valueOfferContent.products);

  const std::vector<std::string>& special = _valueOfferContent.specialProducts;
  if (_specialProductsView) {
    if (!_plainForm) _specialProductsView->sceneObject()->SetActive(!special.empty());
    _specialProductsView->Initialize(special);
  }
  if (_valueText) _valueText->SetText(_valueOfferContent.value);
  if (_labelNText) {
    // The line is the text's own holder; a text placed straight on the tile hides alone.
    engine::SceneObject* holder = _labelNText->sceneObject()->parent();
    engine::SceneObject* line = holder && holder != sceneObject() ? holder : _labelNText->sceneObject();
    line->SetActive(!_valueOfferContent.labelN.empty());
    // With the fallback word, a labelN of "3" reads "Left 3". An empty one still sets the text,
    // but its line was hidden just above.
    _labelNText->SetText(ValueOfferItemText("value_offer_left", "Left") + " " + _valueOfferContent.labelN);
  }
  if (_labelText) _labelText->SetText(_valueOfferContent.label);
  // One listener each, however often the tile is filled.
  auto self = weak<ValueOfferContentItemViewTMP>();
  for (engine::Button* button : std::initializer_list<engine::Button*>{_buyButton, _buyFullButton}) {
    if (!button) continue;
    // Without the clearing, a tile filled three times would call the buy action three times for
    // one press.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self] {
      if (auto* view = self.get()) view->OnBuyPressed();
    });
  }
  if (_scrollRect) {
    engine::Routines::Stop(_scroll);
    _scroll = engine::Routines::Start(this, ScrollToStart());
  }
}

// A press without a sku or a buy action does nothing.
void ValueOfferContentItemViewTMP::OnBuyPressed() {
  if (_valueOfferContent.sku.empty() || !_buyAction) return;
  // This list holds all the content's products, while the transforms cover only the filled slots.
  // Five products on three slots give the action five products and three transforms, so it can't
  // assume equal lengths.
  std::vector<ProductBasic> products(_valueOfferContent.products.begin(), _valueOfferContent.products.end());
  _buyAction(_valueOfferContent.sku, products, _productTransforms, true);
}

// The scroll position is set one frame after the fill, and the pane is checked again because it is
// used after a suspension.
engine::Routine ValueOfferContentItemViewTMP::ScrollToStart() {
  co_await engine::NextFrame();
  if (_scrollRect) _scrollRect->SetHorizontalNormalizedPosition(0);
}

// Polls the store rather than listening to it. A store that is ready at the first check costs no
// wait; otherwise there are at most 15 / 0.5 = 30 steps.
engine::Routine ValueOfferContentItemViewTMP::WaitStore() {
  float waited = 0;
  while (!Offers::OfferStore::IsInitialized() && waited < kStoreWaitLimit) {
    co_await engine::WaitSeconds(kStoreWaitStep);
    // Adds the step asked for, not the time measured; 0.5 is exact in binary, so the sum meets the
    // limit without drift.
    waited += kStoreWaitStep;
  }
  // Both outcomes end the wait and the spinner, so this comes before they part.
  _waitingForStore = false;
  if (_spinner) _spinner->SetActive(false);
  // The loop ends for either of two reasons, so the store is asked again; one that became ready in
  // the last step still counts.
  if (Offers::OfferStore::IsInitialized()) {
    ShowStoreInfo();
    co_return;
  }
  Logg::LogWarning("[ValueOfferContentItemViewTMP] The store was not ready in time for " + _valueOfferContent.sku);
  // The last act of the routine: the callback may close the tile's owner, so nothing of the tile
  // is used after it.
  if (_hideDialog) _hideDialog();
}

void ValueOfferContentItemViewTMP::ShowStoreInfo() {
  // No payments object is treated like an unknown product: logged, and the texts below stay as
  // they were.
  MobilePayments* payments = Offers::OfferStore::Payments();
  auto product = payments ? payments->GetStoreProductInfoById(_valueOfferContent.sku) : std::nullopt;
  if (!product) {
    Logg::LogError("Can't GetStoreProductInfoById id=" + _valueOfferContent.sku);
    return;
  }
  if (_priceText) {
    _priceText->sceneObject()->SetActive(true);
    _priceText->SetText(PriceText(product->metadata.localizedPriceString, _isShortTextButton));
  }
  if (_oldPriceText) {
    // A content that tells no value has no old price to cross out.
    const std::string old = OldPriceText(product->metadata.localizedPrice, _valueOfferContent.valueAsNumber);
    // An empty result hides the text, so a refill with a usable value has to switch it on again
    // here.
    _oldPriceText->sceneObject()->SetActive(!old.empty());
    _oldPriceText->SetText(old);
  }
  if (_buyForText) {
    _buyForText->sceneObject()->SetActive(true);
    _buyForText->SetText(ValueOfferItemText("buy_for", "buy for"));
  }
}

std::string ValueOfferContentItemViewTMP::PriceText(const std::string& localizedPrice, bool isShortTextButton) {
  // With the fallback words, "4.99" becomes "buy for 4.99" on a normal button and stays "4.99" on
  // a short one.
  return isShortTextButton ? localizedPrice : ValueOfferItemText("buy_for", "buy for") + " " + localizedPrice;
}

std::string ValueOfferContentItemViewTMP::OldPriceText(double storePrice, float valueAsNumber) {
  // The value travels as a single-precision number: it counts with the digits it carries.
  char buffer[64];
  // Widening 2.3f directly gives 2.29999995..., and a price of 10 would then show
  // 22.9999995231628. Printing seven digits and reading them back gives 2.3, so the result is 23.
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(valueAsNumber));
  const double old = storePrice * std::strtod(buffer, nullptr);
  // Zero, negative, infinite and not-a-number products all return empty, which the caller takes as
  // a sign to hide the text.
  if (!std::isfinite(old) || old <= 0) return {};
  // Fifteen digits drop the noise of double arithmetic: 0.1 times 3 prints as 0.3. No currency
  // sign, grouping or trailing zeros are added.
  std::snprintf(buffer, sizeof buffer, "%.15g", old);
  std::string text = buffer;
  // In a culture with a decimal comma, 12.475 becomes "12,475".
  if (const size_t dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, engine::Culture::decimalSeparator());
  if (const size_t minus = text.find('-'); minus == 0) text.replace(0, 1, engine::Culture::negativeSign());
  return text;
}

bool ValueOfferContentItemViewTMP::isSpinnerShown() const { return _spinner && _spinner->isActive(); }
bool ValueOfferContentItemViewTMP::isWaitingForStore() const { return _waitingForStore; }

void ValueOfferContentItemViewTMP::SetButtonInteractable(bool value) {
  // A content without a sku keeps the button off even when the owner asks for it on.
  if (_buyButton) _buyButton->SetInteractable(value && !_valueOfferContent.sku.empty());
}

void ValueOfferContentItemViewTMP::ShowSlots(const std::vector<ValueOfferProductSlotWithHintTMP*>& slots, bool value) {
  for (ValueOfferProductSlotWithHintTMP* slot : slots) slot->sceneObject()->SetActive(value);
}

void ValueOfferContentItemViewTMP::HideProductItems() { ShowSlots(_productSlots, false); }

void ValueOfferContentItemViewTMP::InitializeProducts(const std::vector<ProductBasicWithHint>& products) {
  // FillSlots only switches slots on, so all are hidden first; going from four products to two
  // would otherwise leave two old ones showing.
  HideProductItems();
  FillSlots(_productSlots, products, "To much products for view");
}

void ValueOfferContentItemViewTMP::FillSlots(const std::vector<ValueOfferProductSlotWithHintTMP*>& slots,
                                             const std::vector<ProductBasicWithHint>& products, const char* overflowError) {
  // Both lists restart with each fill, so they describe the latest products only.
  _productTransforms.clear();
  _filledSlots.clear();
  auto self = weak<ValueOfferContentItemViewTMP>();
  for (size_t i = 0; i < products.size(); ++i) {
    // Logged once, then the loop stops: the products that did fit stay shown.
    if (i >= slots.size()) {
      Logg::LogError(overflowError);
      break;
    }
    ValueOfferProductSlotWithHintTMP* slot = slots[i];
    slot->sceneObject()->SetActive(true);
    slot->Initialize(products[i], ValueOfferProductSlotWithHintTMP::SlotCount(products[i].count), ProductSize::middle,
                     [self](const ProductBasicWithHint& product, engine::Rect rect) {
                       if (auto* view = self.get()) view->OnProductPressed(product, rect);
                     });
    // Pushed whatever the slot returns, so entry i of both lists belongs to product i.
    _productTransforms.push_back(slot->GetProductTransform());
    _filledSlots.push_back(slot);
  }
}

void ValueOfferContentItemViewTMP::OnProductPressed(const ProductBasicWithHint& product, engine::Rect rect) {
  // With neither a layout hint nor an owner's one, a press shows nothing.
  if (!_productHint) return;
  // The server's own title for the product, else the type's hint.
  const std::string text = !_plainForm && !product.title.empty() ? product.title : UI::ProductsUtils::GetProductHintText(product.id);
  _productHint->Show(rect, engine::Markup::Plain(text), false, false, nullptr);
}

void ValueOfferContentItemViewTMP::OnSetViewPressed(const ExpiredGoodReadOnly* good, engine::Rect rect) {
  // The good is null when the pressed set has no frame; no hint opens then.
  if (_productHint && good) _productHint->Show(rect, engine::Markup::Plain(good->title()), false, false, nullptr);
}

// ---- The big tile

void ValueOfferContentItemViewTMPBigItem::OnCreated() {
  ValueOfferContentItemViewTMP::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Searched again on later calls only while the list is empty, so calling this repeatedly is
  // harmless to slots already found.
  if (_productSlotsBig.empty()) _productSlotsBig = SlotsUnder(_productSlotsBigHolder);
}

void ValueOfferContentItemViewTMPBigItem::HideProductItems() {
  // Both groups are hidden, since the previous fill may have used either.
  ValueOfferContentItemViewTMP::HideProductItems();
  ShowSlots(_productSlotsBig, false);
}

bool ValueOfferContentItemViewTMPBigItem::bigSlotsShown() const {
  // Reads the slots' live state instead of remembering the last choice, so it is false after a
  // fill that used the normal group.
  for (const ValueOfferProductSlotWithHintTMP* slot : _productSlotsBig)
    if (slot->sceneObject()->isActive()) return true;
  return false;
}

void ValueOfferContentItemViewTMPBigItem::InitializeProducts(const std::vector<ProductBasicWithHint>& products) {
  // Initialize binds only the base's parts, while the big slots are found in OnCreated. Calling it
  // here lets a tile be filled before its creation callback has run.
  OnCreated();
  HideProductItems();
  // Exactly two products go big; one or three take the normal slots. The overflow message here
  // therefore means the layout has fewer than two big slots.
  if (products.size() == BigProductCount) FillSlots(_productSlotsBig, products, "To much products for view big");
  else FillSlots(_productSlots, products, "To much products for view");

  if (_vorlPassBonusIcon && !products.empty()) {
    // Any missing link, be it the config, the pass or its season, counts as no premium.
    auto pass = GameConfig::hasInstance() ? GameConfig::instance()->vorlPassConfig() : nullptr;
    const bool premium = pass && pass->seasonInfo && pass->seasonInfo->premium;
    bool passPoints = false;
    for (const ProductBasicWithHint& product : products) passPoints = passPoints || product.id == ProductType::VorlPassPoints;
    _vorlPassBonusIcon->SetActive(premium && passPoints);
  }
  const Profile* player = PlayerStats::OwnProfile();
  // Without a profile the male gradient shows. Each flag tests its own gender, so a profile with
  // neither value turns both off.
  const bool male = !player || player->gender == Gender::Male;
  const bool female = player && player->gender == Gender::Female;
  if (_gradientForMale) _gradientForMale->SetActive(male);
  if (_gradientForWoman) _gradientForWoman->SetActive(female);
}

}  // namespace Vorl::FeatureDialogs

namespace {
// Runs during static initialization; the constant exists only for the registering its initializer
// does.
[[maybe_unused]] const bool kValueOfferItemViewsRegistered = [] {
  using namespace Vorl::FeatureDialogs;
  engine::ComponentRegistry::Register<ValueOfferContentItemViewTMP>("ValueOfferContentItemViewTMP");
  engine::ComponentRegistry::Register<ValueOfferContentItemViewTMPBigItem>("ValueOfferContentItemViewTMPBigItem");
  engine::ComponentRegistry::Register<ValueOfferContentItemView>("ValueOfferContentItemView");
  return true;
}();
}  // namespace
