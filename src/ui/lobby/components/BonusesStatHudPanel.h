#pragma once
// The room header's bonus counts: chances, kicks and wheel spins, read each time it is enabled.

#include "engine/loop/Scene.h"

namespace engine {
class Text;
}

namespace Vorl::UI {

class BonusesStatHudPanel : public engine::Component {
 public:
  engine::Text* _chancesCount = nullptr;
  engine::Text* _kicksCount = nullptr;
  engine::Text* _wheelsCount = nullptr;

  void SetActive(bool value);

 protected:
  void OnCreated() override { BindParts(); }
  void OnShown() override;

 private:
  void BindParts();
};

}  // namespace Vorl::UI
