#pragma once
// Passes the server's pushes about profiles to the parts that hold profiles: a newer public card
// of some player, and a new completion state of the own profile. Keeps no profile itself.

#include <memory>
#include <vector>

#include "core/reactive/Event.h"
#include "data/player/IProfileUpdateListener.h"
#include "net/records/ShortProfile.h"

namespace Vorl::Network {
class BackendConnection;
namespace Events {
struct ProfileUpdated;
struct ProfileCompletionUpdate;
}  // namespace Events
}  // namespace Vorl::Network

namespace Vorl {

class ProfileUpdateService {
 public:
  ProfileUpdateService();
  ~ProfileUpdateService();
  ProfileUpdateService(const ProfileUpdateService&) = delete;
  ProfileUpdateService& operator=(const ProfileUpdateService&) = delete;

  // Receivers of the own profile's completion state.
  Utils::Event<Network::Events::ProfileCompletionState> onProfileCompletionUpdate;

  // Registers the two push listeners; called once by the composition root.
  void SetupDependencies(Network::BackendConnection* backendConnection);
  // The given list becomes the listener list (the options load passes the player state, the room
  // controller and the truth-or-dare controller).
  void Initialize(std::vector<IProfileUpdateListener*> listeners);
  void Clear() { _listeners.clear(); }
  void AddListener(IProfileUpdateListener* listener) { _listeners.push_back(listener); }
  void RemoveListener(IProfileUpdateListener* listener);

  void OnProfileUpdated(const Network::Events::ProfileUpdated& data);
  void OnProfileCompletionUpdate(const Network::Events::ProfileCompletionUpdate& data);

 private:
  std::vector<IProfileUpdateListener*> _listeners;
  // Lets the class-wide push listeners tell that this service is gone.
  std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace Vorl
