/*
 * Drives a RoomState directly, with no server: each test loads a snapshot through InitializeRoom,
 * feeds in the events a server would send, and compares the resulting seats, phases and log lines.
 * Order matters, because seat and round events are ignored until a snapshot has made the room
 * ready and again after a room change or an exit. Tests about pacing also step the engine clock,
 * since phases end on frames; the others read the state straight after the call. In the usual
 * snapshot user n sits at seat n - 1, so players 3 and 4 of a round appear in the log as seats 2
 * and 3.
 */
#include "room/game/RoomEventsDelegateAdaptor.h"
#include "room/game/RoomTestSupport.h"

namespace room_test {
namespace {

TEST_F(RoomStateTest, SnapshotSeatsPlayersByPositionMapAndIndex) {
  // Four players are offered but two end up seated: 1 has no map entry and falls back to its
  // index, seat 0; 2 loses seat 5 to 3; 4 is mapped outside the table. The table still has 12
  // seats.
  auto s = Snapshot(4);
  s->playersPositions = {{2, 5}, {3, 5}};  // 3 takes seat 5 after 2
  s->playersPositions[4] = 40;             // outside the table: not seated
  room->InitializeRoom(s, false, false);
  ASSERT_EQ(room->players.size(), 12u);
  ASSERT_TRUE(room->players[0]);
  EXPECT_EQ(room->players[0]->profile.get(), &playerStats->profile()) << "the own player sits with the player state's profile";
  ASSERT_TRUE(room->players[5]);
  EXPECT_EQ(room->players[5]->userId(), 3u);
  EXPECT_FALSE(room->FindUserPlayer(4));
  EXPECT_FALSE(room->FindUserPlayer(2));
  EXPECT_TRUE(room->isRoomReady);
  // Two reads give two lists; an empty seat is an invalid entry.
  auto a = room->readOnly()->players(), b = room->readOnly()->players();
  // Both lists are alive here, so different data pointers prove separate storage.
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->data(), b->data());
  EXPECT_FALSE((*a)[1].isValid());
  EXPECT_TRUE((*a)[5].isValid());
}

TEST_F(RoomStateTest, SeatCountAndMissingSettingsFromTheServerAreCheckedBeforeUse) {
  struct Case {
    int maxSlotAmount;
    // Counts of 12 and 6 are kept; 0, -3 and 40 fall back to 12 seats.
    size_t seats;
  } cases[] = {{12, 12}, {6, 6}, {0, 12}, {-3, 12}, {40, 12}};
  for (const auto& c : cases) {
    auto s = Snapshot(3);
    s->maxSlotAmount = c.maxSlotAmount;
    // Without settings the snapshot's chance timeout of 2 is gone, so the 7 heard by the log can
    // only come from the local settings.
    s->gameSettings.reset();
    room->InitializeRoom(s, false, false);
    EXPECT_EQ(room->players.size(), c.seats) << c.maxSlotAmount;
    EXPECT_EQ(log.lastTimeoutChance, 7) << "local timeouts stand in for missing settings";
  }
}

TEST_F(RoomStateTest, ResumeReannouncesWithoutBackgroundOrSecondLoop) {
  auto s = Snapshot();
  s->decorInfo = std::make_shared<RoomDecorInfo>();
  s->decorInfo->backgroundId = 9;
  room->InitializeRoom(s, false, false);
  EXPECT_TRUE(log.Has("background 9"));
  EXPECT_TRUE(room->isRoundLoopRunning());
  // Holding the old seat keeps it alive, so a rebuilt seat cannot reuse its address and the
  // pointer comparisons below are reliable.
  auto seatBefore = room->players[3];
  log.lines.clear();
  room->ResumeRoom();
  // The whole log is compared, so a repeated "background 9" would fail here as well.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"enter resuming"}));
  EXPECT_EQ(room->players[3], seatBefore);
  // A reload (a new snapshot of the same room) rebuilds the seats and resets the phase.
  room->roomLoopContainer().OnRoundStarted(3, 7, "r", nullptr, nullptr);
  // Same room id 7, but unlike a resume this starts over: the round begun just above must not
  // survive, and the phase is Unknown after one frame.
  room->InitializeRoom(Snapshot(), false, false);
  EXPECT_NE(room->players[3], seatBefore);
  Step();
  EXPECT_EQ(room->roundState().roundState(), RoundStateEnum::Unknown);
  EXPECT_TRUE(room->isRoundLoopRunning());
}

TEST_F(RoomStateTest, TutorialSnapshotStartsNoLoop) {
  // Only the players are taken from the usual snapshot, so its room id 7 is not carried over and
  // the id is 0.
  room->InitializeRoom(RoomState::LocalSnapshot(RoomState::LocalSettings(), Snapshot()->players), true, false);
  EXPECT_FALSE(room->isRoundLoopRunning());
  EXPECT_EQ(room->roomId, 0);
}

TEST_F(RoomStateTest, SeatEventsOutsideTheTableOrBeforeReadyOnlyLog) {
  room->OnUserEnter(MakeProfile(50), 3);
  EXPECT_TRUE(log.lines.empty()) << "room not ready";
  room->InitializeRoom(Snapshot(4), false, false);
  log.lines.clear();
  // Seats run from 0 to 11, so 12 and -1 are the nearest positions outside on either side. User 99
  // has no seat to leave.
  room->OnUserEnter(MakeProfile(51), 12);
  room->OnUserEnter(MakeProfile(52), -1);
  room->OnUserExit(99);
  EXPECT_TRUE(log.lines.empty());
  auto entering = MakeProfile(53);
  // The list names who may give the gift. As it contains the own player's id, entering turns on
  // the flag on the very profile that was passed in.
  entering->canReceiveFreeNewbieGiftFrom = {kOwnId};
  room->OnUserEnter(entering, 6);
  EXPECT_TRUE(entering->canReceiveFreeNewbieGift);
  room->OnUserExit(53);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"userEnter 6", "userExit 6"}));
  // The snapshot for room 8 has not come yet, so the entry below must not land on the old table;
  // the log stays at its two lines.
  room->OnRoomChanged(8);
  room->OnUserEnter(MakeProfile(54), 7);
  EXPECT_EQ(log.lines.size(), 2u) << "an announced room change holds seat events back";
}

// Server phase x local phase: what the loop plays, frame by frame on the stepped clock.
TEST_F(RoomStateTest, RoundLoopPacesTheServersPhases) {
  room->InitializeRoom(Snapshot(), false, false);
  auto& loop = room->roomLoopContainer();
  Step();
  loop.OnRoundStarted(3, 7, "r1", nullptr, nullptr);
  Step();
  EXPECT_EQ(log.lines.back(), "started");
  EXPECT_TRUE(room->roundState().isLocked);
  // At 60 frames a second the frame counts below are seconds, plus a frame or two so that a
  // timeout has surely passed.
  Step(60, 1.0f / 60);  // one second of the two-second chance phase
  EXPECT_FALSE(log.Has("chanceTimeout"));
  // The server is one second ahead of the local phase. The spin is not played now but kept until
  // the chance wait reaches two seconds, 61 frames later.
  loop.OnRoundSpinned(7, "r1", 3, 4, 11, 12);  // arrives during the chance wait
  Step(61, 1.0f / 60);
  EXPECT_TRUE(log.Has("chanceTimeout"));
  EXPECT_EQ(log.lines.back(), "spin") << "the spin follows right after the chance timeout";
  EXPECT_EQ(room->mutualVorlAnimationId(), 11);
  Step(3 * 60 + 1, 1.0f / 60);
  EXPECT_TRUE(log.Has("spinEnd"));
  EXPECT_EQ(room->roundState().roundState(), RoundStateEnum::WaitingAnswers);
  // The third and sixth arguments name the round's pair, 3 and 4, in both calls. The fourth and
  // fifth are the receiver and the sender, which swap when the partner answers.
  loop.OnPlayerAnswered(2, 0, 3, 4, 3, 4, 7, "r1");
  loop.OnPlayerAnswered(2, 0, 3, 3, 4, 4, 7, "r1");
  Step();
  EXPECT_FALSE(log.Has("answeringEnd"));
  Step();
  EXPECT_TRUE(log.Has("answeringEnd")) << "one frame after the second answer, not at the time-out";
  // The pause after the answers is one second, hence 61 frames; then the round is completed and
  // its spinning player forgotten.
  Step(61, 1.0f / 60);
  EXPECT_EQ(log.lines.back(), "finished");
  EXPECT_EQ(room->roundState().roundState(), RoundStateEnum::WaitingNextRound);
  EXPECT_FALSE(room->spinningPlayer());
  // Setting the same phase again re-stamps it and unlocks it: the loop plays it again.
  loop.OnRoundStarted(5, 7, "r2", nullptr, nullptr);
  Step();
  // This start arrives one frame into the chance wait of the previous one. The wait is not cut
  // short; after its two seconds the loop plays the start again, giving r1 once and r2 twice.
  loop.OnRoundStarted(5, 7, "r2", nullptr, nullptr);
  Step(2 * 60 + 2, 1.0f / 60);
  EXPECT_EQ(log.Count("started"), 3) << "taken up at the first check after the chance wait";
}

TEST_F(RoomStateTest, AnswerWaitEndsAtTheTimeoutWithoutAnswers) {
  room->InitializeRoom(Snapshot(), false, false);
  auto& loop = room->roomLoopContainer();
  // A spin can open a round without a start before it; the loop then goes straight to the
  // three-second spin.
  loop.OnRoundSpinned(7, "r", 3, 4, 0, 0);
  Step(3 * 60 + 2, 1.0f / 60);
  ASSERT_TRUE(log.Has("spinEnd"));
  // Three of the four seconds for answers pass without an end; the 62 frames after them bring the
  // wait to 242 frames, just over the 240 it needs.
  Step(3 * 60, 1.0f / 60);
  EXPECT_FALSE(log.Has("answeringEnd"));
  Step(62, 1.0f / 60);
  EXPECT_TRUE(log.Has("answeringEnd"));
}

TEST_F(RoomStateTest, AnswerValuesOnlyTwoIsYesAndOnlyRoundPlayersAnswer) {
  struct Case {
    const char* name;
    int wire;
    uint64_t sender;
    const char* heard;  // "" when nothing is heard
    uint64_t vorlsOfReceiver;
  } cases[] = {
      {"yes", 2, 3, "answered 2 Yes", 1}, {"no", 1, 3, "answered 2 No", 0},      {"zero", 0, 3, "", 0},
      {"three", 3, 3, "", 0},            {"third player", 2, 6, "", 0},         {"not seated", 2, 77, "", 0},
  };
  for (const auto& c : cases) {
    // Each row loads new profiles, so a vorl counted in one row cannot leak into the next.
    room->InitializeRoom(Snapshot(), false, false);
    room->roomLoopContainer().OnRoundSpinned(7, "r", 3, 4, 0, 0);
    log.lines.clear();
    room->roomLoopContainer().OnPlayerAnswered(c.wire, 0, 3, 4, c.sender, 4, 7, "r");
    const bool heard = std::string(c.heard).size() > 0;
    EXPECT_EQ(log.Has(c.heard), heard) << c.name;
    if (!heard) {
      // Has("") is false for any log without an empty line, so a silent row also needs this check
      // that no seat at all was heard answering.
      EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(), [](auto& l) { return l.rfind("answered", 0) == 0; }), 0)
          << c.name;
    }
    EXPECT_EQ(room->FindUserPlayer(4)->profile->vorlesCount, c.vorlsOfReceiver) << c.name;
  }
}

TEST_F(RoomStateTest, ARepeatedOrStaleAnswerNeitherCountsNorSwapsTheRoundPlayers) {
  // Round "r1" is played by 3 and 4, then round "r2" by 5 and 6; every row sends its answers after
  // 3 answered yes to 4 in the round it names.
  struct Case {
    const char* name;
    bool secondRound;   // round r2 has begun before the answer comes
    bool roundOver;     // the loop completed the round before the answer comes
    const char* round;  // the round the answer names
    // The last column of ids, like the first, is the round's pair; sender and receiver tell who
    // answers whom.
    uint64_t from, sender, receiver, to;
    uint64_t vorlsOf3, vorlsOf4;
    uint64_t spinner;  // the spinning player afterwards
    bool heard;        // the loop listeners hear the answer
    bool reentered;    // the answering player left the table and sat down again before
  } cases[] = {
      {"the same answer twice", false, false, "r1", 3, 3, 4, 4, 0, 1, 3, false, false},
      {"the first round's answer during the second", true, false, "r1", 3, 3, 4, 4, 0, 1, 5, false, false},
      {"an answer after its round ended", false, true, "r1", 3, 3, 4, 4, 0, 1, 0, false, false},
      {"the partner's own answer still counts", false, false, "r1", 3, 4, 3, 4, 1, 1, 3, true, false},
      {"the same answer after leaving and coming back", false, false, "r1", 3, 3, 4, 4, 0, 1, 3, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    room->InitializeRoom(Snapshot(), false, false);
    auto& loop = room->roomLoopContainer();
    loop.OnRoundSpinned(7, "r1", 3, 4, 0, 0);
    // The first answer gives player 4 one vorl, which is why vorlsOf4 is 1 in every row. Only the
    // partner's answer raises vorlsOf3.
    loop.OnPlayerAnswered(2, 0, 3, 4, 3, 4, 7, "r1");
    if (c.roundOver) loop.OnCompleteRound();
    if (c.secondRound) loop.OnRoundSpinned(7, "r2", 5, 6, 0, 0);
    if (c.reentered) {
      room->OnUserExit(3);
      // Player 3 returns to the same seat 2 with a new profile. The repeated answer must still be
      // dropped, so the record of who has answered cannot depend on the seat's lifetime.
      room->OnUserEnter(MakeProfile(3), 2);
      ASSERT_TRUE(room->FindUserPlayer(3));
    }
    log.lines.clear();
    loop.OnPlayerAnswered(2, 0, c.from, c.receiver, c.sender, c.to, 7, c.round);
    EXPECT_EQ(room->FindUserPlayer(3)->profile->vorlesCount, c.vorlsOf3);
    EXPECT_EQ(room->FindUserPlayer(4)->profile->vorlesCount, c.vorlsOf4);
    // Zero stands for no spinning player, as after a completed round.
    EXPECT_EQ(room->spinningPlayer() ? room->spinningPlayer()->userId() : 0, c.spinner);
    EXPECT_EQ(log.Count("answered 3 Yes"), c.heard ? 1 : 0);
    EXPECT_EQ(log.Count("answered 2 Yes"), 0) << "a dropped answer tells no listener";
    // Even the answer that counts must not announce the spinning player again, since that player
    // has not changed.
    for (const auto& line : log.lines) EXPECT_EQ(line.rfind("spinner", 0), std::string::npos) << line;
  }
}

TEST_F(RoomStateTest, NewSeatsAndLeavingForgetTheRoundPlayersAndTheRoom) {
  room->InitializeRoom(Snapshot(), false, false);
  room->roomLoopContainer().OnRoundSpinned(7, "r1", 3, 4, 0, 0);
  ASSERT_TRUE(room->spinningPlayer() && room->spinnedToPlayer());
  // A reload of the same room mid-round: the seat objects are new, and so must the round's be.
  auto reload = Snapshot();
  // The snapshot names the running round but not its players, so both are empty until an answer
  // brings their ids.
  reload->round = std::make_shared<RoomStartState::Round>();
  reload->round->isStarted = true;
  reload->round->roundId = "r1";
  room->InitializeRoom(reload, false, false);
  EXPECT_FALSE(room->spinningPlayer());
  EXPECT_FALSE(room->spinnedToPlayer());
  // The round in play goes on: its answers still set its players, from the new seats.
  room->roomLoopContainer().OnPlayerAnswered(2, 0, 3, 4, 3, 4, 7, "r1");
  ASSERT_TRUE(room->spinningPlayer());
  // Compares the seat object itself: a player kept from before the reload would have the same id
  // but fail here.
  EXPECT_EQ(room->spinningPlayer(), room->players[2]);
  EXPECT_EQ(room->FindUserPlayer(4)->profile->vorlesCount, 1u);
  room->roomLoopContainer().OnPlayerAnswered(2, 0, 3, 4, 3, 4, 7, "r0");
  EXPECT_EQ(room->FindUserPlayer(4)->profile->vorlesCount, 1u) << "another round's answer after the reload";

  // Leaving: outside rooms, no round players, the left table's events wait for a new snapshot.
  room->OnRoomExit();
  EXPECT_FALSE(room->spinningPlayer());
  EXPECT_FALSE(room->spinnedToPlayer());
  EXPECT_EQ(room->roomId, 0);
  EXPECT_FALSE(room->isRoomReady);
  log.lines.clear();
  room->OnUserExit(5);
  // The event names room 7 while the room id is now 0, so the start is not taken up.
  room->roomLoopContainer().OnRoundStarted(5, 7, "r2", nullptr, nullptr);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_TRUE(room->FindUserPlayer(5)) << "the left table's seats are not touched";
}

TEST_F(RoomStateTest, ASeatedPlayerAnnouncedAgainMovesInsteadOfLeavingAGhost) {
  room->InitializeRoom(Snapshot(4), false, false);
  log.lines.clear();
  room->OnUserEnter(MakeProfile(3), 9);
  // The exit comes before the entry, so listeners see seat 2 emptied before the same user appears
  // at seat 9.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"userExit 2", "userEnter 9"}));
  EXPECT_FALSE(room->players[2]);
  int seats = 0;
  for (const auto& p : room->players) seats += p && p->userId() == 3 ? 1 : 0;
  EXPECT_EQ(seats, 1);
  // The same seat again only renews the player there.
  log.lines.clear();
  room->OnUserEnter(MakeProfile(3), 9);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"userEnter 9"}));
}

TEST_F(RoomStateTest, RoundStartClearsTheChosenPlayerSilentlyAndSetsVorlsAndFactors) {
  room->InitializeRoom(Snapshot(), false, false);
  auto& loop = room->roomLoopContainer();
  loop.OnRoundSpinned(7, "r", 3, 4, 0, 0);
  log.lines.clear();
  // The keys are user ids as text. "5" sets the count of player 5; "x" is no number and must be
  // skipped without harming the other entry.
  std::map<std::string, uint64_t> vorles{{"5", 40}, {"x", 9}};
  std::map<uint64_t, int32_t> factors{{5, 3}};
  loop.OnRoundStarted(5, 7, "r2", &vorles, &factors);
  // Player 5 sits at seat 4. The chosen player is cleared as well, but no "chosen" line may
  // appear.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"spinner 4"}));
  EXPECT_FALSE(room->spinnedToPlayer());
  EXPECT_EQ(room->FindUserPlayer(5)->profile->vorlesCount, 40u);
  EXPECT_EQ(room->roomUserEventsContainer().GetIncreaseChanceFactor(5), 3);
  // A player without an entry in the map has factor 1.
  EXPECT_EQ(room->roomUserEventsContainer().GetIncreaseChanceFactor(6), 1);
  loop.OnRoundStarted(5, 8, "r3", nullptr, nullptr);
  EXPECT_EQ(room->roomLoopContainer().roundId(), "r2") << "another room's round start is refused";
  // 25 percent gives a chance of 1.25, and player 6 is reported by seat 5.
  room->roomUserEventsContainer().OnPlayerIncrementChance("r2", 6, 0, 25);
  EXPECT_FLOAT_EQ(room->FindUserPlayer(6)->chance, 1.25f);
  EXPECT_EQ(log.lines.back(), "chance 5 25");
}

TEST_F(RoomStateTest, KicksMarkSeatsAndAnUnseatedKickerIsNoSeat) {
  room->InitializeRoom(Snapshot(), false, false);
  // User 999 has no seat, so the kicker is reported as -1 while the kick still marks player 4 at
  // seat 3.
  room->OnPlayerKicked(999, 4, true);
  EXPECT_EQ(log.lines.back(), "kick -1 3 golden");
  room->OnPlayerKicked(2, 4, false);
  EXPECT_EQ(log.lines.back(), "kick 1 3");
  room->OnPlayerKickSaved(2, 4);
  EXPECT_EQ(log.lines.back(), "saved 3");
  auto p = room->FindUserPlayer(4);
  EXPECT_FALSE(p->kicked);
  EXPECT_TRUE(p->isGoldenKicked) << "a save lifts only the plain kick";
  log.lines.clear();
  // A receiver without a seat is different from such a kicker: there is nothing to mark, so
  // nothing is told.
  room->OnPlayerKicked(2, 500, false);
  room->OnPlayerKickSaved(2, 500);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(RoomStateTest, TimeOffsetIsZeroInTheTutorial) {
  uint64_t now = 1000;
  // A lambda without captures cannot reach a local variable, but it can read a static one, so the
  // clock goes through this pointer.
  static uint64_t* clock;
  clock = &now;
  auto previous = RoundState::deviceSeconds;
  RoundState::deviceSeconds = [] { return *clock; };
  room->roundState().SetRoundState(RoundStateEnum::Begin);
  now = 1004;
  // The phase was stamped at 1000 and the clock now reads 1004, which makes 4.
  EXPECT_EQ(room->roundState().timeOffset(), 4);
  room->isTutorial = true;
  EXPECT_EQ(room->roundState().timeOffset(), 0);
  // The hook is shared by all tests and would otherwise read a local that is gone. Keep the checks
  // above as EXPECT, because a failing ASSERT would return before this line.
  RoundState::deviceSeconds = previous;
}

TEST_F(RoomStateTest, AdaptorRaisesPlainEventsOnEveryRoomEntry) {
  auto& adaptor = room->readOnly()->roomEventsDelegateAdaptor();
  int entered = 0, updated = 0;
  adaptor.RoomEnter.Add([&] { ++entered; });
  adaptor.UserUpdated.Add([&] { ++updated; });
  room->InitializeRoom(Snapshot(), false, false);
  room->ResumeRoom();
  // One entry from the snapshot and one from the resume, so a resume raises the same plain event.
  EXPECT_EQ(entered, 2);
  EXPECT_EQ(updated, 0);
}

}  // namespace
}  // namespace room_test
