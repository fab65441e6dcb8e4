#pragma once
// The offers block: a card for every offer kind running now, each with its own countdown (a card
// goes by itself when its offer runs out); a tap closes the block and opens that offer's dialog.
// It follows the offers registry while shown and goes when nothing is left.

#include <any>
#include <string>
#include <vector>

#include "dialogs/DialogsCollaborators.h"
#include "shop/offers/OffersController.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace engine {
class Image;
}
namespace Vorl::Widgets {
class Timer;
}
namespace Vorl {
class PetsSpriteChanger;
}

namespace Vorl::FeatureDialogs {

// One kind's card; its kind is the template's "offerType" (the kind's number).
class SaleOfferItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  Offers::OffersSales type() const;
  // Shown until `endTime`, when it hides itself.
  virtual void Show(Utils::DateTime endTime);
  void Hide();
  void SetLocale(const std::string& text);
  engine::Button* button() const { return _button; }
  engine::Text* titleText() const { return _text; }
  // Finds the card's parts (once).
  void Bind();

 protected:
  void OnCreated() override;
  virtual void BindParts() {}

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  // A part of that name, or the card's own button.
  VORL_PART_OR_OWN(engine::Button, _button);
  uint64_t _timerEndToken = 0;
  bool _bound = false;
};

// A card with two pictures: the template's "mainSprite" and "additionalSprite" on its "_image".
class SaleOfferMultiImageItem : public SaleOfferItem {
 public:
  void SetMainSprite();
  void SetAdditionSprite();
  engine::Image* image() const { return _image; }

 protected:
  void BindParts() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _image);
  std::string _mainSprite, _additionalSprite;
};

// The pets' card: its picture follows the pets' current variant each time it shows.
class SaleOfferPetItem : public SaleOfferItem {
 public:
  void Show(Utils::DateTime endTime) override;

 private:
  VORL_DECLARED_OPTIONAL_PART(PetsSpriteChanger, _image);
};

// A kind and its card on the template.
struct OfferItem {
  Offers::OffersSales type{};
  SaleOfferItem* saleOfferItem = nullptr;
};

class OffersBlockDialogView;

// Opened with the opener's place as a text; a show without one keeps the last.
class OffersBlockDialog : public UI::ADialogWith<std::string, OffersBlockDialogView> {
 public:
  VORL_UI_MODEL(OffersBlockDialog)
  static constexpr const char* fromPlc = "fromOffersBlock";
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const std::string* given) override;
  void OnHide() override;
  void UpdateOffer();
  void OnOfferWasClicked(Offers::OffersSales offer);
  // The place a card's offer is opened with.
  std::string PlaceFor(Offers::OffersSales offer) const;
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }

 private:
  void Unsubscribe();
  uint64_t _updateToken = 0;
 protected:
  // The place is the statistics' reference.
  void OnParameter(const std::string& place) override { _customStatRef = place; }
};

class OffersBlockDialogView : public UI::AnimatedAppearDialogView<OffersBlockDialog> {
 public:
  // The place names the statistics only.
  void Fill(const std::string& place) { (void)place; }
  void Initialize();
  // The cards of the offers running now, again.
  void UpdateOffers() { Initialize(); }
  void OnOfferClick(SaleOfferItem* item);
  const std::vector<SaleOfferItem*>& items() const { return _items; }
  // The value offer's card: the running offer's title, and its second picture for the offer
  // numbered 6.
  static std::string GetLocaleValueOffer();
  static bool IsMainSpriteValueOffer();
  // The card of a kind shown now; none when it is not.
  SaleOfferItem* ShownItem(Offers::OffersSales type) const;
  const std::vector<Offers::OffersSales>& activeSales() const { return _activeSales; }
  void OnShow() override;

 private:
  void HideAll();
  void ShowItems();
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::vector<OfferItem> _offers;
  std::vector<SaleOfferItem*> _items;
  std::vector<Offers::OffersSales> _activeSales;
};

}  // namespace Vorl::FeatureDialogs
