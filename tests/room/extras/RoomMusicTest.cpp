// The room music queue against the sandbox: the model's order under the server's pushes, the
// player's limits, category pages, queuing and the search.
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "room/extras/RoomMusicController.h"
#include "room/extras/RoomMusicModel.h"
#include "room/extras/RoomMusicService.h"
#include "net/records/RoomEventsRecords.h"
#include "room/game/RoomSandboxSupport.h"
#include "sandbox/RoomMusicRoutes.h"

namespace room_test {
namespace {

using namespace Vorl;
using nlohmann::json;

// The room id stands twice in the address template, so the URL check proves that both places are
// filled. The limits are small enough to reach with a few pushes: two own videos queued and three
// a day.
const char* kModule = R"({"videoPathTemplate":"https://music.example/room/{roomId}/play?r={roomId}",
  "maxVideosInQueuePerUser":2,"maxVideosPerDay":3,"maxVideosInQueue":10,"remainingVideosTodayCount":3,
  "isMusicEnabled":true,"categories":[{"id":1,"title":"Pop"},{"id":2,"title":"Rock"}]})";

// The fixture joins the real controller and service to a sandbox server. Pushes go in through the
// socket, the controller reads them, the service applies them to the model, and the tests read
// that model. Requests take the other way, from the service to the routes, which answer from
// world. Both run asynchronously, so tests wait with Until or PushAndSettle before checking.
class RoomMusicTest : public RoomSandboxTest {
 protected:
  void SetUp() override {
    RoomSandboxTest::SetUp();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    world = sandbox::RoomMusicWorld::Default();
    // The sandbox needs the own user's id before its routes are installed, as it queues what this
    // client adds under that user.
    world.ownUserId = kMe;
    // The routes keep using this world object: tests change its counts and lists later and the
    // next answers follow.
    sandbox::InstallRoomMusicRoutes(server, socket, world);
    // Pushes carry a room id and are applied when it equals this one, so it has to be set before
    // the first arrives.
    room->roomId = kRoom;
    controller.SetupDependencies(backend);
    controller.Initialize();
    // The comparison adds 1 for the marker room and 0 for others, so real finish pushes for room
    // 101 do not disturb the count.
    controller.onPlaybackFinished.Add([this](const Network::Events::RoomMusicPlaybackFinished& e) { markers += e.roomId == kMarkerRoom; });
    // The service works through the controller, so the controller is set up first; TearDown clears
    // them in the opposite order.
    service.SetupDependencies(&controller);
    Load(kModule);
  }
  void TearDown() override {
    service.Clear();
    controller.Clear();
    // The modules configuration is a process-wide instance, so the module is switched off again to
    // keep it from later tests.
    Config::ModulesConfig::instance().DisableModules({"room_music"});
    RoomSandboxTest::TearDown();
  }
  // The module has to be in the configuration before the service initializes, since the model
  // takes its limits and categories from there. The model belongs to the service, so the pointer
  // is fetched anew after each initialization.
  void Load(const std::string& module) {
    Config::ModulesConfig::instance().Setup();
    Config::ModulesConfig::instance().UpdateModules({{"room_music", true, {module}}});
    service.Initialize();
    model = service.GetModel();
  }
  void Push(const std::string& method, const json& body) { socket.Push(method, body.dump()); }
  // Pushes and waits until the client has read them (a marker push of its own comes last).
  void PushAndSettle(const std::string& method, const json& body) {
    const int before = markers;
    Push(method, body);
    // Room 999 is not the joined room, so the marker's finish push does not stop playback in the
    // model: the table in the first test still expects a playing video after it.
    Push("roomMusic.queuePlaybackFinished", {{"roomId", kMarkerRoom}});
    ASSERT_TRUE(Until([&] { return markers > before; })) << method;
  }
  // Each entry reads as id@time with the time cut to whole seconds. The user is left out, so the
  // same video queued by two people shows up as two equal strings.
  std::vector<std::string> Queue() const {
    std::vector<std::string> ids;
    for (int i = 0; i < model->queue.Count(); ++i) ids.push_back(model->queue[i]->videoId + "@" + std::to_string(int(model->queue[i]->createTime)));
    return ids;
  }
  // A user of 0 leaves the user field out of the entry altogether.
  static json Entry(const std::string& id, double time, uint64_t user) {
    json e{{"title", id}, {"videoId", id}, {"thumbnail", ""}, {"createTime", time}};
    if (user) e["user"] = {{"userId", user}, {"firstName", "P" + std::to_string(user)}};
    return e;
  }

  static constexpr int kRoom = 101;
  static constexpr int kMarkerRoom = 999;
  GameConfig* config = nullptr;
  sandbox::RoomMusicWorld world;
  RoomMusicController controller;
  RoomMusicService service;
  RoomMusicModel* model = nullptr;
  int markers = 0;
};

// The steps build on one another: each starts from the queue the one before left. An entry is told
// apart by its video, time and user together, so b at 10 from user 8 is dropped when repeated,
// while b at 10 from user 9 joins behind c.
TEST_F(RoomMusicTest, TheQueueFollowsThePushesInQueuingOrder) {
  ASSERT_NE(model, nullptr);
  int ownPlayed = 0;
  service.onUserVideoPlayed.Add([&] { ++ownPlayed; });
  const struct {
    const char* name;
    std::string method;
    json body;
    std::vector<std::string> queue;
    bool playing;
  } steps[] = {
      {"added", "roomMusic.addInQueue", {{"roomId", kRoom}, {"videoData", Entry("a", 20, 7)}}, {"a@20"}, false},
      {"an earlier one goes before", "roomMusic.addInQueue", {{"roomId", kRoom}, {"videoData", Entry("b", 10, 8)}}, {"b@10", "a@20"}, false},
      {"an equal time goes after", "roomMusic.addInQueue", {{"roomId", kRoom}, {"videoData", Entry("c", 10, kMe)}}, {"b@10", "c@10", "a@20"}, false},
      {"the same entry again is queued once", "roomMusic.addInQueue", {{"roomId", kRoom}, {"videoData", Entry("b", 10, 8)}}, {"b@10", "c@10", "a@20"}, false},
      {"the same video by someone else is another entry", "roomMusic.addInQueue", {{"roomId", kRoom}, {"videoData", Entry("b", 10, 9)}}, {"b@10", "c@10", "b@10", "a@20"}, false},
      {"another room's push changes nothing", "roomMusic.addInQueue", {{"roomId", 5}, {"videoData", Entry("x", 1, 7)}}, {"b@10", "c@10", "b@10", "a@20"}, false},
      {"started: it leaves the queue and plays", "roomMusic.playVideo", {{"roomId", kRoom}, {"videoData", Entry("b", 10, 8)}}, {"c@10", "b@10", "a@20"}, true},
      {"moved: removed", "roomMusic.removeFromQueue", {{"roomId", kRoom}, {"videoData", Entry("a", 20, 7)}}, {"c@10", "b@10"}, true},
      {"removing an entry not queued changes nothing", "roomMusic.removeFromQueue", {{"roomId", kRoom}, {"videoData", Entry("a", 20, 7)}}, {"c@10", "b@10"}, true},
      {"the own video starts", "roomMusic.playVideo", {{"roomId", kRoom}, {"videoData", Entry("c", 10, kMe)}}, {"b@10"}, true},
      {"finished", "roomMusic.queuePlaybackFinished", {{"roomId", kRoom}}, {"b@10"}, false},
  };
  for (const auto& s : steps) {
    // Settling after each push matters for the steps that expect no change: without it they would
    // pass before the push had been read.
    PushAndSettle(s.method, s.body);
    EXPECT_EQ(Queue(), s.queue) << s.name;
    EXPECT_EQ(model->isPlayerActive.value(), s.playing) << s.name;
  }
  // Two videos were started, b from user 8 and c from the own player, and the event fired for the
  // second alone.
  EXPECT_EQ(ownPlayed, 1) << "only the own video's start is told";

  // Switched off by the server: the room's pushes are ignored until the player turns it on.
  PushAndSettle("roomMusic.musicDisabled", json::object());
  EXPECT_FALSE(model->isMusicEnabled.value());
  // The marker still arrives while music is off because the controller counts it; it is the
  // service that ignores the room's pushes.
  PushAndSettle("roomMusic.addInQueue", {{"roomId", kRoom}, {"videoData", Entry("d", 30, 7)}});
  EXPECT_EQ(Queue(), std::vector<std::string>{"b@10"});
  service.EnableRoomMusic();
  PushAndSettle("roomMusic.addInQueue", {{"roomId", kRoom}, {"videoData", Entry("d", 30, 7)}});
  EXPECT_EQ(Queue(), (std::vector<std::string>{"b@10", "d@30"}));
}

TEST_F(RoomMusicTest, LimitsCountTheOwnVideosAndARemovedOneGivesItsSlotBackUpToTheDailyMaximum) {
  EXPECT_EQ(model->currentVideoUrl(), "https://music.example/room/101/play?r=101");
  EXPECT_FALSE(model->IsVideoPerUserLimitReached());
  // Five videos from user 7 go in first, to show that other players' entries do not use up the own
  // limit of two.
  for (int i = 0; i < 5; ++i) PushAndSettle("roomMusic.addInQueue", {{"roomId", kRoom}, {"videoData", Entry("o" + std::to_string(i), i, 7)}});
  PushAndSettle("roomMusic.addInQueue", {{"roomId", kRoom}, {"videoData", Entry("m1", 10, kMe)}});
  PushAndSettle("roomMusic.addInQueue", {{"roomId", kRoom}, {"videoData", Entry("m2", 11, kMe)}});
  EXPECT_TRUE(model->IsVideoPerUserLimitReached()) << "two own videos of two allowed";
  EXPECT_FALSE(model->IsQueueLimitReached()) << "the whole queue's length does not count";

  // An own video that is removed gives one upload back, capped at the daily maximum of 3: from 0
  // the count goes to 1, from 3 it would be 4 and stays 3.
  const struct {
    int before;
    int after;
  } slots[] = {{0, 1}, {3, 3}};
  for (const auto& s : slots) {
    model->remainingVideosTodayCount.SetValue(s.before);
    EXPECT_EQ(model->IsAddVideoLimitReached(), s.before == 0);
    // The entry must be queued before its removal can give anything back. It goes in although the
    // own limit is already reached, as the limits do not filter what the server pushes, and adding
    // by push leaves the count alone.
    PushAndSettle("roomMusic.addInQueue", {{"roomId", kRoom}, {"videoData", Entry("m3", 12, kMe)}});
    PushAndSettle("roomMusic.removeFromQueue", {{"roomId", kRoom}, {"videoData", Entry("m3", 12, kMe)}});
    EXPECT_EQ(model->remainingVideosTodayCount.value(), s.after) << "from " << s.before;
  }
  // The count stands at 3 here, the daily maximum, as the last round of the loop left it.
  PushAndSettle("roomMusic.removeFromQueue", {{"roomId", kRoom}, {"videoData", Entry("o1", 1, 7)}});
  EXPECT_EQ(model->remainingVideosTodayCount.value(), 3) << "another player's video gives nothing";
}

TEST_F(RoomMusicTest, CategoryPagesComeOneAtATimeAndTheEndLeavesThemAsTheyAre) {
  auto pop = model->GetCategoryById(1);
  ASSERT_TRUE(pop);
  EXPECT_EQ(model->GetCategoryById(42), nullptr);
  int completed = 0, failed = 0;
  service.RequestVideosForCategory(1, [&] { ++completed; }, [&] { ++failed; });
  // The first call marks the category as requesting before it returns, so this one is dropped: it
  // sends nothing and calls neither callback. That is why completed is 4 at the end, one from here
  // and three from the loop.
  service.RequestVideosForCategory(1, [&] { ++completed; }, [&] { ++failed; });
  EXPECT_TRUE(pop->isRequesting);
  ASSERT_TRUE(Until([&] { return completed == 1; }));
  EXPECT_EQ(server.RequestCount("api/roomMusic/getCollection"), 1) << "the second scroll sent nothing";
  EXPECT_EQ(pop->videos.Count(), 3);
  for (int page = 0; page < 3; ++page) {
    service.RequestVideosForCategory(1, [&] { ++completed; }, [&] { ++failed; });
    // The loop waits for the mark to clear, since a request made while it is set would be dropped
    // and the page would never be asked for.
    ASSERT_TRUE(Until([&] { return !pop->isRequesting; }));
  }
  EXPECT_EQ(pop->videos.Count(), 7) << "the last page ends the list";
  EXPECT_EQ(completed, 4);
  // The offset is the number of videos already held. With 7 loaded the last request asks from 7,
  // gets nothing new and still completes.
  EXPECT_EQ(server.LastRequest("api/roomMusic/getCollection")->Query("offset"), std::optional<std::string>("7"));

  // A failed page ends the mark and tells the caller; the next scroll asks again.
  server.SetHandler("api/roomMusic/getCollection", [](const sandbox::ReceivedRequest&) { return sandbox::Answer::Error(500, 500, "down"); });
  auto rock = model->GetCategoryById(2);
  service.RequestVideosForCategory(2, [&] { ++completed; }, [&] { ++failed; });
  ASSERT_TRUE(Until([&] { return failed == 1; }));
  // The mark has to clear on failure too, otherwise the category could not be asked for again.
  EXPECT_FALSE(rock->isRequesting);
  model->ClearAdditionalLoadingVideoCache();
  EXPECT_EQ(pop->videos.Count(), 0);
}

TEST_F(RoomMusicTest, AQueuedVideoWhosePushCameFirstIsQueuedOnceAndTheSearchListsEachVideoOnce) {
  std::optional<std::string> queued;
  service.RequestAddInQueue("pop2", false, [&](const Config::RoomMusicVideoQueueInfo& v) { queued = v.videoId; });
  ASSERT_TRUE(Until([&] { return queued.has_value(); }));
  // The server's push and the request's answer carry the same entry, so a few more frames are
  // given for a second copy to show up before the queue is counted.
  Step(10);
  EXPECT_EQ(Queue().size(), 1u);
  // The count is replaced by the one in the answer, not lowered locally: the module began at 3,
  // and taking one off would have given 2.
  EXPECT_EQ(model->remainingVideosTodayCount.value(), 9) << "the server's count";
  ASSERT_EQ(world.added.size(), 1u);
  // The second argument of the request chooses the place that is sent: false stands for the
  // category list and goes out as "genre".
  EXPECT_EQ(world.added[0]["place"], "genre");
  EXPECT_EQ(world.added[0]["roomId"], kRoom);

  // A refused add changes nothing.
  world.remainingVideosTodayCount = 0;
  bool second = false;
  service.RequestAddInQueue("pop3", true, [&](const Config::RoomMusicVideoQueueInfo&) { second = true; });
  // A refusal calls nothing back, so there is no condition to wait for and a fixed number of
  // frames is stepped instead.
  Step(60);
  EXPECT_FALSE(second);
  EXPECT_EQ(Queue().size(), 1u);

  // The same video is listed twice on the server's side, so the single result has to come from the
  // client dropping the repeat.
  world.collections[3] = {world.collections[1][0], world.collections[1][0]};
  std::optional<std::vector<std::string>> found;
  service.RequestVideoSearch("sunny", [&](const std::vector<Config::RoomMusicVideoInfoShort>* list) {
    // The value is set before the list is looked at, so a null list ends the wait with an empty
    // result and fails the comparison instead of timing out.
    found.emplace();
    if (list) for (const auto& v : *list) found->push_back(v.videoId);
  }, nullptr);
  ASSERT_TRUE(Until([&] { return found.has_value(); }));
  EXPECT_EQ(*found, std::vector<std::string>{"pop1"});
}

TEST_F(RoomMusicTest, AQueueSnapshotThatFailsIsToldSoItCanBeAskedAgain) {
  // The server names the same entry twice.
  const nlohmann::json entry = world.Entry("pop1", 7, "Seven");
  world.queues[kRoom] = {entry, entry};
  world.isPlaying = true;
  // Just the first queue request fails; the next is answered with the two equal entries.
  world.failingQueueAnswers = 1;
  int completed = 0, failed = 0;
  service.RequestQueueData([&] { ++completed; }, [&] { ++failed; });
  ASSERT_TRUE(Until([&] { return failed == 1; }));
  // A failed snapshot leaves the queue as it was, and no playing state is taken from it.
  EXPECT_TRUE(Queue().empty());
  service.RequestQueueData([&] { ++completed; }, [&] { ++failed; });
  ASSERT_TRUE(Until([&] { return completed == 1; }));
  EXPECT_EQ(Queue().size(), 1u) << "a duplicate of the server's list appears once";
  // The snapshot brings the playing state along with the entries, so a player who joins in the
  // middle of a video need not wait for the next start push.
  EXPECT_TRUE(model->isPlayerActive.value());
}

}  // namespace
}  // namespace room_test
