#pragma once
// One row of the endless VIP benefits list: the benefit's icon and text.
#include <functional>

#include "progress/leagues/LeagueBenefits.h"
#include "shop/payments/LoopBenefitData.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class Text;
}

namespace Vorl {

class LoopBenefitView : public engine::Component, public Widgets::IItemView<LoopBenefitData>, public virtual UI::DeclaredParts {
 public:
  // The icons by benefit kind.
  const BenefitsIconData* _iconData = &BenefitsIconData::Default();
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _label);
  // The press callback is not used.
  void Initialize(const LoopBenefitData& data, std::function<void(const LoopBenefitData&)> itemPressed) override;

 protected:
  void OnCreated() override;
};

}  // namespace Vorl
