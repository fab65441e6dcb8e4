#pragma once
// The carrom screens' tutorial overlay: a hint and a hand pointing at the control the step is
// about (its target). The finger goes through both to the target.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl::MiniGames {

// What the overlay says for a step; the view names the target.
struct CarromHardLockSettings {
  std::string localizationKey;
  std::string defaultText;
};

// One tutorial panel's settings, as its screen's template keeps them.
struct CarromTutorialData {
  CarromHardLockSettings settings;
};

// A tutorial step's overlay settings, as a screen keeps them.
struct CarromTutorialInfo {
  int32_t step = 0;
  CarromHardLockSettings settings;
};
const CarromTutorialInfo* FindCarromTutorialInfo(const std::vector<CarromTutorialInfo>& infos, int32_t step);

class CarromHardLockOverlay : public virtual UI::DeclaredParts {
 public:
  // `panel` holds the overlay's "_hintText" and "_hand".
  void Bind(engine::SceneObject* panel);
  void Show(const CarromHardLockSettings& settings, engine::SceneObject* target);
  void Hide();
  bool shown() const;
  std::string text() const;
  engine::SceneObject* target() const { return _target.get(); }

 private:
  engine::SceneObject* _panel = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _hintText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _hand);
  engine::Weak<engine::SceneObject> _target;
};

}  // namespace Vorl::MiniGames
