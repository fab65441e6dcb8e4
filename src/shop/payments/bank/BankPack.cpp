#include "shop/payments/bank/BankPack.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"

namespace Vorl::Payments {

namespace {
const bool kBankPackRegistered = [] {
  if (!engine::ComponentRegistry::Has("BankPack")) engine::ComponentRegistry::Register<BankPack>("BankPack");
  return true;
}();
}  // namespace

void BankPack::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  parts.Bind(_coinsText, "_coinsText");
  parts.Bind(_priceText, "_priceText");
  parts.BindOptional(_bonusText, "_bonusText");
  parts.BindOptional(_bonusBadge, "_bonusBadge");
  parts.Bind(_buyButton, "_buyButton");
  _buyButton->onClick.AddListener([this] {
    if (buyPack) buyPack(*this);
  });
}

std::string BankPack::BonusText(const BankPackData& data) {
  if (!data.pack.saleBonus) return {};
  const int32_t percent = data.pack.saleBonus->percent;
  // A bonus of 100 % or more, or none at all, is no sale this cell can show sensibly.
  if (percent <= 0 || percent >= 100) return {};
  return "+" + std::to_string(percent) + "%";
}

void BankPack::SetData(const BankPackData& data) {
  (void)kBankPackRegistered;
  _data = data;
  if (_coinsText) _coinsText->SetText(std::to_string(data.pack.count));
  if (_priceText) _priceText->SetText(data.storeMetadata.localizedPriceString);
  const std::string bonus = BonusText(data);
  if (_bonusText) _bonusText->SetText(bonus);
  if (_bonusBadge) _bonusBadge->SetActive(!bonus.empty());
}

}  // namespace Vorl::Payments
