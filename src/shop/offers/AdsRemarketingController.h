#pragma once
// The advert remarketing offers. Only what the composition root hands it so far.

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

 private:
  Game* _game = nullptr;
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
