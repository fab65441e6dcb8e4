#pragma once
#include "engine/loop/Scene.h"

namespace engine {

// Which object the player has selected for keyboard or pad navigation: the one code selected
// last (while it lives), else the object of the control that has keyboard focus. Main thread only.
class EventSystem {
 public:
  static SceneObject* currentSelectedSceneObject();
  static void SetSelectedSceneObject(SceneObject* selected);
};

}  // namespace engine
