#pragma once
// The endless bands of VIP benefits: one band, or two moving against each other.
#include <vector>

#include "engine/loop/Scene.h"
#include "shop/payments/LoopBenefitData.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl::Widgets {
class LoopBenefitsOsaListAdapter;
}

namespace Vorl {

class LoopBenefitsPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr float kVelocity = 80.0f;

  VORL_DECLARED_OPTIONAL_PART(Widgets::LoopBenefitsOsaListAdapter, _topOsa);
  // May be absent: then one band shows every benefit. Taken from the template's part when made.
  Widgets::LoopBenefitsOsaListAdapter* _bottomOsa = nullptr;

  // Shows the benefits in a fresh random order; an empty list hides the panel.
  void Init(const std::vector<LoopBenefitData>& data);
  void SetActive(bool isActive);

 protected:
  void OnCreated() override;

 private:
  VORL_NAMED_DECLARED_OPTIONAL_PART(Widgets::LoopBenefitsOsaListAdapter, _bottomOsaPart, "_bottomOsa");
};

}  // namespace Vorl
