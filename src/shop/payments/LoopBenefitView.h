#pragma once
// One row of the endless VIP benefits list: the benefit's icon and text.
#include <functional>

#include "progress/leagues/LeagueBenefits.h"
#include "shop/payments/LoopBenefitData.h"
#include "ui/widgets/lists/ListAdapters.h"

namespace engine {
class Image;
class Text;
}

namespace Vorl {

class LoopBenefitView : public engine::Component, public Widgets::IItemView<LoopBenefitData> {
 public:
  // The icons by benefit kind.
  const BenefitsIconData* _iconData = &BenefitsIconData::Default();
  engine::Image* _icon = nullptr;
  engine::Text* _label = nullptr;
  // The press callback is not used.
  void Initialize(const LoopBenefitData& data, std::function<void(const LoopBenefitData&)> itemPressed) override;

 protected:
  void OnCreated() override;
};

}  // namespace Vorl
