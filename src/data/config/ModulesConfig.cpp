#include "data/config/ModulesConfig.h"

#include <cxxabi.h>

#include <cstdlib>

#include "analytics/Logg.h"
#include "core/mapping/RecordReader.h"

namespace Vorl::Config {

void ModuleStorage::Add(std::type_index type, std::shared_ptr<IModule> module) {
  auto it = _index.find(type);
  if (it != _index.end()) {
    _entries[it->second].second = std::move(module);
    return;
  }
  _index.emplace(type, _entries.size());
  _entries.emplace_back(type, std::move(module));
}

std::vector<std::shared_ptr<IModule>> ModuleStorage::GetModules() const {
  std::vector<std::shared_ptr<IModule>> modules;
  modules.reserve(_entries.size());
  for (const auto& entry : _entries) modules.push_back(entry.second);
  return modules;
}

void ModuleStorage::Reset() {
  for (const auto& entry : _entries) entry.second->Clear();
}

ModulesConfig& ModulesConfig::instance() {
  static ModulesConfig config;
  return config;
}

void ModulesConfig::UpdateModules(const std::vector<Module>& modules) {
  for (const Module& module : modules) {
    auto it = modulesMap.find(module.type);
    // A server may configure modules this client does not have.
    if (it == modulesMap.end()) continue;
    it->second(module);
  }
}

void ModulesConfig::DisableModules(const std::vector<std::string>& keys) {
  if (keys.empty()) return;
  for (const auto& module : moduleStorage.GetModules())
    for (const auto& key : keys)
      if (module->type() == key) module->Clear();
}

void ModulesConfig::Reset() { moduleStorage.Reset(); }

std::vector<std::string> ModulesConfig::keys() const { return _keys; }

std::shared_ptr<void> ModulesConfig::ReadParameters(const Module& module, const Records::RecordOps& ops,
                                                    std::string& error) {
  // One parser per thread, kept: a load reads some hundred modules, and a new parser allocates
  // its buffers each time. The element read below lives only until the next parse.
  thread_local simdjson::dom::parser parser;
  simdjson::padded_string padded(module.parameters.text);
  simdjson::dom::element root;
  if (auto err = parser.parse(padded).get(root)) {
    error = std::string("Invalid JSON: ") + simdjson::error_message(err);
    return nullptr;
  }
  auto record = ops.make ? ops.make() : nullptr;
  if (!record) {
    error = std::string("no record of ") + ops.name + " can be made";
    return nullptr;
  }
  if (!Records::ReadJsonElementWith(root, ops, record.get(), error)) return nullptr;
  return record;
}

std::string ModulesConfig::FullTypeName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string result = status == 0 && name ? name : type.name();
  std::free(name);
  return result;
}

void ModulesConfig::LogMissingParameters(const std::type_info& type) const {
  Logg::LogError("[ModulesConfig] Unable to find module: " + FullTypeName(type));
}

void ModulesConfig::LogUnreadableParameters(const Module& module, const std::type_info& type,
                                            const std::string& error) const {
  Logg::LogError("[ModulesConfig] Module \"" + module.type + "\" switched off: its parameters do not read as " +
                 FullTypeName(type) + ": " + error);
}

}  // namespace Vorl::Config
