#pragma once
// The registry of server-configured modules: every module key the client understands, the record
// type of each, and per key one container with the current record and the enabled flag.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/reactive/ReactiveProperty.h"
#include "core/reactive/Subscription.h"
#include "net/records/ModuleRecords.h"

namespace Vorl::Config {

template <class T>
class ModuleContainer : public BaseModule {
 public:
  using Record = std::shared_ptr<T>;

  explicit ModuleContainer(std::string type) : BaseModule(std::move(type)) {}

  // The current record, none until the module arrives or after it was cleared.
  const RX::ReadOnlyReactiveProperty<Record>& config() const { return _config; }

  void Setup(Record record, bool enabled) {
    SetEnabled(enabled);
    _config.SetValue(std::move(record));
  }
  void Clear() override {
    BaseModule::Clear();
    _config.SetValue(nullptr);
  }

 private:
  RX::ReactiveProperty<Record> _config;
};

// Record type to module, in the order of registration.
class ModuleStorage {
 public:
  void Add(std::type_index type, std::shared_ptr<IModule> module);
  template <class T>
  ModuleContainer<T>* GetValue() const {
    auto it = _index.find(std::type_index(typeid(T)));
    if (it == _index.end()) return nullptr;
    return dynamic_cast<ModuleContainer<T>*>(_entries[it->second].second.get());
  }
  std::vector<std::shared_ptr<IModule>> GetModules() const;
  void Reset();
  size_t size() const { return _entries.size(); }

 private:
  std::vector<std::pair<std::type_index, std::shared_ptr<IModule>>> _entries;
  std::map<std::type_index, size_t> _index;
};

class ModulesConfig {
 public:
  // The process-wide registry, created on first use.
  static ModulesConfig& instance();

  // Registers every module key the client understands; the composition root calls it once.
  // A second call does nothing.
  void Setup();
  bool isSetUp() const { return !modulesMap.empty(); }

  // Defined in ModulesConfigRegistration.h, which only the registering sources include (it reads
  // records).
  template <class T>
  void AddToModuleStorage(const std::string& key);

  // Applies a module list: unknown keys are skipped, modules it does not name keep their state.
  void UpdateModules(const std::vector<Module>& modules);
  void Initialize(const std::vector<Module>& modules) { UpdateModules(modules); }
  // Clears every container whose key is in the list.
  void DisableModules(const std::vector<std::string>& keys);
  // Clears every container.
  void Reset();

  template <class T>
  ModuleContainer<T>* GetModule() const {
    return moduleStorage.GetValue<T>();
  }
  template <class T>
  std::shared_ptr<T> GetModuleConfig() const {
    auto* module = GetModule<T>();
    return module ? module->config().value() : nullptr;
  }
  template <class T>
  bool GetModuleEnabled() const {
    auto* module = GetModule<T>();
    return module && module->enabled();
  }
  // Called at once with the current record, then after every change.
  template <class T>
  [[nodiscard]] RX::SubscriptionPtr Subscribe(typename RX::ReadOnlyReactiveProperty<std::shared_ptr<T>>::ChangeHandler onChange) {
    auto* module = GetModule<T>();
    if (!module) return RX::Subscription::Empty();
    return module->config().Subscribe(std::move(onChange));
  }

  // The registered keys in registration order.
  std::vector<std::string> keys() const;
  // The record table of a key's record; none for a key it does not know or one without a record.
  // Written only while the registry is set up, so any thread may ask once that is done.
  const Records::RecordOps* ParametersOps(std::string_view key) const;

  ModuleStorage moduleStorage;
  // Module key to the routine that applies an entry of that key.
  std::map<std::string, std::function<void(const Module&)>> modulesMap;

 private:
  // The three parts of Setup, in registration order.
  void SetupFirstModules();
  void SetupMiddleModules();
  void SetupLastModules();
  template <class T>
  void InitializeModule(const Module& module);
  // A new record of the module's type read from its parameters through the record's table of
  // functions, so registering a module instantiates no reader; none with the reader's error text.
  static std::shared_ptr<void> ReadParameters(const Module& module, const Records::RecordOps& ops, std::string& error);
  static std::string FullTypeName(const std::type_info& type);
  void LogMissingParameters(const std::type_info& type) const;
  void LogUnreadableParameters(const Module& module, const std::type_info& type, const std::string& error) const;

  std::vector<std::string> _keys;
  std::map<std::string, const Records::RecordOps*, std::less<>> _parametersOps;
};

}  // namespace Vorl::Config
