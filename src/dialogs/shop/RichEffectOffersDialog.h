#pragma once
// The timed sale of rich room effects: the player's own name, the offer's texts and countdown and
// two prices, the effects for a while or for ever. A press buys its pack once through the offer's
// controller; the store's verified answer grants the effects and ends the offer, which closes the
// dialog; a failure gives both prices back.

#include <any>
#include <memory>
#include <string>

#include "shop/payments/bank/OfferItemViews.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class Text;
}
namespace Vorl {
class RichEffectOffersController;
struct DialogsCollaborators;
}  // namespace Vorl
namespace Vorl::Config {
struct RichEffectsRealOffersConfig;
}
namespace Vorl::Widgets {
class NameWithIcons;
class TimerEx;
}  // namespace Vorl::Widgets

namespace Vorl::FeatureDialogs {

class RichEffectOffersDialogView;

class RichEffectOffersDialog : public UI::ADialogWith<std::string, RichEffectOffersDialogView> {
 public:
  VORL_UI_MODEL(RichEffectOffersDialog)
  bool waitsForPlay() const override { return true; }
  static constexpr const char* fromParam = "fromRichEffectOffersDialog";
  static constexpr const char* kStatisticPlace = "offer_entrance_animation_white_bmw";

  // The place text the controller opens it with is the statistics' reference.
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const std::string* given) override;
  void OnHide() override;
  void OnHideClick() override;
  // The pack's purchase through the controller; `onSuccess` runs on the verified answer only.
  void PurchasePack(const std::string& skuId, std::function<void()> onSuccess, std::function<void(const std::string&)> onFailed);
  // The offer ended (bought, or its time is over): the dialog goes.
  void OnCompleted();
  void Clear();
  RichEffectOffersController* controller() const;
  const DialogsCollaborators* app() const;
  const std::string& statisticReference() const { return _customStatRef; }

 private:
  uint64_t _completedToken = 0;
};

class RichEffectOffersDialogView : public UI::AnimatedAppearDialogView<RichEffectOffersDialog> {
 public:
  using PriceButtonType = RichEffectPriceButtonView::PriceButtonType;

  // False, logged, when there is no offer to show.
  bool Initialize();
  void PurchaseEffect(PriceButtonType buttonType);
  void OnPurchaseComplete();
  void OnPurchaseFailed(const std::string& error);

  PriceButtonType purchasedItemIndex() const { return _purchasedItemIndex; }
  RichEffectPriceButtonView* buyForWhile() const { return _buyForWhilePriceButton; }
  RichEffectPriceButtonView* buyForever() const { return _buyForeverPriceButton; }
  engine::Text* titleText() const { return _title; }
  engine::Text* descriptionText() const { return _description; }
  Widgets::TimerEx* timer() const { return _timer; }
  Widgets::NameWithIcons* profileName() const { return _profileName; }

 private:
  RichEffectPriceButtonView* PriceButton(PriceButtonType type) const;
  void SetPricesInteractable(bool value);

  VORL_DECLARED_OPTIONAL_PART(Widgets::TimerEx, _timer);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithIcons, _profileName);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  VORL_DECLARED_OPTIONAL_PART(RichEffectPriceButtonView, _buyForWhilePriceButton);
  VORL_DECLARED_OPTIONAL_PART(RichEffectPriceButtonView, _buyForeverPriceButton);
  // The offer the prices were set from, kept for the pack that is being bought.
  std::shared_ptr<Config::RichEffectsRealOffersConfig> _offer;
  PriceButtonType _purchasedItemIndex = PriceButtonType::none;
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
