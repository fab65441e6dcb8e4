// The push routing table: every push with a room check is dropped for another room and applied
// for the current one; the pushes without a check always pass. Frames go through the real
// dispatch, the relays' effects are read from the room state and its listeners.
#include <nlohmann/json.hpp>

#include "data/config/ModulesConfig.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/PushEventTable.h"
#include "ui/widgets/QuizMessageData.h"
#include "room/game/RoomController.h"
#include "room/game/UserPresenceController.h"
#include "room/game/RoomTestSupport.h"

namespace room_test {
namespace {

// Feeds push frames as JSON text through the event dispatch into a room controller, and reads the
// outcome from the room state, a recording listener and a dialog counter. A table pairs each
// listed push with a condition that holds once it has been applied; two tests walk it, for another
// room, for the current room and after leaving. Each entry starts from a fresh room and an empty
// log, because the conditions would otherwise see what earlier entries left. Dispatch listeners
// and module configuration are shared, so they are cleared around each test.
struct Everything : EventLog, IChatEvents, IRoomGiftsEvents {
  void OnChatInitialized(const std::vector<ChatMessageData>&) override {}
  void OnNewChatMessage(const ChatMessageData&) override { Put("chat"); }
  void OnIncorrectChatMessage(const ChatMessageData&, bool) override {}
  void OnNewQuizChatMessage(const QuizMessageData&) override { Put("quiz"); }
  void OnNewTopicChatMessage(const TopicMessageData&) override { Put("topic"); }
  void OnRoomBackgroundChangeChatMessage(const ShortProfile&) override { Put("backgroundLine"); }
  void OnRoomMusicPlayChatMessage(const Config::RoomMusicVideoQueueInfo&) override { Put("music"); }
  void OnGiftsReceived(uint64_t, const std::shared_ptr<ShortProfile>&, const std::vector<GiftReceiver>& r,
                       const std::vector<ChatGiftMessageData>&) override {
    // Logs the number of receivers, not of gifts: one receiver given two of a gift still reads
    // "gifts 1".
    Put("gifts " + std::to_string(r.size()));
  }
  void OnFreeGiftDeactivated(int position) override { Put("freeGift " + std::to_string(position)); }
};

// The data leaves out the room id because each test adds its own: 8 for another room, 7 for the
// current one. A condition must be false before the push, or it proves nothing.
struct RoutedPush {
  const char* method;
  nlohmann::json data;  // without roomId
  // True when the push must be dropped if it names another room. For the others nothing is
  // asserted after the foreign push.
  bool checked;
  // The conditions capture the fixture, so an entry is usable only while its test runs.
  std::function<bool()> applied;
};

class RoomRoutingTest : public RoomStateTest {
 protected:
  // Old listeners go before the controller registers its own, since a leftover one would apply a
  // push twice. The event table is registered before the first frame is sent.
  void SetUp() override {
    RoomStateTest::SetUp();
    Network::BackendEventDispatch::ClearAllListenersForTests();
    dispatch.RegisterTable([](auto&& v) { Network::VisitPushEvents(v); });
    RoomControllerDependencies deps;
    deps.roomState = room;
    deps.playerStats = playerStats;
    deps.userPresenceController = &presence;
    controller.SetupDependencies(std::move(deps));
    // The online check asks the player on the room screen.
    Config::ModulesConfig::instance().Setup();
    // The allowed screen has to match the name returned by currentScreenName below. Otherwise the
    // online check would not open the dialog whose count the table reads.
    Config::ModulesConfig::instance().UpdateModules(
        {Config::Module{"user_presence", true, Records::RawJson{R"({"allowedOnlineCheckScreens":["RoomScreen"]})"}}});
    UserPresenceController::Ui ui;
    ui.currentScreenName = [] { return std::string("RoomScreen"); };
    ui.showUserInactivityDialog = [this](const UserInactivityDialogShowParameters&) { ++inactivityDialogs; };
    presence.SetUi(ui);
    // One object listens on every interface, so a single log holds the effects of all pushes. Each
    // registration here needs its counterpart in TearDown.
    room->AddChatEventsDelegate(&all);
    room->AddRoomGiftsEventsDelegate(&all);
    room->AddKickEventsDelegate(&all);
    room->AddDecorEventsDelegate(&all);
    room->AddTransportEventsDelegate(&all);
    room->AddRoomLoopEventsDelegate(&all);
    room->AddRoomUserEventsDelegate(&all);
  }
  void TearDown() override {
    room->RemoveChatEventsDelegate(&all);
    room->RemoveRoomGiftsEventsDelegate(&all);
    room->RemoveKickEventsDelegate(&all);
    room->RemoveDecorEventsDelegate(&all);
    room->RemoveTransportEventsDelegate(&all);
    room->RemoveRoomLoopEventsDelegate(&all);
    room->RemoveRoomUserEventsDelegate(&all);
    Config::ModulesConfig::instance().Reset();
    Network::BackendEventDispatch::ClearAllListenersForTests();
    RoomStateTest::TearDown();
  }
  // Every room push the controller routes, with what it changes when it is applied.
  std::vector<RoutedPush> RoutedPushes();
  // Wraps the data in a full socket frame and dispatches it as text. The effects are there on
  // return, which is why these tests step no frames.
  void Push(const std::string& method, const nlohmann::json& data) {
    dispatch.OnSocketsRecieved(nlohmann::json{{"version", 1}, {"id", method}, {"method", method}, {"data", data}}.dump());
  }

  Network::BackendEventDispatch dispatch;
  UserPresenceController presence;
  RoomController controller;
  Everything all;
  int inactivityDialogs = 0;
};

// Free gift entries expect a seat position, not a user id: the snapshot seats user 7 at position 6
// and user 8 at position 7. The chance entry raises player 5 by 50 percent, and its condition asks
// for more than 1.4. Entering uses position 11 and the new user 60, so finding that user proves
// the push was applied.
std::vector<RoutedPush> RoomRoutingTest::RoutedPushes() {
  const nlohmann::json user{{"userId", 60}, {"firstName", "New"}, {"sex", 0}};
  return {
      {"room.userEnter", {{"position", 11}, {"user", user}}, true, [this] { return room->FindUserPlayer(60) != nullptr; }},
      {"room.userExit", {{"userId", 9}}, true, [this] { return room->FindUserPlayer(9) == nullptr; }},
      {"room.started", {{"fromUserId", 3}, {"roundId", "a"}}, true, [this] { return room->spinningPlayer() != nullptr; }},
      {"room.spinned", {{"fromUserId", 3}, {"toUserId", 4}, {"roundId", "a"}}, true,
       [this] { return room->spinnedToPlayer() != nullptr; }},
      {"room.incrementedChance", {{"senderId", 5}, {"percent", 50}}, true, [this] { return room->FindUserPlayer(5)->chance > 1.4f; }},
      {"room.league_points", {{"userId", 6}, {"points", 77}, {"tour_points", 5}}, true,
       [this] { return room->FindUserPlayer(6)->profile->points == 77; }},
      {"chat.new", {{"chatMessage", {{"type", "ChatMessage"}, {"text", "hi"}}}}, true, [this] { return all.Has("chat"); }},
      {"gift.newbieFreeGift", {{"receiver_id", 7}, {"sender_id", 0}}, true, [this] { return all.Has("freeGift 6"); }},
      {"gift.leagueFreeDeactivate", {{"receiverId", 8}, {"senderId", 0}}, true, [this] { return all.Has("freeGift 7"); }},
      {"kick.kicked", {{"senderId", 2}, {"receiverId", 10}, {"isGoldenKick", false}}, true,
       [this] { return room->FindUserPlayer(10)->kicked; }},
      {"room.setBackground", {{"backgroundId", 4}, {"user", user}}, true, [this] { return all.Has("background 4"); }},
      {"room.userOnlineCheck", nlohmann::json::object(), true, [this] { return inactivityDialogs > 0; }},
      {"room.quiz", {{"titleText", "Q"}}, false, [this] { return all.Has("quiz"); }},
      {"topic.new", {{"message", "T"}}, false, [this] { return all.Has("topic"); }},
      {"room.newMultipleGifts", {{"senderId", 3}, {"receivers", {{{"receiverId", 4}, {"gifts", nlohmann::json::array()}}}}}, false,
       [this] { return all.Has("gifts 1"); }},
  };
}

TEST_F(RoomRoutingTest, RoomCheckedPushesApplyOnlyToTheCurrentRoom) {
  for (auto& c : RoutedPushes()) {
    SCOPED_TRACE(c.method);
    // Starting over undoes the previous entry, such as a player who left or was kicked.
    room->InitializeRoom(Snapshot(), false, false);
    all.lines.clear();
    inactivityDialogs = 0;
    nlohmann::json elsewhere = c.data;
    // The foreign push goes first. In the other order its condition would already hold and a
    // missing check would go unnoticed.
    elsewhere["roomId"] = 8;
    Push(c.method, elsewhere);
    if (c.checked) {
      EXPECT_FALSE(c.applied()) << "another room's push must be dropped";
    }
    nlohmann::json here = c.data;
    here["roomId"] = 7;
    Push(c.method, here);
    // The same data now passes with room 7, so the drop above was due to the room id alone.
    EXPECT_TRUE(c.applied());
  }
}

TEST_F(RoomRoutingTest, AfterLeavingNoPushOfTheLeftTableApplies) {
  for (auto& c : RoutedPushes()) {
    SCOPED_TRACE(c.method);
    room->InitializeRoom(Snapshot(), false, false);
    // Leaving comes after a full initialization, so the pushes name a room that was current a
    // moment ago.
    room->OnRoomExit();
    all.lines.clear();
    inactivityDialogs = 0;
    nlohmann::json left = c.data;
    left["roomId"] = 7;
    Push(c.method, left);
    // This covers the unchecked pushes too: they ignore the room id, but once the player has left
    // they also change nothing.
    EXPECT_FALSE(c.applied());
  }
}

TEST_F(RoomRoutingTest, GiftsAndSeatRelays) {
  room->InitializeRoom(Snapshot(), false, false);
  // The own user's gifts change no seated profile but still reach every gift listener.
  Push("room.newMultipleGifts", {{"senderId", kOwnId}, {"receivers", {{{"receiverId", 4}, {"gifts", {{{"giftId", 1}, {"count", 2}}}}}}}});
  EXPECT_TRUE(all.Has("gifts 1"));
  EXPECT_TRUE(room->FindUserPlayer(4)->profile->gifts.empty());
  // A free-gift push whose sender is another player changes nothing.
  room->FindUserPlayer(5)->profile->canReceiveFreeNewbieGift = true;
  Push("gift.newbieFreeGift", {{"receiver_id", 5}, {"sender_id", 3}, {"roomId", 7}});
  EXPECT_TRUE(room->FindUserPlayer(5)->profile->canReceiveFreeNewbieGift);
  Push("gift.newbieFreeGift", {{"receiver_id", 5}, {"sender_id", kOwnId}, {"roomId", 7}});
  EXPECT_FALSE(room->FindUserPlayer(5)->profile->canReceiveFreeNewbieGift);
  // League points of the own user update the points, not the tour points.
  Push("room.league_points", {{"userId", kOwnId}, {"points", 9}, {"tour_points", 40}, {"roomId", 7}});
  // The push carries 9 points and 40 tour points; the first is stored and the second leaves the
  // own value at 0.
  EXPECT_EQ(playerStats->profile().points, 9u);
  EXPECT_EQ(playerStats->profile().tourPoints.value(), 0u);
  // A player's profile update is copied into the seated profile.
  ShortProfile card;
  card.userId = 6;
  card.firstName = "Renamed";
  // Called directly because this update does not come as a push. User 6 is matched by the card's
  // id.
  controller.OnProfileUpdated(card);
  EXPECT_EQ(room->FindUserPlayer(6)->profile->firstName, "Renamed");
  // An entering player with a changed background sets it and adds the chat line.
  Push("room.userEnter", {{"position", 11}, {"roomId", 7}, {"user", {{"userId", 61}}},
                          {"decorInfo", {{"backgroundId", 5}, {"isBackgroundChanged", true}}}});
  // Both parts are needed: the background changes for the room, and the changed mark in the decor
  // info adds the line to the chat.
  EXPECT_TRUE(all.Has("background 5"));
  EXPECT_TRUE(all.Has("backgroundLine"));
  // A background push with id 0 adds no chat line.
  all.lines.clear();
  Push("room.setBackground", {{"roomId", 7}, {"backgroundId", 0}, {"user", {{"userId", 61}}}});
  EXPECT_TRUE(all.Has("background 0"));
  EXPECT_FALSE(all.Has("backgroundLine"));
}

TEST_F(RoomRoutingTest, ListenersGoWithTheirOwner) {
  room->InitializeRoom(Snapshot(), false, false);
  {
    // This second controller listens on the same dispatch and room until the block ends, and its
    // destruction has to take its listeners along.
    RoomController other;
    RoomControllerDependencies deps;
    deps.roomState = room;
    other.SetupDependencies(std::move(deps));
  }
  all.lines.clear();
  Push("room.userExit", {{"roomId", 7}, {"userId", 9}});
  // User 9 sits at position 8, hence the text. A count of 2 would mean that the destroyed
  // controller still relays.
  EXPECT_EQ(all.Count("userExit 8"), 1) << "only the live controller relays";
}

}  // namespace
}  // namespace room_test
