#pragma once
// The relations feature's pushes, re-raised as events: a relation with a player moved on, and a
// relation with a player began. The options load registers the listeners again each time.

#include <cstddef>
#include <memory>

#include "core/reactive/Event.h"

namespace Vorl {

namespace Network {
class BackendConnection;
namespace Events {
struct RelationProgressChanged;
struct NewRelationAdded;
}  // namespace Events
}  // namespace Network

class RelationsController {
 public:
  RelationsController() = default;
  ~RelationsController();
  RelationsController(const RelationsController&) = delete;
  RelationsController& operator=(const RelationsController&) = delete;

  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
  // Every options load: the push listeners, once.
  void Initialize();
  void Clear();

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  Utils::Event<Network::Events::RelationProgressChanged> onRelationProgressChanged;
  Utils::Event<Network::Events::NewRelationAdded> onNewRelationAdded;
  // Expires with the controller: a listener that may outlive it checks before it unsubscribes.
  std::weak_ptr<char> lifetime() const { return _lifetime; }

 private:
  std::shared_ptr<char> _lifetime = std::make_shared<char>(0);
  void OnRelationProgressChanged(const Network::Events::RelationProgressChanged& push);
  void OnNewRelationAdded(const Network::Events::NewRelationAdded& push);
  bool _listening = false;
};

}  // namespace Vorl
