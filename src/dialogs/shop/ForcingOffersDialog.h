#pragma once
// The forcing offers' dialog: a tile per discounted pack with its store price, the offer's
// countdown (or the last-chance line once it has run out), a purchase that ends the offer, and
// the server told, once the dialog has gone after the offer's end, that the offer is finished.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/DialogsCollaborators.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class Text;
class SceneObject;
}  // namespace engine

namespace Vorl::Widgets {
class Timer;
}

namespace Vorl::Offers {
class ForcingOfferItem;
}

namespace Vorl::FeatureDialogs {

class ForcingOffersDialogView;

// Opened with the place of origin as a text; a show without one keeps the last.
class ForcingOffersDialog : public UI::ADialogWith<std::string, ForcingOffersDialogView> {
 public:
  VORL_UI_MODEL(ForcingOffersDialog)
  bool isActive() const;
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const std::string* given) override;
  engine::Routine PurchasePack(UI::ProgressStatePtr state, std::string skuId, std::function<void()> onSuccess,
                               std::function<void(const std::string&)> onFailed);
  void onCompletedRemoveOffer();
  // Tells the server once the offer is over; nothing while it still runs.
  void SendServerTrigger();
  const std::string& fromParam() const { return parameter(); }
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }
};

class ForcingOffersDialogView : public UI::CustomVisualizationDialogView<ForcingOffersDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  // The place names the purchase's statistics only.
  void Fill(const std::string& place) { (void)place; }
  void Initialize();
  void CheckActive();
  void PurchaseItem(const std::string& sku);
  // The bought pack flies, then the dialog goes.
  void ShowAnim(const std::string& sku);
  void OnFailed(const std::string& error);
  void TimerOnOnTimerEnded();
  void OnHidingAnimationComplete();
  void OnShow() override;

  const std::vector<Offers::ForcingOfferItem*>& offerItems() const { return _offerItems; }
  engine::Text* descriptionText() const { return _descriptionText; }
  bool alertShown() const;
  bool timerShown() const;

 protected:
  void OnHidden() override;

 private:
  void SetItemsInteractable(bool value);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  // The card the appearance moves, as the template names it.
  VORL_NAMED_DECLARED_OPTIONAL_PART(engine::RectTransform, _dialogBackPart, "_dialogBack");
  VORL_DECLARED_PART(Widgets::Timer, _timer);
  VORL_PART(engine::Text, _descriptionText);
  VORL_PART(engine::SceneObject, _alertTimer);
  std::vector<Offers::ForcingOfferItem*> _offerItems;
  uint64_t _timerEndToken = 0;
};

}  // namespace Vorl::FeatureDialogs
