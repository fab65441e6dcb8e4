/*
 * Runs the coin bank: the grid of packs, the rows above it for adverts, offers and the pass
 * promotion, and the purchase started from a pack. The model follows the offer controllers while
 * shown and carries out purchases; the view builds cells, reuses them through a pool and sizes the
 * scroll area. A press goes from cell to view to model and on to the payments facade, and the
 * outcome returns to both the cell and the status text. Controllers belong to an account session,
 * so its lifetime token is checked before many of their uses. Rebuilds wait until purchases and
 * coin flights end.
 */
#include "dialogs/shop/BankDialog.h"

#include <cstdlib>
#include "app/shell/LocalizationData.h"
#include "progress/pass/VorlPassController.h"
#include "engine/ui/Markup.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include "ui/widgets/ProductsUtils.h"

#include <ctime>

#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "net/records/NiceOfferRecords.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/SalesConfigRecords.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/bank/BankPack.h"
#include "shop/payments/bank/BankPopupBonus.h"
#include "shop/payments/bank/BankMagicBoxWidgets.h"
#include "shop/payments/bank/BankWidgetController.h"
#include "progress/events/EventContestOffersController.h"
#include "progress/inventory/MagicBoxesController.h"
#include "progress/pets/PetOffersController.h"
#include "shop/offers/RichEffectOffersController.h"
#include "shop/offers/ValueOffersController.h"
#include "net/records/OffersRecords.h"
#include "shop/offers/AdPointType.h"
#include "shop/offers/AdsRewardButtons.h"
#include "shop/offers/Advertising.h"
#include "shop/offers/DoubleRewardedChangeController.h"
#include "shop/offers/RewardedVideoAvailabilityController.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiLayout.h"
#include "shop/offers/TripleOfferController.h"
#include "shop/payments/LandingPageController.h"
#include "shop/payments/store/PaymentPrivacy.h"
#include "shop/payments/store/PaymentStore.h"
#include "shop/payments/store/PaymentUdp.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"

namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(engine::Text);

// Without the payments set up there would be nothing to sell, so the bank refuses to open until
// they are.
bool BankDialog::CanShow() { return UI::Openers::hasInstance() && UI::Openers::instance()->PaymentsInitialized(); }

namespace {
// Brings both forms of the parameter to one: a bare string is the place alone, with no packs and
// no preview, so PacksFor goes to the payments facade for the list.
BankDialogParameters Resolved(const BankShowParameter& parameter) {
  if (auto* place = std::get_if<std::string>(&parameter)) return BankDialogParameters{*place, {}, false};
  return std::get<BankDialogParameters>(parameter);
}
}  // namespace


void BankDialog::OnParameter(const BankShowParameter& parameter) {
  _fromPlace = Resolved(parameter).fromPlace;
  // The same place serves the purchase statistics and the dialog's own button statistics.
  _customStatPlc = _fromPlace;
}

engine::Routine BankDialog::OnShowWith(UI::ProgressStatePtr state, const BankShowParameter* given) {
  co_await ADialogWith::OnShowWith(std::move(state), given);
  // Subscribes once the base has finished showing, so the handlers find a filled view.
  Subscribe();
}

// Connects the controllers' events to this dialog for as long as it is shown. Each controller is
// optional, and the list of registrations is what Unsubscribe later walks to undo exactly these.
void BankDialog::Subscribe() {
  // A second show without a hide in between would otherwise register every handler twice.
  Unsubscribe();
  const DialogsCollaborators* game = app();
  if (!game || game->lifetime.expired()) return;
  // Kept beside the raw event pointers: they may be followed only while this token lives.
  _subscribedLife = game->lifetime;
  auto on = [this](Utils::Event<>* event, void (BankDialog::*handler)()) {
    if (!event) return;
    _subscriptions.emplace_back(event, event->Add([this, handler] { (this->*handler)(); }));
  };
  if (auto* doubled = game->doubleRewardedChangeController) on(&doubled->onDoubleRewardChange, &BankDialog::OnDoubleRewardDoubleRewardedChange);
  if (auto* videos = game->rewardedVideoAvailabilityController)
    on(&videos->onRewardedVideoChange, &BankDialog::OnDoubleRewardDoubleRewardedChange);
  if (auto* value = game->valueOffersController) {
    on(&value->onCompleted, &BankDialog::OnValueOfferUpdated);
    on(&value->onStarted, &BankDialog::OnValueOfferUpdated);
  }
  if (auto* pets = game->petOffersController) {
    on(&pets->onCompleted, &BankDialog::OnPetOfferUpdated);
    on(&pets->onStarted, &BankDialog::OnPetOfferUpdated);
  }
  if (auto* rich = game->richEffectOffersController) {
    on(&rich->onCompleted, &BankDialog::OnRichEffectUpdated);
    on(&rich->onStarted, &BankDialog::OnRichEffectUpdated);
  }
  if (auto* boxes = game->magicBoxesController) {
    on(&boxes->onReset, &BankDialog::OnMagicBoxUpdated);
    on(&boxes->initialized, &BankDialog::OnMagicBoxUpdated);
    on(&boxes->magicboxesDisabled, &BankDialog::OnMagicBoxUpdated);
  }
  if (auto* event = game->eventContestOffersController) {
    on(&event->onStarted, &BankDialog::OnEventContestOfferUpdated);
    on(&event->onCompleted, &BankDialog::OnEventContestOfferUpdated);
  }
}

void BankDialog::Unsubscribe() {
  // The controllers go with their session: a hide after the logout has nothing left to undo.
  if (!_subscribedLife.expired())
    for (auto& [event, id] : _subscriptions) event->RemoveRegistration(id);
  // Cleared even when the session is gone, since the pointers in the list are then dangling and
  // must not meet a later Unsubscribe.
  _subscriptions.clear();
  _subscribedLife.reset();
}

bool BankDialog::isCoinsAnimating() const {
  const BankDialogView* shown = _view();
  return shown && shown->isCoinsAnimating();
}

void BankDialog::OnDoubleRewardDoubleRewardedChange() {
  if (auto* shown = _view()) shown->OnDoubleRewardChange();
}
// An offer that starts or completes can change which widget belongs above the packs, so this
// handler and those for pets, rich effects, magic boxes and event contests all have the view
// choose again. Without a view there is nothing to update.
void BankDialog::OnValueOfferUpdated() {
  if (auto* shown = _view()) shown->TryActivateCurrentWidget();
}
void BankDialog::OnPetOfferUpdated() {
  if (auto* shown = _view()) shown->TryActivateCurrentWidget();
}
void BankDialog::OnRichEffectUpdated() {
  if (auto* shown = _view()) shown->TryActivateCurrentWidget();
}
void BankDialog::OnMagicBoxUpdated() {
  if (auto* shown = _view()) shown->TryActivateCurrentWidget();
}
void BankDialog::OnEventContestOfferUpdated() {
  if (auto* shown = _view()) shown->TryActivateCurrentWidget();
}

// A preview keeps its own packs even if it has none. Without a payments facade the given packs
// serve as the fallback, which is an empty list when the bank was opened with a bare place.
std::vector<Payments::BankPackData> BankDialog::PacksFor(const BankDialogParameters& shown) const {
  MobilePayments* payments = DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->mobilePayments : nullptr;
  return shown.preview || !payments ? shown.packs : payments->GetPacksData();
}

void BankDialog::AddSaleBonus(PlayerStats& player, const Config::SaleBonus& bonus) {
  for (const auto& product : bonus.products) UI::ProductsUtils::AddPurchasedProduct(player, product.productId, product.count);
}

// Performs one purchase and leaves its result in the state, which OnBuyPressed reads afterwards to
// answer the cell. The sku and the bonus are taken by value because the coroutine outlives the
// call that started it.
engine::Routine BankDialog::Buy(UI::ProgressStatePtr state, std::string sku, std::shared_ptr<Config::SaleBonus> saleBonus) {
  Statistic::Send("purchase_popup_buy_click", sku, _fromPlace);
  MobilePayments* payments = DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->mobilePayments : nullptr;
  if (!payments) {
    // Failing the state here, instead of returning, lets the missing facade take the same way out
    // as a failed purchase: a status text and an answer to the cell.
    state->OnFailed(Payments::PaymentStore::kNotInitializedText);
  } else {
    // The coins arrive with the server's answer to the verified purchase (the balance of its
    // status): nothing is added here, so nothing can be counted twice.
    co_await payments->PurchasePack(state, sku, _fromPlace);
    if (state->isSuccess() && saleBonus && DialogsCollaborators::Of(_links) && DialogsCollaborators::Of(_links)->playerStats) AddSaleBonus(*DialogsCollaborators::Of(_links)->playerStats, *saleBonus);
  }
  // The view is asked for after the wait, not before it, because it may have gone while the store
  // was working.
  if (auto* view = _view()) view->ShowOutcome(OutcomeText(*state));
}

// Offers the magic boxes after the bank closes. The conditions are checked when the delay ends, so
// what counts is the configuration at that moment, not at the hide.
void BankDialog::CheckAutoShowOfferDialog(const DialogsCollaborators* app, const std::string& place) {
  MagicBoxesController* boxes = app ? app->magicBoxesController : nullptr;
  if (!boxes) return;
  // The delayed call holds a raw controller pointer, so it carries a weak token of the session
  // that owns it.
  std::weak_ptr<char> alive = app->lifetime;
  // The hide animation's second first; the call is dropped with the account's session.
  Merovint::Utils::CoroutinesHost::DelayedInvoke(1.0f, [alive, boxes, place] {
    // The token has to be tested first: the controller may be used only while the session lives.
    if (alive.expired() || !boxes->isBoxesAvailable()) return;
    if (GameConfig::hasInstance() && GameConfig::instance()->dontShowMagicBoxDialog) return;
    if (!GameConfig::ModuleEnabled<Config::BankConfig>()) return;
    auto bank = GameConfig::ModuleConfig<Config::BankConfig>();
    // A configured widget of any type other than None keeps the magic boxes dialog from opening by
    // itself.
    if (!bank || (bank->widget && bank->widget->type != Config::BankWidgetType::None)) return;
    boxes->ShowMagicBoxesDialog(place, false, false);
  });
}

// The lifetime is checked before the controller pointer is read, since the collaborators can
// outlast the session that filled them.
bool BankDialog::GetVorlPassPromoEnabled() const {
  const DialogsCollaborators* game = app();
  return game && !game->lifetime.expired() && game->vorlPassController && game->vorlPassController->GetBankPromoEnabled();
}

std::optional<Payments::VorlPassPackData> BankDialog::GetVorlPassPack() const {
  const DialogsCollaborators* game = app();
  if (!game || game->lifetime.expired() || !game->vorlPassController) return std::nullopt;
  // The promotion advertises the pass without extra levels. From packs with 10, 0 and 25 levels it
  // takes the second, and if each of them carries levels it returns nothing, which leaves the
  // promotion's text unset.
  for (const Payments::VorlPassPackData& pack : game->vorlPassController->GetVorlPassPremiumPackData())
    if (pack.pack.levelCount == 0) return pack;
  return std::nullopt;
}

void BankDialog::GoToVorlPassScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowScreenNamedWithProgress("VorlPassScreen", std::string(kFromBankPromo));
}

void BankDialog::OnHide() {
  // Subscriptions go first, so no controller event reaches a view that is being hidden.
  Unsubscribe();
  ADialogWith::OnHide();
  // The pass promotion's button leads elsewhere: no magic boxes over the pass screen.
  if (auto* shown = _view(); shown && shown->hideFromVorlPassPromo()) return;
  CheckAutoShowOfferDialog(app(), KEY_FROM);
}

// Turns the finished state into the line shown under the packs. The order of the checks matters:
// success, the player's own cancelling and a payment still pending are sorted out before the
// general failure text.
std::string BankDialog::OutcomeText(const Merovint::Utils::ProgressState& state) {
  if (state.isSuccess()) return "Thank you! Your coins are on your balance.";
  const std::string& error = state.error();
  if (error == "UserCancelled") return "The purchase was cancelled.";
  // A payment still on its way (the store or the page confirming it, an earlier purchase of the
  // product in the portal, a sign-out that keeps it for the next sign-in) did not fail: the
  // player is told where it stands, never that it did not go through.
  for (const char* onItsWay : {Payments::PaymentStore::kDeferredText, Payments::PaymentStore::kVerifyingText,
                               Payments::PaymentStore::kBusyText, Payments::PaymentStore::kNotSavedText,
                               Payments::PaymentStore::kLoggedOutText, Payments::PaymentPrivacy::kConfirmingText,
                               Payments::PaymentUdp::kRepeatedText})
    if (error == onItsWay) return error;
  // The raw error is appended, so "timeout" reads "The purchase did not go through: timeout".
  return "The purchase did not go through: " + error;
}

BankDialogView::~BankDialogView() {
  // The source is a raw pointer, so its lifetime token decides whether the facade can still be
  // reached to remove the registration.
  if (_packsUpdatedSource && !_packsUpdatedLife.expired()) _packsUpdatedSource->packsUpdated.RemoveRegistration(_packsUpdatedSubscription);
}

// Prepares the view for a show, dropping the outcome text and the closed widget of an earlier one.
// The parameter is stored before UpdatePacksNow runs, because that method and later refreshes read
// the packs through it.
void BankDialogView::Fill(const BankShowParameter& parameter) {
  ShowOutcome("");
  _shown = parameter;
  _widgetClosed = false;
  BankDialog* model = _model();
  const DialogsCollaborators* game = model ? model->app() : nullptr;
  InitializeWidgets();
  UpdatePacksNow();
  if (game && !game->lifetime.expired() && game->tripleOfferController) {
    TripleOfferController* offer = game->tripleOfferController;
    DatingRoutesTripleOfferBanner::Offer banner;
    banner.lifetime = game->lifetime;
    // The banner gets functions in place of the controller itself; they hold a raw pointer, and
    // the lifetime handed over beside them tells the banner how long it may call them.
    banner.isOfferEnabled = [offer] { return offer->isOfferEnabled(); };
    banner.onCompleted = &offer->onCompleted;
    banner.checkAndShowOfferDialog = [offer](const std::string& place) { return offer->CheckAndShowOfferDialog(place); };
    _datingRoutesTripleOfferBanner.Initialize(std::move(banner), "fromBankBanner",
                                              UI::WhileAlive(this, [](BankDialogView& self) { self.Hide(); }));
  } else {
    // With no controller the banner is put in the state it has after a completed offer.
    _datingRoutesTripleOfferBanner.OfferOnCompleted();
  }
  if (_landingPagePlaceholder)
    _landingPagePlaceholder->SetActive(game && !game->lifetime.expired() && game->landingPageController &&
                                       game->landingPageController->IsLandingPageEnabled());
  UpdateContentRect();
  // Held once for the view's life: the facade's refresh after a purchase rebuilds the grid.
  MobilePayments* payments = game && !game->lifetime.expired() ? game->mobilePayments : nullptr;
  // A repeated show with the same living facade keeps its registration, so one refresh doesn't
  // rebuild the grid several times. A new facade or an expired token leads to a new one.
  if (payments && (payments != _packsUpdatedSource || _packsUpdatedLife.expired())) {
    _packsUpdatedSource = payments;
    _packsUpdatedLife = payments->lifetime();
    _packsUpdatedSubscription = payments->packsUpdated.Add(UI::WhileAlive(this, [](BankDialogView& self) {
      // The registration outlasts a hide, so refreshes are ignored while the dialog isn't visible;
      // the next Fill builds the packs anyway.
      if (BankDialog* shown = self._model(); shown && shown->isVisible()) self.UpdatePacks();
    }));
  }
}

// Rebuilds the grid at once, without regard to running coin flights; code that reacts to a
// purchase goes through UpdatePacks instead.
void BankDialogView::UpdatePacksNow() {
  RemoveAllPacks();
  BankDialog* model = _model();
  if (model && _shown) SetProductPacks(model->PacksFor(Resolved(*_shown)));
}

void BankDialogView::UpdatePacks() {
  // Stopping the previous routine folds several refreshes in a row into one rebuild, done by the
  // last.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_updatePacksRoutine);
  _updatePacksRoutine = Merovint::Utils::CoroutinesHost::StartCoroutine(UpdatePacksAfterCoinsAnimation());
}

// Polls frame by frame through a weak handle, tested again after each wait, since the view can be
// destroyed while the coroutine is suspended.
engine::Routine BankDialogView::UpdatePacksAfterCoinsAnimation() {
  // The facade refreshes its packs while the purchase that caused it still ends: the rebuild waits
  // for that too, so it never takes a cell from under its own purchase.
  auto self = weak<BankDialogView>();
  while (self && (self->isCoinsAnimating() || self->isPurchaseRunning())) co_await engine::WaitForFrameEnd();
  if (BankDialogView* view = self.get()) view->UpdatePacksNow();
}

// One busy cell is enough. Cells destroyed in the meantime leave empty weak handles, which are
// skipped.
bool BankDialogView::isPurchaseRunning() const {
  for (const auto& cell : _packsOnScreen)
    if (cell && cell->isBusy()) return true;
  return false;
}

bool BankDialogView::isCoinsAnimating() const {
  for (const auto& cell : _packsOnScreen)
    if (cell && cell->isCoinsAnimationPlaying()) return true;
  return false;
}

// Empties the grid, sending idle cells to the pool for SetProductPacks to reuse. The count returns
// to zero, because it supplies both the next cell's position and the number of rows.
void BankDialogView::RemoveAllPacks() {
  // A cell whose purchase still runs keeps its pack and is let go instead, so its outcome never
  // lands on another pack.
  for (auto& cell : _packsOnScreen) {
    if (!cell) continue;
    if (cell->isBusy()) {
      engine::SceneObject::Destroy(cell->sceneObject());
      continue;
    }
    // Pooled cells stay in the scene inactive, so reuse saves instantiating the template.
    cell->sceneObject()->SetActive(false);
    _packsPool.push_back(cell);
  }
  _packsOnScreen.clear();
  _packsAmount = 0;
}

namespace {
// Answers from the configuration alone, so the widget's height can be reckoned without asking any
// offer controller.
bool BankWidgetConfigured() {
  if (!GameConfig::ModuleEnabled<Config::BankConfig>()) return false;
  auto bank = GameConfig::ModuleConfig<Config::BankConfig>();
  return bank && bank->widget;
}
}  // namespace

// Adds up the rows that are in use and fits the scroll area to them, up to the template's maximum
// height. With a maximum of 900, content of 700 gives an area of 700 that doesn't scroll, while
// content of 1200 gives 900 with scrolling on. It has to run again whenever a row above the packs
// or the number of packs changes.
void BankDialogView::UpdateContentRect() {
  BankDialog* model = _model();
  const DialogsCollaborators* game = model ? model->app() : nullptr;
  Advertising* ads = game && !game->lifetime.expired() ? game->advertising : nullptr;
  float height = 0;
  // The adverts' row counts while the bank's point is on; the pass promotion stands in its place
  // and takes its own height.
  if (_vorlPassPromoAdsPanel && _vorlPassPromoAdsPanel->isActive()) {
    if (auto* promo = _vorlPassPromoAdsPanel->FindComponent<engine::LayoutElement>()) height += promo->preferredHeight();
  } else if (_adsElement && ads && ads->IsAdPointActive(AdPointType::rewardedCoinsStore)) {
    height += _adsElement->preferredHeight();
  }
  if (_widgetElement && BankWidgetConfigured()) height += _widgetElement->preferredHeight();
  if (_contentGrid) {
    // At least one column, so that a grid without a column limit can't cause a division by zero.
    const int columns = std::max(1, _contentGrid->constraintCount());
    // Rounds up to whole rows: with three columns, 6 packs give (6 + 2) / 3 = 2 rows and 7 packs
    // give 3.
    const int rows = (_packsAmount + columns - 1) / columns;
    // Spacing is counted once per row, the last included, so the content ends with one gap below
    // it.
    height += (_contentGrid->cellSize().y + _contentGrid->cellSpacing().y) * static_cast<float>(rows);
  }
  const bool scrolls = height > _maxVieportHeight;
  if (engine::RectTransform* area = _scrollArea ? engine::RectTransform::Of(_scrollArea) : nullptr) {
    const engine::Vector2 size = area->sizeDelta();
    area->SetSizeDelta({size.x, scrolls ? _maxVieportHeight : height});
  }
  if (_scrollRect) {
    _scrollRect->SetScrollingEnabled(scrolls);
    // Content that fits can't be scrolled back by hand, so an offset left from a longer list is
    // reset here.
    if (!scrolls) _scrollRect->SetVerticalNormalizedPosition(1.f);
  }
}

float BankDialogView::scrollAreaHeight() const {
  engine::RectTransform* area = _scrollArea ? engine::RectTransform::Of(_scrollArea) : nullptr;
  return area ? area->sizeDelta().y : 0.f;
}

bool BankDialogView::scrolls() const { return _scrollRect && _scrollRect->scrollingEnabled(); }

void BankDialogView::TryActivateCurrentWidget() {
  // The widgets are set up before the height is measured, since the widget's row is part of it.
  InitializeWidgets();
  UpdateContentRect();
}

void BankDialogView::CloseWidget() {
  // Remembered so that an offer event, which runs InitializeWidgets again, doesn't bring the
  // closed widget back; the next Fill forgets it.
  _widgetClosed = true;
  if (_bankWidgetView) _bankWidgetView->sceneObject()->SetActive(false);
  UpdateContentRect();
}

// Finds what the part macros don't bind. The base has to run first, because the panels, the
// viewport and the container used below are bound by it.
void BankDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  UI::AnimatedAppearDialogView<BankDialog>::BindTemplateParts(parts);
  if (_adsPanel) {
    _adsRewardButton = _adsPanel->FindComponentInChildren<AdsRewardButton>(true);
    _adsPack = _adsPanel->FindComponentInChildren<AdsPack>(true);
  }
  if (_vorlPassPromoAdsPanel) {
    _vorlPassAdsRewardButton = _vorlPassPromoAdsPanel->FindComponentInChildren<AdsRewardButton>(true);
    _vorlPassAdsPack = _vorlPassPromoAdsPanel->FindComponentInChildren<AdsPack>(true);
  }
  // The packs' scroll view is the area whose height follows its rows; the grid is their layout.
  _scrollArea = _viewport;
  if (_scrollArea) _scrollRect = _scrollArea->FindComponent<engine::ScrollPane>();
  _contentGrid = _packsContainer->FindComponent<engine::LayoutGroup>();
  // The rows above the packs count in the scroll area's height by what they ask of the layout.
  auto elementOf = [](engine::SceneObject* object) -> engine::LayoutElement* {
    if (!object) return nullptr;
    // An existing element keeps the template's height; one is added where it is missing, so the
    // callers can ask for a height without a further case.
    auto* element = object->FindComponent<engine::LayoutElement>();
    return element ? element : object->MakeComponent<engine::LayoutElement>();
  };
  _adsElement = elementOf(_adsPanel);
  _widgetElement = elementOf(_widgetArea);
  // The result isn't stored, but the call matters: it makes sure the panel has the element that
  // UpdateContentRect later looks up.
  if (_vorlPassPromoAdsPanel) elementOf(_vorlPassPromoAdsPanel);
  // The template may override the maximum height. Text that isn't a number, or is out of range,
  // makes std::stof throw, and the member then keeps its default.
  if (auto height = engine::TemplateValue(sceneObject(), "_maxVieportHeight")) try {
      _maxVieportHeight = std::stof(*height);
    } catch (const std::exception&) {
    }
  _datingRoutesTripleOfferBanner.Bind(_tripleOfferBannerObject);
}

// Gives the row above the packs either to the pass promotion or to the plain adverts panel.
// Callers that may change this choice and the packs together measure the height afterwards.
void BankDialogView::CheckAdsArea() {
  BankDialog* model = _model();
  // Forgets a press on the promotion from an earlier show; otherwise the next ordinary hide would
  // also skip the magic boxes.
  _hideFromVorlPassPromo = false;
  if (model && model->GetVorlPassPromoEnabled() && _vorlPassPromoAdsPanel) {
    CheckAdsVorlPass();
    InitVorlPassPromoText();
    _vorlPassPromoAdsPanel->SetActive(true);
    if (_adsPanel) _adsPanel->SetActive(false);
    return;
  }
  CheckAds();
  // Hidden explicitly, because UpdateContentRect gives an active promotion priority over the
  // adverts' height.
  if (_vorlPassPromoAdsPanel) _vorlPassPromoAdsPanel->SetActive(false);
}

// Fills the advert entry inside the promotion. The promotion itself stays up when the advert point
// is off; only the entry within it goes.
void BankDialogView::CheckAdsVorlPass() {
  BankDialog* model = _model();
  const DialogsCollaborators* game = model ? model->app() : nullptr;
  Advertising* ads = game ? game->advertising : nullptr;
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const char* point = AdPointType::rewardedCoinsStore;
  const AdPoint* adPoint = nullptr;
  if (config)
    for (const AdPoint& candidate : config->adPoints)
      if (candidate.point == point) {
        adPoint = &candidate;
        break;
      }
  const bool active = ads && ads->IsAdPointActive(point);
  // Both forms are hidden first, so a refresh that switches from one to the other can't leave the
  // two on screen together.
  if (_vorlPassAdsRewardButton) _vorlPassAdsRewardButton->sceneObject()->SetActive(false);
  if (_vorlPassAdsPack) _vorlPassAdsPack->sceneObject()->SetActive(false);
  if (config && config->adRewardEnabled() && adPoint && _vorlPassAdsRewardButton) {
    _vorlPassAdsRewardButton->sceneObject()->SetActive(active);
    if (active) _vorlPassAdsRewardButton->Initialize(*adPoint, "ads_reward_button_short_text");
  } else if (_vorlPassAdsPack) {
    // Without an entry for this point in the configuration the pack is set up with a count of 1.
    _vorlPassAdsPack->Setup(adPoint ? adPoint->count : 1);
    _vorlPassAdsPack->sceneObject()->SetActive(active);
  }
}

void BankDialogView::InitVorlPassPromoText() {
  if (!_vorlPassPromoText) return;
  BankDialog* model = _model();
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  auto pass = config ? config->vorlPassConfig() : nullptr;
  const auto pack = model ? model->GetVorlPassPack() : std::nullopt;
  // The text needs both the configured amount of coins and a pack with a price. If either is
  // missing it stays as it was, so a half-filled template is never shown.
  if (!pass || !pass->promoInfo || !pack) return;
  // Our own text: the coins and the store's price are values, escaped and set in bold.
  _vorlPassPromoText->SetMarkup(engine::Markup::Format(
      Shell::LocalizationData::instance().GetString("bank_vorl_pass_promo", "Get <b>{amount}</b> coins for <b>{currency}</b>"),
      {{"{amount}", std::to_string(pass->promoInfo->bankCoinsAmount)}, {"{currency}", pack->storeMetadata.localizedPriceString}}));
}

void BankDialogView::VorlPassPromoPressed() {
  BankDialog* model = _model();
  if (!model) return;
  model->GoToVorlPassScreen();
  // Set before Hide, because the model's OnHide reads the flag to decide whether the magic boxes
  // may follow.
  _hideFromVorlPassPromo = true;
  Hide();
}

// Shows the bank's advert entry as a reward button when rewards are enabled and the point is
// configured, otherwise as a pack if the template has one. Unlike in the promotion, the whole
// panel goes when the point is off.
void BankDialogView::CheckAds() {
  if (!_adsPanel) return;
  BankDialog* model = _model();
  const DialogsCollaborators* game = model ? model->app() : nullptr;
  Advertising* ads = game ? game->advertising : nullptr;
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const char* point = AdPointType::rewardedCoinsStore;
  const AdPoint* adPoint = nullptr;
  if (config)
    for (const AdPoint& candidate : config->adPoints)
      if (candidate.point == point) {
        adPoint = &candidate;
        break;
      }
  // The entry counts only where the server rewards this point: without it the panel stays away.
  const bool active = ads && ads->IsAdPointActive(point);
  _adsPanel->SetActive(active);
  if (_adsRewardButton) _adsRewardButton->sceneObject()->SetActive(false);
  if (_adsPack) _adsPack->sceneObject()->SetActive(false);
  // From here on the advertising pointer is known to be set, because an active point requires it;
  // the registration further down relies on that.
  if (!active) return;
  if (config && config->adRewardEnabled() && adPoint && _adsRewardButton) {
    _adsRewardButton->sceneObject()->SetActive(true);
    _adsRewardButton->Initialize(*adPoint, "ads_reward_button_short_text");
  } else if (_adsPack) {
    _adsPack->sceneObject()->SetActive(true);
    _adsPack->Setup(adPoint ? adPoint->count : 1);
  }
  // CheckAds runs again at each refresh, so without this flag every run would add further handlers
  // to the same events.
  if (_followingAds || !game) return;
  // Once for the view's life: a video that loads, the server's block and the double reward
  // change what the entry offers.
  _followingAds = true;
  auto again = [this] {
    // Goes back through CheckAdsArea and not CheckAds, as the promotion may have been switched on
    // or off since.
    return UI::WhileAlive(this, [](BankDialogView& self) {
      if (BankDialog* shown = self._model(); shown && shown->isVisible()) self.CheckAdsArea();
    });
  };
  ads->onRewardedLoaded.Add(again());
  if (auto* availability = game->rewardedVideoAvailabilityController) availability->onRewardedVideoChange.Add(again());
  if (auto* doubled = game->doubleRewardedChangeController) doubled->onDoubleRewardChange.Add(again());
}

// Hands the offer controllers to the widget controller and lets it pick the current widget. Runs
// at each show and after each offer event, so it must bear being repeated.
void BankDialogView::InitializeWidgets() {
  BankDialog* model = _model();
  const DialogsCollaborators* game = model ? model->app() : nullptr;
  if (_bankWidget) {
    _bankWidget->SetupDependencies(game ? game->valueOffersController : nullptr, game ? game->petOffersController : nullptr,
                                   game ? game->richEffectOffersController : nullptr,
                                   game ? game->eventContestOffersController : nullptr);
    _bankWidget->ActivateCurrentWidget(true);
  }
  if (_bankWidgetView) {
    // The separate widget view steps in only while the widget controller reports no active widget
    // and the player hasn't closed the view during this show.
    if (Payments::BankWidgetController::isBankWidgetInactive() && !_widgetClosed)
      _bankWidgetView->Initialize(UI::WhileAlive(this, [](BankDialogView& self) { self.Hide(); }));
    else
      _bankWidgetView->sceneObject()->SetActive(false);
  }
}

// Lays out one cell per sellable pack, in the order given. Cells come from the pool first and from
// the template when the pool is empty, and a cell that can't be made is skipped without leaving a
// gap in the positions.
void BankDialogView::SetProductPacks(const std::vector<Payments::BankPackData>& packs) {
  // After UpdatePacksNow this finds the grid already empty; it keeps a direct call from adding to
  // cells still on screen.
  RemoveAllPacks();
  // The pool holds weak handles, so cells destroyed since then are dropped before one is taken and
  // dereferenced.
  std::erase_if(_packsPool, [](const engine::Weak<Payments::BankPack>& cell) { return !cell; });
  engine::SceneObject* cellTemplate = nullptr;
  for (const auto& data : packs) {
    // A pack the store does not sell cannot be bought: no cell.
    if (data.pack.sku.empty()) continue;
    Payments::BankPack* cell = nullptr;
    if (!_packsPool.empty()) {
      cell = _packsPool.front().get();
      _packsPool.erase(_packsPool.begin());
    } else {
      // Looked up at most until it is found within a call, and not at all when the pool covers the
      // list.
      if (!cellTemplate) cellTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_packTemplate");
      engine::SceneObject* made = cellTemplate ? engine::Instantiate(cellTemplate, _packsContainer) : nullptr;
      cell = made ? made->FindComponent<Payments::BankPack>() : nullptr;
    }
    if (!cell) continue;
    engine::SceneObject* made = cell->sceneObject();
    // The running count doubles as the position, so the first cell gets 0 and the count ends as
    // the number of cells.
    made->SetSiblingIndex(_packsAmount++);
    made->SetActive(true);
    cell->_bankPopup = _bankPopup;
    cell->SetData(data, _viewport ? engine::RectTransform::Of(_viewport) : nullptr);
    // Assigned again for pooled cells too. The sku comes from the cell at the moment of the press,
    // so the callback doesn't depend on the pack it was set up for.
    cell->buyPack = [this](const std::string& sku, std::shared_ptr<Config::SaleBonus> bonus, Payments::BankPack::Success ok,
                           Payments::BankPack::Failure failed) { OnBuyPressed(sku, std::move(bonus), std::move(ok), std::move(failed)); };
    cell->onBonusButtonPressed = [this](const std::string& sku) {
      if (BankDialog* model = _model()) Statistic::Send("purchase_popup_bonus_click", sku, model->fromPlace());
    };
    _packsOnScreen.push_back(cell->weak<Payments::BankPack>());
  }
  // The adverts are settled first, because the height depends on which panel is active.
  CheckAdsArea();
  UpdateContentRect();
}

void BankDialogView::ShowOutcome(const std::string& text) {
  _statusText->SetText(text);
  // An empty text hides the whole line, which is how Fill and a new press clear the previous
  // outcome.
  _statusText->sceneObject()->SetActive(!text.empty());
}

// Starts the model's purchase as a request of the view and reports to the cell through exactly one
// of its two callbacks, so that the cell can take its button back.
void BankDialogView::OnBuyPressed(const std::string& sku, std::shared_ptr<Config::SaleBonus> saleBonus,
                                  std::function<void()> onSucceed, std::function<void(const std::string&)> onFailed) {
  ShowOutcome("");
  // The cell keeps its own button off until it hears the outcome, so one purchase runs per press.
  const bool started = StartRequest(nullptr, [model = _model(), sku, saleBonus, onSucceed, onFailed](UI::ProgressStatePtr state) {
    // The inner lambda captures nothing and gets everything as parameters: a coroutine keeps its
    // parameters in its own frame, while captures would vanish with the lambda object before the
    // purchase ends.
    return [](BankDialog* model, UI::ProgressStatePtr state, std::string sku, std::shared_ptr<Config::SaleBonus> bonus,
              std::function<void()> ok, std::function<void(const std::string&)> failed) -> engine::Routine {
      co_await model->Buy(state, sku, bonus);
      if (state->isSuccess()) {
        if (ok) ok();
      } else if (failed) {
        failed(state->error());
      }
    }(model, std::move(state), sku, saleBonus, onSucceed, onFailed);
  });
  // A request that didn't start never reaches the code above, so the cell is answered here;
  // otherwise its button would stay off.
  if (!started && onFailed) onFailed("busy");
}

void BankDialogView::OnHide() {
  // A flight still running when the bank goes stops, and the coin panel follows the balance again.
  for (auto& cell : _packsOnScreen)
    if (cell) cell->CancelCoinsAnimation();
  // The bonus popup is shared by the cells and isn't tied to any one of them, so it is closed on
  // its own.
  if (_bankPopup) _bankPopup->HidePopup();
  UI::AnimatedAppearDialogView<BankDialog>::OnHide();
}

VORL_DIALOG_RESOURCE(BankDialog, "BankDlg", BankDialogView)
VORL_DIALOG_ANSWERS(UI::BankDialogKey, BankDialog)
VORL_PART_BINDING(Payments::BankWidgetController);
VORL_PART_BINDING(Payments::BankWidgetView);

namespace {
// Makes one sample pack with figures derived from its coins: 600 coins and 20 percent give 60
// points and a bonus of 120 coins plus 3 league points. The whole-number division drops fractions,
// and without a percentage no bonus is created. For the numeric price, strtod reads the leading
// number and stops at the space before the currency sign.
Payments::BankPackData SamplePack(int coins, const char* sku, const char* price, int bonusPercent,
                                  std::vector<int32_t> badges = {}, int icon = 0) {
  Payments::BankPackData data;
  data.pack.count = coins;
  data.pack.sku = sku;
  data.pack.value = icon;
  data.pack.points = coins / 10;
  data.pack.stickers = std::move(badges);
  data.storeMetadata.localizedPriceString = price;
  // The store's decimal price beside its text, as a store tells both.
  data.storeMetadata.localizedPrice = std::strtod(price, nullptr);
  if (bonusPercent > 0) {
    data.pack.saleBonus = std::make_shared<Config::SaleBonus>();
    data.pack.saleBonus->percent = bonusPercent;
    data.pack.saleBonus->products = {{coins * bonusPercent / 100, ProductType::Coins}, {3, ProductType::LeaguePoints}};
  }
  return data;
}
}  // namespace

// Opens the bank with six fixed packs. The final true marks a preview, so PacksFor shows these
// even when a payments facade exists.
std::any SampleBank() {
  return std::any(BankDialog::ShowParameters{
      "fromMeta",
      {SamplePack(100, "coins_0", "0.99 €", 0, {}, 0), SamplePack(300, "coins_1", "1.99 €", 0, {2}, 1),
       SamplePack(600, "coins_2", "2.99 €", 20, {1}, 2), SamplePack(1200, "coins_3", "4.99 €", 0, {3}, 3),
       SamplePack(2500, "coins_4", "9.99 €", 30, {4, 2}, 4), SamplePack(6000, "coins_5", "19.99 €", 0, {}, 5)},
      true});
}

VORL_GALLERY_SAMPLE(BankDialog, "default", [] { return SampleBank(); })
// The coins for a video over the packs (the record turns the bank's ad point on).
VORL_GALLERY_SAMPLE(BankDialog, "video entry", [] { return SampleBank(); })

// The value offer over the coin packs, with its countdown: `widgetType` 2 lays out three packs,
// 1 one pack with its products big.
// With `badges`, the packs after the first carry competition bonuses.
static std::any SampleValueOffer(int widgetType, int packs, bool badges = false) {
  // The module configuration is a shared instance, so a sample sets it up and then puts its own
  // modules in before the bank opens.
  Config::ModulesConfig::instance().Setup();
  std::string contents;
  // Pack i gets 500 * (i + 1) of the first product and i + 2 of the second: three packs carry 500,
  // 1000 and 1500 beside 2, 3 and 4.
  for (int i = 0; i < packs; ++i) {
    // With badges and three packs, the first has none, the second one bonus and the third both. A
    // single pack falls through to the last case and has both, since the exception for the first
    // pack applies only when there are several.
    const char* special = !badges || (packs > 1 && i == 0) ? ""
                          : i == 1                         ? R"(,"special_products":["increased_contests_reward"])"
                                                           : R"(,"special_products":["contests_points_well","increased_contests_reward"])";
    contents += std::string(i ? "," : "") + R"({"sku":"offer_)" + std::to_string(i) + R"(","label":"Pack )" + std::to_string(i + 1) +
                R"(","products":[{"id":1,"count":)" + std::to_string(500 * (i + 1)) + R"(},{"id":3,"count":)" + std::to_string(i + 2) +
                "}]" + special + "}";
  }
  const std::string params = badges ? R"(,"special_products_params":{"reward_increase":{"league_percent":20,"tours_count":3},)"
                                      R"("points_well":{"league_points":50,"days":7}})"
                                    : "";
  // The finish time is taken from the current clock plus 5400 seconds, so the countdown starts at
  // an hour and a half whenever the sample is opened.
  Config::ModulesConfig::instance().UpdateModules(
      {Config::Module{"bank", true, {R"({"widget":{"type":)" + std::to_string(widgetType) + "}}"}},
       Config::Module{"value_offer", true,
                      {R"({"active_offer":{"id":1,"finishTime":)" + std::to_string(std::time(nullptr) + 5400) +
                       R"(,"title":"Starter offer","content":[)" + contents + "]}" + params + "}"}}});
  return SampleBank();
}

VORL_GALLERY_SAMPLE(BankDialog, "offer widget", [] { return SampleValueOffer(2, 3); })

// The timed pets offer over the coin packs: a fox with food at half price, a day of its hourly
// yield beside it, priced by the gallery's store.
VORL_GALLERY_SAMPLE(BankDialog, "pets offer", [] {
  Config::ModulesConfig::instance().Setup();
  // The value offer is passed as disabled, because another sample may have enabled it in the same
  // shared configuration.
  Config::ModulesConfig::instance().UpdateModules(
      {Config::Module{"bank", true, {R"({"widget":{"type":6}})"}}, Config::Module{"value_offer", false, {"{}"}},
       Config::Module{"pets", true, {R"({"tickDuration":3600,"type":1})"}},
       Config::Module{"pets_offer", true,
                      {R"({"finishTime":)" + std::to_string(std::time(nullptr) + 5400) +
                       R"(,"title":"Pets offer","content":[{"discount":50,"widgetDescription":"A fox with 30 food","sku":"pets_offer_fox",
                         "products":[{"id":57,"count":30}],"pets":[{"id":"fox","type":6,"subtype":1,"level":2,"name":"Fennec",
                         "production":{"maxTickAmount":8,"products":[{"id":1,"count":3}],"petBox":{"type":2,"count":1}}}]}]})"}}});
  return SampleBank();
})
VORL_GALLERY_SAMPLE(BankDialog, "single offer", [] { return SampleValueOffer(1, 1); })
// The competition bonuses under the triple's tiles, and beside the single offer's big pair.
VORL_GALLERY_SAMPLE(BankDialog, "offer widget with bonuses", [] { return SampleValueOffer(2, 3, true); })
VORL_GALLERY_SAMPLE(BankDialog, "single offer with bonuses", [] { return SampleValueOffer(1, 1, true); })

// A Black Friday coins sale of 25 % with an hour and a half left: the balance carries the sale's
// sticker and each pack its price before the sale.
VORL_GALLERY_SAMPLE(BankDialog, "coins sale", [] {
  // The gallery may run without a game configuration, in which case one is created on a new scene
  // object for the sale to live in.
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance()
                                                 : engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  // Existing sales are kept and only the coins sale is replaced.
  if (!config->sales) config->sales = std::make_shared<Config::SalesConfig>();
  config->sales->coinsSale = std::make_shared<Config::CoinsSale>();
  config->sales->coinsSale->_finishTime = static_cast<int64_t>(std::time(nullptr)) + 5400;
  config->sales->coinsSale->type = "blackfriday";
  config->sales->coinsSale->percent = 25;
  // Called after the finish time, type and percentage are in place, so it sees the complete sale.
  config->sales->coinsSale->Initialize();
  return SampleBank();
})

}  // namespace Vorl::FeatureDialogs
