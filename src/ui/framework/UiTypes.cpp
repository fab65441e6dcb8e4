#include "ui/framework/UiTypes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <typeindex>

#include "core/utils/log/Logg.h"
#include "core/utils/common/TypeName.h"

namespace Vorl::UI {

namespace {
// byType owns the types; byName only borrows pointers to them.
struct Registry {
  std::map<std::type_index, std::unique_ptr<UiType>> byType;
  std::map<std::string, const UiType*> byName;
  std::map<std::string, const UiType*> standIns;
  std::vector<std::string> clashes;
};
// Filled during static initialisation, so it must exist before its first use.
Registry& R() {
  static Registry r;
  return r;
}
}  // namespace

std::string ShortName(const std::type_info& type) { return Vorl::Utils::ShortTypeName(type); }

UiType::UiType(Definition d)
    : _name(std::move(d.name)),
      _typeId(d.typeId),
      _kind(d.kind),
      _resourceName(std::move(d.resourceName)),
      _viewTypeName(std::move(d.viewTypeName)),
      _isView(std::move(d.isView)),
      _createScreen(std::move(d.createScreen)),
      _createDialog(std::move(d.createDialog)) {}

std::string UiType::resourcePath() const {
  return (_kind == UiKind::Screen ? "Scenes/hdpi/" : "Dialogs/hdpi/") + _resourceName;
}

std::shared_ptr<IScreenViewModel> UiType::CreateScreen() const { return _createScreen ? _createScreen() : nullptr; }
std::shared_ptr<IDialogViewModel> UiType::CreateDialog() const { return _createDialog ? _createDialog() : nullptr; }

UiTypePtr UiTypes::Find(const std::type_info& type) {
  auto it = R().byType.find(std::type_index(type));
  return it == R().byType.end() ? nullptr : it->second.get();
}

UiTypePtr UiTypes::FindByName(const std::string& name) {
  if (auto standIn = R().standIns.find(name); standIn != R().standIns.end()) return standIn->second;
  auto it = R().byName.find(name);
  return it == R().byName.end() ? nullptr : it->second;
}

std::vector<UiTypePtr> UiTypes::All(UiKind kind) {
  std::vector<UiTypePtr> out;
  for (auto& [name, type] : R().byName)
    if (type->kind() == kind) out.push_back(type);
  return out;
}

const UiType& UiTypes::Register(UiType::Definition definition) {
  const std::type_index key(*definition.typeId);
  auto& r = R();
  // A repeated registration keeps the first entry and drops the new definition, before the name
  // check could count it as a clash.
  if (auto it = r.byType.find(key); it != r.byType.end()) return *it->second;
  // Read now, since the definition is moved away next and UiType does not keep the flag.
  const bool standIn = definition.standIn;
  auto type = std::make_unique<UiType>(std::move(definition));
  const UiType* raw = type.get();
  // Two model types of one short name in different namespaces would share statistics and saved
  // references, and navigation by name would reach whichever registered first.
  if (!standIn && !r.byName.emplace(raw->name(), raw).second) {
    r.clashes.push_back(raw->name());
    Logg::LogError("[UiTypes] Two model types are named " + raw->name() + "; rename one");
#ifndef NDEBUG
    std::fprintf(stderr, "Two screen or dialog model types are named %s; rename one\n", raw->name().c_str());
    std::abort();
#endif
  }
  // With NDEBUG a clashing type still gets here: Find reaches it, while FindByName keeps answering
  // the first one.
  r.byType.emplace(key, std::move(type));
  return *raw;
}

std::vector<std::string> UiTypes::Clashes() { return R().clashes; }

UiTypes::StandInScope::StandInScope(const UiType& standIn) : _name(standIn.name()) {
  auto& map = R().standIns;
  // Scopes for one name nest and must end in reverse order: with A then B, ending B restores A,
  // and ending A erases the entry.
  if (auto it = map.find(_name); it != map.end()) _previous = it->second;
  map[_name] = &standIn;
}

UiTypes::StandInScope::~StandInScope() {
  if (_previous) R().standIns[_name] = _previous;
  else R().standIns.erase(_name);
}

}  // namespace Vorl::UI
