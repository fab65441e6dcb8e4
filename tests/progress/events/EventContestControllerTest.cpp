// The seasonal event against the sandbox's event on real sockets and the stepped clock: which view
// each kind of event opens and what its badge says, the helix try from its start to its
// enciphered finish (as the sandbox deciphers it), the double tap, the broken start and finish
// answers, boxes, points and task rewards, the pushes, the end timer and the offers' store wait.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "analytics/Statistic.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesController.h"
#include "data/player/DailyTaskContext.h"
#include "engine/device/Preferences.h"
#include "net/backend/ServerTime.h"
#include "progress/events/EventBoxItemView.h"
#include "progress/events/EventContestCanGetRewardHint.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestOffersController.h"
#include "progress/events/EventContestProgressPanel.h"
#include "progress/events/EventContestProgressView.h"
#include "progress/events/EventContestTasksPanel.h"
#include "progress/events/PrizeFactory.h"
#include "engine/ui/UiElements.h"
#include "progress/events/EventPrizeViews.h"
#include "progress/events/PrizesPanel.h"
#include "room/game/RoomSandboxSupport.h"
#include "sandbox/EventContestRoutes.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/popups/TextPopups.h"
#include "engine/loop/SceneLoader.h"
#include "ui/framework/GameScenes.h"
#include "ui/framework/LobbyControllers.h"
#include "engine/ui/Ui.h"
#include "progress/events/helix/HelixIngameScene.h"
#include "engine/loop/Scene.h"
#include "support/TestSupport.h"

namespace event_contest_controller_test {
namespace {

using namespace Vorl;
using Config::EventContestConfig;
using nlohmann::json;
using sandbox::EventContestWorld;

constexpr uint64_t kEventNow = 1'700'000'000;
constexpr uint64_t kEventEnd = kEventNow + 3600;

class EventContestControllerTest : public room_test::RoomSandboxTest {
 protected:
  void SetUp() override {
    RoomSandboxTest::SetUp();
    Network::ServerTime::Initialize(kEventNow);
    engine::Preferences::DeleteKey(EventContestController::kStartedDialogShownKey);
    UseWorld(EventContestWorld::Kind::Helix);
    contest.SetupDependencies(playerStats, &modules, backend);
    contest.onStarted.Add([this] { ++started; });
    contest.onCompleted.Add([this] { ++completed; });
    contest.onCurrencyChanged.Add([this] { ++currencyChanged; });
  }
  void TearDown() override {
    // A test's try may have left the game's scene up.
    UI::GameScenes::Hide(UI::GameScenes::kHelixScene);
    contest.Reset();
    configtest::ResetModules();
    RoomSandboxTest::TearDown();
  }
  void UseWorld(EventContestWorld::Kind kind) {
    world = EventContestWorld::Make(kind, kEventEnd);
    sandbox::InstallEventContestRoutes(server, socket, world);
  }
  // The options load: the record as the world sends it, then Initialize.
  std::shared_ptr<EventContestConfig> Load(const json& module) {
    auto record = configtest::SetModule(std::make_shared<EventContestConfig>(configtest::Read<EventContestConfig>(module.dump())));
    contest.Initialize();
    return record;
  }
  std::shared_ptr<EventContestConfig> Load() { return Load(world.module); }
  bool StepUntil(const std::function<bool()>& done, int frames = 600) { return engine::Engine::StepUntil(done, frames); }
  // A helix try through the product path: the start, then the game's report.
  void PlayTry(int32_t score, bool isWin) {
    EventContestHelixService& helix = contest.helixService();
    helix.HelixStart();
    ASSERT_TRUE(StepUntil([&] { return !helix.startPending(); }));
    helix.ShowHelixReward(score, isWin);
  }

  EventContestWorld world;
  Config::ModulesController modules;
  EventContestController contest;
  int started = 0, completed = 0, currencyChanged = 0;
};

TEST_F(EventContestControllerTest, EachKindOpensItsViewAndTheRulesReadTheRecord) {
  const uint64_t kHuge = uint64_t{1} << 40;
  struct Row {
    const char* name;
    EventContestWorld::Kind kind;
    std::function<void(json&)> change;
    const char* opened;  // "": nothing opens
    bool canClaim;
    int32_t firstUnclaimed;
    bool freeTry;
    // The reward badge: its text key (G: the prize, T: a finished task, H: the free try) and
    // whether it shows.
    char badge;
    bool badgeShown;
  };
  const Row rows[] = {
      {"geo wins over helix", EventContestWorld::Kind::Geo,
       [](json& m) { m["helix"] = EventContestWorld::Make(EventContestWorld::Kind::Helix, kEventEnd).module["helix"]; },
       "EventContestGeoScreen", false, -1, true, 'H', true},
      {"helix with a free try due", EventContestWorld::Kind::Helix, [](json&) {}, "EventContestHelixDialog", false, -1, true, 'H', true},
      {"helix without a free try", EventContestWorld::Kind::Helix, [](json& m) { m["helix"]["nextTryFree"] = 3600; },
       "EventContestHelixDialog", false, -1, false, 'G', false},
      {"progress: the first point reached and not taken", EventContestWorld::Kind::Progress,
       [](json& m) { m["progressReward"]["rewards"][0]["isReceived"] = true; }, "EventContestRewardProgressDialog", true, 2, false, 'G', true},
      {"progress: a currency past 32 bits reaches every point", EventContestWorld::Kind::Progress,
       [kHuge](json& m) { m["currency"]["count"] = kHuge; }, "EventContestRewardProgressDialog", true, 1, false, 'G', true},
      {"progress: every point taken", EventContestWorld::Kind::Progress,
       [](json& m) {
         for (json& p : m["progressReward"]["rewards"]) p["isReceived"] = true;
       },
       "EventContestRewardProgressDialog", false, -1, false, 'T', true},
      {"box: currency below the cost", EventContestWorld::Kind::Box, [](json& m) { m["currency"]["count"] = 49; }, "EventContestDialog",
       false, -1, false, 'G', false},
      {"box: currency at the cost", EventContestWorld::Kind::Box, [](json& m) { m["currency"]["count"] = 50; }, "EventContestDialog", true,
       -1, false, 'G', true},
      {"box: currency above the cost", EventContestWorld::Kind::Box, [](json& m) { m["currency"]["count"] = 51; }, "EventContestDialog",
       true, -1, false, 'G', true},
      {"an event already over opens nothing", EventContestWorld::Kind::Box,
       [](json& m) {
         m["endTime"] = kEventNow - 1;
         m["currency"]["count"] = 0;
       },
       "", false, -1, false, 'G', false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    json module = EventContestWorld::Make(row.kind, kEventEnd).module;
    row.change(module);
    Load(module);
    contest.dialogsAsked.clear();
    contest.ShowEventContestDialog("lobby");
    EXPECT_EQ(contest.dialogsAsked, *row.opened ? std::vector<std::string>{row.opened} : std::vector<std::string>{});
    EXPECT_EQ(contest.CanClaimSomeReward(), row.canClaim);
    EXPECT_EQ(contest.GetFirstUnclaimedPointId(), row.firstUnclaimed);
    EXPECT_EQ(contest.helixService().isFreeTryActive(), row.freeTry);
    const auto badge = EventContestCanGetRewardHint::Decide(&contest);
    const char* key = row.badge == 'H'   ? EventContestCanGetRewardHint::HelixTryFreeAvailable
                      : row.badge == 'T' ? EventContestCanGetRewardHint::TaskFinishedKey
                                         : EventContestCanGetRewardHint::GetRewardKey;
    EXPECT_EQ(badge.key, key);
    EXPECT_EQ(badge.shown, row.badgeShown);
  }
}

TEST_F(EventContestControllerTest, AHelixFinishIsDecipheredByTheServerUnderTheKeyOfItsStart) {
  struct Row {
    const char* name;
    size_t keyLength;
    int32_t score;
    bool isWin;
    bool placeZero;
    // What the sandbox deciphered (-1: no finish reached it), the place, and whether the finish
    // dialog was asked for.
    int32_t deciphered;
    int32_t place;
    bool dialog;
  };
  const Row rows[] = {
      {"a 16-byte key", 16, 37, false, false, 37, 4, true},
      {"a 24-byte key and a score of 0", 24, 0, false, false, 0, 4, true},
      {"a 32-byte key", 32, 95, true, false, 95, 2, true},
      // A refused finish leaves the place the options brought (the world's player is fourth).
      {"a score above the try's cap is refused", 32, 121, true, false, -1, 4, false},
      {"an answer with place 0 is a failure", 32, 50, true, true, 50, 4, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    world = EventContestWorld::Make(EventContestWorld::Kind::Helix, kEventEnd);
    world.nextKeyLength = row.keyLength;
    world.answerPlaceZero = row.placeZero;
    auto record = Load();
    EventContestHelixService& helix = contest.helixService();
    helix.finishDialogs.clear();
    const int32_t pointsBefore = helix.finishPoints();
    int finished = 0;
    auto subscription = helix.onHelixFinished.Add([&] { ++finished; });
    ASSERT_NO_FATAL_FAILURE(PlayTry(row.score, row.isWin));
    EXPECT_EQ(helix.tries(), 2u) << "the start spent one try";
    EXPECT_EQ(record->helix->maxPointPerTry, world.maxPointPerTry);
    EXPECT_FALSE(helix.holdsTryKey()) << "the key served its one report";
    ASSERT_TRUE(StepUntil([&] { return !helix.finishPending(); }));
    if (row.deciphered >= 0) {
      ASSERT_EQ(world.finishedScores.size(), 1u);
      EXPECT_EQ(world.finishedScores.front(), row.deciphered);
    }
    EXPECT_EQ(record->helix->currentPlace, row.place);
    EXPECT_EQ(helix.finishPoints(), row.dialog ? row.score : pointsBefore);
    EXPECT_EQ(finished, row.dialog ? 1 : 0);
    EXPECT_EQ(helix.finishDialogs.size(), row.dialog ? 1u : 0u);
    if (row.dialog) { EXPECT_EQ(helix.finishDialogs.front(), std::make_pair(row.isWin, row.score)); }
    // The server credits every score it took as event currency, told by its push; the event's
    // own count follows it, and a refused score credits nothing.
    const uint64_t credited = row.deciphered > 0 ? static_cast<uint64_t>(row.deciphered) : 0;
    EXPECT_EQ(world.currency(), 40u + credited);
    EXPECT_TRUE(StepUntil([&] { return contest.currentCurrency() == 40u + credited; }, 120)) << contest.currentCurrency();
    Step(10);
    EXPECT_EQ(contest.currentCurrency(), 40u + credited) << "credited once";
    helix.onHelixFinished.RemoveRegistration(subscription);
  }
}

TEST_F(EventContestControllerTest, ADoubleTapStartsOneTryAndOneKeyServesOneReport) {
  Load();
  EventContestHelixService& helix = contest.helixService();
  helix.HelixStart();
  helix.HelixStart();
  ASSERT_TRUE(StepUntil([&] { return !helix.startPending(); }));
  helix.HelixStart();
  EXPECT_FALSE(helix.startPending()) << "a start while the game is on is ignored";
  vorltest::LogCapture log;
  helix.ShowHelixReward(10, false);
  ASSERT_TRUE(StepUntil([&] { return !helix.finishPending(); }));
  EXPECT_EQ(world.starts, 1) << "a start while one is pending or its game is on is ignored";
  EXPECT_EQ(helix.tries(), 2u);
  EXPECT_EQ(world.finishedScores.size(), 1u);
  // A second report of the same try: no key is left to encipher it, nothing reaches the server.
  helix.ShowHelixReward(10, false);
  Step(30);
  EXPECT_TRUE(log.Contains(EventContestHelixService::kEncryptionError));
  EXPECT_EQ(world.finishedScores.size(), 1u);
  EXPECT_TRUE(world.refusals.empty());
}

// The game's scene closed while it still loads (the player's session ends, or the game is left)
// never stands up afterwards, and nothing tells the player it failed.
TEST_F(EventContestControllerTest, AGameSceneClosedWhileItLoadsNeverStandsUp) {
  Load();
  EventContestHelixService& helix = contest.helixService();
  for (bool sessionEnds : {true, false}) {
    SCOPED_TRACE(sessionEnds ? "the session ends" : "the game is left");
    vorltest::LogCapture log;
    helix.HelixStart();
    ASSERT_TRUE(StepUntil([&] { return helix.gameRunning(); }));
    ASSERT_TRUE(UI::GameScenes::AnyShown());
    ASSERT_EQ(engine::SceneLoader::GetSceneRoot("Scenes/hdpi/HelixIngame"), nullptr) << "still loading";
    if (sessionEnds) UI::GameScenes::EndAccountSession();
    else UI::GameScenes::Hide(UI::GameScenes::kHelixScene);
    helix.GameLeftSilently();
    EXPECT_FALSE(UI::GameScenes::AnyShown());
    Step(30);
    EXPECT_EQ(engine::SceneLoader::GetSceneRoot("Scenes/hdpi/HelixIngame"), nullptr);
    EXPECT_FALSE(log.Contains("[GameScenes] cancelled")) << "no failure is told";
  }
}

TEST_F(EventContestControllerTest, AStartWithoutAUsableKeySpendsNoTry) {
  // A key too short or missing, or a tower the game cannot build (no floors, fewer than none,
  // far too many): the start fails before a try is spent.
  struct Row {
    size_t keyLength;
    int32_t maxPointPerTry;
  };
  for (const Row row : {Row{15, 120}, Row{0, 120}, Row{32, 0}, Row{32, -1}, Row{32, std::numeric_limits<int32_t>::max()}}) {
    SCOPED_TRACE(std::to_string(row.keyLength) + " " + std::to_string(row.maxPointPerTry));
    UI::GameScenes::Hide(UI::GameScenes::kHelixScene);
    world = EventContestWorld::Make(EventContestWorld::Kind::Helix, kEventEnd);
    world.nextKeyLength = row.keyLength;
    world.maxPointPerTry = row.maxPointPerTry;
    Load();
    EventContestHelixService& helix = contest.helixService();
    vorltest::LogCapture log;
    std::vector<std::string> told;
    auto failedSubscription = helix.onHelixStartFailed.Add([&](const std::string& text) { told.push_back(text); });
    helix.HelixStart();
    ASSERT_TRUE(StepUntil([&] { return !helix.startPending(); }));
    helix.onHelixStartFailed.RemoveRegistration(failedSubscription);
    EXPECT_TRUE(log.Contains(EventContestHelixService::kStartError));
    EXPECT_EQ(told, std::vector<std::string>{EventContestHelixService::kStartFailedText}) << "the player hears of it once";
    EXPECT_EQ(helix.tries(), 3u);
    EXPECT_FALSE(helix.gameRunning());
    EXPECT_FALSE(helix.holdsTryKey());
    EXPECT_EQ(engine::SceneLoader::GetSceneRoot("Scenes/hdpi/HelixIngame"), nullptr);
    // The next start goes ahead and opens the game's scene; leaving it ends the try with its key.
    world.maxPointPerTry = 120;
    helix.HelixStart();
    ASSERT_TRUE(StepUntil([&] { return !helix.startPending(); }));
    EXPECT_EQ(helix.tries(), 2u);
    EXPECT_TRUE(helix.gameRunning());
    ASSERT_TRUE(StepUntil([&] { return engine::SceneLoader::GetSceneRoot("Scenes/hdpi/HelixIngame") != nullptr; }));
    UI::GameScenes::Hide(UI::GameScenes::kHelixScene);
    helix.GameLeftSilently();
    ASSERT_TRUE(StepUntil([&] { return engine::SceneLoader::GetSceneRoot("Scenes/hdpi/HelixIngame") == nullptr; }));
    EXPECT_FALSE(helix.holdsTryKey());
    EXPECT_FALSE(helix.gameRunning());
  }
}

// A finish report that gets no answer (the server busy) is sent again a few seconds later, the same enciphered
// score, and the server counts it once; after the last retry the player is told, once.
TEST_F(EventContestControllerTest, AnUnansweredFinishIsSentAgainBeforeThePlayerIsTold) {
  struct Row {
    const char* name;
    int dropped;
    int requests;
    bool counted;
  };
  const Row rows[] = {
      {"answered at once", 0, 1, true},
      {"answered on the first retry", 1, 2, true},
      {"answered on the last retry", EventContestHelixService::kFinishRetries, EventContestHelixService::kFinishRetries + 1, true},
      {"never answered", EventContestHelixService::kFinishRetries + 1, EventContestHelixService::kFinishRetries + 1, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    world = EventContestWorld::Make(EventContestWorld::Kind::Helix, kEventEnd);
    auto builtIn = server.HandlerFor("api/eventContest/helixFinish");
    int drops = row.dropped;
    server.SetHandler("api/eventContest/helixFinish", [&drops, builtIn](const sandbox::ReceivedRequest& r) {
      if (drops > 0) {
        --drops;
        return sandbox::Answer::Text("busy", 503);
      }
      return builtIn(r);
    });
    server.ClearRequests();
    Load();
    EventContestHelixService& helix = contest.helixService();
    helix.finishDialogs.clear();
    std::vector<std::string> told;
    auto subscription = helix.onHelixFinishFailed.Add([&](const std::string& text) { told.push_back(text); });
    ASSERT_NO_FATAL_FAILURE(PlayTry(33, true));
    ASSERT_TRUE(StepUntil([&] { return !helix.finishPending(); }, 2400));
    helix.onHelixFinishFailed.RemoveRegistration(subscription);
    EXPECT_EQ(server.RequestCount("api/eventContest/helixFinish"), row.requests);
    EXPECT_EQ(world.finishedScores, row.counted ? std::vector<int32_t>{33} : std::vector<int32_t>{});
    EXPECT_TRUE(world.refusals.empty()) << "a retry is the same report, never a second one";
    EXPECT_EQ(helix.finishDialogs.size(), row.counted ? 1u : 0u);
    EXPECT_EQ(told.size(), row.counted ? 0u : 1u);
    server.SetHandler("api/eventContest/helixFinish", builtIn);
  }
}

// The server spends a try as it answers the start: with the game's scene missing or unreadable,
// nothing is asked of the server and no try is spent; the player is told once.
TEST_F(EventContestControllerTest, AGameSceneThatCannotLoadCostsNoTry) {
  namespace fs = std::filesystem;
  const fs::path real = engine::Ui::assetsRoot();
  const char* previous = std::getenv("VORL_ASSETS");
  const std::string restore = previous ? previous : "";
  // The app's assets, but for the helix scene.
  const fs::path root = fs::temp_directory_path() / ("vorl-helix-assets-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "Scenes" / "hdpi");
  for (const auto& entry : fs::directory_iterator(real))
    if (entry.path().filename() != "Scenes") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(real / "Scenes"))
    if (entry.path().filename() != "hdpi") fs::create_directory_symlink(entry.path(), root / "Scenes" / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(real / "Scenes" / "hdpi"))
    if (entry.path().filename() != "HelixIngame.qml") fs::create_symlink(entry.path(), root / "Scenes" / "hdpi" / entry.path().filename());
  setenv("VORL_ASSETS", root.c_str(), 1);
  engine::Prefabs::ClearCache();
  Load();
  EventContestHelixService& helix = contest.helixService();
  std::vector<std::string> told;
  auto subscription = helix.onHelixStartFailed.Add([&](const std::string& text) { told.push_back(text); });
  helix.HelixStart();
  Step(30);
  helix.onHelixStartFailed.RemoveRegistration(subscription);
  if (restore.empty()) unsetenv("VORL_ASSETS");
  else setenv("VORL_ASSETS", restore.c_str(), 1);
  engine::Prefabs::ClearCache();
  fs::remove_all(root);
  EXPECT_EQ(world.starts, 0) << "the server spent a try on a game that cannot open";
  EXPECT_EQ(helix.tries(), 3u);
  EXPECT_FALSE(helix.gameRunning());
  EXPECT_FALSE(helix.holdsTryKey());
  EXPECT_EQ(told, std::vector<std::string>{EventContestHelixService::kStartFailedText});
}

// The game sizes its tower by the try's start answer: an options load, or a push without the
// helix part, between the answer and the scene's start leaves the try playable.
TEST_F(EventContestControllerTest, AReloadBeforeTheGameStartsKeepsTheTrysTower) {
  struct Row {
    const char* name;
    bool withoutHelix;
  };
  for (const Row row : {Row{"an options load", false}, Row{"a push without the helix part", true}}) {
    SCOPED_TRACE(row.name);
    world = EventContestWorld::Make(EventContestWorld::Kind::Helix, kEventEnd);
    world.maxPointPerTry = 40;
    Load();
    EventContestHelixService& helix = contest.helixService();
    vorltest::LogCapture log;
    helix.HelixStart();
    ASSERT_TRUE(StepUntil([&] { return !helix.startPending(); }));
    ASSERT_TRUE(helix.gameRunning());
    ASSERT_EQ(engine::SceneLoader::GetSceneRoot("Scenes/hdpi/HelixIngame"), nullptr) << "the scene stands already";
    json module = world.module;
    if (row.withoutHelix) module.erase("helix");
    Load(module);  // a record anew: its tower size is not in the options
    ASSERT_TRUE(StepUntil([&] {
      auto* scene = engine::Scene::FindFirstOfType<HelixGame::HelixIngameScene>(false);
      return scene && scene->manager();
    }));
    auto* scene = engine::Scene::FindFirstOfType<HelixGame::HelixIngameScene>(false);
    EXPECT_TRUE(scene->manager()->playable()) << "the try was lost to the reload";
    EXPECT_FALSE(log.Contains("[HelixIngame] the try cannot be built"));
    UI::GameScenes::Hide(UI::GameScenes::kHelixScene);
    helix.GameLeftSilently();
    ASSERT_TRUE(StepUntil([&] { return engine::SceneLoader::GetSceneRoot("Scenes/hdpi/HelixIngame") == nullptr; }));
  }
}

// The finish reaches the server and is counted, but its answer is lost: the report sent again is
// refused (its key is used). The event is loaded again and the result shown from it, not told as
// lost.
TEST_F(EventContestControllerTest, ACountedFinishWhoseAnswerWasLostIsShownFromTheReloadedEvent) {
  world = EventContestWorld::Make(EventContestWorld::Kind::Helix, kEventEnd);
  auto builtIn = server.HandlerFor("api/eventContest/helixFinish");
  int drops = 1;
  server.SetHandler("api/eventContest/helixFinish", [&drops, builtIn](const sandbox::ReceivedRequest& r) {
    sandbox::Answer counted = builtIn(r);
    if (drops > 0) {
      --drops;
      return sandbox::Answer::Text("lost on the way", 503);
    }
    return counted;
  });
  server.ClearRequests();
  auto record = Load();
  modules.SetupDependencies(backend);
  EventContestHelixService& helix = contest.helixService();
  helix.finishDialogs.clear();
  std::vector<std::string> told;
  int finished = 0;
  auto failed = helix.onHelixFinishFailed.Add([&](const std::string& text) { told.push_back(text); });
  auto done = helix.onHelixFinished.Add([&] { ++finished; });
  ASSERT_NO_FATAL_FAILURE(PlayTry(33, true));
  ASSERT_TRUE(StepUntil([&] { return !helix.finishPending(); }, 2400));
  helix.onHelixFinishFailed.RemoveRegistration(failed);
  helix.onHelixFinished.RemoveRegistration(done);
  EXPECT_EQ(server.RequestCount("api/eventContest/helixFinish"), 2);
  EXPECT_EQ(world.finishedScores, std::vector<int32_t>{33}) << "counted once";
  EXPECT_EQ(world.refusals, std::vector<std::string>{"helixFinish: the try's key was used"});
  EXPECT_GE(server.RequestCount("api/modules"), 1) << "the event was not loaded again";
  EXPECT_TRUE(told.empty()) << "a counted result was told as lost";
  EXPECT_EQ(helix.finishDialogs, (std::vector<std::pair<bool, int32_t>>{{true, 33}}));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(helix.finishPoints(), 33);
  auto shown = EventContestHelixService::config();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->currentPlace, world.module["helix"].value("currentPlace", 0)) << "the server's place";
  server.SetHandler("api/eventContest/helixFinish", builtIn);
  (void)record;
}

TEST_F(EventContestControllerTest, TheFreeTryCountsFromTheClaimAndFromAPushedRecord) {
  Load();
  EventContestHelixService& helix = contest.helixService();
  ASSERT_TRUE(helix.isFreeTryActive());
  int64_t next = -1;
  helix.GetTryFreeReward([&](int64_t value) { next = value; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return next >= 0; }));
  EXPECT_FALSE(helix.isFreeTryActive());
  Step(3590, 1.0f);
  EXPECT_FALSE(helix.isFreeTryActive());
  Step(15, 1.0f);
  EXPECT_TRUE(helix.isFreeTryActive());
  // A second claim before its time is refused by the server and reaches the caller.
  std::string error;
  helix.GetTryFreeReward(nullptr, [&](const std::string& e) { error = e; });
  ASSERT_TRUE(StepUntil([&] { return !error.empty(); }));

  // A record pushed now says 600 s: the free try comes 600 s after its arrival.
  json module = world.module;
  module["helix"]["nextTryFree"] = 600;
  configtest::SetModule(std::make_shared<EventContestConfig>(configtest::Read<EventContestConfig>(module.dump())));
  modules.onModulesUpdated.Invoke({"event_contest"});
  modules.onModulesUpdated.Invoke({"event_contest"});
  Step(590, 1.0f);
  EXPECT_FALSE(helix.isFreeTryActive());
  Step(15, 1.0f);
  EXPECT_TRUE(helix.isFreeTryActive());
}

TEST_F(EventContestControllerTest, ABoxAtItsExactCostLeavesNoCurrencyAndABrokenAnswerGivesTheButtonBack) {
  world = EventContestWorld::Make(EventContestWorld::Kind::Box, kEventEnd);
  world.module["currency"]["count"] = 50;
  Load();
  ASSERT_TRUE(contest.CheckCanOpenBox(EventBoxType::First));
  bool done = false;
  std::string error;
  currencyChanged = 0;
  contest.GetReward(EventBoxType::First, [&] { done = true; }, [&](const std::string& e) { error = e; });
  ASSERT_TRUE(StepUntil([&] { return done || !error.empty(); }));
  EXPECT_TRUE(error.empty()) << error;
  EXPECT_EQ(contest.currentCurrency(), 0u);
  EXPECT_EQ(world.currency(), 0u) << "the server took the same price";
  EXPECT_EQ(currencyChanged, 1);
  EXPECT_EQ(contest.dialogsAsked, std::vector<std::string>{"EventContestReceiveRewardDialog"});

  // Too little currency: the server refuses; an answer without a prize is a failure too.
  for (bool withoutPrize : {false, true}) {
    SCOPED_TRACE(withoutPrize);
    world.openWithoutPrize = withoutPrize;
    world.module["currency"]["count"] = withoutPrize ? 100 : 0;
    error.clear();
    done = false;
    contest.GetReward(EventBoxType::First, [&] { done = true; }, [&](const std::string& e) { error = e; });
    ASSERT_TRUE(StepUntil([&] { return done || !error.empty(); }));
    EXPECT_FALSE(done);
    EXPECT_EQ(error.rfind(EventContestRewardService::kErrorPrefix, 0), 0u) << error;
  }
}

// A card of pieces names the effect its collector gives and shows it; pieces of a box the event
// collects nothing for show their count only.
TEST_F(EventContestControllerTest, APiecesCardShowsTheEffectItsCollectorGives) {
  world = EventContestWorld::Make(EventContestWorld::Kind::Box, kEventEnd);
  Load();
  UI::LobbyControllers::Get().eventContest = &contest;
  engine::SceneObject* dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/EventContestReceiveRewardDlg");
  ASSERT_NE(dialog, nullptr);
  PrizesBasic cards;
  cards.pieceItems = {PieceItem{EventBoxType::First, 2}, PieceItem{EventBoxType::Second, 5}};
  const std::vector<engine::SceneObject*> made =
      PrizeFactory::CreatePrizeViews(cards, dialog->FindChild("_itemPlaceholder"), PrizePrefabType::PrizesPrefabs);
  UI::LobbyControllers::Get().eventContest = nullptr;
  ASSERT_EQ(made.size(), 2u);
  const std::string titles[] = {"Piece of effect", ""};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    auto* card = made[i]->FindComponent<PrizeViewEffectPiece>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->previewShown(), i == 0);
    EXPECT_EQ(made[i]->FindChild("_titleText")->FindComponent<engine::Text>()->text(), titles[i]);
  }
  EXPECT_EQ(made[1]->FindChild("_amount")->FindComponent<engine::Text>()->text(), ":piece:x5");
  engine::SceneObject::Destroy(dialog);
}

TEST_F(EventContestControllerTest, APointIsTakenOnceAndATaskRewardFailureReachesItsCaller) {
  world = EventContestWorld::Make(EventContestWorld::Kind::Progress, kEventEnd);
  auto record = Load();
  auto& points = record->progressReward->rewards;
  int rewards = 0;
  auto subscription = contest.onGetReward().Add([&] { ++rewards; });
  bool done = false;
  std::string error;
  // The server credits a prize's coins before it answers: the balance shown is its status's.
  const uint64_t coinsBefore = playerStats->money().value();
  contest.GetRewardProgress(&points[0], [&] { done = true; }, [&](const std::string& e) { error = e; });
  // A second claim while the first is on its way is refused at once, without a request.
  std::string twice;
  contest.GetRewardProgress(&points[0], [&] { ADD_FAILURE() << "claimed twice"; }, [&](const std::string& e) { twice = e; });
  EXPECT_EQ(twice, Vorl::EventContestRewardProgressService::kPointTwiceError);
  ASSERT_TRUE(StepUntil([&] { return done || !error.empty(); }));
  Step(5);
  EXPECT_EQ(server.RequestCount("api/eventContest/GetReward"), 1);
  EXPECT_TRUE(points[0].isReceived);
  // So is a claim of a point already received.
  twice.clear();
  contest.GetRewardProgress(&points[0], [&] { ADD_FAILURE() << "claimed twice"; }, [&](const std::string& e) { twice = e; });
  EXPECT_EQ(twice, Vorl::EventContestRewardProgressService::kPointTwiceError);
  Step(5);
  EXPECT_EQ(server.RequestCount("api/eventContest/GetReward"), 1);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(playerStats->money().value(), coinsBefore + 50) << "the point's coins were counted twice or not at all";
  EXPECT_EQ(contest.GetFirstUnclaimedPointId(), 2);
  // The server refuses a point not reached: it stays unreceived and the caller hears it.
  done = false;
  contest.GetRewardProgress(&points[2], [&] { done = true; }, [&](const std::string& e) { error = e; });
  ASSERT_TRUE(StepUntil([&] { return done || !error.empty(); }));
  EXPECT_FALSE(done);
  EXPECT_FALSE(points[2].isReceived);

  // Tasks: the done one's reward is collected and leaves the list; the unfinished one is refused.
  DailyTaskContext* tasks = contest.dailyTaskContext();
  ASSERT_NE(tasks, nullptr);
  ASSERT_EQ(tasks->dailyTasks().size(), 2u);
  for (uint32_t id : {901u, 902u}) {
    SCOPED_TRACE(id);
    done = false;
    error.clear();
    contest.rewardProgressService().GetTaskReward(tasks->FindTask(id)->taskData(), [&] { done = true; }, [&](const std::string& e) { error = e; });
    ASSERT_TRUE(StepUntil([&] { return done || !error.empty(); }));
    EXPECT_EQ(done, id == 901u);
    EXPECT_EQ(error.empty(), id == 901u);
  }
  EXPECT_EQ(tasks->FindTask(901), nullptr);
  EXPECT_NE(tasks->FindTask(902), nullptr);
  EXPECT_EQ(rewards, 2);
  Step(5);
  EXPECT_EQ(playerStats->money().value(), coinsBefore + 50 + 40) << "the task's coins were counted twice or not at all";
  contest.onGetReward().RemoveRegistration(subscription);
}

// The progress dialog's tasks: the server's description shown as typed beside our stage count, the
// take button on a done task only, a press that collects once, and an empty list's text.
TEST_F(EventContestControllerTest, TheTasksPanelShowsTheServersTextAsTypedAndTakesADoneTasksRewardOnce) {
  world = EventContestWorld::Make(EventContestWorld::Kind::Progress, kEventEnd);
  Load();
  DailyTaskContext* tasks = contest.dailyTaskContext();
  ASSERT_NE(tasks, nullptr);
  ASSERT_EQ(tasks->dailyTasks().size(), 2u);
  tasks->FindTask(901)->taskData()->SetDescription("Play <b>3</b> rounds :heart:");
  engine::SceneObject* dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/EventContestRewardProgressDlg");
  ASSERT_NE(dialog, nullptr);
  engine::SceneObject* panelObject = dialog->FindChild("_taskPanel");
  auto* panel = panelObject ? panelObject->FindComponent<EventContestTasksPanel>() : nullptr;
  ASSERT_NE(panel, nullptr);
  std::vector<uint32_t> pressed;
  bool done = false;
  std::string error;
  auto collect = [&](EventContestTaskItemView& item) {
    pressed.push_back(item.taskId());
    item.task()->CollectReward([&] { done = true; }, [&](const std::string& e) { error = e; });
  };
  for (int fill = 0; fill < 2; ++fill) panel->Initialize(tasks, collect);
  ASSERT_EQ(panel->itemViews().size(), 2u) << "a second fill replaces the first";
  EXPECT_FALSE(panel->allCompleteShown());

  struct Row {
    const char* name;
    size_t index;
    std::optional<DailyTaskStatus> status;
    const char* description;
    const char* stages;
    bool takeShown;
    bool playShown;
  };
  const Row rows[] = {
      {"done: markup in the server's text stays text", 0, std::nullopt, "Play <lt>b>3<lt>/b> rounds <colon>heart<colon>", "(3/3)", true, false},
      {"not done", 1, std::nullopt, "Send 2 gifts", "(0/2)", false, true},
      {"collected", 1, DailyTaskStatus::rewardCollected, "Send 2 gifts", "(0/2)", false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EventContestTaskItemView* item = panel->itemViews()[row.index];
    if (row.status) {
      item->task()->taskData()->SetDailyTaskStatus(*row.status);
      item->UpdateData();
    }
    ASSERT_NE(item->description(), nullptr);
    EXPECT_EQ(item->description()->text(), std::string(row.description) + " <color=#8A5625>" + row.stages + "</color>");
    ASSERT_NE(item->rewardButton(), nullptr);
    EXPECT_EQ(item->rewardButton()->sceneObject()->isActive(), row.takeShown);
    EXPECT_TRUE(item->rewardButton()->interactable());
    ASSERT_NE(item->playButton(), nullptr);
    EXPECT_EQ(item->playButton()->sceneObject()->isActive(), row.playShown);
  }
  ASSERT_NE(panel->itemViews()[0]->reward(), nullptr);
  EXPECT_EQ(panel->itemViews()[0]->reward()->productViewCount(), 1u);

  panel->itemViews()[0]->rewardButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return done || !error.empty(); }));
  EXPECT_TRUE(done) << error;
  EXPECT_EQ(pressed, std::vector<uint32_t>{901});
  EXPECT_EQ(tasks->FindTask(901), nullptr) << "the taken task leaves the list";
  // A task that left slides out, then hides; an id no row has does nothing.
  panel->UpdateTaskData(12345);
  panel->RemoveTask(12345);
  panel->RemoveTask(901);
  Step(static_cast<int>(EventContestTaskItemView::Duration * 60) + 5);
  EXPECT_FALSE(panel->itemViews()[0]->sceneObject()->isActive());
  EXPECT_TRUE(panel->itemViews()[1]->sceneObject()->isActive());

  panel->Initialize(nullptr, collect);
  EXPECT_TRUE(panel->itemViews().empty());
  EXPECT_TRUE(panel->allCompleteShown());
  engine::SceneObject::Destroy(dialog);
}

// A task not done yet leads to its place: the press is counted with the task's id and its place
// (dots as underscores), then the dialog closes.
TEST_F(EventContestControllerTest, ATasksPlayButtonCountsItsPlaceAndClosesTheDialog) {
  struct TaskClicks : IStatisticsChannel {
    std::vector<std::tuple<std::string, std::string, std::string, std::string>> sent;
    void Send(const std::string& key, int, const std::string& val, const std::string& plc, const std::string& reff) override {
      sent.emplace_back(key, val, plc, reff);
    }
  };
  auto clicks = std::make_shared<TaskClicks>();
  Statistic::AddChannel(clicks);
  world = EventContestWorld::Make(EventContestWorld::Kind::Progress, kEventEnd);
  world.module["tasks_data"][1]["target_ui"] = "events.tasks.daily";
  Load();
  engine::SceneObject* dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/EventContestRewardProgressDlg");
  ASSERT_NE(dialog, nullptr);
  auto* panel = dialog->FindChild("_taskPanel")->FindComponent<EventContestTasksPanel>();
  int hidden = 0;
  panel->Initialize(contest.dailyTaskContext(), nullptr, [&] { ++hidden; });
  ASSERT_EQ(panel->itemViews().size(), 2u);
  EventContestTaskItemView* open = panel->itemViews()[1];
  ASSERT_TRUE(open->playButton());
  ASSERT_TRUE(open->playButton()->sceneObject()->isActive());
  open->playButton()->Click();
  EXPECT_EQ(hidden, 1);
  ASSERT_FALSE(clicks->sent.empty());
  EXPECT_EQ(clicks->sent.back(), std::make_tuple(std::string("tasks_popup_click"), std::string("start_button"), std::string("902"),
                                                 std::string("events_tasks_daily")));
  Statistic::ClearChannels();
  engine::SceneObject::Destroy(dialog);
}

TEST_F(EventContestControllerTest, ThePushesReachTheEventWhileItRunsAndNotAfterTheLogout) {
  world = EventContestWorld::Make(EventContestWorld::Kind::Box, kEventEnd);
  Load();
  std::vector<uint64_t> added;
  contest.onAddCurrency.Add([&](const ProductBasic& p) { added.push_back(p.count); });
  sandbox::EventContestPushes::AddResource(socket, 30);
  ASSERT_TRUE(StepUntil([&] { return !added.empty(); }));
  EXPECT_EQ(contest.currentCurrency(), 130u);
  sandbox::EventContestPushes::AddEventItem(socket, 1);
  ASSERT_TRUE(StepUntil([&] { return !contest.dialogsAsked.empty(); }));
  EXPECT_EQ(contest.dialogsAsked, std::vector<std::string>{"EventContestEffectReceivedDialog"});
  // A collector type the event has not: nothing at all.
  sandbox::EventContestPushes::AddEventItem(socket, 2);
  Step(30);
  EXPECT_EQ(contest.dialogsAsked.size(), 1u);

  contest.Reset();
  sandbox::EventContestPushes::AddResource(socket, 30);
  Step(60);
  EXPECT_EQ(added.size(), 1u);
  EXPECT_EQ(contest.currentCurrency(), 130u);
}

TEST_F(EventContestControllerTest, TheEndTimerRestartsOnEitherModuleAndStartsAnEventOnce) {
  Load();
  Load();
  EXPECT_EQ(started, 1) << "the same event seen twice starts once";
  modules.onModulesUpdated.Invoke({"event_contest_single_offer"});
  modules.onModulesUpdated.Invoke({"event_contest"});
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(contest.endTimerRunning());
  Step(3590, 1.0f);
  EXPECT_EQ(completed, 0);
  Step(20, 1.0f);
  EXPECT_EQ(completed, 1) << "one timer after two loads and two module pushes";
  EXPECT_FALSE(contest.endTimerRunning());
  // A new event (another end) starts anew; the logout stops its timer.
  json module = world.module;
  module["endTime"] = kEventEnd + 7200;
  Load(module);
  EXPECT_EQ(started, 2);
  contest.Reset();
  EXPECT_FALSE(contest.endTimerRunning());
}

// An event a push ended early (its end moved into the past, its record switched off, or the
// module disabled) completes at once, once: its old timer no longer fires at the old end.
TEST_F(EventContestControllerTest, AnEventAPushEndsEarlyCompletesOnceAndItsTimerStops) {
  struct Row {
    const char* name;
    std::function<void()> push;
  };
  const Row rows[] = {
      {"its end moved into the past",
       [this] {
         json module = world.module;
         module["endTime"] = kEventNow - 1;
         configtest::SetModule(std::make_shared<EventContestConfig>(configtest::Read<EventContestConfig>(module.dump())));
         modules.onModulesUpdated.Invoke({"event_contest"});
       }},
      {"its record switched off",
       [this] {
         configtest::SetModule(std::make_shared<EventContestConfig>(configtest::Read<EventContestConfig>(world.module.dump())), false);
         modules.onModulesUpdated.Invoke({"event_contest"});
       }},
      {"the module disabled by the server's push",
       [this] {
         socket.Push("module.disable", json{{"types", json::array({"event_contest"})}}.dump());
         StepUntil([&] { return completed > 0; }, 300);
       }},
      {"a later options load without it",
       [this] {
         configtest::SetModule(std::make_shared<EventContestConfig>(configtest::Read<EventContestConfig>(world.module.dump())), false);
         contest.Initialize();
       }},
  };
  modules.SetupDependencies(backend);
  modules.Initialize();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Network::ServerTime::Initialize(kEventNow);
    Load();
    completed = 0;
    ASSERT_TRUE(contest.endTimerRunning());
    row.push();
    EXPECT_EQ(completed, 1) << "the event ended now";
    EXPECT_FALSE(contest.endTimerRunning());
    Step(3620, 1.0f);
    EXPECT_EQ(completed, 1) << "and the old timer did not complete it again";
    contest.Reset();
  }
  modules.Clear();
}

TEST_F(EventContestControllerTest, TheSingleOfferWinsWaitsForTheStoreAndEndsWithTheEvent) {
  Load();
  configtest::SetModule(std::make_shared<Config::EventContestSingleOfferConfig>(
      configtest::Read<Config::EventContestSingleOfferConfig>(R"({"title":"Pack","packs":[{"sku":"event.pack","products":[{"id":63,"count":50}]}]})")));
  configtest::SetModule(std::make_shared<Config::EventContestMultipleOfferConfig>(
      configtest::Read<Config::EventContestMultipleOfferConfig>(R"({"title":"Packs","offersList":[{"sku":"helix.pack","title":"Tries"}]})")));
  EventContestOffersController offers;
  offers.SetupDependencies(playerStats, &modules, &contest);
  int offerEnded = 0, cleared = 0;
  offers.onCompleted.Add([&] { ++offerEnded; });
  offers.Initialize([&] { ++cleared; });
  ASSERT_NE(offers.context(), nullptr);
  EXPECT_STREQ(offers.context()->moduleType(), "event_contest_single_offer");
  ASSERT_TRUE(offers.GetPacks());
  EXPECT_EQ(offers.GetPacks()->front().sku, "event.pack");
  // No store in this test: the wait gives up after 15 s, and a second ask replaces the first.
  offers.CheckAndShowOfferDialog("lobby");
  Step(20, 0.5f);
  offers.CheckAndShowOfferDialog("bank");
  Step(28, 0.5f);
  EXPECT_TRUE(offers.dialogRoutineRunning());
  Step(4, 0.5f);
  EXPECT_FALSE(offers.dialogRoutineRunning());
  // The offer lasts as long as the event.
  Step(3600, 1.0f);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(offerEnded, 1);
  offers.Reset();
}

// The progress track's counters, its bar and where it scrolls, for points at 100 and 200 (and out
// of order), from the bar's 57 units to its first box and 80 between boxes.
TEST(EventContestProgressTrackTest, TheBarAndTheScrollFollowTheCurrency) {
  auto points = [](std::vector<int32_t> needs) {
    std::vector<Config::ProgressRewardPoint> list;
    for (int32_t need : needs) list.push_back(Config::ProgressRewardPoint{static_cast<int32_t>(list.size() + 1), need});
    return list;
  };
  struct Row {
    const char* name;
    std::vector<int32_t> needs;
    int64_t currency;
    int64_t reached, next;
    float width, scroll;
  };
  const float kBar = 400;
  const Row rows[] = {
      {"no point reached", {100, 200}, 50, 0, 50, 28.5f, 0},
      {"one of two reached, half way to the next", {100, 200}, 150, 1, 50, 97, 0.25f},
      {"every point reached", {100, 200}, 250, 2, -250, kBar, 0.75f},
      {"no currency", {100, 200}, 0, 0, 100, 0, 0},
      {"a currency past 32 bits reaches every point", {100, 200}, int64_t{1} << 40, 2, -(int64_t{1} << 40), kBar, 0.75f},
      {"points out of order: the reached one and the first not reached", {200, 100, 300}, 150, 1, 50, 97, 1.0f / 6},
  };
  // A piece collector's bar: empty without a maximum, full at or past it.
  for (const auto& [amount, maxAmount, fill] : {std::tuple{3u, 10u, 0.3f}, {5u, 0u, 0.0f}, {12u, 10u, 1.0f}, {0u, 4u, 0.0f}})
    EXPECT_FLOAT_EQ(PieceCollectorItemView::Fill(amount, maxAmount), fill) << amount << "/" << maxAmount;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto list = points(row.needs);
    const auto counters = EventContestProgressPanel::Count(list, row.currency);
    EXPECT_EQ(counters.progressCount, row.reached);
    EXPECT_EQ(counters.nearestPointNotAvailable - row.currency, row.next);
    EXPECT_FLOAT_EQ(EventContestProgressView::TargetWidth(counters.progressCount, row.currency, counters.nearestPointAvailable,
                                                          counters.nearestPointNotAvailable, kBar),
                    row.width);
    EXPECT_FLOAT_EQ(EventContestProgressPanel::ScrollPosition(counters.progressCount, list.size()), row.scroll);
  }
}

// The track in the progress dialog's template: a box per point, the reached and untaken ones
// glowing, the bar filled between the last reached box and the next; a second fill replaces the
// boxes.
class EventContestProgressTrackViewTest : public vorltest::EngineTest {};

TEST_F(EventContestProgressTrackViewTest, TheTrackShowsABoxPerPointAndFillsTheBar) {
  engine::SceneObject* dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/EventContestRewardProgressDlg");
  ASSERT_NE(dialog, nullptr);
  engine::SceneObject* panelObject = dialog->FindChild("_progressPanel");
  ASSERT_NE(panelObject, nullptr);
  auto* panel = panelObject->FindComponent<EventContestProgressPanel>();
  ASSERT_NE(panel, nullptr);
  std::vector<Config::ProgressRewardPoint> points{{1, 50}, {2, 100}, {3, 300}};
  points[0].isReceived = true;
  std::vector<int32_t> pressed;
  for (int fill = 0; fill < 2; ++fill) {
    panel->Initialize(points, 120, [&](const Config::ProgressRewardPoint& p, EventContestProgressItemView&) { pressed.push_back(p.id); });
    ASSERT_EQ(panel->itemViews().size(), 3u) << "fill " << fill;
  }
  EXPECT_FALSE(panel->itemViews()[0]->glows()) << "taken";
  EXPECT_TRUE(panel->itemViews()[1]->glows());
  EXPECT_FALSE(panel->itemViews()[2]->glows()) << "not reached";
  EXPECT_FLOAT_EQ(panel->itemViews()[0]->alpha(), EventContestProgressItemView::ReceivedAlpha);
  engine::SceneObject* bar = dialog->FindChild("_progressView");
  ASSERT_NE(bar, nullptr) << "bar object";
  ASSERT_NE(bar->FindComponent<EventContestProgressView>(), nullptr) << "bar component";
  ASSERT_NE(panel->progressView(), nullptr);
  EXPECT_EQ(panel->progressView()->nextPoints(), 180);
  EXPECT_FLOAT_EQ(panel->progressView()->filledWidth(), 80 + 57 + 0.1f * 80);
  panel->itemViews()[1]->button()->Click();
  EXPECT_EQ(pressed, std::vector<int32_t>{2});
  EXPECT_EQ(panel->counters().progressCount, 2);
  EXPECT_EQ(panel->counters().nearestPointAvailable, 100);
  EXPECT_EQ(panel->counters().nearestPointNotAvailable, 300);
  const auto scaleOf = [&](size_t i) {
    return engine::RectTransform::Of(panel->itemViews()[i]->sceneObject()->FindChild("_boxImage"))->localScale().x;
  };
  EXPECT_FLOAT_EQ(scaleOf(1), EventContestProgressItemView::TargetScale) << "the box to take stands out";
  EXPECT_FLOAT_EQ(scaleOf(0), 1.0f);
  EXPECT_FLOAT_EQ(scaleOf(2), 1.0f);
  EXPECT_NE(panel->itemViews()[1]->targetRect(), nullptr);

  // A tap on the bar tells what the next point still needs; with every point reached it tells nothing.
  auto* hint = dialog->FindChild("_hint")->FindComponent<Widgets::PopupWithText>();
  ASSERT_NE(hint, nullptr);
  panel->progressView()->SetHint(hint);
  auto* barButton = bar->FindComponent<engine::Button>();
  ASSERT_NE(barButton, nullptr);
  barButton->Click();
  Step(2);
  EXPECT_TRUE(hint->isVisible());
  EXPECT_NE(hint->_description->text().find("180 left to reward"), std::string::npos) << hint->_description->text();
  hint->Hide();
  Step(30);
  points[1].isReceived = true;
  panel->UpdateWidgets(points, 120, false);
  EXPECT_FALSE(panel->itemViews()[1]->glows()) << "taken now";
  EXPECT_FLOAT_EQ(scaleOf(1), 1.0f);
  EXPECT_FLOAT_EQ(panel->progressView()->filledWidth(), 80 + 57 + 0.1f * 80) << "the bar stays without progress";
  panel->UpdateWidgets(points, 400);
  EXPECT_FLOAT_EQ(panel->progressView()->filledWidth(), engine::RectTransform::Of(bar)->width()) << "every point reached";
  EXPECT_LE(panel->progressView()->nextPoints(), 0);
  barButton->Click();
  Step(2);
  EXPECT_FALSE(hint->isVisible()) << "nothing left to tell";
  engine::SceneObject::Destroy(dialog);
}

// The kinds a bundle holds, in the row's order, and a panel of its products that a second fill
// replaces instead of doubling.
TEST_F(EventContestProgressTrackViewTest, APrizeRowShowsEachKindOnceInItsOrderAndASecondFillReplacesTheFirst) {
  PrizesBasic prizes;
  prizes.products = {ProductBasic{25, ProductType::Coins}, ProductBasic{10, ProductType::EventCurrency}};
  prizes.pieceItems = {PieceItem{}};
  prizes.effects.roomEnterEffects = {EffectItem{}};
  prizes.messageStickers = {4};
  EXPECT_EQ(PrizeFactory::GetPrizeTypes(prizes),
            (std::vector<PrizeTypeCount>{{PrizeViewType::Effect, 1}, {PrizeViewType::Piece, 1}, {PrizeViewType::Product, 2}}));
  EXPECT_TRUE(PrizeFactory::GetPrizeTypes(PrizesBasic{}).empty());

  // The received-reward dialog's cards: effects first, then products; coins bare, other kinds "x".
  engine::SceneObject* dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/EventContestReceiveRewardDlg");
  ASSERT_NE(dialog, nullptr);
  engine::SceneObject* row = dialog->FindChild("_itemPlaceholder");
  ASSERT_NE(row, nullptr);
  PrizesBasic cards;
  cards.products = {ProductBasic{500, ProductType::Coins}, ProductBasic{500, ProductType::EventCurrency}};
  EffectItem timed;
  timed.duration = 3 * 86400;
  cards.effects.roomEnterEffects = {EffectItem{}};
  cards.effects.roomExitEffects = {timed};
  cards.pieceItems = {PieceItem{EventBoxType::First, 3}};
  const std::vector<engine::SceneObject*> made = PrizeFactory::CreatePrizeViews(cards, row, PrizePrefabType::PrizesPrefabs);
  ASSERT_EQ(made.size(), 5u);
  for (size_t i = 0; i < 2; ++i) {
    auto* effect = made[i]->FindComponent<PrizeViewEffect>();
    ASSERT_NE(effect, nullptr) << i;
    EXPECT_EQ(effect->timeShown(), i == 1) << "a permanent effect has no time panel";
  }
  ASSERT_NE(made[2]->FindComponent<PrizeViewEffectPiece>(), nullptr);
  EXPECT_EQ(made[2]->FindChild("_amount")->FindComponent<engine::Text>()->text(), ":piece:x3");
  const char* amounts[] = {"500", "x500"};
  for (size_t i = 0; i < 2; ++i) {
    auto* product = made[3 + i]->FindComponent<PrizeViewProduct>();
    ASSERT_NE(product, nullptr) << i;
    EXPECT_EQ(product->amount()->text(), amounts[i]);
  }
  EXPECT_EQ(row->children().size(), 5u);
  engine::SceneObject::Destroy(dialog);
}

}  // namespace
}  // namespace event_contest_controller_test
