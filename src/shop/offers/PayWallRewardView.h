#pragma once
// The reward block of both pay-wall dialogs: the coins a pack brings and its league bonus percent.

#include <cstdint>
#include <string>

#include "core/utils/common/ValidateComponent.h"

namespace engine {
class Text;
}

namespace Vorl {

class PayWallRewardView : public Utils::ValidateComponent {
 public:
  static constexpr const char* kBonusPercentKey = "ostrel_paywall_bonus_percent";

  void SetCoins(uint64_t coins);
  void SetPercents(uint32_t percents);
  // "+{percents}" in the localised bonus text.
  static std::string PercentText(uint32_t percents);

 protected:
  void OnCreated() override;

 private:
  engine::Text* _coinsText = nullptr;
  engine::Text* _percentText = nullptr;
  engine::Text* _coinsDescriptionText = nullptr;
};

}  // namespace Vorl
