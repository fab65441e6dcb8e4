#pragma once
// The super-VIP promotion: the packs the store sells (the sale's while a VIP sale runs), each
// bought through the purchase facade, the daily reward and the league's reward, the benefits band
// and the store's renewal rules. The design is "vipSubscription" while the subscription module is
// on, else "superVip". Without a ready store or without packs it closes itself.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/Geometry.h"
#include "shop/payments/vip/VipPackData.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
namespace Vorl {
class LoopBenefitsPanel;
}
namespace Vorl::Payments {
class VipPack;
}
namespace Vorl::Widgets {
class PopupWithText;
}

namespace Vorl::FeatureDialogs {

class VipPromoDialogView;
class VipPromoDialogContent;

class VipPromoDialog : public UI::ADialogWith<std::string, VipPromoDialogView, UI::AMultiDialogWithStatistics<VipPromoDialogView>> {
 public:
  VORL_UI_MODEL(VipPromoDialog)
  bool waitsForPlay() const override { return true; }
  static constexpr float kStoreWaitSeconds = 15.0f;

  engine::Routine OnShowWith(UI::ProgressStatePtr state, const std::string* given) override;
  // "_isTrialAvailable" or "_isTrialNotAvailable" by the subscription module; empty without it.
  static std::string trialStatValue();
  static std::string ContentKey();
  // Buys one pack; on success `onSuccess` runs and the dialog hides, on failure `onFailed`.
  void PurchasePack(const std::string& skuId, std::function<void()> onSuccess, std::function<void(const std::string&)> onFailed);
  void OnSuccessPurchasePack();
  const std::string& customStatRef() const { return _customStatRef; }
  bool storeReady() const;
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }

 private:
  static engine::Routine Purchase(std::weak_ptr<VipPromoDialog> self, std::string skuId, std::string placeFrom, std::string source,
                                  std::function<void(const std::string&)> onFailed);
  std::function<void()> _onSuccess;
};

class VipPromoDialogView : public UI::AnimatedAppearMultiDialogViewWithContent<VipPromoDialog, VipPromoDialogContent> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  std::string GetContentKey() const override;
  void OnHelpPressed();

 private:
  VORL_OPTIONAL_PART(engine::Button, _helpButton);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

class VipPromoDialogContent : public UI::ADialogContent, public virtual UI::DeclaredParts {
 public:
  void Initialize(const UI::ADialogContentParams* parameters) override;
  void OnPurchasePackPressed(const std::string& sku, std::function<void()> onSucceed, std::function<void(const std::string&)> onFailed);
  void OnPressHelpButton(engine::Rect rect);
  void OnTermsButtonPressed();
  void OnPolicyButtonPressed();
  // Fills the tiles from the packs in order; none: the dialog closes.
  void FillPacks(const std::vector<Payments::VipPackData>& packs);

  int packsAmount() const { return _packsAmount; }
  const std::vector<Payments::VipPack*>& packs() const { return _packs; }
  engine::SceneObject* trialTextInfo() const { return _trialTextInfo; }

 protected:
  void OnCreated() override;

 private:
  VipPromoDialog* model() const { return dynamic_cast<VipPromoDialog*>(_model()); }
  void Bind();
  engine::Routine LoadPacks();

  std::vector<Payments::VipPack*> _packs;
  VORL_OPTIONAL_PART(engine::SceneObject, _spinner);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _hint);
  VORL_OPTIONAL_PART(engine::Button, _hintButton);
  VORL_OPTIONAL_PART(engine::Button, _termsButton);
  VORL_OPTIONAL_PART(engine::Button, _policyButton);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _platformText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _leagueMaxRewardText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _dailyRewardAmount);
  VORL_DECLARED_OPTIONAL_PART(LoopBenefitsPanel, _loopBenefitsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _todPointsAdvantageView);
  VORL_OPTIONAL_PART(engine::SceneObject, _vorlPointsAdvantageView);
  VORL_OPTIONAL_PART(engine::SceneObject, _trialTextInfo);
  int _packsAmount = 0;
  bool _bound = false;
};

}  // namespace Vorl::FeatureDialogs
