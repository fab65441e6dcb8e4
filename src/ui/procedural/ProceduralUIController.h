#pragma once
// The server-described (procedural) screens and their data sources. Only what the composition root hands it so far.

namespace Vorl {

class Game;
namespace Procedural {
class ProceduralDataSourceStorage;
class ProceduralEventRouter;
}  // namespace Procedural

class ProceduralUIController {
 public:
  void SetupDependencies(Game* game, Procedural::ProceduralEventRouter* router,
                         Procedural::ProceduralDataSourceStorage* storage) {
    _game = game;
    _router = router;
    _storage = storage;
  }
  Game* game() const { return _game; }
  Procedural::ProceduralEventRouter* router() const { return _router; }
  Procedural::ProceduralDataSourceStorage* storage() const { return _storage; }

 private:
  Game* _game = nullptr;
  Procedural::ProceduralEventRouter* _router = nullptr;
  Procedural::ProceduralDataSourceStorage* _storage = nullptr;
};

}  // namespace Vorl
