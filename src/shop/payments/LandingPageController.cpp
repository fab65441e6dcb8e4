/*
 * Decides whether the web shop is offered, reports the store's currency to the server and shows
 * what web purchases brought. The bank record is looked up again on each call, so nothing here
 * holds a stale copy. Initialize either reports the currency at once or leaves a listener on the
 * payments facade for the store's start. The listener and the check after a return from the
 * browser outlast the call that made them, so each holds a weak reference to _life and does
 * nothing once the controller is gone.
 */
#include "shop/payments/LandingPageController.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/ModulesConfig.h"
#include "net/records/NiceOfferRecords.h"
#include "net/backend/BackendConnection.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "shop/payments/MobilePayments.h"
#include "ui/framework/Openers.h"

namespace Vorl {

namespace {
std::shared_ptr<Config::BankConfig> BankRecord() { return Config::ModulesConfig::instance().GetModuleConfig<Config::BankConfig>(); }
}  // namespace

LandingPageController::LandingPageController() = default;

LandingPageController::~LandingPageController() {
  // The check goes first, so it cannot wake up in a controller that is half torn down.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_check);
  Unsubscribe();
}

// Drops the store-start listener, unless the payments facade (and its event) went first.
void LandingPageController::Unsubscribe() {
  if (_subscribedPayments && _storeSubscription && !_subscribedPaymentsLife.expired())
    _subscribedPayments->storeInitializedAction.RemoveRegistration(_storeSubscription);
  _subscribedPayments = nullptr;
  _storeSubscription = 0;
}

void LandingPageController::Initialize() {
  Clear();
  ++initializeCount;
  initialized = true;
  if (!mobilePayments) return;
  if (mobilePayments->isInitialized()) {
    TryUpdateCurrency();
    return;
  }
  // Attached once, whatever the number of options loads, and kept for later store starts.
  Unsubscribe();
  // The event belongs to the payments facade and may fire after this controller is destroyed, so
  // the callback tests the token before it touches this.
  std::weak_ptr<char> life = _life;
  _storeSubscription = mobilePayments->storeInitializedAction.Add([this, life] {
    if (!life.expired()) TryUpdateCurrency();
  });
  _subscribedPayments = mobilePayments;
  // A raw pointer cannot tell that its facade is gone; this token can, and Unsubscribe asks it.
  _subscribedPaymentsLife = mobilePayments->lifetime();
}

void LandingPageController::TryUpdateCurrency() {
  auto bank = BankRecord();
  if (!bank || !backendConnection) return;
  const std::string store = mobilePayments ? mobilePayments->GetStoreCurrencyCode() : std::string();
  // With EUR in the store and USD in the bank record a request carrying EUR goes out; with EUR in
  // both nothing is sent.
  if (store == bank->paymentCurrency) return;
  Network::UpdateCurrencyRequest request;
  request.currency = store;
  backendConnection->SendServerRequestAsync<Network::UpdateCurrencyRequest, Network::UpdateCurrencyResponse>(request, nullptr, nullptr);
}

bool LandingPageController::IsLandingPageEnabled() const {
  auto bank = BankRecord();
  if (!bank || !bank->landingPage) return false;
  const Config::LandingPageConfig& page = *bank->landingPage;
  if (page.status == Config::LandingPageStatus::Enable) return true;
  if (page.status != Config::LandingPageStatus::ByCurrencyCode) return false;
  if (!mobilePayments || !mobilePayments->isInitialized()) return false;
  const std::string currency = mobilePayments->GetStoreCurrencyCode();
  return !currency.empty() && std::find(page.currencyList.begin(), page.currencyList.end(), currency) != page.currencyList.end();
}

void LandingPageController::CheckLandingPagePurchases(bool fromStartup) {
  purchaseChecks.push_back(fromStartup);
  if (fromStartup) {
    auto bank = BankRecord();
    // Already credited by the server: shown, not added again.
    if (bank && bank->purchasedItems && bank->purchasedItems->prizes) OpenLandingItemsDialog(*bank->purchasedItems->prizes, false);
    return;
  }
  // A newer check replaces one still waiting, so two answers cannot open two dialogs.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_check);
  _check = Merovint::Utils::CoroutinesHost::StartCoroutine(CheckOnReturn());
}

engine::Routine LandingPageController::CheckOnReturn() {
  using Answer = std::shared_ptr<Network::LandingPageGetItemsResponse>;
  auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<Answer>>();
  // Copied into the routine's frame before the wait, since the member itself cannot be read after
  // the controller is destroyed.
  std::weak_ptr<char> life = _life;
  co_await CheckPurchases(state);
  if (life.expired()) co_return;
  // The routine is about to end, so its handle is dropped and a later StopCoroutine has nothing of
  // this check to stop.
  _check = {};
  if (state->isFailed()) {
    Logg::LogError("CheckLandingPagePurchases is failed: " + state->error());
    co_return;
  }
  if (!state->result() || !state->result()->prizes) {
    Logg::LogWarning("CheckLandingPagePurchases is complete, but: landingTask.result == null (prizes)");
    co_return;
  }
  OpenLandingItemsDialog(*state->result()->prizes, true);
}

engine::Routine LandingPageController::CheckPurchases(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::LandingPageGetItemsResponse>>> state) {
  if (!backendConnection) {
    // A failed state lets CheckOnReturn log the reason instead of finding an empty result.
    state->OnFailed("No backend connection");
    co_return;
  }
  co_await backendConnection->SendServerRequestAsync<Network::LandingPageGetItemsRequest, Network::LandingPageGetItemsResponse>(
      state, Network::LandingPageGetItemsRequest{});
}

void LandingPageController::OpenLandingItemsDialog(const PrizesBasic& items, bool needCollectLocal) {
  if (!UI::Openers::hasInstance()) return;
  UI::LandingPageReceiveItemsParameters parameters{items, needCollectLocal};
  UI::Openers::instance()->ShowDialogImmediately<UI::LandingPageReceiveItemsDialogKey>(parameters, false, false);
}

}  // namespace Vorl
