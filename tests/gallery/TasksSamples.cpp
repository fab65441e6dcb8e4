// Gallery records of the player's own task lists and of the events' gallery: three tasks, one done
// and waiting for its prize, one half way through its two steps, one just taken, each with its
// prizes, so the pictures show the cards as a player with tasks sees them (the task list, and the
// novice tab of the daily tasks' list); and the win streak, the ocean and space tracks and the
// sticker rush running for two more days, each a banner of the events' gallery.
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "data/player/PlayerStats.h"
#include "data/player/Tasks.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/progress/DailyTasksListDialog.h"
#include "dialogs/progress/EventGalleryDialog.h"
#include "dialogs/progress/TasksListDialog.h"
#include "engine/loop/Scene.h"
#include "gallery/GalleryRecords.h"
#include "net/backend/ServerTime.h"
#include "progress/pass/RewardTrackService.h"

namespace Vorl::FeatureDialogs {
namespace {

Task GalleryTask(uint32_t id, const std::string& title, bool finished, std::vector<Subtask> steps, uint64_t coins) {
  Task task;
  task.taskId = id;
  task.title = title;
  task.isFinished = finished;
  task.inProgress = !finished;
  task.isCanCancel = !finished;
  task.subtasks = std::move(steps);
  Products prize;
  prize.type = ProductType::Coins;
  prize.count = coins;
  task.prizes.push_back(prize);
  Products chances;
  chances.type = ProductType::Chance;
  chances.count = 2;
  task.prizes.push_back(chances);
  return task;
}

std::shared_ptr<Game> TasksRecord() {
  auto game = std::make_shared<Game>();
  // The player lives on the scene like the app's own; the picture's scene outlives nothing here.
  auto* stats = engine::SceneObject::Create("GalleryPlayer")->MakeComponent<PlayerStats>();
  stats->tasks().tasks = {
      GalleryTask(101, "Send 3 gifts", true, {{"gifts", 3, "Send gifts", 3, {}}}, 150),
      GalleryTask(102, "Play in rooms", false, {{"rounds", 4, "Play rounds", 10, {}}, {"kisses", 1, "Kiss players", 3, {}}}, 300),
      GalleryTask(103, "Make friends", false, {{"friends", 0, "Add friends", 2, {}}}, 80),
  };
  game->playerStats = stats;
  return game;
}

std::shared_ptr<Game> EventsRecord() {
  auto game = std::make_shared<Game>();
  if (Network::ServerTime::time() == 0) Network::ServerTime::Initialize(1'700'000'000);
  const std::string end = std::to_string(Network::ServerTime::time() + 2 * 86400);
  std::string tracks = R"({"eventList":[)";
  for (int type = 1; type <= 3; ++type)
    tracks += std::string(type > 1 ? "," : "") + R"({"isEnabled":true,"type":)" + std::to_string(type) + R"(,"finishTimestamp":)" + end +
              R"(,"targetProductId":76,"hasReward":)" + (type == 2 ? "true" : "false") + "}";
  tracks += "]}";
  auto& modules = Config::ModulesConfig::instance();
  modules.Setup();
  modules.UpdateModules({{"win_streak", true, {R"({"endTime":)" + end + R"(,"status":1})"}}, {"reward_track", true, {tracks}}});
  if (game->rewardTrackService) game->rewardTrackService->Initialize();
  return game;
}

}  // namespace

VORL_GALLERY_RECORD(EventGalleryDialog, "default", EventsRecord)
VORL_GALLERY_RECORD(TasksListDialog, "default", TasksRecord)
VORL_GALLERY_RECORD(DailyTasksListDialog, "default", TasksRecord)

}  // namespace Vorl::FeatureDialogs
