/*
 * Takes two backend pushes and hands them on: a profile update goes to a list of listeners, a
 * completion update to a public event. SetupDependencies connects the pushes to the handlers, and
 * a push without its payload is dropped. The listeners are raw pointers that are not owned, so
 * each must be removed before it is destroyed.
 */
#include "data/player/ProfileUpdateService.h"

#include <algorithm>

#include "net/backend/BackendConnection.h"
#include "net/records/PopupsProfileEventsRecords.h"

namespace Vorl {

ProfileUpdateService::ProfileUpdateService() = default;
ProfileUpdateService::~ProfileUpdateService() = default;

void ProfileUpdateService::SetupDependencies(Network::BackendConnection*) {
  using D = Network::BackendEventDispatch;
  using namespace Network::Events;
  std::weak_ptr<void> life = _life;
  D::AddEventsListener<ProfileUpdated>(
      D::Listener<ProfileUpdated>::Guarded(life, [this](const ProfileUpdated& e) { OnProfileUpdated(e); }));
  D::AddEventsListener<ProfileCompletionUpdate>(D::Listener<ProfileCompletionUpdate>::Guarded(
      life, [this](const ProfileCompletionUpdate& e) { OnProfileCompletionUpdate(e); }));
}

void ProfileUpdateService::Initialize(std::vector<IProfileUpdateListener*> listeners) {
  Clear();
  _listeners = std::move(listeners);
}

// Removes the first match only: a listener added twice stays registered once. An unknown pointer
// changes nothing.
void ProfileUpdateService::RemoveListener(IProfileUpdateListener* listener) {
  auto it = std::find(_listeners.begin(), _listeners.end(), listener);
  if (it != _listeners.end()) _listeners.erase(it);
}

void ProfileUpdateService::OnProfileUpdated(const Network::Events::ProfileUpdated& data) {
  if (!data.profile) return;
  // A listener may add or remove listeners while it runs: the delivery walks a copy.
  const auto listeners = _listeners;
  // A listener removed during this delivery is still called from the copy, so it must outlive the
  // call.
  for (auto* listener : listeners)
    if (listener) listener->OnProfileUpdated(*data.profile);
}

void ProfileUpdateService::OnProfileCompletionUpdate(const Network::Events::ProfileCompletionUpdate& data) {
  if (onProfileCompletionUpdate.empty() || !data.newState) return;
  onProfileCompletionUpdate.Invoke(*data.newState);
}

}  // namespace Vorl
