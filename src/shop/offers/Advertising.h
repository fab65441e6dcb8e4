#pragma once
// Rewarded and interstitial adverts. Only what the composition root hands it so far.

#include <cstddef>

#include "engine/loop/Scene.h"

namespace Vorl {

class Game;

class Advertising : public engine::Component {
 public:
  void SetupDependencies(Game* game) { _game = game; }
  Game* game() const { return _game; }
  // The start-up chain's advert step, after the content groups.
  void Initialize() { ++initializeCount; }
  size_t initializeCount = 0;

 private:
  Game* _game = nullptr;
};

}  // namespace Vorl
