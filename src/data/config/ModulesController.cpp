/*
 * Turns pushed module events into changes of the ModulesConfig registry and tells listeners about
 * them. An update announces its keys, starts a routine that waits out the delay and asks the
 * backend, then stores the answer and raises the updated event; a disable acts on the registry
 * directly, with no request. The routines share a small Life object with the controller, which
 * lists their handles and points back to the owner until the destructor clears it.
 * SetupDependencies has to supply the connection before a refresh reaches its request, or that
 * refresh ends in an error.
 */
#include "data/config/ModulesController.h"

#include <algorithm>

#include "core/reactive/FunctionalTask.h"
#include "data/config/ModulesConfig.h"
#include "net/backend/BackendConnection.h"
#include "net/records/ModulesInventoryEventsRecords.h"
#include "net/records/OwnProfileModulesRecords.h"

namespace Vorl::Config {

using Merovint::Utils::FunctionalTaskWithParameters;
using Merovint::Utils::ProgressStatePtr;
using DisableModuleEvent = Network::Events::DisableModule;
using UpdateModuleEvent = Network::Events::UpdateModule;

// Kept by the refresh routines, so one that outlives the controller finds it gone.
struct ModulesController::Life {
  ModulesController* owner = nullptr;
  std::vector<engine::RoutineHandle> refreshes;
  // Drops the handles of finished routines. Nothing removes a handle at the moment its routine
  // ends, so the list is exact only right after this call.
  void Prune() {
    std::erase_if(refreshes, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
  }
};

ModulesController::ModulesController() : _life(std::make_shared<Life>()) { _life->owner = this; }

// Listeners go first so that no pushed event can start another refresh, then the running ones are
// stopped. Clearing the owner comes last, for a routine or task that still reaches the Life
// object.
ModulesController::~ModulesController() {
  Clear();
  StopRefreshes();
  _life->owner = nullptr;
}

void ModulesController::SetupDependencies(Network::BackendConnection* backendConnection) {
  _backendConnection = backendConnection;
}

// Clearing first keeps a second call from registering the same handlers twice, which would make
// one event start two refreshes.
void ModulesController::Initialize() {
  Clear();
  Network::BackendConnection::AddEventsListener<UpdateModuleEvent>({this, &ModulesController::OnModuleUpdate});
  Network::BackendConnection::AddEventsListener<DisableModuleEvent>({this, &ModulesController::OnModuleDisable});
  _listening = true;
}

// Only detaches the listeners; refreshes already started go on until StopRefreshes.
void ModulesController::Clear() {
  if (!_listening) return;
  Network::BackendConnection::RemoveListener<UpdateModuleEvent>({this, &ModulesController::OnModuleUpdate});
  Network::BackendConnection::RemoveListener<DisableModuleEvent>({this, &ModulesController::OnModuleDisable});
  _listening = false;
}

void ModulesController::UpdateModule(const std::string& key) { UpdateModulesByType({key}, 0); }

// Raises the prepare event at once, not when the delay ends: with keys {"pets"} and a delay of 5,
// listeners hear of it now and the request leaves about 5 seconds later. An empty list does
// nothing at all. Overlapping calls are not merged, so naming a module twice sends two requests.
void ModulesController::UpdateModulesByType(const std::vector<std::string>& keys, int delay) {
  if (keys.empty()) return;
  onModulesPrepareUpdate.Invoke(keys);
  auto task = std::make_shared<FunctionalTaskWithParameters<std::vector<std::string>, int>>(
      [this, life = std::weak_ptr<Life>(_life)](ProgressStatePtr state, std::vector<std::string> k, int d) {
        auto alive = life.lock();
        // An empty routine stands in when the controller is gone, so Refresh is not entered
        // through a dangling pointer.
        if (!alive || !alive->owner) return engine::Routine{};
        return Refresh(std::move(state), std::move(k), d);
      },
      keys, delay);
  // Pruning before each addition keeps finished handles from piling up.
  _life->Prune();
  _life->refreshes.push_back(task->Start());
}

// Takes its arguments by value so that they live in the coroutine frame across the suspensions;
// references could dangle by the time it resumes. A delay of zero or less skips the wait.
engine::Routine ModulesController::Refresh(ProgressStatePtr state, std::vector<std::string> keys, int delay) {
  std::weak_ptr<Life> life = _life;
  if (delay > 0) co_await engine::WaitSeconds(delay);
  auto* backend = _backendConnection;
  if (!backend) {
    state->SetError("[ModulesController] No backend connection");
    co_return;
  }
  Network::ModulesUpdateRequest request;
  request.types = keys;
  auto result = state->SubProgressWithResult<std::shared_ptr<Network::ModulesUpdateResponse>>(1);
  co_await backend->SendServerRequestAsync<Network::ModulesUpdateRequest, Network::ModulesUpdateResponse>(result,
                                                                                                         request);
  // The controller may have gone while the request was in flight, so the Life object is checked
  // again before the answer is used.
  auto alive = life.lock();
  if (!alive || !alive->owner) co_return;
  // A failed request leaves the registry untouched and raises no updated event, although the
  // prepare event was raised earlier.
  if (result->isFailed()) co_return;
  if (const auto& response = result->result()) ModulesConfig::instance().UpdateModules(response->modules);
  // Reports the keys that were requested, not the modules found in the response.
  alive->owner->onModulesUpdated.Invoke(keys);
}

void ModulesController::OnModuleUpdate(const UpdateModuleEvent& event) { UpdateModulesByType(event.types, event.delay); }

void ModulesController::OnModuleDisable(const DisableModuleEvent& event) {
  if (event.types.empty()) return;
  ModulesConfig::instance().DisableModules(event.types);
  if (!onModulesDisabled.empty()) onModulesDisabled.Invoke(event.types);
}

void ModulesController::StopRefreshes() {
  // Moving the list to a local lets the loop run over handles that nothing else can prune or
  // extend meanwhile.
  auto refreshes = std::move(_life->refreshes);
  _life->refreshes.clear();
  for (const auto& handle : refreshes) Merovint::Utils::CoroutinesHost::StopCoroutine(handle);
}

// Can prune although it is const, because constness covers the pointer to the Life object and not
// what it points to.
size_t ModulesController::runningRefreshes() const {
  _life->Prune();
  return _life->refreshes.size();
}

}  // namespace Vorl::Config
