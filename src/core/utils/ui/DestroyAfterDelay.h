#pragma once
#include <memory>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"

namespace Vorl::Utils {

// Returns its own object to its pool (or destroys it) a while after each activation.
class DestroyAfterDelay : public engine::Component {
 public:
  float _delay = 1.0f;
  std::unique_ptr<engine::Component> Clone() const override {
    auto copy = std::make_unique<DestroyAfterDelay>();
    copy->_delay = _delay;
    return copy;
  }

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  static engine::Routine Wait(engine::Weak<engine::SceneObject> object, float delay);
  engine::RoutineHandle _destroyRoutine;
};

}  // namespace Vorl::Utils
