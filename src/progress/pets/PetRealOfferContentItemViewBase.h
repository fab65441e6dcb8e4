#pragma once
// What the timed pets offer's content views share: the offered pet's day of yield (its products
// and its pet boxes), the store price with the old price the discount crossed out, the discount,
// the description and the buy button, which hands the content's sku to the owner's buy action.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/PetRecords.h"
#include "net/records/ProductBasic.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl::Payments {
class ProductSlots;
}

namespace Vorl {

class PetBoxViewWithCount;

class PetRealOfferContentItemViewBase : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using BuyAction = std::function<void(const std::string& sku)>;
  PetRealOfferContentItemViewBase();
  ~PetRealOfferContentItemViewBase() override;

  virtual void Initialize(const Config::PetOfferContent& petOfferContent, BuyAction buyAction);
  void SetButtonInteractable(bool value);

  // The old price text: the store's price text with its first number replaced by the price before
  // the discount, rounded half to even. Empty unless 0 < discount < 100 (no price came before a
  // free or a negative one), or when the price text holds no number.
  static std::string OldPriceText(const std::string& localizedPrice, double price, int32_t discount);
  // Production ticks in a day, from the pets' tick length (an hour when none is known).
  static int64_t TicksPerDay();

  const Config::PetOfferContent& content() const { return _petOfferContent; }
  // What the rewards panel shows: a day of the offered pet's products.
  const std::vector<ProductBasic>& rewards() const { return _rewards; }
  // The pet boxes of a day shown beside them; 0 when the pet yields none.
  int64_t petBoxCount() const { return _petBoxCount; }
  engine::Text* priceText() const { return _priceText; }
  engine::Text* oldPriceText() const { return _oldPriceText; }
  engine::Text* discountText() const { return _discountText; }
  engine::Text* descriptionText() const { return _descriptionText; }
  engine::Button* buyButton() const { return _buyButton; }
  PetBoxViewWithCount* petBoxView() const { return _petBoxView; }

 protected:
  void OnCreated() override;
  virtual void InitializeProducts(const std::vector<ProductBasic>& products) = 0;
  virtual void InitializeDescription() = 0;
  virtual void InitializePetInfo();
  void InitializeStoreInfo();
  // The discount's text ("-30%"), shown for a discount of a part of the price; one past the whole
  // price is none a player can be shown.
  void ShowDiscount();
  // The offered pet: the first of the content's pets, or none.
  const Config::Pet* offeredPet() const;

  Config::PetOfferContent _petOfferContent;

  VORL_OPTIONAL_PART(engine::Text, _priceText);
  VORL_OPTIONAL_PART(engine::Text, _oldPriceText);
  VORL_OPTIONAL_PART(engine::Text, _discountText);
  VORL_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_OPTIONAL_PART(engine::SceneObject, _rewardsPanel);

 private:
  void OnBuyPressed();
  void ShowRewards();
  VORL_OPTIONAL_PART(engine::Button, _buyButton);
  PetBoxViewWithCount* _petBoxView = nullptr;
  int64_t _petBoxMultiplier = 0;
  engine::SceneObject* _rewardTemplate = nullptr;
  std::unique_ptr<Payments::ProductSlots> _rewardSlots;
  std::vector<ProductBasic> _rewards;
  int64_t _petBoxCount = 0;
  BuyAction _buyAction;
  bool _bound = false;
};

}  // namespace Vorl
