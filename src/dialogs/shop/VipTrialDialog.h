#pragma once
// The super-VIP trial: a free trial period of the subscription, bought through the purchase facade
// with the trial product, its price after the trial and the store's renewal rules, and the
// subscription's benefits. The opener's content key picks the design; two designs cannot be
// closed by the back key. Refusing asks once more whether the player gives the free VIP up.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DialogsCollaborators.h"
#include "shop/payments/vip/VipPackData.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "core/utils/common/ValidateComponent.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
namespace Vorl {
class LoopBenefitsPanel;
struct LoopBenefitData;
}  // namespace Vorl
namespace Vorl::Config {
struct VipSubscriptionConfig;
}
namespace Vorl::Widgets {
class HorizontalPager;
class PagerAutoScroller;
}  // namespace Vorl::Widgets

namespace Vorl::FeatureDialogs {

// The designs, by the content key that names each.
enum class VipTrialDialogContentKeys : int32_t { superVip = -1, vipSubscription = 0, vipSubscriptionType2 = 1, vipSubscriptionType3 = 2 };
const char* ToString(VipTrialDialogContentKeys key);

// What an opener shows the trial with: the design and the place it is opened from.
struct VipTrialDialogContentParams : UI::ADialogContentParams {
  VipTrialDialogContentParams() = default;
  VipTrialDialogContentParams(std::string key, std::string place) : contentKey(std::move(key)), fromPlace(std::move(place)) {}
  std::string contentKey;
  std::string fromPlace;
};

class VipTrialDialogView;
class VipTrialDialogContent;

class VipTrialDialog : public UI::ADialogWith<VipTrialDialogContentParams, VipTrialDialogView, UI::AMultiDialogWithStatistics<VipTrialDialogView>> {
 public:
  VORL_UI_MODEL(VipTrialDialog)
  bool waitsForPlay() const override { return true; }
  // Seconds the content waits for the store before it closes the dialog.
  static constexpr float kStoreWaitSeconds = 15.0f;

  engine::Routine OnShowWith(UI::ProgressStatePtr state, const VipTrialDialogContentParams* given) override;
  // The two designs that ask for the player's answer cannot be closed by the back key.
  bool canClose() const override;
  const std::string& GetContentKey() const { return _contentKey; }
  const std::string& fromPlace() const { return _customStatRef; }
  // Buys the trial product; `state` ends as the purchase facade tells.
  engine::Routine PurchasePack(UI::ProgressStatePtr state, std::string skuId);
  void SendButtonStat(const std::string& value, const std::string& reference) const;
  bool storeReady() const;
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }

 private:
  std::string _contentKey = "superVip";
};

class VipTrialDialogView : public UI::AnimatedAppearMultiDialogViewWithContent<VipTrialDialog, VipTrialDialogContent> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  std::string GetContentKey() const override;
};

// One design: the trial's texts, the buy button, the refusal and the links, the benefits band.
class VipTrialDialogContent : public UI::ADialogContent, public virtual UI::DeclaredParts {
 public:
  static constexpr int DEFAULT_TRIAL = 3;

  void Initialize(const UI::ADialogContentParams* parameters) override;
  void OnBuyButtonPressed();
  void OnRefuseOrHidePressed();
  void OnTermsButtonPressed();
  void OnPolicyButtonPressed();
  void InitializeTrialPack(const Payments::VipPackData& packData);

  // The store's price text with its number written again from the store's price, rounded to cents
  // in the device's number format; the text as it is when it holds no number.
  static std::string PriceText(const std::string& storeText, double price);
  static std::string GetPriceInPeriodButtonText(const std::string& priceInPeriod);
  static std::string GetTrialPlatformText();
  static std::string daysCountText();
  static int trialPeriod();
  // The subscription module's record; none while the module is off.
  static std::shared_ptr<Config::VipSubscriptionConfig> vipSubscriptionConfig();
  // The benefits band of the redesigned subscription: each benefit of the module record with its
  // second text, in list order; none without a record.
  static std::vector<LoopBenefitData> SubscriptionSecondTexts();

  // Shared by the trial's dialogs. Waits for the store while `stillShown` holds, at most the store
  // wait; `found` then holds the trial pack, or none (logged under `who`) when the options sell
  // no trial, the store is not ready or it has no trial pack.
  static engine::Routine FindTrialPack(std::function<bool()> stillShown, std::function<const DialogsCollaborators*()> game,
                                       std::shared_ptr<std::optional<Payments::VipPackData>> found, std::string who);
  // Buys the trial product; on the server's verified answer the player is congratulated (the
  // queued VIP promotions go) and "super_vip_trial_applied" is sent with `statPlace`.
  static engine::Routine PurchaseTrial(const DialogsCollaborators* game, UI::ProgressStatePtr state, std::string sku,
                                       std::string placeFrom, std::string source, std::string statPlace);
  // The question a refusal asks first ("s_vip_refuse_popup_show"): give the free VIP days up?
  static void AskBeforeRefusal(std::function<void()> buy, std::function<void()> refuse);

  // A press or a swipe of this design, told to the dialog's statistics as "<key>_<value>".
  void SendButtonStat(const std::string& val, const std::string& reff) const;

  engine::Button* buyButton() const { return _buyButton; }
  engine::Button* refuseButton() const;
  engine::Text* buttonDescription() const { return _buttonDescription; }
  bool packLoaded() const { return _packData.has_value(); }

 protected:
  void OnCreated() override;

 private:
  VipTrialDialog* model() const { return dynamic_cast<VipTrialDialog*>(_model()); }
  void Bind();
  engine::Routine LoadPack();
  void OnPurchased();

  VORL_OPTIONAL_PART(engine::SceneObject, _spinner);
  VORL_OPTIONAL_PART(engine::Button, _buyButton);
  // The design's cross, or its refusal text where the design has no cross.
  VORL_OPTIONAL_PART(engine::Button, _refuseButton);
  VORL_OPTIONAL_PART(engine::Button, _refuseTextButton);
  VORL_OPTIONAL_PART(engine::Button, _termsButton);
  VORL_OPTIONAL_PART(engine::Button, _policyButton);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _buttonDescription);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _platformText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _leagueMaxRewardText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _dailyRewardAmount);
  VORL_DECLARED_OPTIONAL_PART(LoopBenefitsPanel, _loopBenefitsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _vorlPointsAdvantageView);
  VORL_OPTIONAL_PART(engine::SceneObject, _todPointsAdvantageView);
  std::optional<Payments::VipPackData> _packData;
  bool _bound = false;
};

// Tells the statistics of a design's slides and buy button: a slide the player swiped to
// ("slide_swiped" with its page) and a buy press ("buy_pressed" with the page shown).
class VipTrialDialogStatSender : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  Widgets::HorizontalPager* pager() const { return _pager; }
  Widgets::PagerAutoScroller* autoScroller() const { return _autoScroller; }

 protected:
  void OnCreated() override;

 private:
  void OnPageChangedManually(int page);
  void OnBuyPressed();
  VORL_DECLARED_OPTIONAL_PART(Widgets::HorizontalPager, _pager);
  // The pager's own scroller.
  VORL_NAMED_DECLARED_OPTIONAL_PART(Widgets::PagerAutoScroller, _autoScroller, "_pager");
  VipTrialDialogContent* _content = nullptr;
  VORL_OPTIONAL_PART(engine::Button, _buyButton);
};

}  // namespace Vorl::FeatureDialogs
