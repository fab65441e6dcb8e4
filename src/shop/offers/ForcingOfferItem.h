#pragma once
// One pack tile of the forcing offers: its coins, its discount and its store price, and a buy
// button that hands the pack's sku to the dialog and queues the coins' flight from the tile.

#include <functional>
#include <string>

#include "net/records/ProductBasic.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::Config {
struct ForcingOffer;
}

namespace Vorl {
class MobilePayments;
}

namespace Vorl::Offers {

class ForcingOfferItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The price comes from `payments` when the store knows the sku, at once or once the store has
  // loaded; a sku the loaded store does not sell shows none.
  void Initialize(const Config::ForcingOffer& offer, std::function<void(const std::string&)> buyClick,
                  const MobilePayments* payments);
  void SetInteractiveButton(bool value);
  // Queues the product's flight from the icon; the dialog plays the queue.
  void Animate();

  engine::Text* amountText() const { return _amountText; }
  engine::Text* salePercentText() const { return _salePercentText; }
  engine::Text* priceText() const { return _priceText; }
  engine::Button* buyButton() const { return _buyButton; }
  const std::string& sku() const { return _sku; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  // False while the store is still loading.
  bool ShowPrice(const MobilePayments* payments);
  engine::Routine ShowPriceWhenStoreReady(const MobilePayments* payments);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _amountText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _salePercentText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _priceText);
  VORL_OPTIONAL_PART(engine::Button, _buyButton);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _iconRect);
  ProductBasic _product;
  std::string _sku;
  engine::RoutineHandle _priceRoutine;
};

}  // namespace Vorl::Offers
