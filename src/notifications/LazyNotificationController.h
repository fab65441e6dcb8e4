#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

namespace Vorl {

class Game;
namespace Procedural {
class ProceduralDataSourceStorage;
class ProceduralEventRouter;
}  // namespace Procedural

class LazyNotificationController {
 public:
  void SetupDependencies(Game* game, Procedural::ProceduralDataSourceStorage* storage,
                         Procedural::ProceduralEventRouter* router) {
    _game = game;
    _storage = storage;
    _router = router;
  }
  Game* game() const { return _game; }
  Procedural::ProceduralDataSourceStorage* storage() const { return _storage; }
  Procedural::ProceduralEventRouter* router() const { return _router; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

 private:
  Game* _game = nullptr;
  Procedural::ProceduralDataSourceStorage* _storage = nullptr;
  Procedural::ProceduralEventRouter* _router = nullptr;
};

}  // namespace Vorl
