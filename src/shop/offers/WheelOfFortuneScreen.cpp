/*
 * Runs the wheel screen: the model talks to the server and changes the player's spins, coins and
 * prizes, while the view turns the wheel and keeps the panels and buttons in step. A press or a
 * flick leads through OnSpinPressed to SpinWheel, which takes a spin, starts the wheel through the
 * view and waits for the server. The answer gives the wheel its sector, and when the wheel reports
 * that it has stopped, the prize flies and AfterFlight lets the panels go. The panels are held by
 * hand meanwhile, so the number shown can differ from the player's real count. Flights in the air
 * are counted, so that one landing does not end the hold another still needs.
 */
#include "shop/offers/WheelOfFortuneScreen.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include <algorithm>
#include "ui/framework/DeclaredPartsBinding.h"
#include "shop/offers/WheelSpinsPanel.h"
#include "shop/offers/AdPointType.h"

#include "shop/ShopCollaborators.h"
#include "app/shell/LocalizationData.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/common/RevertAction.h"
#include "core/utils/text/ExtensionsDates.h"
#include "core/utils/text/TimeSpanExtentions.h"
#include "data/config/GameConfig.h"
#include "net/records/StoreProductRecords.h"
#include "net/records/Profile.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "net/records/WheelWinStreakRecords.h"
#include "shop/offers/Advertising.h"
#include "shop/offers/WheelOfFortune.h"
#include "shop/payments/CoinsPanel.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"

namespace Vorl {

namespace {

std::string WheelText(const char* key, const char* text) { return Shell::LocalizationData::instance().GetString(key, text); }

// Null when there are no openers, so callers test the result before they show anything.
UI::Openers* WheelUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// Gives 0 without a configuration, and then no prize id passes the range check in SpinWheel.
int WheelSectorsCount() {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return config ? static_cast<int>(config->wheelConfig.size()) : 0;
}

}  // namespace

// ---- Model

engine::Routine WheelOfFortuneScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // The wheel gets its notifications before the base showing runs.
  if (auto* view = _view(); view && view->wheel() && ShopCollaborators::Of(_links))
    view->wheel()->Initialize(ShopCollaborators::Of(_links)->inGameNotificationController);
  co_await UI::AScreenViewModelWithStat<WheelOfFortuneScreenView>::OnShowing(std::move(state), std::move(parameter));
}

// The player's real count, 0 without player stats. The view's shownSpins reads the panel instead,
// which can lag behind this while it is held.
uint64_t WheelOfFortuneScreen::spins() const {
  return ShopCollaborators::Of(_links) && ShopCollaborators::Of(_links)->playerStats ? ShopCollaborators::Of(_links)->playerStats->profile().GetProductsAmount(ProductType::WheelOfFortune) : 0;
}

// The spin is taken before the request goes out and given back on any failure after that. The view
// is asked for anew and tested at each step, since the screen may have gone while the request was
// under way.
engine::Routine WheelOfFortuneScreen::SpinWheel(UI::ProgressStatePtr state) {
  PlayerStats* player = ShopCollaborators::Of(_links) ? ShopCollaborators::Of(_links)->playerStats : nullptr;
  Utils::RevertAction undo;
  // Taking the spin stands last in the condition, so nothing is taken when the player or the
  // connection is absent, and this early exit needs no revert.
  if (!player || !ShopCollaborators::Of(_links)->backendConnection || !player->SubstractProduct(ProductType::WheelOfFortune, 1, undo)) {
    state->OnFailed("not enough wheel spin products");
    co_return;
  }
  // Held by the request helper's state: the model outlives the request.
  auto self = std::static_pointer_cast<WheelOfFortuneScreen>(shared_from_this());
  if (auto* view = _view()) view->OnSpinStarted();
  auto answer = std::make_shared<Network::ResponseState<Network::RotateWheelResponse>>();
  co_await ShopCollaborators::Of(_links)->backendConnection->SendServerRequestAsync<Network::RotateWheelRequest, Network::RotateWheelResponse>(
      answer, Network::RotateWheelRequest{});
  // Counted after the answer has come, so the id is checked against the same configuration the
  // prize is read from below.
  const int sectors = WheelSectorsCount();
  std::string failure;
  // Points into the answer, which this coroutine holds until it ends.
  const auto* result = answer->isSuccess() && answer->result() ? answer->result().get() : nullptr;
  // The order matters: the later branches read the result, which is null when the request failed
  // or brought nothing. With 8 sectors the ids 1 to 8 pass, while 0 and 9 fail.
  if (!answer->isSuccess()) failure = "Failed request: " + answer->error();
  else if (!result || !result->result) failure = "spinning failed: result = false";
  else if (result->wheelGiftId < 1 || result->wheelGiftId > sectors)
    failure = "spinning failed: wrong result id " + std::to_string(result->wheelGiftId) + ", must be in range between 1 and " +
              std::to_string(sectors);
  if (!failure.empty()) {
    // Whatever went wrong, the spin was not spent: it is given back and the wheel stops.
    undo.ApplyRevert();
    // Comes after the revert because the view refreshes the spins panel during this call.
    if (auto* view = _view()) view->OnSpinResultReceived(true, -1);
    state->OnFailed(failure);
    co_return;
  }
  // The server counts sectors from 1 and the configuration from 0: id 3 is index 2.
  const int index = result->wheelGiftId - 1;
  // The configuration needs no test here: an id that passed the range check means there was at
  // least one sector, hence an instance.
  const auto& sector = GameConfig::instance()->wheelConfig[static_cast<size_t>(index)];
  // Coins come with the server's status; other prizes are the player's at once.
  if (sector && sector->type != static_cast<int>(ProductType::Coins) && sector->count > 0)
    player->AddProduct(static_cast<ProductType>(sector->type), static_cast<uint64_t>(sector->count));
  // A prize other than coins is already credited by now; the wheel and the flight only show it, so
  // leaving the screen early does not lose it.
  if (auto* view = _view()) view->OnSpinResultReceived(false, index);
  // The request ends while the wheel may still be turning. The rest of the show waits for the
  // wheel's onSpinningStopped.
  state->Complete();
}

// Changes nothing until the answer is in, so a failure has nothing to undo.
engine::Routine WheelOfFortuneScreen::AddFreeSpinTask(UI::ProgressStatePtr state) {
  if (!ShopCollaborators::Of(_links) || !ShopCollaborators::Of(_links)->backendConnection || !ShopCollaborators::Of(_links)->playerStats) {
    state->OnFailed("no backend");
    co_return;
  }
  auto self = std::static_pointer_cast<WheelOfFortuneScreen>(shared_from_this());
  auto answer = std::make_shared<Network::ResponseState<Network::GetFreeWheelSpinResponse>>();
  co_await ShopCollaborators::Of(_links)->backendConnection->SendServerRequestAsync<Network::GetFreeWheelSpinRequest, Network::GetFreeWheelSpinResponse>(
      answer, Network::GetFreeWheelSpinRequest{});
  if (!answer->isSuccess() || !answer->result()) {
    Logg::LogWarning("AddFreeSpin request error: " + answer->error());
    state->OnFailed(answer->error());
    co_return;
  }
  PlayerStats* player = ShopCollaborators::Of(_links)->playerStats;
  // The server sends the seconds left, and the player keeps the moment itself: 3600 left at time
  // 1000000 is stored as 1003600. SetFreeSpinElement subtracts the current time again.
  player->leftTimeForFreeSpin = answer->result()->leftTimeForFreeSpin + static_cast<uint64_t>(Utils::Extensions::GetUnixTime());
  // The server's count wins. Both numbers are unsigned, so the smaller is taken from the larger: 2
  // held and 3 reported adds 1, 5 held and 3 reported takes 2, equal counts change nothing.
  const uint64_t have = spins(), now = answer->result()->spinCount;
  Utils::RevertAction ignored;
  if (now > have) player->AddProduct(ProductType::WheelOfFortune, now - have);
  else if (have > now) player->SubstractProduct(ProductType::WheelOfFortune, have - now, ignored);
  // The view reads both the next free spin time and the spins, so it is told after both are set.
  if (auto* view = _view()) view->OnFreeSpinReceived();
  state->Complete();
}

// More than a test: with too few coins it also opens the dialog that names the shortfall. A price
// of 450 with 100 coins reports 350 lacking.
bool WheelOfFortuneScreen::CanBuySpins(int amount, int cost) {
  PlayerStats* player = ShopCollaborators::Of(_links) ? ShopCollaborators::Of(_links)->playerStats : nullptr;
  // A negative cost must be refused before the cast below, which would turn it into a huge
  // unsigned number.
  if (!player || amount <= 0 || cost < 0) return false;
  const uint64_t money = player->money().value();
  if (money < static_cast<uint64_t>(cost)) {
    if (auto* ui = WheelUi())
      ui->ShowNotEnoughMoneyDialog(static_cast<int32_t>(UI::NotEnoughMoneyReason::BuyWheelSpins),
                                   static_cast<int64_t>(cost) - static_cast<int64_t>(money));
    return false;
  }
  return true;
}

// The coins go and the spins come before the server is asked, so the player sees the purchase at
// once. Both reverts are kept in this coroutine until the answer decides.
engine::Routine WheelOfFortuneScreen::BuySpinsRequest(UI::ProgressStatePtr state, int amount, int cost) {
  PlayerStats* player = ShopCollaborators::Of(_links) ? ShopCollaborators::Of(_links)->playerStats : nullptr;
  if (!player || !ShopCollaborators::Of(_links)->backendConnection) {
    state->OnFailed("no backend");
    co_return;
  }
  // Both changes at once, both undone when the server does not take the purchase.
  Utils::RevertAction paid;
  // Coins come first: when they do not suffice, no spins have been added and there is nothing to
  // undo.
  if (!player->TakeCoins(static_cast<uint64_t>(cost), paid)) {
    state->OnFailed("too few coins");
    co_return;
  }
  Utils::RevertAction spinsAdded = player->AddProduct(ProductType::WheelOfFortune, static_cast<uint64_t>(amount));
  if (auto* view = _view()) view->CheckButtonLabel();
  Network::BuyProductRequest request;
  request.type = static_cast<int32_t>(ProductType::WheelOfFortune);
  request.count = amount;
  auto answer = std::make_shared<Network::ResponseState<Network::PaidAnswer>>();
  co_await ShopCollaborators::Of(_links)->backendConnection->SendServerRequestAsync<Network::BuyProductRequest, Network::PaidAnswer>(answer, request);
  if (answer->isFailed()) {
    // Undone in the reverse order of the changes.
    spinsAdded.ApplyRevert();
    paid.ApplyRevert();
    if (auto* view = _view()) view->CheckButtonLabel();
    state->OnFailed(answer->error());
    co_return;
  }
  state->Complete();
}

// Opens the bank only when payments are initialised, and otherwise the dialog that says they are
// not. Without openers the press does nothing.
void WheelOfFortuneScreen::GoToCoinsShop(const std::string& fromPlace) {
  auto* ui = WheelUi();
  if (!ui) return;
  if ((UI::Openers::hasInstance() && UI::Openers::instance()->PaymentsInitialized())) ui->ShowDialogImmediately<UI::BankDialogKey>(fromPlace);
  else ui->ShowDialogImmediately<UI::IapsNotInitializedDialogKey>();
}

void WheelOfFortuneScreen::GoPrevScreen() {
  if (auto* ui = WheelUi()) ui->ShowPreviousScreen();
}

// ---- View

void WheelOfFortuneScreenView::BindTemplateParts(const engine::TemplateParts&) {
  // A control already on the wheel's object is reused, and one is made only when the template has
  // none.
  _wheelControl = _wheel ? _wheel->FindComponent<WheelOfFortune>() : nullptr;
  if (_wheel && !_wheelControl) _wheelControl = _wheel->MakeComponent<WheelOfFortune>();
  if (_wheelControl) {
    // Must be set before OnShow calls Regenerate, which makes the prize labels from it.
    _wheelControl->piecePrefab = _piecePrefab;
    if (_wheelControl->piecePrefab) _wheelControl->piecePrefab->SetActive(false);
  }
}

const std::string& WheelOfFortuneScreenView::resultText() const { return _result; }

// Fills the screen and subscribes to the wheel, the player and the adverts. OnHide must drop
// whatever is added here, or a second showing would answer each event twice.
void WheelOfFortuneScreenView::OnShow() {
  auto model = _viewModel();
  _result.clear();
  if (_resultText) _resultText->SetText("");
  // Comes before the button label, which is chosen from the number the panel shows.
  _spinsPanel->UpdateValue();
  CheckButtonLabel();
  SetFreeSpinElement();
  UpdateBuyItems();
  if (_wheelControl) {
    _wheelControl->Regenerate();
    _subscriptions.push_back(_wheelControl->onWheelRotated.Add([this] {
      auto m = _viewModel();
      // A flick with no spins left goes straight to OnHaventSpins, whereas the button would first
      // try a rewarded advert.
      if (m && m->spins() < 1) _wheelControl->OnHaventSpins();
      else OnSpinPressed();
    }));
    _subscriptions.push_back(_wheelControl->onSpinningStopped.Add([this] { OnSpinningStopped(); }));
  }
  const ShopCollaborators* game = model ? model->app() : nullptr;
  if (game && game->playerStats)
    _productSubscription = game->playerStats->onProductChanged.Add([this](const ProductType& type, const uint64_t&) {
      // The spins panel follows the change itself.
      if (type == ProductType::WheelOfFortune) CheckButtonLabel();
    });
  // The advert button can be pressed only once a rewarded advert is loaded, so the label is worked
  // out again when one arrives.
  if (game && game->advertising) _advertSubscription = game->advertising->onRewardedLoaded.Add([this] { CheckButtonLabel(); });
}

// Ends the holds and flights of this showing and drops its subscriptions, so that the next OnShow
// starts afresh.
void WheelOfFortuneScreenView::OnHide() {
  _spinsPanel->CancelManualChanging();
  if (_coinsPanel) {
    _coinsPanel->CancelManualChanging();
    _coinsPanel->PullBack();
  }
  for (engine::RoutineHandle& flight : _flights) Merovint::Utils::CoroutinesHost::StopCoroutine(flight);
  _flights.clear();
  // Set by hand, not left to the landings of flights that were just stopped. A count left above 0
  // would keep AfterFlight from ever releasing the spins panel.
  _spinFlightsInAir = 0;
  auto model = _viewModel();
  const ShopCollaborators* game = model ? model->app() : nullptr;
  if (_wheelControl)
    for (uint64_t id : _subscriptions) {
      // The list mixes the ids of both events without saying which is whose, so each id is removed
      // from both.
      _wheelControl->onWheelRotated.RemoveRegistration(id);
      _wheelControl->onSpinningStopped.RemoveRegistration(id);
    }
  _subscriptions.clear();
  if (game && game->playerStats && _productSubscription) game->playerStats->onProductChanged.RemoveRegistration(_productSubscription);
  if (game && game->advertising && _advertSubscription) game->advertising->onRewardedLoaded.RemoveRegistration(_advertSubscription);
  // Zero stands for no subscription, as the tests above read it.
  _productSubscription = _advertSubscription = 0;
}

// The number on the panel, not the player's count. A negative value becomes 0, because the cast
// alone would make it enormous.
uint64_t WheelOfFortuneScreenView::shownSpins() const {
  return static_cast<uint64_t>(std::max<int64_t>(_spinsPanel->value(), 0));
}

// Chooses between the advert button, for a player shown no spins while the advert point is active,
// and the plain spin button. It reads the current state anew, so it can be called after any
// change.
void WheelOfFortuneScreenView::CheckButtonLabel() {
  // While the wheel turns, the button stays as OnSpinStarted left it, disabled. AfterFlight asks
  // again later.
  if (_wheelControl && _wheelControl->isSpinning()) return;
  auto model = _viewModel();
  const ShopCollaborators* game = model ? model->app() : nullptr;
  Advertising* ads = game ? game->advertising : nullptr;
  const bool advert = shownSpins() < 1 && ads && ads->IsAdPointActive(WheelOfFortuneScreen::kAdPoint);
  if (advert) {
    // This one setting picks the text and the icon together, so the clapper and the wheel are
    // never shown at once.
    const bool doubled = GameConfig::hasInstance() && GameConfig::instance()->adRewardEnabled();
    if (_spinButtonText)
      _spinButtonText->SetText(doubled ? WheelText("ads_bonus", "For view") : WheelText("ostrel_ad_wheel_of_fortune_free", "Spin for free"));
    if (_clapperIcon) _clapperIcon->SetActive(doubled);
    if (_wheelIcon) _wheelIcon->SetActive(!doubled);
    if (_spinButton) _spinButton->SetInteractable(ads->IsRewardedLoaded());
    return;
  }
  if (_spinButtonText) _spinButtonText->SetText(WheelText("spin_wheel", "Spin wheel"));
  if (_clapperIcon) _clapperIcon->SetActive(false);
  if (_wheelIcon) _wheelIcon->SetActive(false);
  if (_spinButton) _spinButton->SetInteractable(shownSpins() >= 1);
}

void WheelOfFortuneScreenView::OnSpinPressed() {
  auto model = _viewModel();
  if (!model) return;
  // Decided by the shown number, so the press does what the button's label promised.
  if (shownSpins() < 1) {
    const ShopCollaborators* game = model->app();
    Advertising* ads = game ? game->advertising : nullptr;
    if (ads && ads->IsAdPointActive(WheelOfFortuneScreen::kAdPoint) && ads->IsRewardedLoaded())
      ads->ShowRewarded(WheelOfFortuneScreen::kAdPoint);
    else if (_wheelControl)
      _wheelControl->OnHaventSpins();
    return;
  }
  // The wheel does not start here but in OnSpinStarted, which SpinWheel calls once the spin is
  // taken.
  StartRequest(_spinButton, [model](UI::ProgressStatePtr state) { return model->SpinWheel(state); });
}

void WheelOfFortuneScreenView::OnSpinStarted() {
  // A coin prize arrives with the server's balance: the panel waits for its flight.
  if (_coinsPanel) _coinsPanel->WillManuallyChangeValue();
  _spinsPanel->WillManuallyChangeValue();
  // The test for 0 is needed because the count is unsigned and 0 - 1 would wrap round.
  _spinsPanel->SetValue(static_cast<int64_t>(shownSpins() > 0 ? shownSpins() - 1 : 0));
  if (_spinButton) _spinButton->SetInteractable(false);
  _result.clear();
  if (_resultText) _resultText->SetText("");
  if (_wheelControl) _wheelControl->BeginSpinning();
}

// A failure ends the holds at once. A success only notes the prize and the sector, and the panels
// wait until the wheel has stopped and the prize has landed.
void WheelOfFortuneScreenView::OnSpinResultReceived(bool failed, int index) {
  if (failed || index < 0) {
    // The spin was given back: the panel shows the player's spins again.
    _spinsPanel->CancelManualChanging();
    _spinsPanel->UpdateValue();
    if (_wheelControl) _wheelControl->StopWithoutResult();
    AfterFlight();
    return;
  }
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // Set before EndSpinning, since OnSpinningStopped reads the prize.
  if (config && static_cast<size_t>(index) < config->wheelConfig.size()) _prize = config->wheelConfig[static_cast<size_t>(index)];
  if (_wheelControl) _wheelControl->EndSpinning(index);
}

void WheelOfFortuneScreenView::OnSpinningStopped() {
  auto model = _viewModel();
  if (!_prize) {
    AfterFlight();
    return;
  }
  const ShopCollaborators* game = model ? model->app() : nullptr;
  // Only coin prizes of exactly 100 or 1000 bring the interstitial; 500 coins do not.
  if (_prize->type == static_cast<int>(ProductType::Coins) && (_prize->count == 1000 || _prize->count == 100) && game &&
      game->advertising)
    game->advertising->ShowInterstitial(AdPointType::interstitialWheelPrize);
  _result = "+" + std::to_string(_prize->count);
  if (_resultText) _resultText->SetText(_result);
  // The prize flies from its piece's picture.
  engine::RectTransform* from = nullptr;
  // The piece is found by the prize's own id, so the flight starts from the right sector only
  // while the ids run 1, 2, 3 in the order of the configuration.
  const int index = _prize->id - 1;
  if (_wheelControl && index >= 0 && static_cast<size_t>(index) < _wheelControl->sector().size())
    // The piece the wheel made for the sector.
    if (auto* image = engine::TemplateParts(_wheelControl->sector()[static_cast<size_t>(index)]).Find<engine::Image>("_image"))
      from = engine::RectTransform::Of(image->sceneObject());
  // A count of 0 or a missing picture skips the animation, and AfterFlight then runs at once.
  Fly(static_cast<ProductType>(_prize->type), _prize->count > 0 ? static_cast<uint64_t>(_prize->count) : 0, from,
      [this] { AfterFlight(); });
}

// Calls landed when the flight ends, or straight away when there is nothing to fly, so callers
// need no second path. Flights of spins are counted while they last.
void WheelOfFortuneScreenView::Fly(ProductType type, uint64_t count, engine::RectTransform* from, std::function<void()> landed) {
  auto self = weak<WheelOfFortuneScreenView>();
  const bool spins = type == ProductType::WheelOfFortune;
  // The callers' landed functions hold a bare pointer to the view, so the weak reference must be
  // tested before they run.
  auto done = [self, spins, landed = std::move(landed)] {
    WheelOfFortuneScreenView* view = self.get();
    if (!view) return;
    // Lowered before landed runs, because AfterFlight releases the spins panel only at 0.
    if (spins && view->_spinFlightsInAir > 0) --view->_spinFlightsInAir;
    if (landed) landed();
  };
  auto* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance()
                                                                 : engine::Scene::FindFirstOfType<Widgets::FlyingPrizesAnimator>();
  // Raised before the animation is tried, since done lowers it again even when nothing flies.
  if (spins) ++_spinFlightsInAir;
  if (animator && from && count > 0) {
    // Animate may collect nothing. Comparing the count before and after shows it: 2 and 2 means no
    // flight, and done is called directly below.
    const size_t before = animator->collectedSequences();
    animator->Animate(type, from, static_cast<int64_t>(count), nullptr);
    if (animator->collectedSequences() > before) {
      // The function is moved away here, so the return must follow: the call at the end may only
      // see it intact.
      _flights.push_back(animator->Flush(nullptr, std::move(done)));
      return;
    }
  }
  done();
}

// The common end of a spin, a pack, a free spin and a failure. The coins panel is always released,
// the spins panel only when no spins are flying: if a coin prize lands while a bought pack is in
// the air, the count is 1 and the hold stays.
void WheelOfFortuneScreenView::AfterFlight() {
  if (_coinsPanel) {
    _coinsPanel->CancelManualChanging();
    _coinsPanel->UpdateValue();
  }
  // A hold nothing landed on would keep the spins panel still for ever.
  if (_spinFlightsInAir == 0 && _spinsPanel->willManuallyChanged()) {
    _spinsPanel->CancelManualChanging();
    _spinsPanel->UpdateValue();
  }
  CheckButtonLabel();
}

// The flight starts with the press, so this answer can come before or after the landing, and the
// count of flights tells which.
void WheelOfFortuneScreenView::OnFreeSpinReceived() {
  SetFreeSpinElement();
  // The spin still flying counts the panel up as it lands; once it has, the panel follows the
  // player's spins at once.
  if (_spinFlightsInAir > 0) _spinsPanel->WillManuallyChangeValue();
  else _spinsPanel->UpdateValue();
}

void WheelOfFortuneScreenView::OnPackPressed(engine::Button* pack, int amount, int cost, engine::RectTransform* icon) {
  auto model = _viewModel();
  // The running request is tested before CanBuySpins, so a repeated press cannot open the money
  // dialog in the middle of a purchase.
  if (!model || IsRequestRunning(pack) || !model->CanBuySpins(amount, cost)) return;
  // Held before the request starts, because BuySpinsRequest adds the spins at once and the panel
  // would otherwise run ahead of the flight. If the request does not start, the hold is taken back
  // below.
  _spinsPanel->WillManuallyChangeValue();
  // A spin pack may be bought again once the answer is in.
  if (!StartRequest(
          pack, [model, amount, cost](UI::ProgressStatePtr state) { return model->BuySpinsRequest(state, amount, cost); },
          UI::AfterSuccess::TakesPresses)) {
    _spinsPanel->CancelManualChanging();
    _spinsPanel->UpdateValue();
    return;
  }
  Fly(ProductType::WheelOfFortune, static_cast<uint64_t>(amount), icon, [this] { AfterFlight(); });
}

void WheelOfFortuneScreenView::SetFreeSpinElement() {
  auto model = _viewModel();
  const ShopCollaborators* game = model ? model->app() : nullptr;
  const uint64_t next = game && game->playerStats ? game->playerStats->leftTimeForFreeSpin : 0;
  // Signed on purpose: a time already past gives a negative number. Next at 1000 and now 1060 is
  // -60, so the free spin is available.
  const int64_t left = static_cast<int64_t>(next) - Utils::Extensions::GetUnixTime();
  const bool available = next == 0 || left <= 0;
  if (_freeSpinButton) _freeSpinButton->sceneObject()->SetActive(available);
  if (!_freeSpinTimerText) return;
  _freeSpinTimerText->sceneObject()->SetActive(!available);
  if (available) {
    _freeSpinTimerText->SetText("");
    return;
  }
  // The countdown runs on until the next free spin, then gives its place to the button.
  if (!_freeSpinTimer) {
    // Made once and kept: making it on each call would add another listener every time. Later
    // calls only move its end.
    _freeSpinTimer = Widgets::TimerBase::On(_freeSpinTimerText, this,
                                            [](Utils::TimeSpan left) { return Utils::TimeSpanExtentions::FormatTimeLeft(left); });
    _freeSpinTimer->onTimerEnded.Add([self = weak<WheelOfFortuneScreenView>()] {
      if (auto* view = self.get(); view && view->_freeSpinButton) view->_freeSpinButton->sceneObject()->SetActive(true);
    });
  }
  // The first text is set by hand, so the old one is not shown until the timer's next step.
  _freeSpinTimerText->SetText(Utils::TimeSpanExtentions::FormatTimeLeft(Utils::TimeSpan::FromSeconds(left)));
  _freeSpinTimer->SetEndTime(Widgets::TimerBase::Now().AddSeconds(left));
}

std::string WheelOfFortuneScreenView::freeSpinTimerShown() const {
  return _freeSpinTimerText && _freeSpinTimerText->sceneObject()->isActiveInTree() ? _freeSpinTimerText->text() : std::string();
}

void WheelOfFortuneScreenView::OnFreeSpinButtonPressed() {
  auto model = _viewModel();
  if (!model) return;
  // The button goes with the timer it is shown by, and comes back with it, pressable.
  if (!StartRequest(
          _freeSpinButton, [model](UI::ProgressStatePtr state) { return model->AddFreeSpinTask(state); },
          UI::AfterSuccess::TakesPresses))
    return;
  // One spin flies without waiting for the answer; AddFreeSpinTask sets the real count from what
  // the server reports.
  Fly(ProductType::WheelOfFortune, 1, _freeSpinButton ? engine::RectTransform::Of(_freeSpinButton->sceneObject()) : nullptr,
      [this] { AfterFlight(); });
}

void WheelOfFortuneScreenView::UpdateBuyItems() {
  // Rows are kept between showings. All are hidden first, then as many as there are packs are
  // shown again: with 3 rows and 2 packs the third stays hidden.
  for (engine::SceneObject* button : _packButtons) button->SetActive(false);
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || !config->wheelProduct || !_packContainer) return;
  size_t used = 0;
  for (const auto& pack : config->wheelProduct->packs) {
    if (used >= _packButtons.size()) {
      engine::SceneObject* made = engine::Prefabs::Instantiate("Widgets/hdpi/WheelBuyItem", _packContainer);
      // Stops filling when a row cannot be made, so the list never holds a null.
      if (!made) break;
      _packButtons.push_back(made);
    }
    engine::SceneObject* item = _packButtons[used++];
    item->SetActive(true);
    // A row made here from its prefab (or kept from the last fill): its parts are the row's own.
    const engine::TemplateParts parts(item);
    if (auto* amount = parts.Find<engine::Text>("_amountText")) amount->SetText(std::to_string(pack.count));
    if (auto* cost = parts.Find<engine::Text>("_costText")) cost->SetText(std::to_string(pack.cost));
    if (auto* button = item->FindComponent<engine::Button>()) {
      // A kept row still has the listener of its last fill, and without this one press would buy
      // twice.
      button->onClick.RemoveAllListeners();
      // Copied, because the listener outlives this loop and its reference to the pack.
      const int count = pack.count, price = pack.cost;
      engine::SceneObject* icon = parts.FindObject("_wheelIcon");
      engine::RectTransform* from = engine::RectTransform::Of(icon ? icon : item);
      button->onClick.AddListener([this, button, count, price, from] { OnPackPressed(button, count, price, from); });
    }
  }
}

void WheelOfFortuneScreenView::OnBackButtonPressed() {
  if (auto m = _viewModel()) m->GoPrevScreen();
}

void WheelOfFortuneScreenView::OnCoinsButtonPressed() {
  if (auto m = _viewModel()) m->GoToCoinsShop("fromWheel");
}

VORL_PART_BINDING(WheelSpinsPanel);
VORL_PART_BINDING(CoinsPanel);
VORL_SCREEN_RESOURCE(WheelOfFortuneScreen, "WheelOfFortuneScreen", WheelOfFortuneScreenView)
// The picture shows eight sectors and two packs when the configuration has none.
VORL_GALLERY_SAMPLE(WheelOfFortuneScreen, "default", [] {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config) config = engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  if (config->wheelConfig.empty()) {
    for (int i = 1; i <= 8; ++i) {
      auto sector = std::make_shared<Config::WheelSector>();
      sector->id = i;
      // Odd ids give coins and even ones Chance, with 50 for each step of the id: 3 is 150 coins,
      // 4 is 200 of Chance.
      sector->type = i % 2 ? static_cast<int>(ProductType::Coins) : static_cast<int>(ProductType::Chance);
      sector->count = i * 50;
      config->wheelConfig.push_back(sector);
    }
    // The packs are replaced only together with the sectors; a configuration that has sectors
    // keeps its own.
    config->wheelProduct = std::make_shared<Config::WheelProduct>();
    config->wheelProduct->packs = {{1, 100}, {5, 450}};
  }
  return std::any();
})

}  // namespace Vorl
