/*
 * Sells event packs in two dialogs: one whose purchase ends the offer, and one that stays open to
 * further purchases and also gives out a timed free try. Showing a dialog fills its view from the
 * config records and the offers controller, then subscribes to the controller's completion so the
 * dialog hides when the offer completes. A press goes from a pack's slot to the dialog's view,
 * which remembers the products and their icon rectangles, then through the request helper to the
 * dialog and the controller. A successful purchase adds the goods to the player's stats first; the
 * view then flies them from the remembered rectangles and closes as the flights end. Callbacks
 * hold dialogs and views weakly, because an answer can arrive after either is gone.
 */
#include "dialogs/progress/EventContestOfferDialogs.h"

#include <cmath>
#include <cstdio>

#include "core/utils/common/Extensions.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/DateUtils.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/DialogsCollaborators.h"
#include "dialogs/progress/EventContestDialog.h"
#include "dialogs/progress/EventContestHelixDialogs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/ServerTime.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestHelixService.h"
#include "progress/events/EventContestOffersController.h"
#include "shop/payments/bank/EventContestSingleOfferPackView.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/StorePurchases.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialog_keys/EventContestDialogKeys.h"
#include "ui/widgets/ProductViews.h"
#include "ui/widgets/ProductsUtils.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::Widgets::Timer);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Vorl::UI::ProductView);

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(EventContestSingleOfferDialog, "EventContestSingleOfferDlg", EventContestSingleOfferDialogView)
VORL_DIALOG_ANSWERS(UI::EventContestSingleOfferDialogKey, EventContestSingleOfferDialog)
VORL_GALLERY_SAMPLE(EventContestSingleOfferDialog, "default", [] { return std::any(std::string("auto")); })
VORL_DIALOG_RESOURCE(EventContestMultipleOfferDialog, "EventContestMultipleOfferDlg", EventContestMultipleOfferDialogView)
VORL_DIALOG_ANSWERS(UI::EventContestMultipleOfferDialogKey, EventContestMultipleOfferDialog)
VORL_GALLERY_SAMPLE(EventContestMultipleOfferDialog, "default", [] { return std::any(std::string("auto")); })

namespace {

// The lambda runs during static initialization, so both components are registered by name before
// any dialog here is shown. Nothing reads the constant; it exists for that side effect.
[[maybe_unused]] const bool kOfferViewsRegistered = [] {
  engine::ComponentRegistry::Register<EventContestFreeTryView>("EventContestFreeTryView");
  engine::ComponentRegistry::Register<EventContestMultipleOfferPackView>("EventContestMultipleOfferPackView");
  return true;
}();

// Null when the links carry no collaborators, so callers test the result before using it.
EventContestOffersController* OffersOf(const UI::AppLinks* links) {
  const DialogsCollaborators* collaborators = DialogsCollaborators::Of(links);
  return collaborators ? collaborators->eventContestOffersController : nullptr;
}

// Builds the handler for the controller's completion event. The weak pointer keeps the
// subscription from prolonging the dialog's life: if the dialog is gone or has no view, the
// handler does nothing. It hides the view without calling RemoveOffer, so the controller is not
// asked to remove an offer that has just completed.
template <class TDialog>
std::function<void()> HideOf(std::weak_ptr<UI::IDialogViewModel> held) {
  return [held] {
    if (auto dialog = std::dynamic_pointer_cast<TDialog>(held.lock()))
      if (auto* view = dialog->view()) view->Hide();
  };
}

void BuyPack(EventContestOffersController* offers, const std::string& sku, std::function<void()> success,
             std::function<void(const std::string&)> failed, const std::string& fromPlc) {
  // Without a controller the failure is reported inside this call, before it returns. Callers must
  // therefore be ready for their failure handler to run synchronously; PressPack depends on this
  // when it checks whether the request is still running.
  if (!offers) {
    if (failed) failed("The offer is over");
    return;
  }
  offers->PurchasePack(sku, std::move(success), std::move(failed), fromPlc);
}

// The server credits a bought pack: the verification's status carries the coins and
// "eventContest.addResource" the event currency. What neither carries is mirrored once.
void MirrorOfferProduct(const UI::AppLinks* links, const ProductBasic& product) {
  PlayerStats* player = links ? links->playerStats : nullptr;
  if (!player || product.id == ProductType::EventCurrency) return;
  // The count is unsigned while the stats take a signed number, so it is capped first: 5 stays 5,
  // and anything above INT64_MAX becomes INT64_MAX instead of turning negative.
  UI::ProductsUtils::AddPurchasedProduct(*player, product.id, static_cast<int64_t>(std::min<uint64_t>(product.count, INT64_MAX)));
}

// The multiple offer's packs with their titles; the packs of the single offer when that is the
// controller's offer (none without a controller or packs).
std::vector<Config::HelixOffer> MultiplePacks(const EventContestOffersController* offers) {
  if (!offers || !offers->context()) return {};
  // The context's module type decides the source. For the multiple offer the packs come from its
  // config record, and a missing record gives an empty list.
  if (std::string(offers->context()->moduleType()) == "event_contest_multiple_offer") {
    auto record = EventContestOffersController::multipleOfferConfig();
    return record ? record->offersList : std::vector<Config::HelixOffer>{};
  }
  std::vector<Config::HelixOffer> packs;
  if (auto base = offers->GetPacks())
    for (const Config::EventContestOfferPack& pack : *base) {
      Config::HelixOffer offer;
      // Assigning through the base reference copies only the fields both pack types share.
      // Whatever HelixOffer adds keeps its default value.
      static_cast<Config::EventContestOfferPack&>(offer) = pack;
      packs.push_back(std::move(offer));
    }
  return packs;
}

// Flies each product that has a rectangle as its small picture to `target`; `end` runs after the
// last flight, at once when nothing flies.
engine::RoutineHandle FlyOfferProducts(const std::vector<ProductBasic>& products, const std::vector<engine::RectTransform*>& from,
                                       const std::string& target, std::function<void()> end) {
  Widgets::FlyingPrizesAnimator* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  bool flying = false;
  // Products and rectangles are paired by index, up to the shorter list. With three products and
  // two rectangles the third never flies, and a null rectangle skips its product. This affects the
  // animation only, not what the player receives.
  if (animator && config)
    for (size_t j = 0; j < products.size() && j < from.size(); ++j) {
      if (!from[j]) continue;
      animator->Animate(config->GetProductImageUrl(static_cast<int>(products[j].id), ProductSize::small), target, from[j],
                        static_cast<int64_t>(std::min<uint64_t>(products[j].count, INT64_MAX)), nullptr);
      flying = true;
    }
  // Here `end` runs before the function returns, so a caller's closing step can happen inside its
  // own call. The returned handle is then empty.
  if (!flying) {
    if (end) end();
    return {};
  }
  // The animator can't be null here, since `flying` is set only inside the branch that checked it.
  return animator->Flush(nullptr, std::move(end));
}

// One press, one purchase: the request helper holds the pressed button off until the purchase
// ends; the view's own answer turns every pack back on after a failure. The verified pack's goods
// are mirrored here, once, whether or not the view is still there to fly them; without it the
// bought offer ends at once.
template <class TView, class TDialog>
bool StartPackPurchase(TView* view, TDialog* model, engine::Button* pressed, const std::string& sku,
                       const std::vector<ProductBasic>& products) {
  // View and dialog are captured weakly and separately, because either may be gone by the time the
  // store answers. Sku and products are copied into the request, so they do not depend on the slot
  // that was pressed.
  auto self = view->template weak<TView>();
  std::weak_ptr<UI::IDialogViewModel> held = model->weak_from_this();
  return view->StartCallbackRequest(pressed, [held, self, sku, products](std::function<void()> done,
                                                                          std::function<void(const std::string&)> failed) {
    auto dialog = std::dynamic_pointer_cast<TDialog>(held.lock());
    if (!dialog) return failed("The offer is gone");
    dialog->PurchasePack(
        sku,
        [self, done, held, products] {
          // The goods are added before the request is released and before the view is told, so the
          // player's stats already hold them when the flights start. A view that still exists
          // decides how the dialog ends, through PurchasePackSuccess. Otherwise RemoveOffer is
          // called directly, which ends the offer for the single dialog and only hides for the
          // multiple one.
          auto bought = std::dynamic_pointer_cast<TDialog>(held.lock());
          if (bought)
            for (const ProductBasic& product : products) bought->AddProduct(product);
          done();
          if (auto* shown = self.get())
            shown->PurchasePackSuccess();
          else if (bought)
            bought->RemoveOffer();
        },
        [self, failed](const std::string& error) {
          // The request is closed first, and the view's handler follows. That handler enables all
          // packs, which undoes the lock PressPack put on the others.
          failed(error);
          if (auto* shown = self.get()) shown->PurchasePackFailed(error);
        },
        "");
  });
}


// The pressed one of the shown packs buys; while its purchase runs the other packs wait for it.
template <class TView, class TDialog, class TPack>
void PressPack(TView* view, TDialog* model, const std::vector<TPack*>& packs, const std::string& sku,
               const std::vector<ProductBasic>& products) {
  // Finds the button by sku among the active slots, so a hidden slot that still holds an old sku
  // can't match. Should two active slots share a sku, the last one is taken.
  engine::Button* pressed = nullptr;
  for (TPack* item : packs)
    if (item->sceneObject()->isActive() && item->sku() == sku) pressed = item->buyButton();
  if (!StartPackPurchase(view, model, pressed, sku, products)) return;
  // The purchase may already have failed synchronously inside StartPackPurchase, and then
  // PurchasePackFailed has already enabled every pack. Disabling the others without this check
  // would leave them locked with no answer to come. With packs A, B and C and a press on B, A and
  // C are disabled here, while B is left to the request helper.
  if (view->IsRequestRunning(pressed))
    for (TPack* item : packs)
      if (item->buyButton() != pressed) item->SetInteractable(false);
}

}  // namespace

// ---- The multiple offer's pack

void EventContestMultipleOfferPackView::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The child search is done once: Initialize calls Bind on each refill, and a list already found
  // is kept.
  if (_productView.empty() && _productViewRoot) _productViewRoot->FindComponentsInChildren(_productView, true);
}

void EventContestMultipleOfferPackView::Initialize(const Config::HelixOffer& pack, OfferItemPressed offerItemPressed) {
  Bind();
  _pack = pack;
  if (_title) _title->SetText(pack.title);
  if (!pack.products.empty()) {
    // A slot can be initialized again, so the old rectangles are dropped first. The new ones are
    // added in product order, which FlyOfferProducts needs to pair them by index. With four
    // products and three slots, three rectangles are stored: the fourth product is still sold but
    // does not fly. A pack without products skips this block and leaves the slots as they were.
    _productTransforms.clear();
    for (size_t j = 0; j < _productView.size(); ++j) {
      UI::ProductView* slot = _productView[j];
      slot->sceneObject()->SetActive(j < pack.products.size());
      if (j >= pack.products.size()) continue;
      slot->Initialize(pack.products[j]);
      _productTransforms.push_back(slot->iconRectTransform());
    }
  }
  if (_discountText) _discountText->SetText(DiscountPercentText(pack.discountMultiplier));
  // The price shown is the store's localized one, and the old price is worked out from the store's
  // numeric price and the pack's discount multiplier. If the store does not know the sku, both
  // texts keep their earlier content and the error is logged; the press handler is still set
  // below.
  if (const auto store = UI::StorePurchases::StoreProductOf(pack.sku)) {
    if (_priceText) _priceText->SetText(Utils::Extensions::TruncatePrice(store->localizedPriceString));
    if (_oldPriceText) _oldPriceText->SetText(OldPriceText(store->localizedPrice, pack.discountMultiplier));
  } else {
    Logg::LogError("Can't GetStoreProductInfoById id=" + pack.sku);
  }
  _offerItemPressed = std::move(offerItemPressed);
}

void EventContestMultipleOfferPackView::SetInteractable(bool interactable) {
  if (_buyButton) _buyButton->SetInteractable(interactable);
}

// Hands over the pack's own products and rectangles by reference. The dialog's view copies them
// before the purchase starts.
void EventContestMultipleOfferPackView::OnBuyPressed() {
  if (_offerItemPressed) _offerItemPressed(_pack.sku, _pack.products, _productTransforms);
}

// ---- Either offer

template <class TView>
EventContestOffersController* AEventContestOfferDialog<TView>::offers() const {
  return OffersOf(this->_links);
}

// Source and statistics reference are set first, then the view is filled and the completion event
// subscribed, all before the base showing is awaited. When no parameter is given, the source from
// an earlier showing stays in use.
template <class TView>
engine::Routine AEventContestOfferDialog<TView>::OnShowWith(UI::ProgressStatePtr state, const std::string* given) {
  if (given) _fromParam = *given;
  this->_customStatRef = _fromParam;
  if (auto* view = this->_view()) view->Fill();
  SubscribeEvents();
  co_await UI::ADialogWith<std::string, TView>::OnShowWith(std::move(state), given);
}

// Both ways of hiding drop the subscription, and both may run for one closing. The second call is
// harmless, because UnSubscribeEvents clears its state the first time.
template <class TView>
void AEventContestOfferDialog<TView>::OnHide() {
  UnSubscribeEvents();
  UI::ADialogWithStatistics<TView>::OnHide();
}

template <class TView>
void AEventContestOfferDialog<TView>::OnHideClick() {
  UnSubscribeEvents();
  UI::ADialogWithStatistics<TView>::OnHideClick();
}

template <class TView>
void AEventContestOfferDialog<TView>::SubscribeEvents() {
  // Dropping the previous registration first keeps a repeated showing from leaving two handlers on
  // the controller.
  UnSubscribeEvents();
  _subscribed = offers();
  if (!_subscribed) return;
  // The controller is held as a plain pointer, so this weak lifetime token is what later tells
  // whether it may still be touched.
  _subscribedLife = EventContestLifetimeOf(this->_links);
  _completedSubscription = _subscribed->onCompleted.Add(HideOf<AEventContestOfferDialog<TView>>(this->weak_from_this()));
}

template <class TView>
void AEventContestOfferDialog<TView>::UnSubscribeEvents() {
  // If the lifetime token has expired, the stored pointer must not be dereferenced, and the
  // registration is simply forgotten. Pointer and id are reset in either case.
  if (_subscribed && _completedSubscription && !_subscribedLife.expired()) _subscribed->onCompleted.RemoveRegistration(_completedSubscription);
  _subscribed = nullptr;
  _completedSubscription = 0;
}

template <class TView>
void AEventContestOfferDialog<TView>::PurchasePack(const std::string& skuId, std::function<void()> success,
                                                   std::function<void(const std::string&)> failed, const std::string& fromPlc) {
  BuyPack(offers(), skuId, std::move(success), std::move(failed), fromPlc);
}

template <class TView>
void AEventContestOfferDialog<TView>::AddProduct(const ProductBasic& product) {
  MirrorOfferProduct(this->_links, product);
}

// The template's members are defined in this source file, so the two view types that use them are
// instantiated explicitly for other translation units to link against. A further offer dialog of
// this kind needs its own line here.
template class AEventContestOfferDialog<EventContestSingleOfferDialogView>;
template class AEventContestOfferDialog<EventContestMultipleOfferDialogView>;

// ---- The single offer

bool EventContestSingleOfferDialog::queued() const {
  // The manager from the links comes first, and the global instance is the fallback. The answer is
  // false only while the event dialog is visible; with no manager at all it is true.
  const UI::UIManager* manager = _links && _links->uiManager ? _links->uiManager : (UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr);
  return !(manager && manager->IsDialogVisible<EventContestDialog>());
}

// Hides the view and then removes the offer from the controller, which is the difference from the
// multiple offer's version.
void EventContestSingleOfferDialog::RemoveOffer() {
  if (auto* view = _view()) view->Hide();
  if (EventContestOffersController* controller = offers()) controller->RemoveOffer();
}

// Zero without a controller, which Fill passes on as no time left.
int EventContestSingleOfferDialog::GetLeftTimer() const {
  EventContestOffersController* controller = offers();
  return controller ? controller->GetLeftTimer() : 0;
}

void EventContestSingleOfferDialogView::Bind() {
  if (_offerItems.empty() && _offerItemsRoot) _offerItemsRoot->FindComponentsInChildren(_offerItems, true);
}

// Title and timer are set even when there are no packs to show; the early return below affects the
// slots only.
void EventContestSingleOfferDialogView::Fill() {
  Bind();
  EventContestSingleOfferDialog* model = _model();
  auto record = EventContestOffersController::singleOfferConfig();
  if (_title) _title->SetText(record ? record->title : std::string());
  if (_timer && model) _timer->SetEndTime(Utils::DateUtils::ConvertToRemaringTime(static_cast<int64_t>(model->GetLeftTimer())));
  EventContestOffersController* controller = model ? model->offers() : nullptr;
  const auto packs = controller ? controller->GetPacks() : std::nullopt;
  // Without packs the slots stay as the template has them.
  if (!packs || packs->empty()) return;
  auto self = weak<EventContestSingleOfferDialogView>();
  bool hidden = false;
  for (size_t i = 0; i < _offerItems.size(); ++i) {
    EventContestSingleOfferPackView* slot = _offerItems[i];
    // Each slot shows the pack of the same index, and slots beyond the packs are hidden. With
    // three slots and two packs the third is hidden and one message is logged after the loop.
    // Packs beyond the slots are not shown and not logged.
    slot->sceneObject()->SetActive(i < packs->size());
    if (i >= packs->size()) {
      hidden = true;
      continue;
    }
    // The pack pointer leads into the local `packs`, which ends with this function. The press
    // handler holds the view weakly.
    slot->Initialize(&(*packs)[i], [self](const std::string& sku, const std::vector<ProductBasic>& products,
                                         const std::vector<engine::RectTransform*>& contents) {
      if (auto* view = self.get()) view->OfferItemPressed(sku, products, contents);
    });
  }
  if (hidden) Logg::LogError("[EventContestSingleOfferDialogView] offers Out of range hide other items");
}

void EventContestSingleOfferDialogView::SetPacksInteractable(bool interactable) {
  for (EventContestSingleOfferPackView* item : _offerItems) item->SetInteractable(interactable);
}

void EventContestSingleOfferDialogView::OfferItemPressed(const std::string& sku, const std::vector<ProductBasic>& products,
                                                         const std::vector<engine::RectTransform*>& contents) {
  EventContestSingleOfferDialog* model = _model();
  if (!model) return;
  // Products and rectangles are kept in the view because PurchasePackSuccess receives no arguments
  // and needs both to start the flights.
  _contents = contents;
  _products = products;
  PressPack(this, model, _offerItems, sku, products);
}

// The flight's handle is not kept, so this view does not stop it. The end handler locks the dialog
// anew and does nothing if it is gone. If no product can fly, RemoveOffer runs within this call.
void EventContestSingleOfferDialogView::PurchasePackSuccess() {
  EventContestSingleOfferDialog* model = _model();
  if (!model) return;
  std::weak_ptr<UI::IDialogViewModel> held = model->weak_from_this();
  // The bought pack ends the offer once its flights land.
  FlyOfferProducts(_products, _contents, "eventCurrency", [held] {
    if (auto dialog = std::dynamic_pointer_cast<EventContestSingleOfferDialog>(held.lock())) dialog->RemoveOffer();
  });
}

void EventContestSingleOfferDialogView::PurchasePackFailed(const std::string& error) {
  // PressPack disabled every pack but the pressed one, so all of them are turned back on for
  // another attempt.
  SetPacksInteractable(true);
  Logg::LogError("PurchasePackFailed:" + error);
}

// ---- The multiple offer's free try


// Each part is looked up until found: the template's inner components may come after this one.
void EventContestFreeTryView::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void EventContestFreeTryView::OnDestroying() {
  // A non-zero id means the handler is registered, so a view whose countdown never started has
  // nothing to remove.
  if (_timer && _timerEnded) _timer->onTimerEnded.RemoveRegistration(_timerEnded);
  _timerEnded = 0;
}

void EventContestFreeTryView::Initialize(const ProductBasic& product, Pressed pressed, int64_t freeTimer) {
  BindParts();
  _pressed = std::move(pressed);
  InitializeProduct(product);
  UpdateTimer(freeTimer);
}

void EventContestFreeTryView::InitializeProduct(const ProductBasic& product) {
  BindParts();
  _product = product;
  if (_productView) _productView->Initialize(product);
}

void EventContestFreeTryView::UpdateTimer(int64_t freeTimer) {
  BindParts();
  // `freeTimer` is a moment on the same clock as localTimeSinceStartup, not a duration. With
  // freeTimer 500 and the clock at 440, 60 seconds remain and the timer shows; at 500 nothing
  // remains and the take button shows. Less than one whole second counts as ready.
  const int64_t remaining = freeTimer - Network::ServerTime::localTimeSinceStartup();
  if (remaining < 1) {
    SetCurrentState(false);
  } else {
    SetCurrentState(true);
    if (_timer) {
      // The handler is added with the first countdown and reused by later ones. Without this check
      // each taken try would add another.
      if (!_timerEnded) {
        auto self = weak<EventContestFreeTryView>();
        _timerEnded = _timer->onTimerEnded.Add([self] {
          if (auto* view = self.get()) view->SetCurrentState(false);
        });
      }
      // The remaining seconds are moved onto the timer's own clock, because SetEndTime takes an
      // end moment and not a duration.
      _timer->SetEndTime(Widgets::TimerBase::Now() + Utils::TimeSpan::FromSeconds(remaining));
    }
  }
  // The button may still be off from the last request. Enabling it is harmless during a countdown,
  // since it is hidden then and appears ready to press when the timer ends.
  SetInteractable(true);
}

// Button and timer exclude each other: one is shown exactly when the other is hidden.
void EventContestFreeTryView::SetCurrentState(bool isTimerActive) {
  if (_buyButton) _buyButton->sceneObject()->SetActive(!isTimerActive);
  if (_timer) _timer->sceneObject()->SetActive(isTimerActive);
}

// Hides both parts, a state SetCurrentState never produces.
void EventContestFreeTryView::ClearState() {
  if (_buyButton) _buyButton->sceneObject()->SetActive(false);
  if (_timer) _timer->sceneObject()->SetActive(false);
}

void EventContestFreeTryView::SetInteractable(bool interactable) {
  if (_buyButton) _buyButton->SetInteractable(interactable);
}

void EventContestFreeTryView::OnPressed() {
  if (!_pressed) return;
  // Without a product view the rectangle is null. The try can still be taken; FlyOfferProducts
  // then skips the flight.
  engine::RectTransform* rect = _productView ? _productView->iconRectTransform() : nullptr;
  _pressed(_product, rect);
}

// ---- The multiple offer

bool EventContestMultipleOfferDialog::queued() const {
  // Same order of managers as in the single offer, but here it is the helix dialog whose
  // visibility makes the answer false.
  const UI::UIManager* manager = _links && _links->uiManager ? _links->uiManager : (UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr);
  return !(manager && manager->IsDialogVisible<EventContestHelixDialog>());
}

void EventContestMultipleOfferDialog::TryFree(std::function<void(int64_t)> success, std::function<void(const std::string&)> failed) {
  // The click is counted before the controller is looked up, so a press that fails for lack of one
  // is recorded too.
  SendPopupButtonClick("try_free", "");
  EventContestController* contest = controller();
  if (!contest) {
    if (failed) failed(EventContestHelixService::kFreeTryError);
    return;
  }
  contest->helixService().GetTryFreeReward(std::move(success), std::move(failed));
}

// Only the view is hidden. The controller is not told, so the offer can be opened again for
// another pack.
void EventContestMultipleOfferDialog::RemoveOffer() {
  if (auto* view = _view()) view->Hide();
}

void EventContestMultipleOfferDialogView::Fill() {
  // A flight left from an earlier showing is stopped before the content is replaced.
  Clear();
  auto config = EventContestOffersController::multipleOfferConfig();
  if (_title) _title->SetText(config ? config->title : std::string());
  if (_description) _description->SetText(config ? config->description : std::string());
  if (_contestFreeTry) {
    auto helix = EventContestHelixService::config();
    // The free try is a fixed product, one HelixTry, and does not come from the offer's config.
    // Without the helix config the next free moment is 0, so no countdown is due and the take
    // button shows.
    const ProductBasic freeProduct{1, ProductType::HelixTry};
    auto self = weak<EventContestMultipleOfferDialogView>();
    _contestFreeTry->Initialize(
        freeProduct,
        [self](const ProductBasic& product, engine::RectTransform* rect) {
          if (auto* view = self.get()) view->OnFreeTryItemPressed(product, rect);
        },
        helix ? int64_t{helix->nextTryFree} : 0);
  }
  FillPacks(MultiplePacks(_model() ? _model()->offers() : nullptr));
}

// Unlike the single offer, an empty list hides every slot. The log line below is written only when
// there were some packs, so that case passes without it.
void EventContestMultipleOfferDialogView::FillPacks(const std::vector<Config::HelixOffer>& packs) {
  if (_offerItems.empty() && _offerItemsRoot) _offerItemsRoot->FindComponentsInChildren(_offerItems, true);
  auto self = weak<EventContestMultipleOfferDialogView>();
  for (size_t i = 0; i < _offerItems.size(); ++i) {
    EventContestMultipleOfferPackView* slot = _offerItems[i];
    slot->sceneObject()->SetActive(i < packs.size());
    if (i >= packs.size()) continue;
    slot->Initialize(packs[i], [self](const std::string& sku, const std::vector<ProductBasic>& products,
                                      const std::vector<engine::RectTransform*>& contents) {
      if (auto* view = self.get()) view->OfferItemPressed(sku, products, contents);
    });
  }
  if (!packs.empty() && _offerItems.size() > packs.size()) Logg::DebugLog("[EventContestMultipleOfferDialogView] more slots than packs: the rest are hidden");
}

void EventContestMultipleOfferDialogView::SetPacksInteractable(bool interactable) {
  for (EventContestMultipleOfferPackView* item : _offerItems) item->SetInteractable(interactable);
}

void EventContestMultipleOfferDialogView::OfferItemPressed(const std::string& sku, const std::vector<ProductBasic>& products,
                                                           const std::vector<engine::RectTransform*>& contents) {
  EventContestMultipleOfferDialog* model = _model();
  if (!model) return;
  _contents = contents;
  _products = products;
  PressPack(this, model, _offerItems, sku, products);
}

// The handle is kept here, so that hiding the dialog or filling it again can stop the flights.
void EventContestMultipleOfferDialogView::PurchasePackSuccess() {
  EventContestMultipleOfferDialog* model = _model();
  if (!model) return;
  std::weak_ptr<UI::IDialogViewModel> held = model->weak_from_this();
  // The offer stays for another pack: only this dialog closes once the flights land.
  _prizesAnimationCoroutine = FlyOfferProducts(_products, _contents, "all", [held] {
    if (auto dialog = std::dynamic_pointer_cast<EventContestMultipleOfferDialog>(held.lock())) dialog->RemoveOffer();
  });
}

void EventContestMultipleOfferDialogView::PurchasePackFailed(const std::string& error) {
  SetPacksInteractable(true);
  Logg::LogError("PurchasePackFailed:" + error);
}

void EventContestMultipleOfferDialogView::OnFreeTryItemPressed(const ProductBasic& product, engine::RectTransform* rect) {
  EventContestMultipleOfferDialog* model = _model();
  // The request is tied to the take button, so without that button no request is started.
  if (!model || !_contestFreeTry || !_contestFreeTry->buyButton()) return;
  // Stored in the same fields a bought pack uses, which lets TryFreeSuccess credit and fly the try
  // in the same way. A null rectangle is allowed.
  _contents = {rect};
  _products = {product};
  // The try goes once: the request helper holds the take button off until the server answered.
  auto self = weak<EventContestMultipleOfferDialogView>();
  std::weak_ptr<UI::IDialogViewModel> held = model->weak_from_this();
  StartCallbackRequest(_contestFreeTry->buyButton(), [held, self](std::function<void()> done, std::function<void(const std::string&)> failed) {
    auto dialog = std::dynamic_pointer_cast<EventContestMultipleOfferDialog>(held.lock());
    if (!dialog) return failed("The offer is gone");
    dialog->TryFree(
        [self, done](int64_t next) {
          done();
          if (auto* view = self.get()) view->TryFreeSuccess(next);
        },
        [self, failed](const std::string& error) {
          failed(error);
          if (auto* view = self.get()) view->TryFreeFailed(error);
        });
  });
}

// The try is added to the stats before its flight starts, so stopping the flight does not lose it.
// The countdown is set in the flight's end handler; if nothing can fly, it starts within this
// call.
void EventContestMultipleOfferDialogView::TryFreeSuccess(int64_t nextTryFree) {
  EventContestMultipleOfferDialog* model = _model();
  if (!model) return;
  for (const ProductBasic& product : _products) model->AddProduct(product);
  auto self = weak<EventContestMultipleOfferDialogView>();
  // The countdown to the next try starts as the flights end.
  _prizesAnimationCoroutine = FlyOfferProducts(_products, _contents, "all", [self, nextTryFree] {
    if (auto* view = self.get())
      if (view->_contestFreeTry) view->_contestFreeTry->UpdateTimer(nextTryFree);
  });
}

void EventContestMultipleOfferDialogView::TryFreeFailed(const std::string& error) {
  // A failed attempt leaves the countdown untouched, so the try can be asked for again at once.
  if (_contestFreeTry) _contestFreeTry->SetInteractable(true);
  Logg::LogError("TryFreeFailed:" + error);
}

bool EventContestMultipleOfferDialogView::flightRunning() const { return _prizesAnimationCoroutine.IsRunning(); }

// The flights are stopped before the base class hides the view.
void EventContestMultipleOfferDialogView::OnHide() {
  Clear();
  UI::AnimatedAppearDialogView<EventContestMultipleOfferDialog>::OnHide();
}

// Also called before anything has flown, when the handle is still empty. Resetting it afterwards
// leaves no stopped flight behind for flightRunning to ask about.
void EventContestMultipleOfferDialogView::Clear() {
  engine::Routines::Stop(_prizesAnimationCoroutine);
  _prizesAnimationCoroutine = {};
}

}  // namespace Vorl::FeatureDialogs
