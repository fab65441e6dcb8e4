#include "data/config/ModulesConfig.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <optional>

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordReader.h"
#include "data/config/SideJob.h"

namespace Vorl::Config {

namespace {

// A module's parameters read into a new record of the type `ops` belongs to; none with the
// reader's error text.
std::shared_ptr<void> ReadParametersText(const simdjson::padded_string& text, const Records::RecordOps& ops,
                                         std::string& error) {
  // One parser per thread, kept: a load reads some hundred modules, and a new parser allocates
  // its buffers each time. The element read below lives only until the next parse.
  thread_local simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (auto err = parser.parse(text).get(root)) {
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

}  // namespace

// The reads of one module list, made on another thread from copies of the entries' keys and texts.
struct ModuleReadAheadBatch {
  struct Entry {
    std::string type;
    simdjson::padded_string text;
    const Records::RecordOps* ops = nullptr;
    std::shared_ptr<void> record;
    std::string error;
    bool read = false;
    bool taken = false;
  };

  // The entry's read for `module`, once the reads are done; none when they failed, the entry was
  // taken already, or the entry's key, text or record type are no longer those it was read for.
  std::optional<std::shared_ptr<void>> Take(size_t index, const Module& module, const Records::RecordOps& ops,
                                            std::string& error) {
    try {
      reads->Join();
    } catch (...) {
      return std::nullopt;
    }
    if (index >= entries.size()) return std::nullopt;
    Entry& entry = entries[index];
    if (!entry.read || entry.taken || entry.ops != &ops || entry.type != module.type ||
        std::string_view(entry.text.data(), entry.text.size()) != module.parameters.text)
      return std::nullopt;
    entry.taken = true;
    error = std::move(entry.error);
    return std::move(entry.record);
  }

  // Reads of a list that was never applied (a failed load) are not worth doing when it goes.
  ~ModuleReadAheadBatch() {
    if (reads) reads->Drop();
  }

  std::vector<Entry> entries;
  // Declared after the entries, so that it ends before they go.
  std::optional<SideJob> reads;
};

void ReadParametersAhead(std::vector<Module>& modules, const std::function<void(std::function<void()>)>& queue) {
  const ModulesConfig& config = ModulesConfig::instance();
  auto batch = std::make_shared<ModuleReadAheadBatch>();
  std::vector<size_t> at;
  for (size_t i = 0; i < modules.size(); ++i) {
    const Module& module = modules[i];
    // Applying an entry without parameters reads nothing.
    if (module.parameters.empty()) continue;
    const Records::RecordOps* ops = config.ParametersOps(module.type);
    if (!ops) continue;
    auto& entry = batch->entries.emplace_back();
    entry.type = module.type;
    entry.text = simdjson::padded_string(module.parameters.text);
    entry.ops = ops;
    at.push_back(i);
  }
  if (at.empty()) return;
  for (size_t k = 0; k < at.size(); ++k) modules[at[k]].readAhead = ModuleReadAhead(batch, k);
  batch->reads.emplace(
      [entries = &batch->entries] {
        for (auto& entry : *entries) {
          try {
            entry.record = ReadParametersText(entry.text, *entry.ops, entry.error);
            entry.read = true;
          } catch (const std::exception&) {
            // Left unread: the entry's apply reads it itself, and meets the failure there.
          }
        }
      },
      queue);
}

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

const Records::RecordOps* ModulesConfig::ParametersOps(std::string_view key) const {
  auto it = _parametersOps.find(key);
  return it == _parametersOps.end() ? nullptr : it->second;
}

std::shared_ptr<void> ModulesConfig::ReadParameters(const Module& module, const Records::RecordOps& ops,
                                                    std::string& error) {
  if (ModuleReadAheadBatch* batch = module.readAhead.batch()) {
    if (auto record = batch->Take(module.readAhead.index(), module, ops, error)) return std::move(*record);
  }
  return ReadParametersText(simdjson::padded_string(module.parameters.text), ops, error);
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
