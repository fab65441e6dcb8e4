/*
 * Replaces and withdraws the sources published under a name, and ends the forwarding that belonged
 * to each. Published sources and the usages that ask for them sit in separate maps, so withdrawing
 * a source leaves its usage in place.
 */
#include "ui/procedural/ProceduralDataSourceStorage.h"

#include <cxxabi.h>

#include <cstdlib>

#include "core/utils/log/Logg.h"

namespace Vorl::Procedural {

void ProceduralDataSourceStorage::Forward(const std::string& name, std::any source,
                                          std::shared_ptr<RX::IDisposable> forwarding) {
  Published& published = _sources[name];
  // The earlier forwarding ends before the new one starts.
  if (auto earlier = std::exchange(published.forwarding, nullptr)) earlier->Dispose();
  published.source = std::move(source);
  published.forwarding = std::move(forwarding);
  published.own.reset();
  published.ownType = nullptr;
}

RX::SubscriptionPtr ProceduralDataSourceStorage::SubscribeToCollectionSize(const std::string& name,
                                                                           std::function<void(const int&)> onNext) {
  auto it = _usages.find(name);
  // A name without a collection in use gives an empty subscription, so the caller gets no null to
  // check.
  if (it == _usages.end() || !it->second.collection || !onNext) return RX::Subscription::Empty();
  return it->second.collection->SubscribeToCountChanged(std::move(onNext));
}

// Forward runs first because it disposes the forwarding; erasing the entry alone would only drop
// the pointer to it.
void ProceduralDataSourceStorage::RemoveData(const std::string& name) {
  Forward(name, {}, nullptr);
  _sources.erase(name);
  _functions.erase(name);
}

void ProceduralDataSourceStorage::Clear() {
  for (auto& [name, published] : _sources)
    if (auto forwarding = std::exchange(published.forwarding, nullptr)) forwarding->Dispose();
  _sources.clear();
  _usages.clear();
}

void ProceduralDataSourceStorage::LogMismatch(const std::string& message) { Logg::LogError(message); }

std::string ProceduralDataSourceStorage::TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so it is copied into the string and then
  // freed; on failure the raw type name is used.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return name;
}

}  // namespace Vorl::Procedural
