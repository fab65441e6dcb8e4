#pragma once
// The super-VIP reward line of the VIP sale dialogs: what a super-VIP gets every day in the leagues
// the reward variant covers.

#include <string>

#include "net/records/ProductType.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl::Config {
struct RewardsVariant;
}

namespace Vorl::UI::Vip {

class SuperVipReward : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const Config::RewardsVariant& rewardsVariant);
  // The line's markup for a reward variant.
  static std::string Text(const Config::RewardsVariant& rewardsVariant);
  // ":coins:" for coins, ":heart:" for league points, nothing for the rest.
  static std::string GetProductIcon(ProductType productType);
  std::string shownText() const;

 protected:
  void OnCreated() override { Resolve(); }

 private:
  void Resolve();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _descText);
};

}  // namespace Vorl::UI::Vip
