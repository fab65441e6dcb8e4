#pragma once
// The VIP subscription's own dialogs: the feature wall tells a player without VIP that a feature
// is for VIP players only and leads to the VIP screen; the paid dialog shows a subscribed player
// what the subscription gives and how long it still runs.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
namespace Vorl {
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

  engine::Routine OnShow(UI::ProgressStatePtr state, std::any parameter) override;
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

  engine::SceneObject* _benefitsPlaceholder = nullptr;
  engine::SceneObject* _benefitViewPrefab = nullptr;
  engine::Image* _bigIcon = nullptr;
  engine::Text* _bigIconText = nullptr;
  std::vector<engine::SceneObject*> _benefitViews;
  std::vector<int32_t> _listed;
  VORL_OPTIONAL_BUTTON(_getVipButton, OnGetVipSubscriptionPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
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
  LoopBenefitsPanel* _loopBenefitsPanel = nullptr;
  engine::Text* _platformText = nullptr;
  engine::SceneObject* _timerPanel = nullptr;
  Widgets::TimerEx* _timer = nullptr;
  VORL_OPTIONAL_BUTTON(_termsButton, OnTermsButtonPressed());
  VORL_OPTIONAL_BUTTON(_policyButton, OnPolicyButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
