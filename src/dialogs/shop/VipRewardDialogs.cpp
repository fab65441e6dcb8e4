/*
 * Runs the dialogs around VIP: the rewards, the vorl promotion, the VIP system's level and sale,
 * and the sale points for gifts and guests. The view or content turns a press into a call on its
 * model, and the model opens the next screen or talks to the server. Taking a reward is the
 * longest path: the content holds the coin counter, the model sends the request, and a successful
 * answer flies the reward, whose end frees the counter and closes the dialog. The super-VIP config
 * is read anew at each initialisation and may be absent.
 */
#include "dialogs/shop/VipRewardDialogs.h"

#include <utility>

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Preferences.h"
#include "data/config/GameConfig.h"
#include "dialogs/shop/ContentVariations.h"
#include "dialogs/shop/VipPromoDialog.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/records/PopupSaveRecords.h"
#include "net/records/Profile.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "net/records/VipRecords.h"
#include "shop/offers/OfferStore.h"
#include "shop/offers/OffersController.h"
#include "shop/offers/ValueOffersController.h"
#include "shop/payments/VipController.h"
#include "shop/payments/VipSystemController.h"
#include "shop/payments/bank/OfferPackItemView.h"
#include "shop/payments/vip/SuperVipReward.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/player/VipLevelBadge.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Widgets::IVipLevelBadge);
VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(Widgets::TimerEx);
VORL_PART_BINDING(Widgets::PopupWithText);

VORL_DIALOG_RESOURCE(VipCongratsDialog, "VipCongratsDlg", VipCongratsDialogView)
VORL_DIALOG_RESOURCE(VipDailyRewardDialog, "VipDailyRewardDlg", VipDailyRewardDialogView)
VORL_DIALOG_RESOURCE(VipVorlDialog, "VipVorlDlg", VipVorlDialogView)
VORL_DIALOG_RESOURCE(VipSystemLevelIncreasedDialog, "VipSystemLevelIncreasedDlg", VipSystemLevelIncreasedDialogView)
VORL_DIALOG_ANSWERS(UI::VipSystemLevelIncreasedDialogKey, VipSystemLevelIncreasedDialog)
VORL_DIALOG_RESOURCE(VipSystemSaleDialog, "VipSystemSaleDlg", VipSystemSaleDialogView)
VORL_DIALOG_RESOURCE(VipSalePointGiftDialog, "VipSalePointGiftDlg", VipSalePointGiftDialogView)
VORL_DIALOG_RESOURCE(VipSalePointGuestDialog, "VipSalePointGuestDlg", VipSalePointGuestDialogView)

namespace {

// Runs while the program's statics are set up, so these contents can be made from their names.
[[maybe_unused]] const bool kVipRewardContentsRegistered = [] {
  engine::ComponentRegistry::Register<VipCongratsDialogContent>("VipCongratsDialogContent");
  engine::ComponentRegistry::Register<VipDailyRewardDialogContent>("VipDailyRewardDialogContent");
  engine::ComponentRegistry::Register<VipVorlDialogContent>("VipVorlDialogContent");
  engine::ComponentRegistry::Register<VipSalePointGiftDialogContent>("VipSalePointGiftDialogContent");
  engine::ComponentRegistry::Register<VipSalePointGuestDialogContent>("VipSalePointGuestDialogContent");
  return true;
}();

// Null both without a GameConfig and when it carries no super-VIP record; callers handle the two
// alike.
std::shared_ptr<Config::SuperVipConfig> SuperVipConfigOfRewards() {
  return GameConfig::hasInstance() ? GameConfig::instance()->superVipConfig : nullptr;
}

void SendShownPopupOfVip(const char* popup) {
  Network::ShownPopupSaveRequest request;
  request.popup = popup;
  UI::Dialogs::SendWithoutCallbacks<Network::ShownPopupSaveRequest>(std::move(request));
}

}  // namespace

// ---- The reward of super VIP

engine::Routine VipRewardDialogBase::TakeReward(UI::ProgressStatePtr state) {
  // The raw backend pointer is taken only while the lifetime still holds; an expired one counts as
  // no connection.
  const DialogsCollaborators* game = app();
  Network::BackendConnection* backend = game && !game->lifetime.expired() ? game->backendConnection : nullptr;
  if (!backend) {
    state->OnFailed("no connection");
    co_return;
  }
  auto answer = state->SeparateSubProgressWithResult<std::shared_ptr<Network::SuperVipGetReward>>(1);
  // The answer's content is not read here; its success or error alone is passed on to `state`,
  // which the content tests before it flies the reward.
  co_await backend->SendServerRequestAsync<Network::SuperVipGetReward, Network::SuperVipGetReward>(answer, Network::SuperVipGetReward{});
  if (!answer->isSuccess()) {
    state->OnFailed(answer->error());
    co_return;
  }
  state->Complete();
}

void VipRewardDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearMultiDialogViewWithContent::BindTemplateParts(parts);
  // The same two names ContentKey can return: a new key there needs its variation here.
  variations = ContentVariationsOf(sceneObject(), {"superVip", "vipSubscription"});
}

std::string VipRewardDialogView::GetContentKey() const { return VipPromoDialog::ContentKey(); }

// Tells the shared reward code which dialog it serves: TakeReward in the base content calls this
// and gives up on null. The cast accepts this content's own dialog alone.
VipRewardDialogBase* VipCongratsDialogContent::ownModel() const {
  if (auto* own = dynamic_cast<VipCongratsDialog*>(_model())) return own;
  Logg::LogError("VipCongratsDialogContent:_model is not VipCongratsDialog");
  return nullptr;
}

VipRewardDialogBase* VipDailyRewardDialogContent::ownModel() const {
  if (auto* own = dynamic_cast<VipDailyRewardDialog*>(_model())) return own;
  Logg::LogError("VipDailyRewardDialogContent:_model is not VipDailyRewardDialog");
  return nullptr;
}

void VipRewardDialogContent::OnCreated() { Bind(); }

void VipRewardDialogContent::Bind() {
  // OnCreated and Initialize both come here; without the flag the button would get a second
  // listener and one press would ask for the reward twice.
  if (_bound) return;
  _bound = true;
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (_takeButton)
    _takeButton->onClick.AddListener([self = weak<VipRewardDialogContent>()] {
      if (auto* content = self.get()) content->TakeReward();
    });
}

void VipRewardDialogContent::Initialize(const UI::ADialogContentParams* parameters) {
  (void)parameters;
  Bind();
  // Cleared first, so a config without products on a second initialisation does not leave the
  // former bonus to be shown and flown.
  _dailyBonus.reset();
  auto config = SuperVipConfigOfRewards();
  if (config && config->rewards && !config->rewards->products.empty()) _dailyBonus = config->rewards->products.front();
  if (_countText) _countText->SetText(_dailyBonus ? std::to_string(_dailyBonus->count) : std::string());
  // Without a reward there is nothing to show or fly.
  if (_resultPointsRect) _resultPointsRect->sceneObject()->SetActive(_dailyBonus.has_value());
}

void VipRewardDialogContent::TakeReward() {
  VipRewardDialogBase* shown = ownModel();
  UI::IDialogView* view = _view();
  if (!shown || !view) return;
  // The cast brings the shared pointer to the reward base; it is then held weakly, so the
  // request's handler does not keep the model alive.
  std::weak_ptr<VipRewardDialogBase> model = std::dynamic_pointer_cast<VipRewardDialogBase>(shown->shared_from_this());
  auto self = weak<VipRewardDialogContent>();
  // The answer's status brings the server's balance, the reward's coins in it: the coins shown
  // wait for the flight from the press on, so the landings count up to that balance instead of
  // adding the reward onto it once more.
  const bool holdsCoins = _dailyBonus && _dailyBonus->id == ProductType::Coins;
  // One request a press; only the server's answer flies the reward (the server credits it).
  view->StartRequest(_takeButton, [model, self, holdsCoins](UI::ProgressStatePtr state) {
    // The hold is taken inside the request's handler, so a press that starts no request leaves the
    // counter alone.
    if (holdsCoins) Payments::HoldCoinsForPurchase(true);
    // The routine takes its values as parameters because this inner lambda is a temporary: its
    // captures would be gone once the routine has been suspended, while parameters are copied into
    // the routine's own frame.
    return [](std::weak_ptr<VipRewardDialogBase> model, engine::Weak<VipRewardDialogContent> self, bool holdsCoins,
              UI::ProgressStatePtr state) -> engine::Routine {
      // Kept strong for the whole request, so the model TakeReward runs on cannot be destroyed
      // under it.
      auto dialog = model.lock();
      if (dialog) co_await dialog->TakeReward(state);
      // Looked up after the wait, since the content can go while the server answers.
      auto* content = self.get();
      if (!dialog || !state->isSuccess() || !content) {
        if (dialog && !state->isSuccess()) Logg::LogWarning("[VipRewardDialog] The reward was not given: " + state->error());
        // No flight follows on this way, so the hold is given back here; otherwise the coins shown
        // would go on waiting for a landing.
        if (holdsCoins) Payments::HoldCoinsForPurchase(false);
        co_return;
      }
      content->OnRewardTaken();
    }(model, self, holdsCoins, std::move(state));
  });
}

void VipRewardDialogContent::OnRewardTaken() {
  if (!_dailyBonus) return;
  auto self = weak<VipRewardDialogContent>();
  // The hold is released outside the content test: the counter must be freed even when the content
  // is gone by the end of the flight.
  Payments::FlyProducts({*_dailyBonus}, {_resultPointsRect}, [self] {
    // A counter the flight did not reach (another one came on screen meanwhile) follows the
    // server's balance again.
    Payments::HoldCoinsForPurchase(false);
    if (auto* content = self.get()) content->Hide();
  });
}

// ---- The vorl promotion

bool VipVorlDialog::ShouldShow(const PlayerStats* player) {
  // Without a player the first two tests are passed over and the stored flag alone decides. A
  // count equal to the minimum is enough, and an unset flag reads as 0, which allows the show.
  if (player && player->isSuperVip()) return false;
  if (player && player->profile().vorlesCount < _minVorlesForShow) return false;
  return engine::Preferences::GetInt(PlayerPrefsKeys::vipVorlDontShow, 0) != 1;
}

void VipVorlDialog::CheckDlg() {
  // Checked here and again after the delay: the first check spares the routine, the second catches
  // what changed meanwhile.
  if (!ShouldShow(PlayerStats::Current())) return;
  engine::Routines::Start(nullptr, ShowVipVorlDialogWithDelay());
}

engine::Routine VipVorlDialog::ShowVipVorlDialogWithDelay() {
  // The account the check ran for: after the wait the promotion shows only to that player.
  const PlayerStats* player = PlayerStats::Current();
  // 0 stands for no player, so a player who appears or leaves during the delay also counts as a
  // change of account.
  const uint64_t account = player ? player->profile().userId : 0;
  co_await engine::WaitSeconds(_showingDelay);
  player = PlayerStats::Current();
  if ((player ? player->profile().userId : 0) != account || !ShouldShow(player) || !UI::UIManager::hasInstance()) co_return;
  UI::UIManager::instance()->ShowDialog<VipVorlDialog>();
}

engine::Routine VipVorlDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  co_await ADialogWith::OnShowWith(std::move(state), given);
  // Written after the base's OnShowWith has run; from then on ShouldShow answers false, also after
  // a restart, as the value is saved.
  engine::Preferences::SetInt(PlayerPrefsKeys::vipVorlDontShow, 1);
  engine::Preferences::Save();
  SendShownPopupOfVip("vorles");
}

void VipVorlDialog::GetVip() {
  // The outer button and the content's own both end here; the first press wins, so the statistic
  // and the screen come once.
  if (std::exchange(_gotVip, true)) return;
  // Only the statistic depends on the switch; the screen opens either way.
  if (GameConfig::hasInstance() && GameConfig::instance()->superVipEnabled)
    Statistic::Send("super_vip_screen_click", "", "fromFeaturePromo", "vorl");
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowVipScreen("fromFeaturePromo", "");
  if (auto* view = _view()) view->Hide();
}

void VipVorlDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearMultiDialogViewWithContent::BindTemplateParts(parts);
  variations = ContentVariationsOf(sceneObject(), {"default"});
  if (_outerGetVipButton)
    _outerGetVipButton->onClick.AddListener([self = weak<VipVorlDialogView>()] {
      if (auto* view = self.get()) view->OnGetVipPressed();
    });
}

void VipVorlDialogView::OnGetVipPressed() {
  if (VipVorlDialog* model = _model()) model->GetVip();
}

void VipVorlDialogContent::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_getVipButton)
    _getVipButton->onClick.AddListener([self = weak<VipVorlDialogContent>()] {
      if (auto* content = self.get()) content->OnGetVipPressed();
    });
}

void VipVorlDialogContent::OnGetVipPressed() {
  if (auto* model = dynamic_cast<VipVorlDialog*>(_model())) model->GetVip();
}

// ---- The VIP system's level

int VipSystemLevelIncreasedDialog::currentLevelNumber() const {
  // 0 stands for a missing or disabled VIP system, and is shown and sent to the statistics as "0".
  const DialogsCollaborators* game = app();
  return game && game->vipSystemController && game->vipSystemController->isEnabled() ? game->vipSystemController->currentLevelNumber() : 0;
}

engine::Routine VipSystemLevelIncreasedDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  // The title and the statistics reference are set before the base's OnShowWith runs, so neither
  // is filled in late.
  if (auto* view = _view()) view->ConfigureLevelTitle();
  _customStatRef = std::to_string(currentLevelNumber());
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void VipSystemLevelIncreasedDialog::GoToVipSystemScreen() {
  Statistic::Send("vip_system_screen_click", std::to_string(currentLevelNumber()), "VipSystemLevelIncreasedDialog");
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowVipSystemScreen();
}

void VipSystemLevelIncreasedDialogView::OnCreated() {
  AnimatedAppearDialogView::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_goButton)
    _goButton->onClick.AddListener([self = weak<VipSystemLevelIncreasedDialogView>()] {
      if (auto* view = self.get()) view->GoToVipSystemScreen();
    });
}

void VipSystemLevelIncreasedDialogView::ConfigureLevelTitle() {
  const VipSystemLevelIncreasedDialog* model = _model();
  if (_levelText && model) _levelText->SetText(std::to_string(model->currentLevelNumber()));
  // The badge's component is the room's, made with the template's parts after this view.
  if (!_badgeView) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  const DialogsCollaborators* app = model ? model->app() : nullptr;
  // The badge is given a null controller when there is no model or no collaborators, and is
  // initialised all the same.
  if (_badgeView) _badgeView->InitializeBadge(app ? app->vipSystemController : nullptr, Widgets::VipSystemBadgeSize::BigBadge);
}

void VipSystemLevelIncreasedDialogView::GoToVipSystemScreen() {
  if (VipSystemLevelIncreasedDialog* model = _model()) model->GoToVipSystemScreen();
  Hide();
}

// ---- The VIP system's sale

engine::Routine VipSystemSaleDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  const DialogsCollaborators* game = app();
  const int64_t left = game && game->vipSystemController && game->vipSystemController->isEnabled()
                           ? game->vipSystemController->GetSaleLeftTimer()
                           : 0;
  // The timer is set before the base's OnShowWith runs. An absent or disabled VIP system counts as
  // no time left.
  if (auto* view = _view()) view->Initialize(left);
  SendShownPopupOfVip("VipSystemSaleDialog");
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void VipSystemSaleDialog::GoToBuy() {
  // The press is counted before the way is chosen, so the statistic does not depend on what opens.
  Statistic::Send(LogKeys::popupButtonClick, "VipSystemSaleDialog", "go_to_buy");
  const DialogsCollaborators* game = app();
  // The value offer waits for the store and shows nothing when it never comes: without a store
  // the press goes the bank's way, which tells the player the shop is not ready.
  const bool offered = game && game->valueOffersController && Offers::OfferStore::IsInitialized() &&
                       game->valueOffersController->CheckAndShowActiveOfferDialog("VipSystemSaleDialog");
  // The conditions stop at the first one missing, so CheckAndShowActiveOfferDialog, which opens
  // the offer, is asked last and only with a ready store; a false from it also leads to the bank.
  if (!offered) GoToCoinsShop("VipSystemSaleDialog");
  if (auto* view = _view()) view->Hide();
}

void VipSystemSaleDialog::GoToCoinsShop(const std::string& fromPlace) {
  const DialogsCollaborators* game = app();
  if (game && !game->lifetime.expired() && game->offersController) game->offersController->ShowBankDialog(fromPlace);
}

void VipSystemSaleDialogView::OnCreated() {
  AnimatedAppearDialogView::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_buyButton)
    _buyButton->onClick.AddListener([self = weak<VipSystemSaleDialogView>()] {
      if (auto* view = self.get()) view->GoToBuyPressed();
    });
}

void VipSystemSaleDialogView::Initialize(int64_t secondsLeft) {
  if (!_timer) return;
  // A negative rest counts as 0: -5 gives an end time of now, 90 gives one a minute and a half
  // ahead.
  _timer->SetEndTime(Widgets::TimerBase::Now().AddSeconds(static_cast<double>(secondsLeft > 0 ? secondsLeft : 0)));
  // An earlier subscription is dropped first, so initialising twice leaves one listener; a token
  // of 0 means none is held.
  if (_timerEndToken) _timer->onTimerEnded.RemoveRegistration(_timerEndToken);
  _timerEndToken = _timer->onTimerEnded.Add([self = weak<VipSystemSaleDialogView>()] {
    if (auto* view = self.get()) view->Hide();
  });
}

void VipSystemSaleDialogView::OnHide() {
  // Unsubscribed before the base hides, so a timer that ends later does not hide a dialog already
  // closed. Zeroing the token lets a second OnHide pass over the removal.
  if (_timer && _timerEndToken) _timer->onTimerEnded.RemoveRegistration(_timerEndToken);
  _timerEndToken = 0;
  AnimatedAppearDialogView::OnHide();
}

void VipSystemSaleDialogView::GoToBuyPressed() {
  if (VipSystemSaleDialog* model = _model()) model->GoToBuy();
}

// ---- VIP's sale points

void VipSalePointGiftDialog::GoToVipScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowVipScreen("fromGiftLockedPopup", "gifts");
}

void VipSalePointGuestDialog::GoToVipScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowVipScreen("fromGuestLockedPopup", "guests");
}

void VipSalePointGiftDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearMultiDialogViewWithContent::BindTemplateParts(parts);
  variations = ContentVariationsOf(sceneObject(), {"default"});
}

void VipSalePointGuestDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearMultiDialogViewWithContent::BindTemplateParts(parts);
  variations = ContentVariationsOf(sceneObject(), {"default"});
  // This button belongs to the view, beside the content's own; both lead to the model's
  // GoToVipScreen and then hide the dialog.
  if (_outerGetVipButton)
    _outerGetVipButton->onClick.AddListener([self = weak<VipSalePointGuestDialogView>()] {
      if (auto* view = self.get()) view->OnGetVipPressed();
    });
}

void VipSalePointGuestDialogView::OnGetVipPressed() {
  if (VipSalePointGuestDialog* model = _model()) model->GoToVipScreen();
  Hide();
}

// Gives InitializeDiscount the collaborators of this content's own dialog; null, for a missing or
// other model, reads there as no sale.
const DialogsCollaborators* VipSalePointGiftDialogContent::game() const {
  auto* model = dynamic_cast<VipSalePointGiftDialog*>(_model());
  return model ? model->app() : nullptr;
}

const DialogsCollaborators* VipSalePointGuestDialogContent::game() const {
  auto* model = dynamic_cast<VipSalePointGuestDialog*>(_model());
  return model ? model->app() : nullptr;
}

void VipSalePointContent::OnCreated() { Bind(); }

void VipSalePointContent::Bind() {
  if (_bound) return;
  _bound = true;
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  _superVipRewards.clear();
  // The reward views are sought inside the scroll alone, and the order found is the order in which
  // the variants fill them. Without a scroll the list stays empty.
  if (_rewardsScroll) _rewardsScroll->FindComponentsInChildren<UI::Vip::SuperVipReward>(_superVipRewards, true);
  auto self = weak<VipSalePointContent>();
  if (_getVipButton)
    _getVipButton->onClick.AddListener([self] {
      if (auto* content = self.get()) content->OnGetVipPressed();
    });
  if (_hintButton)
    _hintButton->onClick.AddListener([self, button = _hintButton.get()] {
      // Measured at the press, so the hint gets the button's place as it stands then.
      const engine::RectTransform* rt = engine::RectTransform::Of(button->sceneObject());
      if (auto* content = self.get()) content->PressHelpHearts(rt ? Utils::Extensions::GetScreenRect(rt) : engine::Rect{});
    });
}

void VipSalePointContent::Initialize(const UI::ADialogContentParams* parameters) {
  (void)parameters;
  Bind();
  // Without the config the template stays as it is, the discount included, since
  // InitializedSuperVip is what sets that up too.
  if (SuperVipConfigOfRewards()) InitializedSuperVip();
}

void VipSalePointContent::InitializedSuperVip() {
  auto config = SuperVipConfigOfRewards();
  if (!config) return;
  _filledRewards = 0;
  // "svip" shows the single reward, "svip_coins" the list in the scroll; another type leaves both
  // as the template has them.
  if (config->experimentType == "svip") {
    if (_reward) _reward->SetActive(true);
    if (_rewardsScroll) _rewardsScroll->SetActive(false);
    const auto& variants = config->rewardsVariants;
    // Each step to the count is tested, since the variants, the rewards and the products can be
    // missing or empty; the text is then left untouched.
    if (_amountText && !variants.empty() && variants.front().rewards && !variants.front().rewards->products.empty())
      _amountText->SetText(std::to_string(variants.front().rewards->products.front().count));
  } else if (config->experimentType == "svip_coins") {
    if (_reward) _reward->SetActive(false);
    if (_rewardsScroll) _rewardsScroll->SetActive(true);
    // The views by position from the variants: what has no variant stays hidden, what has no view
    // is left out (logged).
    for (size_t i = 0; i < _superVipRewards.size(); ++i) {
      // With 3 views and 2 variants the first two are filled, the third is hidden and
      // _filledRewards ends at 2; with 3 views and 5 variants all three are filled and the last
      // two variants are dropped.
      const bool filled = i < config->rewardsVariants.size();
      _superVipRewards[i]->sceneObject()->SetActive(filled);
      if (!filled) continue;
      _superVipRewards[i]->Initialize(config->rewardsVariants[i]);
      ++_filledRewards;
    }
    if (config->rewardsVariants.size() > _superVipRewards.size())
      Logg::LogWarning("[VipSalePoint] More reward variants than views: " + std::to_string(config->rewardsVariants.size()));
  }
  if (hasAdvantageViews()) {
    // This edition counts VIP points; the truth-or-dare points view belongs to another.
    if (_vorlPointsAdvantageView) _vorlPointsAdvantageView->SetActive(true);
    if (_todPointsAdvantageView) _todPointsAdvantageView->SetActive(false);
  }
  InitializeDiscount(game());
}

void VipSalePointContent::InitializeDiscount(const DialogsCollaborators* links) {
  // The timer's component may come after the content's own creation: its parts are found again here.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  const VipController* vip = links ? links->vipController : nullptr;
  // True only with a controller, which lets the line that reads finishTime follow `vip` without a
  // test of its own.
  const bool sale = vip && vip->IsActiveSale();
  if (_discountSticker) _discountSticker->SetActive(sale);
  if (sale && _discountTimer) _discountTimer->SetEndTime(vip->finishTime);
}

void VipSalePointContent::OnGetVipPressed() {
  // Cast to the base the sale points share, so this one handler opens the VIP screen with the
  // place each dialog names for itself.
  if (auto* model = dynamic_cast<VipSalePointDialogBase*>(_model())) model->GoToVipScreen();
  Hide();
}

void VipSalePointContent::PressHelpHearts(engine::Rect rect) {
  if (_hint && UI::Openers::hasInstance()) UI::Openers::instance()->ShowVipHint(_hint, rect);
}

// ---- Gallery

VORL_GALLERY_SAMPLE(VipCongratsDialog, "default", [] { return std::any(); })
VORL_GALLERY_SAMPLE(VipDailyRewardDialog, "default", [] { return std::any(); })
VORL_GALLERY_SAMPLE(VipVorlDialog, "default", [] { return std::any(); })
VORL_GALLERY_SAMPLE(VipSystemLevelIncreasedDialog, "default", [] { return std::any(); })
VORL_GALLERY_SAMPLE(VipSystemSaleDialog, "default", [] { return std::any(); })
VORL_GALLERY_SAMPLE(VipSalePointGuestDialog, "default", [] { return std::any(); })
VORL_GALLERY_SAMPLE(VipSalePointGiftDialog, "default", [] { return std::any(); })

}  // namespace Vorl::FeatureDialogs
