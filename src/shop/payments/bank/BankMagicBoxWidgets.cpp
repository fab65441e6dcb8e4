/*
 * Sells magic boxes inside the bank and shows a teaser that leads to their dialog. The single box
 * widget takes the controller's first pack and hands it to its item, which lays out the products,
 * waits for the store to get a price and sends the tapped sku back through a callback. The
 * controller's success and failure events then return to the widget, which plays the products'
 * flight or enables the button again. The controller is looked up in the scene on each use, and
 * event registrations are dropped when the widget is deactivated or destroyed.
 */
#include "shop/payments/bank/BankMagicBoxWidgets.h"

#include <algorithm>
#include <limits>

#include "app/shell/LocalizationData.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "net/records/NiceOfferRecords.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/inventory/MagicBoxesController.h"
#include "shop/offers/OfferStore.h"
#include "ui/widgets/ProductsUtils.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Payments {
VORL_PART_BINDING(ProductSlotWithHint);
VORL_PART_BINDING(Widgets::PopupWithText);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Widgets::Timer);

namespace {

MagicBoxesController* TheBoxes() { return engine::Scene::FindFirstOfType<MagicBoxesController>(true); }

// The unsigned end date is capped at the largest int64_t first, since a bigger value would turn
// negative in the cast.
Utils::DateTime LocalEnd(uint64_t endDate) {
  return Utils::DateTime::FromUnixSeconds(static_cast<int64_t>(std::min<uint64_t>(endDate, std::numeric_limits<int64_t>::max())))
      .ToLocalTime();
}

// The bank shows its magic boxes: module on, its widget record asks for them.
bool BankShowsMagicBoxes() {
  if (!GameConfig::hasInstance() || !GameConfig::ModuleEnabled<Config::BankConfig>()) return false;
  auto bank = GameConfig::ModuleConfig<Config::BankConfig>();
  return bank && bank->widget && bank->widget->isShowMagicBox && GameConfig::instance()->magicBoxesConfig;
}

// True when there is no config, the bank module is off or it has no widget record. A record that
// merely switches the boxes off gives false, and OnClickMoreDetails treats the two cases
// differently.
bool BankWidgetRecordMissing() {
  if (!GameConfig::hasInstance() || !GameConfig::ModuleEnabled<Config::BankConfig>()) return true;
  auto bank = GameConfig::ModuleConfig<Config::BankConfig>();
  return !bank || !bank->widget;
}

}  // namespace

// ---- The item

void BankWidgetViewMagicBoxItemTMP::OnCreated() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (!_productSlotTemplate) _productSlotTemplate = engine::Prefabs::FindTemplate(root, "_productSlotTemplate");
  // Initialize calls this method again, so the flag keeps the click handler single. While no
  // button has been found the flag stays false and a later call can still wire it.
  if (_bound || !_buyButton) return;
  _bound = true;
  _buyButton->onClick.AddListener([this] {
    if (!_buyButton->interactable() || !_purchase) return;
    // The button is disabled before the callback runs: a second tap is ignored, and a failure
    // reported during the call can enable the button again without being overwritten here.
    SetButtonInteractable(false);
    _purchase(_magicBoxPack.pack.sku);
  });
}

void BankWidgetViewMagicBoxItemTMP::Initialize(const MagicBoxPackData& magicBoxPack, std::function<void(const std::string&)> purchase) {
  OnCreated();
  _magicBoxPack = magicBoxPack;
  InitializeProducts();
  if (_spinner) _spinner->SetActive(true);
  // Ends the wait of an earlier Initialize, so only one routine at a time sets the price and hides
  // the spinner.
  engine::Routines::Stop(_storeWait);
  _storeWait = engine::Routines::Start(this, WaitInAppInitialized());
  if (_valueText) _valueText->SetText(std::to_string(magicBoxPack.pack.discountPercent) + "%");
  _purchase = std::move(purchase);
  SetButtonInteractable(true);
}

void BankWidgetViewMagicBoxItemTMP::InitializeProducts() {
  _products.clear();
  // Negative counts become 0 before the unsigned cast; -1 would otherwise turn into
  // 18446744073709551615.
  for (const auto& product : _magicBoxPack.pack.products)
    _products.push_back(ProductBasic{static_cast<uint64_t>(std::max(product.count, 0)), product.productId});
  _slots = _pool.Fill(_products, _productSlotTemplate, _productContainer, _coinsProductItem, ProductSize::middle,
                      [this](ProductSlotWithHint& slot) { OnProductPressed(slot); });
  // Kept in step with the slots because AnimationPlay starts the products' flight from these
  // transforms.
  _productTransforms = ProductSlots::Transforms(_slots);
}

engine::Routine BankWidgetViewMagicBoxItemTMP::WaitInAppInitialized() {
  float waited = 0;
  // Checks every half second, at most 30 times, which makes 15 seconds of waiting.
  while (!Offers::OfferStore::IsInitialized() && waited < 15) {
    co_await engine::WaitSeconds(0.5);
    waited += 0.5f;
  }
  // A store that never got ready leaves the button without a price, still buyable.
  if (Offers::OfferStore::IsInitialized()) InitializeStoreInfo();
  if (_spinner) _spinner->SetActive(false);
}

void BankWidgetViewMagicBoxItemTMP::InitializeStoreInfo() {
  if (!_buyButtonText) return;
  std::string price = _magicBoxPack.storeMetadata.localizedPriceString;
  // The price carried by the pack comes first; the lookup by sku is only the fallback for an empty
  // one.
  if (price.empty()) price = OfferPackItemView::PriceOf(_magicBoxPack.pack.sku);
  _buyButtonText->SetText(Shell::LocalizationData::instance().GetString("buy_for", "Buy for") + " " + price);
}

bool BankWidgetViewMagicBoxItemTMP::isSpinnerShown() const { return _spinner && _spinner->isActive(); }

void BankWidgetViewMagicBoxItemTMP::SetButtonInteractable(bool value) {
  if (_buyButton) _buyButton->SetInteractable(value);
}

void BankWidgetViewMagicBoxItemTMP::OnProductPressed(ProductSlotWithHint& slot) {
  if (!_productHint) return;
  _productHint->Show(Utils::Extensions::GetScreenRect(engine::RectTransform::Of(slot.sceneObject())),
                     engine::Markup::Plain(UI::ProductsUtils::GetProductHintText(slot.productType())), false, false, nullptr);
}

void BankWidgetViewMagicBoxItemTMP::AnimationPlay(std::function<void()> completed) {
  FlyProducts(_products, _productTransforms, std::move(completed));
}

// ---- The single magic box widget

void BankWidgetViewSingleMagicBox::OnCreated() { BindParts(); }

// Runs from both OnCreated and Initialize, so the widget can be initialized before or after its
// creation callback. The search through the children is skipped once the item is known.
void BankWidgetViewSingleMagicBox::BindParts() {
  BankWidgetViewBase::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_magicBoxItem) _magicBoxItem = sceneObject()->FindComponentInChildren<BankWidgetViewMagicBoxItemTMP>(true);
}

void BankWidgetViewSingleMagicBox::OnDestroying() { UnsubscribeEvents(); }

MagicBoxesController* BankWidgetViewSingleMagicBox::Boxes() const { return TheBoxes(); }

void BankWidgetViewSingleMagicBox::Initialize() {
  BindParts();
  // Hidden first, so each early return below leaves the widget hidden when there is no box to
  // sell.
  SetActive(false);
  MagicBoxesController* boxes = Boxes();
  if (!boxes || !boxes->isBoxesAvailable() || boxes->magicboxPacks.empty()) return;
  // Old registrations must go first: SubscribeEvents returns at once while _subscribed is set, so
  // without this a repeated Initialize would stay tied to the earlier controller.
  UnsubscribeEvents();
  SubscribeEvents();
  SetActive(true);
  BankWidgetViewBase::Initialize();
  const MagicBoxPackData& first = boxes->magicboxPacks.front();
  if (_title) _title->SetText(first.pack.name);
  InitializeItems(first, [this](const std::string& sku) { PurchasePack(sku); });
}

void BankWidgetViewSingleMagicBox::InitializeItems(const MagicBoxPackData& magicBoxPack, std::function<void(const std::string&)> purchase) {
  if (_magicBoxItem) _magicBoxItem->Initialize(magicBoxPack, std::move(purchase));
}

void BankWidgetViewSingleMagicBox::PurchasePack(const std::string& sku) {
  if (MagicBoxesController* boxes = Boxes()) boxes->PurchasePack(sku, _fromPlc);
}

void BankWidgetViewSingleMagicBox::OnPurchaseSuccess(const MagicBoxPackData&) {
  MagicBoxesController* boxes = Boxes();
  // The release is captured by the callback itself, so the end of the flight does not need to look
  // up the controller again. Without an item there is no flight and the release is continued at
  // once.
  auto release = boxes ? boxes->animationCallback : nullptr;
  // The box is disabled only once its flight has landed: the controller waits for this release.
  auto done = [release] {
    if (release) release->Continue();
  };
  if (_magicBoxItem) _magicBoxItem->AnimationPlay(done);
  else done();
}

// Undoes the disabling done by the item's click handler, so the player can try again.
void BankWidgetViewSingleMagicBox::OnPurchaseFailed() {
  if (_magicBoxItem) _magicBoxItem->SetButtonInteractable(true);
}

void BankWidgetViewSingleMagicBox::SubscribeEvents() {
  MagicBoxesController* boxes = Boxes();
  if (!boxes || _subscribed) return;
  _subscribed = boxes;
  _successSubscription = boxes->purchaseSuccess.Add([this](const MagicBoxPackData& data) { OnPurchaseSuccess(data); });
  _failedSubscription = boxes->purchaseFailed.Add([this] { OnPurchaseFailed(); });
}

void BankWidgetViewSingleMagicBox::UnsubscribeEvents() {
  // The controller may already be gone with its scene: it is looked up again, never kept.
  MagicBoxesController* boxes = _subscribed ? Boxes() : nullptr;
  // The remembered pointer is only compared, never dereferenced. If the lookup finds another
  // controller or none, the ids mean nothing there and are simply forgotten below.
  if (boxes == _subscribed && boxes) {
    boxes->purchaseSuccess.RemoveRegistration(_successSubscription);
    boxes->purchaseFailed.RemoveRegistration(_failedSubscription);
  }
  _subscribed = nullptr;
  _successSubscription = _failedSubscription = 0;
}

// Seconds until the earliest end among all boxes, or 0 when there are none: boxes ending in 3600
// and 90 seconds give 90. A box that ended 5 seconds ago gives -5, so the result can be negative.
int BankWidgetViewSingleMagicBox::GetLeftTimer() const {
  MagicBoxesController* boxes = Boxes();
  if (!boxes || !boxes->isBoxesAvailable() || boxes->magicboxPacks.empty()) return 0;
  const Utils::DateTime now = Widgets::TimerBase::Now();
  int64_t least = std::numeric_limits<int64_t>::max();
  for (const MagicBoxPackData& box : boxes->magicboxPacks)
    least = std::min<int64_t>(least, static_cast<int64_t>((LocalEnd(box.pack.endDate) - now).TotalSeconds()));
  // The clamp keeps a very distant end date from wrapping around when narrowed to int.
  return static_cast<int>(std::clamp<int64_t>(least, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// ---- The teaser

void BankWidgetView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void BankWidgetView::Initialize(std::function<void()> onCLickWidget) {
  OnCreated();
  // Removes the converter and end listener of an earlier call before new ones are added, so a
  // repeated Initialize does not leave two end listeners on the timer.
  Clear();
  _onClickCallBack = std::move(onCLickWidget);
  MagicBoxesController* boxes = TheBoxes();
  if (!BankShowsMagicBoxes() || !boxes || !boxes->isBoxesAvailable()) {
    sceneObject()->SetActive(false);
    return;
  }
  sceneObject()->SetActive(true);
  if (!_timer) return;
  if (!boxes->magicboxPacks.empty()) _timer->SetEndTime(LocalEnd(boxes->magicboxPacks.front().pack.endDate));
  _timer->AddTimeConvert(this, [](Utils::TimeSpan span) { return OnTimeConvert(span); });
  _endSubscription = _timer->onTimerEnded.Add([this] { OnTimerEnded(); });
}

void BankWidgetView::Clear() {
  if (!_timer) return;
  _timer->RemoveTimeConvert(this);
  // An id of 0 stands for no registration, which lets Clear run before the first Initialize and
  // again on destruction.
  if (_endSubscription) _timer->onTimerEnded.RemoveRegistration(_endSubscription);
  _endSubscription = 0;
}

std::string BankWidgetView::OnTimeConvert(Utils::TimeSpan timeSpan) {
  // A span below zero is shown as "0:0:0". For 93845 seconds the parts are 93845 / 3600 = 26, 1564
  // % 60 = 4 and 93845 % 60 = 5.
  const int64_t seconds = std::max<int64_t>(static_cast<int64_t>(timeSpan.TotalSeconds()), 0);
  return std::to_string(seconds / 3600) + ":" + std::to_string(seconds / 60 % 60) + ":" + std::to_string(seconds % 60);
}

void BankWidgetView::OnTimerEnded() { sceneObject()->SetActive(false); }

void BankWidgetView::OnClickMoreDetails() {
  // A missing widget record hides the teaser on the tap. With the record present but the boxes
  // switched off or unavailable, the tap does nothing and the teaser stays.
  if (BankWidgetRecordMissing()) {
    sceneObject()->SetActive(false);
    return;
  }
  MagicBoxesController* boxes = TheBoxes();
  if (BankShowsMagicBoxes() && boxes && boxes->isBoxesAvailable()) boxes->ShowMagicBoxesDialog(fromPlc, false, true);
}

}  // namespace Vorl::Payments

namespace {
// Runs during static initialization and registers the three components under the names given here
// as strings.
[[maybe_unused]] const bool kMagicBoxWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Payments::BankWidgetViewMagicBoxItemTMP>("BankWidgetViewMagicBoxItemTMP");
  engine::ComponentRegistry::Register<Vorl::Payments::BankWidgetViewSingleMagicBox>("BankWidgetViewSingleMagicBox");
  engine::ComponentRegistry::Register<Vorl::Payments::BankWidgetView>("BankWidgetView");
  return true;
}();
}  // namespace
