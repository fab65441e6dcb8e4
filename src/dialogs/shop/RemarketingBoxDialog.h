#pragma once
// The remarketing box: the one timed paid box the server attaches to a player who came through an
// advertising link. The page shows its name, bonus, countdown, goods and products and buys it
// through the purchase facade; the remarketing controller credits it after the server's
// verification and ends the offer, which closes the dialog once what was bought has flown.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DialogsCollaborators.h"
#include "net/records/ProductBasic.h"
#include "dialogs/shop/MagicBoxPageSupport.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/MagicBoxData.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
namespace Vorl::Widgets {
class TimerEx;
}
namespace Vorl {
class AdsRemarketingController;
}

namespace Vorl::FeatureDialogs {

class RemarketingBoxDialogView;

class RemarketingBoxDialog : public UI::ADialogWith<MagicBoxData, RemarketingBoxDialogView> {
 public:
  VORL_UI_MODEL(RemarketingBoxDialog)

  // Takes the box from the remarketing controller and fills the page; sends no "popup_show".
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const MagicBoxData* given) override;
  void OnHide() override;
  // One purchase of the box through the view's request helper on its buy button.
  void OnBuyButtonPressed(const std::string& sku);
  void OnPurchaseSuccess();
  void OnPurchaseFailed(const std::string& error);
  void OnPurchaseAnimationFinished();

  const std::optional<MagicBoxData>& boxData() const { return _boxData; }
  const Payments::MagicBoxPackData& showingBoxData() const { return _showingBoxData; }
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }

 private:
  AdsRemarketingController* controller() const;
  engine::Routine Purchase(UI::ProgressStatePtr state, std::string sku);
  void Unsubscribe();

  std::optional<MagicBoxData> _boxData;
  Payments::MagicBoxPackData _showingBoxData;
  std::string _statisticPlace;
  uint64_t _completedToken = 0;
};


class RemarketingBoxDialogView : public UI::CustomVisualizationDialogView<RemarketingBoxDialog> {
 public:
  void Initialize(const std::optional<MagicBoxData>& boxData);
  void InitializePage();
  void OnBuyButtonPressed();
  void SetInteractableBuyButton();
  void RefreshPrice();
  // One flight per product from its slot, then `onFinished`.
  void AnimatePurchasedProducts(const std::vector<ProductBasic>& products, std::function<void()> onFinished);

  engine::Text* titleText() const { return _titleText; }
  engine::Text* bonusText() const { return _bonusText; }
  engine::Button* buyButton() const;
  MagicBoxPackView* packView() const { return _packView; }
  // The goods shown, as sets of a frame, a hat and an icon.
  size_t setsShown() const { return _setsShown; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _bonusText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _setsText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::TimerEx, _timer);
  VORL_OPTIONAL_PART(engine::SceneObject, _bigRewardSlotParent);
  VORL_OPTIONAL_PART(engine::SceneObject, _plusIcon);
  VORL_DECLARED_OPTIONAL_PART(MagicBoxPackView, _packView);
  VORL_OPTIONAL_PART(engine::SceneObject, _dialogContainer);
  size_t _setsShown = 0;
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
