/*
 * Loads the table of rarity looks from a settings file on first use and looks up the rarity of
 * goods in the inventory catalogue. The two sources are independent: a catalogue lookup yields a
 * number, and a caller passes that number to Find to get the look. Failures are logged and come
 * back as null or 0 rather than as exceptions. The table is shared by the whole process and held
 * in one static state without a lock.
 */
#include "ui/widgets/player/FrameRarityData.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/InventoryConfig.h"
#include "net/records/GoodsRecords.h"
#include "engine/device/Folders.h"
#include "net/records/AlbumsRecords.h"
#include "engine/ui/Ui.h"

namespace Vorl::Widgets {
namespace {

// `tried` tells a table that was not asked for yet from one that failed to load. A failed load is
// thus not repeated on each call.
struct Loaded {
  bool tried = false;
  std::unique_ptr<FrameRarityData> data;
};

// A static inside a function is built on first use, so callers do not depend on the order in which
// files initialize their statics.
Loaded& State() {
  static Loaded state;
  return state;
}

// Anything that is not a number, a missing channel included, counts as 255. Numbers are clamped
// and then cut to whole ones: -5 gives 0, 300 gives 255 and 127.9 gives 127.
int Channel(const nlohmann::json& v) {
  if (!v.is_number()) return 255;
  const double d = v.get<double>();
  return d < 0 ? 0 : d > 255 ? 255 : static_cast<int>(d);
}

std::string Text(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

struct LookupTexts {
  const char* groupMissing;
  const char* itemMissing;
};
constexpr LookupTexts kFrameTexts{"[FrameRarityData] frame inventory group is null", "[FrameRarityData] relevant frame was not found"};
constexpr LookupTexts kHatTexts{"[FrameRarityData] hat inventory group is null", "[FrameRarityData] relevant hat was not found"};
constexpr LookupTexts kIconTexts{"[FrameRarityData] icon inventory group is null", "[FrameRarityData] relevant icon was not found"};

// Returns 0, the value for no rarity, when the inventory, the group or the item is missing. Each
// case logs its own text, so the log tells which step failed.
uint32_t CatalogueRarity(Vorl::Artifact::Type type, const std::string& id, const LookupTexts& texts) {
  const Vorl::GameConfig* config = Vorl::GameConfig::hasInstance() ? Vorl::GameConfig::instance() : nullptr;
  const Vorl::Config::InventoryConfig* inventory = config ? config->inventory.get() : nullptr;
  if (!inventory) {
    Vorl::Logg::LogError("[FrameRarityData] Gameconfig.instance.inventory is null");
    return 0;
  }
  const Vorl::Config::InventoryGroup* group = inventory->GetGroup(type);
  if (!group) {
    Vorl::Logg::LogError(texts.groupMissing);
    return 0;
  }
  const Vorl::InventoryItem* item = Vorl::Config::InventoryConfig::FindItem(group, id);
  if (!item) {
    Vorl::Logg::LogError(texts.itemMissing);
    return 0;
  }
  return item->rarity;
}

}  // namespace

bool FrameRarityData::Parse(const std::string& text, FrameRarityData& out) {
  // With exceptions switched off, broken text gives a discarded value, which is not an object and
  // so fails the next test.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return false;
  auto list = doc.find("rarityData");
  if (list == doc.end()) return true;  // a table with no entries
  if (!list->is_array()) return false;
  // Cleared only after the checks, so a rejected text leaves `out` as it was.
  out.rarityData.clear();
  for (const auto& entry : *list) {
    // A malformed entry is skipped without failing the whole table.
    if (!entry.is_object()) continue;
    RarityInfo info;
    if (auto id = entry.find("id"); id != entry.end() && id->is_number_integer()) info.id = id->get<int>();
    info.flag = Text(entry, "flag");
    info.frame = Text(entry, "frame");
    info.dialogBg = Text(entry, "dialogBg");
    info.arrow = Text(entry, "arrow");
    // Channels left out become null and then 255: {"r":0,"g":128} gives red 0, green 128, blue 255
    // and alpha 255. Without a textColor object the text stays white.
    if (auto c = entry.find("textColor"); c != entry.end() && c->is_object())
      info.textColor = engine::Color::FromBytes(Channel(c->value("r", nlohmann::json())), Channel(c->value("g", nlohmann::json())),
                                                Channel(c->value("b", nlohmann::json())), Channel(c->value("a", nlohmann::json())));
    out.rarityData.push_back(std::move(info));
  }
  return true;
}

FrameRarityData* FrameRarityData::instance() {
  Loaded& state = State();
  if (!state.tried) {
    // Set before reading, so a missing or broken file is tried and logged just once.
    state.tried = true;
    std::string text;
    auto data = std::make_unique<FrameRarityData>();
    if (engine::Folders::ReadFile(engine::Ui::assetsRoot() + "/" + kResourcePath, text) && Parse(text, *data))
      state.data = std::move(data);
    else
      Vorl::Logg::LogWarning(std::string("[FrameRarityData] no rarity table at ") + kResourcePath);
  }
  return state.data.get();
}

// The table is copied, so the caller's may go away afterwards. The previous one is destroyed, and
// pointers got earlier from instance() or Find go with it.
void FrameRarityData::SetInstanceForTests(const FrameRarityData* data) {
  Loaded& state = State();
  state.tried = data != nullptr;
  state.data = data ? std::make_unique<FrameRarityData>(*data) : nullptr;
}

// The first entry with the id wins. Negative ids are skipped before the cast, since -1 would turn
// into 4294967295 and could match a huge rarity. The result points into rarityData and holds only
// while that vector is unchanged.
const RarityInfo* FrameRarityData::Find(uint32_t rarity) const {
  for (const RarityInfo& info : rarityData)
    if (info.id >= 0 && static_cast<uint32_t>(info.id) == rarity) return &info;
  return nullptr;
}

uint32_t FrameRarityData::GetRarityOfGood(const Vorl::Artifact* good) {
  if (!good) return 0;
  switch (good->type) {
    case Vorl::Artifact::Type::Frames: return GetFrameRarity(good->id);
    case Vorl::Artifact::Type::Hats: return GetHatRarity(good->id);
    case Vorl::Artifact::Type::Icons: return GetIconRarity(good->id);
    default: return good->rarity;
  }
}

uint32_t FrameRarityData::GetRarityOfGood(const Vorl::Albums::Good* good) {
  if (!good) return 0;
  // There is no fallback to a rarity carried by the prize: every kind but frames and hats is
  // looked up among the icons.
  switch (good->artifactType()) {
    case Vorl::Artifact::Type::Frames: return GetFrameRarity(good->itemId);
    case Vorl::Artifact::Type::Hats: return GetHatRarity(good->itemId);
    default: return GetIconRarity(good->itemId);
  }
}

uint32_t FrameRarityData::GetFrameRarity(const std::string& id) { return CatalogueRarity(Vorl::Artifact::Type::Frames, id, kFrameTexts); }
uint32_t FrameRarityData::GetHatRarity(const std::string& id) { return CatalogueRarity(Vorl::Artifact::Type::Hats, id, kHatTexts); }
uint32_t FrameRarityData::GetIconRarity(const std::string& id) { return CatalogueRarity(Vorl::Artifact::Type::Icons, id, kIconTexts); }

}  // namespace Vorl::Widgets
