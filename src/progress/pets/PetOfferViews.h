#pragma once
// The pets shop's pack cards: the food a pack brings with its picture and a buy button priced by
// its variant. The large card sells a store pack (its title, the store's price and the pet box it
// carries, with a button that shows the box's odds); the small one a coin pack.

#include <functional>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "progress/pets/PetOfferData.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/RemoteRawImage.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class PetOfferViewBase : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using BuyAction = std::function<void(const Config::PetOfferInfo&)>;
  using InfoClick = std::function<void(const Config::PetOfferInfo&, engine::Rect)>;

  void Initialize(const PetOfferData& petOfferData, BuyAction buyAction, InfoClick infoClick);
  void SetButtonInteractable(bool value);
  const Config::PetOfferInfo& pack() const { return _petOfferData.pack; }
  engine::Text* priceText() const { return _priceText; }
  engine::Text* foodCount() const { return _foodCount; }
  engine::Button* buyButton() const { return _buyButton; }

 protected:
  void OnCreated() override;
  virtual void InitializeVariant(const PetOfferData& petOfferData, InfoClick infoClick) = 0;
  VORL_OPTIONAL_PART(engine::Text, _priceText);

 private:
  void OnBuyPressed();
  VORL_OPTIONAL_PART(engine::Button, _buyButton);
  VORL_OPTIONAL_PART(::RemoteRawImage, _foodImg);
  VORL_OPTIONAL_PART(engine::Text, _foodCount);
  PetOfferData _petOfferData;
  BuyAction _buyAction;
  bool _bound = false;
};

class PetOfferViewMax : public PetOfferViewBase {
 public:
  engine::Text* title() const { return _title; }
  engine::Text* description() const { return _description; }
  engine::Button* infoButton() const { return _infoButton; }

 protected:
  void OnCreated() override;
  void InitializeVariant(const PetOfferData& petOfferData, InfoClick infoClick) override;

 private:
  void OnInfoPressed();
  VORL_OPTIONAL_PART(engine::Text, _title);
  VORL_OPTIONAL_PART(engine::Text, _description);
  VORL_OPTIONAL_PART(::RemoteRawImage, _petboxImg);
  VORL_OPTIONAL_PART(engine::Button, _infoButton);
  Config::PetOfferInfo _infoPack;
  InfoClick _infoClick;
  bool _infoBound = false;
};

class PetOfferViewMini : public PetOfferViewBase {
 protected:
  void InitializeVariant(const PetOfferData& petOfferData, InfoClick infoClick) override;
};

}  // namespace Vorl
