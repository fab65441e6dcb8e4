#pragma once
// Named events of the procedural screens: components raise them by name with a text argument,
// features handle them; and the named data sources the screens' proxies mirror. Only what the
// features ask of them so far.

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/records/ShortProfile.h"

namespace engine {
class Component;
}

namespace Vorl::Procedural {

// A procedural component that shows a player's card.
class IShortProfileProvider {
 public:
  virtual ~IShortProfileProvider() = default;
  // None when it shows none.
  virtual const ShortProfileReadOnly* profile() const = 0;
};

class ProceduralEventRouter {
 public:
  // `source` is the component that raised the event, or none.
  using Handler = std::function<void(const std::string& argument, const void* source)>;

  void Subscribe(const std::string& name, Handler handler) { _handlers[name].push_back(std::move(handler)); }
  void RaiseEvent(const std::string& name, const std::string& argument, const void* source = nullptr) {
    auto it = _handlers.find(name);
    if (it == _handlers.end()) return;
    for (const Handler& h : std::vector<Handler>(it->second)) h(argument, source);
  }
  // The events raised by features (tests and the screens read them).
  std::function<void(const std::string& name, const std::string& argument)> onRaised;
  void Raise(const std::string& name, const std::string& argument) {
    if (onRaised) onRaised(name, argument);
    RaiseEvent(name, argument);
  }

 private:
  std::map<std::string, std::vector<Handler>> _handlers;
};

class ProceduralDataSourceStorage {
 public:
  // An earlier source under the same name is replaced. The sources are borrowed.
  template <class Collection>
  void ProvideCollection(const std::string& name, Collection* collection) {
    _sources[name] = collection;
  }
  template <class Property>
  void ProvideData(const std::string& name, Property* property) {
    _sources[name] = property;
  }
  template <class T>
  T* Find(const std::string& name) const {
    auto it = _sources.find(name);
    if (it == _sources.end()) return nullptr;
    T* const* p = std::any_cast<T*>(&it->second);
    return p ? *p : nullptr;
  }

 private:
  std::map<std::string, std::any> _sources;
};

}  // namespace Vorl::Procedural
