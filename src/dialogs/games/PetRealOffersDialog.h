#pragma once
// The timed pets offer's own dialog: its title, the countdown to its end and a content view per
// pack of the offer, each sold through the purchase facade. The server's verified answer ends the
// offer and shows what came; the offer's end closes the dialog. Shown with the place (a string)
// it was asked from.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class Text;
}
namespace Vorl {
class PetOffersController;
class PetRealOfferDialogContentItemView;
namespace Widgets {
class Timer;
}
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

class PetRealOffersDialogView;
class PetRealOffersDialog : public UI::ADialogWith<std::string, PetRealOffersDialogView> {
 public:
  VORL_UI_MODEL(PetRealOffersDialog)
  PetOffersController* petOffersController() const;
  // Buys the pack; the offer ends only once the server verified it, even when the dialog went.
  void PurchasePack(const std::string& sku, std::function<void()> onSuccess, std::function<void(const std::string&)> onFailed);
  void OnCompleted();
  void Clear();

 protected:
  void OnParameter(const std::string& place) override;
  void OnHide() override;
  void OnHideClick() override;

 private:
  // Where the purchases count for: the dialog's own place, always empty.
  const std::string _fromParam;
  PetOffersController* _followed = nullptr;
  uint64_t _completedSubscription = 0;
};

class PetRealOffersDialogView : public UI::AnimatedAppearDialogView<PetRealOffersDialog> {
 public:
  void Fill(const std::string& place);
  void PurchaseItem(PetRealOfferDialogContentItemView* item, const std::string& sku);
  void OnFailed(const std::string& error);
  void SetItemsInteractable(bool value);
  // What a test reads.
  const std::vector<PetRealOfferDialogContentItemView*>& contentItemViews() const { return _contentItemViews; }
  engine::Text* title() const { return _title; }
  Widgets::Timer* timer() const { return _timer; }

 protected:
  void BindTemplateParts(const engine::TemplateParts& parts) override;

 private:
  void InitializeContentItems();
  VORL_PART(engine::Text, _title);
  VORL_BUTTON(_closeButton, HideClick());
  Widgets::Timer* _timer = nullptr;
  std::vector<PetRealOfferDialogContentItemView*> _contentItemViews;
};

}  // namespace Vorl::FeatureDialogs
