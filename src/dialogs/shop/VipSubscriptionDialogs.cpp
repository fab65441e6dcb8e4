/*
 * Presents the VIP subscription in three dialogs: a wall that names one locked benefit and lists
 * the others as tiles, an offer with a slide per benefit that can buy the trial pack, and a panel
 * of benefits with the subscription's timer. The texts, the pack search and the purchase come from
 * VipTrialDialogContent, so the dialogs keep only their own steps. In the offer the model, once
 * shown, tells its view to load; the view asks the model for the pack, keeps it, and hands its sku
 * back when the player buys. Loading and buying are coroutines that can outlast the dialog, so
 * they reach it through weak references, checked again after the wait.
 */
#include "dialogs/shop/VipSubscriptionDialogs.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <random>
#include <utility>

#include "core/utils/text/LocalizationData.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "core/mapping/RecordMapping.h"
#include "data/player/PlayerStats.h"
#include "dialogs/shop/VipTrialDialog.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/records/ProfileConfigRecords.h"
#include "net/records/VipRecords.h"
#include "progress/leagues/LeagueBenefits.h"
#include "shop/payments/LoopBenefitsPanel.h"
#include "shop/payments/VipScreens.h"
#include "shop/payments/VipSystemScreen.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(LoopBenefitsPanel);
VORL_PART_BINDING(Widgets::TimerEx);

VORL_DIALOG_RESOURCE(VipSubscriptionFeatureWallDialog, "VipSubscriptionFeatureWallDlg", VipSubscriptionFeatureWallDialogView)
VORL_DIALOG_RESOURCE(VipSubscriptionFeatureWithSlideDialog, "VipSubscriptionFeatureWithSlideDlg",
                     VipSubscriptionFeatureWithSlideDialogView)
VORL_DIALOG_RESOURCE(VipSubscriptionPaidDialog, "VipSubscriptionPaidDlg", VipSubscriptionPaidDialogView)

namespace {


// The benefit kind's own name ("accessGuestsShow"), empty for a number no kind has.
std::string VipSubscriptionBenefitName(int32_t type) {
  const char* name = Records::EnumName(static_cast<BenefitType>(type));
  // A string must not be built from a null pointer, so an unknown number becomes an empty
  // statistics place instead.
  return name ? std::string(name) : std::string();
}

}  // namespace

// ---- Feature wall

void VipSubscriptionFeatureWallDialog::OnParameter(const int32_t& benefitType) { _customStatPlc = VipSubscriptionBenefitName(benefitType); }

engine::Routine VipSubscriptionFeatureWallDialog::OnShowWith(UI::ProgressStatePtr state, const int32_t* given) {
  // The base show is awaited first, so the hide below acts on a dialog whose showing has finished.
  co_await ADialogWith::OnShowWith(std::move(state), given);
  // A wall that has no benefits to tell of has nothing to show.
  auto record = VipTrialDialogContent::vipSubscriptionConfig();
  if (!record || record->subscriptionBenefits.empty()) {
    Logg::LogWarning("[VipSubscriptionFeatureWallDialog] The subscription lists no benefits: the wall hides");
    if (auto* view = _view()) view->Hide();
  }
}

// The place set by OnParameter goes along as the benefit that led to the screen. The wall hides
// even when there are no openers to show that screen.
void VipSubscriptionFeatureWallDialog::GoToVipScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowVipScreen("fromFeatureWall", _customStatPlc);
  if (auto* view = _view()) view->Hide();
}

void VipSubscriptionFeatureWallDialogView::OnCreated() {
  AnimatedAppearDialogView::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The tile template is looked up by name under this dialog's own object. Init copies it once per
  // listed benefit, and without it the wall shows only the big icon and its text.
  _benefitViewPrefab = engine::Prefabs::FindTemplate(sceneObject(), "_benefitViewPrefab");
  _bigIconData = &BenefitsIconData::Default();
}

// Puts the benefit's name into the sentence as running text: "Guests\nlist" becomes "guests list",
// and the English text reads "Only VIP players can use guests list".
std::string VipSubscriptionFeatureWallDialogView::WallText(const std::string& benefitName) {
  std::string name = benefitName;
  std::replace(name.begin(), name.end(), '\n', ' ');
  // Only a leading ASCII capital is lowered, so a name that starts with another alphabet's letter
  // stays as it is. A leading V is kept, or "VIP gifts" would turn into "vIP gifts".
  if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z' && name[0] != 'V') name[0] = static_cast<char>(name[0] - 'A' + 'a');
  std::string text = Vorl::LocalizationData::instance().GetString("ostrel_vip_subscription_feature_wall", "Only VIP players can use {benefit}");
  const std::string key = "{benefit}";
  text = Vorl::Utils::TextUtils::ReplaceAll(std::move(text), key, name);
  return text;
}

// Works on a copy, so the config's own order is untouched. With 27, 26, 8, 34, 29 and the icon 8
// it gives 27, 26, 34, 29 in random order; an icon the list lacks leaves all five. Only the first
// match is removed, so a benefit listed twice would still appear once.
std::vector<int32_t> VipSubscriptionFeatureWallDialogView::OtherBenefits(const std::vector<int32_t>& benefits, int32_t iconType) {
  std::vector<int32_t> others = benefits;
  if (auto first = std::find(others.begin(), others.end(), iconType); first != others.end()) others.erase(first);
  // Seeded once, on the first call, and then carried on, so each later wall continues the same
  // random sequence.
  static std::mt19937 order{std::random_device{}()};
  std::shuffle(others.begin(), others.end(), order);
  return others;
}

// The made tiles and the listed ids are filled in step, one id for each tile, and so must be
// emptied together.
void VipSubscriptionFeatureWallDialogView::ClearBenefitViews() {
  for (engine::SceneObject* made : _benefitViews) engine::SceneObject::Destroy(made);
  _benefitViews.clear();
  _listed.clear();
}

// Returns false only when there are no benefits to tell of; a template without the tile or its
// placeholder still gives true, with the big icon and text filled. Clearing comes before that
// check, so a second call neither doubles the tiles nor leaves old ones behind on a false return.
bool VipSubscriptionFeatureWallDialogView::Init(int32_t iconType) {
  ClearBenefitViews();
  auto record = VipTrialDialogContent::vipSubscriptionConfig();
  if (!record || record->subscriptionBenefits.empty()) return false;
  const auto type = static_cast<BenefitType>(iconType);
  // A kind without an icon of its own keeps the template's picture.
  if (const std::string* icon = _bigIconData ? _bigIconData->GetIcon(type) : nullptr; _bigIcon && icon) _bigIcon->SetSprite(*icon);
  if (_bigIconText) _bigIconText->SetText(WallText(BenefitView::DescriptionOf(type)));
  const engine::Color gold = engine::Color::ParseHtml("#DCC69D").value_or(engine::Color::white());
  if (!_benefitViewPrefab || !_benefitsPlaceholder) return true;
  for (int32_t id : OtherBenefits(record->subscriptionBenefits, iconType)) {
    engine::SceneObject* made = engine::Instantiate(_benefitViewPrefab, _benefitsPlaceholder);
    auto* tile = made ? made->FindComponent<BenefitView>() : nullptr;
    if (!tile) continue;
    made->SetActive(true);
    tile->Initialize(static_cast<BenefitType>(id), gold, true);
    _benefitViews.push_back(made);
    _listed.push_back(id);
  }
  return true;
}

void VipSubscriptionFeatureWallDialogView::OnGetVipSubscriptionPressed() {
  if (VipSubscriptionFeatureWallDialog* shown = _model()) shown->GoToVipScreen();
}

// ---- Feature with slide

void VipSubscriptionFeatureWithSlideDialog::OnParameter(const int32_t& benefitType) {
  _customStatPlc = VipSubscriptionBenefitName(benefitType);
}

engine::Routine VipSubscriptionFeatureWithSlideDialog::OnShowWith(UI::ProgressStatePtr state, const int32_t* given) {
  co_await ADialogWith::OnShowWith(std::move(state), given);
  // Loading starts with every show, after the base show has ended, and not when the view is
  // created.
  if (auto* view = _view()) view->StartLoadingPack();
}

// Ends in one of three ways: the view is gone and nothing happens, no pack was found and the view
// hides, or `onLoaded` gets the pack. The callback is therefore no sign that loading ended; the
// caller must await the routine for that. The dialog must be owned by a shared pointer, as
// shared_from_this needs one.
engine::Routine VipSubscriptionFeatureWithSlideDialog::LoadPack(std::function<void(const Payments::VipPackData&)> onLoaded) {
  // The search writes its result here. Shared ownership keeps the slot valid for both sides,
  // whichever lets go of it first.
  auto found = std::make_shared<std::optional<Payments::VipPackData>>();
  std::weak_ptr<VipSubscriptionFeatureWithSlideDialog> self =
      std::dynamic_pointer_cast<VipSubscriptionFeatureWithSlideDialog>(shared_from_this());
  // Named, not temporaries of the awaited call (see the trial's LoadPack).
  std::function<bool()> stillShown = [self] {
    auto dialog = self.lock();
    return dialog && dialog->_view();
  };
  std::function<const DialogsCollaborators*()> game = [self]() -> const DialogsCollaborators* {
    auto dialog = self.lock();
    return dialog ? dialog->app() : nullptr;
  };
  std::string who = "VipSubscriptionFeatureWithSlideDialog";
  co_await VipTrialDialogContent::FindTrialPack(std::move(stillShown), std::move(game), found, std::move(who));
  // The dialog may have been destroyed during the wait, so `this` is not touched from here on. The
  // locked pointer also keeps the dialog alive until the callback returns.
  auto dialog = self.lock();
  VipSubscriptionFeatureWithSlideDialogView* view = dialog ? dialog->_view() : nullptr;
  if (!view) co_return;
  if (!*found) {
    view->Hide();
    co_return;
  }
  if (onLoaded) onLoaded(**found);
}

// Without a view neither callback runs. Otherwise the purchase runs as a request tied to the buy
// button, and its outcome is read from the request's state once the purchase has been awaited.
void VipSubscriptionFeatureWithSlideDialog::PurchasePack(const std::string& packSKU, std::function<void()> onPurchased,
                                                         std::function<void(const std::string&)> onFailed) {
  VipSubscriptionFeatureWithSlideDialogView* view = _view();
  if (!view) return;
  std::weak_ptr<VipSubscriptionFeatureWithSlideDialog> self =
      std::dynamic_pointer_cast<VipSubscriptionFeatureWithSlideDialog>(shared_from_this());
  // The request holds what it needs: a purchase the refusal started as the dialog went still ends.
  const DialogsCollaborators* game = app();
  view->StartRequest(view->buyButton(), [game, self, packSKU, onPurchased, onFailed](UI::ProgressStatePtr state) {
    // The inner lambda captures nothing and takes everything as parameters by design: parameters
    // are copied into the coroutine's frame, while captures would stay in the lambda object, which
    // is gone after the first suspension.
    return [](const DialogsCollaborators* game, std::weak_ptr<VipSubscriptionFeatureWithSlideDialog> self, UI::ProgressStatePtr state,
              std::string sku, std::function<void()> onPurchased, std::function<void(const std::string&)> onFailed) -> engine::Routine {
      std::string placeFrom = "VipSubscriptionFeatureWithSlideDialog";
      std::string source = "fromFeatureWithSlidePopup";
      std::string statPlace = "VipSubscriptionFeatureWithSlideDialog";
      co_await VipTrialDialogContent::PurchaseTrial(game, state, sku, std::move(placeFrom), std::move(source), std::move(statPlace));
      if (state->isSuccess()) {
        // The dialog's own step comes before the caller's callback and is skipped when the dialog
        // is gone; the callback runs either way and has to check its own view.
        if (auto dialog = self.lock()) dialog->OnPurchased();
        if (onPurchased) onPurchased();
      } else if (onFailed) {
        onFailed(state->error());
      }
    }(game, self, std::move(state), packSKU, onPurchased, onFailed);
  });
}

// The trial's own steps after the verified answer (statistic, the congratulation) ran in its
// purchase; what is left is the dialog's.
void VipSubscriptionFeatureWithSlideDialog::OnPurchased() {}

void VipSubscriptionFeatureWithSlideDialogView::OnCreated() {
  AnimatedAppearDialogView::OnCreated();
  Bind();
}

void VipSubscriptionFeatureWithSlideDialogView::Bind() {
  // OnCreated, Initialize and StartLoadingPack all call this, so whichever comes first does the
  // work. Without the guard each button would gain another listener and one press would act twice.
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _slides.clear();
  if (engine::SceneObject* slides = _slidesRoot) {
    const std::string prefix = "_slide_";
    for (engine::SceneObject* slide : slides->children()) {
      // True only for names that begin with the prefix; other children of the root are left alone
      // and never switched on or off.
      if (slide->name().rfind(prefix, 0) != 0) continue;
      try {
        // "_slide_27" gives benefit 27. A name with no number after the prefix, or one too large
        // for an int, makes stoi throw, and that slide alone is skipped.
        _slides.push_back({std::stoi(slide->name().substr(prefix.size())), slide});
      } catch (const std::exception&) {
        Logg::LogWarning("[VipSubscriptionFeatureWithSlideDialog] A slide without a benefit number: " + slide->name());
      }
    }
  }
  auto bind = [this](engine::Button* button, void (VipSubscriptionFeatureWithSlideDialogView::*handler)()) {
    if (!button) return;
    // The listener holds the view weakly, so a press that arrives after the view is gone does
    // nothing.
    button->onClick.AddListener([self = weak<VipSubscriptionFeatureWithSlideDialogView>(), handler] {
      if (auto* view = self.get()) (view->*handler)();
    });
  };
  bind(_buyButton, &VipSubscriptionFeatureWithSlideDialogView::OnBuyButtonPressed);
  bind(_refuseButton, &VipSubscriptionFeatureWithSlideDialogView::OnRefuseOrHidePressed);
  bind(_termsButton, &VipSubscriptionFeatureWithSlideDialogView::OnTermsButtonPressed);
  bind(_policyButton, &VipSubscriptionFeatureWithSlideDialogView::OnPolicyButtonPressed);
}

const BenefitSlideInfo* VipSubscriptionFeatureWithSlideDialogView::shownSlide() const {
  // The first active slide, or null when none is. The pointer leads into `_slides` and holds only
  // as long as that list is not rebuilt.
  for (const BenefitSlideInfo& slide : _slides)
    if (slide.gameObject->isActive()) return &slide;
  return nullptr;
}

void VipSubscriptionFeatureWithSlideDialogView::Initialize(int32_t type) {
  Bind();
  if (_slides.empty()) {
    Logg::LogWarning("[VipSubscriptionFeatureWithSlideDialog] The template has no slides");
  } else {
    // With slides for 27 and 8, type 8 shows the second, while type 5 has no slide and falls back
    // to the first. If two slides carry the same number, the earlier one wins.
    const auto own = std::find_if(_slides.begin(), _slides.end(), [type](const BenefitSlideInfo& slide) { return slide.benefitType == type; });
    const BenefitSlideInfo& shown = own != _slides.end() ? *own : _slides.front();
    // Compares addresses, not benefit numbers, so exactly one slide stays active even when numbers
    // repeat.
    for (const BenefitSlideInfo& slide : _slides) slide.gameObject->SetActive(&slide == &shown);
  }
  if (_loopBenefitsPanel) _loopBenefitsPanel->Init(VipTrialDialogContent::SubscriptionSecondTexts());
  if (_platformText) _platformText->SetText(VipTrialDialogContent::GetTrialPlatformText());
}

void VipSubscriptionFeatureWithSlideDialogView::StartLoadingPack() {
  Bind();
  // The old pack is dropped and the button switched off before the search starts, so a press
  // cannot buy what an earlier show had found.
  _packData.reset();
  if (_buyButton) _buyButton->SetInteractable(false);
  if (_spinner) _spinner->SetActive(true);
  VipSubscriptionFeatureWithSlideDialog* model = _model();
  if (!model) return;
  auto self = weak<VipSubscriptionFeatureWithSlideDialogView>();
  StartRoutine([](VipSubscriptionFeatureWithSlideDialog* model, engine::Weak<VipSubscriptionFeatureWithSlideDialogView> self) -> engine::Routine {
    std::function<void(const Payments::VipPackData&)> onLoaded = [self](const Payments::VipPackData& pack) {
      if (auto* view = self.get()) view->InitializeTrialPack(pack);
    };
    co_await model->LoadPack(std::move(onLoaded));
    // Reached whether or not a pack was found, which is why the spinner stops here and not in the
    // callback.
    if (auto* view = self.get(); view && view->_spinner) view->_spinner->SetActive(false);
  }(model, self));
}

void VipSubscriptionFeatureWithSlideDialogView::InitializeTrialPack(const Payments::VipPackData& pack) {
  // The pack is stored before the button is enabled, because a press reads the sku from it.
  _packData = pack;
  const std::string price = VipTrialDialogContent::PriceText(pack.storeMetadata.localizedPriceString, pack.storeMetadata.localizedPrice);
  if (_buttonDescription) _buttonDescription->SetText(VipTrialDialogContent::GetPriceInPeriodButtonText(price));
  if (_buyButton) _buyButton->SetInteractable(true);
}

void VipSubscriptionFeatureWithSlideDialogView::OnBuyButtonPressed() {
  // A press while the purchase runs does nothing: the request helper holds the button.
  if (IsRequestRunning(_buyButton)) return;
  VipSubscriptionFeatureWithSlideDialog* model = _model();
  // Before the pack is known the press only switches the button off: nothing is bought. Else the
  // request helper keeps it off while the purchase runs.
  if (!model || !_packData || _packData->pack.sku.empty()) {
    if (_buyButton) _buyButton->SetInteractable(false);
    return;
  }
  auto self = weak<VipSubscriptionFeatureWithSlideDialogView>();
  model->PurchasePack(
      _packData->pack.sku,
      [self] {
        if (auto* view = self.get()) view->OnPurchased();
      },
      [self](const std::string& error) {
        if (auto* view = self.get()) view->OnFailed(error);
      });
}

void VipSubscriptionFeatureWithSlideDialogView::OnPurchased() {
  if (_buyButton) _buyButton->SetInteractable(true);
  Hide();
}

// The error is not shown here. The dialog stays open and the pack is kept, so the player can press
// again without a new search.
void VipSubscriptionFeatureWithSlideDialogView::OnFailed(const std::string& error) {
  (void)error;
  if (_buyButton) _buyButton->SetInteractable(true);
}

void VipSubscriptionFeatureWithSlideDialogView::OnRefuseOrHidePressed() {
  auto self = weak<VipSubscriptionFeatureWithSlideDialogView>();
  VipTrialDialogContent::AskBeforeRefusal(
      [self] {
        if (auto* view = self.get()) {
          // The purchase must start before the hide, since PurchasePack does nothing without a
          // view. Once started, the request no longer needs the dialog.
          view->OnBuyButtonPressed();
          view->Hide();
        }
      },
      [self] {
        if (auto* view = self.get()) view->Hide();
      });
}

void VipSubscriptionFeatureWithSlideDialogView::OnTermsButtonPressed() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenTermsAndConditions();
}

void VipSubscriptionFeatureWithSlideDialogView::OnPolicyButtonPressed() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenConfidentialityPolicy();
}

// ---- Paid

void VipSubscriptionPaidDialogView::OnCreated() {
  AnimatedAppearDialogView::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// Each part is optional, so a template without the panel or the platform text still gets the rest.
void VipSubscriptionPaidDialogView::Fill(const std::string& fromPlace) {
  (void)fromPlace;
  if (_loopBenefitsPanel) _loopBenefitsPanel->Init(VipTrialDialogContent::SubscriptionSecondTexts());
  if (_platformText) _platformText->SetText(VipTrialDialogContent::GetTrialPlatformText());
  SetupSubscriptionTimer();
}

void VipSubscriptionPaidDialogView::SetupSubscriptionTimer() { ShowSubscriptionTimer(_timerPanel, _timer, PlayerStats::Current()); }

void VipSubscriptionPaidDialogView::OnTermsButtonPressed() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenTermsAndConditions();
}

void VipSubscriptionPaidDialogView::OnPolicyButtonPressed() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenConfidentialityPolicy();
}

// ---- Gallery

namespace {
// Writes a subscription record with five benefits into the shared modules config, since the wall
// hides itself when the record lists none. The config stays changed after the sample is shown.
void UseVipSubscriptionGalleryRecord() {
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules(
      {Config::Module{"vip_subscription", true, {R"({"trialPeriod":3,"subscriptionBenefits":[27,26,8,34,29]})"}}});
}
}  // namespace

VORL_GALLERY_SAMPLE(VipSubscriptionFeatureWallDialog, "guests", [] {
  UseVipSubscriptionGalleryRecord();
  // An any gives its value back only as the exact type stored, so the enum is cast to the int32_t
  // the dialog takes as its parameter.
  return std::any(static_cast<int32_t>(BenefitType::accessGuestsShow));
})
VORL_GALLERY_SAMPLE(VipSubscriptionFeatureWithSlideDialog, "guests", [] {
  UseVipSubscriptionGalleryRecord();
  return std::any(static_cast<int32_t>(BenefitType::accessGuestsShow));
})
VORL_GALLERY_SAMPLE(VipSubscriptionPaidDialog, "default", [] {
  UseVipSubscriptionGalleryRecord();
  // Wrapped as a std::string for the same reason: a bare literal would be stored as a character
  // pointer.
  return std::any(std::string("gallery"));
})

}  // namespace Vorl::FeatureDialogs
