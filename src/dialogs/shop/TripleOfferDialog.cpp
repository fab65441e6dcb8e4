/*
 * Shows an offer made of steps, some free and some paid, where a press claims a step through the
 * offer's controller or buys it through the store. The press goes from the step's view through the
 * dialog's view to the model, and the answer comes back through a success or failure callback. The
 * step records in the game config are shared state: a purchase changes them, and the buttons are
 * filled from them again afterwards. Goods are mirrored before the view flies them. A purchase
 * holds the coins, and the path that ends it has to release them.
 */
#include "dialogs/shop/TripleOfferDialog.h"

#include "dialogs/shop/VipOfferSupport.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "app/shell/LocalizationData.h"
#include "core/reactive/WaitCallback.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/DateTime.h"
#include "core/utils/text/DateUtils.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/ModuleRecords.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/OffersController.h"
#include "shop/offers/TripleOfferController.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/bank/OfferPackItemView.h"
#include "shop/payments/store/PaymentStore.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "ui/widgets/ProductsUtils.h"
#include "ui/widgets/RemoteRawImage.h"
#include "shop/offers/OfferClocks.h"
#include "shop/offers/OfferStore.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/popups/TextPopups.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Markup.h"
#include "net/records/GoodsRecords.h"
#include "progress/inventory/GoodsUtils.h"
#include "shop/payments/bank/ValueOfferSetView.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(ProductSlotIcon);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(ValueOfferSetView);
VORL_PART_BINDING(Widgets::Timer);
VORL_PART_BINDING(Widgets::PopupWithText);

VORL_DIALOG_RESOURCE(TripleOfferDialog, "TripleOfferDlg", TripleOfferDialogView)
VORL_DIALOG_ANSWERS(UI::TripleOfferDialogKey, TripleOfferDialog)

namespace {

[[maybe_unused]] const bool kTripleOfferComponentsRegistered = [] {
  engine::ComponentRegistry::Register<TripleOfferItemView>("TripleOfferItemView");
  engine::ComponentRegistry::Register<ProductSlotItem>("ProductSlotItem");
  engine::ComponentRegistry::Register<ProductSlotIcon>("ProductSlotIcon");
  return true;
}();

// Null without a config. The shared pointer keeps the record alive for as long as the caller works
// with it.
std::shared_ptr<Config::TripleOfferConfig> TripleOfferRecordNow() {
  return GameConfig::hasInstance() ? GameConfig::instance()->tripleOfferConfig() : nullptr;
}

std::string TripleOfferText(const char* key, const char* fallback) { return Shell::LocalizationData::instance().GetString(key, fallback); }

// The store every offer sells through: the facade's, or the record a dialog pictured on its own
// is made with.
MobilePayments* TripleOfferPayments() { return Offers::OfferStore::Payments(); }

// Null stands for a type without a name here; the caller then sends the type's number instead.
const char* TripleProductTypeName(ProductType type) {
  switch (type) {
    case ProductType::Coins:
      return "Coins";
    default:
      return nullptr;
  }
}

}  // namespace

// ---- ProductSlotIcon

void ProductSlotIcon::OnCreated() { Bind(); }

void ProductSlotIcon::Bind() {
  engine::SceneObject* root = sceneObject();
  // Runs before the guard on purpose: parts are looked up at each call, while the template value
  // below is read once.
  BindDeclaredParts(engine::TemplateParts(root));
  if (_bound) return;
  _bound = true;
  // Only the exact text "true" selects the local image. A template without the value keeps the
  // field's default.
  if (const auto value = engine::TemplateValue(root, "isLocalImage")) _isLocalImage = *value == "true";
}

void ProductSlotIcon::Initialize(const ProductBasic& product, ProductSize size) {
  Bind();
  // The two icons exclude each other: the local one shows for a local image, the remote one
  // otherwise.
  if (_localIcon) _localIcon->sceneObject()->SetActive(_isLocalImage);
  if (!_remoteIcon) return;
  _remoteIcon->sceneObject()->SetActive(!_isLocalImage);
  // An address is asked for and loaded only for a remote image, and only when there is a config to
  // build it.
  if (!_isLocalImage && GameConfig::hasInstance())
    _remoteIcon->Load(GameConfig::instance()->GetProductImageUrl(static_cast<int>(product.id), size), 0.3f);
}

// Goes by which part is bound: the local icon, then the remote one, then the slot's own object, so
// a flight has a place to start from.
engine::RectTransform* ProductSlotIcon::GetProductTransform() const {
  if (_localIcon) return engine::RectTransform::Of(_localIcon->sceneObject());
  if (_remoteIcon) return engine::RectTransform::Of(_remoteIcon->sceneObject());
  return engine::RectTransform::Of(const_cast<ProductSlotIcon*>(this)->sceneObject());
}

// Gives an empty rect when there is no transform to measure.
engine::Rect ProductSlotIcon::GetProductRect() const {
  const engine::RectTransform* rt = GetProductTransform();
  return rt ? Utils::Extensions::GetScreenRect(rt) : engine::Rect{};
}

// ---- ProductSlotItem

void ProductSlotItem::OnCreated() { Bind(); }

void ProductSlotItem::Bind() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // A template that declares no button part may carry the button on the slot's own object.
  if (!_button) _button = root->FindComponent<engine::Button>();
  // Bind runs again at each fill, so the flag keeps the click listener single; a second one would
  // report each press twice. The flag stays unset while no button is found, which lets a later
  // call try again.
  if (_bound || !_button) return;
  _bound = true;
  _button->onClick.AddListener([this] { OnProductPressed(); });
}

void ProductSlotItem::Initialize(const ProductBasicWithHint& product, ProductSize size, Pressed pressed) {
  Bind();
  _productBasic = product;
  // A refill replaces the callback and the product while the click listener stays, which is why
  // the listener goes through OnProductPressed and reads both at the press.
  _onPressed = std::move(pressed);
  if (_icon) _icon->Initialize(product, size);
  if (_countText) _countText->SetText(std::to_string(product.count));
}

engine::RectTransform* ProductSlotItem::GetProductTransform() const {
  return _icon ? _icon->GetProductTransform() : engine::RectTransform::Of(const_cast<ProductSlotItem*>(this)->sceneObject());
}

void ProductSlotItem::OnProductPressed() {
  const engine::Rect rect = _icon ? _icon->GetProductRect() : engine::Rect{};
  // Calls a copy: a handler that fills this slot again would otherwise replace the function while
  // it is running.
  if (Pressed pressed = _onPressed) pressed(_productBasic, rect);
}

// ---- TripleOfferItemView

void TripleOfferItemView::OnCreated() { Bind(); }

// A prefab adds the components of its parts after those of the step, so the parts still missing
// are looked up again at each fill.
void TripleOfferItemView::Bind() {
  engine::SceneObject* root = sceneObject();
  // Searched only while the list is empty, because the search adds to the list and a repeat would
  // enter the slots twice.
  if (_productSlotItems.empty()) root->FindComponentsInChildren<ProductSlotItem>(_productSlotItems, true);
  BindDeclaredParts(engine::TemplateParts(root));
  // As in the slots, the listener is added once, and not before the button has been found.
  if (_bound || !_button) return;
  _bound = true;
  _button->onClick.AddListener([this] { OnButtonPressed(); });
}

// Finds this step in the config's record by piece and sku together. The record holds the newest
// locked and received flags, while the view has the copy from its last fill, which serves when no
// step matches. The result is a reference into one of the two, meant to be read at once and not
// stored.
const Config::TripleOfferItem& TripleOfferItemView::current() const {
  if (auto record = TripleOfferRecordNow())
    for (const Config::TripleOfferItem& step : record->offers)
      if (step.photoPieceId == _tripleOfferItem.photoPieceId && step.sku == _tripleOfferItem.sku) return step;
  return _tripleOfferItem;
}

void TripleOfferItemView::Initialize(const Config::TripleOfferItem& item, OfferPressed offerButtonPressed, ProductPressed productInfoPressed,
                                     SetPressed setPressed) {
  Bind();
  _tripleOfferItem = item;
  _offerButtonPressed = std::move(offerButtonPressed);
  _productInfoPressed = std::move(productInfoPressed);
  auto record = TripleOfferRecordNow();
  // Without a record the address is empty, and the load below is skipped.
  const std::string url = record ? record->GetImageUrl(item.photoPieceId) : std::string();
  if (_remotePieceImage && !url.empty()) _remotePieceImage->Load(url, 0.3f);
  // A received step shows just its piece of the picture. The return leaves the button, the slots
  // and the set unfilled, as they sit out of use behind the hidden panel.
  if (item.isReceived) {
    if (_contentPanel) _contentPanel->SetActive(false);
    if (_remotePieceImage) _remotePieceImage->sceneObject()->SetActive(true);
    return;
  }
  // Both objects are set explicitly in either case, since the same view may be filled again with a
  // step in another state.
  if (_contentPanel) _contentPanel->SetActive(true);
  if (_remotePieceImage) _remotePieceImage->sceneObject()->SetActive(false);
  InitializeButton();
  // All slots go dark first, so a refill with fewer products leaves none of the former ones: with
  // three slots and two products the third stays hidden.
  for (ProductSlotItem* slot : _productSlotItems) slot->sceneObject()->SetActive(false);
  _productTransforms.clear();
  auto self = weak<TripleOfferItemView>();
  for (size_t i = 0; i < item.products.size(); ++i) {
    // Products beyond the last slot are not shown, and since a press collects its products from
    // the shown slots, they are not flown either.
    if (i >= _productSlotItems.size()) {
      Logg::LogError("To much products for view");
      break;
    }
    ProductSlotItem* slot = _productSlotItems[i];
    slot->sceneObject()->SetActive(true);
    // The slot's callback holds the view weakly and passes the press on, so that the view can add
    // its own piece id.
    slot->Initialize(item.products[i], ProductSize::middle, [self](const ProductBasicWithHint& product, engine::Rect rect) {
      if (auto* view = self.get()) view->OnProductPressed(product, rect);
    });
    // Added in slot order, the same order in which OnButtonPressed collects the products, so the
    // product and the start point at one index belong together.
    _productTransforms.push_back(slot->GetProductTransform());
  }
  if (!_setView) return;
  // An empty set still fills the set view, with nothing, so that goods of an earlier step do not
  // stay on it.
  if (item.set.empty()) _setView->Initialize({}, nullptr, nullptr);
  else _setView->Initialize(GoodsUtils::GetCombinedSets(item.set), PlayerStats::OwnProfile(), std::move(setPressed));
}

// Called at the fill and again after a purchase, a claim or a failure, to bring the button in line
// with the record.
void TripleOfferItemView::InitializeButton() {
  Bind();
  const Config::TripleOfferItem& step = current();
  // Copied into the view's own step because that copy is what a press hands to the dialog, which
  // chooses between claiming and switching off by these flags.
  _tripleOfferItem.isLocked = step.isLocked;
  _tripleOfferItem.isReceived = step.isReceived;
  if (_button) _button->SetInteractable(!step.isLocked && !step.isReceived);
  // A free step needs no price, so it returns before the store is waited for.
  if (step.isFree) {
    if (_buttonText) {
      _buttonText->sceneObject()->SetActive(true);
      _buttonText->SetText(TripleOfferText("ads_free_badge", "Free!"));
    }
    return;
  }
  if (!_spinner) return;
  // This method can run again while an earlier wait goes on; stopping that one leaves a single
  // routine writing to the button's text and spinner.
  StopRoutine(_priceRoutine);
  _priceRoutine = StartRoutine(ShowPriceWhenStoreReady());
}

engine::Routine TripleOfferItemView::ShowPriceWhenStoreReady() {
  if (_spinner) _spinner->SetActive(true);
  // No price yet: the price text's hourglass shows in the button until the store tells it, and
  // stays when it never does, so the button is never blank.
  if (_buttonText) {
    _buttonText->sceneObject()->SetActive(true);
    _buttonText->SetText("");
  }
  // Looks the payments up at each check instead of keeping the pointer, because the store may
  // appear or become ready during the wait.
  const std::function<bool()> pending = [] {
    MobilePayments* payments = TripleOfferPayments();
    return !(payments && payments->isInitialized());
  };
  co_await StoreOffers::WaitForStore(pending, kStoreWaitSeconds);
  if (_spinner) _spinner->SetActive(false);
  // The wait has a time limit, so its end does not prove that the store is ready; both the pointer
  // and its state are checked again.
  MobilePayments* payments = TripleOfferPayments();
  if (!payments || !payments->isInitialized()) {
    Logg::LogWarning("[TripleOfferItemView] The store is not ready: no price for " + _tripleOfferItem.sku);
    co_return;
  }
  ShowPrice();
}

// Needs a store that has been initialized, which the routine above has made sure of. On each early
// return the text keeps the empty string set before the wait.
void TripleOfferItemView::ShowPrice() {
  if (_tripleOfferItem.sku.empty()) {
    Logg::LogError("_tripleOfferItem.sku IsNullOrEmpty");
    return;
  }
  MobilePayments* payments = TripleOfferPayments();
  // No payments and an unknown sku both end as an empty optional, handled by one check below.
  auto product = payments ? payments->GetStoreProductInfoById(_tripleOfferItem.sku) : std::nullopt;
  if (!product) {
    Logg::LogError("Can't GetStoreProductInfoById id=" + _tripleOfferItem.sku);
    return;
  }
  if (!_buttonText) return;
  _buttonText->sceneObject()->SetActive(true);
  // With the fallback text and a store price of "$1.99" the button reads "buy for $1.99". The
  // price comes formatted by the store and is not built here.
  _buttonText->SetText(TripleOfferText("buy_for", "buy for") + " " + product->metadata.localizedPriceString);
}

// A slot counts as shown when its object is active, which Initialize decides by the number of
// products.
std::vector<ProductSlotItem*> TripleOfferItemView::shownSlots() const {
  std::vector<ProductSlotItem*> shown;
  for (ProductSlotItem* slot : _productSlotItems)
    if (slot->sceneObject()->isActive()) shown.push_back(slot);
  return shown;
}

// The dialog switches the button off: through the request helper for a purchase or a claim.
void TripleOfferItemView::OnButtonPressed() {
  // Covers a press that arrives by another way than an enabled button, for instance a direct call.
  if (_button && !_button->interactable()) return;
  std::vector<ProductBasicWithHint> products;
  for (ProductSlotItem* slot : shownSlots()) products.push_back(slot->productBasic());
  // The callback is copied before the call, because handling the press may fill this view again
  // and replace it. The step passed along is the view's copy with the flags of the last
  // InitializeButton.
  if (OfferPressed pressed = _offerButtonPressed) pressed(_tripleOfferItem, products, _productTransforms);
}

void TripleOfferItemView::OnProductPressed(const ProductBasicWithHint& product, engine::Rect rect) {
  // Adds the piece id, which becomes the place in the hint's statistics.
  if (ProductPressed pressed = _productInfoPressed) pressed(product, rect, _tripleOfferItem.photoPieceId);
}

void TripleOfferItemView::PlayReceivedAnimation(std::function<void()> onComplete) {
  // The callback moves into the routine, which owns it for the whole animation.
  StartRoutine(ReceivedAnimation(std::move(onComplete)));
}

engine::Routine TripleOfferItemView::ReceivedAnimation(std::function<void()> onComplete) {
  // Changes the width only and does nothing for a missing object. At a quarter of a second t is
  // 0.5; InCubic gives 0.125, so a panel going from 1 to 0 has a width of 0.875.
  auto scaleX = [](engine::SceneObject* object, float from, float to, engine::Ease ease, float t) {
    auto* rt = object ? engine::RectTransform::Of(object) : nullptr;
    if (!rt) return;
    engine::Vector3 scale = rt->localScale();
    scale.x = from + (to - from) * engine::EaseValue(ease, std::clamp(t, 0.0f, 1.0f));
    rt->SetLocalScale(scale);
  };
  // Each half takes this many seconds: the content folds away first, then the piece unfolds, about
  // one second together.
  constexpr float kHalf = 0.5f;
  engine::SceneObject* piece = _remotePieceImage ? _remotePieceImage->sceneObject() : nullptr;
  auto* pieceRt = piece ? engine::RectTransform::Of(piece) : nullptr;
  // The piece's own width is read before it is animated, so it unfolds to the template's scale and
  // not simply to 1.
  const float pieceScale = pieceRt ? pieceRt->localScale().x : 1.0f;
  for (float t = 0; t < kHalf; t += engine::Time::deltaTime()) {
    scaleX(_contentPanel, 1.0f, 0.0f, engine::Ease::InCubic, t / kHalf);
    co_await engine::NextFrame();
  }
  if (_contentPanel) {
    // The loop ends once t reaches the half, without drawing that last value, so the end state is
    // set here by hand.
    scaleX(_contentPanel, 1.0f, 0.0f, engine::Ease::InCubic, 1.0f);
    _contentPanel->SetActive(false);
  }
  // Activated at its full width, but the first pass of the loop below sets it to 0 before the next
  // frame is awaited.
  if (piece) piece->SetActive(true);
  for (float t = 0; t < kHalf; t += engine::Time::deltaTime()) {
    scaleX(piece, 0.0f, pieceScale, engine::Ease::OutCubic, t / kHalf);
    co_await engine::NextFrame();
  }
  // Sets the exact final width for the same reason as above, whatever the length of the last
  // frame.
  scaleX(piece, 0.0f, pieceScale, engine::Ease::OutCubic, 1.0f);
  // Runs even when the panel or the piece is missing, since the dialog unlocks its buttons from
  // here.
  if (onComplete) onComplete();
}

// ---- Model

TripleOfferController* TripleOfferDialog::tripleOfferController() const {
  const DialogsCollaborators* game = app();
  // The controller is a plain pointer, handed out only while the collaborators live; callers have
  // to check for null.
  return game && !game->lifetime.expired() ? game->tripleOfferController : nullptr;
}

engine::Routine TripleOfferDialog::OnShowWith(UI::ProgressStatePtr state, const std::string* given) {
  if (const auto* place = given) _fromParam = *place;
  _customStatRef = _fromParam;
  // Taken before the wait and held through it, so the check after the show judges the same record
  // even if the config gets another one.
  auto record = TripleOfferRecordNow();
  if (auto* view = _view()) {
    // The steps, the timer and the fly target are set before the base show is awaited, so the
    // dialog does not appear unfilled.
    view->Initialize();
    view->PrepareFlyAway();
  }
  // Done before the show is awaited, so an offer that completes during the show still closes the
  // dialog.
  SubscribeEvents();
  co_await ADialogWith::OnShowWith(std::move(state), given);
  // Nothing to offer: the dialog does not stay up empty.
  if (!record || record->offers.empty()) {
    Logg::LogWarning("[TripleOfferDialog] The options hold no triple offer: the dialog closes");
    if (auto* view = this->view()) view->Hide();
  }
}

void TripleOfferDialog::OnHide() {
  // Both ways of hiding unsubscribe. When one follows the other the second finds a zero token and
  // removes nothing.
  UnSubscribeEvents();
  ADialogWithStatistics::OnHide();
}

void TripleOfferDialog::OnHideClick() {
  UnSubscribeEvents();
  ADialogWithStatistics::OnHideClick();
}

void TripleOfferDialog::SubscribeEvents() {
  // Drops the former registration first, so showing the dialog again does not leave two handlers
  // on the controller.
  UnSubscribeEvents();
  TripleOfferController* controller = tripleOfferController();
  if (!controller) return;
  // The controller may keep the handler longer than the dialog lives, so the handler holds the
  // model weakly.
  std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
  _completedToken = controller->onCompleted.Add([self] {
    if (auto alive = self.lock())
      if (auto* view = alive->view()) view->Hide();
  });
}

void TripleOfferDialog::UnSubscribeEvents() {
  if (TripleOfferController* controller = tripleOfferController(); controller && _completedToken)
    controller->onCompleted.RemoveRegistration(_completedToken);
  // Cleared even when the controller is gone, as the token means nothing without it.
  _completedToken = 0;
}

void TripleOfferDialog::PurchasePack(const Config::TripleOfferItem& offerItem, std::function<void()> onSuccess,
                                     std::function<void(const std::string&)> onFailed) {
  auto* view = _view();
  if (!view) {
    // The failure is reported here too, because the view marked itself busy before this call and
    // clears that mark only in its callbacks.
    if (onFailed) onFailed("");
    return;
  }
  std::weak_ptr<TripleOfferDialog> self = std::dynamic_pointer_cast<TripleOfferDialog>(shared_from_this());
  const DialogsCollaborators* game = app();
  MobilePayments* payments = game ? game->mobilePayments : nullptr;
  // The payments pointer is plain, so its lifetime is carried next to it and checked when the
  // purchase begins.
  std::weak_ptr<char> life = payments ? payments->lifetime() : std::weak_ptr<char>();
  // The step and the place are copied, because the request runs on after this call returns, when
  // the caller's reference may no longer be valid.
  Config::TripleOfferItem step = offerItem;
  std::string place = _fromParam;
  // The button of the pressed step, matched by piece id; it stays null when no view shows that
  // step.
  engine::Button* control = nullptr;
  for (TripleOfferItemView* item : view->offerItems())
    if (item->id() == offerItem.photoPieceId) control = item->button();
  // One purchase at a time, through the request helper, which holds this model until it ends.
  const bool started = view->StartRequest(control, [self, payments, life, step, place, onSuccess, onFailed](UI::ProgressStatePtr state) {
    return Purchase(self, std::move(state), payments, life, step, place, onSuccess, onFailed);
  });
  // A request that did not start never reaches Purchase, so the caller hears of it here and the
  // view does not stay busy.
  if (!started && onFailed) onFailed("a purchase is on its way");
}

// Works without the dialog: it takes its values by copy and the model as a weak pointer, so a
// purchase that outlives the dialog is still carried to its end. References would be left dangling
// across the wait.
engine::Routine TripleOfferDialog::Purchase(std::weak_ptr<TripleOfferDialog> self, UI::ProgressStatePtr state, MobilePayments* payments,
                                            std::weak_ptr<char> paymentsLife, Config::TripleOfferItem step, std::string place,
                                            std::function<void()> onSuccess, std::function<void(const std::string&)> onFailed) {
  if (!payments || paymentsLife.expired()) {
    // Both sides are told: the state ends the request, and the callback frees the view.
    state->OnFailed(Payments::PaymentStore::kNotInitializedText);
    if (onFailed) onFailed(Payments::PaymentStore::kNotInitializedText);
    co_return;
  }
  // Taken before the purchase, so that it is in force when the balance changes. It is released
  // below on a failure or when the dialog is no longer shown, and otherwise by the view once the
  // products have flown.
  Payments::HoldCoinsForPurchase(true);
  co_await payments->PurchasePack(state, step.sku, place);
  if (!state->isSuccess()) {
    Payments::HoldCoinsForPurchase(false);
    if (onFailed) onFailed(state->error());
    co_return;
  }
  // Verified by the server: every step unlocks and this one is received, and its goods (never its
  // coins, which come with the server's balance) are mirrored once, whether or not the dialog is
  // still there to show it.
  UnlockOffers();
  MirrorGoods(step);
  // Read through the openers and not through the dialog, because the dialog may be gone by now
  // while the controller still has to learn of the purchase.
  const auto* links = UI::Openers::hasInstance() ? UI::Openers::instance()->links() : nullptr;
  const DialogsCollaborators* game = DialogsCollaborators::Of(links);
  auto alive = self.lock();
  if (alive && alive->isVisible() && alive->view()) {
    // The controller is told before the success callback, so the step is reported as received by
    // the time the view starts its animation.
    if (TripleOfferController* controller = alive->tripleOfferController()) controller->SetOfferReceived(step);
    if (onSuccess) onSuccess();
    co_return;
  }
  // Nobody is left to fly the products, so the two things the view would do at the end of its
  // animation happen here: releasing the coins and continuing the controller's callback.
  Payments::HoldCoinsForPurchase(false);
  if (TripleOfferController* controller = game && !game->lifetime.expired() ? game->tripleOfferController : nullptr) {
    controller->SetOfferReceived(step);
    controller->animationCallback->Continue();
  }
}

void TripleOfferDialog::GetOfferReward(const Config::TripleOfferItem& offerItem, std::function<void()> completed,
                                       std::function<void(const std::string&)> failed) {
  auto* view = _view();
  TripleOfferController* controller = tripleOfferController();
  // A claim needs the controller, so its absence is reported as a failure, which also clears the
  // view's busy mark.
  if (!view || !controller) {
    if (failed) failed("no triple offer controller");
    return;
  }
  engine::Button* control = nullptr;
  for (TripleOfferItemView* item : view->offerItems())
    if (item->id() == offerItem.photoPieceId) control = item->button();
  Config::TripleOfferItem step = offerItem;
  // No null check is needed: the controller found above came from these same collaborators.
  std::weak_ptr<char> life = app()->lifetime;
  // The captured values are copies, and the lifetime goes with the plain controller pointer so
  // that it can be checked when the request runs.
  const bool started = view->StartCallbackRequest(
      control, [controller, life, step, completed, failed](std::function<void()> done, std::function<void(const std::string&)> fail) {
        if (life.expired()) return fail("");
        controller->GetOfferReward(
            step,
            [done, completed, step] {
              // A claimed step's goods are the player's whether or not the dialog still shows.
              MirrorGoods(step);
              // By now the goods are mirrored; the request is ended next, and the view's callback
              // comes last.
              done();
              if (completed) completed();
            },
            [fail, failed](const std::string& error) {
              fail(error);
              if (failed) failed(error);
            });
      });
  // As with a purchase, a claim that did not start still answers, so the busy mark is cleared.
  if (!started && failed) failed("a claim is on its way");
}

// Walks the steps by reference and so changes the config's own record; the views pick up the new
// flags at their next InitializeButton.
void TripleOfferDialog::UnlockOffers() {
  if (auto record = TripleOfferRecordNow())
    for (Config::TripleOfferItem& step : record->offers) step.Unlock();
}

void TripleOfferDialog::MirrorGoods(const Config::TripleOfferItem& step) {
  // Found through the openers because this runs from answers that may come after the dialog has
  // closed. Without live collaborators or player stats nothing is mirrored.
  const DialogsCollaborators* game = DialogsCollaborators::Of(UI::Openers::hasInstance() ? UI::Openers::instance()->links() : nullptr);
  if (!game || game->lifetime.expired() || !game->playerStats) return;
  for (const ProductBasicWithHint& product : step.products)
    UI::ProductsUtils::AddPurchasedProduct(*game->playerStats, product.id, static_cast<int64_t>(product.count));
}

void TripleOfferDialog::SendClickStatistic(const Config::TripleOfferItem& offerItem) const { SendPopupButtonClick(offerItem.photoPieceId); }

void TripleOfferDialog::SendHintStatistic(const std::string& place, const std::string& reference) {
  Statistic::Send("hint_show", "TripleOffersDialog", place, reference);
}

// ---- View

void TripleOfferDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  // The base binds first, so that the card declared by this template replaces the one the base may
  // have found.
  UI::CustomVisualizationDialogView<TripleOfferDialog>::BindTemplateParts(parts);
  if (_dialogBackPart) _dialogBack = _dialogBackPart;
  // Emptied before the search, which adds to the list; binding twice would otherwise enter each
  // step's view twice.
  _offerItems.clear();
  sceneObject()->FindComponentsInChildren<TripleOfferItemView>(_offerItems, true);
}

void TripleOfferDialogView::Initialize() {
  // A new show starts free, whatever state the last one was left in.
  _busy = false;
  InitializeTimer();
  InitializeOfferItems();
}

void TripleOfferDialogView::InitializeTimer() {
  if (!_timer) return;
  _timer->AddTimeConvert(this, [](Utils::TimeSpan span) { return Utils::DateUtils::ConvertToShortClockFormat(span, 4); });
  const TripleOfferDialog* model = _model();
  TripleOfferController* controller = model ? model->tripleOfferController() : nullptr;
  // The controller ends the offer on frame seconds since the options load: the countdown reads
  // the same clock, so a pause never lets the two part.
  auto clock = [] { return Utils::DateTime::FromUnixSeconds(Offers::OfferClocks::Now(Offers::OfferClock::SinceOptions)); };
  _timer->SetClock(clock);
  // The end is built from the same clock the timer reads. With 10800 seconds left it lies 10800
  // past that clock's present value, a countdown of three hours; without a controller it is the
  // present moment.
  _timer->SetEndTime(clock().AddSeconds(controller ? controller->GetLeftTimer() : 0));
  // The timer waits half a second and then slides for another half. The tween is linked to this
  // view.
  if (auto* rt = engine::RectTransform::Of(_timer->sceneObject()))
    engine::Tweens::MoveY(rt, -26.0f, 0.5f).SetDelay(0.5f).SetEase(engine::Ease::InOutCubic).SetLink(this);
}

void TripleOfferDialogView::InitializeOfferItems() {
  auto record = TripleOfferRecordNow();
  // Leaves the views as they are; OnShowWith closes the dialog in this case after the show.
  if (!record || record->offers.empty()) return;
  auto self = weak<TripleOfferDialogView>();
  for (size_t i = 0; i < _offerItems.size(); ++i) {
    TripleOfferItemView* item = _offerItems[i];
    // Steps and views are paired by index, so with three views and two steps the third view is
    // hidden.
    if (i >= record->offers.size()) {
      Logg::LogError("[TripleOfferDialogView] tripleOfferConfig.offers Out of range hide other items");
      item->sceneObject()->SetActive(false);
      continue;
    }
    item->sceneObject()->SetActive(true);
    // The three callbacks hold the dialog's view weakly and do nothing once it is gone.
    item->Initialize(
        record->offers[i],
        [self](const Config::TripleOfferItem& step, const std::vector<ProductBasicWithHint>& products,
               const std::vector<engine::RectTransform*>& contents) {
          if (auto* view = self.get()) view->OfferItemPressed(step, products, contents);
        },
        [self](const ProductBasicWithHint& product, engine::Rect rect, const std::string& offerId) {
          if (auto* view = self.get()) view->OnProductPressed(product, rect, offerId);
        },
        [self](const ExpiredGoodReadOnly* good, engine::Rect rect) {
          if (auto* view = self.get()) view->OnSetViewPressed(good, rect);
        });
  }
  // Steps beyond the last view are left out and merely logged.
  if (record->offers.size() > _offerItems.size())
    Logg::LogWarning("[TripleOfferDialogView] More steps than views: " + std::to_string(record->offers.size()));
}

void TripleOfferDialogView::PrepareFlyAway() {
  const TripleOfferDialog* model = _model();
  const DialogsCollaborators* game = model ? model->app() : nullptr;
  // Null is passed when there is no offers controller, so the call is made either way.
  InitializeCustomAnimation(game && game->offersController ? game->offersController->GetAnimationRT() : nullptr);
}

void TripleOfferDialogView::OfferItemPressed(const Config::TripleOfferItem& offerItem, const std::vector<ProductBasicWithHint>& products,
                                             const std::vector<engine::RectTransform*>& contents) {
  TripleOfferDialog* model = _model();
  if (!model) return;
  // Sent ahead of the checks below, so presses that start nothing are counted too.
  model->SendClickStatistic(offerItem);
  // One step at a time: a second press while one runs changes nothing.
  if (_busy) {
    TryUnlockButtonOffers();
    return;
  }
  // Kept until the answer arrives, since PurchasePackSuccess takes no arguments and flies what was
  // stored here.
  _contents = contents;
  _products = products;
  // Stays null when no view carries the piece id; the success path then skips the received
  // animation.
  _currentOfferItem = nullptr;
  for (TripleOfferItemView* item : _offerItems)
    if (!_currentOfferItem && item->id() == offerItem.photoPieceId) _currentOfferItem = item;
  auto self = weak<TripleOfferDialogView>();
  auto onSuccess = [self] {
    if (auto* view = self.get()) view->PurchasePackSuccess();
  };
  auto onFailed = [self](const std::string& error) {
    if (auto* view = self.get()) view->PurchasePackFailed(error);
  };
  // A paid step needs a sku, and a free one has to be unlocked and not yet received. What remains,
  // such as a paid step without a sku, just gets its button switched off.
  if (!offerItem.isFree && !offerItem.sku.empty()) {
    // Marked before the call, because the model may report a failure at once. Set afterwards, the
    // mark would cover the cleared one and the dialog would stay busy.
    _busy = true;
    model->PurchasePack(offerItem, onSuccess, onFailed);
  } else if (offerItem.isFree && !offerItem.isLocked && !offerItem.isReceived) {
    // Marked first for the same reason as a purchase: the claim can fail before the call returns.
    _busy = true;
    model->GetOfferReward(offerItem, onSuccess, onFailed);
  } else if (_currentOfferItem && _currentOfferItem->button()) {
    _currentOfferItem->button()->SetInteractable(false);
  }
}

void TripleOfferDialogView::OnProductPressed(const ProductBasicWithHint& product, engine::Rect rect, const std::string& offerId) {
  const char* name = TripleProductTypeName(product.id);
  // Coins are sent by name, other types by their number as text. The statistic goes out even when
  // there is no title and so no hint to show.
  TripleOfferDialog::SendHintStatistic(offerId, name ? name : std::to_string(static_cast<int>(product.id)));
  if (_hint && !product.title.empty()) _hint->Show(rect, engine::Markup::Plain(product.title), false, false, nullptr);
}

void TripleOfferDialogView::OnSetViewPressed(const ExpiredGoodReadOnly* good, engine::Rect rect) {
  if (!good) return;
  // Goods of the set are reported by their own id, with an empty place.
  TripleOfferDialog::SendHintStatistic("", good->id());
  if (_hint) _hint->Show(rect, engine::Markup::Plain(good->title()), false, false, nullptr);
}

void TripleOfferDialogView::PurchasePackSuccess() {
  // The purchase or the claim mirrored the goods already: the view only flies them.
  std::vector<ProductBasic> flown(_products.begin(), _products.end());
  auto self = weak<TripleOfferDialogView>();
  Payments::FlyProducts(flown, _contents, [self] {
    // Comes before the view is checked, because the coins have to be released even if the dialog
    // closed while the products were flying.
    Payments::HoldCoinsForPurchase(false);
    auto* view = self.get();
    if (!view) {
      // With the view gone there is no animation to wait for, so the controller's callback is
      // continued here, reached through the openers.
      if (const auto* game = DialogsCollaborators::Of(UI::Openers::hasInstance() ? UI::Openers::instance()->links() : nullptr);
          game && !game->lifetime.expired() && game->tripleOfferController)
        game->tripleOfferController->animationCallback->Continue();
      return;
    }
    // The buttons are unlocked after the received animation, or at once when no view matched the
    // step.
    if (view->_currentOfferItem) {
      view->_currentOfferItem->PlayReceivedAnimation([self] {
        if (auto* shown = self.get()) shown->TryUnlockButtonOffers();
      });
    } else {
      view->TryUnlockButtonOffers();
    }
  });
}

void TripleOfferDialogView::PurchasePackFailed(const std::string& error) {
  // A failure ends in the same place as a success: the busy mark is cleared and the buttons are
  // filled from the record again.
  TryUnlockButtonOffers();
  Logg::LogError("PurchasePackFailed:" + error);
}

void TripleOfferDialogView::TryUnlockButtonOffers() {
  _busy = false;
  // Views hidden for lack of a step are skipped. For the others the button is set from the record,
  // which after a purchase means the newly unlocked steps can be pressed.
  for (TripleOfferItemView* item : _offerItems)
    if (item->sceneObject()->isActive()) item->InitializeButton();
  const TripleOfferDialog* model = _model();
  // Reached after a failure as well as after a finished animation, so the controller's callback is
  // continued in both cases.
  if (TripleOfferController* controller = model ? model->tripleOfferController() : nullptr) controller->animationCallback->Continue();
}

// ---- Gallery

namespace {
struct TripleOfferGallerySetup {
  // A free step, a paid one and a locked free one, three hours left.
  static void Install() {
    // A config that is already there is used as it is.
    if (!GameConfig::hasInstance()) engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
    // The modules' registry takes records only once it is set up.
    Config::ModulesConfig::instance().Setup();
    Config::ModulesConfig::instance().UpdateModules({Config::Module{
        "dating_sim_triple_offer", true,
        {R"({"secondsLeft":10800,"offers":[)"
         R"({"sku":"","isFree":true,"photoPieceId":"piece_1","products":[{"id":3,"count":2,"title":"Chances"}]},)"
         R"({"sku":"coins.small","isFree":false,"photoPieceId":"piece_2","products":[{"id":1,"count":500,"title":"Coins"}],)"
         R"("set":[{"id":"1","type":"frames","title":"Rose frame","rarity":2},{"id":"1","type":"hats","title":"Rose hat","rarity":1}]},)"
         R"({"sku":"","isFree":true,"isLocked":true,"photoPieceId":"piece_3","products":[{"id":3,"count":5,"title":"Chances"}]}]})"}}});
  }
};
}  // namespace

VORL_GALLERY_SAMPLE(TripleOfferDialog, "default", [] {
  TripleOfferGallerySetup::Install();
  // This text arrives in OnShowWith as the place of origin and so becomes the statistics'
  // reference.
  return std::any(std::string("gallery"));
})

}  // namespace Vorl::FeatureDialogs
