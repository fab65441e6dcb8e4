#pragma once
// The timed pets offer's content as its widget shows it: the offered pet in short (picture,
// name, level), a day of its yield, the food the pack brings with the pets' food picture, the
// widget's description, the discount and the store price with the old one crossed out.

#include "progress/pets/PetItemViews.h"
#include "progress/pets/PetRealOfferContentItemViewBase.h"

namespace Vorl {

class PetsSpriteChanger;

class PetRealOfferWidgetContentItemView : public PetRealOfferContentItemViewBase {
 public:
  void Initialize(const Config::PetOfferContent& content, BuyAction buyAction) override;
  engine::Text* foodCount() const { return _foodCount; }
  PetShortInfoItem* petShortInfoItem() const { return _petShortInfoItems; }
  engine::Text* petNameText() const;

 protected:
  void OnCreated() override;
  void InitializeProducts(const std::vector<ProductBasic>& products) override;
  void InitializeDescription() override;
  void InitializePetInfo() override;

 private:
  VORL_OPTIONAL_PART(engine::Text, _foodCount);
  VORL_OPTIONAL_PART(PetShortInfoItem, _petShortInfoItems);
  PetsSpriteChanger* _foodIconSpriteChanger = nullptr;
};

}  // namespace Vorl
