#pragma once
// The endless bands of VIP benefits: one band, or two moving against each other.
#include <vector>

#include "engine/loop/Scene.h"
#include "shop/payments/LoopBenefitData.h"

namespace Vorl::Widgets {
class LoopBenefitsOsaListAdapter;
}

namespace Vorl {

class LoopBenefitsPanel : public engine::Component {
 public:
  static constexpr float kVelocity = 80.0f;

  Widgets::LoopBenefitsOsaListAdapter* _topOsa = nullptr;
  // May be absent: then one band shows every benefit.
  Widgets::LoopBenefitsOsaListAdapter* _bottomOsa = nullptr;

  // Shows the benefits in a fresh random order; an empty list hides the panel.
  void Init(const std::vector<LoopBenefitData>& data);
  void SetActive(bool isActive);

 protected:
  void OnCreated() override;
};

}  // namespace Vorl
