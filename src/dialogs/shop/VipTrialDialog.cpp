/*
 * Offers a free subscription trial in one of several designs, sells it and reports what the player
 * did. The model settles the content key as the dialog is shown, the view picks the matching
 * design, and that content starts with its buy button off and a spinner on while a routine waits
 * for the store. A found pack fills in the price and enables the button; otherwise the dialog
 * hides. A press runs the purchase through the view's request helper, and success leads to the
 * congratulations and closes the dialog. The pack search, the purchase and the refusal question
 * are static, taking the state they need as arguments, so they work without an instance of this
 * content.
 */
#include "dialogs/shop/VipTrialDialog.h"

#include <cmath>
#include <cstdio>

#include "analytics/Statistic.h"
#include "app/shell/LocalizationData.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "data/player/VorlPassPrices.h"
#include "dialogs/shop/ContentVariations.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "dialogs/shop/VipOfferSupport.h"
#include "engine/device/Culture.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/PopupSaveRecords.h"
#include "net/records/StoreProductRecords.h"
#include "net/records/VipRecords.h"
#include "shop/payments/LoopBenefitsPanel.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/VipController.h"
#include "shop/payments/VipScreens.h"
#include "shop/payments/store/PaymentStore.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
// These are the four types named by the header's VORL_DECLARED parts. The header only
// forward-declares them, while the includes above give their full definitions here. A part of a
// further forward-declared type needs its own line in this list.
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(LoopBenefitsPanel);
VORL_PART_BINDING(Widgets::HorizontalPager);
VORL_PART_BINDING(Widgets::PagerAutoScroller);

VORL_DIALOG_RESOURCE(VipTrialDialog, "VipTrialDlg", VipTrialDialogView)

namespace {

// The constant exists for its initialiser, which registers both components during static
// initialisation. The registered names are plain strings, so renaming a class does not change
// them.
[[maybe_unused]] const bool kVipTrialContentRegistered = [] {
  engine::ComponentRegistry::Register<VipTrialDialogContent>("VipTrialDialogContent");
  engine::ComponentRegistry::Register<VipTrialDialogStatSender>("VipTrialDialogStatSender");
  return true;
}();

std::string VipTrialText(const std::string& key, const std::string& fallback) {
  return Shell::LocalizationData::instance().GetString(key, fallback);
}

}  // namespace

// ---- Model

engine::Routine VipTrialDialog::OnShowWith(UI::ProgressStatePtr state, const VipTrialDialogContentParams* given) {
  // The key goes back to the default on each show, so an earlier design does not carry over. An
  // empty key in the parameters, or no parameters, leaves "superVip"; an empty place leaves the
  // reference as it was. All this happens before the base show is awaited, so whatever asks for
  // the key during the show gets the right design.
  _contentKey = "superVip";
  if (const auto* params = given) {
    if (!params->contentKey.empty()) _contentKey = params->contentKey;
    if (!params->fromPlace.empty()) _customStatRef = params->fromPlace;
  }
  co_await ADialogWith::OnShowWith(std::move(state), given);
  // Reached once the base show routine has finished. The answer is not waited for, so it cannot
  // hold the dialog up.
  Network::ShownPopupSaveRequest request;
  request.popup = "vip";
  UI::Dialogs::SendWithoutCallbacks<Network::ShownPopupSaveRequest>(std::move(request));
}

bool VipTrialDialog::canClose() const {
  // For the other designs the base class decides. The keys are compared as text, so the spelling
  // must match the one the openers pass.
  if (_contentKey == "vipSubscriptionType2" || _contentKey == "vipSubscriptionType3") return false;
  return AMultiDialogWithStatistics::canClose();
}

bool VipTrialDialog::storeReady() const { return StoreOffers::StoreReady(app()); }

// The design's key travels as the place of the purchase, so sales can be told apart by design,
// while the two fixed names are the same for each design.
engine::Routine VipTrialDialog::PurchasePack(UI::ProgressStatePtr state, std::string skuId) {
  std::string source = "fromTrialPopup";
  std::string statPlace = "fromPromoPopup";
  co_await VipTrialDialogContent::PurchaseTrial(app(), std::move(state), std::move(skuId), _contentKey, std::move(source), std::move(statPlace));
}

engine::Routine VipTrialDialogContent::PurchaseTrial(const DialogsCollaborators* game, UI::ProgressStatePtr state, std::string sku,
                                                     std::string placeFrom, std::string source, std::string statPlace) {
  // The state has to be ended here as failed: a bare return would leave the caller's request
  // without a result.
  if (!game || !game->mobilePayments) {
    state->OnFailed(Payments::PaymentStore::kNotInitializedText);
    co_return;
  }
  // The state is passed on without being moved away, because its result is read on the next line.
  // A failed or cancelled purchase stops there, with no statistic and no congratulations.
  co_await game->mobilePayments->PurchasePack(state, sku, placeFrom, source);
  if (!state->isSuccess()) co_return;
  Statistic::Send("super_vip_trial_applied", "", statPlace);
  if (UI::Openers::hasInstance()) {
    // The queued promotion is dropped before the congratulations open, so a player who has just
    // got VIP is not offered it next.
    UI::Openers::instance()->RemoveDialogFromQueue(&UI::UiTypes::Of<VipPromoDialog>());
    UI::Openers::instance()->ShowSuperVipCongratsDialog();
  }
}

void VipTrialDialog::SendButtonStat(const std::string& value, const std::string& reference) const {
  UI::FrameworkStatistics::Send(LogKeys::popupButtonClick, value, _customStatPlc, reference);
}

// ---- View

void VipTrialDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearMultiDialogViewWithContent::BindTemplateParts(parts);
  // Finds the designs in the template by their content keys. A new design needs its key here as
  // well as in the header's enum.
  variations = ContentVariationsOf(sceneObject(), {"superVip", "vipSubscription", "vipSubscriptionType2", "vipSubscriptionType3"});
}

std::string VipTrialDialogView::GetContentKey() const {
  // Falls back to the model's own default key while no model is attached.
  const VipTrialDialog* shown = _model();
  return shown ? shown->GetContentKey() : std::string("superVip");
}

// ---- Content

void VipTrialDialogContent::OnCreated() { Bind(); }

void VipTrialDialogContent::Bind() {
  // Both OnCreated and Initialize come here, whichever runs first. Without the guard the listeners
  // would be added twice, and one press would run its handler two times.
  if (_bound) return;
  _bound = true;
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  auto bind = [this](engine::Button* button, void (VipTrialDialogContent::*handler)()) {
    if (!button) return;
    // The listener holds the content weakly, so a click that comes after the content is gone does
    // nothing. A design without one of the buttons is skipped by the null check above.
    button->onClick.AddListener([self = weak<VipTrialDialogContent>(), handler] {
      if (auto* content = self.get()) (content->*handler)();
    });
  };
  bind(_buyButton, &VipTrialDialogContent::OnBuyButtonPressed);
  bind(_refuseButton, &VipTrialDialogContent::OnRefuseOrHidePressed);
  bind(_refuseTextButton, &VipTrialDialogContent::OnRefuseOrHidePressed);
  bind(_termsButton, &VipTrialDialogContent::OnTermsButtonPressed);
  bind(_policyButton, &VipTrialDialogContent::OnPolicyButtonPressed);
}

void VipTrialDialogContent::Initialize(const UI::ADialogContentParams* parameters) {
  (void)parameters;
  Bind();
  VipTrialDialog* shown = model();
  if (!shown) {
    Logg::LogError("VipTrialDialogContent: _model is not VipTrialDialog");
    return;
  }
  // Clears what an earlier show left and puts the content in its waiting state. This comes before
  // LoadPack starts, because that routine ends the waiting state again by hiding the spinner and
  // enabling the button.
  _packData.reset();
  if (_buyButton) _buyButton->SetInteractable(false);
  if (_spinner) _spinner->SetActive(true);
  StartRoutine(LoadPack());
  if (_platformText) _platformText->SetText(GetTrialPlatformText());
  StoreOffers::ShowRewardTexts(_leagueMaxRewardText, _dailyRewardAmount);
  if (_loopBenefitsPanel) {
    // This design shows the second text of each benefit; the others share the list of the
    // subscription screen.
    if (shown->GetContentKey() == "vipSubscriptionType3") {
      _loopBenefitsPanel->Init(SubscriptionSecondTexts());
    } else {
      _loopBenefitsPanel->Init(VipSubscriptionScreenView::SubscriptionBenefits());
    }
  }
  // This edition counts VIP points; the truth-or-dare points view belongs to another.
  if (_vorlPointsAdvantageView) _vorlPointsAdvantageView->SetActive(true);
  if (_todPointsAdvantageView) _todPointsAdvantageView->SetActive(false);
}

// The parameters are taken by value because a coroutine outlives the call that started it, and
// references could dangle after the first suspension. The result goes through the shared `found`,
// which stays empty on each early return, so the caller needs to check only that.
engine::Routine VipTrialDialogContent::FindTrialPack(std::function<bool()> stillShown, std::function<const DialogsCollaborators*()> game,
                                                     std::shared_ptr<std::optional<Payments::VipPackData>> found, std::string who) {
  found->reset();
  // Without a trial product in the options there is nothing to wait for.
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const auto iaps = config && config->products ? config->products->productsIaps : nullptr;
  // Either product is enough, the ordinary trial or the sale one.
  if (!iaps || (!iaps->superVipTrialPack && !iaps->superVipTrialSalePack)) {
    Logg::LogWarning("[" + who + "] The options sell no trial: the trial is not offered");
    co_return;
  }
  // The wait ends when the store is ready, when the dialog is gone or when the time runs out. The
  // checks after it tell these three apart. `game` is asked anew each time, since it can give null
  // once the dialog has closed.
  const std::function<bool()> pending = [stillShown, game] { return stillShown() && !StoreOffers::StoreReady(game()); };
  co_await StoreOffers::WaitForStore(pending, VipTrialDialog::kStoreWaitSeconds);
  if (!stillShown()) co_return;
  const DialogsCollaborators* links = game();
  if (!StoreOffers::StoreReady(links) || !links->vipController) {
    Logg::LogWarning("[" + who + "] The store is not ready: the trial is not offered");
    co_return;
  }
  Payments::VipPackData pack = links->vipController->GetTrialPackData();
  // An empty SKU is how a missing trial pack shows itself.
  if (pack.pack.sku.empty()) {
    Logg::LogWarning("[" + who + "] No trial pack to offer");
    co_return;
  }
  *found = std::move(pack);
}

engine::Routine VipTrialDialogContent::LoadPack() {
  auto found = std::make_shared<std::optional<Payments::VipPackData>>();
  auto self = weak<VipTrialDialogContent>();
  // Named, not temporaries of the awaited call: the compiler mishandles temporaries that hold
  // captures across a suspension.
  std::function<bool()> stillShown = [self] { return self.get() && self.get()->model(); };
  std::function<const DialogsCollaborators*()> game = [self]() -> const DialogsCollaborators* {
    VipTrialDialogContent* content = self.get();
    VipTrialDialog* shown = content ? content->model() : nullptr;
    return shown ? shown->app() : nullptr;
  };
  std::string who = "VipTrialDialog";
  co_await FindTrialPack(std::move(stillShown), std::move(game), found, std::move(who));
  // The dialog may have closed during the wait, and then there is nothing left to update or hide.
  if (!model()) co_return;
  if (_spinner) _spinner->SetActive(false);
  if (!*found) {
    Hide();
    co_return;
  }
  InitializeTrialPack(**found);
}

void VipTrialDialogContent::InitializeTrialPack(const Payments::VipPackData& packData) {
  // The pack is stored before the button is enabled, because a press without a stored pack buys
  // nothing and switches the button off again.
  _packData = packData;
  const std::string price = PriceText(packData.storeMetadata.localizedPriceString, packData.storeMetadata.localizedPrice);
  if (_buttonDescription) _buttonDescription->SetText(GetPriceInPeriodButtonText(price));
  if (_buyButton) _buyButton->SetInteractable(true);
}

std::string VipTrialDialogContent::PriceText(const std::string& storeText, double price) {
  // A price that is not a finite number cannot be written out, so the store's own text stays.
  if (!std::isfinite(price)) return storeText;
  char digits[64];
  // Two decimals are printed first and then shortened: 4.5 gives "4.50", then "4.5", and "4,5"
  // where the device uses a comma. 100 gives "100.00", then "100." and "100"; the decimal mark
  // stops the loop, so the zeros of the whole part survive.
  std::snprintf(digits, sizeof digits, "%.2f", std::nearbyint(price * 100.0) / 100.0);
  std::string number = digits;
  // The shortest form of the number: no trailing zeros, no lone decimal mark.
  while (!number.empty() && number.back() == '0') number.pop_back();
  if (!number.empty() && number.back() == '.') number.pop_back();
  const std::string mark = engine::Culture::decimalSeparator();
  if (const size_t dot = number.find('.'); dot != std::string::npos && !mark.empty()) number.replace(dot, 1, mark);
  return VorlPassPrices::ReplacePriceNumber(storeText, number);
}

std::vector<LoopBenefitData> VipTrialDialogContent::SubscriptionSecondTexts() {
  std::vector<LoopBenefitData> benefits;
  // Benefit 4 looks up "ostrel_vip_system_benefit_4_2". Without a record the list stays empty.
  if (auto record = vipSubscriptionConfig())
    for (int32_t id : record->subscriptionBenefits)
      benefits.push_back({id, VipTrialText("ostrel_vip_system_benefit_" + std::to_string(id) + "_2", "Something special")});
  return benefits;
}

std::shared_ptr<Config::VipSubscriptionConfig> VipTrialDialogContent::vipSubscriptionConfig() {
  return GameConfig::ModuleConfig<Config::VipSubscriptionConfig>();
}

int VipTrialDialogContent::trialPeriod() {
  // A record without a period of its own (0 or less) offers the default trial, never "0 days".
  auto record = vipSubscriptionConfig();
  // A period of 7 gives 7; a period of 0, or no record, gives 3.
  return record && record->trialPeriod > 0 ? record->trialPeriod : DEFAULT_TRIAL;
}

std::string VipTrialDialogContent::daysCountText() {
  const int days = trialPeriod();
  // The count is used twice: it is handed to the lookup and then written in place of "{amount}".
  return Vorl::Utils::TextUtils::ReplaceAll(Shell::LocalizationData::instance().GetString("n_days", "{amount} day", days), "{amount}", std::to_string(days));
}

std::string VipTrialDialogContent::GetPriceInPeriodButtonText(const std::string& priceInPeriod) {
  auto record = vipSubscriptionConfig();
  const std::string fallback = "{days} free, further {amount} per week";
  const std::string text = record && record->isAfterTrialMonthly ? VipTrialText("ostrel_vip_trial_price_month", fallback)
                                                                 : VipTrialText("ostrel_vip_trial_price_week", fallback);
  // The days text is filled in first, with its own "{amount}" already replaced, so the outer
  // replacement puts the price only where this text asks for it. With the fallback texts, 3 days
  // and a price of "$4.99" give "3 day free, further $4.99 per week".
  return Vorl::Utils::TextUtils::ReplaceAll(Vorl::Utils::TextUtils::ReplaceAll(text, "{days}", daysCountText()), "{amount}", priceInPeriod);
}

std::string VipTrialDialogContent::GetTrialPlatformText() {
  const std::string text = VipTrialText(
      "ostrel_vip_trial_platform",
      "Subscriptions are an auto-renewable service with a debit. At the request of the user, the renewal of the subscription can be "
      "turned off in Google Play in the \"Subscriptions\" section.");
  return Vorl::Utils::TextUtils::ReplaceAll(text, "{days}", daysCountText());
}

void VipTrialDialogContent::OnBuyButtonPressed() {
  VipTrialDialog* shown = model();
  if (!shown) {
    Logg::LogError("VipTrialDialogContent: _model is not VipTrialDialog");
    return;
  }
  UI::IDialogView* view = _view();
  // Before the pack is known the press only switches the button off: nothing is bought.
  if (!_packData || _packData->pack.sku.empty() || !view) {
    if (_buyButton) _buyButton->SetInteractable(false);
    return;
  }
  // One purchase a press; the request holds the model, so a purchase the refusal started after
  // the dialog went still ends on its own.
  auto self = weak<VipTrialDialogContent>();
  view->StartRequest(_buyButton, [shown, sku = _packData->pack.sku, self](UI::ProgressStatePtr state) {
    // The inner lambda captures nothing and gets its values as arguments, because a coroutine
    // copies its parameters into its own frame, whereas captures live in the lambda object, which
    // may be gone after the first suspension. The content is passed weakly: the purchase can
    // finish after it has gone, and then only the closing step is skipped.
    return [](VipTrialDialog* dialog, UI::ProgressStatePtr state, std::string sku, engine::Weak<VipTrialDialogContent> self) -> engine::Routine {
      co_await dialog->PurchasePack(state, sku);
      if (!state->isSuccess()) co_return;
      if (auto* content = self.get()) content->OnPurchased();
    }(shown, std::move(state), sku, self);
  });
}

void VipTrialDialogContent::OnPurchased() {
  if (_buyButton) _buyButton->SetInteractable(true);
  Hide();
}

// Each refusal click is counted, even when no question can be asked. Without the openers the
// refusal takes effect at once. Otherwise exactly one statistic goes with each answer, "1" for
// buying and "0" for refusing, sent before the callback runs. A missing record gives an empty
// title and description.
void VipTrialDialogContent::AskBeforeRefusal(std::function<void()> buy, std::function<void()> refuse) {
  Statistic::Send("s_vip_refuse_click");
  if (!UI::Openers::hasInstance()) {
    if (refuse) refuse();
    return;
  }
  auto record = vipSubscriptionConfig();
  const std::string title = record && record->trialDeclinePopup ? record->trialDeclinePopup->title : std::string();
  const std::string description = record && record->trialDeclinePopup ? record->trialDeclinePopup->description : std::string();
  UI::Openers::instance()->ShowVipTrialOffer(
      [buy] {
        Statistic::Send("s_vip_refuse_answer", "1", "");
        if (buy) buy();
      },
      [refuse] {
        Statistic::Send("s_vip_refuse_answer", "0", "");
        if (refuse) refuse();
      },
      "s_vip_refuse_popup_show", title, description);
}

void VipTrialDialogContent::OnRefuseOrHidePressed() {
  auto self = weak<VipTrialDialogContent>();
  AskBeforeRefusal(
      [self] {
        if (auto* content = self.get()) {
          // The purchase starts before the dialog hides, because starting it needs the model and
          // the view that the content still has. Both answers end with the dialog closed.
          content->OnBuyButtonPressed();
          content->Hide();
        }
      },
      [self] {
        if (auto* content = self.get()) content->Hide();
      });
}

engine::Button* VipTrialDialogContent::refuseButton() const {
  // The cross counts only while it is active in the tree, so a design that has it switched off
  // gives the text button, which may itself be null.
  if (_refuseButton && _refuseButton->sceneObject()->isActiveInTree()) return _refuseButton;
  return _refuseTextButton;
}

void VipTrialDialogContent::OnTermsButtonPressed() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenTermsAndConditions();
}

void VipTrialDialogContent::OnPolicyButtonPressed() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenConfidentialityPolicy();
}

// ---- Gallery: each design (the store's price stays empty where no store runs)

VORL_GALLERY_SAMPLE(VipTrialDialog, "default", [] { return std::any(VipTrialDialogContentParams{"superVip", "gallery"}); })
VORL_GALLERY_SAMPLE(VipTrialDialog, "subscription", [] { return std::any(VipTrialDialogContentParams{"vipSubscription", "gallery"}); })
VORL_GALLERY_SAMPLE(VipTrialDialog, "redesign", [] { return std::any(VipTrialDialogContentParams{"vipSubscriptionType3", "gallery"}); })


void VipTrialDialogContent::SendButtonStat(const std::string& val, const std::string& reff) const {
  // A swipe to page 2 in the "vipSubscriptionType2" design is sent as
  // "vipSubscriptionType2_slide_swiped" with the reference "2". Without a model nothing is sent.
  if (const VipTrialDialog* dialog = model()) dialog->SendButtonStat(dialog->GetContentKey() + "_" + val, reff);
}

// ---- The design's statistics

void VipTrialDialogStatSender::OnCreated() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // Looks for the content from the same scene object unless it is already set. If none is found,
  // the handlers below stay silent.
  if (!_content) _content = root->FindComponent<VipTrialDialogContent>();
  auto self = weak<VipTrialDialogStatSender>();
  if (_autoScroller) {
    // A scroller without a pager gets the one bound here; one that already has its own keeps it.
    if (!_autoScroller->_pager) _autoScroller->_pager = _pager;
    _autoScroller->onPageChangedManually.Add([self](const int& page) {
      if (auto* sender = self.get()) sender->OnPageChangedManually(page);
    });
  }
  if (_buyButton)
    _buyButton->onClick.AddListener([self] {
      if (auto* sender = self.get()) sender->OnBuyPressed();
    });
}

void VipTrialDialogStatSender::OnPageChangedManually(int page) {
  if (_content) _content->SendButtonStat("slide_swiped", std::to_string(page));
}

void VipTrialDialogStatSender::OnBuyPressed() {
  // A design without a pager reports page 0.
  if (_content) _content->SendButtonStat("buy_pressed", std::to_string(_pager ? _pager->currentPage() : 0));
}

}  // namespace Vorl::FeatureDialogs
