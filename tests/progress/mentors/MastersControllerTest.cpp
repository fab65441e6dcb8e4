// The masters against the sandbox's padawans on real sockets and the stepped clock: the seat's
// quest icon by the quest's state, a quest the server sends again taking the old one's place, a
// start the server refuses undone on the row and the seat, the withdrawal push, and a module
// switched off keeping no push.
#include <algorithm>

#include "data/player/SocialStores.h"
#include "analytics/Statistic.h"
#include "app/Game.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "progress/mentors/MastersDailyTaskPanel.h"
#include "progress/mentors/MastersInfoScreen.h"
#include "ui/framework/UIManager.h"
#include "data/player/DailyTaskContext.h"
#include "net/records/MastersRecords.h"
#include "progress/mentors/MastersController.h"
#include "progress/mentors/MastersDayTimer.h"
#include "room/game/RoomSandboxSupport.h"
#include "sandbox/MastersRoutes.h"
#include "sandbox/OptionsWorld.h"

namespace masters_controller_test {
namespace {

using namespace Vorl;
using nlohmann::json;
constexpr int kNone = 0, kAttention = 1, kWaiting = 2, kCoin = 3;
constexpr uint64_t kFirstPadawan = 7101, kSecondPadawan = 7102;

// Drives a controller of its own, outside Game, against the sandbox's routes. A test loads quests
// through the config module, changes them by pushes or calls, and then reads the service's answer,
// the config record and the icon events, which should agree.
class MastersControllerTest : public room_test::RoomSandboxTest {
 protected:
  void SetUp() override {
    RoomSandboxTest::SetUp();
    spec.padawans = {kFirstPadawan, kSecondPadawan};
    sandbox::InstallMastersRoutes(server, spec);
    masters.SetupDependencies(backend, playerStats);
    // Heard from before the first Load, so whatever a load raises lands in the list too. A test
    // that counts the icons of one step clears the list first.
    masters.dailyTaskMastersService.onPadawanQuestRoomStateUpdated.Add(
        [this](const uint64_t& padawan, const int& icon) { icons.push_back({padawan, icon}); });
  }
  void TearDown() override {
    masters.Clear();
    configtest::ResetModules();
    RoomSandboxTest::TearDown();
  }
  // Puts the quests into the config module and starts the controller on it. The record is returned
  // because the controller changes its task list in place, so a test can compare it with the
  // service's quests. Calling it again stands for a new options load on the same controller.
  std::shared_ptr<Config::MastersConfig> Load(json quests, bool enabled = true) {
    // A list holding one pair with a string in front becomes a JSON object, here {"tasks_data":
    // [...]}. It goes through text so that the config reader takes the fields by their wire names.
    auto record = configtest::SetModule(
        std::make_shared<Config::MastersConfig>(configtest::Read<Config::MastersConfig>(json{{"tasks_data", quests}}.dump())), enabled);
    masters.Initialize();
    return record;
  }
  // A fresh copy on each call, so a test can edit its quests without touching the spec. Entry 0 is
  // quest 901 of the first padawan and entry 1 is quest 902 of the second.
  json Quests() { return json::parse(sandbox::MastersQuests(spec).dump()); }
  DailyTaskMastersService& service() { return masters.dailyTaskMastersService; }
  size_t Active() { return service().dailyTaskContext() ? service().dailyTaskContext()->dailyTasks().size() : 0; }
  void Push(const std::string& method, const json& data) { socket.Push(method, data.dump()); }

  sandbox::OptionsWorldSpec spec;
  MastersController masters;
  std::vector<std::pair<uint64_t, int>> icons;
};

TEST_F(MastersControllerTest, TheSeatsIconFollowsTheQuestsState) {
  struct Row {
    const char* name;
    bool waiting, dialogDue;
    int completed, total;
    bool collected;
    int icon;
  };
  // Collected is stronger than complete: 3 of 3 shows the coin, but the same 3 of 3 with the
  // reward collected shows nothing. Complete means at least the total, so 9 of 3 is a coin as
  // well.
  const Row rows[] = {
      {"waiting without a due dialog: nothing to show", true, false, 0, 3, false, kNone},
      {"waiting with its dialog due: attention", true, true, 0, 3, false, kAttention},
      {"started and running: waiting", false, false, 1, 3, false, kWaiting},
      {"every stage done: the coin", false, false, 3, 3, false, kCoin},
      {"more stages than asked: still the coin", false, false, 9, 3, false, kCoin},
      {"the reward collected: nothing", false, false, 3, 3, true, kNone},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    json quests = Quests();
    quests[0]["isWaitingToStart"] = row.waiting;
    quests[0]["isNeedShowDialog"] = row.dialogDue;
    quests[0]["completed_stages"] = row.completed;
    quests[0]["total_stages"] = row.total;
    quests[0]["reward_collected"] = row.collected;
    Load(quests);
    EXPECT_EQ(service().GetPadawanQuestRoomState(kFirstPadawan), row.icon);
  }
  EXPECT_EQ(service().GetPadawanQuestRoomState(424242), kNone) << "a player who is no padawan";
}

TEST_F(MastersControllerTest, TheDaysBadgeCountsTheLastPartOfADayAndPointsTheHintOnTheLastDay) {
  struct Row {
    const char* name;
    int64_t secondsLeft;
    int days;
    bool lastDay;
  };
  // The days are the seconds divided by 86400 and rounded up: 36 hours are 1.5 days and give 2,
  // 172800 seconds give 2 and 172801 give 3. An end in the past gives 0, not a negative number,
  // and counts as the last day.
  const Row rows[] = {
      {"36 hours: two days on the pink badge", 36 * 3600, 2, false},
      {"20 hours: the last day on the red badge", 20 * 3600, 1, true},
      {"exactly two days", 2 * 86400, 2, false},
      {"a second past two days", 2 * 86400 + 1, 3, false},
      {"an end already passed", -5, 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto look = MastersDayTimer::LookOf(row.secondsLeft);
    EXPECT_EQ(look.days, row.days);
    EXPECT_EQ(look.lastDay, row.lastDay);
    // A new badge per row, so hints counts the calls of one Show. The count is read without a
    // step, so the hint has to be called inside Show itself.
    auto* badge = engine::SceneObject::Create("Badge")->MakeComponent<MastersDayTimer>();
    int hints = 0;
    badge->Show(row.secondsLeft, [&] { ++hints; });
    EXPECT_EQ(hints, row.lastDay ? 1 : 0);
  }
}

TEST_F(MastersControllerTest, AQuestSentAgainTakesTheOldOnesPlaceAndOneWithoutItsPadawanIsSkipped) {
  auto record = Load(Quests());
  ASSERT_EQ(Active(), 2u);
  json quest = Quests()[1];
  quest["completed_stages"] = 2;
  std::vector<bool> firstUnique;
  // Added after Load, so just the pushed quests are counted. Both pushes of 902 must raise the
  // event, though neither adds a quest.
  service().onQuestAdded.Add([&](const std::shared_ptr<DailyTask>&, const bool& first) { firstUnique.push_back(first); });
  Push("masters.padawanQuestAppeared", {{"quest", quest}, {"textForPadawan", "Let's <b>play</b>"}});
  Push("masters.padawanQuestAppeared", {{"quest", quest}, {"textForPadawan", "Let's <b>play</b>"}});
  json orphan = Quests()[1];
  orphan["id"] = 960;
  orphan.erase("padawanProfile");
  Push("masters.padawanQuestAppeared", {{"quest", orphan}});
  ASSERT_TRUE(Until([&] { return firstUnique.size() == 2; }));
  // A skipped quest raises nothing to wait for, so the clock runs on for a while to let the third
  // push arrive before the counts are taken.
  Step(30);
  EXPECT_EQ(Active(), 2u);
  EXPECT_EQ(record->tasks->size(), 2u);
  // The row holds the resent stage count, so the new quest replaced the old one and was not
  // dropped as a duplicate.
  EXPECT_EQ(MastersDataOf(*service().FindPadawanQuest(902))->completedStages, 2);
  EXPECT_EQ(service().GetMasterQuestText(902), "Let's <b>play</b>") << "kept as typed";
  EXPECT_EQ(service().GetMasterQuestText(901), "");
  EXPECT_EQ(service().FindPadawanQuest(960), nullptr);
}

TEST_F(MastersControllerTest, AStartTheServerRefusesPutsTheQuestRowAndIconBack) {
  json quests = Quests();
  quests[0]["isNeedShowDialog"] = true;
  // A quest the client holds as waiting that the server no longer waits for.
  json stale = quests[1];
  stale["id"] = 905;
  stale["isWaitingToStart"] = true;
  stale["isNeedShowDialog"] = true;
  stale["padawanProfile"]["userId"] = kSecondPadawan;
  quests[1] = stale;
  Load(quests);
  EXPECT_EQ(service().GetPadawanQuestRoomState(kFirstPadawan), kAttention);
  int started = 0;
  std::vector<std::string> errors;
  masters.StartPadawanQuest(901, "", [&] { ++started; }, [&](const std::string& e) { errors.push_back(e); });
  // No clock step has run since the call, so the icon changed before the server could answer.
  EXPECT_EQ(service().GetPadawanQuestRoomState(kFirstPadawan), kWaiting) << "the row runs at once";
  ASSERT_TRUE(Until([&] { return started == 1; }));
  EXPECT_EQ(service().GetPadawanQuestRoomState(kFirstPadawan), kWaiting);

  // From here the list holds just the events of quest 905: one to waiting for the early start, one
  // back to attention for the refusal.
  icons.clear();
  masters.StartPadawanQuest(905, "", [&] { ++started; }, [&](const std::string& e) { errors.push_back(e); });
  EXPECT_EQ(service().GetPadawanQuestRoomState(kSecondPadawan), kWaiting);
  ASSERT_TRUE(Until([&] { return errors.size() == 1; }));
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(MastersDataOf(*service().FindPadawanQuest(905))->isWaitingToStart);
  EXPECT_EQ(service().GetPadawanQuestRoomState(kSecondPadawan), kAttention);
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons.back(), (std::pair<uint64_t, int>{kSecondPadawan, kAttention}));
}

TEST_F(MastersControllerTest, ProgressFinishesAQuestAndAWithdrawalRemovesIt) {
  auto record = Load(Quests());
  Push("masters.questProgress", {{"taskId", 902}, {"completedStages", 3}});
  ASSERT_TRUE(Until([&] { return service().GetPadawanQuestRoomState(kSecondPadawan) == kCoin; }));
  EXPECT_TRUE(record->showLobbyButton);
  // The damaging server repeats the finishing push, and sends a stage of 2^32-1: the quest is
  // finished once, its stages as they were.
  icons.clear();
  Push("masters.questProgress", {{"taskId", 902}, {"completedStages", 3}});
  Push("masters.questProgress", {{"taskId", 902}, {"completedStages", 4294967295u}});
  // Neither push should raise an event, so there is no condition to wait on; the steps give both
  // time to arrive.
  Step(30);
  EXPECT_TRUE(icons.empty()) << "a finished quest was finished again";
  // 4294967295 kept in a signed 32-bit number would read as -1, which is below the total, and the
  // coin would turn back into the waiting icon.
  EXPECT_EQ(service().GetPadawanQuestRoomState(kSecondPadawan), kCoin);
  int count = -1;
  service().onChangedQuestsCount.Add([&](const int& n) { count = n; });
  Push("masters.padawanQuestDisappeared", {{"taskId", 902}});
  Push("masters.padawanQuestDisappeared", {{"taskId", 999}});
  ASSERT_TRUE(Until([&] { return count == 1; }));
  Step(20);
  EXPECT_EQ(service().FindPadawanQuest(902), nullptr);
  EXPECT_EQ(record->tasks->size(), 1u);
  EXPECT_EQ(service().GetPadawanQuestRoomState(kSecondPadawan), kNone);
}

TEST_F(MastersControllerTest, AModuleSwitchedOffKeepsNoPushOfTheLastLoad) {
  Load(Quests());
  // Two loads come before the switch-off: if the second added its push handlers beside the first
  // ones, switching off might leave one set listening.
  Load(Quests());
  // The record still holds both quests, so the module's switch alone has to keep the pushes out.
  Load(Quests(), false);
  EXPECT_FALSE(masters.isEnabled());
  json quest = Quests()[1];
  quest["id"] = 950;
  Push("masters.padawanQuestAppeared", {{"quest", quest}});
  Push("masters.questProgress", {{"taskId", 902}, {"completedStages", 3}});
  Step(60);
  EXPECT_EQ(service().FindPadawanQuest(950), nullptr);
  // The list was never cleared here, so this also needs the three loads themselves to raise no
  // icon.
  EXPECT_TRUE(icons.empty());
}

// The master's page on the app's record: the server's three counts, a row per quest with the
// online padawan marked, and the stub only without quests.
class MastersInfoScreenTest : public MastersControllerTest {
 protected:
  void SetUp() override {
    // The base still makes its own masters controller, but these tests load the Game's. Load() is
    // not used here, because it would start the other one.
    MastersControllerTest::SetUp();
    engine::Prefabs::Instantiate("Scenes/hdpi/LoadingScreen", engine::Ui::canvas());
    game = std::make_shared<Game>();
    game->mastersController->SetupDependencies(backend, playerStats);
    manager = engine::SceneObject::Create("UIManager")->MakeComponent<UI::UIManager>();
    manager->SetupDependencies(game.get());
    Step();
  }
  void TearDown() override {
    // The Game's controller is cleared first, while the modules and the backend it was given are
    // still there. The Game itself goes later, with the fixture's members.
    game->mastersController->Clear();
    MastersControllerTest::TearDown();
  }
  // Opens the screen and waits for its task to end, well or badly, so a failed opening ends the
  // wait early. The result is null when another screen is current or its view is of another type,
  // hence the callers' ASSERT_NE.
  MastersInfoScreenView* Show() {
    using Merovint::Utils::AsyncTask;
    auto task = manager->ShowScreen<MastersInfoScreen>();
    EXPECT_TRUE(Until([&] { return task->state() == AsyncTask::State::Processed || task->state() == AsyncTask::State::Failed; }, 240));
    auto* screen = dynamic_cast<MastersInfoScreen*>(manager->currentScreen());
    return screen ? dynamic_cast<MastersInfoScreenView*>(screen->view()) : nullptr;
  }
  static std::string TextOf(engine::SceneObject* root, const char* name) {
    auto* text = engine::TemplateParts(root).Find<engine::Text>(name);
    return text ? text->text() : "<none>";
  }
  std::shared_ptr<Game> game;
  UI::UIManager* manager = nullptr;
};

TEST_F(MastersInfoScreenTest, TheCountsTheQuestsAndTheOnlinePadawan) {
  configtest::SetModule(std::make_shared<Config::MastersConfig>(
      configtest::Read<Config::MastersConfig>(json{{"tasks_data", Quests()}}.dump())));
  game->mastersController->Initialize();
  auto* view = Show();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(Until([&] { return !view->tasksPanel()->items().empty(); }));
  EXPECT_EQ(server.RequestCount("api/masters/getInfo"), 1);
  EXPECT_EQ(TextOf(view->stats()->sceneObject(), "_padawansCount"), "2");
  EXPECT_EQ(TextOf(view->stats()->sceneObject(), "_completeQuestsCount"), "4");
  std::vector<bool> online;
  for (auto* row : view->tasksPanel()->items()) {
    online.push_back(row->onlineShown());
    EXPECT_EQ(row->onlineShown(), row->padawanId() == kFirstPadawan);
  }
  // The loop would also pass with no row of the first padawan and no mark at all; one marked row
  // rules that out.
  EXPECT_NE(std::count(online.begin(), online.end(), true), 0) << "the first padawan is online";
  EXPECT_FALSE(view->stub()->isActive());
}

// The statistics a test's presses sent, as "key|value|place|referrer".
struct MastersStatLog : IStatisticsChannel {
  std::vector<std::string> sent;
  void Send(const std::string& key, int, const std::string& val, const std::string& plc, const std::string& ref) override {
    sent.push_back(key + "|" + val + "|" + plc + "|" + ref);
  }
  void SendError(const std::string&, const std::string&, const std::optional<StatisticData>&) override {}
};

// Each row names its padawan as the server typed it; a padawan the player has blocked keeps the
// name.
TEST_F(MastersInfoScreenTest, ARowShowsItsPadawanAsTypedAndABlockedOnesNameToo) {
  json quests = Quests();
  ASSERT_GE(quests.size(), 2u);
  quests[0]["padawanProfile"]["firstName"] = "<b>Nika</b>";
  quests[1]["padawanProfile"]["firstName"] = "Tom";
  playerStats->blackList().AddToBlackListLocal(quests[1]["padawanProfile"]["userId"].get<uint64_t>());
  configtest::SetModule(std::make_shared<Config::MastersConfig>(
      configtest::Read<Config::MastersConfig>(json{{"tasks_data", quests}}.dump())));
  game->mastersController->Initialize();
  auto* view = Show();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(Until([&] { return view->tasksPanel()->items().size() >= 2; }));
  std::vector<std::string> names;
  for (auto* row : view->tasksPanel()->items()) names.push_back(TextOf(row->sceneObject(), "_nameText"));
  EXPECT_NE(std::find(names.begin(), names.end(), "<b>Nika</b>"), names.end()) << ::testing::PrintToString(names);
  EXPECT_NE(std::find(names.begin(), names.end(), "Tom"), names.end()) << "a blocked padawan keeps the name";
}

TEST_F(MastersInfoScreenTest, AQuestsGoButtonCountsThePressWithTheQuestAndItsPadawan) {
  json quests = Quests();
  for (auto& quest : quests) quest["isWaitingToStart"] = false;
  configtest::SetModule(std::make_shared<Config::MastersConfig>(
      configtest::Read<Config::MastersConfig>(json{{"tasks_data", quests}}.dump())));
  game->mastersController->Initialize();
  auto* view = Show();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(Until([&] { return !view->tasksPanel()->items().empty(); }));
  auto stats = std::make_shared<MastersStatLog>();
  Statistic::AddChannel(stats);
  Statistic::SetDebugStatisticsEnabled(true);
  auto* row = view->tasksPanel()->items()[0];
  // The quest's stat id is expected in the place field and the padawan's id in the referrer.
  const std::string expected = "masters_quest_button_pressed|doAction|" + std::to_string(quests[0]["taskIdStat"].get<int64_t>()) +
                               "|" + std::to_string(row->padawanId());
  row->goButton()->Click();
  Step();
  // Counted before the check, with the channels cleared in between: they belong to Statistic and
  // not to the fixture, and would stay for the next test.
  const auto hits = std::count(stats->sent.begin(), stats->sent.end(), expected);
  Statistic::ClearChannels();
  EXPECT_EQ(hits, 1) << ::testing::PrintToString(stats->sent);
}

TEST_F(MastersInfoScreenTest, WithoutQuestsTheStubShows) {
  configtest::SetModule(std::make_shared<Config::MastersConfig>(configtest::Read<Config::MastersConfig>(R"({"tasks_data":[]})")));
  game->mastersController->Initialize();
  auto* view = Show();
  ASSERT_NE(view, nullptr);
  // Both in one wait: the stub shows that the quests are missing, and the request shows that the
  // page still asks for the counts without them.
  ASSERT_TRUE(Until([&] { return server.RequestCount("api/masters/getInfo") == 1 && view->stub()->isActive(); }));
  EXPECT_TRUE(view->tasksPanel()->items().empty());
  EXPECT_EQ(TextOf(view->stats()->sceneObject(), "_coinsEarnCount").empty(), false);
}

}  // namespace
}  // namespace masters_controller_test
