// The player state against the sandbox: its loads and requests, the sound forms of failed
// requests, the presence samples of the pings, and every push event through the real session.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/player/ContestStats.h"
#include "data/player/Inventory.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/PlayerTestConfig.h"
#include "net/records/Profile.h"
#include "data/player/ProfileUpdateService.h"
#include "data/player/SocialStores.h"
#include "data/player/Tasks.h"
#include "engine/device/Preferences.h"
#include "net/backend/BackendTestSupport.h"
#include "sandbox/PlayerWorld.h"
#include "sandbox/SessionSocket.h"

using namespace backend_test;
using namespace playertest;
namespace pushes = sandbox::PlayerPushes;

namespace {

// Joins the player store to a sandbox server that answers from a generated player. Tests steer the
// server through world, mostly by listing routes in world.failing, and then compare the store with
// what they expect. Loads and requests need only SetUp; a test that works with pings or push
// events also has to start a socket and call Connect.
class PlayerNetTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    engine::Preferences::DeleteAll();
    // Listeners and preferences are static and outlive a test, so leftovers are cleared here. This
    // has to come before RegisterEventListeners, or the store's own listeners would be removed as
    // well.
    BackendEventDispatch::ClearAllListenersForTests();
    world = sandbox::PlayerWorld::Generate(4242);
    // The routes work on this very world object, which is why a test can fill world.failing later
    // and change the answers.
    sandbox::InstallPlayerRoutes(server, world);
    playerStats->RegisterEventListeners();
    playerStats->SetupDependencies(backend);
    // Fills the store from the same generated profile that the server answers with, so both sides
    // start in agreement.
    ASSERT_TRUE(playerStats->Load(world.profile.dump()));
  }
  void TearDown() override {
    // Clears the shared state while the base fixture is still up, and takes that down last, the
    // reverse of SetUp.
    BackendEventDispatch::ClearAllListenersForTests();
    engine::Preferences::DeleteAll();
    BackendTest::TearDown();
  }
  // Runs a routine of the store to its end.
  void Run(engine::Routine routine) {
    // A routine moves on as the engine steps, so the helper steps until it has ended instead of
    // blocking. A failed ASSERT leaves only this helper and not the calling test.
    auto h = engine::Routines::Start(nullptr, std::move(routine));
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return !h.IsRunning(); }, 600));
  }
  // Opens a session over the sandbox socket as player 4242 and returns whether it succeeded. The
  // socket must already be started, because its address is read here.
  bool Connect(sandbox::SessionSocket& socket) {
    socket.SetSession(4242, "sid-4242");
    // The address and the ping delay go into the settings before the server is selected and before
    // Reconnect, which has to find them in place.
    settings->serversSettings[1].socketUrl = socket.url();
    settings->socketPingDelay = 5;
    settings->SetCurrentServer("Sandbox");
    SessionEnvironment env;
    // Stands in for a signed-in device user, so that the session has an identity to connect with.
    env.meUser = [] { return std::optional<SocialUser>(SocialUser{"device-1", "token-1"}); };
    env.currentSocnet = [] { return SocnetType::MobileDevice; };
    backend->SetupSessionDependencies(env);
    // Collects the outcome of the reconnect. The routine's end alone does not mean success, so
    // isSuccess is what Connect returns.
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    auto h = backend->StartRoutine(state->SafeContinue(backend->Reconnect(state)));
    if (!engine::Engine::StepUntil([&] { return !h.IsRunning(); }, 6000)) return false;
    // Lets events that were held back during the connecting go through before the test sends its
    // own.
    backend->ProcessDelayedEvents();
    return state->isSuccess();
  }
  // A new one for each test. Tests set the room or the known gifts on it before the action that
  // reads them.
  ScopedConfig config;
  sandbox::PlayerWorld world;
};

TEST_F(PlayerNetTest, LoadsFillTheSubStoresFromTheGeneratedPlayer) {
  int loaded = 0;
  // Counts how often listeners hear of a loaded inventory. Five loads follow and the expected
  // count is 1, so the effects, contest, contacts and albums loads must not raise it.
  playerStats->onInventoryLoaded.Add([&] { ++loaded; });
  // All five loads share this state, so an error in any of them shows in the single check below,
  // which prints its text.
  auto progress = std::make_shared<Merovint::Utils::ProgressState>();
  Run(playerStats->LoadInventory(progress));
  Run(playerStats->LoadEffectsInventory(progress));
  Run(playerStats->LoadContest(progress));
  Run(playerStats->contacts().Load(progress));
  Run(playerStats->albums().Load(progress));
  EXPECT_TRUE(progress->isSuccess()) << progress->error();
  EXPECT_EQ(loaded, 1);
  // The expected goods, names and counts are those of the generated world; a change in the
  // generator has to be matched here.
  ASSERT_NE(playerStats->inventory().framesBag.FindGood("7"), nullptr);
  EXPECT_EQ(playerStats->inventory().hatsBag.goods.size(), 1u);
  EXPECT_EQ(playerStats->effectsInventory().roomEnterBag.size(), 1u);
  ASSERT_TRUE(playerStats->contestStats().contest);
  EXPECT_EQ(playerStats->contestStats().contest->name, "Spring");
  EXPECT_EQ(playerStats->contestStats().users.size(), 3u);
  EXPECT_EQ(playerStats->contacts().profiles.size(), 2u);
  EXPECT_EQ(playerStats->albums().offerPackSku, "stickers.pack");
  // None of the loads above names the black list. It is filled along with one of them or with the
  // profile read in SetUp.
  EXPECT_EQ(playerStats->blackList().usersIds, std::vector<uint64_t>{77});
}

TEST_F(PlayerNetTest, AFailedLoadKeepsThePreviousSubStoreAndDoesNotFailTheCaller) {
  auto progress = std::make_shared<Merovint::Utils::ProgressState>();
  // This load succeeds and gives the store something to keep when the next one fails.
  Run(playerStats->LoadInventory(progress));
  world.failing = {"api/inventory/bags", "api/contest/get_state"};
  int loaded = 0;
  // Added after the first load, so it counts the failing one alone.
  playerStats->onInventoryLoaded.Add([&] { ++loaded; });
  auto second = std::make_shared<Merovint::Utils::ProgressState>();
  Run(playerStats->LoadInventory(second));
  Run(playerStats->LoadContest(second));
  EXPECT_TRUE(second->isSuccess());
  // The event comes after a failed load too. For a listener it means that loading has ended, not
  // that the inventory is new; the old frame 7 is still there.
  EXPECT_EQ(loaded, 1);
  EXPECT_NE(playerStats->inventory().framesBag.FindGood("7"), nullptr);
}

TEST_F(PlayerNetTest, ARefusedTaskComesBackAndAnAcceptedOneMergesTheAnswer) {
  Task mine;
  mine.taskId = 5;
  playerStats->tasks().tasks = {mine};
  world.failing = {"api/tasks/finish"};
  // The task leaves the list at once, before an answer can arrive, as the check on the next line
  // shows.
  playerStats->tasks().FinishTask(5);
  EXPECT_TRUE(playerStats->tasks().tasks.empty());
  // The list is empty while the request is under way, so a non-empty list together with one
  // counted request means that the refusal was handled and the task put back.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return server.RequestCount("api/tasks/finish") == 1 && !playerStats->tasks().tasks.empty(); }, 600));
  EXPECT_EQ(playerStats->tasks().tasks.at(0).taskId, 5u);

  world.failing.clear();
  playerStats->tasks().SkipTask(5);
  // The skipped task had id 5. Task 1 was never created in this test, so its presence shows that
  // the list took over the server's answer.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return playerStats->tasks().tasks.size() == 1 && playerStats->tasks().tasks[0].taskId == 1; }, 600));
  EXPECT_EQ(server.LastRequest("api/tasks/skip_task")->Json()["taskId"], 5);
}

TEST_F(PlayerNetTest, ClanRewardsBookedLocallyGoBackWhenTheServerRefuses) {
  const uint64_t before = playerStats->money().value();
  // Borrows the payload of a push event to get a realistic reward for league 3 worth 70 coins. The
  // record keeps it as raw JSON text, hence the dump below.
  auto reward = nlohmann::json::parse(pushes::ClanLeagueReward(3, 70).second)["clan_league_rewards"];
  ClanLeagueRewards record;
  record.json.text = reward.dump();
  playerStats->clanLeague().clanLeagueRewards = {record};
  world.failing = {"api/clan/get_prizes"};
  // Books the reward before the server has agreed. The engine is not stepped before the next two
  // checks, so the 70 extra coins and the empty reward list come from this call alone.
  playerStats->clanLeague().GetAndAcceptRewards(3);
  EXPECT_EQ(playerStats->money().value(), before + 70);
  EXPECT_TRUE(playerStats->clanLeague().clanLeagueRewards.empty());
  // The refusal has to undo both halves of the booking. The wait watches the reward list and the
  // money is compared straight after, so the coins must be back by the time the reward is.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !playerStats->clanLeague().clanLeagueRewards.empty(); }, 600));
  EXPECT_EQ(playerStats->money().value(), before);
  EXPECT_EQ(server.LastRequest("api/clan/get_prizes")->Json()["league_id"], 3);
}

// Logout resets the player state while a task's finish and a clan claim of the account are on their
// way: their refusals come back to the next account, and must not put the task or the reward back
// nor take the booked coins from it.
TEST_F(PlayerNetTest, AnswersToTheLastAccountsRequestsChangeNothingAfterAReset) {
  Task mine;
  mine.taskId = 5;
  playerStats->tasks().tasks = {mine};
  auto reward = nlohmann::json::parse(pushes::ClanLeagueReward(3, 70).second)["clan_league_rewards"];
  ClanLeagueRewards record;
  record.json.text = reward.dump();
  playerStats->clanLeague().clanLeagueRewards = {record};
  world.failing = {"api/tasks/finish", "api/clan/get_prizes"};
  // Holding the answers keeps both requests open across the reset. Without this the refusals could
  // arrive first and take the ordinary way back, and the reset would not be tested.
  server.HoldAnswers("api/tasks/finish");
  server.HoldAnswers("api/clan/get_prizes");
  playerStats->tasks().FinishTask(5);
  playerStats->clanLeague().GetAndAcceptRewards(3);
  // Both requests have to be at the server before the reset, otherwise there would be no late
  // answers.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return server.HeldCount("api/tasks/finish") == 1 && server.HeldCount("api/clan/get_prizes") == 1; }, 600));

  playerStats->Reset();
  // Read after the reset, because this is the balance of the next account, which the late refusal
  // must leave alone. The 70 coins booked before belong to the old state.
  const uint64_t money = playerStats->money().value();
  server.StopHolding("api/tasks/finish");
  server.StopHolding("api/clan/get_prizes");
  // The checks below expect that nothing happens, so there is no change to wait for. The test lets
  // the server empty its queue and then steps on a little, to give the refusals time to reach the
  // store.
  engine::Engine::StepUntil([&] { return server.PendingCount() == 0; }, 600);
  Step(30);
  EXPECT_TRUE(playerStats->tasks().tasks.empty()) << "the refused task is not put back into the next account's list";
  EXPECT_TRUE(playerStats->clanLeague().clanLeagueRewards.empty()) << "nor the refused reward";
  EXPECT_EQ(playerStats->money().value(), money) << "nothing is taken back from the next account's coins";
}

TEST_F(PlayerNetTest, ActivationsSendTheirRequestAndSwitchAtOnce) {
  Artifact hat;
  hat.id = "31";
  hat.type = Artifact::Type::Hats;
  // The profile shows hat 31 on the next line, before the engine is stepped, so the switch does
  // not wait for an answer.
  playerStats->ActivateHat(ExpiredGood(hat));
  EXPECT_EQ(playerStats->profile().GetActiveHat()->id, "31");
  playerStats->DeactivateBackground();
  // Hats and the background have separate routes, and one request to each is expected.
  ASSERT_TRUE(engine::Engine::StepUntil([&] {
    return server.RequestCount("api/inventory_hats/activate") == 1 && server.RequestCount("api/profile/resetbackground") == 1;
  }, 600));
  EXPECT_EQ(server.LastRequest("api/inventory_hats/activate")->Json()["id"], "31");
}

TEST_F(PlayerNetTest, PingsCarryThePlayerStatesPresenceSamples) {
  sandbox::SessionSocket socket;
  ASSERT_TRUE(socket.Start());
  // Set before connecting, so that the first ping already finds the player in room 12.
  config->roomScreen = true;
  config->roomId = 12;
  ASSERT_TRUE(Connect(socket));
  // Other messages arrive on the socket as well, so the received ones are searched for the first
  // ping.
  ASSERT_TRUE(engine::Engine::StepUntil([&] {
    for (const auto& m : socket.received())
      if (nlohmann::json::parse(m)["method"] == "ping.send") return true;
    return false;
  }, 6000, 0.25f));
  for (const auto& m : socket.received()) {
    auto j = nlohmann::json::parse(m);
    if (j["method"] != "ping.send") continue;
    // The status is sent as a string that contains JSON, not as a nested object, so it is compared
    // as text. The 12 in it is the room id set above.
    EXPECT_EQ(j["data"]["presenceStatus"], R"({"0":12})");
    break;
  }
}

TEST_F(PlayerNetTest, EveryPushEventIsAppliedThroughTheSession) {
  // The prize push below hands out gift 11, so the config has to know it beforehand.
  config->gifts[11] = TestConfig::MakeGift(11, 2);
  sandbox::SessionSocket socket;
  ASSERT_TRUE(socket.Start());
  ASSERT_TRUE(Connect(socket));
  auto& s = *playerStats;
  // The task with id 3 and the dialog with user 600 are targets: the task progress push and the
  // two activation pushes name these ids and change these objects.
  Task task;
  task.taskId = 3;
  s.tasks().tasks = {task};
  Dialog dialog;
  dialog.userInfo = std::make_shared<ShortProfile>();
  dialog.userInfo->userId = 600;
  dialog.userInfo->voiceMessageSettings = std::make_shared<VoiceMessageSettings>();
  s.dialogsInfo = {dialog};
  std::vector<uint64_t> imageUploads;
  float voiceDuration = 0;
  s.onActivateImageUpload.Add([&](const uint64_t& id) { imageUploads.push_back(id); });
  s.onActivateVoiceMessaging.Add([&](const uint64_t&, const float& d) { voiceDuration = d; });
  int finished = 0;
  s.tasks().onTaskFinished.Add([&](const Task&) { ++finished; });

  // One push, with a check that tells whether the store has taken it over.
  struct Case {
    const char* name;
    pushes::Push push;
    std::function<bool()> applied;
  };
  const uint64_t me = 4242;
  // Read before the first push. The prize case expects exactly this amount plus 25, so no case
  // placed before it may change the money.
  const uint64_t coins = s.money().value();
  // The cases run in this order on one store and build on each other. The icon switched on by one
  // is switched off by the next. Another player's push must leave the points at 120 before the
  // player's own lowers them to 90, so points are set and not merely raised. LeagueReward sets
  // league 6, and LeagueUpdate then moves to 7, brings the tour points from 33 to 0 and counts a
  // cup for league 6. Insert or reorder cases with that in mind.
  std::vector<Case> cases = {
      {"GiftsForAnotherReceiverChangeNothing", pushes::GiftsReceived(world, 1, "g0"),
       [&] { return s.inventory().framesBag.FindGood("g0") == nullptr; }},
      {"GiftsReceived", pushes::GiftsReceived(world, me, "g1"), [&] { return s.inventory().framesBag.FindGood("g1"); }},
      {"InventoryActivated", pushes::InventoryActivated(me, "55", "icons"),
       [&] { return s.profile().GetActiveIcon() && s.profile().GetActiveIcon()->id == "55"; }},
      {"InventoryDeactivated", pushes::InventoryDeactivated(me, "icons"), [&] { return !s.profile().GetActiveIcon(); }},
      {"TaskProgress", pushes::TaskProgress(3, true, 2, 2), [&] { return finished == 1 && s.tasks().tasks[0].isFinished; }},
      {"ContestPoints", pushes::ContestPoints(me, 321), [&] { return s.profile().contestPoints.value() == 321; }},
      {"LeaguePointsForAnotherPlayer", pushes::RoomUpdateLeaguePoints(1, 1, 1), [&] { return s.profile().points == 120; }},
      {"LeaguePointsGoingDown", pushes::RoomUpdateLeaguePoints(me, 90, 33),
       [&] { return s.profile().points == 90 && s.profile().tourPoints.value() == 33; }},
      {"LeagueReward", pushes::LeagueReward(6, 1), [&] { return s.league().leagueId == 6; }},
      {"LeagueUpdate", pushes::LeagueUpdate(7, 1),
       [&] { return s.league().leagueId == 7 && s.profile().tourPoints.value() == 0 && s.profile().GetLeagueCupsCount(6) == 1; }},
      {"PrizesReceived", pushes::PrizesReceived(25, "f9", 11, 2),
       [&] { return s.money().value() == coins + 25 && s.inventory().framesBag.FindGood("f9") && s.profile().giftsCount == 4; }},
      {"InventoryReceivedHat", pushes::InventoryReceived("h8", "hat"), [&] { return s.inventory().hatsBag.FindGood("h8"); }},
      {"InventoryReceivedFrames", pushes::InventoryReceived("f8", "frames"), [&] { return s.inventory().framesBag.FindGood("f8"); }},
      {"AdPointsUpdate", pushes::AdPointsUpdate({"lobby", "room"}), [&] { return s.adPointsAvailable.size() == 2; }},
      {"ClanPointsUpdated", pushes::ClanPointsUpdated(8.5f), [&] { return s.clanLeague().score.value() == 8.5f; }},
      {"ActivateImageUpload", pushes::ActivateImageUpload(600),
       [&] {
         // The markers end up in the same list, so the upload for 600 is counted and not looked
         // for at the end.
         return std::count(imageUploads.begin(), imageUploads.end(), 600u) == 1 && s.dialogsInfo[0].userInfo->canUploadImage;
       }},
      {"ActivateVoiceMessaging", pushes::ActivateVoiceMessaging(600, 30),
       [&] { return voiceDuration == 30 && s.dialogsInfo[0].userInfo->IsVoiceMessagingAvailable(); }},
      {"ProductsUpdate", pushes::ProductsUpdate(14), [&] { return s.profile().crystalCount == 14; }},
      {"ClanLeagueReward", pushes::ClanLeagueReward(2, 5), [&] { return s.clanLeague().clanLeagueRewards.size() == 1; }},
  };
  // Markers start at 100001, far from user 600, so a marker cannot be mistaken for the upload
  // event under test.
  uint64_t marker = 100000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pushes::Send(socket, c.push);
    // A marker push after each event: once it arrives, the event before it has been applied.
    pushes::Send(socket, pushes::ActivateImageUpload(++marker));
    // Waiting for the marker also serves the cases that expect no change, as they have no effect
    // of their own to wait for. This is an ASSERT because later cases depend on the stream still
    // working, while a wrong result below lets the rest run.
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return !imageUploads.empty() && imageUploads.back() == marker; }, 600));
    EXPECT_TRUE(c.applied());
  }
}

TEST_F(PlayerNetTest, ProfilePushesReachTheListenersOfTheProfileUpdateService) {
  ProfileUpdateService service;
  service.SetupDependencies(backend);
  // Repeats the call from SetUp, this time with the service, which the store did not have before.
  playerStats->SetupDependencies(backend, &service);
  sandbox::SessionSocket socket;
  ASSERT_TRUE(socket.Start());
  ASSERT_TRUE(Connect(socket));
  pushes::Send(socket, pushes::ProfileUpdated(4242, "Renamed"));  // before the listener list: nobody hears it
  pushes::Send(socket, pushes::ProfileCompletionUpdate(40));
  // The completion push was sent second, so its arrival shows that the rename before it has been
  // dealt with. The name must still be Mira.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return playerStats->profile().profileCompletionState != nullptr; }, 600));
  EXPECT_EQ(playerStats->profile().firstName, "Mira");
  EXPECT_EQ(playerStats->profile().profileCompletionState->percentage, 40);
  // From here on the service passes profile pushes to the store, and the same rename that had no
  // effect above is now applied.
  service.Initialize({playerStats, playerStats});
  pushes::Send(socket, pushes::ProfileUpdated(4242, "Renamed"));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return playerStats->profile().firstName == "Renamed"; }, 600));
  pushes::Send(socket, pushes::ProfileUpdated(1, "Other"));
  pushes::Send(socket, pushes::ProfileUpdated(4242, "Last"));
  // The push for player 1 was sent before this one, so waiting for "Last" means that the foreign
  // one has passed through as well.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return playerStats->profile().firstName == "Last"; }, 600));
}

}  // namespace
