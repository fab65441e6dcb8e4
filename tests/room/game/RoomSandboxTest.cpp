// The room controller against the sandbox's table: after every move the client's room state is
// compared with the table.
#include "net/records/RoomEventsRecords.h"
#include "net/records/RoomRequestsRecords.h"
#include "room/game/RoomSandboxSupport.h"

namespace room_test {
namespace {

TEST_F(RoomSandboxTest, ScriptedRoomFromEntryToExit) {
  // Enter: outside rooms the client searches and waits for the server's room change.
  ASSERT_EQ(playerStats->state(), RoomStatus::Meta);
  auto entry = Run([this](auto s) { return controller->InitializeRoom(s, false, RoomPlayTypeEnum::bottleRoom); });
  ASSERT_TRUE(entry->isSuccess()) << entry->error();
  EXPECT_EQ(server.RequestCount("api/room/search"), 1);
  ExpectSameTable("entered");

  // Round one: a bot spins to the player; both say yes: a vorl.
  const uint64_t bot = BotAt(3);
  table->StartRound(bot);
  ASSERT_TRUE(Until([&] { return log.Has("started"); }));
  ExpectSameTable("round started");
  table->Spin(kMe);
  ASSERT_TRUE(Until([&] { return room->roundState().roundState() == RoundStateEnum::WaitingAnswers; }));
  ExpectSameTable("spun");
  table->Answer(bot, 2);
  controller->AnswerMePlayer(PlayerAnswer::Yes);
  ASSERT_TRUE(Until([&] { return log.Has("answeringEnd"); }));
  EXPECT_TRUE(log.Has("answered 3 Yes"));
  EXPECT_TRUE(log.Has("answered 0 Yes"));
  EXPECT_EQ(server.LastRequest("api/room/answer")->Query("answer"), "2");
  ExpectSameTable("vorl");
  ASSERT_TRUE(Until([&] { return log.Has("finished"); }));

  // Round two: bots answer by themselves after a delay.
  table->StartRound(BotAt(5));
  ASSERT_TRUE(Until([&] { return log.Count("started") == 2; }));
  table->Spin(BotAt(6));
  ASSERT_TRUE(Until([&] { return log.Count("finished") == 2; }, 2400));
  ExpectSameTable("bots answered");

  // A kick and a save; another room's push is dropped.
  ASSERT_TRUE(Run([&](auto s) { return controller->KickUser(s, bot); })->isSuccess());
  ASSERT_TRUE(Until([&] { return room->FindUserPlayer(bot)->kicked; }));
  ExpectSameTable("kicked");
  ASSERT_TRUE(Run([&](auto s) { return controller->KickSaveUser(s, bot); })->isSuccess());
  ASSERT_TRUE(Until([&] { return !room->FindUserPlayer(bot)->kicked; }));
  ExpectSameTable("saved");
  table->PushToOtherRoom("room.userExit", {{"userId", bot}});
  table->BotLeaves(BotAt(8));
  ASSERT_TRUE(Until([&] { return !room->players[8]; }));
  EXPECT_TRUE(room->FindUserPlayer(bot)) << "the other room's exit was dropped";
  ExpectSameTable("exits");

  // A room change: asked over the socket, announced by the server, fetched after.
  const int before = table->roomId();
  ASSERT_TRUE(Run([&](auto s) { return controller->ChangeRoom(s, false, false, RoomPlayTypeEnum::bottleRoom); })->isSuccess());
  ASSERT_TRUE(Until([&] { return room->roomId != before && room->isRoomReady; }));
  ExpectSameTable("changed room");

  // The socket drops mid-round; pushes meanwhile are lost; a reload after the reconnect recovers.
  table->StartRound(BotAt(2));
  ASSERT_TRUE(Until([&] { return room->spinningPlayer() != nullptr; }));
  socket.CloseAll();
  ASSERT_TRUE(Until([&] { return socket.openSockets() == 0; }));
  table->BotLeaves(BotAt(4));
  table->BotEnters(4, 0);
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return socket.openSockets() == 1 && backend->isSocketOpen(); }, 6000, 0.1f));
  auto reload = Run([&](auto s) { return controller->ReloadCurrentRoom(s); });
  ASSERT_TRUE(reload->isSuccess()) << reload->error();
  ExpectSameTable("recovered", false);
  table->StartRound(BotAt(4));
  table->Spin(kMe);
  ASSERT_TRUE(Until([&] { return room->spinnedToPlayer() && room->spinnedToPlayer()->userId() == kMe; }));
  ExpectSameTable("round after recovery");

  // Leaving at once tells the listeners and stops the loop; the table lets the seat go, and the
  // player is outside rooms: entering again searches a table.
  Run([&](auto s) { return controller->ExitRoom(s, true, Network::RoomExitReasonType::Default); });
  ASSERT_TRUE(Until([&] { return !table->ownPlayerSeated(); }));
  EXPECT_FALSE(room->isRoundLoopRunning());
  EXPECT_FALSE(room->spinningPlayer());
  EXPECT_FALSE(room->spinnedToPlayer());
  EXPECT_EQ(playerStats->state(), RoomStatus::Meta);
  auto again = Run([this](auto s) { return controller->InitializeRoom(s, false, RoomPlayTypeEnum::bottleRoom); });
  ASSERT_TRUE(again->isSuccess()) << again->error();
  EXPECT_EQ(server.RequestCount("api/room/search"), 2);
  ExpectSameTable("entered again");
  EXPECT_EQ(cantFindRoom, 0);
  EXPECT_TRUE(table->refusals().empty()) << table->refusals().front();
}

TEST_F(RoomSandboxTest, EntryRetriesTheSnapshotSixTimes) {
  // Seated (not outside rooms): the snapshot is fetched directly, 1.5 s apart.
  ASSERT_TRUE(Run([this](auto s) { return controller->InitializeRoom(s, false, RoomPlayTypeEnum::bottleRoom); })->isSuccess());
  ASSERT_EQ(playerStats->state(), RoomStatus::InRoom);
  server.ClearRequests();
  table->FailPath("api/room/get", 5);
  auto ok = Run([this](auto s) { return controller->InitializeRoom(s, false, RoomPlayTypeEnum::bottleRoom); }, 3000);
  EXPECT_TRUE(ok->isSuccess()) << ok->error();
  EXPECT_EQ(server.RequestCount("api/room/get"), 6);
  ExpectSameTable("sixth attempt");
  server.ClearRequests();
  table->FailPath("api/room/get", 6);
  auto failed = Run([this](auto s) { return controller->InitializeRoom(s, false, RoomPlayTypeEnum::bottleRoom); }, 3000);
  EXPECT_EQ(failed->error(), "Failed to get room");
  EXPECT_EQ(server.RequestCount("api/room/get"), 6);
}

TEST_F(RoomSandboxTest, FailedChanceAndKickRequestsFailTheirOperation) {
  ASSERT_TRUE(Run([this](auto s) { return controller->InitializeRoom(s, false, RoomPlayTypeEnum::bottleRoom); })->isSuccess());
  table->FailPath("api/room/incrementChance");
  table->FailPath("api/kick/kick");
  table->FailPath("api/products/use_robber");
  EXPECT_TRUE(Run([&](auto s) { return controller->IncrementChance(s); })->isFailed()) << "so the screen refunds the price";
  EXPECT_TRUE(Run([&](auto s) { return controller->KickUser(s, BotAt(2)); })->isFailed());
  EXPECT_TRUE(Run([&](auto s) { return controller->SendRobber(s, BotAt(2)); })->isFailed());
  EXPECT_TRUE(Run([&](auto s) { return controller->IncrementChance(s); })->isSuccess());
  ASSERT_TRUE(Until([&] { return room->FindUserPlayer(kMe)->chance > 1.4f; }));
}

TEST_F(RoomSandboxTest, StaleSnapshotAfterAnotherMoveIsDropped) {
  ASSERT_TRUE(Run([this](auto s) { return controller->InitializeRoom(s, false, RoomPlayTypeEnum::bottleRoom); })->isSuccess());
  // The server is slow with the snapshot of the first move and moves the player on meanwhile: the
  // snapshot, made before the second move, names a room already left.
  server.HoldAnswers("api/room/get");
  table->MovePlayerToNewRoom();
  const int first = table->roomId();
  ASSERT_TRUE(Until([&] { return server.HeldCount("api/room/get") == 1; }));
  table->MovePlayerToNewRoom();
  ASSERT_TRUE(Until([&] { return room->roomId == table->roomId(); }));
  ASSERT_TRUE(server.ReleaseHeld("api/room/get"));
  ASSERT_TRUE(Until([&] { return server.HeldCount("api/room/get") == 1; })) << "the second room is fetched after the first";
  Step(10);
  EXPECT_NE(room->roomId, first);
  EXPECT_FALSE(room->isRoomReady) << "the first room's snapshot must not be applied";
  server.StopHolding("api/room/get");
  ASSERT_TRUE(Until([&] { return room->isRoomReady; }));
  ExpectSameTable("second move");
  // Chat of another room, and an image line without preview, reach no chat listener.
  struct Chat : IChatEvents {
    int lines = 0;
    void OnChatInitialized(const std::vector<ChatMessageData>&) override {}
    void OnNewChatMessage(const ChatMessageData&) override { ++lines; }
    void OnIncorrectChatMessage(const ChatMessageData&, bool) override {}
    void OnNewQuizChatMessage(const QuizMessageData&) override {}
    void OnNewTopicChatMessage(const TopicMessageData&) override {}
    void OnRoomBackgroundChangeChatMessage(const ShortProfile&) override {}
    void OnRoomMusicPlayChatMessage(const Config::RoomMusicVideoQueueInfo&) override {}
  } chat;
  room->AddChatEventsDelegate(&chat);
  table->PushToOtherRoom("chat.new", {{"chatMessage", {{"type", "ChatMessage"}, {"text", "elsewhere"}}}});
  table->Push("chat.new", {{"chatMessage", {{"type", "ChatImageMessage"}, {"text", ""}}}, {"roomId", table->roomId()}});
  table->ChatLine(BotAt(3), "hello");
  ASSERT_TRUE(Until([&] { return chat.lines > 0; }));
  Step(10);
  EXPECT_EQ(chat.lines, 1);
  room->RemoveChatEventsDelegate(&chat);
}

TEST_F(RoomSandboxTest, ABurstOfRoomChangesFetchesOneSnapshotAtATime) {
  ASSERT_TRUE(Run([this](auto s) { return controller->InitializeRoom(s, false, RoomPlayTypeEnum::bottleRoom); })->isSuccess());
  server.ClearRequests();
  server.HoldAnswers("api/room/get");
  for (int i = 0; i < 100; ++i)
    table->Push("room.changed", {{"roomId", table->roomId()}, {"fromQueue", false}, {"isVoice", false}, {"roomPlayType", 0}});
  ASSERT_TRUE(Until([&] { return server.HeldCount("api/room/get") == 1; }));
  Step(60);
  EXPECT_EQ(server.RequestCount("api/room/get"), 1) << "one fetch in flight";
  // The announcements during the fetch cost one fetch more, which sees the room as it is now.
  server.StopHolding("api/room/get");
  ASSERT_TRUE(Until([&] { return server.RequestCount("api/room/get") == 2 && server.PendingCount() == 0 && room->isRoomReady; }));
  Step(60);
  EXPECT_EQ(server.RequestCount("api/room/get"), 2);
  ExpectSameTable("after the burst");
}

TEST_F(RoomSandboxTest, AKickTakesThePlayerOffUnlessSavedAndGoldenKicksAreSpent) {
  ASSERT_TRUE(Run([this](auto s) { return controller->InitializeRoom(s, false, RoomPlayTypeEnum::bottleRoom); })->isSuccess());
  table->options().kickDelay = 5;
  table->options().goldenKicks = 1;
  playerStats->profile().canGoldenKick = true;
  const uint64_t golden = BotAt(2), plain = BotAt(3), saved = BotAt(4);
  // The one golden kick: it cannot be saved, and the player has none left.
  ASSERT_TRUE(Run([&](auto s) { return controller->KickUser(s, golden); })->isSuccess());
  ASSERT_TRUE(Until([&] { return room->FindUserPlayer(golden)->isGoldenKicked; }));
  EXPECT_EQ(table->goldenKicksLeft(), 0);
  EXPECT_FALSE(playerStats->profile().canGoldenKick);
  Run([&](auto s) { return controller->KickSaveUser(s, golden); });
  // Then plain kicks; one of them is saved in time.
  ASSERT_TRUE(Run([&](auto s) { return controller->KickUser(s, plain); })->isSuccess());
  ASSERT_TRUE(Run([&](auto s) { return controller->KickUser(s, saved); })->isSuccess());
  ASSERT_TRUE(Until([&] { return room->FindUserPlayer(saved)->kicked; }));
  EXPECT_FALSE(room->FindUserPlayer(plain)->isGoldenKicked);
  ASSERT_TRUE(Run([&](auto s) { return controller->KickSaveUser(s, saved); })->isSuccess());
  ASSERT_TRUE(Until([&] { return !room->FindUserPlayer(saved)->kicked; }));
  ExpectSameTable("kicks stand");
  // The delay runs out: the unsaved players leave the table.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !room->FindUserPlayer(golden) && !room->FindUserPlayer(plain); }, 600, 0.05f));
  EXPECT_TRUE(room->FindUserPlayer(saved));
  ExpectSameTable("kicked players gone");
  EXPECT_EQ(table->refusals(), (std::vector<std::string>{"api/kick/save: a golden kick cannot be saved"}));
}

TEST_F(RoomSandboxTest, TheTableRefusesWhatAServerRefuses) {
  ASSERT_TRUE(Run([this](auto s) { return controller->InitializeRoom(s, false, RoomPlayTypeEnum::bottleRoom); })->isSuccess());
  auto refusal = [&](const std::string& path) {
    const auto& r = table->refusals();
    return r.empty() || r.back().rfind(path, 0) != 0 ? std::string("none") : r.back().substr(path.size() + 2);
  };
  auto answered = [&](PlayerAnswer answer) {
    const size_t before = table->refusals().size();
    const int requests = server.RequestCount("api/room/answer");
    controller->AnswerMePlayer(answer);
    EXPECT_TRUE(Until([&] { return server.RequestCount("api/room/answer") > requests && server.PendingCount() == 0; }));
    Step(5);
    return table->refusals().size() == before;
  };
  // Not a player of the round, then a round player before and during the answer phase, twice.
  table->StartRound(BotAt(3));
  table->Spin(BotAt(4));
  ASSERT_TRUE(Until([&] { return room->spinnedToPlayer() != nullptr; }));
  EXPECT_FALSE(answered(PlayerAnswer::Yes));
  EXPECT_EQ(refusal("api/room/answer"), "not a player of this round");
  ASSERT_TRUE(Until([&] { return log.Has("finished"); }, 2400));
  table->StartRound(BotAt(3));
  table->Spin(kMe);
  ASSERT_TRUE(Until([&] { return room->spinnedToPlayer() && room->spinnedToPlayer()->userId() == kMe; }));
  EXPECT_FALSE(answered(PlayerAnswer::Yes));
  EXPECT_EQ(refusal("api/room/answer"), "not the answer phase");
  ASSERT_TRUE(Until([&] { return room->roundState().roundState() == RoundStateEnum::WaitingAnswers; }));
  EXPECT_TRUE(answered(PlayerAnswer::No));
  EXPECT_FALSE(answered(PlayerAnswer::Yes));
  EXPECT_EQ(refusal("api/room/answer"), "already answered");

  // A snapshot of another kind of table than the one the player sits at, or after leaving.
  auto get = [&](bool isVoice, int playType) {
    auto state = std::make_shared<Network::ResponseState<RoomStartState>>();
    Network::RoomGetRequest request;
    request.isVoice = isVoice;
    request.roomPlayType = playType;
    auto h = backend->StartRoutine(backend->SendServerRequestAsync<Network::RoomGetRequest, RoomStartState>(state, request));
    EXPECT_TRUE(Until([&] { return !h.IsRunning(); }));
    return state->isSuccess();
  };
  EXPECT_TRUE(get(false, 0));
  EXPECT_FALSE(get(true, 0));
  EXPECT_FALSE(get(false, 1));
  EXPECT_EQ(refusal("api/room/get"), "the player sits at a table of another kind");
  // The old exit key takes nobody out; the socket's key does, and the table then pushes nothing.
  int roundPushes = 0;
  Network::BackendConnection::AddEventsListener<Network::Events::RoomStarted>(
      Utils::Delegate<void(const Network::Events::RoomStarted&)>([&](const Network::Events::RoomStarted&) { ++roundPushes; }));
  backend->SendSocketsMessage(nlohmann::json{{"method", "room.exit"}, {"id", "room.exit"}, {"data", {{"now", true}}}}.dump());
  Step(30);
  EXPECT_TRUE(table->ownPlayerSeated());
  Run([&](auto s) { return controller->ExitRoom(s, true, Network::RoomExitReasonType::Default); });
  ASSERT_TRUE(Until([&] { return !table->ownPlayerSeated(); }));
  EXPECT_FALSE(get(false, 0));
  EXPECT_EQ(refusal("api/room/get"), "the player has no seat");
  table->StartRound(BotAt(3));
  table->PushToOtherRoom("room.started", {{"fromUserId", BotAt(3)}, {"roundId", "elsewhere"}});
  ASSERT_TRUE(Until([&] { return roundPushes == 1; }));
  Step(30);
  EXPECT_EQ(roundPushes, 1) << "only the other room's push came";
}

}  // namespace
}  // namespace room_test
