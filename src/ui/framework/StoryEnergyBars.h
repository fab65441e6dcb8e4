#pragma once
// The story's energy panel for the dialogs outside the story that show it (the quest groups and
// the room's group): the story makes the panel follow its energy and the composition root hands
// the way over.

namespace engine {
class SceneObject;
}

namespace Vorl::UI {

class IStoryEnergyBars {
 public:
  // The energy panel on `bar` follows the story's energy from now on and draws at once; an
  // object without the panel is left as it is.
  virtual void Init(engine::SceneObject* bar) = 0;
  // The panel on `bar` stops following it.
  virtual void Clear(engine::SceneObject* bar) = 0;

 protected:
  ~IStoryEnergyBars() = default;
};

}  // namespace Vorl::UI
