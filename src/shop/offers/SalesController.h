#pragma once
// Holds only what the options load and the header panels ask of it so far: a repeatable
// Initialize that starts afresh, and the three double-points sales with their start and end.

#include <cstddef>

#include "core/reactive/Event.h"
#include <vector>

namespace Vorl {

class Game;

// A timed sale that headers light up for while it runs.
struct SaleTimer {
  bool isActive = false;
  Utils::Event<> onStarted;
  Utils::Event<> onCompleted;

  void Start() {
    if (isActive) return;
    isActive = true;
    onStarted.Invoke();
  }
  void Complete() {
    if (!isActive) return;
    isActive = false;
    onCompleted.Invoke();
  }
};

class SalesController {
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

  // Double league points, double contest points and double clan league points.
  SaleTimer x2League;
  SaleTimer x2Contest;
  SaleTimer x2ClanLeague;
  // The double-action sale the lobby's promo opens.
  SaleTimer magicVorl;

  // Lets the voice-room percent sale show its dialog (none until the sales feature).
  void CheckSalePercentDialog(bool fastShow) { salePercentChecks.push_back(fastShow); }
  std::vector<bool> salePercentChecks;
 private:
  Game* _game = nullptr;
};

}  // namespace Vorl
