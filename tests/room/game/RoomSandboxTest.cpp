// The room controller against the sandbox's table: after every move the client's room state is
// compared with the table.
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
  ExpectSameTable("recovered");
  table->StartRound(BotAt(4));
  table->Spin(kMe);
  ASSERT_TRUE(Until([&] { return room->spinnedToPlayer() && room->spinnedToPlayer()->userId() == kMe; }));
  ExpectSameTable("round after recovery");

  // Leaving at once tells the listeners and stops the loop; the table lets the seat go.
  Run([&](auto s) { return controller->ExitRoom(s, true, Network::RoomExitReasonType::Default); });
  ASSERT_TRUE(Until([&] { return !table->ownPlayerSeated(); }));
  EXPECT_FALSE(room->isRoundLoopRunning());
  EXPECT_EQ(cantFindRoom, 0);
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
  // Two moves in a row: the first room's snapshot, should it come, names a room already left.
  table->MovePlayerToNewRoom();
  table->MovePlayerToNewRoom();
  ASSERT_TRUE(Until([&] { return room->roomId == table->roomId() && room->isRoomReady; }));
  Step(30);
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

}  // namespace
}  // namespace room_test
