#pragma once
// The two screens that sell super VIP as store subscriptions: the VIP subscription screen (module
// "vip_subscription" on) and the super-VIP screen (otherwise). Both wait for the purchase facade,
// fill one tile per super-VIP pack and buy the pressed tile's product; the status itself comes from
// the server's answer to the verified purchase, never from here.

#include <any>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/loop/Routine.h"
#include "shop/ShopCollaborators.h"
#include "shop/payments/vip/VipPackData.h"
#include "ui/framework/Framework.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
namespace Vorl::Widgets {
class PopupWithText;
class TimerEx;
}  // namespace Vorl::Widgets
namespace Vorl::Payments {
class VipPack;
}

namespace Vorl {

class LoopBenefitsPanel;
class MobilePayments;
class PlayerStats;
struct LoopBenefitData;

// Opened from a place; with `preview` the screen shows the packs and subscription benefits as
// given instead of the store's and the module's.
struct VipScreenParameters {
  std::string fromPlace;
  std::vector<Payments::VipPackData> packs;
  bool preview = false;
  std::vector<int32_t> benefitIds;
};
using VipScreenShowParameter = std::variant<VipScreenParameters, std::string>;

class VipScreenBaseView;

class VipScreenBase : public UI::AScreenWith<VipScreenShowParameter, VipScreenBaseView, UI::AScreenViewModelWithStat<VipScreenBaseView>> {
 public:
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  void GoPrevScreen();
  // Buys the product; `onSuccess` runs once the server has verified it, `onFailed` with the
  // facade's error text otherwise.
  void PurchasePack(const std::string& skuId, std::function<void()> onSuccess, std::function<void(const std::string&)> onFailed);
  void OnSuccessPurchasePack(const std::function<void()>& onSuccess);
  virtual void InitializeView();
  const std::string& source() const { return _source; }
  // The packs the tiles show: the given ones of a preview, else the VIP controller's.
  std::vector<Payments::VipPackData> PacksToShow() const;
  bool isPreview() const;
  // The preview's benefit ids; null when the show is no preview.
  const std::vector<int32_t>* previewBenefits() const;
  const ShopCollaborators* app() const { return ShopCollaborators::Of(_links); }

 protected:
  void OnParameter(const VipScreenShowParameter& parameter) override;

 private:
  static engine::Routine Purchase(std::weak_ptr<VipScreenBase> self, MobilePayments* payments, std::string skuId,
                                  std::string placeFrom, std::string source, std::function<void()> onSuccess,
                                  std::function<void(const std::string&)> onFailed);
  std::string _source;
};

class VipScreenBaseView : public UI::AScreenView<VipScreenBase> {
 public:
  virtual void OnBackButtonPressed() = 0;
  virtual void Initialize();
  virtual void HidePacks();
  virtual void OnPurchasePackPressed(const std::string& sku, std::function<void()> onSucceed,
                                     std::function<void(const std::string&)> onFailed) = 0;
  void OnHintPressed(engine::Rect rect);
  void OnHelpPressed();
  void OnTermsButtonPressed();
  void OnPolicyButtonPressed();

  const std::vector<Payments::VipPack*>& packs() const { return _packs; }
  int packsAmount() const { return _packsAmount; }
  bool loadingPacks() const { return _loadPacks.IsRunning(); }

 protected:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  engine::Routine LoadPacks();
  void FillPacks(const std::vector<Payments::VipPackData>& packs);

  std::vector<Payments::VipPack*> _packs;
  VORL_PART(engine::SceneObject, _securePaymentText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _hint);
  VORL_PART(engine::Text, _platformText);
  VORL_BUTTON(_backButton, OnBackButtonPressed());
  VORL_OPTIONAL_BUTTON(_helpButton, OnHelpPressed());
  VORL_OPTIONAL_BUTTON(_termsButton, OnTermsButtonPressed());
  VORL_OPTIONAL_BUTTON(_policyButton, OnPolicyButtonPressed());
  int _packsAmount = 0;
  engine::RoutineHandle _loadPacks;
};

// ---- The VIP subscription screen

// The subscription's countdown: its panel shows only while the player's super-VIP runs, and the
// timer counts to its end.
void ShowSubscriptionTimer(engine::SceneObject* panel, Widgets::TimerEx* timer, const PlayerStats* player);

class VipSubscriptionScreenView;
class VipSubscriptionScreen : public VipScreenBase {
 public:
  VORL_UI_MODEL(VipSubscriptionScreen)
  void InitializeView() override;
};

class VipSubscriptionScreenView : public VipScreenBaseView {
 public:
  void Initialize() override;
  void SetupViewInfo();
  void SetupSubscriptionTimer();
  void OnPurchasePackPressed(const std::string& sku, std::function<void()> onSucceed,
                             std::function<void(const std::string&)> onFailed) override;
  void HidePacks() override;
  void OnBackButtonPressed() override;
  // One benefit a subscription benefit id, in list order: the module record's, or the preview's.
  static std::vector<LoopBenefitData> SubscriptionBenefits(const std::vector<int32_t>* previewIds = nullptr);

 private:
  VORL_DECLARED_PART(LoopBenefitsPanel, _benefitsPanel);
  VORL_PART(engine::SceneObject, _trialTextInfo);
  VORL_PART(engine::SceneObject, _backGroundPacks);
  VORL_PART(engine::SceneObject, _timerPanel);
  VORL_DECLARED_PART(Widgets::TimerEx, _timer);
};

// ---- The super-VIP screen

class SuperVipScreenView;
class SuperVipScreen : public VipScreenBase {
 public:
  VORL_UI_MODEL(SuperVipScreen)
  void InitializeView() override;
};

class SuperVipScreenView : public VipScreenBaseView {
 public:
  static constexpr int kLeagueMaxReward = 5000;
  static constexpr int kDefaultDailyReward = 1700;
  void Initialize() override;
  void OnPurchasePackPressed(const std::string& sku, std::function<void()> onSucceed,
                             std::function<void(const std::string&)> onFailed) override;
  void OnBackButtonPressed() override;
  // The daily reward the screen shows: the first product of the "svip" experiment's first
  // rewards variant, else the fixed amount.
  static int DailyRewardAmount();

 private:
  VORL_PART(engine::Text, _leagueMaxRewardText);
  VORL_PART(engine::Text, _dailyRewardAmount);
};

}  // namespace Vorl
