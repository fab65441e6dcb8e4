/*
 * Runs the timed remarketing box from options load to expiry or purchase. Initialize resets the
 * state, waits for the store, reports a held or later app link to the server and then starts the
 * configured box; the server's answer may bring another box, which goes through the same
 * InitializeBox. Two paths end a running box with onCompleted, the finish timer and
 * PurchaseSucceed, while Clear ends it silently. Clear also replaces the _life token, and
 * callbacks that hold the old one then do nothing, which keeps late answers out of a new run.
 */
#include "shop/offers/AdsRemarketingController.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include "ui/framework/MagicBoxData.h"

#include "ui/widgets/ProductsUtils.h"

#include "core/utils/log/Logg.h"
#include "shop/ShopCollaborators.h"
#include "ui/framework/FacebookAppLinkState.h"
#include "ui/framework/AppLinks.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/player/Inventory.h"
#include "data/player/PlayerStats.h"
#include "data/config/AdvertRecords.h"
#include "data/config/GameConfig.h"
#include "engine/net/WebRequest.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/ServerTime.h"
#include "net/records/AgreementsAccountsRecords.h"
#include "shop/payments/MobilePayments.h"
#include "ui/framework/Openers.h"

namespace Vorl {

namespace {

using Host = Merovint::Utils::CoroutinesHost;

// Null while there is no configuration or adverts are switched off; callers then leave the box
// alone.
std::shared_ptr<Config::AdsConfig> AdsRecord() {
  if (!GameConfig::hasInstance() || !GameConfig::instance()->adsEnabled()) return nullptr;
  return GameConfig::instance()->adsConfig();
}

}  // namespace

// The app-link component may already be gone (the app record drops it first): the handler left
// there is dropped by its life check.
AdsRemarketingController::~AdsRemarketingController() {
  // Both routines use this object's members, so neither may outlive it.
  Host::StopCoroutine(_initRoutine);
  Host::StopCoroutine(_finishTimer);
  _life.reset();
}

void AdsRemarketingController::Restart() {
  // The old routine must stop first, or one still waiting for the store would go on to subscribe a
  // second time.
  Host::StopCoroutine(_initRoutine);
  _initRoutine = Host::StartCoroutine(Initialize());
}

void AdsRemarketingController::Reset() {
  Host::StopCoroutine(_initRoutine);
  _initRoutine = {};
  Clear();
}

void AdsRemarketingController::Clear() {
  isActive = false;
  finishTime = 0;
  animationCallback = std::make_shared<Merovint::Utils::WaitCallback>();
  if (app() && app()->facebookDeeplinks && _appLinkSubscription)
    app()->facebookDeeplinks->onAppLinkGet.RemoveRegistration(_appLinkSubscription);
  _appLinkSubscription = 0;
  Host::StopCoroutine(_finishTimer);
  _finishTimer = {};
  // Assigning a new token expires the weak references taken from the old one.
  _life = std::make_shared<char>();
}

engine::Routine AdsRemarketingController::Initialize() {
  Clear();
  if (!AdsRecord()) co_return;
  auto storeReady = [this] { return app() && app()->mobilePayments && app()->mobilePayments->isInitialized(); };
  co_await engine::WaitUntil(storeReady);
  if (app()->facebookDeeplinks) {
    std::weak_ptr<char> life = _life;
    _appLinkSubscription = app()->facebookDeeplinks->onAppLinkGet.Add([this, life](const FacebookAppLinkState::AppLinkResult& link) {
      if (!life.expired()) SendAppLink(link.Ref, link.TargetUrl, link.Url);
    });
    // Covers a link that was already held before the handler was added.
    if (const auto& held = app()->facebookDeeplinks->appLinkResult) SendAppLink(held->Ref, held->TargetUrl, held->Url);
  }
  InitializeBox();
  if (verboseLogging) Logg::Log("[AdsController] Initialize!!!");
}

void AdsRemarketingController::SendAppLink(const std::string& ref, const std::string& targetUrl, const std::string& url) {
  if (!_backendConnection) return;
  Network::SetRemarketingRefRequest request;
  request.refQuery = engine::WebRequest::UnEscapeURL(ref);
  request.refTargetUrl = engine::WebRequest::UnEscapeURL(targetUrl);
  request.refUrl = engine::WebRequest::UnEscapeURL(url);
  std::weak_ptr<char> life = _life;
  _backendConnection->SendServerRequestAsync<Network::SetRemarketingRefRequest, Network::SetRemarketingRefResponse>(
      request,
      [this, life](std::shared_ptr<Network::SetRemarketingRefResponse> answer) {
        // The life check comes first because this object may be gone by the time the answer
        // arrives.
        if (life.expired() || !answer || !answer->magicBoxData) return;
        auto record = AdsRecord();
        if (!record) return;
        // The granted box goes into the configuration record because InitializeBox reads it from
        // there.
        record->SetRemarketingBox(answer->magicBoxData);
        InitializeBox();
      },
      nullptr);
}

void AdsRemarketingController::InitializeBox() {
  auto record = AdsRecord();
  if (!record || !record->remarketingBox) return;
  finishTime = record->remarketingBox->endDate;
  // With an end date of 1000 the box is active at 999 and no longer at 1000.
  isActive = Network::ServerTime::time() < finishTime;
  if (!isActive) return;
  // A box granted while another runs gets a timer of its own; the old timer would otherwise end it
  // at the earlier box's time.
  Host::StopCoroutine(_finishTimer);
  _finishTimer = Host::StartCoroutine(FinishTimer());
  onStarted.Invoke();
  ShowRemarketingBoxDialog("auto");
}

engine::Routine AdsRemarketingController::FinishTimer() {
  const uint64_t now = Network::ServerTime::time();
  // Both times are unsigned: with a finish of 1000 and a clock of 1005, a plain subtraction would
  // wrap to a huge wait, so the wait is 0 instead.
  co_await engine::WaitSeconds(finishTime > now ? static_cast<double>(finishTime - now) : 0.0);
  isActive = false;
  onCompleted.Invoke();
  if (verboseLogging) Logg::Log("[AdsController] FinishRemarketingBoxTimer completed");
}

Payments::MagicBoxPackData AdsRemarketingController::GetRemarketingBoxData() const {
  if (app() && app()->mobilePayments) return app()->mobilePayments->GetRemarketingBoxPackData();
  return {};
}

engine::Routine AdsRemarketingController::PurchaseSucceed() {
  const Payments::MagicBoxPackData data = GetRemarketingBoxData();
  // A box run that a logout or a new options load replaced ends with it.
  std::weak_ptr<char> life = _life;
  // With an empty sku nothing is added to the player, though the box still ends below.
  if (app() && app()->playerStats && !data.pack.sku.empty()) {
    PlayerStats& player = *app()->playerStats;
    for (const auto& product : data.pack.products) UI::ProductsUtils::AddPurchasedProduct(player, product.productId, product.count);
    for (const auto& good : data.pack.set) player.inventory().AddExpiredGood(good);
  }
  // The local copy keeps the callback alive through the wait even when Clear swaps the member for
  // a new one.
  auto callback = animationCallback;
  co_await engine::WaitFor(*callback);
  if (life.expired()) co_return;
  isActive = false;
  // Stopping the timer keeps onCompleted from firing again at the end date.
  Host::StopCoroutine(_finishTimer);
  _finishTimer = {};
  onCompleted.Invoke();
  if (verboseLogging) Logg::Log("[AdsController] On Finish By Buy");
}

void AdsRemarketingController::ShowRemarketingBoxDialog(const std::string& fromPlc) {
  if (!UI::Openers::hasInstance()) return;
  UI::Openers::instance()->ShowDialogImmediately<UI::RemarketingBoxDialogKey>(
      MagicBoxData(PackFilter::magicbox, {GetRemarketingBoxData()}, fromPlc, false));
}

}  // namespace Vorl
