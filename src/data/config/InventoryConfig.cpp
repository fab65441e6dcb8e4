/*
 * Turns a good's kind and id into the address of its static picture by filling placeholders in a
 * template. Icons, hats and frames take their template from the inventory groups held here, while
 * the other kinds read theirs from the current game configuration. GetGoodStaticUrl picks the
 * builder by kind. The three group pointers point into this object's own `groups`, so construction
 * and copying end by finding them again.
 */
#include "data/config/InventoryConfig.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/utils/common/Resolution.h"
#include "core/utils/text/LanguageVorl.h"
#include "data/config/GameConfigAccess.h"
#include "net/records/PathTemplateRecords.h"
#include "data/config/TemplateText.h"

namespace Vorl::Config {

namespace {

std::string Density() { return Utils::Resolution::currentName(); }

// The item's pictures exist in the device language only when it lists that language.
std::string LanguageOf(const InventoryItem& item) {
  const std::string device = LanguageVorl::Name(LanguageVorl::systemLanguage());
  // "en" is the fallback even when the item's list is empty or does not name it.
  return std::find(item.languages.begin(), item.languages.end(), device) != item.languages.end() ? device : "en";
}

std::string SexWord(const InventoryItem& item, Gender gender) {
  // An item without separate pictures per sex uses "all", whatever the gender; otherwise every
  // gender but Male gives "female".
  if (!item.splitSex) return "all";
  return gender == Gender::Male ? "male" : "female";
}

// Shared by bottles, backgrounds, room backgrounds and mutual animations, whose templates take the
// same three values. The type is fixed to "preview".
std::string FillPreview(std::string url, const std::string& id) {
  url = FillTemplate(std::move(url), "{resolution}", Density());
  url = FillTemplate(std::move(url), "{type}", "preview");
  return FillTemplate(std::move(url), "{id}", id);
}

}  // namespace

// Compares whole ids in list order, so the first of two equal ids wins. The pointer leads into
// `items` and holds only while that vector is unchanged.
const InventoryItem* InventoryGroup::FindItem(const std::string& id) const {
  for (const auto& item : items)
    if (item.id == id) return &item;
  return nullptr;
}

InventoryConfig::InventoryConfig(std::vector<InventoryGroup> list) : groups(std::move(list)) { FindKindGroups(); }

// Copying the pointers as they are would leave them on the other object's groups, so they are
// found anew in the copy. With this copy declared there is no implicit move, and moving a config
// copies it too.
InventoryConfig::InventoryConfig(const InventoryConfig& other) : groups(other.groups) { FindKindGroups(); }

InventoryConfig& InventoryConfig::operator=(const InventoryConfig& other) {
  // Assigning an object to itself changes nothing, so its pointers stay valid without a new
  // search.
  if (this != &other) {
    groups = other.groups;
    FindKindGroups();
  }
  return *this;
}

void InventoryConfig::FindKindGroups() {
  // Cleared first, because after an assignment the old pointers refer to replaced groups and a
  // kind may no longer be present.
  iconsGroup = hatsGroup = framesGroup = nullptr;
  for (const auto& group : groups) {
    // The null check keeps the first group of a kind; later ones stay reachable only through
    // `groups`.
    if (group.type == Artifact::Type::Icons && !iconsGroup) iconsGroup = &group;
    if (group.type == Artifact::Type::Hats && !hatsGroup) hatsGroup = &group;
    if (group.type == Artifact::Type::Frames && !framesGroup) framesGroup = &group;
  }
}

const InventoryGroup* InventoryConfig::GetGroup(Artifact::Type type) const {
  for (const auto& group : groups)
    if (group.type == type) return &group;
  return nullptr;
}

const InventoryItem* InventoryConfig::FindItem(const InventoryGroup* group, const std::string& id) {
  // Accepts a null group, so the result of GetGroup can be passed straight in.
  return group ? group->FindItem(id) : nullptr;
}

std::string InventoryConfig::GetGoodStaticUrl(Artifact::Type type, const std::string& id, Gender gender) const {
  switch (type) {
    case Artifact::Type::Frames: return GetFrameStaticUrl(id, gender);
    case Artifact::Type::Hats: return GetHatStaticUrl(id, gender);
    // Icons have several sizes; the general address takes the large one and ignores the gender.
    case Artifact::Type::Icons: return GetIconUrl(id, IconSize::Large);
    case Artifact::Type::Bottles: return GetBottleStaticUrl(id);
    // Still and animated backgrounds share one template.
    case Artifact::Type::Backgrounds:
    case Artifact::Type::AnimatedBackground: return GetBackgroundStaticUrl(id);
    case Artifact::Type::Badges: return GetBadgesStaticUrl(id);
    // The builder's "none" becomes an empty text here; a caller that must tell the two apart calls
    // the builder itself.
    case Artifact::Type::RoomBackground: return GetRoomBackgroundStaticUrl(id).value_or("");
    case Artifact::Type::MutualVorlAnimation: return GetMutualVorlAnimationStaticUrl(id).value_or("");
    default: return {};
  }
}

std::string InventoryConfig::GetIconUrl(const std::string& id, IconSize size) const {
  // Only the group is required: the id is not looked up, so an id missing from the catalogue still
  // gives an address.
  if (!iconsGroup) return {};
  const char* sizeName = size == IconSize::Small ? "small" : size == IconSize::Header ? "header" : "large";
  std::string url = FillTemplate(iconsGroup->template_, "{size}", sizeName);
  url = FillTemplate(std::move(url), "{resolution}", Density());
  return FillTemplate(std::move(url), "{id}", id);
}

std::string InventoryConfig::GetFrameStaticUrl(const std::string& id, Gender gender) const {
  if (!framesGroup) {
    Logg::LogError("Can't load frame: frames inventory group not found");
    return {};
  }
  // Unlike icons, a frame needs its item, which decides the sex and language parts of the address.
  const InventoryItem* item = framesGroup->FindItem(id);
  if (!item) {
    Logg::LogError("Can't load frame: can't find inventory item with id:" + id);
    return {};
  }
  // The static picture is built for level "1", whatever the item.
  std::string url = FillTemplate(framesGroup->template_, "{level-id}", "1");
  url = FillTemplate(std::move(url), "{id}", id);
  url = FillTemplate(std::move(url), "{sex}", SexWord(*item, gender));
  url = FillTemplate(std::move(url), "{language}", LanguageOf(*item));
  url = FillTemplate(std::move(url), "{resolution}", Density());
  // The animation frame is named by the item's own id, so the id fills two placeholders.
  return FillTemplate(std::move(url), "{animation-frame-id}", id);
}

std::string InventoryConfig::GetHatStaticUrl(const std::string& id, Gender gender) const {
  if (!hatsGroup) {
    Logg::LogError("Can't load hat: hats inventory group not found");
    return {};
  }
  // Exact id match: "1" must never find the hat "12".
  const InventoryItem* item = hatsGroup->FindItem(id);
  if (!item) {
    Logg::LogError("Can't load hat: can't find inventory item with id:" + id);
    return {};
  }
  const std::string density = Density();
  // At densities "2x" and "3x" the frame is named by the hat's id, at any other it is
  // "static-frame": hat "12" gives "12" at "2x".
  const std::string frame = density == "2x" || density == "3x" ? id : "static-frame";
  std::string url = FillTemplate(hatsGroup->template_, "{id}", id);
  url = FillTemplate(std::move(url), "{behaviour}", "static");
  url = FillTemplate(std::move(url), "{sex}", SexWord(*item, gender));
  url = FillTemplate(std::move(url), "{language}", LanguageOf(*item));
  url = FillTemplate(std::move(url), "{resolution}", density);
  return FillTemplate(std::move(url), "{frame}", frame);
}

std::string InventoryConfig::GetBottleStaticUrl(const std::string& id) {
  const auto bottles = Current::bottlesConfig();
  return bottles ? FillPreview(bottles->urlTemplate, id) : std::string();
}

std::string InventoryConfig::GetBackgroundStaticUrl(const std::string& id) {
  const auto backgrounds = Current::backgroundsConfig();
  return backgrounds ? FillPreview(backgrounds->urlTemplate, id) : std::string();
}

std::string InventoryConfig::GetBadgesStaticUrl(const std::string& id) {
  const auto templates = Current::commonPathTemplatesConfig();
  // Either the whole record or just its badge entry may be absent; both give an empty address.
  if (!templates || !templates->badgesPathTemplates) return {};
  // Badges use the type "inventory" where FillPreview would put "preview", so they fill the
  // template themselves.
  std::string url = FillTemplate(templates->badgesPathTemplates->urlTemplate, "{type}", "inventory");
  url = FillTemplate(std::move(url), "{resolution}", Density());
  return FillTemplate(std::move(url), "{id}", id);
}

std::optional<std::string> InventoryConfig::GetRoomBackgroundStaticUrl(const std::string& id) {
  const auto templates = Current::commonPathTemplatesConfig();
  if (!templates) return std::nullopt;
  const auto& entry = templates->roomBackgrounds;
  // An empty template counts as absent, so a returned value was built from a real template.
  if (!entry || entry->urlTemplate.empty()) return std::nullopt;
  return FillPreview(entry->urlTemplate, id);
}

std::optional<std::string> InventoryConfig::GetMutualVorlAnimationStaticUrl(const std::string& id) {
  const auto templates = Current::commonPathTemplatesConfig();
  if (!templates) return std::nullopt;
  // Follows the same steps as the room background, with its own entry of the path templates.
  const auto& entry = templates->mutualVorlAnimations;
  if (!entry || entry->urlTemplate.empty()) return std::nullopt;
  return FillPreview(entry->urlTemplate, id);
}

}  // namespace Vorl::Config
