// Gallery samples of the task lists (a medal list with its super prize, a plain list), the
// daily-task card, and the sticker rush's header.
#include <memory>
#include <string>
#include <vector>

#include "data/config/TaskRecords.h"
#include "data/player/RewardRecords.h"
#include "engine/loop/Scene.h"
#include "gallery/WidgetShowcase.h"
#include "progress/pass/DailyTaskPanels.h"
#include "progress/pass/DailyTaskWidget.h"
#include "progress/pass/MultiQuestContextService.h"
#include "progress/pass/MultiQuestGroupItem.h"
#include "progress/pass/RewardTrackModel.h"
#include "progress/pass/StickerRushHeaderView.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

struct SampleTask {
  uint32_t id;
  const char* title;
  const char* description;
  int total, done;
  uint64_t coins;
};

// The lists outlive every panel that shows them: they are kept to the end of the run.
DailyTaskContext* SampleList(const std::vector<SampleTask>& tasks, int collected) {
  std::optional<std::vector<std::shared_ptr<Config::DailyTaskData>>> records{std::vector<std::shared_ptr<Config::DailyTaskData>>{}};
  for (const auto& t : tasks) {
    auto d = std::make_shared<Config::DailyTaskData>();
    d->taskId = t.id;
    d->enabled = true;
    d->type = DailyTaskType::Regular;
    d->title = t.title;
    d->description = t.description;
    d->totalStages = t.total;
    d->completedStages = t.done;
    d->prize = std::make_shared<PrizesBasic>();
    ProductBasic coins;
    coins.id = ProductType::Coins;
    coins.count = t.coins;
    d->prize->products.push_back(coins);
    records->push_back(d);
  }
  for (int i = 0; i < collected && i < static_cast<int>(records->size()); ++i) (*records)[i]->rewardCollected = true;
  auto list = std::make_shared<DailyTaskContext>(Config::TasksDataOf(records), DailyTaskType::Regular, nullptr, nullptr);
  list->UpdateStatus();
  static auto& kept = *new std::vector<std::shared_ptr<DailyTaskContext>>();
  kept.push_back(list);
  return list.get();
}

WidgetSample Tasks() {
  return {"Daily tasks", {"Widgets/hdpi/DailyTasksPanelWithSuperPrize", "Widgets/hdpi/DailyTasksPanelDefault"},
          [](const std::vector<engine::SceneObject*>& made) {
            DailyTaskContext* medals = SampleList({{1, "Warm up", "Spin the bottle 3 times", 3, 3, 50},
                                 {2, "Kiss time", "Get 5 vorls in rooms", 5, 2, 120},
                                 {3, "Generous", "Send a gift to <b>anyone</b>", 1, 0, 80}},
                                0);
            DailyTaskContext* plain = SampleList({{4, "Social", "Write in the room chat", 10, 7, 30}}, 0);
            auto prize = std::make_shared<PrizesBasic>();
            ProductBasic chance;
            chance.id = ProductType::Chance;
            chance.count = 5;
            prize->products.push_back(chance);
            if (auto* panel = made[0]->FindComponent<DailyTasksPanelWithSuperPrize>())
              panel->Initialize(medals, prize, nullptr, nullptr, nullptr);
            if (auto* panel = made[1]->FindComponent<DailyTasksPanelDefault>()) panel->Initialize(plain, nullptr);
          }};
}

WidgetSample DailyTaskCards() {
  return {"Daily task cards", {"Widgets/hdpi/DailyTaskWidget", "Widgets/hdpi/DailyTaskWidget", "Widgets/hdpi/DailyTaskWidget"},
          [](const std::vector<engine::SceneObject*>& made) {
            DailyTaskContext* list = SampleList({{11, "Gift giver", "Send 3 gifts in rooms", 3, 3, 150},
                                                 {12, "Lucky spin", "Spin the wheel of fortune", 1, 1, 40},
                                                 {13, "Chatty", "Write 1500 words in chats", 1500, 1200, 90}},
                                                1);
            auto options = std::make_shared<Config::DailyTaskOptions>();
            options->giftsId = {5, 6};
            std::static_pointer_cast<Config::DailyTaskView<Config::DailyTaskData>>(list->dailyTasks()[2]->taskData())->task()->options = options;
            const std::vector<int> order = {2, 1, 0};
            for (size_t i = 0; i < made.size(); ++i)
              if (auto* card = made[i]->FindComponent<DailyTaskWidget>()) card->Init(list->dailyTasks()[order[i]], nullptr, nullptr, nullptr, {1, 1, 1, 1});
          }};
}

WidgetSample StickerRush() {
  return {"Sticker rush", {"Widgets/hdpi/StickerRushHeader"}, [](const std::vector<engine::SceneObject*>& made) {
            Config::RewardTrackEventConfig config;
            RewardTrackModel model(config, RewardTrackEventType::StickerRush);
            model.finishTimestamp = 0;
            RewardTrackLevel level;
            level.level = 3;
            level.points = 12;
            level.currentPoints = 7;
            level.isCurrentLevel = true;
            level.prizes = std::make_shared<PrizesBasic>();
            ProductBasic coins;
            coins.id = ProductType::Coins;
            coins.count = 300;
            level.prizes->products.push_back(coins);
            model.levels.push_back(level);
            // A hostile collection name shows as typed inside the styled sentence.
            if (auto* header = made[0]->FindComponent<StickerRushHeaderView>()) header->Initialize(model, 7, "Ocean <b>Friends</b>");
          }};
}

// A quest group kept to the end of the run; `type` picks the room kind.
MultiQuestContextService* SampleGroup(DailyTaskType type, const char* title, const char* color, const std::vector<SampleTask>& tasks) {
  auto config = std::make_shared<Config::MultiQuestsConfig>();
  config->quests.emplace();
  for (const auto& t : tasks) {
    auto d = std::make_shared<Config::MultiDailyTaskData>();
    d->taskId = t.id;
    d->enabled = true;
    d->taskType = type;
    d->title = t.title;
    d->description = t.description;
    d->totalStages = t.total;
    d->completedStages = t.done;
    d->prize = std::make_shared<PrizesBasic>();
    ProductBasic energy;
    energy.id = ProductType::EnergyStg;
    energy.count = t.coins;
    d->prize->products.push_back(energy);
    config->quests->push_back(d);
  }
  Config::MultiQuestsGroupInfo group;
  group.type = type;
  group.title = title;
  group.color = color;
  group.description = "Spin the bottle in rooms to open this chain of quests";
  group.superPrize = std::make_shared<PrizesBasic>();
  static auto& kept = *new std::vector<std::shared_ptr<MultiQuestContextService>>();
  kept.push_back(std::make_shared<MultiQuestContextService>(config->tasksData(), group, nullptr, nullptr, [config] { return config; }));
  return kept.back().get();
}

WidgetSample MultiQuests() {
  return {"Quest chains", {"Widgets/hdpi/MultiQuestGroupItem", "Widgets/hdpi/MultiQuestGroupItem", "Widgets/hdpi/MultiQuestTasksPanel"},
          [](const std::vector<engine::SceneObject*>& made) {
            MultiQuestContextService* bottle = SampleGroup(DailyTaskType::MultiBottleRoom, "Bottle Adventure", "#8e5bd6",
                                                           {{21, "First kiss", "Get a vorl at the table", 1, 1, 15},
                                                            {22, "Charmer", "Get 10 vorls from different players", 10, 4, 30}});
            MultiQuestContextService* tod = SampleGroup(DailyTaskType::MultiToDRoom, "Truth or Dare", "#ff3d77", {});
            bottle->SetActiveTask(22);
            if (auto* row = made[0]->FindComponentInChildren<MultiQuestGroupItem>(true)) row->Initialize(bottle, nullptr);
            if (auto* row = made[1]->FindComponentInChildren<MultiQuestGroupItem>(true)) row->Initialize(tod, nullptr);
            if (auto* panel = made[2]->FindComponentInChildren<MultiQuestTasksPanel>(true)) {
              panel->Setup(bottle->questsGroupInfo());
              panel->Initialize(bottle->context(), nullptr);
            }
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("MultiQuests", MultiQuests())
VORL_WIDGET_SAMPLE("DailyTasks", Tasks())
VORL_WIDGET_SAMPLE("DailyTaskCards", DailyTaskCards())
VORL_WIDGET_SAMPLE("StickerRush", StickerRush())

}  // namespace Vorl::UI::GallerySamples
