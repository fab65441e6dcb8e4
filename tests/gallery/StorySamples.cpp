// The story's screen as a player in energy mode first sees it: the story lobby of the sandbox's
// story. The gallery has no content server, so the scene's skeleton does not load and the lobby
// says so above its play button. Then the gallery's photo tiles in each of their states.
#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "games/story/SaveTheGirlController.h"
#include "games/story/SaveTheGirlLevelsDialog.h"
#include "games/story/SaveTheGirlScreen.h"
#include "sandbox/StoryRoutes.h"
#include "net/records/SaveTheGirlRecords.h"
#include "gallery/GalleryRecords.h"
#include "gallery/WidgetShowcase.h"
#include "games/story/StgPhotoGallery.h"
#include "games/story/StgPlayView.h"
#include "games/story/StgRoomButton.h"
#include "games/story/StgSceneProgressBar.h"
#include "net/records/TaskRecords.h"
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

// The room's story tile: energy mode with a reward waiting, the improved tile with the quest
// being done, and hidden-quest mode without one.
WidgetSample StoryRoomButtons() {
  return {"Story room buttons", {"Widgets/hdpi/StgRoomButton", "Widgets/hdpi/StgRoomButton", "Widgets/hdpi/StgRoomButton"},
          [](const std::vector<engine::SceneObject*>& made) {
            static auto& tasks = *new DailyTaskStgService();
            static auto& hidden = *new DailyTaskHiddenStgService();
            const nlohmann::json story{
                {"improvedRoomButtonEnabled", true},
                {"energy", {{"isEnabled", true}, {"maxEnergy", 10}}},
                {"tasks_data", {{{"id", 11}, {"enabled", true}, {"title", "Roses"}, {"total_stages", 3}, {"completed_stages", 1}},
                                {{"id", 12}, {"enabled", true}, {"title", "Dance"}, {"total_stages", 2}, {"completed_stages", 2}}}}};
            Config::ModulesConfig::instance().Setup();
            Config::ModulesConfig::instance().UpdateModules({{"save_the_girl", true, {story.dump()}}});
            tasks.Initialize();
            tasks.active = true;
            auto buttonOf = [&](size_t i) { return made[i]->FindComponent<StgRoomButton>(); };
            tasks.SetTask(nullptr);
            if (auto* b = buttonOf(0)) b->Initialize(&hidden, &tasks, nullptr, nullptr);
            const auto config = GameConfig::ModuleConfig<Config::SaveTheGirlConfig>();
            const Config::DailyTaskView<Config::SaveTheGirlDailyTaskData> task(config && config->tasks ? config->tasks->front() : nullptr);
            tasks.SetTask(&task);
            if (auto* b = buttonOf(1)) b->Initialize(&hidden, &tasks, nullptr, nullptr);
            tasks.active = false;
            hidden.active = true;
            if (auto* b = buttonOf(2)) b->Initialize(&hidden, &tasks, nullptr, nullptr);
            tasks.Clear();
          }};
}

// The stage bar of a four-stage scene with two stages reached, and a row of rating stars lit up
// to three.
WidgetSample StoryStageBarAndStars() {
  return {"Story stage bar and stars",
          {"Widgets/hdpi/Story/StgSceneProgressBar", "Widgets/hdpi/Story/StgRateStar", "Widgets/hdpi/Story/StgRateStar",
           "Widgets/hdpi/Story/StgRateStar", "Widgets/hdpi/Story/StgRateStar", "Widgets/hdpi/Story/StgRateStar"},
          [](const std::vector<engine::SceneObject*>& made) {
            if (auto* bar = made[0]->FindComponent<StgSceneProgressBar>()) {
              bar->CreateProgressPiece(4);
              bar->IncreaseProgress();
              bar->IncreaseProgress();
            }
            for (size_t i = 1; i < made.size(); ++i)
              if (auto* star = made[i]->FindComponent<StgRateStar>()) {
                star->Init(static_cast<int>(i), nullptr);
                star->SetLightStar(i <= 3);
              }
          }};
}

// A free choice and a paid one of 50 coins with its hot mark and photo; then a level cover in each
// of its states: open, done and closed.
WidgetSample StoryChoicesAndCovers() {
  return {"Story choices and levels",
          {"Widgets/hdpi/Story/StgChoiceButton", "Widgets/hdpi/Story/StgChoiceButton", "Widgets/hdpi/Story/StgSceneCover",
           "Widgets/hdpi/Story/StgSceneCover", "Widgets/hdpi/Story/StgSceneCover"},
          [](const std::vector<engine::SceneObject*>& made) {
            auto paid = std::make_shared<Config::PaywallData>();
            paid->isPhotoIncluded = true;
            paid->cost = std::make_shared<ProductBasic>();
            paid->cost->id = ProductType::Coins;
            paid->cost->count = 50;
            if (auto* b = made[0]->FindComponent<StgButton>()) b->Init(0, nullptr, nullptr, true);
            if (auto* b = made[1]->FindComponent<StgButton>()) b->Init(1, paid, nullptr, true);
            const Config::SceneStgState states[] = {Config::SceneStgState::Available, Config::SceneStgState::Complete,
                                                    Config::SceneStgState::Unavailable};
            for (size_t i = 0; i < 3; ++i) {
              Config::StgScene scene;
              scene.id = "scene_" + std::to_string(i + 1);
              scene.title = i == 0 ? "The storm" : "The first date";
              scene.state = states[i];
              if (auto* cover = made[i + 2]->FindComponent<StgSceneCover>()) cover->Init(scene, nullptr);
            }
          }};
}

}  // namespace

VORL_GALLERY_RECORD(SaveTheGirlScreen, "lobby", StoryRecord)
VORL_GALLERY_RECORD(SaveTheGirlLevelsDialog, "levels", StoryRecord)
VORL_WIDGET_SAMPLE("StoryPhotoTiles", StoryPhotoTiles())
VORL_WIDGET_SAMPLE("StoryRoomButtons", StoryRoomButtons())
VORL_WIDGET_SAMPLE("StoryStageBarAndStars", StoryStageBarAndStars())
VORL_WIDGET_SAMPLE("StoryChoicesAndCovers", StoryChoicesAndCovers())

}  // namespace Vorl::UI::GallerySamples
