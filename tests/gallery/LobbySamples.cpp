// Gallery samples of the lobby in the states a player meets: the first show of a new player, the
// lobby after a few rooms with the features the player has reached, and the first show of a new
// game with its hint pointing at the button.
#include <string>
#include <vector>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/Profile.h"
#include "engine/loop/Scene.h"
#include "ui/framework/Gallery.h"
#include "ui/lobby/LobbyScreen.h"

namespace Vorl::UI::GallerySamples {
namespace {

struct LobbyPlayer {
  const char* name;
  uint32_t leagueLevel;
  uint64_t vorles;
  uint64_t gifts;
  uint64_t coins;
};

// The player state the panels read, and the facts the model shows from it.
std::any LobbyOf(const LobbyPlayer& sample, bool superVip, const std::vector<const char*>& modules) {
  auto* holder = engine::SceneObject::Create("Boot");
  auto* player = holder->MakeComponent<PlayerStats>();
  Profile& profile = player->profile();
  profile.firstName = sample.name;
  profile.leagueLevel = sample.leagueLevel;
  profile.vorlesCount = sample.vorles;
  profile.giftsCount = sample.gifts;
  player->money().Replace(sample.coins);
  holder->MakeComponent<GameConfig>()->superVipEnabled = superVip;
  auto& registry = Config::ModulesConfig::instance();
  registry.Setup();
  std::vector<Config::Module> list;
  for (const char* type : modules) list.push_back({type, true, {"{}"}});
  registry.UpdateModules(list);
  return std::any(LobbyScreen::Facts{sample.name, sample.coins, sample.leagueLevel, ""});
}

}  // namespace

// A new player's first lobby: no photo, nothing won yet, only the features every player has.
VORL_GALLERY_SAMPLE(LobbyScreen, "first_show", [] { return LobbyOf({"Mira", 0, 0, 0, 1'000}, false, {}); })

// After some rooms: daily tasks, guests and VIP are open, the counters have grown.
VORL_GALLERY_SAMPLE(LobbyScreen, "after_room",
                    [] { return LobbyOf({"Mira", 3, 27, 9, 1'180}, true, {"daily_quests"}); })

// Truth or dare has just opened: its play button carries the hint that says so.
VORL_GALLERY_SAMPLE(LobbyScreen, "with_hints",
                    [] { return LobbyOf({"Mira", 3, 27, 9, 1'180}, true, {"daily_quests", "truth_or_dare"}); })

}  // namespace Vorl::UI::GallerySamples
