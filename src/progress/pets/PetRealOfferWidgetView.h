#pragma once
// The timed pets offer's widget: a title with the offered pet's name, the offer's content with
// its purchase, a countdown to the offer's end (none for an offer without end) and, where the
// widget only leads to the offer's dialog, a button that opens it. The widget destroys itself
// when the offer's time runs out and when its purchase succeeds.

#include <functional>
#include <string>

#include "core/reactive/Event.h"
#include "net/records/PetRecords.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/RequestControls.h"

namespace engine {
class Text;
}
namespace Vorl::Widgets {
class Timer;
}

namespace Vorl {

class PetOffersController;
class PetRealOfferWidgetContentItemView;

class PetRealOfferWidgetView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* kStatisticValue = "pet_real_offer_widget_clicked";

  void Initialize(PetOffersController* petOffersController, const Config::PetOfferContent& content, const std::string& fromPlace,
                  bool isPopupTransitionActive);
  void SetActive(bool isActive);
  void SetOfferItemButtonInteractable(bool value);
  void DestroyWidget();
  void OnGoToOfferPopupButtonPressed();
  void PurchaseItem(const std::string& sku);
  // The server verified the pack: the offer ends and the widget goes. A failure gives the buy
  // button back (the request helper does) and is logged.
  void PurchaseSuccess();
  void PurchaseFailed(const std::string& error);

  // Before a purchase is sent, after it failed, and after it succeeded (with the widget, which is
  // destroyed right after).
  Utils::Event<> onPurchaseItem;
  Utils::Event<> onPurchaseFailed;
  Utils::Event<> onGoToPopupOfferPressed;
  Utils::Event<PetRealOfferWidgetView*> onPurchaseSuccess;

  PetRealOfferWidgetContentItemView* contentItem() const { return _contentItem; }
  Widgets::Timer* timer() const { return _timer; }
  engine::Text* titleText() const { return _titleText; }
  engine::Button* goToPopupButton() const { return _goToPopupButton; }
  bool isPopupTransitionActive() const { return _isPopupTransitionActive; }
  const std::string& fromPlace() const { return _fromPlace; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_OPTIONAL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_BUTTON(_goToPopupButton, OnGoToOfferPopupButtonPressed());
  PetRealOfferWidgetContentItemView* _contentItem = nullptr;
  Widgets::Timer* _timer = nullptr;
  bool _isPopupTransitionActive = false;
  std::string _fromPlace;
  PetOffersController* _petOffersController = nullptr;
  Config::Pet _petData;
  UI::RequestControls _presses;
};

}  // namespace Vorl
