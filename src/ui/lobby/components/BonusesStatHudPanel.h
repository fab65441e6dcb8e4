#pragma once
// The room header's bonus counts: chances, kicks and wheel spins, read each time it is enabled.

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl::UI {

class BonusesStatHudPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  VORL_OPTIONAL_PART(engine::Text, _chancesCount);
  VORL_OPTIONAL_PART(engine::Text, _kicksCount);
  VORL_OPTIONAL_PART(engine::Text, _wheelsCount);

  void SetActive(bool value);

 protected:
  void OnCreated() override { BindParts(); }
  void OnShown() override;

 private:
  void BindParts();
};

}  // namespace Vorl::UI
