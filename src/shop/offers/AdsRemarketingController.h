#pragma once
// The remarketing box: a timed paid box from the "ads" module, active while the server clock is
// before its end date.

#include <cstdint>
#include <string>

#include "core/reactive/Event.h"

namespace Vorl {

class Game;
namespace Network {
class BackendConnection;
}

class AdsRemarketingController {
 public:
  void SetupDependencies(Game* game, Network::BackendConnection* backendConnection) {
    _game = game;
    _backendConnection = backendConnection;
  }
  Game* game() const { return _game; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

  bool isActive = false;
  // Server seconds.
  uint64_t finishTime = 0;
  Utils::Event<> onStarted;
  Utils::Event<> onCompleted;
  // Opens the box dialog with the place of origin.
  void ShowRemarketingBoxDialog(const std::string& fromPlc);

 private:
  Game* _game = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
