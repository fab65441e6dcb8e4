#pragma once
// How a module key is registered and how an entry of it is applied. Only the sources that
// register modules include this. Records are read through their tables of functions (defined in
// their groups' sources), so one source can register every module.

#include <stdexcept>

#include "data/config/ModulesConfig.h"

namespace Vorl::Config {

template <class T>
void ModulesConfig::AddToModuleStorage(const std::string& key) {
  if (modulesMap.count(key)) throw std::logic_error("Module key registered twice: " + key);
  moduleStorage.Add(std::type_index(typeid(T)), std::make_shared<ModuleContainer<T>>(key));
  modulesMap.emplace(key, [this](const Module& module) { InitializeModule<T>(module); });
  if constexpr (!kFlagOnlyModule<T>) _parametersOps.emplace(key, &VorlRecordOps(static_cast<const T*>(nullptr)));
  _keys.push_back(key);
}

template <class T>
void ModulesConfig::InitializeModule(const Module& module) {
  auto* container = GetModule<T>();
  if (!container) return;
  if (module.parameters.empty()) {
    // An entry that switches its module off needs no parameters; one that switches it on does.
    if (!module.enabled) {
      container->Clear();
      return;
    }
    LogMissingParameters(typeid(T));
    return;
  }
  if constexpr (kFlagOnlyModule<T>) {
    container->Setup(nullptr, module.enabled);
  } else {
    std::string error;
    auto record = ReadParameters(module, VorlRecordOps(static_cast<const T*>(nullptr)), error);
    if (!record) {
      // A record read half way would run its feature on defaults the server never meant.
      LogUnreadableParameters(module, typeid(T), error);
      container->Clear();
      return;
    }
    container->Setup(std::static_pointer_cast<T>(std::move(record)), module.enabled);
  }
}

}  // namespace Vorl::Config
