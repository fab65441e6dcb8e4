// Gallery samples of the task lists (a medal list with its super prize, a plain list), the
// daily-task card, and the sticker rush's header.
#include <memory>
#include <string>
#include <vector>

#include "net/records/TaskRecords.h"
#include "net/records/RewardRecords.h"
#include "engine/loop/Scene.h"
#include "gallery/WidgetShowcase.h"
#include "progress/pass/DailyTaskPanels.h"
#include "progress/pass/DailyTaskWidget.h"
#include "progress/pass/MultiQuestContextService.h"
#include "progress/pass/MultiQuestGroupItem.h"
#include "progress/pass/MultiQuestService.h"
#include "progress/pass/RewardTrackModel.h"
#include "progress/pass/RewardTrackViews.h"
#include "net/records/AlbumsRecords.h"
#include "progress/pass/StickerRushHeaderView.h"
#include "progress/pass/TaskButtons.h"
#include "progress/pass/UserTaskWidgets.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

// Feeds made-up tasks, quests and reward levels to the progress widgets. SampleTask is the plain
// row from which SampleList builds a daily-task list and SampleGroup a quest group, while
// SampleTrack works out a ladder of reward levels from a few counts and SampleQuestChains fills a
// quest service in its constructor. Widgets are drawn after a sample's lambda has returned, so the
// objects they are given by raw pointer from these builders sit in function statics. A sample
// builds its data completely before it passes it to a widget.
struct SampleTask {
  uint32_t id;
  const char* title;
  const char* description;
  int total, done;
  uint64_t coins;
};

// The lists outlive every panel that shows them: they are kept to the end of the run.
DailyTaskContext* SampleList(const std::vector<SampleTask>& tasks, int collected) {
  // The optional starts with an empty vector inside, so records can be used at once, and an empty
  // task list gives an empty set of records, not an absent one.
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
  // Marks the first tasks as collected, and the second test stops at the end of the list: asking
  // for 5 out of 3 tasks marks 3.
  for (int i = 0; i < collected && i < static_cast<int>(records->size()); ++i) (*records)[i]->rewardCollected = true;
  auto list = std::make_shared<DailyTaskContext>(Config::TasksDataOf(records), DailyTaskType::Regular, nullptr, nullptr);
  // Called when the records are complete, collected flags included, so the statuses are worked out
  // from the final data.
  list->UpdateStatus();
  // The vector is made with new and is not destroyed at exit, so the lists are not torn down after
  // other statics they might use. Each call adds a list, and the raw pointer returned below is
  // valid because this vector shares ownership.
  static auto& kept = *new std::vector<std::shared_ptr<DailyTaskContext>>();
  kept.push_back(list);
  return list.get();
}

WidgetSample Tasks() {
  return {"Daily tasks", {"Widgets/hdpi/DailyTasksPanelWithSuperPrize", "Widgets/hdpi/DailyTasksPanelDefault"},
          [](const std::vector<engine::SceneObject*>& made) {
            // The rows cover the three stages of progress: 3 of 3 done, 2 of 5 under way and 0 of
            // 1 not begun. Nothing is collected, so the finished task still has its reward
            // waiting.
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
            // With one task collected, the records give a card for each later stage: the gift task
            // is done and collected, the spin task is done but not collected, and the chat task
            // stands at 1200 of 1500.
            DailyTaskContext* list = SampleList({{11, "Gift giver", "Send 3 gifts in rooms", 3, 3, 150},
                                                 {12, "Lucky spin", "Spin the wheel of fortune", 1, 1, 40},
                                                 {13, "Chatty", "Write 1500 words in chats", 1500, 1200, 90}},
                                                1);
            auto options = std::make_shared<Config::DailyTaskOptions>();
            options->giftsId = {5, 6};
            // Reaches through the list to the stored record and adds the options after the list
            // was built. The cast is not checked at run time: it relies on SampleList having made
            // its records as plain DailyTaskData.
            std::static_pointer_cast<Config::DailyTaskView<Config::DailyTaskData>>(list->dailyTasks()[2]->taskData())->task()->options = options;
            // Shows the list back to front, so the third task gets the first card. The order needs
            // an entry for each prefab named above, because the loop below runs over the created
            // objects.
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
            // The level is copied into the model here, so its points and prizes have to be
            // complete before this line.
            model.levels.push_back(level);
            // A hostile collection name shows as typed inside the styled sentence.
            Albums::Collection set;
            set.collectionId = 7;
            set.name = "Ocean <b>Friends</b>";
            // The id is worked out from the size before the sticker is added, so Crab gets 70 and
            // Turtle, the fifth, gets 74.
            for (const char* name : {"Crab", "Whale", "Octopus", "Seahorse", "Turtle"}) set.stickers.push_back({static_cast<int32_t>(set.stickers.size() + 70), name});
            // The 7 repeats set.collectionId and must follow it. The level's currentPoints above
            // is also 7, but that is a separate number.
            if (auto* header = made[0]->FindComponent<StickerRushHeaderView>()) header->Initialize(model, 7, &set);
          }};
}

// A quest group kept to the end of the run; `type` picks the room kind.
MultiQuestContextService* SampleGroup(DailyTaskType type, const char* title, const char* color, const std::vector<SampleTask>& tasks) {
  auto config = std::make_shared<Config::MultiQuestsConfig>();
  // Creates the empty quest list inside the optional before anything is pushed. A group without
  // tasks, such as the second one in MultiQuests, then has an empty list instead of none.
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
    // The row's coins field is used as an amount of energy here, so "First kiss" gives 15 energy
    // and no coins.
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
  // The lambda captures the shared pointer by value, so the config lives as long as the service
  // that may ask for it, and each request gets the same object.
  kept.push_back(std::make_shared<MultiQuestContextService>(config->tasksData(), group, nullptr, nullptr, [config] { return config; }));
  // The pointer stays good when later groups make the vector grow, because only the shared
  // pointers move and not the services they own.
  return kept.back().get();
}

WidgetSample MultiQuests() {
  return {"Quest chains", {"Widgets/hdpi/MultiQuestGroupItem", "Widgets/hdpi/MultiQuestGroupItem", "Widgets/hdpi/MultiQuestTasksPanel"},
          [](const std::vector<engine::SceneObject*>& made) {
            MultiQuestContextService* bottle = SampleGroup(DailyTaskType::MultiBottleRoom, "Bottle Adventure", "#8e5bd6",
                                                           {{21, "First kiss", "Get a vorl at the table", 1, 1, 15},
                                                            {22, "Charmer", "Get 10 vorls from different players", 10, 4, 30}});
            // A group without quests, so the second row shows how a chain with nothing in it
            // looks.
            MultiQuestContextService* tod = SampleGroup(DailyTaskType::MultiToDRoom, "Truth or Dare", "#ff3d77", {});
            // Picks the quest at 4 of 10, as quest 21 is already complete. It is done before the
            // row and the tasks panel are initialised, and since both use this one service they
            // agree on the active quest.
            bottle->SetActiveTask(22);
            if (auto* row = made[0]->FindComponentInChildren<MultiQuestGroupItem>(true)) row->Initialize(bottle, nullptr);
            if (auto* row = made[1]->FindComponentInChildren<MultiQuestGroupItem>(true)) row->Initialize(tod, nullptr);
            if (auto* panel = made[2]->FindComponentInChildren<MultiQuestTasksPanel>(true)) {
              // The group's info goes in first, and Initialize then brings the quests of the same
              // service.
              panel->Setup(bottle->questsGroupInfo());
              panel->Initialize(bottle->context(), nullptr);
            }
          }};
}

WidgetSample UserTasks() {
  return {"Player tasks",
          {"Widgets/hdpi/NoviceTaskWidget", "Widgets/hdpi/NoviceTaskWidget", "Widgets/hdpi/UserTaskWidget", "Widgets/hdpi/DailyTaskSuperPrizePanel"},
          [](const std::vector<engine::SceneObject*>& made) {
            // Three tasks are made at once and none is added later, so the elements never move and
            // the read-only wrappers below can go on referring to them. A second run overwrites
            // the same three.
            static auto& tasks = *new std::vector<Task>(3);
            tasks[0].taskId = 1;
            tasks[0].title = "Make a friend";
            tasks[0].isCanCancel = true;
            tasks[0].subtasks = {{"gift", 1, "Send a gift to a new friend", 3, {5}}};
            tasks[0].prizes = {{ProductType::Coins, 60}};
            tasks[1].taskId = 2;
            tasks[1].title = "First vorl";
            tasks[1].isFinished = true;
            tasks[1].subtasks = {{"vorl", 1, "Get a vorl at the table", 1, {}}};
            tasks[1].prizes = {{ProductType::Chance, 2}};
            tasks[2].taskId = 3;
            tasks[2].title = "A star of the evening";
            tasks[2].isCanCancel = true;
            // The subtasks stand at three stages: 0 of 3 rooms, 2 of 5 gifts and 4 of 4 lines. The
            // last text has tags in it, to show how the card draws them.
            tasks[2].subtasks = {{"a", 0, "Enter 3 different rooms", 3, {}},
                                 {"b", 2, "Receive 5 gifts", 5, {4}},
                                 {"c", 4, "Write <b>4</b> lines in chat", 4, {}}};
            tasks[2].prizes = {{ProductType::Coins, 250}};
            for (int i = 0; i < 2; ++i)
              if (auto* card = made[i]->FindComponentInChildren<NoviceTaskWidget>(true)) card->SetTask(TaskReadOnly(tasks[i]));
            if (auto* card = made[2]->FindComponentInChildren<UserTaskWidget>(true)) card->SetTask(TaskReadOnly(tasks[2]));
            auto prize = std::make_shared<PrizesBasic>();
            // Products are written here with the count first and the type second, the opposite of
            // the task prizes above, which begin with the type.
            prize->products.push_back({500, ProductType::Coins});
            // Adds one default good beside the coins, so the panel gets a prize with both kinds of
            // content.
            prize->goods.emplace_back();
            if (auto* panel = made[3]->FindComponentInChildren<DailyTaskSuperPrizePanel>(true)) panel->Initialize(prize);
          }};
}

// A quest-chain service with a bottle group of one finished quest and the active one.
struct SampleQuestChains : MultiQuestService {
  // Fills the base class's own members directly. The two have to agree: the type put into _order
  // is also the key of its service in the map.
  SampleQuestChains() {
    auto config = std::make_shared<Config::MultiQuestsConfig>();
    config->quests.emplace();
    // Quest 31 comes out complete at 1 of 1, and quest 32 is under way at 4 of 10.
    for (uint32_t id : {31u, 32u}) {
      auto d = std::make_shared<Config::MultiDailyTaskData>();
      d->taskId = id;
      d->enabled = true;
      d->title = id == 31 ? "First kiss" : "Charmer";
      d->totalStages = id == 31 ? 1 : 10;
      d->completedStages = id == 31 ? 1 : 4;
      config->quests->push_back(d);
    }
    Config::MultiQuestsGroupInfo group;
    group.type = DailyTaskType::MultiBottleRoom;
    _order.push_back(group.type);
    _dailyTaskContextServices[group.type] = std::make_unique<MultiQuestContextService>(config->tasksData(), group, nullptr, nullptr, [config] { return config; });
    // Possible only once the service is in the map, and the id has to be one of those made in the
    // loop above.
    _dailyTaskContextServices[group.type]->SetActiveTask(32);
  }
};

WidgetSample TaskButtons() {
  return {"Task buttons", {"Widgets/hdpi/MultiQuestRoomButton", "Widgets/hdpi/MultiQuestRoomButton", "Widgets/hdpi/DailyTaskButton"},
          [](const std::vector<engine::SceneObject*>& made) {
            // Both room buttons are given the address of this one service, so it is static and is
            // not destroyed at exit.
            static auto& service = *new SampleQuestChains();
            if (auto* button = made[0]->FindComponentInChildren<MultiQuestRoomButton>(true))
              button->Initialize(&service, RoomPlayTypeEnum::bottleRoom, nullptr, nullptr);
            if (auto* button = made[1]->FindComponentInChildren<MultiQuestRoomButton>(true)) {
              // The service holds a bottle group only, so this button is asked for a room kind
              // that has no chain in it.
              button->Initialize(&service, RoomPlayTypeEnum::todRoom, nullptr, nullptr);
            }
            if (auto* button = made[2]->FindComponentInChildren<DailyTaskButton>(true)) button->SetCount(3);
          }};
}

// A track kept to the end of the run: `full` levels reached, the first `received` taken.
RewardTrackModel* SampleTrack(RewardTrackEventType type, int count, int full, int received) {
  // Holds unique pointers, so a track stays at its address when later calls make the vector grow,
  // and the raw pointers handed out earlier remain valid.
  static auto& kept = *new std::vector<std::unique_ptr<RewardTrackModel>>();
  Config::RewardTrackEventConfig config;
  kept.push_back(std::make_unique<RewardTrackModel>(config, type));
  RewardTrackModel* model = kept.back().get();
  model->finishTimestamp = 0;
  // Both totals are constants that fit the track of 8 levels with 3 full: 3 * 10 + 4 = 34 points
  // out of 8 * 10 = 80.
  model->currentPoints = 34;
  model->maxPoints = 80;
  for (int i = 0; i < count; ++i) {
    RewardTrackLevel level;
    level.level = i + 1;
    level.points = 10;
    // Levels before `full` have all their 10 points, the level at `full` has 4 and later ones have
    // none. With full = 3, levels 1 to 3 are complete, level 4 stands at 4 and level 5 at 0. The
    // progress below must match these points, 4 of 10 being 0.4.
    level.currentPoints = i < full ? 10 : i == full ? 4 : 0;
    level.progress = i < full ? 1.0f : i == full ? 0.4f : 0.0f;
    // The received test comes first, because a received level is also a full one and would
    // otherwise show as available. With full = 3 and received = 1, level 1 is received, levels 2
    // and 3 are available and the rest are locked. Keep `received` no greater than `full`, or a
    // level without all its points is marked as taken.
    level.status = i < received ? Config::RewardTrackRewardStatus::received
                   : i < full   ? Config::RewardTrackRewardStatus::available
                                : Config::RewardTrackRewardStatus::locked;
    level.isLastLevel = i == count - 1;
    // The current level is the first one that is not full. When `full` equals `count`, no level is
    // current.
    level.isCurrentLevel = i == full;
    level.prizes = std::make_shared<PrizesBasic>();
    // Coins grow by 50 with each level: 50 for level 1 and 400 for level 8.
    level.prizes->products.push_back({static_cast<uint64_t>(50 * (i + 1)), ProductType::Coins});
    // Each third level gets a second product, so the views also show a step with two prizes:
    // levels 3 and 6 on a track of 8, and only level 3 on a track of 5.
    if (i % 3 == 2) level.prizes->products.push_back({2, ProductType::Chance});
    model->levels.push_back(level);
  }
  return model;
}

WidgetSample RewardTrack() {
  return {"Reward track", {"Widgets/hdpi/RewardTrackView", "Widgets/hdpi/RewardTrackDialogInfoView"},
          [](const std::vector<engine::SceneObject*>& made) {
            // One track feeds both views, by pointer and by reference, so the ladder and the
            // dialog's info show the same standing.
            RewardTrackModel* ocean = SampleTrack(RewardTrackEventType::Ocean, 8, 3, 1);
            if (auto* view = made[0]->FindComponentInChildren<RewardTrackView>(true)) view->Initialize(ocean, nullptr, nullptr, false);
            if (auto* info = made[1]->FindComponentInChildren<RewardTrackDialogInfoView>(true)) info->Initialize(*ocean, true, nullptr);
          }};
}

WidgetSample StickerRushLadder() {
  return {"Sticker rush ladder", {"Widgets/hdpi/StickerRushView"}, [](const std::vector<engine::SceneObject*>& made) {
            // Gives level 1 received, level 2 available and levels 3 to 5 locked, with level 3
            // current at 4 of its 10 points.
            RewardTrackModel* rush = SampleTrack(RewardTrackEventType::StickerRush, 5, 2, 1);
            if (auto* view = made[0]->FindComponentInChildren<StickerRushView>(true)) view->Initialize(rush, nullptr, nullptr, false);
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("RewardTrack", RewardTrack())
VORL_WIDGET_SAMPLE("StickerRushLadder", StickerRushLadder())
VORL_WIDGET_SAMPLE("UserTasks", UserTasks())
VORL_WIDGET_SAMPLE("TaskButtons", TaskButtons())
VORL_WIDGET_SAMPLE("MultiQuests", MultiQuests())
VORL_WIDGET_SAMPLE("DailyTasks", Tasks())
VORL_WIDGET_SAMPLE("DailyTaskCards", DailyTaskCards())
VORL_WIDGET_SAMPLE("StickerRush", StickerRush())

}  // namespace Vorl::UI::GallerySamples
