#pragma once
// The story's energy panel: the points now, the countdown to the next point while below the
// maximum, and "No energy!" at none. It reads the energy service's record at every draw, so a
// record replaced by an options load shows at once.
#include <cstdint>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl {

class SaveTheGirlController;

class EnergyBar : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Follows the controller's energy from now on; draws at once.
  void Init(SaveTheGirlController* stg);
  // Stops following it.
  void Clear();
  void SetupPanel();
  void SetActive(bool value) { sceneObject()->SetActive(value); }

 protected:
  void OnCreated() override;
  void OnDestroying() override { Clear(); }
  void Update() override;

 private:
  VORL_PART(engine::Text, _counter);
  VORL_OPTIONAL_PART(engine::Text, _timer);
  VORL_OPTIONAL_PART(engine::SceneObject, _hint);
  VORL_OPTIONAL_PART(engine::Text, _hintText);
  SaveTheGirlController* _stg = nullptr;
  int _subscription = 0;
  int64_t _shownSeconds = -1;
  float _sinceDraw = 0;
};

}  // namespace Vorl
