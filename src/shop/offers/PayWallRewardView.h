#pragma once
// The reward block of both pay-wall dialogs: the coins a pack brings and its league bonus percent.

#include <cstdint>
#include <string>

#include "core/utils/common/ValidateComponent.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl {

class PayWallRewardView : public Utils::ValidateComponent, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr const char* kBonusPercentKey = "ostrel_paywall_bonus_percent";

  void SetCoins(uint64_t coins);
  void SetPercents(uint32_t percents);
  // "+{percents}" in the localised bonus text.
  static std::string PercentText(uint32_t percents);

 protected:
  void OnCreated() override;

 private:
  VORL_PART(engine::Text, _coinsText);
  VORL_PART(engine::Text, _percentText);
  VORL_OPTIONAL_PART(engine::Text, _coinsDescriptionText);
};

}  // namespace Vorl
