// The spy table as a reconnect finds it, on the real socket: the server's snapshot of each stage,
// replayed when the table shows again, against the own player alive, voted, out, tied or without
// a seat in the game: which seats offer a vote, whose badges show, the tie's marks and what each
// seat's answer shows. A replay is no stage beginning: it never vibrates. A late snapshot of
// another room changes nothing shown.
#include <string>

#include "app/minigames/SpyTableTestSupport.h"
#include "games/room_games/SpyRoomScreen.h"
#include "platform/Vibration.h"
#include "sandbox/SpyTable.h"

namespace startup_test {
namespace {

using nlohmann::json;
using Vorl::RoomGames::SpyNumberStatusIconType;
using Vorl::RoomGames::SpyRoomScreenView;

class SpyTableStagesEndToEndTest : public SpyIdleTableStartupTest {
 protected:
  // The seats (by index) for which `pick` holds, as digits.
  template <class Pick>
  std::string Seats(Pick pick) {
    std::string seats;
    const auto& slots = View()->playerSlots();
    for (size_t i = 0; i < 6; ++i)
      if (pick(slots[i])) seats += std::to_string(i);
    return seats;
  }
  // Each seat's answer as shown: the text, "…" for the writing dots, "P" for the placeholder of
  // a player who wrote nothing, "-" for nothing; one a seat, separated by '|'.
  std::string Answers() {
    std::string shown;
    const auto& slots = View()->playerSlots();
    for (size_t i = 0; i < 6; ++i) {
      std::string a = slots[i].answerShown();
      if (a == SpyRoomScreenView::GetPlaceHolderText()) a = "P";
      shown += (i ? "|" : "") + (a.empty() ? std::string("-") : a);
    }
    return shown;
  }
  json SeatOf(const json& g, size_t index) const {
    for (const auto& seat : g["slotInfoList"])
      if (seat["slotId"] == static_cast<int>(index)) return seat;
    return json();
  }
};

TEST_F(SpyTableStagesEndToEndTest, EachStagesReplayShowsTheVotesBadgesAndAnswersForTheOwnPlayersPlace) {
  OpenSpyRoom();
  struct Case {
    const char* name;
    int stage;
    // "alive", "voted", "out", "tied", "none" (no seat in the game)
    const char* own;
    const char* voteButtons;
    // Seats whose voters' badges show.
    const char* badges;
    // Seats with the tie's badge.
    const char* tied;
    const char* answers;
  };
  // Seat 1 answered and two players voted for it; seat 2 wrote nothing; in a short round seats
  // 1 and 2 (and the own seat where it is tied) are the tie.
  const Case cases[] = {
      {"the answers, alive", 3, "alive", "", "", "", "…|Tall and white|…|…|…|…"},
      {"the answers, out", 3, "out", "", "", "", "-|Tall and white|…|…|…|…"},
      {"the answers, no seat in the game", 3, "none", "", "", "", "-|Tall and white|…|…|…|…"},
      {"the voting, alive", 4, "alive", "12345", "", "", "P|Tall and white|P|P|P|P"},
      {"the voting, voted", 4, "voted", "", "1", "", "P|Tall and white|P|P|P|P"},
      {"the voting, out", 4, "out", "", "1", "", "-|Tall and white|P|P|P|P"},
      {"the voting, no seat in the game", 4, "none", "", "", "", "-|Tall and white|P|P|P|P"},
      {"the short answers, tied", 5, "tied", "", "", "012", "…|Tall and white|…|-|-|-"},
      {"the short answers, alive", 5, "alive", "", "", "12", "-|Tall and white|…|-|-|-"},
      {"the short voting, alive", 6, "alive", "12", "", "12", "-|Tall and white|P|-|-|-"},
      {"the short voting, voted", 6, "voted", "", "1", "12", "-|Tall and white|P|-|-|-"},
      {"the short voting, tied", 6, "tied", "", "", "012", "P|Tall and white|P|-|-|-"},
      {"the short voting, out", 6, "out", "", "1", "12", "-|Tall and white|P|-|-|-"},
      {"the result, alive", 7, "alive", "", "1", "", "-|Tall and white|-|-|-|-"},
  };
  const uint64_t own = table->options().ownUserId;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string ownPlace = c.own;
    const bool shortRound = c.stage == 5 || c.stage == 6;
    table->spyTable().reshapeSnapshot = [&, c, ownPlace, shortRound](json& g) {
      g["stageId"] = c.stage;
      g["gameId"] = std::string("stages-") + c.name;
      g["isShortRound"] = shortRound;
      g["word"] = "Lighthouse";
      for (auto& seat : g["slotInfoList"]) {
        seat["role"] = seat["slotId"] == 2 ? 2 : 1;
        seat["gameStatus"] = 0;
        seat["onlineStatus"] = 0;
      }
      size_t ownAt = 0;
      while (ownAt + 1 < g["slotInfoList"].size() && g["slotInfoList"][ownAt]["userId"] != own) ++ownAt;
      json& ownSeat = g["slotInfoList"][ownAt];
      if (ownPlace == "out") ownSeat["gameStatus"] = 1;
      g["answers"] = json::array({{{"slotInfo", SeatOf(g, 1)}, {"answer", "Tall and white"}}});
      json voters = json::array({SeatOf(g, 3), SeatOf(g, 4)});
      if (ownPlace == "voted") voters.push_back(ownSeat);
      g["votedLists"] = c.stage >= 4 && c.stage != 5 ? json::array({{{"userChosen", SeatOf(g, 1)}, {"userKillers", voters}}}) : json::array();
      g["usersToDeparture"] = shortRound ? json::array({SeatOf(g, 1), SeatOf(g, 2)}) : json::array();
      if (shortRound && ownPlace == "tied") g["usersToDeparture"].push_back(ownSeat);
      if (ownPlace == "none") g["slotInfoList"].erase(ownAt);
    };
    const int vibrations = Vorl::Platform::Vibration::requests();
    ResumeTable();
    ASSERT_TRUE(StepUntil([&] { return View() && static_cast<int>(state().state) == c.stage && state().gameId == std::string("stages-") + c.name; },
                          300));
    Step(5);
    EXPECT_EQ(Seats([](const auto& s) { return s.voteButtonShown(); }), c.voteButtons);
    EXPECT_EQ(Seats([](const auto& s) { return !s.votesShown().empty(); }), c.badges);
    EXPECT_EQ(Seats([](const auto& s) { return s.iconShown() == SpyNumberStatusIconType::battleIcon; }), c.tied);
    EXPECT_EQ(Answers(), c.answers);
    EXPECT_EQ(Vorl::Platform::Vibration::requests(), vibrations) << "a replay vibrated";
  }

  // A late snapshot of the room before: dropped, the table shows what it showed.
  const std::string shownAnswers = Answers();
  const std::string shownButtons = Seats([](const auto& s) { return s.voteButtonShown(); });
  table->spyTable().reshapeSnapshot = [](json& g) {
    g["roomId"] = g["roomId"].get<int>() + 1;
    g["stageId"] = 4;
    g["gameId"] = "another room";
  };
  vorltest::LogCapture log;
  ResumeTable();
  ASSERT_TRUE(StepUntil([&] { return log.Contains("is not for this room: dropped"); }, 300));
  Step(5);
  EXPECT_NE(state().gameId, "another room");
  EXPECT_EQ(Answers(), shownAnswers);
  EXPECT_EQ(Seats([](const auto& s) { return s.voteButtonShown(); }), shownButtons);
  table->spyTable().reshapeSnapshot = nullptr;
}

}  // namespace
}  // namespace startup_test
