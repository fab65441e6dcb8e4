/*
 * Tells the player how many coins are missing and sells one pack chosen to cover them, with a
 * rewarded ad as another way. The content waits for the store to start, then fills itself from the
 * best pack and enables the buy button. A press runs the model's BuyPack, which holds the coin
 * counter and, on success, leaves it held. The content then releases it when the coins have flown,
 * or at once if the content is gone. Subscriptions to offer and box events refresh the bank widget
 * in the meantime.
 */
#include "dialogs/shop/NotEnoughMoneyDialog.h"

#include <cmath>

#include "analytics/Statistic.h"
#include "core/utils/text/TextUtils.h"
#include "dialogs/shop/BankDialog.h"
#include "dialogs/shop/ContentVariations.h"
#include "app/shell/LocalizationData.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/player/VorlPassPrices.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/NiceOfferRecords.h"
#include "net/records/OffersRecords.h"
#include "net/records/ProductBasic.h"
#include "net/records/SalesConfigRecords.h"
#include "progress/events/EventContestOffersController.h"
#include "progress/inventory/MagicBoxesController.h"
#include "progress/pets/PetOffersController.h"
#include "shop/offers/AdPointType.h"
#include "shop/offers/Advertising.h"
#include "shop/offers/RichEffectOffersController.h"
#include "shop/offers/ValueOffersController.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/bank/BankPack.h"
#include "shop/payments/bank/BankWidgetController.h"
#include "shop/payments/bank/OfferPackItemView.h"
#include "ui/widgets/ProductSlotWithHint.h"
#include "shop/payments/store/PaymentStore.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/Spinners.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(Payments::BankWidgetController);

VORL_DIALOG_RESOURCE(NotEnoughMoneyDialog, "NotEnoughMoneyDlg", NotEnoughMoneyDialogView)

namespace {

[[maybe_unused]] const bool kNotEnoughMoneyContentRegistered = [] {
  engine::ComponentRegistry::Register<NotEnoughMoneyDialogContent>("NotEnoughMoneyDialogContent");
  return true;
}();

std::shared_ptr<Config::BankConfig> NotEnoughMoneyBankConfig() {
  // A disabled module counts as no config, which makes GetContentKey choose the default content.
  if (!GameConfig::ModuleEnabled<Config::BankConfig>()) return nullptr;
  return GameConfig::ModuleConfig<Config::BankConfig>();
}

MobilePayments* NotEnoughMoneyPayments(const DialogsCollaborators* app) { return app ? app->mobilePayments : nullptr; }

}  // namespace

// ---- Model

const char* NotEnoughMoneyDialog::ReasonName(UI::NotEnoughMoneyReason reason) {
  // Indexed by the enum's numeric value, so the order here must follow the enum's. Inserting a
  // reason in the middle without its name here would shift the names after it in the statistics.
  static constexpr const char* kNames[] = {
      "TryKick",        "TrySaveFromKick",    "TryIncreaseChances", "BuyWheelSpins",     "BuyGift",          "BuyCollections",
      "CreateClan",     "BuyStickerBooster",  "TryRobber",          "BuyAnswer",         "TryBuySpins",      "BuyDialog",
      "BuySkipQuest",   "BuyOffer",           "BuyFeed",            "CreateSpeakerRoom", "BuyWeddingRing",   "FruitRouletteBet",
      "TryAdmireStart", "SkipHiddenStgQuest", "StgPaywall",         "StgPaidPhoto",      "DialogLocked"};
  const auto index = static_cast<size_t>(reason);
  // The 23 names cover indexes 0 to 22; 23 and above give "Unknown". A negative value becomes huge
  // in the unsigned cast and ends there too.
  return index < std::size(kNames) ? kNames[index] : "Unknown";
}

// Takes the first sellable pack that covers the shortfall, in list order, so it is the smallest
// such pack only if the list runs upwards. With packs of 100, 500 and 1200 coins, 250 missing
// gives 500, while 5000 missing gives 1200, the last sellable one.
std::optional<Payments::BankPackData> NotEnoughMoneyDialog::BestPackOf(const std::vector<Payments::BankPackData>& packs,
                                                                        int64_t required) {
  // A pack the store does not know (an empty sku) cannot be bought: it is passed over.
  const Payments::BankPackData* last = nullptr;
  for (const auto& data : packs) {
    if (data.pack.sku.empty()) continue;
    if (static_cast<int64_t>(data.pack.count) >= required) return data;
    last = &data;
  }
  // Reached with an empty list or with no sku in any pack; otherwise the last sellable pack is
  // offered although it falls short.
  if (!last) return std::nullopt;
  return *last;
}

std::optional<Payments::BankPackData> NotEnoughMoneyDialog::GetBestPack() const {
  MobilePayments* payments = NotEnoughMoneyPayments(app());
  // No payments gives the same empty result as an empty store, so InitializeView handles both in
  // one branch.
  if (!payments) return std::nullopt;
  return BestPackOf(payments->GetPacksData(), requiredMoney());
}

bool NotEnoughMoneyDialog::storeReady() const {
  MobilePayments* payments = NotEnoughMoneyPayments(app());
  return payments && payments->isInitialized();
}

engine::Routine NotEnoughMoneyDialog::BuyPack(UI::ProgressStatePtr state, std::string sku) {
  const std::string place = ReasonName(reason());
  // Sent before payments are checked, so the click is counted even when no purchase can start.
  Statistic::Send("popup_need_money_buy_click", sku, place);
  MobilePayments* payments = NotEnoughMoneyPayments(app());
  if (!payments) {
    state->OnFailed(Payments::PaymentStore::kNotInitializedText);
    co_return;
  }
  // The counter stays where it is until the coins land; the server's verified answer is what
  // credits them, so nothing is added here.
  Payments::HoldCoinsForPurchase(true);
  // Passed by copy because the state is read again below to see how the purchase ended.
  co_await payments->PurchasePack(state, sku, place);
  // Only failure releases the hold here. After success the caller must release it, or the coin
  // counter stays frozen.
  if (!state->isSuccess()) {
    Payments::HoldCoinsForPurchase(false);
    Logg::Log("[NotEnoughMoneyDialog] The purchase of " + sku + " did not go through: " + state->error());
  }
}

void NotEnoughMoneyDialog::OnHide() {
  ADialogWith::OnHide();
  CheckMagicBoxDialog();
}

void NotEnoughMoneyDialog::CheckMagicBoxDialog() const { BankDialog::CheckAutoShowOfferDialog(app(), KEY_FROM); }

// ---- View

void NotEnoughMoneyDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearMultiDialogViewWithContent::BindTemplateParts(parts);
  // GetContentKey must return one of these names for a variation to be found.
  variations = ContentVariationsOf(sceneObject(), {"default", "NewStyle"});
}

std::string NotEnoughMoneyDialogView::GetContentKey() const {
  auto bank = NotEnoughMoneyBankConfig();
  // A missing config or widget section falls back to the default content instead of failing.
  const bool newStyle = bank && bank->widget && bank->widget->notEnoughMoneyDialogType == Config::NotEnoughMoneyDialogType::NewStyle;
  return newStyle ? "NewStyle" : "default";
}

// ---- Content

void NotEnoughMoneyDialogContent::OnCreated() { Bind(); }

void NotEnoughMoneyDialogContent::Bind() {
  if (_bound) return;
  // Set before the listeners are added: OnCreated and Initialize both come here, and a second pass
  // would make one press act twice.
  _bound = true;
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (_buyButton) _buyButton->onClick.AddListener([self = weak<NotEnoughMoneyDialogContent>()] {
    if (auto* content = self.get()) content->OnBuyPressed();
  });
  if (_adsButton) _adsButton->onClick.AddListener([self = weak<NotEnoughMoneyDialogContent>()] {
    if (auto* content = self.get()) content->OnAdsButtonPressed();
  });
}

// Puts the content into its waiting state: buying off, old price and ads hidden, spinner on.
// InitializeView then fills it, possibly several seconds later.
void NotEnoughMoneyDialogContent::Initialize(const UI::ADialogContentParams* parameters) {
  (void)parameters;
  Bind();
  _filled = false;
  if (_buyButton) _buyButton->SetInteractable(false);
  if (_oldCost) _oldCost->sceneObject()->SetActive(false);
  if (_adsPanel) _adsPanel->SetActive(false);
  // Drops the subscriptions of an earlier show first, so an event does not refresh the widget
  // twice.
  Unsubscribe();
  NotEnoughMoneyDialog* shown = model();
  const DialogsCollaborators* game = shown ? shown->app() : nullptr;
  if (game) {
    // The widget follows offers that start or end, and boxes that change, while the dialog is up.
    std::vector<Utils::Event<>*> changes;
    if (auto* value = game->valueOffersController) changes.insert(changes.end(), {&value->onStarted, &value->onCompleted});
    if (auto* boxes = game->magicBoxesController)
      changes.insert(changes.end(), {&boxes->onReset, &boxes->initialized, &boxes->magicboxesDisabled});
    // The event's address is stored with its id, because Unsubscribe needs both to remove the
    // listener.
    for (Utils::Event<>* changed : changes)
      _subscriptions.emplace_back(changed, changed->Add([self = weak<NotEnoughMoneyDialogContent>()] {
        if (auto* content = self.get()) content->TryActivateCurrentWidget();
      }));
  }
  if (_spinner) _spinner->SetActive(true);
  StartRoutine(InitializeView());
}

engine::Routine NotEnoughMoneyDialogContent::InitializeView() {
  // The store may still be starting: it is asked again every half second, for a while only.
  float waited = 0;
  // The model is asked for anew on each pass, since the dialog can lose it during a wait. A store
  // that is ready at once skips the loop without any delay.
  while (model() && !model()->storeReady()) {
    if (waited >= NotEnoughMoneyDialog::kStoreWaitSeconds) {
      Logg::LogWarning("[NotEnoughMoneyDialog] The store did not start: the player is told so");
      if (_spinner) _spinner->SetActive(false);
      // The dialog is hidden before the notice is opened, and the routine ends here, so nothing
      // below fills a closing content.
      Hide();
      if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<UI::IapsNotInitializedDialogKey>();
      co_return;
    }
    co_await engine::WaitSeconds(0.5f);
    // Counts the requested waits, not the measured time. A limit of 10 seconds would allow twenty
    // waits before giving up.
    waited += 0.5f;
  }
  NotEnoughMoneyDialog* shown = model();
  // The loop also ends when the model is gone, so that case has to be told apart from a ready
  // store.
  if (!shown) co_return;
  const std::optional<Payments::BankPackData> best = shown->GetBestPack();
  if (_bankWidget) {
    const DialogsCollaborators* game = shown->app();
    // The widget gets its controllers before it is activated; a missing game passes null for each
    // of them.
    _bankWidget->SetupDependencies(game ? game->valueOffersController : nullptr, game ? game->petOffersController : nullptr,
                                             game ? game->richEffectOffersController : nullptr,
                                             game ? game->eventContestOffersController : nullptr);
    _bankWidget->ActivateCurrentWidget(false);
  }
  if (_description) _description->SetText(GetRequiredMoneyString(shown->requiredMoney()));
  if (_spinner) _spinner->SetActive(false);
  if (!best) {
    // Nothing to sell: the shortfall stays, the button stays off.
    Logg::LogError("[NotEnoughMoneyDialog] The store lists no coin pack to offer");
    if (_packCost) _packCost->SetText("");
    if (_packCoins) _packCoins->SetText("");
    // Ads are checked on this path too, so the player may still earn coins when no pack can be
    // sold.
    CheckAds();
    co_return;
  }
  if (_icon) {
    _icon->SetSprite(Payments::BankPackIconsData::instance().GetPackIcon(best->pack.value));
    _icon->SetPreserveAspect(true);
  }
  if (_packCoins) _packCoins->SetText(std::to_string(best->pack.count));
  auto sales = GameConfig::hasInstance() ? GameConfig::instance()->sales : nullptr;
  const bool onSale = sales && sales->coinsSale && sales->coinsSale->isActive();
  // An empty text covers both no sale and an unusable price; the label is then hidden rather than
  // left blank.
  if (_oldCost) {
    const std::string old = onSale ? OldCostText(best->storeMetadata.localizedPriceString, best->storeMetadata.localizedPrice,
                                                  sales->coinsSale->percent)
                                   : std::string();
    _oldCost->sceneObject()->SetActive(!old.empty());
    _oldCost->SetText(old);
  }
  if (_packCost) _packCost->SetText(best->storeMetadata.localizedPriceString);
  // Stored before the button is enabled, because OnBuyPressed buys this sku and OnPurchased flies
  // this count.
  _sku = best->pack.sku;
  _count = static_cast<int64_t>(best->pack.count);
  if (_buyButton) _buyButton->SetInteractable(true);
  CheckAds();
  // Set last, so it stays false when the wait failed or no pack was found.
  _filled = true;
}

std::string NotEnoughMoneyDialogContent::GetRequiredMoneyString(int64_t amount) {
  std::string text = Shell::LocalizationData::instance().GetString("not_enought_money", "You are short of {amount} Coins", amount);
  const std::string key = "{amount}";
  const std::string digits = std::to_string(amount);
  // The amount is put in here as plain digits: 250 turns the fallback text into "You are short of
  // 250 Coins".
  text = Vorl::Utils::TextUtils::ReplaceAll(std::move(text), key, digits);
  return text;
}

std::string NotEnoughMoneyDialogContent::OldCostText(const std::string& storePrice, double localizedPrice, int32_t percent) {
  // Written as a negated comparison so that NaN is rejected along with zero and negative prices;
  // infinity needs the separate check.
  if (percent <= 0 || !(localizedPrice > 0) || !std::isfinite(localizedPrice)) return {};
  // The percent is added on top of the current price and the result is rounded to cents. For 4.99
  // and 20 percent, 4.99 times 1.2 is 5.988, which becomes 5.99.
  const double old = std::nearbyint(localizedPrice * (1.0 + percent / 100.0) * 100.0) / 100.0;
  // The number is replaced inside the store's own price string, so the currency text around it is
  // kept.
  return VorlPassPrices::ReplacePriceNumber(storePrice, VorlPassPrices::FormatCents(old, storePrice));
}

void NotEnoughMoneyDialogContent::CheckAds() {
  NotEnoughMoneyDialog* shown = model();
  const DialogsCollaborators* game = shown ? shown->app() : nullptr;
  Advertising* ads = game ? game->advertising : nullptr;
  const char* point = AdPointType::rewardedCoinsPopup;
  // Shown when the options have no entry for this ad point; otherwise the first matching entry
  // gives the count.
  int64_t count = 1;
  if (GameConfig::hasInstance())
    for (const AdPoint& candidate : GameConfig::instance()->adPoints)
      if (candidate.point == point) {
        count = candidate.count;
        break;
      }
  if (_adsCount) _adsCount->SetText(std::to_string(count));
  // The panel depends on the ad point and the button on a loaded ad, so the panel can be visible
  // with its button off.
  if (_adsPanel) _adsPanel->SetActive(ads && ads->IsAdPointActive(point));
  if (_adsButton) _adsButton->SetInteractable(ads && ads->IsRewardedLoaded());
}

void NotEnoughMoneyDialogContent::OnAdsButtonPressed() {
  NotEnoughMoneyDialog* shown = model();
  const DialogsCollaborators* game = shown ? shown->app() : nullptr;
  if (game && game->advertising) game->advertising->ShowRewarded(AdPointType::rewardedCoinsPopup);
}

// Called by the subscribed events, possibly before InitializeView has set the widget's
// controllers.
void NotEnoughMoneyDialogContent::TryActivateCurrentWidget() {
  if (_bankWidget) _bankWidget->ActivateCurrentWidget(false);
}

void NotEnoughMoneyDialogContent::OnBuyPressed() {
  UI::IDialogView* view = _view();
  NotEnoughMoneyDialog* shown = model();
  // An empty sku means no pack has been filled in yet, so there is nothing to buy.
  if (!view || !shown || _sku.empty()) return;
  // One purchase a press: the request holds the button off until it ends, and holds the model,
  // so a purchase that ends after the dialog is gone still ends its own way.
  std::weak_ptr<char> life = _life;
  auto self = weak<NotEnoughMoneyDialogContent>();
  view->StartRequest(
      _buyButton,
      [shown, sku = _sku, self, life](UI::ProgressStatePtr state) {
        // This inner lambda captures nothing and takes what it needs as parameters. Parameters are
        // copied into the coroutine frame, while captures would be lost with the closure once the
        // routine is suspended.
        return [](NotEnoughMoneyDialog* dialog, UI::ProgressStatePtr state, std::string sku, engine::Weak<NotEnoughMoneyDialogContent> self,
                  std::weak_ptr<char> life) -> engine::Routine {
          co_await dialog->BuyPack(state, sku);
          // BuyPack has already released the coin counter on failure.
          if (!state->isSuccess()) co_return;
          // Exactly one branch takes over the hold BuyPack left: OnPurchased releases it after the
          // flight, the other releases it now because there is no content to fly from.
          if (auto* content = self.get(); content && !life.expired()) content->OnPurchased();
          else Payments::HoldCoinsForPurchase(false);
        }(shown, std::move(state), sku, self, life);
      },
      UI::AfterSuccess::TakesPresses);
}

void NotEnoughMoneyDialogContent::OnPurchased() {
  engine::RectTransform* from = _coinsIcon ? engine::RectTransform::Of(_coinsIcon) : nullptr;
  auto self = weak<NotEnoughMoneyDialogContent>();
  // The count was stored when the pack was shown, so the flight matches what the player saw.
  // Nothing is credited here.
  Payments::FlyProducts({ProductBasic{static_cast<uint64_t>(_count), ProductType::Coins}}, {from}, [self] {
    // Comes before the check on the content, so the counter is released even if the dialog closed
    // during the flight.
    Payments::HoldCoinsForPurchase(false);
    auto* content = self.get();
    if (!content) return;
    // The landed coins stay in view for 1.5 seconds before the dialog hides. The weak reference is
    // passed as a parameter and checked again after the wait, as the content may go in between.
    content->StartRoutine([](engine::Weak<NotEnoughMoneyDialogContent> self) -> engine::Routine {
      co_await engine::WaitSeconds(1.5f);
      if (auto* content = self.get()) content->Hide();
    }(self));
  });
}

void NotEnoughMoneyDialogContent::Unsubscribe() {
  NotEnoughMoneyDialog* shown = model();
  const DialogsCollaborators* game = shown ? shown->app() : nullptr;
  // The controllers go with the composition root: once it is gone, there is nothing to leave.
  const bool controllersAlive = game && !game->lifetime.expired();
  // The stored event pointers point into the controllers, so they may be followed only while the
  // controllers live. The list is cleared either way.
  if (controllersAlive)
    for (auto& [event, id] : _subscriptions) event->RemoveRegistration(id);
  _subscriptions.clear();
}

void NotEnoughMoneyDialogContent::OnDestroying() {
  Unsubscribe();
  // Expires the weak copies taken in OnBuyPressed, so a purchase finishing from now on releases
  // the coins instead of calling OnPurchased on a content being destroyed.
  _life.reset();
  UI::ADialogContentOf<NotEnoughMoneyDialog>::OnDestroying();
}

// ---- Gallery

namespace {
struct NotEnoughMoneyGallerySetup {
  static std::any Sample(int64_t missing, UI::NotEnoughMoneyReason reason) {
    // The parameters are wrapped under their exact type, since std::any gives a value back only to
    // a cast that names that same type.
    return std::any(NotEnoughMoneyDialogParameters{missing, reason});
  }
};
}  // namespace

// The sample shows a shortfall of 250 coins with the TryKick reason on the default content.
VORL_GALLERY_SAMPLE(NotEnoughMoneyDialog, "default", [] { return NotEnoughMoneyGallerySetup::Sample(250, UI::NotEnoughMoneyReason::TryKick); })

}  // namespace Vorl::FeatureDialogs
