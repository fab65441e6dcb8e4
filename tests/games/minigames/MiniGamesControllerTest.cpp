// The mini-games controller against the sandbox's real sockets on the stepped clock: an options
// load's services, the carrom pushes heard once and only by the carrom service, tutorial steps
// counted once the server took them, a match found, hosted in-process and played to its end, a
// start that cannot become a match giving its stake back, and the reconnection watch.
#include <gtest/gtest.h>

#include "core/reactive/CoroutinesHost.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/MiniGameRecords.h"
#include "data/config/ModulesConfig.h"
#include "engine/net/WebRequest.h"
#include "games/minigames/MiniGameModels.h"
#include "games/minigames/MiniGamesController.h"
#include "games/minigames/MiniGamesPeriodicalRewardsController.h"
#include "games/minigames/PeriodicalRewardsModel.h"
#include "games/minigames/ServerChoice.h"
#include "games/session/LocalEnterPoint.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/backend/BackendTestSupport.h"
#include "net/records/MastersGamesEventsRecords.h"
#include "data/player/DailyTaskContext.h"
#include "sandbox/GameServerRoutes.h"
#include "sandbox/MiniGamesRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/SessionSocket.h"
#include "ui/procedural/ProceduralEventRouter.h"

namespace {

using namespace Vorl;
using backend_test::BackendTest;
using Network::BackendEventDispatch;
using Network::Events::UpdateMiniGameSessionStatus;
using MiniGames::BetsModel;

// Used both for the sign-in and as the sandbox world's own user, so that the session and the
// matches the world makes speak of the same player.
constexpr uint64_t kOwnId = 4242;

// Signs a player in against the sandbox servers and hands each test a controller that has its
// dependencies but no options yet. A test calls LoadOptions before it uses a game, and steps the
// engine whenever it waits for an answer or a push.
class MiniGamesControllerTest : public BackendTest {
 protected:
  void SetUp() override {
    // Listeners and cookies are static and outlive a test, so they are cleared at both ends. A
    // listener left behind would hold references to the locals of a test that has ended.
    BackendEventDispatch::ClearAllListenersForTests();
    engine::WebRequest::ClearCookies();
    BackendTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(SignInThroughSocket(socket, kOwnId, "sid-games"));
    world.ownUserId = kOwnId;
    sandbox::InstallMiniGamesRoutes(server, socket, world);
    gameServers = std::make_shared<sandbox::GameServerWorld>();
    sandbox::InstallGameServerRoutes(server, gameServers);
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    // The reconnect runs as a routine and moves on only while the engine is stepped. Its end is
    // not yet a success, so the state is checked separately.
    auto h = backend->StartRoutine(state->SafeContinue(backend->Reconnect(state)));
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return !h.IsRunning(); }, 6000));
    ASSERT_TRUE(state->isSuccess()) << state->error();
    // Done before the controller exists, so the controller does not hear what is delivered in this
    // call.
    backend->ProcessDelayedEvents();
    controller = std::make_unique<MiniGamesController>();
    controller->SetupDependencies(backend, playerStats, &storage);
  }
  // The controller goes first, while the backend, the storage and the socket it works with still
  // exist. The module registry is shared between tests too and is reset here.
  void TearDown() override {
    controller.reset();
    BackendEventDispatch::ClearAllListenersForTests();
    configtest::ResetModules();
    engine::WebRequest::ClearCookies();
    BackendTest::TearDown();
  }

  // An options load: the module record as the options carry it, read by the module registry's
  // reader, then the controller's initialisation.
  void LoadOptions(nlohmann::json parameters) {
    // The parameters go through text and the record reader instead of being set field by field, so
    // a test sees the defaults and omissions a real load would have.
    auto record = std::make_shared<Config::MiniGamesConfig>(configtest::Read<Config::MiniGamesConfig>(parameters.dump()));
    // The record has to be registered before Initialize, which works on the registered one and
    // also removes games from it.
    configtest::SetModule(record);
    controller->Initialize();
  }
  // Takes the parameters from the world as it stands at the call, so a second load shows what the
  // server changed in the meantime, such as the token balance.
  void LoadOptions() { LoadOptions(world.ModuleParameters()); }

  // Steps the engine until the condition holds and returns false once the frames run out, so
  // callers must check the result.
  bool Until(const std::function<bool()>& done, int frames = 1200) {
    return engine::Engine::StepUntil(done, frames, engine::Engine::kFrameTime, 1);
  }
  // Starts a request routine with a new state and steps until the routine has ended. The state
  // comes back whether the request succeeded or failed, so the caller checks isSuccess before it
  // reads the result.
  template <class R>
  std::shared_ptr<Network::ResponseState<R>> Run(std::function<engine::Routine(std::shared_ptr<Network::ResponseState<R>>)> start) {
    auto state = std::make_shared<Network::ResponseState<R>>();
    auto h = Merovint::Utils::CoroutinesHost::StartCoroutine(start(state));
    EXPECT_TRUE(Until([&] { return !h.IsRunning(); })) << "the routine never ended";
    return state;
  }
  // Points at the value inside the stored property, so reading it again later shows the current
  // state. Null as long as nothing has been stored under this key.
  bool* TutorialFlag() {
    auto* property = storage.Find<RX::ReactiveProperty<bool>>("DCarromLobbyDailyTasksTutorialActive");
    return property ? const_cast<bool*>(&property->value()) : nullptr;
  }

  sandbox::SessionSocket socket;
  sandbox::MiniGamesWorld world;
  std::shared_ptr<sandbox::GameServerWorld> gameServers;
  Procedural::ProceduralDataSourceStorage storage;
  // Declared last and therefore destroyed before the storage it was given a pointer to, even
  // without the reset in TearDown.
  std::unique_ptr<MiniGamesController> controller;
};

TEST_F(MiniGamesControllerTest, AnOptionsLoadKeepsTheLobbyGamesAndOnlyTheCarromServiceHearsItsPushesOnce) {
  // The run command's world sends the carrom game in its options' module.
  sandbox::OptionsWorldSpec spec;
  spec.miniGames = world.ModuleParameters();
  bool offered = false;
  const auto snapshot = sandbox::MakeOptionsSnapshot(spec);
  for (const auto& module : snapshot["modules"])
    if (module["type"] == "mini_games")
      offered = module["enabled"] == true && module["parameters"]["miniGames"][0]["gameType"] == "carrom";
  EXPECT_TRUE(offered);

  nlohmann::json parameters = world.ModuleParameters();
  // One game the client has no rules for, one disabled lobby game that has tutorial steps but no
  // game data, and carrom switched off: being disabled and being unknown must lead to different
  // outcomes.
  parameters["miniGames"].push_back({{"gameType", "spyfall"}, {"isEnabled", true}});
  parameters["miniGames"].push_back({{"gameType", "domino"}, {"isEnabled", false}, {"tutorialSteps", {{{"step", 1}}}}});
  parameters["miniGames"][0]["isEnabled"] = false;
  LoadOptions(parameters);
  // The second load is deliberate: if it registered the push listeners again, one push would
  // complete the task twice below.
  LoadOptions(parameters);
  EXPECT_EQ(controller->availableMiniGames(), (std::vector<std::string>{"carrom", "bottle", "domino"}))
      << "a disabled lobby game stays; a game without client rules goes";
  // The unknown game is gone from the registered record as well, not just from the controller's
  // own list.
  EXPECT_FALSE(Config::ModulesConfig::instance().GetModuleConfig<Config::MiniGamesConfig>()->ContainsGame("spyfall"));
  EXPECT_TRUE(controller->GetTutorialServiceByType("carrom") && controller->GetTutorialServiceByType("domino"));
  // Bottle is an available game, yet it has no tutorial service, so callers must expect null for a
  // listed game too.
  EXPECT_EQ(controller->GetTutorialServiceByType("bottle"), nullptr);
  EXPECT_TRUE(controller->CheckNeedToShowLobbyOnStart());
  EXPECT_TRUE(controller->IsShowLobbyConditionsMatched());
  const auto carromTasks = controller->GetDailyTasksData("carrom");
  ASSERT_TRUE(carromTasks) << "carrom's data carries its tasks";
  EXPECT_FALSE(carromTasks->empty());
  EXPECT_FALSE(controller->GetDailyTasksData("domino")) << "a game without data has no tasks";
  EXPECT_FALSE(controller->GetDailyTasksData("nothing"));
  ASSERT_NE(controller->localEnterPoint(), nullptr);
  ASSERT_NE(controller->serverDetector(), nullptr);

  // Both services live side by side, and a carrom push must reach the first and leave the second
  // untouched.
  MiniGameDailyTaskService* carrom = controller->GetTaskServiceByType("carrom");
  MiniGameDailyTaskService* domino = controller->GetTaskServiceByType("domino");
  ASSERT_TRUE(carrom && domino && carrom->dailyTaskContext());
  std::vector<std::string> completed;
  carrom->onQuestCompleted.Add([&](std::string id) { completed.push_back(id); });
  int dominoHeard = 0;
  domino->onQuestCompleted.Add([&](std::string) { ++dominoHeard; });
  ASSERT_TRUE(TutorialFlag());
  EXPECT_FALSE(*TutorialFlag()) << "no task completed yet";

  // Three completed stages finish task 71. The event hands the id on as text, "71".
  socket.Push("minigames.carrom.questProgress", R"({"taskId":71,"completedStages":3})");
  ASSERT_TRUE(Until([&] { return !completed.empty(); }));
  // Waiting ends at the first completion, so thirty more frames give a doubled one time to arrive
  // before the list is compared.
  for (int i = 0; i < 30; ++i) engine::Engine::Step(1);
  EXPECT_EQ(completed, std::vector<std::string>{"71"}) << "two loads leave one listener";
  EXPECT_EQ(dominoHeard, 0);
  EXPECT_EQ(carrom->dailyTasksCompleteCount(), 1);
  EXPECT_TRUE(*TutorialFlag()) << "step 501 is open and a task is done";

  // The reward is the server's: collected once, then the task leaves the list.
  int collected = 0;
  auto task = carrom->dailyTaskContext()->FindTask(71);
  ASSERT_TRUE(task);
  task->CollectReward([&] { ++collected; }, nullptr);
  ASSERT_TRUE(Until([&] { return collected == 1; }));
  EXPECT_EQ(carrom->dailyTasksCompleteCount(), 0);
  EXPECT_FALSE(*TutorialFlag());
  // The request carries the id as a number, although the completion event gave it as a string.
  EXPECT_EQ(server.LastRequest("api/games_carrom/GetQuestReward")->Json()["id"], 71);

  // The server's popups reach the carrom service's listeners as they came.
  std::string text;
  carrom->onShowToBottle.Add([&](const Network::Events::CarromToBottleShowPopup& e) { text = e.text; });
  socket.Push("minigames.carrom.showToBottlePopup", R"({"text":"<b>Play</b> with me","title":"t","buttonText":"b"})");
  ASSERT_TRUE(Until([&] { return !text.empty(); }));
  // The markup arrives unchanged: nothing on the way strips or escapes it.
  EXPECT_EQ(text, "<b>Play</b> with me");
}

TEST_F(MiniGamesControllerTest, TutorialStepsCountOnceTheServerTookThemAndACheckpointKeepsThemDone) {
  LoadOptions();
  {
    // The world is shared with the sandbox's routes, so it is changed under its mutex. The lock
    // ends with the block, before the engine is stepped and a route may need it.
    std::lock_guard lock(world.mutex);
    world.finishedSteps.insert(200);  // the server already has it: it refuses it again
  }
  const auto sent = [&] { return server.RequestCount("api/games_home/step_finish"); };
  controller->SetTutorialStepComplete("carrom", 200);
  // A refusal changes nothing in the controller that could be waited for. The test waits until the
  // request has been answered, then steps ten frames so the client can take the answer in.
  ASSERT_TRUE(Until([&] { return sent() == 1 && server.PendingCount() == 0; }));
  for (int i = 0; i < 10; ++i) engine::Engine::Step(1);
  EXPECT_TRUE(controller->CheckTutorialStepAvailable("carrom", 200)) << "a refused step stays open";

  // True means that the step was sent. It still counts as open until the server has accepted it,
  // hence the wait on the next line.
  EXPECT_TRUE(controller->TrySetTutorialStepComplete("carrom", 100));
  ASSERT_TRUE(Until([&] { return !controller->CheckTutorialStepAvailable("carrom", 100); }));
  EXPECT_FALSE(controller->TrySetTutorialStepComplete("carrom", 100)) << "a done step is not sent again";
  EXPECT_FALSE(controller->TrySetTutorialStepComplete("carrom", 999)) << "an unknown step is not sent";
  // One request for step 200 and one for step 100. The repeated 100 and the unknown 999 added
  // none.
  EXPECT_EQ(sent(), 2);
  const auto body = server.LastRequest("api/games_home/step_finish")->Json();
  EXPECT_EQ(body["gameType"], "carrom");
  EXPECT_EQ(body["stepId"], 100);

  // 301 is a checkpoint: it takes the done steps with it, and a reset cannot bring them back.
  controller->SetTutorialStepComplete("carrom", 301);
  ASSERT_TRUE(Until([&] { return !controller->CheckTutorialStepAvailable("carrom", 301); }));
  controller->ResetTutorialProgressToLastCheckpoint("carrom");
  EXPECT_FALSE(controller->CheckTutorialStepAvailable("carrom", 100));
  EXPECT_FALSE(controller->CheckTutorialStepAvailable("carrom", 301));
  // Step 300 was not done when the checkpoint was reached, and a checkpoint does not complete what
  // was skipped: it stays open.
  EXPECT_TRUE(controller->CheckTutorialStepAvailable("carrom", 300));

  // A cancel before any start sends nothing.
  MiniGamesController fresh;
  // This controller gets no storage and is not initialised. Cancelling must still end in success,
  // because there is no session that the server would have to be told about.
  fresh.SetupDependencies(backend, playerStats, nullptr);
  vorltest::LogCapture log;
  auto cancel = Run<Network::CancelMiniGameResponse>([&](auto s) { return fresh.CancelMiniGameSessionRequest(s); });
  EXPECT_TRUE(cancel->isSuccess());
  EXPECT_EQ(server.RequestCount("api/games_home/cancel"), 0);
  EXPECT_TRUE(log.Contains("trying to cancel mini games session when none was started"));
}

TEST_F(MiniGamesControllerTest, AMatchIsHostedInProcessAndPlayedToItsEndWhileAStartWithoutAMatchGivesTheStakeBack) {
  LoadOptions();
  auto bets = controller->GetBetsModel("carrom");
  ASSERT_TRUE(bets && bets->IsValidData());
  EXPECT_EQ(bets->tokenAmount().value(), 3000);
  bets->SetCurrentBetByTokensAmount();
  ASSERT_EQ(bets->GetCurrentBet(false)->betId, 1u) << "3000 reaches the 1000 prize only";

  std::vector<UpdateMiniGameSessionStatus> pushed;
  // The match arrives as a push over the socket, apart from the answer to the start request. The
  // list collects the pushes so the test can wait for one.
  BackendEventDispatch::AddEventsListener<UpdateMiniGameSessionStatus>(
      Utils::Delegate<void(const UpdateMiniGameSessionStatus&)>([&](const UpdateMiniGameSessionStatus& e) { pushed.push_back(e); }));

  // A start goes out with the client's rules versions and the server name.
  auto start = Run<Network::StartMiniGameResponse>([&](auto s) {
    return controller->StartMiniGameSessionRequest(s, "carrom", "carrom", false, bets->GetCurrentBet(false)->betId, "local");
  });
  ASSERT_TRUE(start->isSuccess()) << start->error();
  // The client adds its supported rules versions by itself: the call above passes none.
  const auto body = server.LastRequest("api/games_home/start")->Json();
  EXPECT_EQ(body["gameVersions"], nlohmann::json::array({1}));
  EXPECT_EQ(body["serverName"], "local");
  EXPECT_EQ(body["betId"], 1);
  ASSERT_TRUE(Until([&] { return pushed.size() == 1; }));
  ASSERT_EQ(pushed[0].status, "matched");
  ASSERT_TRUE(pushed[0].sessionData && pushed[0].sessionData->clientData);
  EXPECT_EQ(pushed[0].sessionData->clientData->serverIp, "127.0.0.1");

  // The hand-over to the match takes the stake once; the match hosted here keeps it.
  ASSERT_TRUE(bets->ChargeCurrentBet());
  EXPECT_FALSE(bets->ChargeCurrentBet()) << "nothing is charged twice";
  // Bet 1 charges 500: 3000 - 500 = 2500. The refused second charge takes nothing.
  EXPECT_EQ(bets->tokenAmount().value(), 2500);
  std::vector<std::vector<MiniGamePlayerResult>> done;
  int ready = 0;
  // The container is a plain pointer that the test does not own. It stays in use until
  // ClearEntryPoint ends the session, so it must not be touched after that.
  auto* container = controller->CreateLocalSession(
      *pushed[0].sessionData, [&](const std::vector<MiniGamePlayerResult>& r) { done.push_back(r); }, [&] { ++ready; }, nullptr);
  ASSERT_NE(container, nullptr);
  ASSERT_TRUE(Until([&] { return ready == 1; }));
  // Settled once the match is ready: from here on the stake belongs to the match, and the refund
  // after its end finds no held charge.
  bets->SettleCharge();
  container->Concede();
  // Waits for the results as well as for the finish report to the server, as the two need not come
  // in the same frame. A whole match gets more frames than the usual 1200.
  ASSERT_TRUE(Until([&] { return !done.empty() && server.RequestCount("api/games_meta/finish") == 1; }, 1800));
  ASSERT_FALSE(done[0].empty());
  // The report names the session the world started last, which ties the match played here to the
  // one the server handed out.
  EXPECT_EQ(server.LastRequest("api/games_meta/finish")->Json()["sessionId"], world.lastSessionGuid);
  controller->ClearEntryPoint();
  EXPECT_FALSE(bets->RefundCharge()) << "a played match keeps its stake";
  EXPECT_EQ(bets->tokenAmount().value(), 2500);

  // A session that cannot start (its port is no port) is no defeat: the stake comes back.
  pushed.clear();
  start = Run<Network::StartMiniGameResponse>([&](auto s) {
    return controller->StartMiniGameSessionRequest(s, "carrom", "carrom", false, 1, "local");
  });
  ASSERT_TRUE(Until([&] { return pushed.size() == 1; }));
  // Copying the session copies the pointer to its client data, not the data: the port set on the
  // next line is also visible through pushed[0].
  auto session = *pushed[0].sessionData;
  session.clientData->serverPort = 70000;
  ASSERT_TRUE(bets->ChargeCurrentBet());
  done.clear();
  // The failure is reported before the call returns: no container, and one callback with an empty
  // list. The empty list tells "not played" apart from a defeat, which would carry results.
  EXPECT_EQ(controller->CreateLocalSession(session, [&](const std::vector<MiniGamePlayerResult>& r) { done.push_back(r); }, nullptr, nullptr),
            nullptr);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_TRUE(done[0].empty());
  // This charge was not settled, so it is still held and comes back: 2500 - 500 + 500 = 2500.
  EXPECT_TRUE(bets->RefundCharge());
  EXPECT_FALSE(bets->RefundCharge()) << "given back once";
  EXPECT_EQ(bets->tokenAmount().value(), 2500);

  // The next options load shows the server's balance.
  LoadOptions();
  // The local 2500 gives way to the server's 2000, which fits two starts at 500 each: 3000 - 1000.
  // The server does not know of the local refund.
  EXPECT_EQ(controller->GetBetsModel("carrom")->tokenAmount().value(), world.tokens);
  EXPECT_EQ(world.tokens, 2000);

  // A token product the server granted adds to that balance; the logout ends the entry and its server.
  EXPECT_EQ(controller->AddCarromTokens(300), std::optional<uint64_t>(2300));
  EXPECT_EQ(controller->GetBetsModel("carrom")->tokenAmount().value(), 2300);
  controller->ClearForLogout();
  EXPECT_EQ(controller->localEnterPoint(), nullptr);
}

TEST_F(MiniGamesControllerTest, SessionsThatCannotBePlayedEndAtOnceWithNoResults) {
  LoadOptions();
  std::vector<UpdateMiniGameSessionStatus> pushed;
  BackendEventDispatch::AddEventsListener<UpdateMiniGameSessionStatus>(
      Utils::Delegate<void(const UpdateMiniGameSessionStatus&)>([&](const UpdateMiniGameSessionStatus& e) { pushed.push_back(e); }));
  auto start = Run<Network::StartMiniGameResponse>([&](auto s) {
    return controller->StartMiniGameSessionRequest(s, "carrom", "carrom", false, 1, "local");
  });
  ASSERT_TRUE(Until([&] { return pushed.size() == 1; }));
  // A session the server really handed out serves as the base, so a row fails because of the one
  // thing it spoils and not for want of other data.
  const MiniGameSessionData good = *pushed[0].sessionData;
  // A named way to break a good session. The function changes the copy it is given.
  struct Case {
    const char* name;
    std::function<void(MiniGameSessionData&)> spoil;
  };
  // Rows that change the server data first replace it with their own copy, since a copied session
  // still shares it with the good one. Rows that merely reset a pointer or set a plain field need
  // no copy.
  const Case cases[] = {
      {"port 0", [](MiniGameSessionData& s) { s.clientData->serverPort = 0; }},
      {"port 70000", [](MiniGameSessionData& s) { s.clientData->serverPort = 70000; }},
      {"no client data", [](MiniGameSessionData& s) { s.clientData.reset(); }},
      {"a session id that is no GUID", [](MiniGameSessionData& s) { s.sessionGuid = "<script>"; }},
      {"a player id that is no GUID", [](MiniGameSessionData& s) { s.clientData->playerGuid = "not-a-guid"; }},
      {"unknown rules version", [](MiniGameSessionData& s) { s.gameVersion = 99; }},
      {"unreadable rules", [](MiniGameSessionData& s) { s.gameRulesSettings = "{oops"; }},
      {"100,000 players", [](MiniGameSessionData& s) {
         s.serverData = std::make_shared<MiniGameServerData>(*s.serverData);
         // Valid ids throughout, so it is the number of players that makes the session unplayable.
         for (int i = 0; i < 100000; ++i) s.serverData->players.push_back(MiniGamePlayerData{static_cast<uint64_t>(i), sandbox::NewGuidText()});
       }},
      {"no opponent", [](MiniGameSessionData& s) {
         s.serverData = std::make_shared<MiniGameServerData>(*s.serverData);
         s.serverData->players.resize(1);
       }},
      {"the player twice and no one else", [](MiniGameSessionData& s) {
         s.serverData = std::make_shared<MiniGameServerData>(*s.serverData);
         // Two entries, but the same player twice: a check of the list's length alone would let
         // this session through.
         s.serverData->players[1] = s.serverData->players[0];
       }},
      {"no session data for the server", [](MiniGameSessionData& s) { s.serverData.reset(); }},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    MiniGameSessionData session = good;
    // Copied for each row, or a spoiled port or player id would carry over into the rows after it.
    if (session.clientData) session.clientData = std::make_shared<MiniGameClientData>(*session.clientData);
    row.spoil(session);
    std::vector<std::vector<MiniGamePlayerResult>> done;
    // The outcome is the same for each row: null at once and a single callback with no results,
    // with no frame stepped in between.
    EXPECT_EQ(controller->CreateLocalSession(session, [&](const std::vector<MiniGamePlayerResult>& r) { done.push_back(r); }, nullptr, nullptr),
              nullptr);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_TRUE(done[0].empty());
  }
}

TEST_F(MiniGamesControllerTest, AReconnectionWarnsFortySecondsAfterItsFirstAttemptUnlessDisposed) {
  LoadOptions();
  std::vector<UpdateMiniGameSessionStatus> pushed;
  BackendEventDispatch::AddEventsListener<UpdateMiniGameSessionStatus>(
      Utils::Delegate<void(const UpdateMiniGameSessionStatus&)>([&](const UpdateMiniGameSessionStatus& e) { pushed.push_back(e); }));
  auto start = Run<Network::StartMiniGameResponse>([&](auto s) {
    return controller->StartMiniGameSessionRequest(s, "carrom", "carrom", false, 1, "local");
  });
  ASSERT_TRUE(Until([&] { return pushed.size() == 1; }));
  // A game server elsewhere on this machine that nobody runs: every connection attempt is lost.
  MiniGameSessionData session = *pushed[0].sessionData;
  session.clientData = std::make_shared<MiniGameClientData>(*session.clientData);
  session.clientData->serverIp = "127.0.0.2";
  // The same session is used for both runs, one that warns and one that is disposed before its
  // time is up.
  for (bool disposeEarly : {false, true}) {
    SCOPED_TRACE(disposeEarly ? "disposed 30 s in" : "left to run");
    auto* container = controller->CreateLocalSession(session, nullptr, nullptr, nullptr);
    ASSERT_NE(container, nullptr);
    int warnings = 0, attempts = 0;
    container->onReconnect.AddListener([&](int) { ++attempts; });
    // Created before the first attempt is made, because the first attempt starts the 40 second
    // count.
    auto handler = std::make_unique<MiniGames::ConnectionHandler>(container, [&] { ++warnings; });
    ASSERT_TRUE(Until([&] { return attempts == 1; }, 4000));
    EXPECT_TRUE(handler->isDelayedShowStarted());
    // Turns seconds into whole frames, rounding down, so a wait may fall short by less than one
    // frame. The waits below keep at least half a second away from the 40 second limit.
    const auto stepSeconds = [](double seconds) {
      for (int i = 0; i < static_cast<int>(seconds / engine::Engine::kFrameTime); ++i) engine::Engine::Step(1);
    };
    if (disposeEarly) {
      stepSeconds(30);
      // Disposed 30 s in and then stepped for 20 more: the 40 second mark passes without a
      // warning.
      handler->Dispose();
      stepSeconds(20);
      EXPECT_EQ(warnings, 0);
    } else {
      // 38.5 s is just short of the limit, and 2 s more make 40.5. Had a later attempt restarted
      // the count, the warning would still be missing at that point.
      stepSeconds(38.5);
      EXPECT_EQ(warnings, 0) << "later attempts do not restart the count";
      stepSeconds(2);
      EXPECT_EQ(warnings, 1);
    }
    // The handler works on the container, so it goes before ClearEntryPoint ends the session. The
    // next run then starts with a clean entry point.
    handler.reset();
    controller->ClearEntryPoint();
  }
}

TEST_F(MiniGamesControllerTest, AFreeRewardIsClaimedOnceTheServerSaysYesAndThenLocksForItsPeriod) {
  {
    // Tokens and coins: the coins are the server's, credited before its yes.
    std::lock_guard lock(world.mutex);
    world.periodicalRewardProducts = nlohmann::json::array({{{"id", 68}, {"count", 300}}, {{"id", 1}, {"count", 40}}});
  }
  LoadOptions();
  MiniGamesPeriodicalRewardsController rewards;
  rewards.SetupDependencies(backend, playerStats, &storage);
  rewards.Initialize();
  // Initialising twice must not double anything: further down the coins rise by 40 once, and two
  // claims make two requests.
  rewards.Initialize();
  auto model = rewards.GetModel("carrom");
  ASSERT_TRUE(model);
  // Times are taken from the model's own reference time, so the countdown does not depend on how
  // long the test has been running.
  const int64_t now = model->referenceTime();
  EXPECT_EQ(rewards.GetActiveRewardsCount("carrom", now), 1);
  const auto sent = [&] { return server.RequestCount("api/games_home/periodicalReward"); };

  // A refusal changes nothing: the reward stays ready.
  {
    std::lock_guard lock(world.mutex);
    world.refusePeriodicalReward = true;
  }
  std::vector<bool> done;
  // The return value says that the claim was sent. The server's answer comes later through the
  // callback, which is why both are checked.
  ASSERT_TRUE(rewards.GetReward("carrom", 5, now, [&](bool ok) { done.push_back(ok); }));
  ASSERT_TRUE(Until([&] { return done.size() == 1; }));
  EXPECT_EQ(done, std::vector<bool>{false});
  EXPECT_EQ(rewards.GetActiveRewardsCount("carrom", now), 1);
  // Read after the refusal, so that the comparison below covers the accepted claim alone.
  const uint64_t coins = playerStats->money().value();

  {
    std::lock_guard lock(world.mutex);
    world.refusePeriodicalReward = false;
  }
  ASSERT_TRUE(rewards.GetReward("carrom", 5, now, [&](bool ok) { done.push_back(ok); }));
  ASSERT_TRUE(Until([&] { return done.size() == 2; }));
  EXPECT_TRUE(done[1]);
  EXPECT_EQ(playerStats->money().value(), coins + 40) << "the reward's coins show once, as the answer's status holds them";
  EXPECT_EQ(server.LastRequest("api/games_home/periodicalReward")->Json()["rewardId"], 5);
  // The claim updates the reactive count too, without anyone asking for a new one.
  EXPECT_EQ(model->activeRewardsCount().value(), 0) << "claimed: locked for its period";
  // 60 s into a period of 86400 s the reward is locked, so the call returns false and a null
  // callback is enough.
  EXPECT_FALSE(rewards.GetReward("carrom", 5, now + 60, nullptr)) << "a locked reward is not sent";
  EXPECT_FALSE(rewards.GetReward("carrom", 6, now, nullptr)) << "an unknown reward is not sent";
  EXPECT_FALSE(rewards.GetReward("ludo", 5, now, nullptr));
  // The refused claim and the accepted one. The locked reward, the unknown id and the unknown game
  // were turned away before a request was made.
  EXPECT_EQ(sent(), 2);
  EXPECT_EQ(rewards.GetActiveRewardsCount("carrom", now + 86400), 1) << "ready again after the period";
}

TEST_F(MiniGamesControllerTest, TheRatingsRulesAndStrikerRequestsCarryTheirKeys) {
  LoadOptions();
  auto top = Run<Network::GetRatingsResponse>([&](auto s) { return controller->GetMiniGameRatingsRequest(s, "carrom"); });
  ASSERT_TRUE(top->isSuccess()) << top->error();
  ASSERT_TRUE(top->result() && top->result()->ratingsInfo && top->result()->ratingsInfo->dailyTop);
  EXPECT_EQ(top->result()->ratingsInfo->dailyTop->players.size(), 3u);
  ASSERT_TRUE(top->result()->ratingsInfo->dailyTop->currentUser);
  // The player's own entry is delivered apart from the list: place 40 is shown beside a top of
  // three players.
  EXPECT_EQ(top->result()->ratingsInfo->dailyTop->currentUser->place, 40);
  EXPECT_EQ(server.LastRequest("api/games_home/getTop")->Json()["gameVersions"], nlohmann::json::array({1}));

  auto rules = Run<Network::GetMiniGameRulesSettingsResponse>([&](auto s) { return controller->GetMiniGameRulesSettingsRequest(s, "carrom"); });
  ASSERT_TRUE(rules->isSuccess() && rules->result());
  // The rules settings arrive as JSON text and are passed on as a string, not as a parsed object.
  EXPECT_EQ(rules->result()->gameRulesSettings, "{}");

  controller->ChangeCurrentStriker(12);
  // The striker change gives no state or callback to wait on, so the test waits for the request to
  // reach the server.
  ASSERT_TRUE(Until([&] { return server.RequestCount("api/games_home/strikerActivate") == 1; }));
  EXPECT_EQ(server.LastRequest("api/games_home/strikerActivate")->Json()["id"], 12);
}

}  // namespace
