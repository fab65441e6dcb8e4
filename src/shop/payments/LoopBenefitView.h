#pragma once
// One row of the endless VIP benefits list: the benefit's text.
#include <functional>

#include "shop/payments/LoopBenefitData.h"
#include "ui/widgets/lists/OsaListAdapters.h"

namespace engine {
class Text;
}

namespace Vorl {

class LoopBenefitView : public engine::Component, public Widgets::IItemView<LoopBenefitData> {
 public:
  engine::Text* _label = nullptr;
  // The press callback is not used.
  void Initialize(const LoopBenefitData& data, std::function<void(const LoopBenefitData&)> itemPressed) override;

 protected:
  void OnCreated() override;
};

}  // namespace Vorl
