// The voice game against the sandbox on real sockets: the five room lists page through sixty rooms
// by the server's offsets, one load at a time per list, a clearing load overtaking an older page;
// the top room; the voice-game tasks with their progress pushes and rewards collected through the
// server; the module's switch and the session's end.
#include <gtest/gtest.h>

#include <set>

#include "data/config/ModulesConfig.h"
#include "data/player/DailyTaskContext.h"
#include "data/player/PlayerStats.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "games/voice_rooms/VoiceGameServices.h"
#include "net/backend/ServerTime.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "room/game/RoomSandboxSupport.h"
#include "sandbox/VoiceGameRoutes.h"

namespace voice_game_test {
namespace {

using namespace Vorl;
using Rooms = std::vector<Config::SpeakersRoomShort>;

// Fixture in which one controller talks to a sandbox server and socket whose answers come from
// `speakers` and `world`. The routes read these two live, so a test changes a later answer by
// editing them between requests. Requests finish only while engine frames run, so the tests start
// a load, step until a condition holds and then look at the controller's lists. Where nothing is
// supposed to happen, they step some extra frames first to give a late callback its chance.
class VoiceGameControllerTest : public room_test::RoomSandboxTest {
 protected:
  // The order matters: the base brings up the server and socket that the routes are installed on,
  // the rooms are in place before the controller can ask, and the module is on before Initialize,
  // because a controller initialised with the module off reports itself disabled.
  void SetUp() override {
    RoomSandboxTest::SetUp();
    Config::ModulesConfig::instance().Setup();
    speakers = sandbox::SpeakersRoomWorld::Default();
    sandbox::VoiceGameWorld::AddRooms(speakers, 60);
    world = sandbox::VoiceGameWorld::Default();
    sandbox::InstallVoiceGameRoutes(server, socket, world, speakers);
    EnableModule();
    controller.SetupDependencies(backend, playerStats, nullptr);
    controller.Initialize();
  }
  // ModulesConfig is a singleton that outlives the fixture, so the module is switched off here;
  // otherwise voice_game would still be on when the next test starts. The controller is cleared
  // while the sandbox is still up.
  void TearDown() override {
    controller.ClearForLogout();
    Config::ModulesConfig::instance().DisableModules({"voice_game"});
    RoomSandboxTest::TearDown();
  }
  void EnableModule() {
    // The module record is built for the current server time, which keeps the tasks' end ahead of
    // the clock for tests that read the timer.
    Config::ModulesConfig::instance().UpdateModules({{"voice_game", true, {world.ModuleJson(Network::ServerTime::time()).dump()}}});
  }
  // Loads one page of `list` and waits for its callback.
  std::pair<Rooms, bool> Page(VoiceGameController::RoomList list, bool clear = false, std::vector<int32_t> tags = {}) {
    // The optional tells "no callback yet" from "a callback with no rooms": a page past the end
    // gives an empty vector but still sets it.
    std::optional<std::pair<Rooms, bool>> got;
    RoomsDataLoaded done = [&](const Rooms& rooms, bool isFirst) { got = std::make_pair(rooms, isFirst); };
    Start(list, done, clear, std::move(tags));
    EXPECT_TRUE(Until([&] { return got.has_value(); })) << "no page came";
    // On a timeout the expectation above has already failed, and the empty pair lets the test go
    // on without reading an unset optional.
    return got.value_or(std::make_pair(Rooms{}, false));
  }
  // Only the hot list takes hashtags. For the other four lists `tags` is ignored, so passing some
  // there filters nothing.
  void Start(VoiceGameController::RoomList list, RoomsDataLoaded done, bool clear, std::vector<int32_t> tags = {}) {
    using L = VoiceGameController::RoomList;
    switch (list) {
      case L::Hot: controller.GetHotRooms(std::move(done), std::move(tags), clear); break;
      case L::Recent: controller.GetRecentRooms(std::move(done), clear); break;
      case L::Followers: controller.GetFollowersRooms(std::move(done), clear); break;
      case L::Popular: controller.GetPopularRooms(std::move(done), clear); break;
      case L::Recommended: controller.GetRecommendedRooms(std::move(done), clear); break;
    }
  }
  // Null until a list's first page has arrived, and null again from the moment a clearing load
  // starts. Ask again after a load instead of keeping the pointer.
  const VoiceGameRoomListOffsetData* Held(VoiceGameController::RoomList list) const {
    using L = VoiceGameController::RoomList;
    switch (list) {
      case L::Hot: return controller.hotRoomList();
      case L::Recent: return controller.recentRoomList();
      case L::Followers: return controller.followersRoomList();
      case L::Popular: return controller.popularRoomList();
      case L::Recommended: return controller.recommendedRoomList();
    }
    // Reached only by a value outside the five enumerators.
    return nullptr;
  }
  // A set drops repeats, so comparing its size with the number of rooms finds duplicates: 40 rooms
  // with one id repeated give 39 ids.
  static std::set<int32_t> Ids(const Rooms& rooms) {
    std::set<int32_t> ids;
    for (const auto& r : rooms) ids.insert(r.roomId);
    return ids;
  }

  sandbox::SpeakersRoomWorld speakers;
  sandbox::VoiceGameWorld world;
  VoiceGameController controller;
};

// With 60 rooms the pages hold 20, 20 and 20, and the fourth is empty; the followed list's 25
// rooms come as 20 and 5, and the third page is empty.
TEST_F(VoiceGameControllerTest, EachListPagesByTheServersOffsetToItsEndWithNoRoomTwice) {
  using L = VoiceGameController::RoomList;
  // The followed list holds the favourites only.
  for (int id = 1; id <= 25; ++id) speakers.rooms[id].isFavorite = true;
  // `path` is both the trace label and the start of the text the sandbox records for a request, as
  // in "GetRecent 20", where the number is the offset asked for.
  const struct {
    L list;
    const char* path;
    size_t total;
  } cases[] = {{L::Hot, "GetHotRooms", 60}, {L::Recent, "GetRecent", 60}, {L::Followers, "GetFollowing", 25},
               {L::Popular, "GetPopular", 60}, {L::Recommended, "GetRecommended", 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // The record of requests is shared by the lists, so it is emptied here to make entries 0 and 1
    // belong to the list under test.
    world.asked.clear();
    EXPECT_EQ(Held(c.list), nullptr) << "nothing before the first page";
    auto [first, isFirst] = Page(c.list);
    EXPECT_TRUE(isFirst);
    EXPECT_EQ(first.size(), std::min<size_t>(20, c.total));
    auto [second, secondFirst] = Page(c.list);
    EXPECT_FALSE(secondFirst);
    // For the followed list this is min(20, 25 - 20) = 5. The subtraction is unsigned, so a case
    // needs a total of at least 20 or it would wrap to a huge number.
    EXPECT_EQ(second.size(), std::min<size_t>(20, c.total - 20)) << "the callback gets only the new rooms";
    while (Held(c.list)->rooms.size() < c.total) Page(c.list);
    auto [past, pastFirst] = Page(c.list);
    // Page returning without a failure also shows that the callback still runs when there is
    // nothing new, so a caller waiting for it is not left hanging.
    EXPECT_TRUE(past.empty()) << "a page past the end is empty";
    const auto* held = Held(c.list);
    EXPECT_EQ(held->rooms.size(), c.total);
    EXPECT_EQ(Ids(held->rooms).size(), c.total) << "no room twice";
    // The empty page just loaded has not moved the offset beyond the rooms held.
    EXPECT_EQ(held->offset, static_cast<int32_t>(c.total));
    // An assertion, not an expectation, because the next lines index the first two entries.
    ASSERT_GE(world.asked.size(), 2u);
    EXPECT_EQ(world.asked[0], std::string(c.path) + " 0");
    EXPECT_EQ(world.asked[1], std::string(c.path) + " 20") << "the next page asks with the offset returned";
    // A clearing load starts again from the first page.
    auto [again, againFirst] = Page(c.list, true);
    EXPECT_TRUE(againFirst);
    // The list holds the reloaded page alone; had the clearing load appended, it would still
    // contain the earlier rooms as well.
    EXPECT_EQ(Held(c.list)->rooms.size(), again.size());
    EXPECT_EQ(world.asked.back(), std::string(c.path) + " 0");
  }
}

TEST_F(VoiceGameControllerTest, TheHotListSendsItsHashtagsAndAFailedPageCallsNothingAndKeepsTheList) {
  using L = VoiceGameController::RoomList;
  auto [tagged, isFirst] = Page(L::Hot, true, {2});
  ASSERT_FALSE(tagged.empty());
  // Compares the whole vector, so a room that carries tag 2 together with another tag would fail
  // too.
  for (const auto& r : tagged) EXPECT_EQ(r.hashTags, std::vector<int32_t>{2}) << "room " << r.roomId;
  const size_t held = controller.hotRoomList()->rooms.size();

  // One failure is enough for the request below; the retry after it is answered normally.
  world.failing["GetHotRooms"] = 1;
  int calls = 0;
  controller.GetHotRooms([&](const Rooms&, bool) { ++calls; }, {2}, false);
  // A failed page runs no callback, so the end of loading is the only thing to wait for. It also
  // shows that the failure releases the list for another try.
  ASSERT_TRUE(Until([&] { return !controller.IsLoading(L::Hot); }));
  // Extra frames, so that a callback arriving late would still be counted.
  engine::Engine::Step(10, 1.0f / 60);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(controller.hotRoomList()->rooms.size(), held);
  // The next try asks for the same page again.
  auto [next, nextFirst] = Page(L::Hot, false, {2});
  EXPECT_FALSE(nextFirst);
  EXPECT_EQ(controller.hotRoomList()->rooms.size(), held + next.size());
  // Had the retry started again from offset 0, the rooms already held would appear twice here.
  EXPECT_EQ(Ids(controller.hotRoomList()->rooms).size(), controller.hotRoomList()->rooms.size());
}

TEST_F(VoiceGameControllerTest, TwoApproachesToTheEndAskOnceAndAClearingLoadOvertakesAnOlderPage) {
  using L = VoiceGameController::RoomList;
  Page(L::Recent);
  // Held answers keep the request on its way for as long as the test needs, so the overlap does
  // not depend on timing.
  server.HoldAnswers("api/VoiceGame/GetRecent");
  int calls = 0;
  controller.GetRecentRooms([&](const Rooms&, bool) { ++calls; }, false);
  // Comes while the first load is still running, so it sends nothing, and its callback is dropped
  // rather than queued: `calls` ends at 1, not 2.
  controller.GetRecentRooms([&](const Rooms&, bool) { ++calls; }, false);
  ASSERT_TRUE(Until([&] { return server.HeldCount("api/VoiceGame/GetRecent") == 1; }));
  // The wait above ends at the first held request; these frames give a wrongly sent second one
  // time to reach the server.
  engine::Engine::Step(10, 1.0f / 60);
  EXPECT_EQ(server.HeldCount("api/VoiceGame/GetRecent"), 1) << "one page on its way per list";
  server.StopHolding("api/VoiceGame/GetRecent");
  ASSERT_TRUE(Until([&] { return calls == 1; }));
  // The first page's 20 rooms and one further page of 20. Two further pages would have made 60.
  EXPECT_EQ(controller.recentRoomList()->rooms.size(), 40u);
  EXPECT_EQ(Ids(controller.recentRoomList()->rooms).size(), 40u);

  // An older next page, then a clearing load with other hashtags; the older answer comes first.
  Page(L::Hot);
  server.HoldAnswers("api/VoiceGame/GetHotRooms");
  std::vector<std::pair<size_t, bool>> got;
  controller.GetHotRooms([&](const Rooms& r, bool first) { got.push_back({r.size(), first}); }, {}, false);
  controller.GetHotRooms([&](const Rooms& r, bool first) { got.push_back({r.size(), first}); }, {1}, true);
  // Both requests reach the server: unlike a plain next page, a clearing load does not wait for
  // the one already running.
  ASSERT_TRUE(Until([&] { return server.HeldCount("api/VoiceGame/GetHotRooms") == 2; }));
  EXPECT_EQ(controller.hotRoomList(), nullptr) << "a clearing load drops its list at once";
  // Index 0 is the older request, so its answer arrives while the clearing load is still out, the
  // order in which stale rooms could slip into the new list.
  ASSERT_TRUE(server.ReleaseHeld("api/VoiceGame/GetHotRooms", 0));
  engine::Engine::Step(20, 1.0f / 60);
  EXPECT_TRUE(got.empty()) << "the overtaken page is dropped";
  EXPECT_EQ(controller.hotRoomList(), nullptr);
  server.StopHolding("api/VoiceGame/GetHotRooms");
  ASSERT_TRUE(Until([&] { return got.size() == 1; }));
  // The single callback is the clearing load's, since the older request was for a next page and
  // would have reported false.
  EXPECT_TRUE(got[0].second);
  EXPECT_EQ(controller.hotRoomList()->rooms.size(), got[0].first);
  // A room from the older, unfiltered page would show here by its other hashtags.
  for (const auto& r : controller.hotRoomList()->rooms) EXPECT_EQ(r.hashTags, std::vector<int32_t>{1});
}

TEST_F(VoiceGameControllerTest, TheTopRoomIsTheHottestAndARefusalFailsTheRequest) {
  // The service is used directly because its response state can be inspected, while the
  // controller's own call only tries to open a screen.
  VoiceRooms::VoiceGameNetService net(backend, &controller);
  // Lifts room 37 above the others, so the answer cannot be right merely because it is the first
  // or last room.
  speakers.rooms[37].points = 999;
  auto top = std::make_shared<Network::ResponseState<Network::VoiceGameGetTopRoomResponse>>();
  Run([&](auto) { return net.GetTopRoom(top); });
  ASSERT_TRUE(top->isSuccess());
  EXPECT_EQ(top->result()->roomId, 37);
  // Without rooms the server has no top room to name and answers with success false.
  speakers.rooms.clear();
  auto none = std::make_shared<Network::ResponseState<Network::VoiceGameGetTopRoomResponse>>();
  Run([&](auto) { return net.GetTopRoom(none); });
  EXPECT_TRUE(none->isFailed()) << "success false fails the request";
  // Without a screen to open, asking from the controller opens nothing and sends one request.
  controller.TryOpenSpeakersRoomScreenWithTopRoom();
  // Two requests came from the service above, and the third is the controller's.
  ASSERT_TRUE(Until([&] { return server.RequestCount("api/VoiceGame/GetTopRoom") == 3; }));
}

TEST_F(VoiceGameControllerTest, TasksFollowTheirPushesAndARewardIsGrantedOnlyByTheServersYes) {
  DailyTaskContext* tasks = controller.dailyTaskContext();
  ASSERT_NE(tasks, nullptr);
  EXPECT_EQ(controller.dailyTasksCount(), 3);
  // A lower bound, because server time moves on between SetUp and this line.
  EXPECT_GT(controller.GetLeftTimer(), 3500);
  int rewards = 0;
  controller.rewardService()->onGetReward.Add([&] { ++rewards; });

  // Task 2 gets done by its push.
  socket.Push("voiceGame.questProgress", R"({"taskId":2,"completedStages":4})");
  // The push alone finishes the task on the client; no list is fetched again.
  ASSERT_TRUE(Until([&] { return tasks->FindTask(2)->status() == DailyTaskStatus::tasksCompleted; }));

  // Rewards are checked as a difference from this value, so the player's starting points do not
  // matter.
  const uint64_t pointsBefore = playerStats->profile().points;
  bool done = false;
  // No failure callback is given; a refusal would leave `done` false and the wait below would time
  // out.
  tasks->FindTask(1)->CollectReward([&] { done = true; }, nullptr);
  ASSERT_TRUE(Until([&] { return done; }));
  EXPECT_EQ(playerStats->profile().points, pointsBefore + 5);
  EXPECT_EQ(tasks->FindTask(1), nullptr) << "a collected task leaves the list";
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(controller.dailyTasksCount(), 2);

  // The server refuses a task it does not count as done: nothing is granted and the task stays.
  world.tasks[1].completedStages = 1;
  std::string failure;
  tasks->FindTask(2)->CollectReward(nullptr, [&](const std::string& e) { failure = e; });
  ASSERT_TRUE(Until([&] { return !failure.empty(); }));
  EXPECT_EQ(failure, "Can't Get Task Reward");
  // Still only the first task's 5 points.
  EXPECT_EQ(playerStats->profile().points, pointsBefore + 5);
  EXPECT_NE(tasks->FindTask(2), nullptr);
  EXPECT_EQ(rewards, 1);
}

TEST_F(VoiceGameControllerTest, TheSwitchTheGiftNoticesAndTheSessionsEnd) {
  int notices = 0;
  // Adds up the notices inside an event rather than the events, so one push with one notice must
  // give exactly 1.
  controller.onGlobalNotification.Add([&](const Network::Events::VoiceGameGlobalGiftNotificationEvent& e) { notices += static_cast<int>(e.notifies.size()); });
  // SetUp has already initialised the controller. If this second call subscribed again, the push
  // below would be counted twice.
  controller.Initialize();
  EXPECT_TRUE(controller.isEnabled());
  socket.Push("voiceGame.globalGiftNotify", R"({"notifies":[{"giftId":3,"userName":"<b>Ann</b>","giftCount":2,"roomId":4,"delay":0.5}]})");
  ASSERT_TRUE(Until([&] { return notices == 1; })) << "initialised twice, heard once";
  engine::Engine::Step(10, 1.0f / 60);
  EXPECT_EQ(notices, 1);

  auto room = std::make_shared<Config::SpeakersRoomShort>();
  room->roomId = 7;
  controller.SetMyRoom(room);
  ASSERT_NE(controller.myRoom(), nullptr);
  EXPECT_EQ(controller.myRoom()->roomId, 7);

  // A page on its way when the session ends is dropped.
  server.HoldAnswers("api/VoiceGame/GetPopular");
  int calls = 0;
  controller.GetPopularRooms([&](const Rooms&, bool) { ++calls; }, false);
  ASSERT_TRUE(Until([&] { return server.HeldCount("api/VoiceGame/GetPopular") == 1; }));
  // Logout comes while the answer is still held, so the page arrives at a controller whose session
  // is over. TearDown clears once more, so clearing has to work when repeated.
  controller.ClearForLogout();
  server.StopHolding("api/VoiceGame/GetPopular");
  engine::Engine::Step(30, 1.0f / 60);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(controller.popularRoomList(), nullptr);
  EXPECT_EQ(controller.dailyTaskContext(), nullptr);

  // With the module off: no switch, no timer, no own room, nothing heard.
  Config::ModulesConfig::instance().DisableModules({"voice_game"});
  // Initialising again with the module off must not bring back the socket subscription; the push
  // below would otherwise raise the count to 2.
  controller.Initialize();
  EXPECT_FALSE(controller.isEnabled());
  EXPECT_EQ(controller.GetLeftTimer(), 0);
  EXPECT_EQ(controller.myRoom(), nullptr);
  controller.SetMyRoom(room);
  socket.Push("voiceGame.globalGiftNotify", R"({"notifies":[{"giftId":3,"userName":"Ann","giftCount":2,"roomId":4,"delay":0}]})");
  engine::Engine::Step(30, 1.0f / 60);
  EXPECT_EQ(notices, 1);
  // A record whose tasks end now counts nothing down.
  world.tasks.clear();
  // The end time equals the server's present, so no time is left when the timer is read.
  const std::string ended = R"({"tasks_end_time":)" + std::to_string(Network::ServerTime::time()) + "}";
  Config::ModulesConfig::instance().UpdateModules({{"voice_game", true, {ended}}});
  EXPECT_EQ(controller.GetLeftTimer(), 0);
}

}  // namespace
}  // namespace voice_game_test
