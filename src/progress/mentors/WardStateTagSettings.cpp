/*
 * Answers which colours a tag kind has and which icon a league level has, from two built-in
 * tables. Each table is built on the first call of its Shared and lives until the program ends, so
 * the references handed out stay valid. Lookups walk the entries in order and take the first
 * match, falling back to a default instead of failing.
 */
#include "progress/mentors/WardStateTagSettings.h"

#include "core/utils/log/Logg.h"

namespace Vorl {

namespace {
using engine::Color;
}  // namespace

const WardStateTagSettings& WardStateTagSettings::Shared() {
  static const WardStateTagSettings shared{{
      {WardTagType::Default, Color::FromBytes(0xff, 0xff, 0xff), Color::FromBytes(0x7a, 0x5c, 0xa8)},
      {WardTagType::New, Color::FromBytes(0xff, 0xff, 0xff), Color::FromBytes(0x2e, 0xb8, 0x72)},
      {WardTagType::DailyInactive, Color::FromBytes(0xff, 0xff, 0xff), Color::FromBytes(0xe0, 0x5a, 0x6a)},
      {WardTagType::PointsToTargetLeague, Color::FromBytes(0x4a, 0x2a, 0x00), Color::FromBytes(0xff, 0xd1, 0x66)},
  }};
  return shared;
}

const WardStateTagSetting& WardStateTagSettings::GetWardStateTagSettingsByType(WardTagType tagType) const {
  for (const auto& setting : settings)
    if (setting.tagType == tagType) return setting;
  // The type is logged as its number, so a value outside the enum's names can still be told apart.
  Logg::LogWarning("[WardStateTagSettings] Unable to find ward state tag for type:" + std::to_string(static_cast<int>(tagType)) +
                 ", default returned!");
  for (const auto& setting : settings)
    if (setting.tagType == WardTagType::Default) return setting;
  // It is static because the function returns a reference, which must outlive the call.
  static const WardStateTagSetting neutral{WardTagType::Default, Color::white(), Color::FromBytes(0x7a, 0x5c, 0xa8)};
  return neutral;
}

const WardLeagueIconsSettings& WardLeagueIconsSettings::Shared() {
  static const WardLeagueIconsSettings shared{
      {{1, "emoji:🥉"}, {2, "emoji:🥈"}, {3, "emoji:🥇"}, {4, "emoji:💎"}, {5, "emoji:👑"}}, "emoji:🎖️", "emoji:💰"};
  return shared;
}

const std::string& WardLeagueIconsSettings::GetLeagueIconByLevel(int32_t level) const {
  // Level 3 finds the third entry; level 0 or 6 matches none and gets the default icon.
  for (const auto& entry : icons)
    if (entry.leagueLevel == level) return entry.icon;
  return defaultIcon;
}

}  // namespace Vorl
