/*
 * Loads the JSON table of relation setting looks on first use and answers lookups by id and type
 * from memory. instance() makes one load attempt and keeps its outcome in a function-local state,
 * while Parse turns text into a table without touching that state. Entries that name no readable
 * colour of their own take the table's default colour.
 */
#include "social/relations/RelationItemsSettings.h"

#include <nlohmann/json.hpp>

#include "core/utils/log/Logg.h"
#include "engine/device/Folders.h"
#include "engine/ui/Ui.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {
namespace {

// tried with no data records a failed load, so instance() returns none from then on instead of
// reading the file at each call.
struct Loaded {
  bool tried = false;
  std::unique_ptr<RelationItemsSettings> data;
};

Loaded& State() {
  static Loaded state;
  return state;
}

std::string RelationItemsSettingsText(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A missing key, a string or a fraction gives 0, so an entry without a readable id or type is
// still kept, under 0.
int Int(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// Colours are written "#rrggbb" or "#rrggbbaa"; anything else keeps `fallback`.
engine::Color ColorOf(const nlohmann::json& entry, const char* key, engine::Color fallback) {
  const std::string text = RelationItemsSettingsText(entry, key);
  if (text.empty()) return fallback;
  return engine::Color::ParseHtml(text).value_or(fallback);
}

}  // namespace

bool RelationItemsSettings::Parse(const std::string& text, RelationItemsSettings& out) {
  // With exceptions turned off, malformed text yields a discarded value, which is not an object
  // and so fails the next check.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return false;
  out._defaultIcon = RelationItemsSettingsText(doc, "defaultIcon");
  // Read before the entries, since it is their fallback colour below.
  out._defaultColor = ColorOf(doc, "defaultColor", engine::Color::white());
  out.settingsData.clear();
  auto list = doc.find("settingsData");
  // A table without a list is valid and carries just the defaults; a list that is not an array is
  // refused.
  if (list == doc.end()) return true;
  if (!list->is_array()) return false;
  for (const auto& entry : *list) {
    if (!entry.is_object()) continue;
    SettingData data;
    data.id = Int(entry, "id");
    data.icon = RelationItemsSettingsText(entry, "icon");
    data.color = ColorOf(entry, "color", out._defaultColor);
    data.type = static_cast<Network::RelationSettingType>(Int(entry, "type"));
    data.skeletonDataAsset = RelationItemsSettingsText(entry, "skeletonDataAsset");
    if (auto flag = entry.find("isDefault"); flag != entry.end() && flag->is_boolean()) data.isDefault = flag->get<bool>();
    out.settingsData.push_back(std::move(data));
  }
  return true;
}

const RelationItemsSettings* RelationItemsSettings::instance() {
  Loaded& state = State();
  if (!state.tried) {
    state.tried = true;
    std::string text;
    auto data = std::make_unique<RelationItemsSettings>();
    if (engine::Folders::ReadFile(engine::Ui::assetsRoot() + "/" + kResourcePath, text) && Parse(text, *data))
      state.data = std::move(data);
    else
      Logg::LogWarning(std::string("[RelationItemsSettings] no relation items table at ") + kResourcePath);
  }
  return state.data.get();
}

// Stores a copy. The earlier table is destroyed, so pointers obtained from instance() or
// GetItemSettingData must not be used after this call.
void RelationItemsSettings::SetInstanceForTests(const RelationItemsSettings* settings) {
  Loaded& state = State();
  state.tried = settings != nullptr;
  state.data = settings ? std::make_unique<RelationItemsSettings>(*settings) : nullptr;
}

// The result points into settingsData and stays valid as long as that vector is not changed.
const SettingData* RelationItemsSettings::GetItemSettingData(int id, Network::RelationSettingType type) const {
  for (const SettingData& data : settingsData)
    if (data.id == id && data.type == type) return &data;
  Logg::LogError("[RelationItemsSettings] SettingData with id: " + std::to_string(id) +
                 " and type: " + Records::EnumName(type) + " not found");
  return nullptr;
}

}  // namespace Vorl
