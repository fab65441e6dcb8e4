/*
 * Runs the VIP subscription and super-VIP screens, which share a base model and a base view.
 * Showing a screen resolves its parameter into a place and, for a preview, fixed packs; the view
 * then waits for the store, asks the model for packs and fills its tiles. A pressed tile calls
 * back into the view, which passes the purchase to the model, and the model runs it through
 * MobilePayments and reports to the tile's callbacks. Both views reach the player and shop objects
 * through the model, so they check it for null.
 */
#include "shop/payments/VipScreens.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include "core/utils/log/Logg.h"
#include "shop/ShopCollaborators.h"
#include "app/shell/LocalizationData.h"
#include "core/utils/text/DateTime.h"
#include "core/utils/text/DateUtils.h"
#include "data/config/GameConfig.h"
#include "net/records/VipRecords.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Markup.h"
#include "engine/ui/UiElements.h"
#include "shop/payments/LoopBenefitData.h"
#include "shop/payments/LoopBenefitsPanel.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/store/PaymentStore.h"
#include "shop/payments/VipController.h"
#include "shop/payments/vip/VipPack.h"
#include "ui/framework/Openers.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/RichText.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/popups/TextPopups.h"

namespace Vorl {

VORL_PART_BINDING(LoopBenefitsPanel);
VORL_PART_BINDING(Widgets::TimerEx);
VORL_PART_BINDING(Widgets::PopupWithText);

namespace {
std::string VipScreensLocalized(const char* key, const char* fallback) { return Shell::LocalizationData::instance().GetString(key, fallback); }
const GameConfig* VipScreensConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }
bool IsSubscriptionEnabled() { return GameConfig::ModuleEnabled<Config::VipSubscriptionConfig>(); }
// A bare string carries only the place: it becomes parameters without packs and with the preview
// flag off.
VipScreenParameters Resolved(const VipScreenShowParameter& parameter) {
  if (auto* place = std::get_if<std::string>(&parameter)) return VipScreenParameters{*place, {}, false};
  return std::get<VipScreenParameters>(parameter);
}
}  // namespace

// ---- Model

engine::Routine VipScreenBase::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // A bare show keeps the place of the last one but never a preview's packs.
  if (!parameter.has_value()) parameter = _source;
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
  // Comes after the base's showing has ended, because the view it fills asks isPreview and
  // PacksToShow, which read _parameter.
  InitializeView();
}

void VipScreenBase::OnParameter(const VipScreenShowParameter& parameter) {
  const VipScreenParameters shown = Resolved(parameter);
  // An empty place keeps the earlier _source, so the statistics and the purchase source still name
  // where the screen was last opened from.
  if (!shown.fromPlace.empty()) _source = shown.fromPlace;
  _customStatPlc = _source;
}

bool VipScreenBase::isPreview() const {
  auto* given = std::get_if<VipScreenParameters>(&_parameter);
  return given && given->preview;
}

// The pointer leads into _parameter, so use it at once and do not keep it. Null means no preview;
// a preview with an empty list gives a non-null pointer, and the screen then shows no benefits
// instead of the configured ones.
const std::vector<int32_t>* VipScreenBase::previewBenefits() const {
  auto* given = std::get_if<VipScreenParameters>(&_parameter);
  return given && given->preview ? &given->benefitIds : nullptr;
}

std::vector<Payments::VipPackData> VipScreenBase::PacksToShow() const {
  // A preview's packs come first and need neither the shop objects nor a store.
  if (auto* given = std::get_if<VipScreenParameters>(&_parameter); given && given->preview) return given->packs;
  return ShopCollaborators::Of(_links) && ShopCollaborators::Of(_links)->vipController ? ShopCollaborators::Of(_links)->vipController->GetSuperVipPacksData() : std::vector<Payments::VipPackData>{};
}

void VipScreenBase::InitializeView() {
  if (auto* view = _view()) view->Initialize();
}

void VipScreenBase::GoPrevScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowPreviousScreen();
}

// Without MobilePayments the failure callback runs before this call returns; otherwise the outcome
// arrives later, from the Purchase routine.
void VipScreenBase::PurchasePack(const std::string& skuId, std::function<void()> onSuccess,
                                 std::function<void(const std::string&)> onFailed) {
  MobilePayments* payments = ShopCollaborators::Of(_links) ? ShopCollaborators::Of(_links)->mobilePayments : nullptr;
  if (!payments) {
    if (onFailed) onFailed(Payments::PaymentStore::kNotInitializedText);
    return;
  }
  // The place tells which kind of VIP is being sold, while the source tells where the player came
  // from, with "fromVipPage" when no place was ever given.
  const std::string placeFrom = IsSubscriptionEnabled() ? "vipSubscription" : "superVip";
  const std::string source = _source.empty() ? std::string("fromVipPage") : _source;
  engine::Routines::Start(nullptr, Purchase(std::dynamic_pointer_cast<VipScreenBase>(shared_from_this()), payments, skuId,
                                            placeFrom, source, std::move(onSuccess), std::move(onFailed)));
}

// The model is held weakly: a screen destroyed meanwhile gets no call, and the failure callback
// (the tile's, itself guarded) still learns how the purchase ended. Each purchase keeps its own
// callbacks, so a press on another tile meanwhile does not take this one's success over.
engine::Routine VipScreenBase::Purchase(std::weak_ptr<VipScreenBase> self, MobilePayments* payments, std::string skuId,
                                        std::string placeFrom, std::string source, std::function<void()> onSuccess,
                                        std::function<void(const std::string&)> onFailed) {
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  co_await payments->PurchasePack(state, std::move(skuId), std::move(placeFrom), std::move(source));
  // The routine's end alone does not mean success: the outcome is read from the state that was
  // handed to PurchasePack.
  if (state->isSuccess()) {
    if (auto model = self.lock()) model->OnSuccessPurchasePack(onSuccess);
  } else if (onFailed) {
    onFailed(state->error());
  }
}

// The tile's callback runs first, then the VIP promo dialog is taken out of the queue, so that it
// does not offer VIP right after the purchase.
void VipScreenBase::OnSuccessPurchasePack(const std::function<void()>& onSuccess) {
  if (onSuccess) onSuccess();
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->RemoveDialogFromQueue(&UI::UiTypes::Of<UI::VipPromoDialogKey>());
}

// ---- Base view

void VipScreenBaseView::BindTemplateParts(const engine::TemplateParts& parts) {
  (void)parts;
  // Emptied first, so that binding again leaves no pointers to the tiles of an earlier template.
  _packs.clear();
  sceneObject()->FindComponentsInChildren<Payments::VipPack>(_packs, true);
}

void VipScreenBaseView::Initialize() {
  const GameConfig* config = VipScreensConfig();
  VipScreenBase* model = _viewModel();
  // A preview shows its tiles even without a configuration or with VIP purchases turned off. In
  // the other case the tiles are hidden and neither the pack loading nor the rules text follows.
  const bool purchases = (model && model->isPreview()) || (config && config->isVipPurchaseEnabled);
  for (Payments::VipPack* tile : _packs) tile->SetVisible(purchases);
  if (!purchases) return;
  // A repeated Initialize stops the load still waiting, so that two routines do not fill the same
  // tiles.
  if (_loadPacks.IsRunning()) engine::Routines::Stop(_loadPacks);
  _loadPacks = engine::Routines::Start(this, LoadPacks());
  _platformText->SetText(VipScreensLocalized("ostrel_super_vip_android_rules",
                                   "Subscriptions are an auto-renewable service with a debit. At the request of the user, the "
                                   "renewal of the subscription can be turned off in Google Play in the \"Subscriptions\" section."));
}

// Polls every half second until the store is initialised, for at most 15 seconds, which is 30
// waits. After that it fills the tiles anyway: an empty pack list then hides them. A preview does
// not wait, as its packs are already in the parameter.
engine::Routine VipScreenBaseView::LoadPacks() {
  VipScreenBase* model = _viewModel();
  const ShopCollaborators* game = model ? model->app() : nullptr;
  if (model && !model->isPreview()) {
    float waited = 0;
    while (waited < 15.0f && !(game && game->mobilePayments && game->mobilePayments->isInitialized())) {
      co_await engine::WaitSeconds(0.5);
      waited += 0.5f;
    }
  }
  // Read again, since the view's model may have changed during the wait.
  model = _viewModel();
  FillPacks(model ? model->PacksToShow() : std::vector<Payments::VipPackData>{});
}

// Gives pack i to tile i. With three packs and five tiles, _packsAmount ends at 3 and tiles 3 and
// 4 are hidden; with five packs and three tiles, the fourth pack logs the warning and ends the
// loop.
void VipScreenBaseView::FillPacks(const std::vector<Payments::VipPackData>& packs) {
  VipScreenBase* model = _viewModel();
  const PlayerStats* player = model && model->app() ? model->app()->playerStats : nullptr;
  const bool superVip = player && player->isSuperVip();
  if (packs.empty() || superVip) {
    // The qualified call runs the base version only and so skips the subscription view's override,
    // which would also set up the trial text, background and timer again.
    VipScreenBaseView::HidePacks();
    return;
  }
  _packsAmount = 0;
  auto self = weak<VipScreenBaseView>();
  for (const Payments::VipPackData& pack : packs) {
    // More packs than tiles: the screen shows as many as it has tiles for.
    if (_packsAmount >= static_cast<int>(_packs.size())) {
      Logg::LogWarning("[VipScreenBaseView] More packs than tiles: " + std::to_string(packs.size()));
      break;
    }
    Payments::VipPack* tile = _packs[static_cast<size_t>(_packsAmount)];
    tile->Initialize(pack);
    // The tile's callback holds the view weakly. If the view is gone, the tile still gets a
    // failure, with an empty text, so its purchase does not stay open.
    tile->buyPack = [self](const std::string& sku, std::function<void()> onSucceed, std::function<void(const std::string&)> onFailed) {
      if (auto* view = self.get()) view->OnPurchasePackPressed(sku, std::move(onSucceed), std::move(onFailed));
      else if (onFailed) onFailed("");
    };
    ++_packsAmount;
  }
  // Tiles beyond the packs show nothing.
  for (size_t i = static_cast<size_t>(_packsAmount); i < _packs.size(); ++i) _packs[i]->SetVisible(false);
  _securePaymentText->SetActive(true);
}

void VipScreenBaseView::HidePacks() {
  for (Payments::VipPack* tile : _packs) tile->SetVisible(false);
  _securePaymentText->SetActive(false);
}

void VipScreenBaseView::OnHintPressed(engine::Rect rect) {
  if (_hint && UI::Openers::hasInstance()) UI::Openers::instance()->ShowVipHint(_hint, rect);
}

void VipScreenBaseView::OnHelpPressed() {
  const GameConfig* config = VipScreensConfig();
  // The address comes from the server: only an https page opens.
  if (!config || config->vipSubscriptionsUrl.rfind("https://", 0) != 0 || config->vipSubscriptionsUrl.size() <= 8) {
    Logg::LogWarning("[VipScreenBaseView] The VIP help address is not an https address");
    return;
  }
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowWebView(config->vipSubscriptionsUrl);
}

void VipScreenBaseView::OnTermsButtonPressed() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenTermsAndConditions();
}

void VipScreenBaseView::OnPolicyButtonPressed() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenConfidentialityPolicy();
}

// ---- VIP subscription screen

void VipSubscriptionScreen::InitializeView() {
  if (auto* view = dynamic_cast<VipSubscriptionScreenView*>(_view())) view->Initialize();
}

// Preview ids take precedence over the configured ones. Each id selects its text by key: id 3
// reads "ostrel_vip_system_benefit_3", with the fallback text passed along.
std::vector<LoopBenefitData> VipSubscriptionScreenView::SubscriptionBenefits(const std::vector<int32_t>* previewIds) {
  std::vector<LoopBenefitData> data;
  auto record = GameConfig::ModuleConfig<Config::VipSubscriptionConfig>();
  if (!record && !previewIds) return data;
  const std::string fallback = "Something special";
  // The check above makes sure that the record exists whenever there are no preview ids, so it can
  // be read here.
  for (int32_t id : previewIds ? *previewIds : record->subscriptionBenefits) {
    LoopBenefitData item;
    item.id = id;
    item.text = Shell::LocalizationData::instance().GetString("ostrel_vip_system_benefit_" + std::to_string(id), fallback);
    data.push_back(std::move(item));
  }
  return data;
}

void VipSubscriptionScreenView::Initialize() {
  VipScreenBaseView::Initialize();
  _benefitsPanel->SetActive(true);
  VipScreenBase* model = _viewModel();
  _benefitsPanel->Init(SubscriptionBenefits(model ? model->previewBenefits() : nullptr));
  SetupViewInfo();
}

// Matches the surroundings of the tiles to the player's status. For a super-VIP player the trial
// text and the packs' background go off, and the timer shows while time is left; for others the
// background is on and the trial text depends on the configuration.
void VipSubscriptionScreenView::SetupViewInfo() {
  VipScreenBase* model = _viewModel();
  const PlayerStats* player = model && model->app() ? model->app()->playerStats : nullptr;
  const bool superVip = player && player->isSuperVip();
  auto record = GameConfig::ModuleConfig<Config::VipSubscriptionConfig>();
  _trialTextInfo->SetActive(record && record->isTrialAvailable && !superVip);
  _backGroundPacks->SetActive(!superVip);
  SetupSubscriptionTimer();
}

void VipSubscriptionScreenView::SetupSubscriptionTimer() {
  VipScreenBase* model = _viewModel();
  ShowSubscriptionTimer(_timerPanel, _timer, model && model->app() ? model->app()->playerStats : nullptr);
}

void ShowSubscriptionTimer(engine::SceneObject* panel, Widgets::TimerEx* timer, const PlayerStats* player) {
  const uint64_t now = Utils::DateUtils::TimeNowUnixTimestamp();
  // Requiring now to be before the finish also keeps the unsigned subtraction below from wrapping.
  // With a finish of 5000 and now at 1400, the timer ends 3600 seconds from its own present time.
  const bool running = player && player->isSuperVip() && now < player->superVipFinishTime();
  if (panel) panel->SetActive(running);
  if (running && timer) timer->SetEndTime(Widgets::TimerBase::Now().AddSeconds(static_cast<int64_t>(player->superVipFinishTime() - now)));
}

void VipSubscriptionScreenView::OnPurchasePackPressed(const std::string& sku, std::function<void()> onSucceed,
                                                      std::function<void(const std::string&)> onFailed) {
  VipScreenBase* model = _viewModel();
  if (!model) {
    if (onFailed) onFailed("");
    return;
  }
  auto self = weak<VipSubscriptionScreenView>();
  // On success the tile's own callback runs before the tiles are hidden. The view is held weakly,
  // so if it has gone by then only the hiding is skipped.
  model->PurchasePack(
      sku,
      [self, onSucceed] {
        if (onSucceed) onSucceed();
        if (auto* view = self.get()) view->HidePacks();
      },
      std::move(onFailed));
}

void VipSubscriptionScreenView::HidePacks() {
  VipScreenBaseView::HidePacks();
  VipScreenBase* model = _viewModel();
  const PlayerStats* player = model && model->app() ? model->app()->playerStats : nullptr;
  Logg::Log(std::string("[VipSubscriptionScreenView] HidePacks isSuperVip=") + (player && player->isSuperVip() ? "True" : "False"));
  // A purchase may have changed the player's status, so the trial text, background and timer are
  // worked out again after the tiles are hidden.
  SetupViewInfo();
}

void VipSubscriptionScreenView::OnBackButtonPressed() {
  if (auto* model = _viewModel()) model->GoPrevScreen();
}

// ---- Super-VIP screen

void SuperVipScreen::InitializeView() {
  if (auto* view = dynamic_cast<SuperVipScreenView*>(_view())) view->Initialize();
}

// Takes the count of the first product of the first reward variant, and only for the "svip"
// experiment. A missing configuration, an empty variant list or a variant without products gives
// kDefaultDailyReward.
int SuperVipScreenView::DailyRewardAmount() {
  const GameConfig* config = VipScreensConfig();
  if (config && config->superVipConfig && config->superVipConfig->experimentType == "svip" &&
      !config->superVipConfig->rewardsVariants.empty()) {
    const auto& rewards = config->superVipConfig->rewardsVariants.front().rewards;
    if (rewards && !rewards->products.empty()) return static_cast<int>(rewards->products.front().count);
  }
  return kDefaultDailyReward;
}

void SuperVipScreenView::Initialize() {
  VipScreenBaseView::Initialize();
  // Registered before the markup below is set, because that text holds the ":coins:" sprite.
  Widgets::RichText::RegisterSprites();
  _leagueMaxRewardText->SetMarkup(engine::Markup::Format(
      VipScreensLocalized("ostrel_supervip_new_win_league", "Each win in the League can bring you up to <b>{amount}</b>:coins:"),
      {{"{amount}", std::to_string(kLeagueMaxReward)}}));
  _dailyRewardAmount->SetText(std::to_string(DailyRewardAmount()));
}

void SuperVipScreenView::OnPurchasePackPressed(const std::string& sku, std::function<void()> onSucceed,
                                               std::function<void(const std::string&)> onFailed) {
  // The callbacks go on unchanged: unlike the subscription view, this one does not hide its tiles
  // after a success.
  if (auto* model = _viewModel()) model->PurchasePack(sku, std::move(onSucceed), std::move(onFailed));
  else if (onFailed) onFailed("");
}

void SuperVipScreenView::OnBackButtonPressed() {
  if (auto* model = _viewModel()) model->GoPrevScreen();
}

// ---- Resources and gallery samples

VORL_SCREEN_RESOURCE(VipSubscriptionScreen, "VipSubscriptionScreen", VipSubscriptionScreenView)
VORL_SCREEN_RESOURCE(SuperVipScreen, "SuperVipScreen", SuperVipScreenView)

namespace {
// Builds a pack as if the store had priced it. vipTime is in seconds, so 7 days become 604800, and
// a price of 4.99 gives the text "4.99 €".
Payments::VipPackData SampleVipPack(const char* sku, double days, double price, double discount) {
  Payments::VipPackData data;
  data.pack.sku = sku;
  data.pack.vipTime = days * 86400.0;
  data.pack.price = price;
  data.pack.discount = discount;
  data.storeMetadata.localizedPrice = price;
  char text[32];
  std::snprintf(text, sizeof text, "%.2f €", price);
  data.storeMetadata.localizedPriceString = text;
  return data;
}
// The preview flag makes both screens show these three packs without waiting for a store; the
// subscription screen also lists the five benefit ids.
VipScreenParameters SampleVipScreen() {
  return VipScreenParameters{"fromMeta",
                             {SampleVipPack("vip_7", 7, 4.99, 0), SampleVipPack("vip_30", 30, 14.99, 25), SampleVipPack("vip_90", 90, 35.99, 40)},
                             true,
                             {1, 3, 5, 7, 9}};
}
}  // namespace

VORL_GALLERY_SAMPLE(VipSubscriptionScreen, "default", [] { return std::any(SampleVipScreen()); })
VORL_GALLERY_SAMPLE(SuperVipScreen, "default", [] { return std::any(SampleVipScreen()); })

}  // namespace Vorl
