#pragma once
// The VIP subscription's own dialogs: the feature wall tells a player without VIP that a feature
// is for VIP players only and leads to the VIP screen; the paid dialog shows a subscribed player
// what the subscription gives and how long it still runs.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DialogsCollaborators.h"
#include "shop/payments/vip/VipPackData.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
namespace Vorl {
class BenefitsIconData;
class LoopBenefitsPanel;
enum class BenefitType;
}  // namespace Vorl
namespace Vorl::Widgets {
class TimerEx;
}

namespace Vorl::FeatureDialogs {

class VipSubscriptionFeatureWallDialogView;

// Shown with the locked feature's benefit kind (its number, as the openers box it).
class VipSubscriptionFeatureWallDialog : public UI::ADialogWith<int32_t, VipSubscriptionFeatureWallDialogView> {
 public:
  VORL_UI_MODEL(VipSubscriptionFeatureWallDialog)
  using ShowParameters = int32_t;

  engine::Routine OnShowWith(UI::ProgressStatePtr state, const int32_t* given) override;
  // The VIP screen, from the wall and the locked feature, then the wall hides.
  void GoToVipScreen();

 protected:
  void OnParameter(const int32_t& benefitType) override;
};

class VipSubscriptionFeatureWallDialogView : public UI::AnimatedAppearDialogView<VipSubscriptionFeatureWallDialog> {
 public:
  void Fill(const int32_t& benefitType) { Init(benefitType); }
  // False (and nothing filled) when the subscription lists no benefits: the wall then hides.
  bool Init(int32_t iconType);
  void OnGetVipSubscriptionPressed();

  // "Only VIP players can use {benefit}" with the benefit's name on one line, its first capital
  // lower-cased unless it is the V of VIP.
  static std::string WallText(const std::string& benefitName);
  // The subscription's benefits other than `iconType` (its first occurrence), in a fresh random order.
  static std::vector<int32_t> OtherBenefits(const std::vector<int32_t>& benefits, int32_t iconType);
  size_t benefitViewsCount() const { return _benefitViews.size(); }
  const std::vector<int32_t>& listedBenefits() const { return _listed; }

 protected:
  void OnCreated() override;

 private:
  void ClearBenefitViews();

  VORL_OPTIONAL_PART(engine::SceneObject, _benefitsPlaceholder);
  engine::SceneObject* _benefitViewPrefab = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _bigIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _bigIconText);
  // The big icons by benefit kind.
  const BenefitsIconData* _bigIconData = nullptr;
  std::vector<engine::SceneObject*> _benefitViews;
  std::vector<int32_t> _listed;
  VORL_OPTIONAL_BUTTON(_getVipButton, OnGetVipSubscriptionPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

class VipSubscriptionFeatureWithSlideDialogView;

// The redesigned subscription's answer to a locked feature: the feature's slide, the benefits band
// and the trial sold on the spot. Only its refusal closes it (not the back key).
class VipSubscriptionFeatureWithSlideDialog : public UI::ADialogWith<int32_t, VipSubscriptionFeatureWithSlideDialogView> {
 public:
  VORL_UI_MODEL(VipSubscriptionFeatureWithSlideDialog)
  using ShowParameters = int32_t;

  bool canClose() const override { return false; }
  // After the show the view waits for the trial pack.
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const int32_t* given) override;
  // The store wait of the trial: `onLoaded` gets the trial pack; none or no store: the dialog hides.
  engine::Routine LoadPack(std::function<void(const Payments::VipPackData&)> onLoaded);
  // One purchase through the view's request helper on its buy button; the verified answer runs
  // `OnPurchased` then `onPurchased`, any other end `onFailed`.
  void PurchasePack(const std::string& packSKU, std::function<void()> onPurchased, std::function<void(const std::string&)> onFailed);
  void OnPurchased();
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }

 protected:
  void OnParameter(const int32_t& benefitType) override;
};

// A slide of the template and the benefit it tells of (the slide named "_slide_<number>").
struct BenefitSlideInfo {
  int32_t benefitType = 0;
  engine::SceneObject* gameObject = nullptr;
};

class VipSubscriptionFeatureWithSlideDialogView : public UI::AnimatedAppearDialogView<VipSubscriptionFeatureWithSlideDialog> {
 public:
  static constexpr int DEFAULT_TRIAL = 3;

  void Fill(const int32_t& benefitType) { Initialize(benefitType); }
  void Initialize(int32_t type);
  void InitializeTrialPack(const Payments::VipPackData& pack);
  // The trial pack's load under the spinner (the button off until it is known).
  void StartLoadingPack();
  void OnBuyButtonPressed();
  void OnRefuseOrHidePressed();
  void OnTermsButtonPressed();
  void OnPolicyButtonPressed();
  void OnPurchased();
  void OnFailed(const std::string& error);

  engine::Button* buyButton() const { return _buyButton; }
  engine::Text* buttonDescription() const { return _buttonDescription; }
  bool packLoaded() const { return _packData.has_value(); }
  // The slide shown, of the benefit asked for or the first.
  const BenefitSlideInfo* shownSlide() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();

  VORL_DECLARED_OPTIONAL_PART(LoopBenefitsPanel, _loopBenefitsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _spinner);
  VORL_OPTIONAL_PART(engine::Button, _buyButton);
  VORL_OPTIONAL_PART(engine::Button, _refuseButton);
  VORL_OPTIONAL_PART(engine::Button, _termsButton);
  VORL_OPTIONAL_PART(engine::Button, _policyButton);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _buttonDescription);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _platformText);
  std::vector<BenefitSlideInfo> _slides;
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _slidesRoot, "_slides");
  std::optional<Payments::VipPackData> _packData;
  bool _bound = false;
};

class VipSubscriptionPaidDialogView;

// Shown with the place it was opened from.
class VipSubscriptionPaidDialog : public UI::ADialogWith<std::string, VipSubscriptionPaidDialogView> {
 public:
  VORL_UI_MODEL(VipSubscriptionPaidDialog)
  using ShowParameters = std::string;

 protected:
  void OnParameter(const std::string& fromPlace) override { _customStatPlc = fromPlace; }
};

class VipSubscriptionPaidDialogView : public UI::AnimatedAppearDialogView<VipSubscriptionPaidDialog> {
 public:
  static constexpr int DEFAULT_TRIAL = 3;

  void Fill(const std::string& fromPlace);
  // The timer panel shows only while the subscription runs; the timer counts to its end.
  void SetupSubscriptionTimer();
  void OnTermsButtonPressed();
  void OnPolicyButtonPressed();

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(LoopBenefitsPanel, _loopBenefitsPanel);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _platformText);
  VORL_OPTIONAL_PART(engine::SceneObject, _timerPanel);
  VORL_DECLARED_OPTIONAL_PART(Widgets::TimerEx, _timer);
  VORL_OPTIONAL_BUTTON(_termsButton, OnTermsButtonPressed());
  VORL_OPTIONAL_BUTTON(_policyButton, OnPolicyButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
