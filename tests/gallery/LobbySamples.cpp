// Gallery samples of the lobby in the states a player meets: the first show of a new player, the
// lobby after a few rooms with the features the player has reached, the first show of a new game
// with its hint pointing at the button, and the mentor's and the masters' hints, whose buttons
// and hints follow the mentors' controllers in the shared record.
#include <string>
#include <vector>

#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "net/records/MastersRecords.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/loop/Scene.h"
#include "gallery/GalleryRecords.h"
#include "ui/framework/Gallery.h"
#include "progress/mentors/FreeMentorsController.h"
#include "progress/mentors/MastersController.h"
#include "progress/mentors/MentorsService.h"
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
// With `masters`, the masters' module is on with those settings.
std::any LobbyOf(const LobbyPlayer& sample, bool superVip, const std::vector<const char*>& modules, const char* masters = nullptr) {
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
  if (masters) list.push_back({"masters", true, {masters}});
  registry.UpdateModules(list);
  return std::any(LobbyScreen::Facts{sample.name, sample.coins, sample.leagueLevel, ""});
}

// A mentor with new mentees (the sample's options switch the free mentors on, so the mentors'
// button shows), and the options gave their count.
std::shared_ptr<Game> MentorRecord() {
  auto game = std::make_shared<Game>();
  auto config = std::make_shared<Config::MentorsConfig>();
  config->statisticsData = std::make_shared<Config::MentorStats>();
  config->statisticsData->newWardsAmount = 3;
  game->mentorsService->Initialize(config);
  return game;
}

// A master whose assignments are on: the masters' button and its first-time tutorial.
std::shared_ptr<Game> MastersRecord() {
  auto game = std::make_shared<Game>();
  game->mastersController->enabled = true;
  return game;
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

// A mentor back in the lobby: the bubble over the mentors' button says the mentees wait.
VORL_GALLERY_SAMPLE(LobbyScreen, "mentor_hint",
                    [] { return LobbyOf({"Mira", 5, 64, 21, 2'400}, true, {"daily_quests", "free_mentor"}); })
VORL_GALLERY_RECORD(LobbyScreen, "mentor_hint", MentorRecord)

// The masters' tutorial: the shadow with the masters' button lifted above it, and its hint.
VORL_GALLERY_SAMPLE(LobbyScreen, "masters_hint", [] {
  return LobbyOf({"Mira", 5, 64, 21, 2'400}, true, {"daily_quests"}, R"({"showLobbyButton":true})");
})
VORL_GALLERY_RECORD(LobbyScreen, "masters_hint", MastersRecord)

}  // namespace Vorl::UI::GallerySamples
