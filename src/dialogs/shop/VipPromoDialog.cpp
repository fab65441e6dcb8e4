/*
 * Shows the super-VIP packs in the dialog's tiles and carries a press on one through to the
 * purchase and back. The content waits for the store, takes the packs from the VIP controller and
 * fills its tiles; a tile's press goes through the content to the model, which starts the purchase
 * as a routine. The outcome comes back as one of two calls: success through the model, which then
 * hides the dialog, failure straight to the tile's handler. Dialog and content can go during a
 * wait, so callbacks hold them weakly and look them up again.
 */
#include "dialogs/shop/VipPromoDialog.h"

#include "app/shell/LocalizationData.h"
#include "core/utils/log/Logg.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/shop/ContentVariations.h"
#include "dialogs/shop/VipOfferSupport.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/PopupSaveRecords.h"
#include "net/records/VipRecords.h"
#include "shop/payments/LoopBenefitsPanel.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/VipController.h"
#include "shop/payments/VipScreens.h"
#include "shop/payments/store/PaymentStore.h"
#include "shop/payments/vip/VipPack.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(Widgets::PopupWithText);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(LoopBenefitsPanel);

VORL_DIALOG_RESOURCE(VipPromoDialog, "VipPromoDlg", VipPromoDialogView)
VORL_DIALOG_ANSWERS(UI::VipPromoDialogKey, VipPromoDialog)

namespace {

// The constant exists for its initialiser, which registers the content under its name while the
// program's statics are set up.
[[maybe_unused]] const bool kVipPromoContentRegistered = [] {
  engine::ComponentRegistry::Register<VipPromoDialogContent>("VipPromoDialogContent");
  return true;
}();

std::string VipPromoText(const std::string& key, const std::string& fallback) {
  return Shell::LocalizationData::instance().GetString(key, fallback);
}

std::shared_ptr<Config::VipSubscriptionConfig> VipPromoSubscription() { return GameConfig::ModuleConfig<Config::VipSubscriptionConfig>(); }

}  // namespace

// ---- Model

std::string VipPromoDialog::trialStatValue() {
  auto record = VipPromoSubscription();
  if (!record) return "";
  return record->isTrialAvailable ? "_isTrialAvailable" : "_isTrialNotAvailable";
}

// One key serves twice: it picks the design in the view and goes with the purchase as its place.
std::string VipPromoDialog::ContentKey() {
  return Config::ModulesConfig::instance().GetModuleEnabled<Config::VipSubscriptionConfig>() ? "vipSubscription" : "superVip";
}

engine::Routine VipPromoDialog::OnShowWith(UI::ProgressStatePtr state, const std::string* given) {
  // The place and the trial's state make one statistics reference: "gallery" with a trial on offer
  // gives "gallery_isTrialAvailable". With no place given the reference is left alone, and
  // PurchasePack falls back to "fromPromoPopup" if it is empty.
  if (const auto* place = given; place && !place->empty()) _customStatRef = *place + trialStatValue();
  Network::ShownPopupSaveRequest request;
  request.popup = "vip";
  UI::Dialogs::SendWithoutCallbacks<Network::ShownPopupSaveRequest>(std::move(request));
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

bool VipPromoDialog::storeReady() const { return StoreOffers::StoreReady(app()); }

void VipPromoDialog::PurchasePack(const std::string& skuId, std::function<void()> onSuccess, std::function<void(const std::string&)> onFailed) {
  _onSuccess = std::move(onSuccess);
  const std::string source = _customStatRef.empty() ? std::string("fromPromoPopup") : _customStatRef;
  // Purchase is static and takes its arguments by value: the routine may outlive this call and the
  // dialog, so references into either would dangle.
  engine::Routines::Start(nullptr, Purchase(std::dynamic_pointer_cast<VipPromoDialog>(shared_from_this()), skuId, ContentKey(), source,
                                            std::move(onFailed)));
}

// The model is held weakly: a dialog gone meanwhile gets no call, and the tile's failure handler
// (itself guarded) still learns how the purchase ended.
engine::Routine VipPromoDialog::Purchase(std::weak_ptr<VipPromoDialog> self, std::string skuId, std::string placeFrom, std::string source,
                                         std::function<void(const std::string&)> onFailed) {
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  MobilePayments* payments = nullptr;
  // The strong pointer lives for this statement alone, so the purchase does not keep a closed
  // dialog alive while it waits.
  if (auto model = self.lock()) payments = model->app() ? model->app()->mobilePayments : nullptr;
  // A missing facade ends in a failed state just as a refused purchase does, so the code below has
  // one failure path for both.
  if (payments) co_await payments->PurchasePack(state, std::move(skuId), std::move(placeFrom), std::move(source));
  else state->OnFailed(Payments::PaymentStore::kNotInitializedText);
  if (state->isSuccess()) {
    if (auto model = self.lock()) model->OnSuccessPurchasePack();
  } else if (onFailed) {
    onFailed(state->error());
  }
}

void VipPromoDialog::OnSuccessPurchasePack() {
  // The field is emptied before the call, so the handler runs at most once, even if it leads back
  // here.
  if (auto onSuccess = std::exchange(_onSuccess, nullptr)) onSuccess();
  if (auto* view = _view()) view->Hide();
}

// ---- View

void VipPromoDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearMultiDialogViewWithContent::BindTemplateParts(parts);
  if (_helpButton)
    _helpButton->onClick.AddListener([self = weak<VipPromoDialogView>()] {
      if (auto* view = self.get()) view->OnHelpPressed();
    });
  // These are the two names ContentKey can return; a new key there needs its variation here.
  variations = ContentVariationsOf(sceneObject(), {"superVip", "vipSubscription"});
}

std::string VipPromoDialogView::GetContentKey() const { return VipPromoDialog::ContentKey(); }

void VipPromoDialogView::OnHelpPressed() {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // The address comes from the server: only an https page opens.
  if (!config || config->vipSubscriptionsUrl.rfind("https://", 0) != 0 || config->vipSubscriptionsUrl.size() <= 8) {
    Logg::LogWarning("[VipPromoDialogView] The VIP help address is not an https address");
    return;
  }
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowWebView(config->vipSubscriptionsUrl);
}

// ---- Content

void VipPromoDialogContent::OnCreated() { Bind(); }

// Runs from OnCreated and again from Initialize; the flag keeps the buttons from getting a second
// listener, which would answer one press twice.
void VipPromoDialogContent::Bind() {
  if (_bound) return;
  _bound = true;
  engine::SceneObject* root = sceneObject();
  root->FindComponentsInChildren<Payments::VipPack>(_packs, true);
  BindDeclaredParts(engine::TemplateParts(root));
  auto self = weak<VipPromoDialogContent>();
  if (_hintButton)
    _hintButton->onClick.AddListener([self, button = _hintButton.get()] {
      // Measured at the press, not at binding, so the hint gets the button's place on screen as it
      // is now.
      const engine::RectTransform* rt = engine::RectTransform::Of(button->sceneObject());
      if (auto* content = self.get()) content->OnPressHelpButton(rt ? Utils::Extensions::GetScreenRect(rt) : engine::Rect{});
    });
  if (_termsButton)
    _termsButton->onClick.AddListener([self] {
      if (auto* content = self.get()) content->OnTermsButtonPressed();
    });
  if (_policyButton)
    _policyButton->onClick.AddListener([self] {
      if (auto* content = self.get()) content->OnPolicyButtonPressed();
    });
}

void VipPromoDialogContent::Initialize(const UI::ADialogContentParams* parameters) {
  (void)parameters;
  Bind();
  // Hidden until FillPacks gives them a pack: with 5 tiles and 3 packs the last 2 stay hidden.
  for (Payments::VipPack* tile : _packs) tile->SetVisible(false);
  if (_spinner) _spinner->SetActive(true);
  // Started after the spinner is on, since LoadPacks is what turns it off.
  StartRoutine(LoadPacks());
  if (_platformText)
    _platformText->SetText(VipPromoText(
        "ostrel_vip_trial_platform",
        "Subscriptions are an auto-renewable service with a debit. At the request of the user, the renewal of the subscription can be "
        "turned off in Google Play in the \"Subscriptions\" section."));
  StoreOffers::ShowRewardTexts(_leagueMaxRewardText, _dailyRewardAmount);
  if (_loopBenefitsPanel) _loopBenefitsPanel->Init(VipSubscriptionScreenView::SubscriptionBenefits());
  // This edition counts VIP points; the truth-or-dare points view belongs to another.
  if (_vorlPointsAdvantageView) _vorlPointsAdvantageView->SetActive(true);
  if (_todPointsAdvantageView) _todPointsAdvantageView->SetActive(false);
  if (_trialTextInfo) {
    auto record = VipPromoSubscription();
    _trialTextInfo->SetActive(record && record->isTrialAvailable);
  }
}

engine::Routine VipPromoDialogContent::LoadPacks() {
  // Ends the wait also when the model is gone, so a closed dialog does not poll on to the bound.
  const std::function<bool()> pending = [this] { return model() && !model()->storeReady(); };
  co_await StoreOffers::WaitForStore(pending, VipPromoDialog::kStoreWaitSeconds);
  // The wait ends for a ready store, a lost model or a spent bound, so each is tested anew:
  // without a model there is nothing left to update, without a store the dialog closes.
  VipPromoDialog* shown = model();
  if (!shown) co_return;
  if (_spinner) _spinner->SetActive(false);
  const DialogsCollaborators* game = shown->app();
  if (!shown->storeReady() || !game || !game->vipController) {
    Logg::LogWarning("[VipPromoDialog] The store is not ready: no packs to offer");
    Hide();
    co_return;
  }
  FillPacks(game->vipController->GetSuperVipPacksData());
}

void VipPromoDialogContent::FillPacks(const std::vector<Payments::VipPackData>& packs) {
  if (packs.empty()) {
    Logg::LogWarning("[VipPromoDialog] No super-VIP packs to offer");
    Hide();
    return;
  }
  _packsAmount = 0;
  auto self = weak<VipPromoDialogContent>();
  for (const Payments::VipPackData& pack : packs) {
    // More packs than tiles: the dialog shows as many as it has tiles for.
    if (_packsAmount >= static_cast<int>(_packs.size())) {
      Logg::LogWarning("[VipPromoDialog] More packs than tiles: " + std::to_string(packs.size()));
      break;
    }
    Payments::VipPack* tile = _packs[static_cast<size_t>(_packsAmount)];
    tile->Initialize(pack);
    tile->SetVisible(true);
    // The tile keeps this handler, so the content is held weakly; once it is gone the failure is
    // still reported, with an empty text, so the tile learns that the press came to nothing.
    tile->buyPack = [self](const std::string& sku, std::function<void()> onSucceed, std::function<void(const std::string&)> onFailed) {
      if (auto* content = self.get()) content->OnPurchasePackPressed(sku, std::move(onSucceed), std::move(onFailed));
      else if (onFailed) onFailed("");
    };
    ++_packsAmount;
  }
}

void VipPromoDialogContent::OnPurchasePackPressed(const std::string& sku, std::function<void()> onSucceed,
                                                  std::function<void(const std::string&)> onFailed) {
  VipPromoDialog* shown = model();
  // Null both for a missing model and for one of another type; either way the tile gets its
  // failure.
  if (!shown) {
    Logg::LogError("VipPromoDialogContent:_model is not VipPromoDialog");
    if (onFailed) onFailed("");
    return;
  }
  shown->PurchasePack(sku, std::move(onSucceed), std::move(onFailed));
}

void VipPromoDialogContent::OnPressHelpButton(engine::Rect rect) {
  if (_hint && UI::Openers::hasInstance()) UI::Openers::instance()->ShowVipHint(_hint, rect);
}

void VipPromoDialogContent::OnTermsButtonPressed() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenTermsAndConditions();
}

void VipPromoDialogContent::OnPolicyButtonPressed() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenConfidentialityPolicy();
}

// ---- Gallery: the store's packs (where no store runs, the dialog closes itself)

VORL_GALLERY_SAMPLE(VipPromoDialog, "default", [] { return std::any(std::string("gallery")); })

}  // namespace Vorl::FeatureDialogs
