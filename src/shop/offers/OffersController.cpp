/*
 * Merges what the separate offer sources know into one view of the running offers. The start and
 * end events hooked up in SetupDependencies lead to FireEventUpdate, which recomputes isActive,
 * tells the listeners and rebuilds the coin panel's line. The timer getters ask their source
 * afresh on each call and give whole seconds, where zero or less means no time is left; the lists,
 * the nearest end and CheckActive combine them with the sources' own active checks. A source that
 * is not there counts as having no offer. Clear has to run while the sources still exist, because
 * the stored removers point into their events.
 */
#include "shop/offers/OffersController.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include <algorithm>
#include <climits>

#include "shop/ShopCollaborators.h"
#include "ui/framework/AppLinks.h"
#include "app/shell/LocalizationData.h"
#include "core/utils/text/TimeSpanExtentions.h"
#include "data/config/GameConfig.h"
#include "net/records/SalesConfigRecords.h"
#include "engine/ui/Prefab.h"
#include "data/config/MagicBoxesConfig.h"
#include "progress/inventory/MagicBoxesController.h"
#include "progress/pets/PetOffersController.h"
#include "shop/offers/AdsRemarketingController.h"
#include "shop/offers/CompletionTimer.h"
#include "shop/offers/ForcingOffersController.h"
#include "shop/offers/NiceOffersController.h"
#include "shop/offers/OfferClocks.h"
#include "shop/offers/SalesController.h"
#include "shop/offers/TripleOfferController.h"
#include "shop/offers/ValueOffersController.h"
#include "shop/payments/MobilePayments.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/procedural/ProceduralEventRouter.h"

namespace Vorl::Offers {

using Config::NiceOfferType;

namespace {

// Stands for "nothing ends". As the largest int it gives way to any smaller remaining time when
// the minimum is taken.
constexpr int kOffersNoEnd = INT32_MAX;

// Deadlines are 64-bit but the getters return int, so a far value is pinned to the int range
// instead of wrapping: 3000000000 becomes 2147483647, where a plain cast would give -1294967296.
int OffersClamp(int64_t seconds) { return static_cast<int>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX)); }

GameConfig* OffersConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }

UI::Openers* OffersUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

std::string OffersCurrentPlc() { return UI::UIManager::currentPlc(); }

}  // namespace

// Every handler the registry adds to its sources, removed together.
struct OffersController::Subscriptions {
  // Each entry refers to its event by reference, so it has to run before that event is destroyed.
  std::vector<std::function<void()>> removers;
  ~Subscriptions() { RemoveAll(); }
  // The list is emptied after the removers run, so a second call (Clear, then the destructor) does
  // nothing.
  void RemoveAll() {
    for (auto& remove : removers) remove();
    removers.clear();
  }
  // Pairs the event with the id it gave out. Removal goes by that id because the stored lambdas
  // cannot be compared with each other.
  template <class E, class H>
  void Add(E& event, H handler) {
    const uint64_t id = event.Add(std::move(handler));
    removers.push_back([&event, id] { event.RemoveRegistration(id); });
  }
};

// Defined here, like the destructor, because the header only forward-declares the types behind the
// unique pointers and they must be complete at this point.
OffersController::OffersController()
    : _forcing(std::make_unique<ForcingOffersController>()),
      _subscriptions(std::make_unique<Subscriptions>()),
      _coinsSaleTimer(std::make_unique<CompletionTimer>()),
      _oneLineTick(std::make_unique<CompletionTimer>()) {}

OffersController::~OffersController() { Clear(); }

void OffersController::SetupDependencies(const UI::AppLinks* links, Procedural::ProceduralDataSourceStorage* storage) {
  _links = links;
  const ShopCollaborators* game = app();
  // A repeated call first drops the handlers of the previous one; otherwise one source event would
  // raise the update twice.
  _subscriptions->RemoveAll();
  // The line is offered to the screens even when there are no collaborators to follow.
  if (storage) storage->ProvideData("DOneLineOfferInfo", &oneLineOfferInfo.ToReadOnly());
  if (!game) return;
  // The handlers hold a plain `this`. That holds up because the destructor unhooks them through
  // Clear before the members go.
  auto fire = [this] { FireEventUpdate(); };
  // The nice offers pass the type with their events. It is dropped here, since the update
  // recomputes the state for all kinds together.
  auto fireTyped = [this](const NiceOfferType&) { FireEventUpdate(); };
  auto& subs = *_subscriptions;
  if (game->salesController) {
    subs.Add(game->salesController->magicVorl.onStarted, fire);
    subs.Add(game->salesController->magicVorl.onCompleted, fire);
  }
  if (game->magicBoxesController) {
    subs.Add(game->magicBoxesController->onReset, fire);
    subs.Add(game->magicBoxesController->initialized, fire);
    subs.Add(game->magicBoxesController->magicboxesDisabled, fire);
  }
  if (game->adsRemarketingController) {
    subs.Add(game->adsRemarketingController->onStarted, fire);
    subs.Add(game->adsRemarketingController->onCompleted, fire);
  }
  if (game->niceOffersController) {
    subs.Add(game->niceOffersController->onStarted, fireTyped);
    subs.Add(game->niceOffersController->onCompleted, fireTyped);
  }
  _forcing->SetupDependencies(game->backendConnection);
  subs.Add(_forcing->onStarted, fire);
  subs.Add(_forcing->onCompleted, fire);
  if (game->valueOffersController) {
    subs.Add(game->valueOffersController->onStarted, fire);
    subs.Add(game->valueOffersController->onCompleted, fire);
  }
  if (game->tripleOfferController) {
    subs.Add(game->tripleOfferController->onStarted, fire);
    subs.Add(game->tripleOfferController->onCompleted, fire);
  }
  if (game->petOffersController) {
    subs.Add(game->petOffersController->onStarted, fire);
    subs.Add(game->petOffersController->onCompleted, fire);
  }
  // When the store becomes ready only the line is rebuilt; onUpdateOffer is not raised and
  // isActive stays as it was.
  if (game->mobilePayments) subs.Add(game->mobilePayments->storeInitializedAction, [this] { UpdateOneLineOffer(); });
}

void OffersController::Initialize() {
  ++initializeCount;
  initialized = true;
  // Stopped before the new time is read: if this load has no sale, a timer left from the previous
  // load would still fire at the old end.
  _coinsSaleTimer->Stop();
  // The coins sale is read from the config and has no events hooked up here, so this timer raises
  // the update at its end. A sale with 0 or fewer seconds left starts no timer.
  if (const int seconds = GetCoinsSaleTimer(); seconds > 0) _coinsSaleTimer->Start(seconds, [this] { FireEventUpdate(); });
  _forcing->Initialize(false);
  UpdateOneLineOffer();
}

// The line's tick is stopped as well, since its callback would go on publishing. isActive and the
// last published line keep their values.
void OffersController::Clear() {
  initialized = false;
  _subscriptions->RemoveAll();
  _oneLineTick->Stop();
}

// ---- Seconds left per kind

int OffersController::GetMagicVorlTimer() const {
  // The active flag decides first. While it is still set after the finish time has passed, the
  // result is negative, so callers compare with 0.
  if (!app() || !app()->salesController || !app()->salesController->magicVorl.isActive) return 0;
  return OffersClamp(OfferClocks::SecondsTo(OfferClock::Device, app()->salesController->magicVorl.finishTime));
}

int OffersController::GetMagicBoxTimer() const {
  GameConfig* config = OffersConfig();
  if (!app() || !app()->magicBoxesController || !app()->magicBoxesController->isBoxesAvailable() || !config ||
      !config->magicBoxesConfig || config->magicBoxesConfig->magicBoxPacks.empty())
    return 0;
  // The pack that ends first sets the time for the whole kind: packs with 50 and 200 seconds left
  // give 50. Starting from the largest int also caps packs that end later than an int can count.
  int64_t least = kOffersNoEnd;
  for (const auto& pack : config->magicBoxesConfig->magicBoxPacks)
    least = std::min(least, OfferClocks::SecondsTo(OfferClock::Device, static_cast<int64_t>(pack.endDate)));
  return OffersClamp(least);
}

int OffersController::GetCoinsSaleTimer() const {
  GameConfig* config = OffersConfig();
  // A finish time of 0 means that no sale is set. It returns 0 here instead of the large negative
  // number that subtracting the current Unix time would give.
  if (!config || !config->sales || !config->sales->coinsSale || config->sales->coinsSale->_finishTime == 0) return 0;
  return OffersClamp(OfferClocks::SecondsTo(OfferClock::Device, config->sales->coinsSale->_finishTime));
}

// The source's own value is already held at 0 or above, so unlike the deadline-based getters this
// one does not go negative.
int OffersController::GetNiceOffersTimer(NiceOfferType type) const {
  return app() && app()->niceOffersController ? app()->niceOffersController->GetLeftTimer(type) : 0;
}

int OffersController::GetForceOffersTimer() const {
  if (!_forcing->isActive) return 0;
  return OffersClamp(OfferClocks::SecondsTo(OfferClock::Device, _forcing->finishTime));
}

int OffersController::GetRemarketingBoxTimer() const {
  if (!app() || !app()->adsRemarketingController || !app()->adsRemarketingController->isActive) return 0;
  // Counted on the server's frame clock, so the remaining time stands still while the app is
  // paused. Reading this deadline on the device clock would let the box run out during a pause.
  return OffersClamp(OfferClocks::SecondsTo(OfferClock::ServerFrame, static_cast<int64_t>(app()->adsRemarketingController->finishTime)));
}

int OffersController::GetValueOfferTimer() const {
  auto* value = app() ? app()->valueOffersController : nullptr;
  // The time is asked for only once the source says that an offer is active; otherwise the answer
  // is 0.
  return value && value->CheckActive() ? value->GetLeftTimer() : 0;
}

int OffersController::GetTripleOfferTimer() const {
  return app() && app()->tripleOfferController ? app()->tripleOfferController->GetLeftTimer() : 0;
}

int OffersController::GetPetOfferTimer() const {
  return app() && app()->petOffersController ? app()->petOffersController->GetLeftTimer() : 0;
}

bool OffersController::GetForcingOfferActive() const { return _forcing->isActive; }

void OffersController::ClearForcingOffer() { _forcing->Reset(); }

// ---- Queries

std::vector<OffersSales> OffersController::GetActiveSales() const {
  std::vector<OffersSales> sales;
  auto* nice = app() ? app()->niceOffersController : nullptr;
  if (app() && app()->salesController && app()->salesController->magicVorl.isActive) sales.push_back(OffersSales::vorl2);
  if (GetCoinsSaleTimer() > 0) sales.push_back(OffersSales::sale30);
  if (GetMagicBoxTimer() > 0) sales.push_back(OffersSales::magicBox);
  if (nice && nice->CheckActive(NiceOfferType::goldRush)) sales.push_back(OffersSales::niceGoldenRush);
  if (nice && nice->CheckActive(NiceOfferType::superStyle)) sales.push_back(OffersSales::niceSuperStyle);
  if (nice && nice->CheckActive(NiceOfferType::roomMaster)) sales.push_back(OffersSales::niceLordOfTheRoom);
  if (GetForceOffersTimer() > 0) sales.push_back(OffersSales::forceOffers);
  if (GetRemarketingBoxTimer() > 0) sales.push_back(OffersSales::remarketingBox);
  if (GetValueOfferTimer() > 0) sales.push_back(OffersSales::valueOffer);
  if (GetTripleOfferTimer() > 0) sales.push_back(OffersSales::tripleOffer);
  if (GetPetOfferTimer() > 0) sales.push_back(OffersSales::petOffer);
  return sales;
}

Utils::DateTime OffersController::GetOfferTimer(OffersSales offersSale) const {
  int seconds = 0;
  switch (offersSale) {
    case OffersSales::vorl2: seconds = GetMagicVorlTimer(); break;
    case OffersSales::magicBox: seconds = GetMagicBoxTimer(); break;
    case OffersSales::sale30: seconds = GetCoinsSaleTimer(); break;
    case OffersSales::niceGoldenRush: seconds = GetNiceOffersTimer(NiceOfferType::goldRush); break;
    case OffersSales::niceLordOfTheRoom: seconds = GetNiceOffersTimer(NiceOfferType::roomMaster); break;
    case OffersSales::niceSuperStyle: seconds = GetNiceOffersTimer(NiceOfferType::superStyle); break;
    case OffersSales::forceOffers: seconds = GetForceOffersTimer(); break;
    case OffersSales::remarketingBox: seconds = GetRemarketingBoxTimer(); break;
    case OffersSales::valueOffer: seconds = GetValueOfferTimer(); break;
    case OffersSales::tripleOffer: seconds = GetTripleOfferTimer(); break;
    case OffersSales::petOffer: seconds = GetPetOfferTimer(); break;
  }
  // The kinds count on different clocks, so the end is given as the local time plus the seconds
  // left: 90 seconds left gives the time a minute and a half from now. A negative remainder gives
  // a moment in the past, and a kind that matches no case keeps 0.
  return Utils::DateTime::Now().AddSeconds(seconds);
}

void OffersController::RegisterAnimationTarget(engine::RectTransform* button, bool shown) {
  if (!button) return;
  GameConfig* config = OffersConfig();
  // A shown button also reaches the second branch when the offers block is off, and then gives up
  // its own registration. The comparison protects the current target: if the lobby's slide has
  // registered and the table's tile hides afterwards, the pointers differ and the slide stays.
  if (shown && config && config->offersBlockEnabled) SetAnimationRT(button);
  else if (GetAnimationRT() == button) SetAnimationRT(nullptr);
}

// The type narrows only the nice-offer part of the test; any other running kind makes the answer
// true whatever type is asked for.
bool OffersController::CheckActive(NiceOfferType type) const {
  GameConfig* config = OffersConfig();
  if (!config || !config->offersBlockEnabled) return false;
  auto* nice = app() ? app()->niceOffersController : nullptr;
  return (app() && app()->salesController && app()->salesController->magicVorl.isActive) || GetCoinsSaleTimer() > 0 ||
         GetMagicBoxTimer() > 0 || (nice && nice->CheckActive(type)) || GetForceOffersTimer() > 0 ||
         GetRemarketingBoxTimer() > 0 || GetValueOfferTimer() > 0 || GetTripleOfferTimer() >= 1 || GetPetOfferTimer() > 0;
}

// Getters give 0 or a negative number for kinds that are not running, so these are skipped before
// the minimum is taken: 0, -3, 120 and 45 give 45.
int OffersController::GetNearestTimerInSec() const {
  const int values[] = {GetCoinsSaleTimer(),
                        GetMagicVorlTimer(),
                        GetMagicBoxTimer(),
                        GetNiceOffersTimer(NiceOfferType::goldRush),
                        GetNiceOffersTimer(NiceOfferType::superStyle),
                        GetNiceOffersTimer(NiceOfferType::roomMaster),
                        GetForceOffersTimer(),
                        GetRemarketingBoxTimer(),
                        GetValueOfferTimer(),
                        GetTripleOfferTimer(),
                        GetPetOfferTimer()};
  int least = kOffersNoEnd;
  for (int v : values)
    if (v > 0) least = std::min(least, v);
  return least;
}

// With nothing running this lies about 68 years ahead (2147483647 seconds), so check
// GetNearestTimerInSec before showing it as a real end.
Utils::DateTime OffersController::GetNearestEndTime() const { return Utils::DateTime::Now().AddSeconds(GetNearestTimerInSec()); }

// ---- Click actions and openers

std::function<void()> OffersController::GetOfferClickAction(OffersSales type, const std::string& fromPlc) {
  // The returned actions may be kept by a button for longer than this controller lives. They hold
  // a weak handle and their own copy of the place, and do nothing once the controller is gone.
  auto self = weak<OffersController>();
  auto open = [self, fromPlc](void (OffersController::*opener)(const std::string&)) -> std::function<void()> {
    return [self, fromPlc, opener] {
      if (auto* offers = self.get()) (offers->*opener)(fromPlc);
    };
  };
  auto nice = [self, fromPlc](NiceOfferType t) -> std::function<void()> {
    return [self, fromPlc, t] {
      if (auto* offers = self.get()) offers->ShowNiceOffersDialog(t, fromPlc);
    };
  };
  switch (type) {
    case OffersSales::vorl2: return open(&OffersController::ShowVorlDialog);
    case OffersSales::magicBox: return open(&OffersController::ShowMagicBoxDialog);
    case OffersSales::sale30: return open(&OffersController::ShowCoinsSaleDialog);
    case OffersSales::niceGoldenRush: return nice(NiceOfferType::goldRush);
    case OffersSales::niceLordOfTheRoom: return nice(NiceOfferType::roomMaster);
    case OffersSales::niceSuperStyle: return nice(NiceOfferType::superStyle);
    case OffersSales::forceOffers: return open(&OffersController::ShowForceOffersDialog);
    case OffersSales::remarketingBox: return open(&OffersController::ShowRemarketingBoxDialog);
    case OffersSales::valueOffer: return open(&OffersController::ShowValueOfferDialog);
    case OffersSales::tripleOffer: return open(&OffersController::ShowTripleOfferDialog);
    case OffersSales::petOffer: return open(&OffersController::ShowPetOfferDialog);
  }
  // An empty function, which the caller has to test for: calling an empty std::function throws.
  return {};
}

void OffersController::ShowBankDialog(const std::string& fromPlc) {
  auto* ui = OffersUi();
  if (!ui) return;
  // Until payments are initialized the bank is replaced by a dialog for that state, which is
  // opened without the place of origin.
  if ((UI::Openers::hasInstance() && UI::Openers::instance()->PaymentsInitialized())) ui->ShowDialogImmediately<UI::BankDialogKey>(fromPlc);
  else ui->ShowDialogImmediately<UI::IapsNotInitializedDialogKey>();
}

void OffersController::ShowVorlDialog(const std::string& fromPlc) {
  // Tested again at the tap, because the action may have been built while the sale was running and
  // pressed after it ended.
  if (!app() || !app()->salesController || !app()->salesController->magicVorl.isActive) return;
  if (auto* ui = OffersUi()) ui->ShowDialogImmediately<UI::MagicalVorlDialogKey>(fromPlc);
}

void OffersController::ShowMagicBoxDialog(const std::string& fromPlc) {
  if (app() && app()->magicBoxesController && app()->magicBoxesController->isBoxesAvailable())
    app()->magicBoxesController->ShowMagicBoxesDialog(fromPlc, false, false);
}

void OffersController::ShowCoinsSaleDialog(const std::string& fromPlc) {
  if (auto* ui = OffersUi()) ui->ShowDialogImmediately<UI::SaleDialogKey>(fromPlc);
}

void OffersController::ShowForceOffersDialog(const std::string& fromPlc) {
  if (auto* ui = OffersUi()) ui->ShowDialogImmediately<UI::ForcingOffersDialogKey>(fromPlc);
}

void OffersController::ShowValueOfferDialog(const std::string& fromPlc) {
  if (app() && app()->valueOffersController) app()->valueOffersController->CheckAndShowActiveOfferDialog(fromPlc);
}

void OffersController::ShowTripleOfferDialog(const std::string& fromPlc) {
  if (app() && app()->tripleOfferController) app()->tripleOfferController->CheckAndShowOfferDialog(fromPlc);
}

void OffersController::ShowPetOfferDialog(const std::string& fromPlc) {
  if (app() && app()->petOffersController) app()->petOffersController->CheckAndShowOfferDialog(fromPlc);
}

void OffersController::ShowRemarketingBoxDialog(const std::string& fromPlc) {
  if (app() && app()->adsRemarketingController) app()->adsRemarketingController->ShowRemarketingBoxDialog(fromPlc);
}

void OffersController::ShowNiceOffersDialog(NiceOfferType type, const std::string& fromPlc) {
  // Set before the dialog opens, because the dialog shows the type it finds here; the opener
  // itself passes only the place.
  if (app() && app()->niceOffersController) app()->niceOffersController->currentNiceOfferType = type;
  if (auto* ui = OffersUi()) ui->ShowDialogImmediately<UI::NiceOffersDialogKey>(fromPlc);
}

// ---- Updates

void OffersController::FireEventUpdate() {
  // Updated before the event goes out, so that listeners reading isActive see the new value and
  // not the one from the previous change.
  isActive = CheckActive(NiceOfferType::none);
  onUpdateOffer.Invoke();
  UpdateOneLineOffer();
}

// Builds a new record from the current config and publishes it whole, then arranges its own next
// run. Calling it at any time is fine, as the pending tick is replaced and not added to.
void OffersController::UpdateOneLineOffer() {
  auto info = std::make_shared<OneLineOfferInfo>();
  auto self = weak<OffersController>();
  // The default tap opens the bank, with the place read at the moment of the tap. The sale's
  // action below instead keeps the place that was current when the line was built.
  info->onClickAction = [self] {
    if (auto* offers = self.get()) offers->ShowBankDialog(OffersCurrentPlc());
  };
  bool timed = false;
  int64_t remaining = 0;
  GameConfig* config = OffersConfig();
  auto sales = config ? config->sales : nullptr;
  if (sales && sales->coinsSale && OfferClocks::SecondsTo(OfferClock::Device, sales->coinsSale->_finishTime) > 0) {
    timed = true;
    remaining = OfferClocks::SecondsTo(OfferClock::Device, sales->coinsSale->_finishTime);
    info->onClickAction = GetOfferClickAction(OffersSales::sale30, OffersCurrentPlc());
  }
  // This sale overrides the time but leaves the tap action alone. With 600 seconds left on the
  // coins sale and 120 on this one, the line shows 120 and the tap still opens the coins sale;
  // with this one alone, the tap opens the bank.
  if (sales && sales->coinsXNSale && OfferClocks::SecondsTo(OfferClock::Device, sales->coinsXNSale->_finishTime) > 0) {
    timed = true;
    remaining = OfferClocks::SecondsTo(OfferClock::Device, sales->coinsXNSale->_finishTime);
  }
  constexpr const char* kKey = "coins_bonus_sale_shop_sticker_collapsed_text";
  // The key is also passed as the second argument, the fallback text.
  info->localizedText = Shell::LocalizationData::instance().GetString(kKey, kKey);
  if (timed) info->localizedText += " " + Utils::TimeSpanExtentions::FormatTimeLeft(Utils::TimeSpan::FromSeconds(remaining));
  const float pink[4] = {1, 0, 0.44f, 1};
  const float blue[4] = {0, 0.7f, 1, 1};
  const float* colour = timed ? pink : blue;
  std::copy(colour, colour + 4, info->bgColor);
  oneLineOfferInfo.SetValue(std::move(info));
  _oneLineTick->Stop();
  // A one-shot second that leads back here, so the countdown keeps itself going. On the first run
  // that finds no sale with time left, the line is published in blue without a time and no further
  // tick starts.
  if (timed) _oneLineTick->Start(1.0, [this] { UpdateOneLineOffer(); });
}

}  // namespace Vorl::Offers

namespace {
// The initialiser is run for its side effect, registering the component under its name; the
// constant itself is not read, hence the attribute.
[[maybe_unused]] const bool kOffersControllerRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Offers::OffersController>("OffersController");
  return true;
}();
}  // namespace
