/*
 * Maps dialog key types to the dialogs that answer them, through one registry shared by all the
 * lookups. Register fills two indexes, by key type and by short key name. Find and FindByKeyName
 * give null on a miss, while Answer falls back to a placeholder so that it can return a reference.
 */
#include "ui/framework/DialogKeys.h"

#include <map>
#include <memory>
#include <typeindex>

#include "core/utils/log/Logg.h"

namespace Vorl::UI {

namespace {
struct DialogKeyRegistry {
  std::map<std::type_index, UiTypePtr> answers;
  std::map<std::string, UiTypePtr> byKeyName;
  std::map<std::type_index, std::unique_ptr<UiType>> placeholders;
};
DialogKeyRegistry& KeyRegistry() {
  // Built on the first call, so a registration made during static initialization finds the maps
  // ready.
  static DialogKeyRegistry registry;
  return registry;
}
}  // namespace

const UiType& DialogKeys::Answer(const std::type_info& key, const char* keyName) {
  if (UiTypePtr found = Find(key)) return *found;
  auto& r = KeyRegistry();
  // The slot is empty only at a key's first miss, so the error is logged once per key.
  // Placeholders stay out of `answers`: a later Register still succeeds, and Answer then returns
  // the real dialog.
  auto& placeholder = r.placeholders[std::type_index(key)];
  if (!placeholder) {
    Logg::LogError(std::string("[DialogKeys] No dialog answers ") + keyName);
    UiType::Definition d;
    d.name = keyName;
    d.typeId = &key;
    // Not a dialog kind, so the manager refuses the request ("not a declared dialog model type")
    // instead of making a model it has no factory for.
    d.kind = UiKind::Screen;
    d.isView = [](const engine::Component*) { return false; };
    placeholder = std::make_unique<UiType>(std::move(d));
  }
  return *placeholder;
}

UiTypePtr DialogKeys::Find(const std::type_info& key) {
  auto& answers = KeyRegistry().answers;
  auto it = answers.find(std::type_index(key));
  return it == answers.end() ? nullptr : it->second;
}

bool DialogKeys::Register(const std::type_info& key, const char* keyName, const UiType& dialog) {
  auto& r = KeyRegistry();
  // The first answer stays; a duplicate returns before it can touch `byKeyName`.
  if (!r.answers.emplace(std::type_index(key), &dialog).second) {
    Logg::LogError(std::string("[DialogKeys] ") + keyName + " is answered twice; " + dialog.name() + " is ignored");
    return false;
  }
  std::string name = keyName;  // as written in the answer, maybe qualified ("UI::BankDialogKey")
  // For "UI::BankDialogKey" rfind gives 2, so the name kept starts at 4: "BankDialogKey".
  if (const size_t colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
  r.byKeyName.emplace(std::move(name), &dialog);
  return true;
}

// Takes the short name only; a qualified one finds nothing.
UiTypePtr DialogKeys::FindByKeyName(const std::string& keyName) {
  auto& byKeyName = KeyRegistry().byKeyName;
  auto it = byKeyName.find(keyName);
  return it == byKeyName.end() ? nullptr : it->second;
}

}  // namespace Vorl::UI
