/*
 * Looks up sprites, gradients and whole entries in tables held as vectors, scanning from the front
 * on each call. Most lookups share FirstOrDefault and differ just in the key they compare; the
 * roulette's winner table is indexed by place instead, and the locked-slot lookup scans without a
 * default. Lookups that return a pointer point into the table itself, so the result must not be
 * used after that vector is changed or destroyed.
 */
#include "ui/widgets/player/ViewDataAssets.h"

#include <algorithm>
#include <cstdlib>

namespace Vorl::Widgets {
namespace {

// The first entry whose key matches, else the first entry; none for an empty table.
template <class Entry, class Match>
const Entry* FirstOrDefault(const std::vector<Entry>& entries, Match match) {
  for (const Entry& e : entries)
    if (match(e)) return &e;
  return entries.empty() ? nullptr : &entries.front();
}

}  // namespace

std::optional<std::string> VipSystemBadgeData::GetSprite(int level, VipSystemBadgeSize size) const {
  // Levels match exactly, with no nearest level: with entries for 2 and 5, level 7 gets the entry
  // for 2 because it stands first.
  const VipSystemBadgeInfo* info = FirstOrDefault(_badgeInfos, [&](const VipSystemBadgeInfo& e) { return e.level == level; });
  if (!info) return std::nullopt;
  switch (size) {
    case VipSystemBadgeSize::Small: return info->smallSprite;
    case VipSystemBadgeSize::Medium: return info->mediumSprite;
    case VipSystemBadgeSize::Big: return info->bigSprite;
    case VipSystemBadgeSize::BigBadge: return info->bigBadgeSprite;
  }
  return std::nullopt;
}

// Entries without '=' are skipped, so a trailing ';' does no harm. A repeated level is stored
// twice, and GetSprite then finds the earlier one.
VipSystemBadgeData VipSystemBadgeData::Parse(const std::string& text) {
  VipSystemBadgeData data;
  for (size_t at = 0; at < text.size();) {
    // The last entry has no ';' after it: find gives npos, min turns that into the text's size,
    // and the step to end + 1 then ends the loop.
    const size_t end = std::min(text.find(';', at), text.size());
    const std::string entry = text.substr(at, end - at);
    if (const size_t eq = entry.find('='); eq != std::string::npos) {
      VipSystemBadgeInfo info;
      // atoi gives 0 for a key that is not a number, so such an entry is kept under level 0.
      info.level = std::atoi(entry.substr(0, eq).c_str());
      info.smallSprite = info.mediumSprite = info.bigSprite = info.bigBadgeSprite = entry.substr(eq + 1);
      data._badgeInfos.push_back(info);
    }
    at = end + 1;
  }
  return data;
}

std::optional<std::string> ToDViewResourceData::GetSprite(ToDViewResourceType type, ToDIconSize size) const {
  const ToDResourceViewInfo* info = FirstOrDefault(_viewInfos, [&](const ToDResourceViewInfo& e) { return e.type == type; });
  if (!info) return std::nullopt;
  switch (size) {
    case ToDIconSize::SMALL: return info->smallSprite;
    case ToDIconSize::BIG: return info->bigSprite;
  }
  return std::nullopt;
}

const engine::Gradient* ToDViewResourceData::GetGradient(ToDViewResourceType type) const {
  const ToDResourceViewInfo* info = FirstOrDefault(_viewInfos, [&](const ToDResourceViewInfo& e) { return e.type == type; });
  return info ? &info->gradient : nullptr;
}

const WeddingsTopPlaceInfo* WeddingsTopPlaceData::GetPlaceInfo(WeddingsTopPlaceType placeType) const {
  return FirstOrDefault(_places, [&](const WeddingsTopPlaceInfo& e) { return e.place == placeType; });
}

const FruitRouletteBetResultInfo* FruitRouletteBetResultData::GetInfo(BetResultState state) const {
  return FirstOrDefault(_betResultInfos, [&](const FruitRouletteBetResultInfo& e) { return e.state == state; });
}

const FruitRouletteWinnerTopPlaceInfo* FruitRouletteWinnerTopPlaceData::GetInfo(int place) const {
  if (_placeInfos.empty()) return nullptr;
  // The place is the index itself and entry 0 is the default, so a full table has four entries.
  // With three entries, place 3 fails the size test and gets entry 0.
  if (place >= 1 && place < maxPlace + 1 && static_cast<size_t>(place) < _placeInfos.size())
    return &_placeInfos[static_cast<size_t>(place)];
  return &_placeInfos.front();
}

std::optional<std::string> AchievementSlotsIconsContainer::GetLockedSlotSprite(AchievementMedalSlotType slotType) const {
  for (const AchievementSlotViewInfo& e : _slotViewsInfo)
    if (e.slotType == slotType) return e.lockedSprite;
  return std::nullopt;
}

}  // namespace Vorl::Widgets
