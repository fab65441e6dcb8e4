// The mini-games lobby as the options offer it: carrom first, a game that is coming soon after it;
// and in the spy game's edition, the bottle-or-spy choice with the spy game's hint.
#include <any>

#include "data/config/ModulesConfig.h"
#include "games/minigames/MiniGamesLobbyScreen.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

constexpr const char* kMiniGamesModule = R"({"imgUrl":"minigames/{resolution}/{game_type}_{image_type}.png","miniGames":[
  {"gameType":"carrom","gameTitle":"Carrom","isEnabled":true},
  {"gameType":"domino","gameTitle":"Domino <b>night</b>","isEnabled":true,"isComingSoon":true}]})";

std::any MiniGamesLobby() {
  auto& registry = Config::ModulesConfig::instance();
  registry.Setup();
  registry.UpdateModules({{"mini_games", true, {kMiniGamesModule}}});
  return std::any(MiniGames::MiniGamesLobbyShowParameters{});
}

constexpr const char* kSpyEditionModule = R"({"imgUrl":"","miniGames":[
  {"gameType":"spyfall","gameTitle":"Spy","isEnabled":true},
  {"gameType":"bottle","gameTitle":"Bottle","isEnabled":true}]})";

std::any MiniGamesLobbyWithSpyGame() {
  auto& registry = Config::ModulesConfig::instance();
  registry.Setup();
  registry.UpdateModules({{"mini_games", true, {kSpyEditionModule}}, {"spy_game", true, {R"({"unbanTime":0})"}}});
  return std::any(MiniGames::MiniGamesLobbyShowParameters{});
}

}  // namespace

VORL_GALLERY_SAMPLE(MiniGames::MiniGamesLobbyScreen, "default", MiniGamesLobby)
VORL_GALLERY_SAMPLE(MiniGames::MiniGamesLobbyScreen, "spy_hint", MiniGamesLobbyWithSpyGame)

}  // namespace Vorl::UI::GallerySamples
