#include "dialogs/shop/BankDialog.h"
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
#include "shop/payments/store/PaymentPrivacy.h"
#include "shop/payments/store/PaymentStore.h"
#include "shop/payments/store/PaymentUdp.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"

namespace Vorl::FeatureDialogs {

bool BankDialog::CanShow() { return UI::Openers::hasInstance() && UI::Openers::instance()->PaymentsInitialized(); }

namespace {
BankDialogParameters Resolved(const BankShowParameter& parameter) {
  if (auto* place = std::get_if<std::string>(&parameter)) return BankDialogParameters{*place, {}, false};
  return std::get<BankDialogParameters>(parameter);
}
}  // namespace


void BankDialog::OnParameter(const BankShowParameter& parameter) {
  _fromPlace = Resolved(parameter).fromPlace;
  _customStatPlc = _fromPlace;
}

std::vector<Payments::BankPackData> BankDialog::PacksFor(const BankDialogParameters& shown) const {
  MobilePayments* payments = DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->mobilePayments : nullptr;
  return shown.preview || !payments ? shown.packs : payments->GetPacksData();
}

void BankDialog::AddSaleBonus(PlayerStats& player, const Config::SaleBonus& bonus) {
  for (const auto& product : bonus.products) UI::ProductsUtils::AddPurchasedProduct(player, product.productId, product.count);
}

engine::Routine BankDialog::Buy(UI::ProgressStatePtr state, std::string sku, std::shared_ptr<Config::SaleBonus> saleBonus) {
  Statistic::Send("purchase_popup_buy_click", sku, _fromPlace);
  MobilePayments* payments = DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->mobilePayments : nullptr;
  if (!payments) {
    state->OnFailed(Payments::PaymentStore::kNotInitializedText);
  } else {
    // The coins arrive with the server's answer to the verified purchase (the balance of its
    // status): nothing is added here, so nothing can be counted twice.
    co_await payments->PurchasePack(state, sku, _fromPlace);
    if (state->isSuccess() && saleBonus && DialogsCollaborators::Of(_links) && DialogsCollaborators::Of(_links)->playerStats) AddSaleBonus(*DialogsCollaborators::Of(_links)->playerStats, *saleBonus);
  }
  if (auto* view = _view()) view->ShowOutcome(OutcomeText(*state));
}

void BankDialog::CheckAutoShowOfferDialog(const DialogsCollaborators* app, const std::string& place) {
  MagicBoxesController* boxes = app ? app->magicBoxesController : nullptr;
  if (!boxes) return;
  std::weak_ptr<char> alive = app->lifetime;
  // The hide animation's second first; the call is dropped with the account's session.
  Merovint::Utils::CoroutinesHost::DelayedInvoke(1.0f, [alive, boxes, place] {
    if (alive.expired() || !boxes->isBoxesAvailable()) return;
    if (GameConfig::hasInstance() && GameConfig::instance()->dontShowMagicBoxDialog) return;
    if (!GameConfig::ModuleEnabled<Config::BankConfig>()) return;
    auto bank = GameConfig::ModuleConfig<Config::BankConfig>();
    if (!bank || (bank->widget && bank->widget->type != Config::BankWidgetType::None)) return;
    boxes->ShowMagicBoxesDialog(place, false, false);
  });
}

bool BankDialog::GetVorlPassPromoEnabled() const {
  const DialogsCollaborators* game = app();
  return game && !game->lifetime.expired() && game->vorlPassController && game->vorlPassController->GetBankPromoEnabled();
}

std::optional<Payments::VorlPassPackData> BankDialog::GetVorlPassPack() const {
  const DialogsCollaborators* game = app();
  if (!game || game->lifetime.expired() || !game->vorlPassController) return std::nullopt;
  for (const Payments::VorlPassPackData& pack : game->vorlPassController->GetVorlPassPremiumPackData())
    if (pack.pack.levelCount == 0) return pack;
  return std::nullopt;
}

void BankDialog::GoToVorlPassScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowScreenNamedWithProgress("VorlPassScreen", std::string(kFromBankPromo));
}

void BankDialog::OnHide() {
  ADialogWith::OnHide();
  // The pass promotion's button leads elsewhere: no magic boxes over the pass screen.
  if (auto* shown = _view(); shown && shown->hideFromVorlPassPromo()) return;
  CheckAutoShowOfferDialog(app(), KEY_FROM);
}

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
  return "The purchase did not go through: " + error;
}

void BankDialogView::Fill(const BankShowParameter& parameter) {
  ShowOutcome("");
  if (BankDialog* model = _model()) SetProductPacks(model->PacksFor(Resolved(parameter)));
  InitializeWidgets();
}

void BankDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  UI::AnimatedAppearDialogView<BankDialog>::BindTemplateParts(parts);
  _adsPanel = parts.FindObject("_adsPanel");
  if (_adsPanel) {
    _adsRewardButton = _adsPanel->FindComponentInChildren<AdsRewardButton>(true);
    _adsPack = _adsPanel->FindComponentInChildren<AdsPack>(true);
  }
  _vorlPassPromoAdsPanel = parts.FindObject("_vorlPassPromoAdsPanel");
  if (_vorlPassPromoAdsPanel) {
    _vorlPassAdsRewardButton = _vorlPassPromoAdsPanel->FindComponentInChildren<AdsRewardButton>(true);
    _vorlPassAdsPack = _vorlPassPromoAdsPanel->FindComponentInChildren<AdsPack>(true);
  }
  parts.BindOptional(_vorlPassPromoText, "_vorlPassPromoText");
  engine::Button* promo = nullptr;
  parts.BindOptional(promo, "_vorlPassPromoButton");
  if (promo)
    promo->onClick.AddListener([self = weak<BankDialogView>()] {
      if (auto* view = self.get()) view->VorlPassPromoPressed();
    });
}

void BankDialogView::CheckAdsArea() {
  BankDialog* model = _model();
  _hideFromVorlPassPromo = false;
  if (model && model->GetVorlPassPromoEnabled() && _vorlPassPromoAdsPanel) {
    CheckAdsVorlPass();
    InitVorlPassPromoText();
    _vorlPassPromoAdsPanel->SetActive(true);
    if (_adsPanel) _adsPanel->SetActive(false);
    return;
  }
  CheckAds();
  if (_vorlPassPromoAdsPanel) _vorlPassPromoAdsPanel->SetActive(false);
}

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
  if (_vorlPassAdsRewardButton) _vorlPassAdsRewardButton->sceneObject()->SetActive(false);
  if (_vorlPassAdsPack) _vorlPassAdsPack->sceneObject()->SetActive(false);
  if (config && config->adRewardEnabled() && adPoint && _vorlPassAdsRewardButton) {
    _vorlPassAdsRewardButton->sceneObject()->SetActive(active);
    if (active) _vorlPassAdsRewardButton->Initialize(*adPoint, "ads_reward_button_short_text");
  } else if (_vorlPassAdsPack) {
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
  _hideFromVorlPassPromo = true;
  Hide();
}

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
  if (!active) return;
  if (config && config->adRewardEnabled() && adPoint && _adsRewardButton) {
    _adsRewardButton->sceneObject()->SetActive(true);
    _adsRewardButton->Initialize(*adPoint, "ads_reward_button_short_text");
  } else if (_adsPack) {
    _adsPack->sceneObject()->SetActive(true);
    _adsPack->Setup(adPoint ? adPoint->count : 1);
  }
  if (_followingAds || !game) return;
  // Once for the view's life: a video that loads, the server's block and the double reward
  // change what the entry offers.
  _followingAds = true;
  auto again = [this] {
    return UI::WhileAlive(this, [](BankDialogView& self) {
      if (BankDialog* shown = self._model(); shown && shown->isVisible()) self.CheckAdsArea();
    });
  };
  ads->onRewardedLoaded.Add(again());
  if (auto* availability = game->rewardedVideoAvailabilityController) availability->onRewardedVideoChange.Add(again());
  if (auto* doubled = game->doubleRewardedChangeController) doubled->onDoubleRewardChange.Add(again());
}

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
    if (Payments::BankWidgetController::isBankWidgetInactive())
      _bankWidgetView->Initialize(UI::WhileAlive(this, [](BankDialogView& self) { self.Hide(); }));
    else
      _bankWidgetView->sceneObject()->SetActive(false);
  }
  if (_followingOffers || !game) return;
  // Once for the view's life: an offer that starts or ends, or boxes that change, while the bank
  // is up show at once. A call after the view is gone is dropped.
  _followingOffers = true;
  auto again = [this] {
    return UI::WhileAlive(this, [](BankDialogView& self) {
      if (BankDialog* shown = self._model(); shown && shown->isVisible()) self.InitializeWidgets();
    });
  };
  std::vector<Utils::Event<>*> changes;
  if (auto* value = game->valueOffersController) changes.insert(changes.end(), {&value->onStarted, &value->onCompleted});
  if (auto* pets = game->petOffersController) changes.insert(changes.end(), {&pets->onStarted, &pets->onCompleted});
  if (auto* rich = game->richEffectOffersController) changes.insert(changes.end(), {&rich->onStarted, &rich->onCompleted});
  if (auto* event = game->eventContestOffersController) changes.push_back(&event->onCompleted);
  for (Utils::Event<>* changed : changes) changed->Add(again());
  if (game->magicBoxesController) game->magicBoxesController->initialized.Add(again());
}

void BankDialogView::SetProductPacks(const std::vector<Payments::BankPackData>& packs) {
  // The cells on screen go back to the pool, inactive; a cell whose purchase or flight still runs
  // keeps its pack and is let go instead, so its outcome never lands on another pack.
  for (auto& cell : _cells) {
    if (!cell) continue;
    if (cell->isBusy()) {
      engine::SceneObject::Destroy(cell->sceneObject());
      continue;
    }
    cell->sceneObject()->SetActive(false);
    _packsPool.push_back(cell);
  }
  _cells.clear();
  std::erase_if(_packsPool, [](const engine::Weak<Payments::BankPack>& cell) { return !cell; });
  engine::SceneObject* cellTemplate = nullptr;
  int placed = 0;
  for (const auto& data : packs) {
    // A pack the store does not sell cannot be bought: no cell.
    if (data.pack.sku.empty()) continue;
    Payments::BankPack* cell = nullptr;
    if (!_packsPool.empty()) {
      cell = _packsPool.front().get();
      _packsPool.erase(_packsPool.begin());
    } else {
      if (!cellTemplate) cellTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_packTemplate");
      engine::SceneObject* made = cellTemplate ? engine::Instantiate(cellTemplate, _packsContainer) : nullptr;
      cell = made ? made->FindComponent<Payments::BankPack>() : nullptr;
    }
    if (!cell) continue;
    engine::SceneObject* made = cell->sceneObject();
    made->SetSiblingIndex(placed++);
    made->SetActive(true);
    cell->_bankPopup = _bankPopup;
    cell->SetData(data, _viewport ? engine::RectTransform::Of(_viewport) : nullptr);
    cell->buyPack = [this](const std::string& sku, std::shared_ptr<Config::SaleBonus> bonus, Payments::BankPack::Success ok,
                           Payments::BankPack::Failure failed) { OnBuyPressed(sku, std::move(bonus), std::move(ok), std::move(failed)); };
    cell->onBonusButtonPressed = [this](const std::string& sku) {
      if (BankDialog* model = _model()) Statistic::Send("purchase_popup_bonus_click", sku, model->fromPlace());
    };
    _cells.push_back(cell->weak<Payments::BankPack>());
  }
  CheckAdsArea();
}

void BankDialogView::ShowOutcome(const std::string& text) {
  _statusText->SetText(text);
  _statusText->sceneObject()->SetActive(!text.empty());
}

void BankDialogView::OnBuyPressed(const std::string& sku, std::shared_ptr<Config::SaleBonus> saleBonus,
                                  std::function<void()> onSucceed, std::function<void(const std::string&)> onFailed) {
  ShowOutcome("");
  // The cell keeps its own button off until it hears the outcome, so one purchase runs per press.
  const bool started = StartRequest(nullptr, [model = _model(), sku, saleBonus, onSucceed, onFailed](UI::ProgressStatePtr state) {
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
  if (!started && onFailed) onFailed("busy");
}

void BankDialogView::OnHide() {
  // A flight still running when the bank goes stops, and the coin panel follows the balance again.
  for (auto& cell : _cells)
    if (cell) cell->CancelCoinsAnimation();
  if (_bankPopup) _bankPopup->HidePopup();
  UI::AnimatedAppearDialogView<BankDialog>::OnHide();
}

VORL_DIALOG_RESOURCE(BankDialog, "BankDlg", BankDialogView)
VORL_DIALOG_ANSWERS(UI::BankDialogKey, BankDialog)
VORL_PART_BINDING(Payments::BankWidgetController);
VORL_PART_BINDING(Payments::BankWidgetView);

namespace {
Payments::BankPackData SamplePack(int coins, const char* sku, const char* price, int bonusPercent,
                                  std::vector<int32_t> badges = {}, int icon = 0) {
  Payments::BankPackData data;
  data.pack.count = coins;
  data.pack.sku = sku;
  data.pack.value = icon;
  data.pack.points = coins / 10;
  data.pack.stickers = std::move(badges);
  data.storeMetadata.localizedPriceString = price;
  if (bonusPercent > 0) {
    data.pack.saleBonus = std::make_shared<Config::SaleBonus>();
    data.pack.saleBonus->percent = bonusPercent;
    data.pack.saleBonus->products = {{coins * bonusPercent / 100, ProductType::Coins}, {3, ProductType::LeaguePoints}};
  }
  return data;
}
}  // namespace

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
static std::any SampleValueOffer(int widgetType, int packs) {
  Config::ModulesConfig::instance().Setup();
  std::string contents;
  for (int i = 0; i < packs; ++i)
    contents += std::string(i ? "," : "") + R"({"sku":"offer_)" + std::to_string(i) + R"(","label":"Pack )" + std::to_string(i + 1) +
                R"(","products":[{"id":1,"count":)" + std::to_string(500 * (i + 1)) + R"(},{"id":3,"count":)" + std::to_string(i + 2) + "}]}";
  Config::ModulesConfig::instance().UpdateModules(
      {Config::Module{"bank", true, {R"({"widget":{"type":)" + std::to_string(widgetType) + "}}"}},
       Config::Module{"value_offer", true,
                      {R"({"active_offer":{"id":1,"finishTime":)" + std::to_string(std::time(nullptr) + 5400) +
                       R"(,"title":"Starter offer","content":[)" + contents + "]}}"}}});
  return SampleBank();
}

VORL_GALLERY_SAMPLE(BankDialog, "offer widget", [] { return SampleValueOffer(2, 3); })

// The timed pets offer over the coin packs: a fox with food at half price, a day of its hourly
// yield beside it (the store's price stays empty where no store runs).
VORL_GALLERY_SAMPLE(BankDialog, "pets offer", [] {
  Config::ModulesConfig::instance().Setup();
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

// A Black Friday coins sale with an hour and a half left: the balance carries the sale's sticker.
VORL_GALLERY_SAMPLE(BankDialog, "coins sale", [] {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance()
                                                 : engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  if (!config->sales) config->sales = std::make_shared<Config::SalesConfig>();
  config->sales->coinsSale = std::make_shared<Config::CoinsSale>();
  config->sales->coinsSale->_finishTime = static_cast<int64_t>(std::time(nullptr)) + 5400;
  config->sales->coinsSale->type = "blackfriday";
  config->sales->coinsSale->Initialize();
  return SampleBank();
})

}  // namespace Vorl::FeatureDialogs
