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
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/reactive/CompositeDisposable.h"
#include "core/reactive/ReactiveCollection.h"
#include "core/reactive/ReactiveProperty.h"
#include "core/reactive/Subscription.h"

namespace Vorl::Procedural {

// What a component bound to a list hears of it.
template <class T>
class IProceduralDataCollectionConsumer {
 public:
  virtual ~IProceduralDataCollectionConsumer() = default;
  virtual void OnDataAdded(const T& element, int index) = 0;
  // `newValueAtIndex`: the element now at `index`, or the type's default past the end.
  virtual void OnDataRemoved(const T& removedElement, int index, const T& newValueAtIndex) = 0;
  virtual void OnDataChange(const T& element, int index) = 0;
  virtual void OnDataReplaced(const std::vector<T>& allData) = 0;
};

// Follows the element at one index of a list.
template <class T>
class CollectionElementDataSourceConsumer : public IProceduralDataCollectionConsumer<T> {
 public:
  // With `list`, an entry added or removed before the index moves the later entries along, and
  // the element shows the entry that is at its index now.
  CollectionElementDataSourceConsumer(int index, T initialValue, const RX::ReadOnlyReactiveCollection<T>* list = nullptr)
      : _index(index), _list(list), _outProperty(std::move(initialValue)) {}
  [[nodiscard]] RX::SubscriptionPtr Subscribe(std::function<void(const T&)> onNext) {
    return _outProperty.Subscribe(typename RX::ReadOnlyReactiveProperty<T>::ChangeHandler(std::move(onNext)));
  }
  void OnDataAdded(const T& element, int index) override {
    if (index == _index) _outProperty.SetValue(element);
    else if (index < _index) Reread();
  }
  void OnDataRemoved(const T&, int index, const T& newValueAtIndex) override {
    if (index == _index) _outProperty.SetValue(newValueAtIndex);
    else if (index < _index) Reread();
  }
  void OnDataChange(const T& element, int index) override {
    if (index == _index) _outProperty.SetValue(element);
  }
  void OnDataReplaced(const std::vector<T>& allData) override {
    _outProperty.SetValue(_index >= 0 && _index < static_cast<int>(allData.size()) ? allData[_index] : T{});
  }

 private:
  void Reread() {
    if (_list && _index >= 0 && _index < _list->Count()) _outProperty.SetValue((*_list)[_index]);
  }
  int _index;
  const RX::ReadOnlyReactiveCollection<T>* _list;
  RX::ReactiveProperty<T> _outProperty;
};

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
  // Every later change of the list (the content now is not replayed); the consumer is borrowed
  // until the composite is disposed. The empty composite when the name holds another type.
  template <class T>
  [[nodiscard]] std::shared_ptr<RX::CompositeDisposable> SubscribeTo(const std::string& name,
                                                                     IProceduralDataCollectionConsumer<T>* consumer);
  // The list's count now and at every change, when the name already holds a list; otherwise the
  // empty subscription, and no proxy is made.
  [[nodiscard]] RX::SubscriptionPtr SubscribeToCollectionSize(const std::string& name, std::function<void(const int&)> onNext);
  // Writes into the name's writable source: the published property when it is one of T, else a
  // source of its own made on first write (a later publication replaces it).
  template <class T>
  void SetDataValue(const std::string& name, T value);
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
  // Whether anything is published under the name (a source, a function or a written value).
  bool IsPublished(const std::string& name) const { return _sources.count(name) || _functions.count(name); }
  // Ends every forwarding and forgets every source and proxy; the functions stay.
  void Clear();

  size_t proxyCount() const { return _usages.size(); }

 private:
  struct Usage {
    std::shared_ptr<void> proxy;
    const std::type_info* type = nullptr;  // of the proxy
    const RX::ReadOnlyReactiveCollectionBase* collection = nullptr;  // the proxy, when it is a list
  };
  struct Published {
    std::any source;  // the pointer as it was handed in
    std::shared_ptr<RX::IDisposable> forwarding;
    std::shared_ptr<void> own;  // a source made by SetDataValue
    const std::type_info* ownType = nullptr;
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
    const RX::ReadOnlyReactiveCollectionBase* collection = nullptr;
    if constexpr (std::is_base_of_v<RX::ReadOnlyReactiveCollectionBase, Proxy>) collection = raw;
    _usages.emplace(name, Usage{std::move(proxy), &typeid(Proxy), collection});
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
std::shared_ptr<RX::CompositeDisposable> ProceduralDataSourceStorage::SubscribeTo(
    const std::string& name, IProceduralDataCollectionConsumer<T>* consumer) {
  auto* proxy = GetCollectionSourceProxy<T>(name);
  if (!proxy || !consumer) return RX::CompositeDisposable::Empty();
  auto composite = std::make_shared<RX::CompositeDisposable>();
  composite->Add(proxy->SubscribeToAdded([consumer](const T& e, const int& i) { consumer->OnDataAdded(e, i); }));
  composite->Add(proxy->SubscribeToRemoved(
      [consumer](const T& e, const int& i, const T& now) { consumer->OnDataRemoved(e, i, now); }));
  composite->Add(proxy->SubscribeToElementChanged([consumer](const T& e, const int& i) { consumer->OnDataChange(e, i); }));
  composite->Add(proxy->SubscribeToReset([consumer](const std::vector<T>& all) { consumer->OnDataReplaced(all); }));
  return composite;
}

template <class T>
void ProceduralDataSourceStorage::SetDataValue(const std::string& name, T value) {
  auto it = _sources.find(name);
  if (it != _sources.end()) {
    Published& published = it->second;
    if (auto* const* property = std::any_cast<RX::ReactiveProperty<T>*>(&published.source)) {
      (*property)->SetValue(std::move(value));
      return;
    }
    if (published.own && *published.ownType == typeid(RX::ReactiveProperty<T>)) {
      static_cast<RX::ReactiveProperty<T>*>(published.own.get())->SetValue(std::move(value));
      return;
    }
    if (published.source.has_value() || published.own) {
      LogMismatch("[ProceduralDataSource] Requested ReactiveProperty<" + TypeName(typeid(T)) + "> while stored " +
                  TypeName(published.own ? *published.ownType : published.source.type()));
      return;
    }
  }
  auto* proxy = GetDataSourceProxy<T>(name);
  if (!proxy) return;
  auto own = std::make_shared<RX::ReactiveProperty<T>>();
  Forward(name, {}, own->Subscribe(typename RX::ReadOnlyReactiveProperty<T>::ChangeHandler(
                        [proxy](const T& v) { proxy->SetValue(v); })));
  Published& published = _sources[name];
  published.own = own;
  published.ownType = &typeid(RX::ReactiveProperty<T>);
  own->SetValue(std::move(value));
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
