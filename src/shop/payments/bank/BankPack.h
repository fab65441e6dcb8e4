#pragma once
// One coin pack of the bank: its coins, its sale bonus and its price as the store tells it, and
// the buy control its host starts the purchase from.

#include <functional>
#include <string>

#include "core/utils/common/ValidateComponent.h"
#include "shop/payments/bank/BankPackData.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl::Payments {

class BankPack : public Utils::ValidateComponent {
 public:
  void SetData(const BankPackData& data);
  const BankPackData& data() const { return _data; }
  engine::Button* buyButton() const { return _buyButton; }
  // The host's purchase: given the pack's product id.
  std::function<void(BankPack& pack)> buyPack;

  // "+{percent}%" of a sale bonus; empty without one. A percent outside 1..99 shows no badge.
  static std::string BonusText(const BankPackData& data);

 protected:
  void OnCreated() override;

 private:
  BankPackData _data;
  engine::Text* _coinsText = nullptr;
  engine::Text* _priceText = nullptr;
  engine::Text* _bonusText = nullptr;
  engine::SceneObject* _bonusBadge = nullptr;
  engine::Button* _buyButton = nullptr;
};

}  // namespace Vorl::Payments
