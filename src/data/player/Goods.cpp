// Goods that expire, and the effects list: kinds, names, image addresses, rarities and views.
#include "net/records/GoodsRecords.h"

#include "core/utils/common/Resolution.h"
#include "core/utils/text/DateUtils.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"

namespace Vorl {

// Builds goods with an end time and answers questions about effects, which are kept in four lists,
// one per kind. Names and rarities are found by searching those lists, while image addresses are
// put together from a template or from the content host shared by the whole process. The read-only
// half forwards to the list behind it, or gives an empty or fallback answer when there is none. An
// effect's kind comes from the list that holds it, so CheckTypes has to run before kinds are
// relied on.
ExpiredGood::ExpiredGood(const EstimatedGood& estimatedGood, uint32_t goodLevel)
    : Artifact(static_cast<const Artifact&>(estimatedGood)), level(goodLevel) {
  // A negative estimate is kept as the marker -1 instead of being added to the clock. Otherwise
  // the seconds left become an absolute time: 3600 at 1700000000 gives 1700003600, and 0 gives the
  // current time.
  finishTime = estimatedGood.estimate < 0
                   ? -1
                   : static_cast<int64_t>(Utils::DateUtils::TimeNowUnixTimestamp()) + estimatedGood.estimate;
}

const char* GetTypeString(EffectType type) {
  switch (type) {
    case EffectType::RoomExit: return "room_exit_effect";
    case EffectType::MoveToCenter: return "move_to_center_effect";
    case EffectType::PlayerChoose: return "player_choose_effect";
    default: return "room_enter_effect";
  }
}

// Returns copies, so changing them leaves the lists as they were. It can't be const, because
// CheckTypes writes the kinds into the stored items first.
std::vector<EffectItem> EffectsList::allEffects() {
  CheckTypes();
  std::vector<EffectItem> all;
  all.reserve(roomEnterEffects.size() + moveToCenterEffects.size() + roomExitEffects.size() + playerChooseEffects.size());
  all.insert(all.end(), roomEnterEffects.begin(), roomEnterEffects.end());
  all.insert(all.end(), moveToCenterEffects.begin(), moveToCenterEffects.end());
  all.insert(all.end(), roomExitEffects.begin(), roomExitEffects.end());
  all.insert(all.end(), playerChooseEffects.begin(), playerChooseEffects.end());
  return all;
}

namespace {
// A function-local static is built on first use, so the host can be set or read during static
// initialization too.
std::string& ContentHost() {
  static std::string host;
  return host;
}
void ReplaceAllInGoods(std::string& text, const std::string& what, const std::string& with) {
  text = Vorl::Utils::TextUtils::ReplaceAll(std::move(text), what, with);
}
// Points into the given list, so the result must not outlive it; null for a kind without a list.
const std::vector<EffectItem>* ListOf(const EffectsList& list, EffectType type) {
  switch (type) {
    case EffectType::RoomEnter: return &list.roomEnterEffects;
    case EffectType::RoomExit: return &list.roomExitEffects;
    case EffectType::MoveToCenter: return &list.moveToCenterEffects;
    case EffectType::PlayerChoose: return &list.playerChooseEffects;
    default: return nullptr;
  }
}
}  // namespace

void EffectsList::SetContentHost(std::string host) { ContentHost() = std::move(host); }
const std::string& EffectsList::contentHost() { return ContentHost(); }

// Searches only the list that the caller's effect.type selects, so a wrong kind ends in the
// localized fallback even if the id exists in another list.
std::string EffectsList::GetEffectName(const EffectItem& effect) const {
  if (const auto* list = ListOf(*this, effect.type))
    for (const auto& item : *list)
      if (item.effectId == effect.effectId) return item.effectName;
  return LocalizationData::instance().GetString("ostrel_inventory_effects_header", "Effect");
}

std::string EffectsList::GetEffectImgUrl(const EffectItem& effect) const {
  if (effect.version == EffectVersion::Rich || effect.version == EffectVersion::Xxl) {
    std::string path = "/ostrel/rich_effects/preview/{resolution}/{type}.png";
    ReplaceAllInGoods(path, "{resolution}", Utils::Resolution::currentName());
    ReplaceAllInGoods(path, "{type}", std::to_string(effect.effectId));
    // The path starts with a slash, so those at the host's end are dropped to leave exactly one at
    // the join. An empty host yields the bare path.
    std::string host = ContentHost();
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + path;
  }
  // Filled in on a copy, so the placeholders are still there for the next call.
  std::string url = template_;
  ReplaceAllInGoods(url, "{size}", Utils::Resolution::currentName());
  // GetTypeString names any unlisted value room_enter_effect; the range test makes a kind outside
  // 0 to 3 an empty text instead.
  const bool known = static_cast<int>(effect.type) >= 0 && static_cast<int>(effect.type) <= 3;
  ReplaceAllInGoods(url, "{type}", known ? GetTypeString(effect.type) : "");
  ReplaceAllInGoods(url, "{id}", std::to_string(effect.effectId));
  return url;
}

// Id and kind must both match. Each call copies all four lists through allEffects, which is costly
// in a loop, and 0 also stands for an effect that was not found.
uint32_t EffectsList::GetEffectRarity(const EffectItem& effect) {
  for (const auto& item : allEffects())
    if (item.effectId == effect.effectId && item.type == effect.type) return item.rarity;
  return 0;
}

namespace {
// Takes the items by reference, since views made from a copy would not belong to the list.
std::vector<EffectItemReadOnly*> ViewsOf(std::vector<EffectItem>& items) {
  std::vector<EffectItemReadOnly*> views;
  views.reserve(items.size());
  for (auto& item : items) views.push_back(item.readOnly());
  return views;
}
}  // namespace

std::vector<EffectItemReadOnly*> EffectsListReadOnly::roomEnter() const {
  return list() ? ViewsOf(list()->roomEnterEffects) : std::vector<EffectItemReadOnly*>{};
}
std::vector<EffectItemReadOnly*> EffectsListReadOnly::roomExit() const {
  return list() ? ViewsOf(list()->roomExitEffects) : std::vector<EffectItemReadOnly*>{};
}
std::vector<EffectItemReadOnly*> EffectsListReadOnly::moveToCenter() const {
  return list() ? ViewsOf(list()->moveToCenterEffects) : std::vector<EffectItemReadOnly*>{};
}
std::vector<EffectItemReadOnly*> EffectsListReadOnly::playerChoose() const {
  return list() ? ViewsOf(list()->playerChooseEffects) : std::vector<EffectItemReadOnly*>{};
}

std::vector<EffectItemReadOnly*> EffectsListReadOnly::allEffects() const {
  if (!list()) return {};
  // The views read the list's own items, so the kinds are set on them, not on copies.
  list()->CheckTypes();
  std::vector<EffectItemReadOnly*> all = roomEnter();
  // Goes through pointers to avoid copying the vectors, and keeps the order of
  // EffectsList::allEffects: enter, center, exit, choose.
  for (auto* lists : {&list()->moveToCenterEffects, &list()->roomExitEffects, &list()->playerChooseEffects}) {
    auto views = ViewsOf(*lists);
    all.insert(all.end(), views.begin(), views.end());
  }
  return all;
}

std::string EffectsListReadOnly::GetEffectName(const EffectItem& effect) const {
  // Without a list, an empty one finds no match and so supplies the same localized fallback name.
  return list() ? list()->GetEffectName(effect) : EffectsList().GetEffectName(effect);
}
std::string EffectsListReadOnly::GetEffectImgUrl(const EffectItem& effect) const {
  return list() ? list()->GetEffectImgUrl(effect) : std::string();
}
uint32_t EffectsListReadOnly::GetEffectRarity(const EffectItem& effect) const {
  return list() ? list()->GetEffectRarity(effect) : 0;
}

}  // namespace Vorl
