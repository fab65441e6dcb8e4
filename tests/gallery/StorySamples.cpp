// The story's screen as a player in energy mode first sees it: the story lobby of the sandbox's
// story. The gallery has no content server, so the scene's skeleton does not load and the lobby
// says so above its play button. Then the gallery's photo tiles in each of their states.
#include "app/Game.h"
#include "data/config/ModulesConfig.h"
#include "games/story/SaveTheGirlController.h"
#include "games/story/SaveTheGirlScreen.h"
#include "sandbox/StoryRoutes.h"
#include "data/config/SaveTheGirlRecords.h"
#include "gallery/GalleryRecords.h"
#include "gallery/WidgetShowcase.h"
#include "games/story/StgPhotoGallery.h"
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

// A new locked photo, one for sale for 40 coins, and one the player has opened.
WidgetSample StoryPhotoTiles() {
  return {"Story photos", {"Widgets/hdpi/Story/StgPhotoTile", "Widgets/hdpi/Story/StgPhotoTile", "Widgets/hdpi/Story/StgPhotoTile"},
          [](const std::vector<engine::SceneObject*>& made) {
            std::vector<Config::StgPhotoData> photos(3);
            photos[0].photoId = "locked";
            photos[0].state = Config::StgPhotoState::Locked;
            photos[0].isNew = true;
            photos[1].photoId = "paid";
            photos[1].state = Config::StgPhotoState::Paid;
            photos[1].cost = std::make_shared<ProductBasic>();
            photos[1].cost->id = ProductType::Coins;
            photos[1].cost->count = 40;
            photos[2].photoId = "open";
            for (size_t i = 0; i < made.size(); ++i)
              if (auto* tile = made[i]->FindComponent<StgPhotoGalleryItem>()) tile->Init(photos[i], nullptr, i + 1);
          }};
}

}  // namespace

VORL_GALLERY_RECORD(SaveTheGirlScreen, "lobby", StoryRecord)
VORL_WIDGET_SAMPLE("StoryPhotoTiles", StoryPhotoTiles())

}  // namespace Vorl::UI::GallerySamples
