#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/reactive/Event.h"

namespace Vorl {

class Game;

class AlbumsController {
 public:
  void SetupDependencies(Game* game) { _game = game; }
  Game* game() const { return _game; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // What the lobby reads until the albums feature fills them: no albums, so its button hides.
  bool isEnabled() const { return false; }
  int collectedCollectionsCount() const { return 0; }
  // Whether the albums' countdown shows; none without the albums record.
  std::optional<bool> isTimerEnabled() const { return std::nullopt; }
  int64_t remainingSeconds() const { return 0; }
  Utils::Event<> onCollectionsUpdated;
  Utils::Event<> onDisabled;
  Utils::Event<> initializedEvent;

 private:
  Game* _game = nullptr;
};

}  // namespace Vorl
