#pragma once
// How a module key is registered and how an entry of it is applied. Only the sources that
// register modules include this (it reads records).

#include <stdexcept>

#include "core/mapping/RecordReader.h"
#include "data/config/ModulesConfig.h"

namespace Vorl::Config {

template <class T>
void ModulesConfig::AddToModuleStorage(const std::string& key) {
  if (modulesMap.count(key)) throw std::logic_error("Module key registered twice: " + key);
  moduleStorage.Add(std::type_index(typeid(T)), std::make_shared<ModuleContainer<T>>(key));
  modulesMap.emplace(key, [this](const Module& module) { InitializeModule<T>(module); });
  _keys.push_back(key);
}

template <class T>
bool ModulesConfig::ReadParameters(const Module& module, T& record, std::string& error) {
  return Records::ReadJson(module.parameters.text, record, error);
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
    auto record = std::make_shared<T>();
    std::string error;
    if (!ReadParameters(module, *record, error)) {
      // A record read half way would run its feature on defaults the server never meant.
      LogUnreadableParameters(module, typeid(T), error);
      container->Clear();
      return;
    }
    container->Setup(std::move(record), module.enabled);
  }
}

}  // namespace Vorl::Config
