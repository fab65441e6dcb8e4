#pragma once
// The one table of named data sources ("D..." names) between the features that publish them and
// the procedural components that read them. Each name has one proxy, made on first use by either
// side and kept: a component may subscribe before anything is published, and a publisher may
// replace its source at any time; every subscriber keeps hearing through the same proxy.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/reactive/CompositeDisposable.h"
#include "core/reactive/ReactiveCollection.h"
#include "core/reactive/ReactiveProperty.h"
#include "core/reactive/Subscription.h"

namespace Vorl::Procedural {

class ProceduralDataSourceStorage {
 public:
  ProceduralDataSourceStorage() = default;
  ~ProceduralDataSourceStorage() { Clear(); }
  ProceduralDataSourceStorage(const ProceduralDataSourceStorage&) = delete;
  ProceduralDataSourceStorage& operator=(const ProceduralDataSourceStorage&) = delete;

  // Publishes an observable value (borrowed): its value now and every later one reach the name's
  // proxy, until the name is published again or removed.
  template <class Property>
  void ProvideData(const std::string& name, Property* source);
  // Publishes an observable list (borrowed): the proxy takes its content and repeats its changes.
  template <class Collection>
  void ProvideCollection(const std::string& name, Collection* source);
  // Publishes a function, evaluated now and whenever a component subscribes to the name.
  template <class T>
  void ProvideFunction(const std::string& name, std::function<T()> source);
  // Ends what the name forwards and forgets its source and its function; the proxy keeps its
  // last value and its subscribers.
  void RemoveData(const std::string& name);
  // Ends what the name forwards and empties its list proxy.
  template <class T>
  void RemoveCollection(const std::string& name);

  // The value now and at every change; the empty subscription when the name holds another type.
  template <class T>
  [[nodiscard]] RX::SubscriptionPtr SubscribeTo(const std::string& name, std::function<void(const T&)> consumer);
  // The list proxy, made on first use; none when the name holds another type.
  template <class T>
  RX::ReadOnlyReactiveCollection<T>* GetCollection(const std::string& name);
  // The proxy's value now (a function is not evaluated); the type's default on a mismatch.
  template <class T>
  T GetDataValue(const std::string& name);
  // The name's proxies, made on first use; none (logged) when the name holds another type.
  template <class T>
  RX::ReactiveProperty<T>* GetDataSourceProxy(const std::string& name);
  template <class T>
  RX::ReactiveCollection<T>* GetCollectionSourceProxy(const std::string& name);
  // What is published under the name, as it was handed in; none when it is something else.
  template <class T>
  T* Find(const std::string& name) const;
  // Ends every forwarding and forgets every source and proxy; the functions stay.
  void Clear();

  size_t proxyCount() const { return _usages.size(); }

 private:
  struct Usage {
    std::shared_ptr<void> proxy;
    const std::type_info* type = nullptr;  // of the proxy
  };
  struct Published {
    std::any source;  // the pointer as it was handed in
    std::shared_ptr<RX::IDisposable> forwarding;
  };
  template <class Proxy>
  Proxy* ProxyOf(const std::string& name, const char* kind);
  void Forward(const std::string& name, std::any source, std::shared_ptr<RX::IDisposable> forwarding);
  static void LogMismatch(const std::string& message);
  static std::string TypeName(const std::type_info& type);

  std::map<std::string, Usage, std::less<>> _usages;
  std::map<std::string, Published, std::less<>> _sources;
  std::map<std::string, std::any, std::less<>> _functions;
};

namespace detail {
template <class T>
T ProceduralElementOf(const RX::ReadOnlyReactiveCollection<T>*);
template <class T>
T ProceduralValueOf(const RX::ReadOnlyReactiveProperty<T>*);
}  // namespace detail

template <class Proxy>
Proxy* ProceduralDataSourceStorage::ProxyOf(const std::string& name, const char* kind) {
  auto it = _usages.find(name);
  if (it == _usages.end()) {
    auto proxy = std::make_shared<Proxy>();
    Proxy* raw = proxy.get();
    _usages.emplace(name, Usage{std::move(proxy), &typeid(Proxy)});
    return raw;
  }
  if (*it->second.type == typeid(Proxy)) return static_cast<Proxy*>(it->second.proxy.get());
  LogMismatch(std::string("[ProceduralDataSource] Types mismatch! Trying to get ") + kind + name + " with type '" +
              TypeName(typeid(Proxy)) + "' while it has type '" + TypeName(*it->second.type) + "'");
  return nullptr;
}

template <class T>
RX::ReactiveProperty<T>* ProceduralDataSourceStorage::GetDataSourceProxy(const std::string& name) {
  return ProxyOf<RX::ReactiveProperty<T>>(name, "datasource ");
}

template <class T>
RX::ReactiveCollection<T>* ProceduralDataSourceStorage::GetCollectionSourceProxy(const std::string& name) {
  return ProxyOf<RX::ReactiveCollection<T>>(name, "collection datasource ");
}

template <class Property>
void ProceduralDataSourceStorage::ProvideData(const std::string& name, Property* source) {
  using T = decltype(detail::ProceduralValueOf(static_cast<const Property*>(nullptr)));
  auto* proxy = GetDataSourceProxy<T>(name);
  if (!proxy || !source) return;
  Forward(name, std::any(source), nullptr);
  auto forwarding = source->Subscribe(typename RX::ReadOnlyReactiveProperty<T>::ChangeHandler(
      [proxy](const T& value) { proxy->SetValue(value); }));
  _sources[name].forwarding = std::move(forwarding);
}

template <class Collection>
void ProceduralDataSourceStorage::ProvideCollection(const std::string& name, Collection* source) {
  using T = decltype(detail::ProceduralElementOf(static_cast<const Collection*>(nullptr)));
  auto* proxy = GetCollectionSourceProxy<T>(name);
  if (!proxy || !source) return;
  Forward(name, std::any(source), nullptr);
  _sources[name].forwarding = static_cast<RX::ReadOnlyReactiveCollection<T>*>(source)->DuplicateTo(*proxy);
}

template <class T>
void ProceduralDataSourceStorage::ProvideFunction(const std::string& name, std::function<T()> source) {
  auto* proxy = GetDataSourceProxy<T>(name);
  if (!proxy || !source) return;
  _functions[name] = std::move(source);
  proxy->SetValue(std::any_cast<std::function<T()>&>(_functions[name])());
}

template <class T>
void ProceduralDataSourceStorage::RemoveCollection(const std::string& name) {
  Forward(name, {}, nullptr);
  _sources.erase(name);
  if (auto* proxy = GetCollectionSourceProxy<T>(name)) proxy->ResetData();
}

template <class T>
RX::SubscriptionPtr ProceduralDataSourceStorage::SubscribeTo(const std::string& name, std::function<void(const T&)> consumer) {
  auto* proxy = GetDataSourceProxy<T>(name);
  if (!proxy || !consumer) return RX::Subscription::Empty();
  if (auto f = _functions.find(name); f != _functions.end()) {
    if (auto* function = std::any_cast<std::function<T()>>(&f->second)) {
      proxy->SetValue((*function)());
    } else {
      LogMismatch("[ProceduralDataSource] Types mismatch for datasource name '" + name +
                  "': provided function with type '" + TypeName(f->second.type()) + "'");
    }
  }
  return proxy->Subscribe(typename RX::ReadOnlyReactiveProperty<T>::ChangeHandler(std::move(consumer)));
}

template <class T>
RX::ReadOnlyReactiveCollection<T>* ProceduralDataSourceStorage::GetCollection(const std::string& name) {
  return GetCollectionSourceProxy<T>(name);
}

template <class T>
T ProceduralDataSourceStorage::GetDataValue(const std::string& name) {
  auto* proxy = GetDataSourceProxy<T>(name);
  return proxy ? proxy->value() : T{};
}

template <class T>
T* ProceduralDataSourceStorage::Find(const std::string& name) const {
  auto it = _sources.find(name);
  if (it == _sources.end()) return nullptr;
  T* const* p = std::any_cast<T*>(&it->second.source);
  return p ? *p : nullptr;
}

}  // namespace Vorl::Procedural
