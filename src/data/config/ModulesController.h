#pragma once
// Module changes while the player is connected: "module.update" names modules to fetch again
// (optionally after a delay), "module.disable" names modules to switch off at once.

#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl::Network {
class BackendConnection;
namespace Events {
struct UpdateModule;
struct DisableModule;
}  // namespace Events
}  // namespace Vorl::Network

namespace Vorl::Config {

class ModulesController {
 public:
  ModulesController();
  ~ModulesController();
  ModulesController(const ModulesController&) = delete;
  ModulesController& operator=(const ModulesController&) = delete;

  void SetupDependencies(Network::BackendConnection* backendConnection);

  // Listens to the two push events; repeatable (clears first).
  void Initialize();
  void Clear();

  // Fetches one module again at once.
  void UpdateModule(const std::string& key);
  // Fetches the modules again after `delay` seconds of engine time; several refreshes may run.
  void UpdateModulesByType(const std::vector<std::string>& keys, int delay);
  void OnModuleUpdate(const Network::Events::UpdateModule& event);
  void OnModuleDisable(const Network::Events::DisableModule& event);

  // Stops the refreshes still waiting or in flight: their answers belong to the session that asked.
  void StopRefreshes();
  // Refreshes started and not finished yet.
  size_t runningRefreshes() const;

  // Each with the module keys concerned.
  Utils::Event<std::vector<std::string>> onModulesPrepareUpdate;
  // The keys that were asked for, after the registry holds the answer.
  Utils::Event<std::vector<std::string>> onModulesUpdated;
  Utils::Event<std::vector<std::string>> onModulesDisabled;

 private:
  engine::Routine Refresh(Merovint::Utils::ProgressStatePtr state, std::vector<std::string> keys, int delay);

  struct Life;
  std::shared_ptr<Life> _life;
  Network::BackendConnection* _backendConnection = nullptr;
  bool _listening = false;
};

}  // namespace Vorl::Config
