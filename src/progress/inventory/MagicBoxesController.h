#pragma once
// The timed packs (magic boxes) and their dialogs. Only what the composition root hands it so far.

#include <cstddef>

#include "engine/loop/Scene.h"

namespace Vorl {

class Game;

class MagicBoxesController : public engine::Component {
 public:
  void SetupDependencies(Game* game) { _game = game; }
  Game* game() const { return _game; }
  // Logout starts it afresh.
  void Reset() { ++resetCount; }
  size_t resetCount = 0;

 private:
  Game* _game = nullptr;
};

}  // namespace Vorl
