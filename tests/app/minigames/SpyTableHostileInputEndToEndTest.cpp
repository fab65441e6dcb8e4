// The spy table against a damaged or hostile server, on the real socket: snapshots and pushes
// with unknown stages, roles and statuses, seats out of range, tens of thousands of seats and
// voters, a megabyte of marked-up text and numbers past their range are clamped or skipped with a
// log line, the text shown as typed, and the table goes on.
#include <string>

#include "app/minigames/SpyTableTestSupport.h"
#include "games/room_games/SpyController.h"
#include "games/room_games/SpyRoomScreen.h"
#include "games/room_games/SpyStatusChecker.h"
#include "sandbox/SpyTable.h"
#include "ui/framework/Openers.h"

namespace startup_test {
namespace {

using nlohmann::json;

class SpyTableHostileInputEndToEndTest : public SpyIdleTableStartupTest {
 protected:
  int SeatsDrawn() {
    int drawn = 0;
    for (const auto& slot : View()->playerSlots()) drawn += slot.userId() != 0;
    return drawn;
  }
  uint64_t Bot(size_t seat) const { return table->seats()[seat]->userId; }
  json Seat(int slotId, uint64_t userId, int role = 0, int game = 0, int online = 0) const {
    return {{"slotId", slotId}, {"userId", userId}, {"user", {{"userId", userId}, {"firstName", "P" + std::to_string(userId)}}},
            {"role", role}, {"gameStatus", game}, {"onlineStatus", online}};
  }
  json Base(int stage) const {
    return {{"stageId", stage}, {"gameId", "hostile"}, {"roundNumber", 1}, {"roomId", table->roomId()}, {"stageDuration", 20}, {"spyAliveCount", 1}};
  }
  // A megabyte of text with markup, as typed.
  static std::string Megabyte() {
    std::string text = "<b>bold</b> <a href='x'>link</a> &amp; ";
    while (text.size() < (1u << 20)) text += "<i>x</i>";
    return text;
  }
};

// The snapshot, damaged as a case says, replayed when the table shows again.
TEST_F(SpyTableHostileInputEndToEndTest, DamagedSnapshotsAreClampedOrSkippedAndTheTableGoesOn) {
  OpenSpyRoom();
  const std::string megabyte = Megabyte();
  struct Case {
    const char* name;
    std::function<void(json&)> damage;
    const char* logged;
    std::function<void()> check;
  };
  const Case cases[] = {
      // A value out of its enumeration refuses the whole snapshot: the table shown stays.
      {"an unknown stage", [](json& g) { g["stageId"] = 99; }, "Failed to process socket message",
       [&] { EXPECT_EQ(SeatsDrawn(), 6); }},
      {"roles and statuses out of range",
       [&](json& g) { g["slotInfoList"] = json::array({Seat(0, table->options().ownUserId, 7, 9, 11), Seat(3, Bot(3), -4, 2, 4)}); },
       "Failed to process socket message", [&] { EXPECT_EQ(SeatsDrawn(), 6); }},
      {"seats -1 and 10^6",
       [&](json& g) {
         g["slotInfoList"] = json::array({Seat(0, table->options().ownUserId), Seat(-1, Bot(1)), Seat(1000000, Bot(2)), Seat(3, Bot(3))});
       },
       "without a seat",
       [&] {
         EXPECT_EQ(SeatsDrawn(), 2);
         EXPECT_EQ(View()->SlotOf(Bot(1)), nullptr);
         EXPECT_EQ(View()->SlotOf(Bot(2)), nullptr);
         EXPECT_NE(View()->SlotOf(Bot(3)), nullptr);
       }},
      {"100,000 seats",
       [&](json& g) {
         json list = json::array();
         for (int i = 0; i < 100000; ++i) list.push_back({{"slotId", i}, {"userId", 5000000 + i}, {"role", i % 3}, {"gameStatus", i % 3}});
         g["slotInfoList"] = std::move(list);
       },
       "more players than a room seats",
       [&] {
         EXPECT_LE(SeatsDrawn(), 12);
         EXPECT_LE(state().spyGameUserCollection.spyGameUsers.size(), Vorl::SpyGameUserCollection::kMaxUsers);
       }},
      {"10,000 voters for one player in the voting",
       [&](json& g) {
         g.update(Base(4));
         g["slotInfoList"] = json::array({Seat(0, table->options().ownUserId, 1, 1), Seat(1, Bot(1), 0), Seat(2, Bot(2), 0)});
         json killers = json::array();
         for (int i = 0; i < 10000; ++i) killers.push_back(Seat(i % 12, 7000000 + i));
         g["votedLists"] = json::array({{{"userChosen", Seat(1, Bot(1))}, {"userKillers", std::move(killers)}}});
       },
       "more voters than a room seats",
       [&] {
         // The player is out of the game and sees the votes: at most a table's badges.
         const std::string votes = View()->playerSlots()[1].votesShown();
         EXPECT_FALSE(votes.empty());
         EXPECT_LE(View()->playerSlots()[1].votesView().items().size(), 12u) << votes;
       }},
      {"a megabyte of marked-up word and answer",
       [&](json& g) {
         g.update(Base(4));
         g["word"] = megabyte;
         g["slotInfoList"] = json::array({Seat(0, table->options().ownUserId, 1), Seat(1, Bot(1), 0)});
         g["answers"] = json::array({{{"slotInfo", Seat(1, Bot(1))}, {"answer", megabyte}}});
         g["votedLists"] = json::array();
       },
       nullptr,
       [&] {
         EXPECT_EQ(View()->playerSlots()[1].answerShown(), megabyte) << "shown as typed";
         EXPECT_NE(View()->infoPanel().textsShown().find(megabyte), std::string::npos);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    table->spyTable().reshapeSnapshot = c.damage;
    vorltest::LogCapture log;
    ResumeTable();
    ASSERT_EQ(CurrentScreen(), "SpyRoomScreen");
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged));
    }
    c.check();
  }
  // The server's own game again: the table plays on.
  table->spyTable().reshapeSnapshot = nullptr;
  ResumeTable();
  ASSERT_TRUE(StepUntil([&] { return state().spyGameUserCollection.spyGameUsers.size() == 6 && SeatsDrawn() == 6; }, 600));
}

// Pushes with damaged, missing or huge fields and unknown ids change nothing they should not.
TEST_F(SpyTableHostileInputEndToEndTest, DamagedPushesAreSkippedAndTheTableGoesOn) {
  OpenSpyRoom();
  const uint64_t own = table->options().ownUserId;
  struct Case {
    const char* method;
    json data;
  };
  const Case cases[] = {
      {"spy.userVoted", {{"roomId", table->roomId()}}},
      {"spy.userVoted", {{"roomId", table->roomId()}, {"userChosen", Seat(-1, 424242)}, {"userKiller", Seat(1000000, 434343)}}},
      {"spy.userAnswered", {{"roomId", table->roomId()}, {"userAnswer", nullptr}}},
      {"spy.userLiked", {{"roomId", table->roomId()}, {"userLiked", Seat(1, Bot(1))}, {"likedCount", 2147483648LL}}},
      {"spy.userLiked", {{"roomId", table->roomId()}, {"userLiked", Seat(4, 919191)}, {"likedCount", -5}}},
      {"spy.updateSlotInfo", {{"roomId", table->roomId()}, {"slotInfo", Seat(1000000, 929292, 5, 5, 5)}}},
      {"spy.userReadyStatus", {{"roomId", table->roomId()}, {"slotInfo", "not a seat"}}},
      {"spy.waitingGame", [&] {
         json waiting = Base(0);
         waiting["slotInfoList"] = "damaged";
         return waiting;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    table->Push(c.method, c.data);
    Step(10);
    ASSERT_EQ(CurrentScreen(), "SpyRoomScreen");
    EXPECT_LE(SeatsDrawn(), 12);
    EXPECT_EQ(View()->SlotOf(424242), nullptr);
    EXPECT_EQ(View()->SlotOf(929292), nullptr);
  }
  // The game's end with a reward past its range and a megabyte of words: the end shows, no crash.
  const std::string megabyte = Megabyte();
  json end = Base(8);
  end.update({{"gameEndState", 1}, {"rewardAmount", 2147483648LL}, {"spyWord", megabyte}, {"freemanWord", megabyte},
              {"slotInfoList", json::array({Seat(0, own, 1), Seat(1, Bot(1), 2, 0, 3)})}});
  table->Push("spy.endGame", end);
  Step(30);
  ASSERT_EQ(CurrentScreen(), "SpyRoomScreen");
  // A ban until the end of time: the lobby's spy entry says until when, the room stays closed.
  table->Push("spy.banStatus", {{"unbanTime", 18446744073709551615ULL}});
  Step(10);
  ASSERT_EQ(CurrentScreen(), "SpyRoomScreen");
  const Vorl::SpyStatusChecker* ban = initializer->game().spyStatusChecker.get();
  ASSERT_NE(ban, nullptr);
  EXPECT_TRUE(ban->IsBanned());
}

}  // namespace
}  // namespace startup_test
