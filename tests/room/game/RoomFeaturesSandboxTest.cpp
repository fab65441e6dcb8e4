// Playing with a friend, the hosts' tools, the online check and room change by photo, against the
// sandbox's table.
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/SocialStores.h"
#include "room/game/BottleWithFriendController.h"
#include "room/game/EntertainersController.h"
#include "room/game/RoomChangeWithPhotoService.h"
#include "room/game/RoomSandboxSupport.h"
#include "engine/ui/RectTransform.h"
#include "ui/procedural/PImageExWrapper.h"
#include "ui/procedural/ProceduralCollectionComponents.h"
#include "ui/procedural/ProceduralEventRouter.h"
#include "ui/procedural/ProceduralFriendRow.h"
#include "ui/procedural/ProceduralUIBuilder.h"
#include "ui/procedural/ProceduralUIController.h"

namespace room_test {
namespace {

// Drives the friend join, the host tools, the presence check, the photo room change and the friend
// list screen against a sandbox table, checking both what the client shows and which requests the
// server counted. The fixture adds two online friends, an event router and a controller for
// playing with friends to the signed-in client its base prepares. Tests wait with Until for
// effects that must arrive, and step a fixed number of frames before checking that something did
// not happen. The module configuration is a shared instance, so it is reset around each test.
class RoomFeaturesTest : public RoomSandboxTest {
 protected:
  // The base goes first because it creates the room and signs the player in; the friends
  // controller is wired last, once the contacts, the router and the storage it is given are ready.
  void SetUp() override {
    RoomSandboxTest::SetUp();
    modules.Setup();
    modules.Reset();
    ShortProfile a, b;
    a.userId = 31;
    a.firstName = "Friend";
    b.userId = 32;
    b.firstName = "Other";
    playerStats->contacts().profilesOnline = {a, b};
    // Each event is kept as its name and argument joined by a space, so opening the game is later
    // searched for as "startMinigame Bottle".
    router.onRaised = [this](const std::string& name, const std::string& arg) { raised.push_back(name + " " + arg); };
    friends.SetupDependencies(room, backend, playerStats, &router, &storage);
  }
  // The configuration outlives the fixture, so a module switched on by one test must not reach the
  // next.
  void TearDown() override {
    modules.Reset();
    RoomSandboxTest::TearDown();
  }
  // Only looks at the message that is due, without consuming it; an empty optional means nothing
  // is waiting. Tests move on with SetMessageShown.
  std::optional<std::string> Message() { return friends.messageToShow().value(); }

  Config::ModulesConfig& modules = Config::ModulesConfig::instance();
  Procedural::ProceduralEventRouter router;
  Procedural::ProceduralDataSourceStorage storage;
  BottleWithFriendController friends;
  std::vector<std::string> raised;
};

struct Source : Procedural::IShortProfileProvider {
  ShortProfile card;
  // The cast lets this const method call readOnly() on the stored card. The result belongs to the
  // card, so the source must outlive its use.
  const ShortProfileReadOnly* profile() const override { return const_cast<ShortProfile&>(card).readOnly(); }
};

TEST_F(RoomFeaturesTest, FriendJoinSeatedQueuedOrRefused) {
  EXPECT_EQ(friends.onlineFriendsToPlay().Count(), 2);
  // The same friends are published in the storage, which is also what the friend list screen is
  // given further down.
  EXPECT_TRUE(storage.Find<RX::ReactiveCollection<OnlineFriendToPlayPtr>>("DOnlineFriendsToPlay"));
  // A friend who is not online: no request.
  Run([&](auto s) { return friends.JoinFriend(77, s); });
  // Run returns only after the routine has ended, so a request could not still be on its way here.
  EXPECT_EQ(server.RequestCount("api/room/sit_down_to_friend"), 0);

  // Queued with an error text: the error message, then the occupied-room message; queue listeners told.
  struct Queue : IRoomQueueEvents {
    int entered = 0, exited = 0;
    void OnPlayerEnterQueueToJoinAFriend() override { ++entered; }
    void OnPlayerExitQueueToJoinAFriend() override { ++exited; }
  } queue;
  // The room gets the address of a local object, so it has to be removed again before the test
  // ends.
  room->AddRoomQueueEventsDelegate(&queue);
  // The answer carries both a queue place and an error, which is why one join leaves two messages
  // to show.
  table->nextJoinAnswer = {{"result", true}, {"queue", true}, {"error", "busy"}};
  Run([&](auto s) { return friends.JoinFriend(31, s); });
  EXPECT_EQ(Message(), "You can not join this friend");
  // Messages come one at a time: marking the first as shown brings up the next, and after the
  // second the optional is empty.
  friends.SetMessageShown("", nullptr);
  EXPECT_EQ(Message(), "Friend's room is currently occupied.\nYou are in line");
  friends.SetMessageShown("", nullptr);
  EXPECT_EQ(Message(), std::nullopt);
  EXPECT_EQ(queue.entered, 1);
  ASSERT_TRUE(friends.lastFriendToJoin().value());
  EXPECT_TRUE(friends.lastFriendToJoin().value()->PlayAttemptStart.has_value());

  // The friend leaves: the queue ends with its message; a second exit without a pending join says nothing.
  table->Push("queue.exit", nlohmann::json::object());
  // The push travels over the socket, so the pending join ends some frames later, not on return
  // from Push.
  ASSERT_TRUE(Until([&] { return !friends.lastFriendToJoin().value(); }));
  EXPECT_EQ(Message(), "You are out of the queue\nto be seated with a friend.\nFriend left the game!");
  EXPECT_EQ(queue.exited, 1);
  // With the messages emptied first, anything a second exit might say would be visible below.
  friends.ClearMessages("", nullptr);
  table->Push("queue.exit", nlohmann::json::object());
  Step(20);
  EXPECT_EQ(Message(), std::nullopt);

  // "disabled": the can't-join message, then the queue is left and the pending join ends.
  table->nextJoinAnswer = {{"result", false}, {"queue", false}, {"error", "disabled"}};
  Run([&](auto s) { return friends.JoinFriend(32, s); });
  // The total is one: the earlier queue ended by a push and sent no leave request, while this
  // refusal does send one.
  EXPECT_EQ(server.RequestCount("api/room/remove_from_queue"), 1);
  EXPECT_FALSE(friends.lastFriendToJoin().value());
  EXPECT_EQ(Message(), "You can not join this friend");

  // Seated from the queue later: the game opens.
  table->MovePlayerToNewRoom(true);
  // The player was not waiting for an answer any more; being moved to a new room by the table is
  // enough to raise the event.
  ASSERT_TRUE(Until([&] { return std::find(raised.begin(), raised.end(), "startMinigame Bottle") != raised.end(); }));
  room->RemoveRoomQueueEventsDelegate(&queue);
}

TEST_F(RoomFeaturesTest, ASecondJoinWaitsForTheFirst) {
  table->nextJoinAnswer = {{"result", true}, {"queue", true}, {"error", ""}};
  // The answer is held back so that the first join is still open when the second one starts. With
  // an immediate answer the order of the two could not be observed.
  server.SetHandler("api/room/sit_down_to_friend", [](const sandbox::ReceivedRequest&) {
    return sandbox::Answer::Envelope({{"result", true}, {"queue", true}, {"error", ""}}).Slow(150);
  });
  // Both routines are started by hand because Run would finish the first before the second could
  // begin.
  auto first = Merovint::Utils::CoroutinesHost::StartCoroutine(friends.JoinFriend(31, std::make_shared<Merovint::Utils::ProgressState>()));
  auto second = Merovint::Utils::CoroutinesHost::StartCoroutine(friends.JoinFriend(32, std::make_shared<Merovint::Utils::ProgressState>()));
  // One request is open although two joins are running, so the second has not reached the server
  // yet.
  ASSERT_TRUE(Until([&] { return server.PendingCount() == 1; }));
  EXPECT_EQ(server.RequestCount("api/room/sit_down_to_friend"), 1) << "the second join waits for the first answer";
  ASSERT_TRUE(Until([&] { return !first.IsRunning() && !second.IsRunning(); }));
  EXPECT_EQ(server.RequestCount("api/room/sit_down_to_friend"), 2);
  ASSERT_TRUE(friends.lastFriendToJoin().value());
  // The later join wins: friend 32 replaces friend 31 as the pending one.
  EXPECT_EQ(friends.lastFriendToJoin().value()->userId(), 32u);
  for (const auto& f : friends.onlineFriendsToPlay().Data())
    if (f->userId() == 31) {
      EXPECT_FALSE(f->PlayAttemptStart.has_value()) << "the replaced join's mark is cleared";
    }
  // The procedural event takes the friend from its source component.
  Source source;
  source.card.userId = 31;
  // Friend 31 is named only by the source's card, as the event's text argument is empty. The count
  // going from 2 to 3 shows that the card was read.
  router.RaiseEvent("playWithFriend", "", static_cast<const Procedural::IShortProfileProvider*>(&source));
  ASSERT_TRUE(Until([&] { return server.RequestCount("api/room/sit_down_to_friend") == 3; }));
}

TEST_F(RoomFeaturesTest, HostToolsUseWholeIdsAndTheServerDecidesRights) {
  EntertainersController hosts;
  hosts.SetupDependencies(backend);
  hosts.Initialize();
  std::vector<std::string> labels;
  std::vector<std::pair<uint64_t, std::string>> removed;
  // Both listeners append to lists, so a repeated or unwanted notification shows up as a wrong
  // size.
  hosts.onRoomLabelUpdated.Add([&](const std::string& t) { labels.push_back(t); });
  hosts.onDeleteChatMessage.Add([&](const uint64_t& id, const std::string& t) { removed.push_back({id, t}); });
  ASSERT_TRUE(Run([this](auto s) { return controller->InitializeRoom(s, false, RoomPlayTypeEnum::bottleRoom); })->isSuccess());
  EXPECT_FALSE(hosts.IsMeRoomOwner()) << "module off";
  // The record says isEntertainer false and stays that way for the rest of the test, yet the
  // player becomes host later: ownership is decided by the room's owner id.
  modules.UpdateModules({Config::Module{"entertainers", true, Records::RawJson{R"({"isEntertainer":false})"}}});
  EXPECT_FALSE(hosts.IsMeRoomOwner()) << "a room without owner";

  // Not the host: the server refuses, nothing changes, and the sender hears of it once.
  std::vector<std::string> refusals;
  auto heard = [&refusals](const std::string& error) { refusals.push_back(error); };
  // The client sends the label although it is not the host; the refusal has to come from the
  // server and reach the callback.
  hosts.SendRoomLabel("Party!", heard);
  ASSERT_TRUE(Until([&] { return table->refusedHostRequests == 1 && refusals.size() == 1; }));
  // The extra frames give a second refusal or a stray label time to appear before the counts are
  // checked.
  Step(10);
  EXPECT_TRUE(labels.empty());
  ASSERT_EQ(refusals.size(), 1u);
  EXPECT_FALSE(refusals[0].empty()) << "the refusal carries the server's error";

  // An owner whose id only shares its low 32 bits with the own id is another player.
  const uint64_t lookalike = kMe + (1ull << 32);
  // 1ull << 32 is 4294967296, so this id is 4294971538. Cut to 32 bits it becomes 4242, the
  // player's own id, and a narrowed comparison would make a stranger the host.
  table->options().ownerId = lookalike;
  // Changing the table's option does not touch the client; the new owner is known only after a
  // reload.
  ASSERT_TRUE(Run([this](auto s) { return controller->ReloadCurrentRoom(s); })->isSuccess());
  EXPECT_FALSE(hosts.IsMeRoomOwner());
  table->options().ownerId = kMe;
  ASSERT_TRUE(Run([this](auto s) { return controller->ReloadCurrentRoom(s); })->isSuccess());
  EXPECT_TRUE(hosts.IsMeRoomOwner());
  hosts.SendRoomLabel("Party!", heard);
  ASSERT_TRUE(Until([&] { return labels.size() == 1; }));
  EXPECT_EQ(labels[0], "Party!");
  Step(10);
  EXPECT_EQ(refusals.size(), 1u) << "a label the server took is no refusal";

  // A refusal that comes after a clear (the session ended) is heard by nobody.
  table->options().ownerId = lookalike;
  ASSERT_TRUE(Run([this](auto s) { return controller->ReloadCurrentRoom(s); })->isSuccess());
  hosts.SendRoomLabel("Late", heard);
  // Clear runs before any frame is stepped, so the refusal is certain to arrive after it.
  hosts.Clear();
  ASSERT_TRUE(Until([&] { return table->refusedHostRequests == 2 && server.PendingCount() == 0; }));
  // The result is ignored on purpose. This steps up to 60 frames and stops early only if a second
  // refusal is heard, which the next check would then report.
  Until([&] { return refusals.size() > 1; }, 60);
  EXPECT_EQ(refusals.size(), 1u);
  // Clear dropped the listeners, so the controller must be initialized again before labels and
  // removals can be received.
  hosts.Initialize();
  table->options().ownerId = kMe;
  ASSERT_TRUE(Run([this](auto s) { return controller->ReloadCurrentRoom(s); })->isSuccess());

  // Removing a line sends the author's whole id.
  hosts.DeleteRoomChatMessage("rude", lookalike);
  ASSERT_TRUE(Until([&] { return removed.size() == 1; }));
  EXPECT_EQ(removed[0], (std::pair<uint64_t, std::string>{lookalike, "rude"}));
  // The author id is above the 32-bit range, so this fails if it is narrowed on the way into the
  // request body.
  EXPECT_EQ(server.LastRequest("api/entertainer/removeChatMessage")->Json()["userId"], lookalike);
  // An author id of 0 and an empty label are both ignored, so the two counts stay at 1.
  table->Push("room.removeChatMessage", {{"authorId", 0}, {"text", "x"}});
  table->Push("room.updateLabel", {{"text", ""}});
  Step(20);
  EXPECT_EQ(removed.size(), 1u);
  EXPECT_EQ(labels.size(), 1u);
  hosts.Clear();
  table->Push("room.updateLabel", {{"text", "after"}});
  Step(20);
  EXPECT_EQ(labels.size(), 1u) << "listeners go with Clear";
}

TEST_F(RoomFeaturesTest, OnlineCheckWithoutRecordAnswersOfflineAtOnce) {
  presence.SetupDependencies(backend);
  int dialogs = 0, why = 0;
  UserPresenceController::Ui ui;
  // The player is on the room screen, but no module record allows that screen, so the check is
  // answered without asking and no dialog appears.
  ui.currentScreenName = [] { return std::string("RoomScreen"); };
  ui.showUserInactivityDialog = [&](const UserInactivityDialogShowParameters&) { ++dialogs; };
  ui.showWhyLeaveRoomInfoDialog = [&](const RoomInfoParameters&) { ++why; };
  ui.roomId = [this] { return room->roomId; };
  presence.SetUi(ui);
  ASSERT_TRUE(Run([this](auto s) { return controller->InitializeRoom(s, false, RoomPlayTypeEnum::bottleRoom); })->isSuccess());
  table->Push("room.userOnlineCheck", {{"roomId", table->roomId()}});
  ASSERT_TRUE(Until([&] { return server.RequestCount("api/room/onlineCheck") == 1; }));
  auto check = server.LastRequest("api/room/onlineCheck");
  EXPECT_EQ(check->Query("isOnline"), "false");
  EXPECT_EQ(check->Query("isForce"), "true");
  EXPECT_EQ(check->Query("roomId"), std::to_string(table->roomId()));
  EXPECT_EQ(dialogs, 0);
  // Another room's check is dropped; taken out of the room, the lobby explains it once.
  table->PushToOtherRoom("room.userOnlineCheck", nlohmann::json::object());
  // The screen change is not forced but the banner is asked for, so the explanation is only marked
  // as needed and waits for the check below.
  table->Push("room.exitToMeta", {{"roomId", table->roomId()}, {"isForceChangeScreen", false}, {"isShowExitBanner", true}});
  ASSERT_TRUE(Until([&] { return presence.isNeedShowWhyLeaveRoomDialog(); }));
  ASSERT_TRUE(Until([&] { return !table->ownPlayerSeated(); })) << "the client left at once";
  presence.CheckShowWhyLeaveRoomDialog();
  // The second call must do nothing: showing the explanation uses up the mark.
  presence.CheckShowWhyLeaveRoomDialog();
  EXPECT_EQ(why, 1);
  // Still one request, so the check pushed for the other room was never answered.
  EXPECT_EQ(server.RequestCount("api/room/onlineCheck"), 1);
}

TEST_F(RoomFeaturesTest, PhotoRoomChangeUsesAnAttempt) {
  RoomChangeWithPhotoService photo;
  photo.SetupDependencies(nullptr, backend);
  modules.UpdateModules({Config::Module{"room_settings", true,
                                        Records::RawJson{R"({"roomChange":{"withPhoto":{"isEnabled":true,"count":2,"timeLeft":5}}})"}}});
  // The module record is in place before this call, so the service starts with photo room change
  // enabled.
  photo.Initialize();
  std::vector<Network::MatchedProfileData> users;
  bool got = false;
  // The callback gets a null list on failure, so the flag is kept apart from the data and the list
  // is copied only when there is one.
  photo.GetMatchedUsers(6, [&](const std::vector<Network::MatchedProfileData>* list) {
    got = true;
    if (list) users = *list;
  });
  ASSERT_TRUE(Until([&] { return got; }));
  EXPECT_EQ(users.size(), 6u);
  EXPECT_EQ(server.LastRequest("api/dating/getRoomUsers")->Query("count"), "6");
  // The attempt count comes from the configuration once its record carries it.
  photo.GetModel().currentAttempts = 2;
  uint64_t joined = 0;
  // A successful join spends one attempt, taking the count from 2 to 1, and reports the id of the
  // matched player.
  photo.SendJoinRoomRequest(users[0].roomId, users[0].profile->userId, "change", [&](uint64_t id) { joined = id; }, nullptr);
  ASSERT_TRUE(Until([&] { return joined != 0; }));
  EXPECT_EQ(joined, users[0].profile->userId);
  EXPECT_EQ(photo.GetModel().currentAttempts, 1);
  // A count of -1 stands for no limit: using an attempt leaves it at -1 and attempts remain
  // available.
  photo.GetModel().currentAttempts = -1;
  photo.GetModel().UseAttempt();
  EXPECT_EQ(photo.GetModel().currentAttempts, -1);
  EXPECT_TRUE(photo.GetModel().attemptsAvailable());
  // A failed request gives none.
  table->FailPath("api/dating/getRoomUsers");
  bool failed = false;
  photo.GetMatchedUsers(6, [&](const std::vector<Network::MatchedProfileData>* list) { failed = list == nullptr; });
  ASSERT_TRUE(Until([&] { return failed; }));
}

// The play-with-friend screen of the shipped definition over the room feature's online friends:
// a row per friend, a press joins through the sandbox, the joined friend's row turns to stop
// (with its wait shown) while the other rows grey out and do nothing, and a stop leaves the queue.
TEST_F(RoomFeaturesTest, FriendRowsShowTheOnlineFriendsAndTheirPressesJoinOrStop) {
  using Procedural::PFriendListLineElement;
  ProceduralUIController screens(ProceduralUIController::MakeBuilderObject(), true);
  screens.SetupDependencies(nullptr, &router, &storage);
  engine::SceneObject* host = engine::SceneObject::Create("Host");
  auto* hostRect = host->MakeComponent<engine::RectTransform>();
  // The screen is built under a bare scene object, which needs a size of its own for the layout.
  hostRect->SetSize({720, 1280});
  screens.BuildScreen("BottleWithFriend", hostRect);
  Step(3);
  engine::SceneObject* listObject = host->FindChild("FriendsOnline", true);
  auto* list = listObject ? listObject->FindComponent<Procedural::PVerticalDynamicContainer>() : nullptr;
  ASSERT_TRUE(list);
  ASSERT_EQ(list->elementCount(), 2u);
  EXPECT_FALSE(list->noContentShown());
  // Rows are looked up on every call, so the checks see what the list holds now, not an element
  // kept from before an update.
  auto row = [&](size_t i) { return dynamic_cast<PFriendListLineElement*>(list->elementAt(i)); };
  ASSERT_TRUE(row(0) && row(1));
  EXPECT_EQ(row(0)->nameText(), "Friend");
  EXPECT_EQ(row(1)->nameText(), "Other");
  for (size_t i : {0u, 1u}) {
    EXPECT_EQ(row(i)->clickAction(), PFriendListLineElement::ClickAction::StartJoining);
    EXPECT_EQ(row(i)->actionIconUrl(), "local://Procedural/{resolution}/icon_go");
    EXPECT_FALSE(row(i)->timerShown());
    EXPECT_EQ(row(i)->rowBgAlpha(), 0.0f);
  }

  // A press on the second row joins that friend; the server queues the player.
  table->nextJoinAnswer = {{"result", true}, {"queue", true}, {"error", ""}};
  row(1)->OnLinePressed();
  // A pending friend alone is not enough; isJoining must also be false, which means the server's
  // answer has been handled.
  ASSERT_TRUE(Until([&] { return friends.lastFriendToJoin().value() && !friends.isJoining(); }));
  EXPECT_EQ(server.RequestCount("api/room/sit_down_to_friend"), 1);
  EXPECT_EQ(friends.lastFriendToJoin().value()->userId(), 32u);
  Step(2);
  EXPECT_EQ(row(1)->clickAction(), PFriendListLineElement::ClickAction::StopJoining);
  EXPECT_EQ(row(1)->actionIconUrl(), "local://Procedural/{resolution}/icon_stop");
  EXPECT_TRUE(row(1)->timerShown());
  EXPECT_TRUE(row(1)->timerRunning());
  EXPECT_EQ(row(1)->timerText(), "00:00");
  EXPECT_GT(row(1)->rowBgAlpha(), 0.0f);
  EXPECT_EQ(row(0)->clickAction(), PFriendListLineElement::ClickAction::None);
  EXPECT_FALSE(row(0)->timerShown());
  EXPECT_NE(row(0)->nameColor(), row(1)->nameColor()) << "the other friends grey out";
  // Pressing the greyed row must send nothing, so the join count below has to remain 1.
  row(0)->OnLinePressed();
  Step(20);
  EXPECT_EQ(server.RequestCount("api/room/sit_down_to_friend"), 1) << "another friend's row does nothing meanwhile";

  // Stop on the joined friend's row leaves the queue: every row may start a join again.
  row(1)->OnLinePressed();
  // Both halves are awaited: the server has been told, and the client has let go of the pending
  // join.
  ASSERT_TRUE(Until([&] { return server.RequestCount("api/room/remove_from_queue") == 1 && !friends.lastFriendToJoin().value(); }));
  Step(2);
  for (size_t i : {0u, 1u}) {
    EXPECT_EQ(row(i)->clickAction(), PFriendListLineElement::ClickAction::StartJoining);
    EXPECT_FALSE(row(i)->timerShown());
  }
  // The timer is hidden at once but runs on until its next tick, so this wait is much longer than
  // the others.
  Step(70);
  EXPECT_FALSE(row(1)->timerRunning()) << "the wait's timer ends at its next tick after the join";
  // The test created this object itself, so it also removes it, together with the screen built
  // beneath it.
  engine::SceneObject::Destroy(host);
}

TEST(FriendRowTimer, TheWaitReadsMinutesAndSecondsThenHoursThenDays) {
  // 125 seconds is 2 * 60 + 5, hence "02:05", and 3599 is the last value in minutes and seconds.
  // From an hour on only the largest unit remains: 18010 seconds gives "5h" and 172807 gives "2d",
  // with the rest dropped.
  const std::pair<int, const char*> cases[] = {{0, "00:00"}, {125, "02:05"}, {3599, "59:59"}, {5 * 3600 + 10, "5h"}, {2 * 86400 + 7, "2d"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(Procedural::PFriendListLineElement::ElapsedText(std::chrono::seconds(seconds)), text) << seconds;
}

}  // namespace
}  // namespace room_test
