#pragma once
// How each rarity of a cosmetic good looks, and where the rarity of a frame, hat or icon is found.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"

namespace Vorl {
struct Artifact;
}
namespace Vorl::Albums {
struct Good;
}

namespace Vorl::Widgets {

// Shared with the server's rarity list; 0 is no rarity.
enum class Rarity {
  None = 0,
  Common = 1,
  Rare = 2,
  Epic = 3,
  Legendary = 4,
  Xxl = 5,
  Vip1 = 6,
  Vip2 = 7,
  Vip3 = 8,
  Vip4 = 9,
  Vip5 = 10,
  Vip6 = 11,
  Vip7 = 12,
  LeagueRare = 13,
  LeagueEpic = 14,
  LeagueLegendary = 15,
  Vip8 = 16,
};

struct RarityInfo {
  int id = 0;
  // Sprites as an Image shows them ("Sprites/flag.png", "emoji:🟣").
  std::string flag;
  std::string frame;
  std::string dialogBg;
  std::string arrow;
  // Read as 8-bit channels; kept here already divided by 255.
  engine::Color textColor = engine::Color::white();
};

// The app's built-in rarity table, read once from its settings file and kept for the process.
class FrameRarityData {
 public:
  std::vector<RarityInfo> rarityData;

  // None when the settings file is missing or is not a rarity table.
  static FrameRarityData* instance();
  // Replaces the process' table (tests); none makes the next read load the file again.
  static void SetInstanceForTests(const FrameRarityData* data);
  // The table in a settings file's text; none when the text is not one.
  static bool Parse(const std::string& text, FrameRarityData& out);

  const RarityInfo* Find(uint32_t rarity) const;

  // Frames, hats and icons take their rarity from the catalogue, every other kind carries its own.
  static uint32_t GetRarityOfGood(const Vorl::Artifact* good);
  // An album prize: by its kind (frame, hat, otherwise icon) and its item id.
  static uint32_t GetRarityOfGood(const Vorl::Albums::Good* good);
  static uint32_t GetFrameRarity(const std::string& id);
  static uint32_t GetHatRarity(const std::string& id);
  static uint32_t GetIconRarity(const std::string& id);

  static constexpr const char* kResourcePath = "Settings/FrameRarityData.json";
};

}  // namespace Vorl::Widgets
