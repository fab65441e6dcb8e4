/*
 * Fills the bank's offer widgets from the configuration and runs their purchases.
 * ActivateCurrentWidget hides the collected views, picks the kinds that are switched on, and
 * InitializeByType hands each view its controller, so SetupDependencies has to come first. A
 * view's Initialize binds its parts, hides itself, checks that there is an offer, and then shows
 * itself and starts its countdown. A press travels from the item view to PurchaseItem or
 * PurchaseEffect and on to the offer's controller, which answers through callbacks. Those
 * callbacks hold a weak pointer to the view's _life, which tells them whether the view still
 * exists.
 */
#include "shop/payments/bank/BankWidgetController.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include <algorithm>
#include <cstdlib>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/utils/text/DateUtils.h"
#include "net/records/EventContestRecords.h"
#include "data/config/GameConfig.h"
#include "data/config/OffersConfigRecords.h"
#include "net/records/PetRecords.h"
#include "net/records/GoodsRecords.h"
#include "shop/payments/bank/EventContestSingleOfferPackView.h"
#include "ui/framework/StorePurchases.h"
#include "shop/payments/bank/OfferItemViews.h"
#include "engine/loop/Scene.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/events/EventContestOffersController.h"
#include "progress/pets/PetOffersController.h"
#include "progress/pets/PetRealOfferWidgetContentItemView.h"
#include "shop/offers/RichEffectOffersController.h"
#include "shop/offers/ValueOffersController.h"
#include "shop/payments/bank/BankMagicBoxWidgets.h"
#include "shop/payments/bank/OfferPackItemView.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Payments {
VORL_PART_BINDING(Widgets::Timer);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Vorl::FeatureDialogs::RichEffectPriceButtonView);
VORL_PART_BINDING(RemoteRawImage);

using Config::BankWidgetType;

namespace {

// Null stands for three cases alike: the bank module is off, its configuration is absent, or it
// has no widget record. Callers need only the one null check.
std::shared_ptr<Config::BankWidgetConfig> WidgetRecord() {
  if (!GameConfig::ModuleEnabled<Config::BankConfig>()) return nullptr;
  auto bank = GameConfig::ModuleConfig<Config::BankConfig>();
  return bank ? bank->widget : nullptr;
}

void LogPurchaseFailed(const std::string& error) { Logg::LogError("PurchasePackFailed:" + error); }

}  // namespace

// ---- BankWidgetViewBase

void BankWidgetViewBase::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

// Passes on a hide that did not come through SetActive, so that OnDeactivated is reached on either
// path.
void BankWidgetViewBase::OnHidden() { OnDeactivated(); }

void BankWidgetViewBase::SetActive(bool value) {
  // Runs before the object is switched off, and also when the view is already hidden: activation
  // hides every view and a view's Initialize then hides it again. An override of OnDeactivated
  // must therefore bear repeated calls.
  if (!value) OnDeactivated();
  sceneObject()->SetActive(value);
}

bool BankWidgetViewBase::isShown() const { return sceneObject()->isActive(); }

// Reads the seconds through the virtual GetLeftTimer, which asks the controller stored by the
// derived view. The derived Initialize must store that controller before it calls the base one, or
// the countdown starts from zero.
void BankWidgetViewBase::InitializeTimer() {
  if (!_timer) return;
  _timer->AddTimeConvert(this, [](Utils::TimeSpan remaining) { return Utils::DateUtils::ConvertToShortClockFormat(remaining, 4); });
  // The end is an absolute time, so 90 seconds left gives now plus 90. A negative remainder is
  // raised to 0 and never puts the end in the past.
  _timer->SetEndTime(Widgets::TimerBase::Now().AddSeconds(std::max(GetLeftTimer(), 0)));
}

// ---- BankWidgetController

void BankWidgetController::OnCreated() { CollectWidgets(); }

// Builds the list of kinds and views once. It is called both on creation and on each activation,
// and a filled list is left alone, since a second pass would enter each view twice. An empty
// result is not final: the next call searches again.
void BankWidgetController::CollectWidgets() {
  if (!_widgetComponents.empty()) return;
  std::vector<BankWidgetViewBase*> views;
  sceneObject()->FindComponentsInChildren<BankWidgetViewBase>(views, true);
  for (BankWidgetViewBase* view : views) {
    // A view may serve several kinds: "2,5".
    const auto types = engine::TemplateValue(view->sceneObject(), "widgetType");
    // A view without the layout value has no kind and stays out of the list, so neither GetWidget
    // nor HideAllWidgets reaches it.
    if (!types) continue;
    for (const char* at = types->c_str(); *at;) {
      char* end = nullptr;
      const long type = std::strtol(at, &end, 10);
      // No digits were read, so the rest of the text is given up. With "2;5" the first pass stores
      // 2 and stops at the semicolon, and the second pass reads nothing there and ends; without
      // this break the loop would never advance.
      if (end == at) break;
      _widgetComponents.push_back({static_cast<BankWidgetType>(type), view});
      // Steps over one comma. For "2,5" the first pass stores 2 and moves to "5", the second
      // stores 5 and stands at the terminator, which leaves two entries that share one view.
      at = *end == ',' ? end + 1 : end;
    }
  }
}

// Keeps plain pointers without owning them, so the controllers must outlive this widget's use of
// them. A null one is tolerated: its offer is left out, or its view ignores presses.
void BankWidgetController::SetupDependencies(ValueOffersController* valueOffersController, PetOffersController* petOffersController,
                                             RichEffectOffersController* richEffectOffersController,
                                             EventContestOffersController* eventContestOffersController) {
  _valueOffersController = valueOffersController;
  _petOffersController = petOffersController;
  _richEffectOffersController = richEffectOffersController;
  _eventContestOffersController = eventContestOffersController;
}

bool BankWidgetController::isBankWidgetInactive() {
  auto widget = WidgetRecord();
  return !widget || widget->type == BankWidgetType::None;
}

// Looks only at the configuration, unlike the rich-effect check, which asks the offer's
// controller. An empty content list still counts as active here; the pet view itself then stays
// hidden.
bool BankWidgetController::isPetWidgetInactive() {
  return !GameConfig::ModuleConfig<Config::PetOffersConfig>() || !GameConfig::ModuleEnabled<Config::PetOffersConfig>();
}

bool BankWidgetController::isrichEffectWidgetInactive() const {
  return !_richEffectOffersController || !_richEffectOffersController->isEnabled();
}

void BankWidgetController::ActivateCurrentWidget(bool isAdditionalOffersEnabled) {
  // The views' components may come after the controller's own as the layout is made.
  CollectWidgets();
  // Starts from nothing shown, so a kind that was visible after an earlier call and no longer
  // applies does not linger.
  HideAllWidgets();
  bool showing = false;
  if (!isBankWidgetInactive()) {
    // The record can be read without a null check because isBankWidgetInactive has just ruled out
    // a missing one.
    const BankWidgetType type = WidgetRecord()->type;
    InitializeByType(type, GetWidget(type));
    showing = true;
  }
  if (isAdditionalOffersEnabled) {
    const std::pair<bool, BankWidgetType> additional[] = {
        {!isPetWidgetInactive(), BankWidgetType::PetOffer},
        {!isrichEffectWidgetInactive(), BankWidgetType::RichEffectOffer},
        {_eventContestOffersController && _eventContestOffersController->isSingleOfferEnabled(), BankWidgetType::EventContestSingleOffer}};
    // These kinds are independent of the configured one and of each other, so several views can be
    // visible at once. If two kinds are served by the same view, the later initialization replaces
    // the earlier.
    for (const auto& [on, type] : additional) {
      if (!on) continue;
      InitializeByType(type, GetWidget(type));
      showing = true;
    }
  }
  // Visible whenever a kind was taken, even when its view then found no offer to show.
  sceneObject()->SetActive(showing);
}

BankWidgetViewBase* BankWidgetController::GetWidget(BankWidgetType type) const {
  // The first entry wins when several views name the same kind, in the order in which the views
  // were found.
  for (const BankWidgetComponent& component : _widgetComponents)
    if (component.type == type) return component.widget;
  Logg::LogError(std::string("Can't find widget component with type=") + Records::EnumName(type));
  return nullptr;
}

// Each view's own Initialize takes a different controller and is not virtual, hence the cast to
// the concrete type. A view whose class does not fit its kind is passed over without a message and
// stays hidden, as HideAllWidgets left it. A new kind needs a case here.
void BankWidgetController::InitializeByType(BankWidgetType type, BankWidgetViewBase* widgetViewBase) {
  if (!widgetViewBase) return;
  switch (type) {
    case BankWidgetType::SingleOffer:
      if (auto* view = dynamic_cast<BankWidgetViewSingleOffer*>(widgetViewBase)) view->Initialize(_valueOffersController);
      break;
    case BankWidgetType::TripleNoviceOffer:
    case BankWidgetType::DoubleSelectOffer:
      if (auto* view = dynamic_cast<BankWidgetViewTripleNoviceOffer*>(widgetViewBase)) view->Initialize(_valueOffersController);
      break;
    case BankWidgetType::MagicBoxSingleOffer:
      if (auto* view = dynamic_cast<BankWidgetViewSingleMagicBox*>(widgetViewBase)) view->Initialize();
      break;
    case BankWidgetType::PetOffer:
      if (auto* view = dynamic_cast<BankWidgetViewPetOffer*>(widgetViewBase)) view->Initialize(_petOffersController);
      break;
    case BankWidgetType::RichEffectOffer:
      if (auto* view = dynamic_cast<BankWidgetRichEffectView*>(widgetViewBase)) view->Initialize(_richEffectOffersController);
      break;
    case BankWidgetType::EventContestSingleOffer:
      if (auto* view = dynamic_cast<BankWidgetViewEventContestSingleOffer*>(widgetViewBase))
        view->Initialize(_eventContestOffersController);
      break;
    default:
      break;
  }
}

void BankWidgetController::HideAllWidgets() {
  for (const BankWidgetComponent& component : _widgetComponents)
    if (component.widget) component.widget->SetActive(false);
}

// ---- The value offers

void BankWidgetValueOfferView::OnCreated() { BindParts(); }

// Runs on creation and again at every Initialize, as the layout may not have made the parts at the
// first call. The item search is skipped once it has found something, which keeps the items from
// being collected twice.
void BankWidgetValueOfferView::BindParts() {
  BankWidgetViewBase::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_contentItemViews.empty()) sceneObject()->FindComponentsInChildren<FeatureDialogs::ValueOfferContentItemViewTMP>(_contentItemViews, true);
}

int BankWidgetValueOfferView::GetLeftTimer() const { return _valueOffersController ? _valueOffersController->GetLeftTimer() : 0; }

void BankWidgetValueOfferView::Initialize(ValueOffersController* controller) {
  BindParts();
  _valueOffersController = controller;
  // Hidden first, so that each early return below leaves the widget out of sight, even if it
  // showed an offer before.
  SetActive(false);
  auto record = GameConfig::ModuleConfig<Config::ValueOffersConfig>();
  if (!record || !GameConfig::ModuleEnabled<Config::ValueOffersConfig>() || !record->activeOffer ||
      record->activeOffer->content.empty() || _contentItemViews.empty())
    return;
  const Config::ValueOffer& offer = *record->activeOffer;
  SetActive(true);
  BankWidgetViewBase::Initialize();
  // A token for the view's lifetime: _life dies with the view, and the weak copy then reports
  // expired. The callbacks test it before they touch this, because an item or the store may answer
  // after the view is gone.
  std::weak_ptr<char> life = _life;
  for (size_t i = 0; i < _contentItemViews.size(); ++i) {
    size_t index = i;
    if (i >= offer.content.size()) {
      // The layout has more items than the offer contents: the first one repeats.
      Logg::LogError("Out of range");
      // With three items in the layout and two contents, the items get contents 0, 1 and 0. The
      // index is valid because an empty content list was turned away above.
      index = 0;
    }
    // The bank stays whatever the store does: no way to close it is given.
    _contentItemViews[i]->Initialize(
        offer.content[index],
        [this, life](const std::string& sku, const std::vector<ProductBasic>& products, const std::vector<engine::RectTransform*>& contents,
                     bool) {
          if (!life.expired()) PurchaseItem(sku, products, contents);
        },
        nullptr);
  }
  if (_title) _title->SetText(offer.title);
  SetButtonsInteractable(true);
}

void BankWidgetValueOfferView::SetButtonsInteractable(bool value) {
  for (auto* item : _contentItemViews) item->SetButtonInteractable(value);
}

// Starts one purchase and remembers what to show when it succeeds. The buttons go off before the
// request, since a second press would overwrite _products and _contents while the first is still
// running.
void BankWidgetValueOfferView::PurchaseItem(const std::string& sku, const std::vector<ProductBasic>& products,
                                            const std::vector<engine::RectTransform*>& contents) {
  if (!_valueOffersController) return;
  SetButtonsInteractable(false);
  // Every hold must be matched by a release. The failure callback releases at once, success
  // without a view releases in its own callback, and success with a view releases when the flight
  // of the products ends.
  HoldCoinsForPurchase(true);
  _products = products;
  _contents = contents;
  std::weak_ptr<char> life = _life;
  _valueOffersController->PurchasePack(
      sku,
      [this, life] {
        if (!life.expired()) OnPurchaseSuccess();
        else HoldCoinsForPurchase(false);
      },
      [this, life](const std::string& error) {
        // Released before the lifetime check: the hold is not tied to the view and has to end even
        // when the view is gone.
        HoldCoinsForPurchase(false);
        if (life.expired()) return;
        SetButtonsInteractable(true);
        LogPurchaseFailed(error);
      },
      _fromPlc);
}

// Adds the products first, then starts their flight, and removes the offer only when the flight
// has ended. The buttons stay off after a success; the next Initialize turns them on again.
void BankWidgetValueOfferView::OnPurchaseSuccess() {
  // Every bought product is mirrored the same way, league points included, in the one-item and
  // the several-item views alike; the offer's controller leaves the coins to the server's balance.
  for (const ProductBasic& product : _products) _valueOffersController->AddProduct(product);
  std::weak_ptr<char> life = _life;
  // Copied to a local so that the closing callback can run without reading the view's fields. That
  // callback frees the coins in any case and removes the offer only if the view is still there.
  ValueOffersController* controller = _valueOffersController;
  FlyProducts(_products, _contents, [controller, life] {
    HoldCoinsForPurchase(false);
    if (!life.expired() && controller) controller->RemoveOffer();
  });
  _products.clear();
  _contents.clear();
}

// ---- The pet offer

void BankWidgetViewPetOffer::OnCreated() { BindParts(); }

void BankWidgetViewPetOffer::BindParts() {
  BankWidgetViewBase::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!widgetContentItemView) widgetContentItemView = sceneObject()->FindComponentInChildren<PetRealOfferWidgetContentItemView>(true);
}

int BankWidgetViewPetOffer::GetLeftTimer() const { return _petOffersController ? _petOffersController->GetLeftTimer() : 0; }

// Shows the first entry of the pet offer's content; further entries are not used by this widget.
// The view stays hidden when the configuration is off or empty, or when the layout has no item
// view.
void BankWidgetViewPetOffer::Initialize(PetOffersController* controller) {
  BindParts();
  _petOffersController = controller;
  SetActive(false);
  auto record = GameConfig::ModuleConfig<Config::PetOffersConfig>();
  if (!record || !GameConfig::ModuleEnabled<Config::PetOffersConfig>() || record->content.empty() || !widgetContentItemView) return;
  SetActive(true);
  BankWidgetViewBase::Initialize();
  std::weak_ptr<char> life = _life;
  widgetContentItemView->Initialize(record->content.front(), [this, life](const std::string& sku) {
    if (!life.expired()) PurchaseItem(sku);
  });
  if (_title) _title->SetText(record->title);
  widgetContentItemView->SetButtonInteractable(true);
}

// Hands the press to _presses together with the buy button, and reports the outcome back through
// done or failed. Exactly one of the two is called by each controller callback, so both paths must
// keep their call.
void BankWidgetViewPetOffer::PurchaseItem(const std::string& sku) {
  if (!_petOffersController || !widgetContentItemView) return;
  std::weak_ptr<char> life = _life;
  // The controller and the place are copied because the success path below works without the view:
  // it shows the reward and removes the offer even after the widget is destroyed. It relies on the
  // controller outliving the purchase.
  PetOffersController* controller = _petOffersController;
  const std::string place = _fromPlc;
  _presses.StartCallback(
      widgetContentItemView->buyButton(),
      [controller, life, sku, place](std::function<void()> done, std::function<void(const std::string&)> failed) {
        controller->PurchasePack(
            sku,
            // The server has verified the pack and credited its pets and food: what came is
            // shown, and the offer ends whether or not the bank still shows its widget.
            [controller, done, sku] {
              done();
              controller->ShowRewardedDialog(sku);
              controller->RemoveOffer();
            },
            [life, failed](const std::string& error) {
              // Called before the lifetime check, so the request learns of the failure in either
              // case; only the log entry depends on the view.
              failed(error);
              if (!life.expired()) LogPurchaseFailed(error);
            },
            place);
      },
      UI::RequestControls::Holder{nullptr, [life] { return !life.expired(); }});
}

// ---- The rich-effect offer

void BankWidgetRichEffectView::OnCreated() { BindParts(); }

void BankWidgetRichEffectView::BindParts() {
  BankWidgetViewBase::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

int BankWidgetRichEffectView::GetLeftTimer() const {
  return _richEffectOffersController ? _richEffectOffersController->GetLeftTimer() : 0;
}

// Fills the widget from the controller's current offer. The offer must have at least one entry and
// a type other than none, which also makes the later front() call valid.
void BankWidgetRichEffectView::Initialize(RichEffectOffersController* controller) {
  BindParts();
  _richEffectOffersController = controller;
  SetActive(false);
  auto offer = controller && controller->isEnabled() ? controller->offer() : nullptr;
  if (!offer || offer->offersData.empty() || offer->offerType == Config::RichEffectOfferType::none) return;
  SetActive(true);
  BankWidgetViewBase::Initialize();
  if (_title) _title->SetText(offer->widgetTitle);
  if (_description) _description->SetText(offer->widgetDescription);
  std::weak_ptr<char> life = _life;
  // Captures by reference, which holds only because it is used within this call. The press handler
  // made inside it lives longer and therefore captures this and life by value.
  auto bind = [&](FeatureDialogs::RichEffectPriceButtonView* button, PurchasedItem type) {
    if (!button) return;
    // The enum values double as positions in offersData: buyForWhile is entry 0 and buyForever
    // entry 1. With one entry, 1 < 1 is false and the second button is hidden. Reordering either
    // the enum or the data would sell the wrong entry.
    const auto index = static_cast<size_t>(type);
    // An offer with one entry sells only that one: the other button has nothing to sell.
    button->sceneObject()->SetActive(index < offer->offersData.size());
    if (index >= offer->offersData.size()) return;
    button->Initialize(
        [this, life](FeatureDialogs::RichEffectPriceButtonView::PriceButtonType pressed) {
          if (!life.expired()) PurchaseEffect(static_cast<PurchasedItem>(pressed));
        },
        offer->offersData[index], static_cast<FeatureDialogs::RichEffectPriceButtonView::PriceButtonType>(type));
  };
  bind(_buyForWhilePriceButton, PurchasedItem::buyForWhile);
  bind(_buyForeverPriceButton, PurchasedItem::buyForever);
  // Dropped first, so that an offer without effects does not keep the preview of the one before.
  // OnPreviewClick then opens no dialog.
  _previewEffect.reset();
  if (const auto& effects = offer->offersData.front().effects) {
    auto all = effects->allEffects();
    if (!all.empty()) _previewEffect = std::make_shared<EffectItem>(all.front());
    if (_effectPreview && _previewEffect) _effectPreview->Load(effects->GetEffectImgUrl(*_previewEffect), 0.3f, {}, {}, 1.0f);
  }
}

void BankWidgetRichEffectView::PurchaseEffect(PurchasedItem type) {
  auto offer = _richEffectOffersController ? _richEffectOffersController->offer() : nullptr;
  const auto index = static_cast<size_t>(type);
  // The cast turns none, which is -1, into a very large index, so the range check would refuse it
  // too.
  if (!offer || type == PurchasedItem::none || index >= offer->offersData.size()) return;
  // Sent before the check for a running purchase, so a press that is then refused is counted as
  // well.
  Statistic::Send(kStatisticKey, kStatisticValue, kStatisticPlace, type == PurchasedItem::buyForWhile ? "buy_temp" : "buy_constant");
  // One purchase at a time: a press while one runs is refused.
  if (_purchasedItemIndex != PurchasedItem::none) return;
  _purchasedItemIndex = type;
  std::weak_ptr<char> life = _life;
  _richEffectOffersController->PurchasePack(
      offer->offersData[index].sku,
      [this, life, offer] {
        if (life.expired()) return;
        // Read before the marker is reset, as the reset would lose which entry was bought. The
        // marker is cleared before CompletePurchasing, so a new purchase is possible from then on.
        const auto bought = static_cast<size_t>(_purchasedItemIndex);
        _purchasedItemIndex = PurchasedItem::none;
        if (bought < offer->offersData.size() && offer->offersData[bought].effects)
          _richEffectOffersController->CompletePurchasing(*offer->offersData[bought].effects);
      },
      [this, life](const std::string& error) {
        if (!life.expired()) OnPurchaseFailed(error);
      },
      _fromPlc);
}

// Clears the marker that PurchaseEffect checks; if it stayed set, each later press would be
// refused. Both buttons are enabled again, whichever was pressed.
void BankWidgetRichEffectView::OnPurchaseFailed(const std::string& error) {
  Logg::LogError("PurchasePack on OnFailed:" + error);
  _purchasedItemIndex = PurchasedItem::none;
  if (_buyForWhilePriceButton) _buyForWhilePriceButton->SetInteractable(true);
  if (_buyForeverPriceButton) _buyForeverPriceButton->SetInteractable(true);
}

void BankWidgetRichEffectView::OnPreviewClick() {
  Statistic::Send(kStatisticKey, kStatisticValue, kStatisticPlace, "play_preview");
  // The click is counted even when there is no effect to play or no dialog opener yet.
  if (!_previewEffect || !UI::Openers::hasInstance()) return;
  UI::Openers::instance()->ShowDialogOverOthers<UI::PreviewRichEffectDialogKey>(
      UI::PreviewRichEffectParameters{_previewEffect->type, _previewEffect->version, _previewEffect->effectId}, false);
}

// ---- The event's single offer

void BankWidgetViewEventContestSingleOffer::OnCreated() { BindParts(); }

void BankWidgetViewEventContestSingleOffer::BindParts() {
  BankWidgetViewBase::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_offerPackView) _offerPackView = sceneObject()->FindComponentInChildren<FeatureDialogs::EventContestSingleOfferPackView>(true);
}

int BankWidgetViewEventContestSingleOffer::GetLeftTimer() const {
  return _eventContestOffersController ? _eventContestOffersController->GetLeftTimer() : 0;
}

// Takes the offer from the controller and not from the configuration directly. Only the first pack
// is shown, and the widget still appears with its title when there is no pack.
void BankWidgetViewEventContestSingleOffer::Initialize(EventContestOffersController* controller) {
  BindParts();
  _eventContestOffersController = controller;
  SetActive(false);
  if (!controller || !controller->isSingleOfferEnabled()) return;
  SetActive(true);
  BankWidgetViewBase::Initialize();
  auto record = controller->singleOfferConfig();
  const auto packs = controller->GetPacks();
  std::weak_ptr<char> life = _life;
  if (_offerPackView) {
    // Without a pack the view shows nothing to buy.
    _offerPackView->Initialize(packs && !packs->empty() ? &packs->front() : nullptr,
                               [this, life](const std::string& sku, const std::vector<ProductBasic>& products,
                                            const std::vector<engine::RectTransform*>& contents) {
                                 if (!life.expired()) PurchaseItem(sku, products, contents);
                               });
    _offerPackView->SetButtonInteractable(packs && !packs->empty());
    // The widget offers nothing it cannot sell: no pack, or one the store does not price, shows
    // no button.
    const bool priced = packs && !packs->empty() && UI::StorePurchases::StoreProductOf(packs->front().sku).has_value();
    if (auto* button = _offerPackView->buyButton()) button->sceneObject()->SetActive(priced);
  }
  if (_title) _title->SetText(record ? record->widgetTitle : std::string());
  if (_description) _description->SetText(record ? record->widgetDescription : std::string());
}

void BankWidgetViewEventContestSingleOffer::PurchaseItem(const std::string& sku, const std::vector<ProductBasic>& products,
                                                         const std::vector<engine::RectTransform*>& contents) {
  if (!_eventContestOffersController) return;
  // Blocks a second press while the purchase runs. A failure enables the button again, while after
  // a success it stays off until the next Initialize.
  if (_offerPackView) _offerPackView->SetButtonInteractable(false);
  _products = products;
  _contents = contents;
  std::weak_ptr<char> life = _life;
  EventContestOffersController* controller = _eventContestOffersController;
  controller->PurchasePack(
      sku,
      [this, life, controller] {
        if (life.expired()) return;
        // The server credits the pack (its verified purchase, the status and the currency push);
        // the widget only flies what it gave.
        FlyProducts(
            _products, _contents,
            [controller, life] {
              // The offer is removed at the end of the flight, and only if the view still exists
              // by then.
              if (!life.expired()) controller->RemoveOffer();
            },
            "eventCurrency");
        _products.clear();
        _contents.clear();
      },
      [this, life](const std::string& error) {
        if (life.expired()) return;
        if (_offerPackView) _offerPackView->SetButtonInteractable(true);
        LogPurchaseFailed(error);
      },
      _fromPlc);
}

}  // namespace Vorl::Payments

namespace {
// Runs during static initialization for its side effect; the constant itself is not read. The
// strings are the names under which the component registry knows the classes, so they must match
// the names it is asked for.
[[maybe_unused]] const bool kBankWidgetsRegistered = [] {
  using namespace Vorl::Payments;
  engine::ComponentRegistry::Register<BankWidgetController>("BankWidgetController");
  engine::ComponentRegistry::Register<BankWidgetViewSingleOffer>("BankWidgetViewSingleOffer");
  engine::ComponentRegistry::Register<BankWidgetViewTripleNoviceOffer>("BankWidgetViewTripleNoviceOffer");
  engine::ComponentRegistry::Register<BankWidgetViewPetOffer>("BankWidgetViewPetOffer");
  engine::ComponentRegistry::Register<BankWidgetRichEffectView>("BankWidgetRichEffectView");
  engine::ComponentRegistry::Register<BankWidgetViewEventContestSingleOffer>("BankWidgetViewEventContestSingleOffer");
  return true;
}();
}  // namespace
