// The activity column and the event banners beside the table, in the room screen's prefab: which
// buttons show for each state of the features and kind of room, and the banners' set, their
// timers and alert marks, and their turns every 15 s.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "games/minigames/CarromMatchPanels.h"
#include "games/minigames/MiniGameDailyTaskService.h"
#include "games/room_games/ToDCompetitionService.h"
#include "games/room_games/ToDDailyTaskService.h"
#include "games/room_games/ToDCompetitionRoomButton.h"
#include "games/room_games/ToDRoomButton.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "net/records/TaskProgressEventsRecords.h"
#include "net/records/TruthOrDareRecords.h"
#include "games/story/DailyTaskHiddenStgService.h"
#include "games/story/DailyTaskStgService.h"
#include "games/story/StgRoomButton.h"
#include "net/records/SaveTheGirlRecords.h"
#include "net/backend/ServerTime.h"
#include "progress/pass/RewardTrackService.h"
#include "progress/pass/WinStreakService.h"
#include "progress/pass/WinStreakViews.h"
#include "core/utils/text/DateTime.h"
#include "ui/widgets/TimerBase.h"
#include "progress/pets/PetsController.h"
#include "progress/pets/PetsScreenWidgets.h"
#include "room/screen/RoomBannersPanel.h"
#include "room/screen/RoomButtonsPanel.h"
#include "room/screen/RoomTableTestSupport.h"

namespace {

using namespace Vorl;
using Vorl::Room::RoomBannersPanel;
using Vorl::Room::RoomButtonsPanel;

// Wall-clock Unix time in whole seconds. Both the server clock set in SetUp and the end times that
// the tests write into records come from it, so an offset such as plus 3600 is an event with an
// hour left to run.
int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Wires the two panels of a built room view to feature services that the fixture itself owns. A
// test changes a service's flags or the module records, asks for a redraw with UpdateButtons or
// Setup, and then reads the tiles and banners. Presses come back as names in one shared list. A
// change of state does not count as displayed until a redraw follows it.
class RoomActivityPanelsTest : public vorltest::RoomTableTest {
 protected:
  void SetUp() override {
    RoomTableTest::SetUp();
    BuildTable(3, Gender::Female);
    // The server clock starts at the same moment the tests call now, so end times built from Now()
    // lie ahead of it.
    Network::ServerTime::Initialize(static_cast<uint64_t>(Now()));
    Config::ModulesConfig::instance().Setup();
    buttons = view->roomButtonsPanel();
    banners = view->roomBannersPanel();
    // A fatal failure here leaves SetUp, and gtest then skips the test body, so no test runs with
    // a null panel. TearDown still runs.
    ASSERT_TRUE(buttons && banners);
    RoomButtonsPanel::Services services;
    // The column holds pointers to the fixture's members, so a test that flips a flag such as
    // stg.active needs no new wiring, just the next UpdateButtons.
    services.petsController = &pets;
    services.dailyTaskStgService = &stg;
    services.dailyTaskHiddenStgService = &hiddenStg;
    services.miniGameDailyTaskService = &carrom;
    services.toDDailyTaskService = &todTasks;
    services.toDCompetitionService = &competition;
    services.winStreakService = &winStreak;
    buttons->SetupDependencies(services);
    RoomButtonsPanel::Actions actions;
    // Only these three actions are wired for every test. The carrom and story tests call Setup
    // again with actions of their own.
    actions.onPetsButtonPressed = [this] { pressed.push_back("pets"); };
    actions.onToDTaskPressed = [this] { pressed.push_back("tod tasks"); };
    actions.onWinStreakPressed = [this] { pressed.push_back("win streak"); };
    buttons->Setup(true, actions);
    banners->SetupDependencies(&winStreak, &rewardTrack);
  }
  void TearDown() override {
    rewardTrack.Clear();
    // Setup registers the modules once; Reset is what clears their records between tests.
    Config::ModulesConfig::instance().Reset();
    RoomTableTest::TearDown();
  }

 public:
  // The rows of the tests' tables set the features through the fixture.
  // The truth-or-dare module with one open task: its tasks are active.
  void OpenToDTasks() {
    // The service is never handed this record directly: it goes in through SetModule first, and
    // Initialize follows once it is in place.
    auto config = std::make_shared<Config::ToDConfig>();
    auto task = std::make_shared<Config::ToDDailyTaskData>();
    task->taskId = 5;
    task->enabled = true;
    task->totalStages = 2;
    config->tasks = std::vector<std::shared_ptr<Config::ToDDailyTaskData>>{task};
    configtest::SetModule(config);
    todTasks.Initialize();
  }
  // Puts the streak in place by its module record alone. No Initialize call on the service is
  // needed, and its finish time can be read straight after.
  void StartWinStreak() {
    // A module update carries the module's name, its enabled flag and a list of JSON texts, which
    // is why the record is dumped to a string.
    Config::ModulesConfig::instance().UpdateModules(
        {{"win_streak", true, {nlohmann::json{{"endTime", Now() + 3600}}.dump()}}});
  }
  // The names of the buttons on display, in the column's order.
  std::set<std::string> Shown() const {
    // The position in this list is the position in elements(), so the two must keep the same order
    // and length. The tests also fetch tiles by these positions: 2 is the story, 3 carrom, 5 the
    // competition and 7 the win streak. A tile added to the column needs its name here at the same
    // place.
    static const char* names[] = {"dating", "pets", "story", "carrom", "tod tasks", "tod competition", "multi-quest", "win streak"};
    // A set compares which tiles show and not where they stand. An absent element counts as
    // hidden.
    std::set<std::string> shown;
    const auto elements = buttons->elements();
    for (size_t i = 0; i < elements.size(); ++i)
      if (elements[i] && elements[i]->isShown()) shown.insert(names[i]);
    return shown;
  }

  RoomButtonsPanel* buttons = nullptr;
  RoomBannersPanel* banners = nullptr;
  PetsController pets;
  DailyTaskStgService stg;
  DailyTaskHiddenStgService hiddenStg;
  MiniGameDailyTaskService carrom;
  ToDDailyTaskService todTasks;
  ToDCompetitionService competition;
  WinStreakService winStreak;
  RewardTrackService rewardTrack;
  // Kept as a list in the order of the presses, so a press that fires twice or reaches the wrong
  // action makes a comparison fail.
  std::vector<std::string> pressed;
};

// Each row starts from the same base state, applies its own change, redraws for its room and
// compares the whole set. A button too many therefore fails the row just as a missing one does.
TEST_F(RoomActivityPanelsTest, EachButtonShowsForItsFeatureAndRoom) {
  struct Case {
    const char* name;
    // The lambdas receive the fixture as its base type. A derived test class may reach protected
    // members only through its own type, so whatever the rows touch has to be public in the
    // fixture.
    std::function<void(RoomActivityPanelsTest&)> state;
    RoomPlayTypeEnum room;
    std::set<std::string> shown;
  };
  // The rows describe a precedence. Pets fill a bottle room until the story or carrom tasks take
  // their place, while hidden story tasks stand beside them. At a truth-or-dare table the
  // competition goes before the tasks, and a win streak goes before everything else.
  const Case cases[] = {
      {"nothing runs", [](auto&) {}, RoomPlayTypeEnum::bottleRoom, {"pets"}},
      {"pets off", [](auto& t) { t.pets.isEnabled = false; }, RoomPlayTypeEnum::bottleRoom, {}},
      {"story tasks", [](auto& t) { t.stg.active = true; }, RoomPlayTypeEnum::bottleRoom, {"story"}},
      {"hidden story tasks leave the pets", [](auto& t) { t.hiddenStg.active = true; }, RoomPlayTypeEnum::bottleRoom,
       {"pets", "story"}},
      {"carrom tasks", [](auto& t) { t.carrom.active = true; }, RoomPlayTypeEnum::bottleRoom, {"carrom"}},
      {"truth-or-dare tasks in a bottle room", [](auto& t) { t.OpenToDTasks(); }, RoomPlayTypeEnum::bottleRoom, {"pets"}},
      {"truth-or-dare tasks at their table", [](auto& t) { t.OpenToDTasks(); }, RoomPlayTypeEnum::todRoom,
       {"tod tasks"}},
      {"a competition hides the tasks",
       [](auto& t) {
         // The tasks are open as well, so the row proves that the competition replaces their
         // button and not merely that its own appears.
         t.OpenToDTasks();
         t.competition.isActive = true;
       },
       RoomPlayTypeEnum::todRoom, {"tod competition"}},
      {"a competition in a bottle room", [](auto& t) { t.competition.isActive = true; }, RoomPlayTypeEnum::bottleRoom, {"pets"}},
      {"a story task does not hide truth-or-dare tasks",
       [](auto& t) {
         t.stg.active = true;
         t.OpenToDTasks();
       },
       RoomPlayTypeEnum::todRoom, {"tod tasks"}},
      {"a win streak takes the column",
       [](auto& t) {
         // Three other features are switched on together with the streak, so a single shown button
         // means that it displaced all of them.
         t.StartWinStreak();
         t.stg.active = true;
         t.carrom.active = true;
         t.OpenToDTasks();
       },
       RoomPlayTypeEnum::todRoom, {"win streak"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The base state has pets on and the rest off. Flags left by the row before would otherwise
    // leak into this one.
    pets.isEnabled = true;
    stg.active = hiddenStg.active = carrom.active = competition.isActive = false;
    // The flags do not cover the features set through records: without this the truth-or-dare
    // tasks or the win streak of one row would still be there in the next.
    Config::ModulesConfig::instance().Reset();
    c.state(*this);
    buttons->UpdateButtons(c.room);
    EXPECT_EQ(Shown(), c.shown);
  }
}

// The carrom tile counts the game's tasks whose reward waits; its presses stay the tile's.
TEST_F(RoomActivityPanelsTest, TheCarromTileCountsItsWaitingTasksAndPressesItsTwoActions) {
  RoomButtonsPanel::Actions actions;
  actions.onCarromPressed = [this] { pressed.push_back("carrom"); };
  actions.onCarromTasksPressed = [this] { pressed.push_back("carrom tasks"); };
  buttons->Setup(true, actions);
  carrom.active = true;
  buttons->UpdateButtons(RoomPlayTypeEnum::bottleRoom);
  // Position 3 is carrom in the order that Shown() uses.
  Vorl::Room::RoomActivityButton* tile = buttons->elements()[3];
  ASSERT_TRUE(tile && tile->isShown());
  auto* count = tile->sceneObject()->FindComponentInChildren<Vorl::MiniGames::CarromRoomButton>(true);
  ASSERT_TRUE(count);
  // The expected number is asked from the service itself, so the tile is checked against its
  // source. The hidden badge below then shows that a count with nothing waiting is not drawn.
  EXPECT_EQ(count->shownCount(), carrom.dailyTasksCompleteCount());
  auto* badge = count->sceneObject()->FindChild("_counter");
  ASSERT_TRUE(badge);
  EXPECT_FALSE(badge->isActive()) << "nothing waits";
  tile->Press();
  // The task list can be pressed through the column's tile or through the widget inside it. Both
  // lead to the same action, hence two "carrom tasks" entries after the one "carrom".
  tile->PressTasks();
  count->OnTasksPressed();
  EXPECT_EQ(pressed, (std::vector<std::string>{"carrom", "carrom tasks", "carrom tasks"}));
}

TEST_F(RoomActivityPanelsTest, PressesGoToTheViewsActionsAndADisabledColumnStaysAsItIs) {
  pets.isEnabled = true;
  buttons->UpdateButtons(RoomPlayTypeEnum::bottleRoom);
  buttons->petsLobbyButton()->Press();
  // No truth-or-dare tasks are open in this bottle room, so this button is hidden and its press
  // must add nothing to the list.
  buttons->toDRoomButton()->Press();
  EXPECT_EQ(pressed, std::vector<std::string>{"pets"}) << "a hidden button answered a press";

  // While the reward track has the place the column is off and entries change nothing in it.
  buttons->Setup(false, {});
  // With the column on, this change and room would swap the pets for the truth-or-dare tasks, so
  // an unchanged set proves that the update was ignored.
  OpenToDTasks();
  buttons->UpdateButtons(RoomPlayTypeEnum::todRoom);
  EXPECT_FALSE(buttons->sceneObject()->isActive());
  // The pets tile still counts as shown although the column's object is inactive: isShown() tells
  // the tile's own state, not whether it can be seen.
  EXPECT_EQ(Shown(), std::set<std::string>{"pets"});
  // Hiding works even while the column is off, unlike UpdateButtons.
  buttons->HideButtons();
  EXPECT_TRUE(Shown().empty());
}

TEST_F(RoomActivityPanelsTest, ThePetsTileMarksWhatWaitsAndRunsTheLeaveCheckAtOnceWithoutAVisitor) {
  // petsLobbyButton() gives the column's entry, while the mark, the countdown and the pet's data
  // belong to the widget found inside it.
  auto* tile = buttons->petsLobbyButton()->sceneObject()->FindComponentInChildren<PetsLobbyButton>(true);
  ASSERT_TRUE(tile);
  struct Case {
    const char* name;
    nlohmann::json record;
    bool mark;
  };
  const nlohmann::json visitor = {{"ribbonTitle", "Visitor"}, {"leftTitle", "Gone"}, {"leftDescription", ""}};
  // What raises the mark depends on the tutorial step. At step 2 it is the visitor's record, so
  // the mark goes when that record is absent. At step 3 it is the storage: 0 points give no mark
  // even with a visitor in the record, and 40 points give one without a visitor.
  const Case cases[] = {
      {"the visitor's tutorial step, an empty storage", {{"type", 2}, {"tutorialStep", 2}, {"temporaryPet", visitor}}, true},
      {"that step without a visitor's record", {{"type", 2}, {"tutorialStep", 2}}, false},
      {"past the tutorial, an empty storage",
       {{"type", 2}, {"tutorialStep", 3}, {"temporaryPet", visitor}, {"petStorage", {{"collectedPointCurrent", 0}}}}, false},
      {"past the tutorial, points in the storage", {{"type", 2}, {"tutorialStep", 3}, {"petStorage", {{"collectedPointCurrent", 40}}}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Config::ModulesConfig::instance().Reset();
    Config::ModulesConfig::instance().UpdateModules({{"pets", true, {c.record.dump()}}});
    pets.isEnabled = true;
    // Requests are gathered across redraws, so the list is emptied for each row to count only its
    // own.
    pets.dialogsAsked.clear();
    buttons->UpdateButtons(RoomPlayTypeEnum::bottleRoom);
    EXPECT_TRUE(tile->sceneObject()->isActive());
    EXPECT_EQ(tile->tutorialIconShown(), c.mark);
    // No visitor in a slot: the leave check ran at once and asked for no dialog, and no countdown shows.
    EXPECT_FALSE(tile->timerShown());
    EXPECT_FALSE(tile->petData());
    EXPECT_TRUE(pets.dialogsAsked.empty());
  }
  // Off, the tile keeps nothing and its press does nothing of its own.
  pets.isEnabled = false;
  buttons->UpdateButtons(RoomPlayTypeEnum::bottleRoom);
  EXPECT_FALSE(tile->sceneObject()->isActive());
  // Called on the inner widget directly, past the column's entry, to show that the widget itself
  // does nothing when pets are off.
  tile->OnPressed();
  EXPECT_TRUE(pressed.empty());
}

TEST_F(RoomActivityPanelsTest, TheTourTileCountsDownToTheTourEndAndPressesOnce) {
  StartWinStreak();
  buttons->UpdateButtons(RoomPlayTypeEnum::bottleRoom);
  auto* tile = buttons->elements()[7];
  ASSERT_TRUE(tile && tile->isShown());
  auto* tour = tile->sceneObject()->FindComponentInChildren<WinStreakRoomButton>(true);
  ASSERT_NE(tour, nullptr);
  ASSERT_NE(tour->timer(), nullptr);
  // The service gives Unix seconds and the timer holds a DateTime, so the two are compared in
  // ticks after conversion.
  EXPECT_EQ(tour->timer()->endTime().ticks, Utils::DateTime::FromUnixSeconds(winStreak.GetFinishTime()).ticks);
  // The equality above would also hold for an end that is unset or already past, so the end is
  // checked to be still ahead.
  EXPECT_GT(winStreak.GetFinishTime(), Now());
  // The timer gets a couple of frames to write its text before the text is read.
  Step(2);
  ASSERT_NE(tour->timer()->text(), nullptr);
  EXPECT_FALSE(tour->timer()->text()->text().empty()) << "the tile shows the time left";
  tile->Press();
  EXPECT_EQ(pressed, std::vector<std::string>{"win streak"}) << "one press, one action";
}

TEST_F(RoomActivityPanelsTest, TheStoryTileShowsTheQuestOrTheWayBackAndPressesItsTwoActions) {
  RoomButtonsPanel::Actions actions;
  actions.onStgPressed = [this] { pressed.push_back("story"); };
  actions.onStgTasksPressed = [this] { pressed.push_back("story tasks"); };
  buttons->Setup(true, actions);
  // Energy-mode tasks: one under way, one done whose reward waits; a hidden quest under way.
  auto story = [](bool improved) {
    // Task 11 stands at 1 of 3 and task 12 at 2 of 2, so exactly one task is finished, which gives
    // the counter "1". The hidden quest 21 stands at 2 of 4.
    return nlohmann::json{
        {"improvedRoomButtonEnabled", improved},
        {"energy", {{"isEnabled", true}, {"maxEnergy", 10}}},
        {"tasks_data", {{{"id", 11}, {"enabled", true}, {"title", "Bring <b>roses</b>"}, {"total_stages", 3}, {"completed_stages", 1}},
                        {{"id", 12}, {"enabled", true}, {"title", "Dance"}, {"total_stages", 2}, {"completed_stages", 2}}}},
        {"tasks_data_hidden", {{{"id", 21}, {"title", "Kiss in a room"}, {"total_stages", 4}, {"completed_stages", 2}}}}};
  };
  struct Case {
    const char* name;
    // hidden chooses which of the two services is active, improved sets the record's flag, and
    // quest tells whether the services are given a current task.
    bool hidden, improved, quest;
    std::string main, list, counter;
    bool listShown, listEnabled;
  };
  // The improved tile replaces the way back with the quest only when there is one: task 11 gives
  // its title and "1/3" and no counter, while without a quest the plain texts return. Shown and
  // enabled are separate for the list: plain hidden quests have it out of sight but enabled, and
  // improved ones show "2/4" in a disabled list.
  const Case cases[] = {
      {"energy mode, plain", false, false, true, "Back to adventure", "Task", "1", true, true},
      {"energy mode, improved without a quest", false, true, false, "Back to adventure", "Task", "1", true, true},
      {"energy mode, improved with a quest", false, true, true, "Bring <b>roses</b>", "1/3", "", true, true},
      {"hidden quests, plain", true, false, true, "Back to adventure", "Task", "", false, true},
      {"hidden quests, improved with a quest", true, true, true, "Kiss in a room", "2/4", "", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Config::ModulesConfig::instance().Reset();
    Config::ModulesConfig::instance().UpdateModules({{"save_the_girl", true, {story(c.improved).dump()}}});
    stg.Initialize();
    stg.active = !c.hidden;
    hiddenStg.active = c.hidden;
    // Fetched anew in each row, because the reset and update above replace the module's record.
    const auto config = GameConfig::ModuleConfig<Config::SaveTheGirlConfig>();
    ASSERT_TRUE(config && config->tasks && config->tasksHidden);
    // The first entries are task 11 and quest 21. The services are given the addresses of these
    // two local views, so the views must stay alive through the redraw and the checks. A row
    // without a quest passes null instead of a view.
    const Config::DailyTaskView<Config::SaveTheGirlDailyTaskData> task(c.quest ? config->tasks->front() : nullptr);
    const Config::DailyTaskView<Config::SaveTheGirlDailyTaskHiddenData> quest(c.quest ? config->tasksHidden->front() : nullptr);
    stg.SetTask(c.quest ? &task : nullptr);
    hiddenStg.SetTask(c.quest ? &quest : nullptr);
    buttons->UpdateButtons(RoomPlayTypeEnum::bottleRoom);
    auto* tile = buttons->elements()[2];
    ASSERT_TRUE(tile && tile->isShown());
    auto* button = tile->sceneObject()->FindComponentInChildren<StgRoomButton>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->mainText(), c.main) << "a quest's title is shown as it stands";
    EXPECT_EQ(button->questListText(), c.list);
    EXPECT_EQ(button->counterText(), c.counter);
    EXPECT_EQ(button->questListShown(), c.listShown);
    EXPECT_EQ(button->questListEnabled(), c.listEnabled);
    pressed.clear();
    tile->Press();
    button->OnTasksPressed();
    // The main press is heard in every row, and the list's press only where the list is enabled,
    // whether or not it is shown.
    const std::vector<std::string> heard = c.listEnabled ? std::vector<std::string>{"story", "story tasks"} : std::vector<std::string>{"story"};
    EXPECT_EQ(pressed, heard) << "a disabled task list opens nothing";
    stg.Clear();
  }
}

TEST_F(RoomActivityPanelsTest, BannersTakeTurnsAndOneStickerRushBannerShowsTheLaterKind) {
  const int64_t now = Now();
  nlohmann::json events = nlohmann::json::array();
  // Type 1 feeds the ocean banner, while types 3 and 4 share the sticker-rush banner. The type 4
  // event ends later and is the only one with a reward, so the timer and the alert both tell which
  // of the two the shared banner took.
  events.push_back({{"type", 1}, {"isEnabled", true}, {"finishTimestamp", now + 3600}});
  events.push_back({{"type", 3}, {"isEnabled", true}, {"finishTimestamp", now + 1800}, {"hasReward", false}});
  events.push_back({{"type", 4}, {"isEnabled", true}, {"finishTimestamp", now + 7200}, {"hasReward", true}});
  Config::ModulesConfig::instance().UpdateModules({{"reward_track", true, {nlohmann::json{{"eventList", events}}.dump()}}});
  rewardTrack.Initialize();
  ASSERT_TRUE(rewardTrack.isActive());

  int opened = 0;
  banners->Setup(true, [&] { ++opened; });
  ASSERT_EQ(banners->activeBanners().size(), 2u) << "the ocean and one sticker-rush banner";
  EXPECT_FALSE(banners->rewardTrackOceanBanner()->isShown()) << "set up hidden";
  // Setup only chooses the banners and leaves them hidden. The turns start here.
  banners->Initialize();
  auto* sticker = banners->stickerRushBanner();
  // The limit lies between the two possible ends, 1800 and 7200 seconds from now, so the type 3
  // event's timer would fail the check.
  EXPECT_GT(sticker->endTime(), now + 5000) << "the retro store's timer";
  EXPECT_TRUE(sticker->isAlertShown()) << "the retro store's reward";
  EXPECT_FALSE(banners->rewardTrackOceanBanner()->isAlertShown()) << "the ocean event has no reward";

  // The first in the shuffled order shows, the other after 15 s, then the first again.
  const auto order = banners->activeBanners();
  // Steps are frames, sixty to the second. The order is shuffled, so the test follows the panel's
  // own list. The checks fall about 1, 16 and 31 s after the start, each a second past a change of
  // turn, which leaves the banners time to move.
  Step(60);
  EXPECT_TRUE(order[0]->isShown());
  EXPECT_FALSE(order[1]->isShown()) << "the second banner waits for its turn";
  Step(60 * 15);
  EXPECT_TRUE(order[1]->isShown());
  EXPECT_FALSE(order[0]->isShown()) << "the banner before left";
  Step(60 * 15);
  EXPECT_TRUE(order[0]->isShown());
  order[0]->OnPressed();
  EXPECT_EQ(opened, 1);

  // Leaving the room must stop the turns and also hide whichever banner is up.
  banners->Clear();
  EXPECT_FALSE(banners->isRotating());
  EXPECT_FALSE(banners->rewardTrackOceanBanner()->isShown());
  EXPECT_FALSE(sticker->isShown()) << "a banner left over from the last visit";

  // Back in the room: one banner at a time again, whichever was showing when the room was left.
  banners->Initialize();
  Step(60);
  // Unequal flags mean exactly one of the two shows, without assuming which of them begins again.
  EXPECT_NE(order[0]->isShown(), order[1]->isShown());
}

TEST_F(RoomActivityPanelsTest, ASingleBannerShowsOnceAndStays) {
  StartWinStreak();
  // The banner is never pressed here, so no action is needed.
  banners->Setup(true, nullptr);
  ASSERT_EQ(banners->activeBanners().size(), 1u);
  banners->Initialize();
  // Forty seconds is longer than two full turns, so a lone banner that was taken down at the end
  // of its turn would be caught.
  Step(60 * 40);
  EXPECT_TRUE(banners->winStreakBanner()->isShown());
  EXPECT_FALSE(banners->isRotating());
}

// The truth-or-dare tile shows the active task and its stages; a finished task's reward plays
// the chest, and a redraw during the play starts it anew instead of running two at once.
TEST_F(RoomActivityPanelsTest, TheToDTileShowsTheActiveTaskAndPlaysAWaitingRewardOnce) {
  auto config = std::make_shared<Config::ToDConfig>();
  std::vector<std::shared_ptr<Config::ToDDailyTaskData>> tasks;
  // Task 5 stands at 1 of 2 and task 6 at 2 of 5. Both are open, and the first in the list is the
  // active one.
  for (uint32_t id : {5u, 6u}) {
    auto task = std::make_shared<Config::ToDDailyTaskData>();
    task->taskId = id;
    task->enabled = true;
    task->totalStages = id == 5 ? 2 : 5;
    task->completedStages = id == 5 ? 1 : 2;
    task->title = id == 5 ? "<b>Two truths</b>" : "Five dares";
    tasks.push_back(task);
  }
  config->tasks = tasks;
  configtest::SetModule(config);
  todTasks.Initialize();
  buttons->UpdateButtons(RoomPlayTypeEnum::todRoom);
  auto* tile = buttons->toDRoomButton()->sceneObject()->FindComponentInChildren<ToD::ToDRoomButton>(true);
  ASSERT_TRUE(tile);
  ASSERT_TRUE(buttons->toDRoomButton()->isShown());
  EXPECT_EQ(tile->mainText(), "<b>Two truths</b>") << "the server's title as typed";
  EXPECT_EQ(tile->progressText(), "1/2");
  EXPECT_EQ(tile->chestAnimation(), ToD::ToDRoomButton::CHEST_STATIC);
  EXPECT_FALSE(tile->rewardPlaying());
  buttons->toDRoomButton()->Press();
  EXPECT_EQ(pressed, std::vector<std::string>{"tod tasks"});

  // Bringing task 5 to 2 of 2 finishes it. One update thus makes task 6 the active task and leaves
  // a reward waiting, and the redraw that follows shows both.
  Network::Events::ToDTaskProgress progress;
  progress.taskId = 5;
  progress.completedStages = 2;
  todTasks.UpdateTaskData(progress);
  buttons->UpdateButtons(RoomPlayTypeEnum::todRoom);
  EXPECT_EQ(tile->mainText(), "Five dares") << "the next task is the active one";
  EXPECT_EQ(tile->progressText(), "2/5");
  EXPECT_TRUE(tile->rewardPlaying());
  EXPECT_EQ(tile->progressAnimation(), ToD::ToDRoomButton::FILL_PROGRESS);
  // One second into the play the chest is still opening.
  Step(60);
  EXPECT_EQ(tile->chestAnimation(), ToD::ToDRoomButton::CHEST_REWARD_OPEN);
  buttons->UpdateButtons(RoomPlayTypeEnum::todRoom);
  // This is 1 s into the restarted play but 2 s after the first one began. The opening lasts less
  // than 1.5 s, so a first play still running would have put the chest in its idle state by now.
  Step(60);
  EXPECT_EQ(tile->chestAnimation(), ToD::ToDRoomButton::CHEST_REWARD_OPEN) << "the first play went on beside the second";
  // Now 1.5 s into the restarted play, the opening has ended and the chest idles.
  Step(30);
  EXPECT_EQ(tile->chestAnimation(), ToD::ToDRoomButton::CHEST_REWARD_IDLE);
  // Four more seconds take the play to its end, where the progress bar is hidden and the tile no
  // longer counts as playing.
  Step(60 * 4);
  EXPECT_EQ(tile->progressAnimation(), ToD::ToDRoomButton::HIDE_PROGRESS);
  EXPECT_FALSE(tile->rewardPlaying());
}

// The competition tile: the round with a mark per round (passed, current, to come), its end, the
// marks capped for a server's runaway round count, and the small task chest with its alert.
TEST_F(RoomActivityPanelsTest, TheCompetitionTileShowsItsRoundsOrItsEndAndTheTaskChest) {
  // The tasks are opened first because the tile also carries a small task chest beside the rounds.
  OpenToDTasks();
  Network::Events::ToDCompetitionStatus status;
  status.id = "c1";
  status.currentRound = 3;
  status.totalRounds = 5;
  status.type = "round";
  competition.OnCompetitionStatus(status);
  EXPECT_EQ(competition.activeCompetitionId, "c1");
  buttons->UpdateButtons(RoomPlayTypeEnum::todRoom);
  ASSERT_EQ(Shown(), std::set<std::string>{"tod competition"});
  auto* tile = buttons->elements()[5]->sceneObject()->FindComponentInChildren<ToD::ToDCompetitionRoomButton>(true);
  ASSERT_TRUE(tile && tile->progressView() && tile->miniTaskPanel());
  EXPECT_EQ(tile->competitionText(), "3 round");
  // Round 3 of 5: 1 marks the two rounds passed, 2 the current one and 0 the two still to come.
  EXPECT_EQ(tile->progressView()->marks(), (std::vector<int>{1, 1, 2, 0, 0}));
  EXPECT_FALSE(tile->miniTaskPanel()->alertShown());
  EXPECT_EQ(tile->miniTaskPanel()->chestAnimation(), ToD::ToDRoomButton::CHEST_STATIC);

  Network::Events::ToDAddQuests added;
  auto task = std::make_shared<Config::ToDDailyTaskData>();
  task->taskId = 8;
  task->enabled = true;
  task->totalStages = 1;
  // The added task arrives already at 1 of 1, so the single event gives both a new task for the
  // alert and a finished one for the reward.
  task->completedStages = 1;
  added.tasks.push_back(*task);
  todTasks.OnQuestsAdded(added);
  // The count comes from the server and sets how many marks are drawn, so the view has to limit it
  // before making them.
  status.totalRounds = 1'000'000'000;
  competition.OnCompetitionStatus(status);
  buttons->UpdateButtons(RoomPlayTypeEnum::todRoom);
  EXPECT_EQ(tile->progressView()->marks().size(), static_cast<size_t>(ToD::ToDCompetitionProgressView::kMaxShownRounds));
  EXPECT_TRUE(tile->miniTaskPanel()->alertShown()) << "a new task";
  EXPECT_TRUE(tile->miniTaskPanel()->rewardShown()) << "a finished task's reward waits";
  // Fifty frames, about 0.8 s, fall within the chest's opening. Thirty more make about 1.3 s, when
  // it already idles.
  Step(50);
  EXPECT_EQ(tile->miniTaskPanel()->chestAnimation(), ToD::ToDRoomButton::CHEST_REWARD_OPEN);
  Step(30);
  EXPECT_EQ(tile->miniTaskPanel()->chestAnimation(), ToD::ToDRoomButton::CHEST_REWARD_IDLE);
  // The small chest leads to the same action as the tasks' own button, which is hidden while the
  // competition has its place.
  buttons->elements()[5]->PressTasks();
  EXPECT_EQ(pressed, std::vector<std::string>{"tod tasks"});

  // The flag is set on the active state directly, with no event sent, so the tile learns of it
  // only from the redraw.
  competition.activeState->isFinished = true;
  buttons->UpdateButtons(RoomPlayTypeEnum::todRoom);
  EXPECT_EQ(tile->competitionText(), "The competition is over!");
  EXPECT_FALSE(tile->progressView()->sceneObject()->isActive());

  // A snapshot without a competition: none is active, the states seen stay.
  competition.SetupCompetitionStateData(nullptr);
  // The active id and the flag are cleared together, while the state of "c1" can still be looked
  // up in the container.
  EXPECT_TRUE(competition.activeCompetitionId.empty());
  EXPECT_FALSE(competition.isActive);
  EXPECT_NE(competition.stateContainer.GetState("c1"), nullptr);
}

}  // namespace
