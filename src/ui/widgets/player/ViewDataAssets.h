#pragma once
// Small tables shipped with the app that map a state, type or level to the sprites and colours
// its views show. Each lookup takes the first entry with the asked key and, unless said otherwise,
// falls back to the first entry. Sprites are written as an Image shows them ("emoji:🥇").
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "net/records/ProfileConfigRecords.h"
#include "engine/ui/Gradient.h"

namespace Vorl::Widgets {

enum class VipSystemBadgeSize { Small = 0, Medium = 1, Big = 2, BigBadge = 3 };

struct VipSystemBadgeInfo {
  int level = 0;
  std::string smallSprite;
  std::string mediumSprite;
  std::string bigSprite;
  std::string bigBadgeSprite;
};

class VipSystemBadgeData {
 public:
  std::vector<VipSystemBadgeInfo> _badgeInfos;
  // None for a size outside the four or an empty table.
  std::optional<std::string> GetSprite(int level, VipSystemBadgeSize size) const;
  // A prefab's table by level, one picture for every size: "2=emoji:🥉;5=emoji:🥈".
  static VipSystemBadgeData Parse(const std::string& text);
};

enum class ToDViewResourceType { FAIL = 0, TRUTH = 1, DARE = 2 };
enum class ToDIconSize { SMALL = 0, BIG = 1 };

struct ToDResourceViewInfo {
  ToDViewResourceType type = ToDViewResourceType::FAIL;
  std::string smallSprite;
  std::string bigSprite;
  engine::Gradient gradient;
};

class ToDViewResourceData {
 public:
  std::vector<ToDResourceViewInfo> _viewInfos;
  std::optional<std::string> GetSprite(ToDViewResourceType type, ToDIconSize size) const;
  const engine::Gradient* GetGradient(ToDViewResourceType type) const;
};

enum class WeddingsTopPlaceType { regular = 0, first = 1, second = 2, third = 3 };

struct WeddingsTopPlaceInfo {
  WeddingsTopPlaceType place = WeddingsTopPlaceType::regular;
  std::string placeIcon;
  std::string placeBackground;
};

class WeddingsTopPlaceData {
 public:
  std::vector<WeddingsTopPlaceInfo> _places;
  // None only for an empty table.
  const WeddingsTopPlaceInfo* GetPlaceInfo(WeddingsTopPlaceType placeType) const;
};

enum class BetResultState { lose = 0, notInvolved = 1, win = 2 };

struct FruitRouletteBetResultInfo {
  BetResultState state = BetResultState::lose;
  std::string sprite;
  std::string textColorHexCode;
  engine::Color strokeColor;
};

class FruitRouletteBetResultData {
 public:
  std::vector<FruitRouletteBetResultInfo> _betResultInfos;
  const FruitRouletteBetResultInfo* GetInfo(BetResultState state) const;
};

struct FruitRouletteWinnerTopPlaceInfo {
  engine::Color placeColor;
  engine::Color placeNumberColor;
};

class FruitRouletteWinnerTopPlaceData {
 public:
  static constexpr int maxPlace = 3;
  std::vector<FruitRouletteWinnerTopPlaceInfo> _placeInfos;
  // Places 1 to maxPlace use the entry at that position, every other place the first entry; a
  // table too short for the place also gives the first entry.
  const FruitRouletteWinnerTopPlaceInfo* GetInfo(int place) const;
};

struct HelixPlaceCupInfo {
  int place = 0;
  std::string cup;
};

class HelixPlaceCupsData {
 public:
  std::vector<HelixPlaceCupInfo> _cupInfos;
  const std::vector<HelixPlaceCupInfo>& cupInfos() const { return _cupInfos; }
};

using ::Vorl::AchievementMedalSlotType;

struct AchievementSlotViewInfo {
  AchievementMedalSlotType slotType = AchievementMedalSlotType::common;
  std::string lockedSprite;
};

class AchievementSlotsIconsContainer {
 public:
  std::vector<AchievementSlotViewInfo> _slotViewsInfo;
  // No fall-back: none for a slot type the table lacks.
  std::optional<std::string> GetLockedSlotSprite(AchievementMedalSlotType slotType) const;
};

}  // namespace Vorl::Widgets
