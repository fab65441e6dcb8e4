// The story's screen as a player in energy mode first sees it: the story lobby of the sandbox's
// story. The gallery has no content server, so the scene's skeleton does not load and the lobby
// says so above its play button.
#include "app/Game.h"
#include "data/config/ModulesConfig.h"
#include "games/story/SaveTheGirlController.h"
#include "games/story/SaveTheGirlScreen.h"
#include "sandbox/StoryRoutes.h"
#include "gallery/GalleryRecords.h"
#include "net/backend/ServerTime.h"

namespace Vorl::UI::GallerySamples {
namespace {

std::shared_ptr<Game> StoryRecord() {
  auto game = std::make_shared<Game>();
  auto& registry = Config::ModulesConfig::instance();
  registry.Setup();
  sandbox::StoryWorld world;
  world.now = 1'800'000'000;
  Network::ServerTime::Initialize(world.now);
  registry.UpdateModules({{"save_the_girl", true, {world.ModuleParameters().dump()}}});
  game->saveTheGirlController->Initialize();
  return game;
}

}  // namespace

VORL_GALLERY_RECORD(SaveTheGirlScreen, "lobby", StoryRecord)

}  // namespace Vorl::UI::GallerySamples
