// The seat hints of a round on the room screen's table, on the stepped clock: one onlooker's seat
// at a time, a free gift for a newcomer first and then a photo request, each shown after its delay
// for its lifetime, never on the pair's seats or outside a round, and each player once an entry.
#include <gtest/gtest.h>

#include "room/game/RoomState.h"
#include "room/screen/RoomScreenView.h"
#include "room/screen/RoomTableTestSupport.h"
#include "ui/widgets/popups/TextPopups.h"

namespace {

using namespace Vorl;
using Vorl::Room::RoomScreenView;

constexpr const char* kFreeGift = "Welcome the beginner with a free gift!";
constexpr const char* kAskPhoto = "Ask for photo!";

class RoomSeatHintsTest : public vorltest::RoomTableTest {
 protected:
  void SetUp() override {
    RoomTableTest::SetUp();
    BuildTable(5, Gender::Female);
    // Seat 3 is a newcomer, seat 6 may be asked for a photo; the spinner (seat 1) is a newcomer
    // too, but the pair's seats are never hinted.
    profiles[3]->canReceiveFreeNewbieGift = true;
    profiles[1]->canReceiveFreeNewbieGift = true;
    profiles[6]->isAskPhotoAvailable = true;
    room->InitializeRoom(snapshot, true, false);
  }
  // A round of seat 1's bottle pointing at seat 2, which the local player (seat 4) watches from
  // the table's entry on: the hints start again with the entry.
  void EnterOthersRound() {
    room->roomLoopContainer().OnRoundStarted(kSpinner, 5, "r", nullptr, nullptr);
    room->roomLoopContainer().OnRoundSpinned(5, "r", kSpinner, 9002, 0, 0);
    room->InitializeRoom(snapshot, true, true);
  }
  // Steps `seconds` of game time in tenths, recording every hint that opens.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) {
      Step(1, 0.1f);
      if (view->isHintOpen() && !wasOpen) shown.push_back(view->shownSeatHint());
      wasOpen = view->isHintOpen();
    }
  }
  std::vector<std::string> shown;
  bool wasOpen = false;
};

TEST_F(RoomSeatHintsTest, OnlookersSeatsAreHintedOneAtATimeOnceAnEntry) {
  // Between rounds nothing is hinted.
  Run(20);
  EXPECT_TRUE(shown.empty());

  EnterOthersRound();
  Run(4);
  EXPECT_TRUE(shown.empty()) << "a hint came before its delay";
  Run(3);
  ASSERT_EQ(shown, (std::vector<std::string>{kFreeGift}));
  ASSERT_TRUE(view->seatHint());
  EXPECT_TRUE(view->seatHint()->isVisible());
  Run(5);
  EXPECT_FALSE(view->isHintOpen()) << "the hint outlived its lifetime";
  EXPECT_FALSE(view->seatHint()->isVisible());

  // The rest of the seats, then the photo pass, then the passes again: each player once.
  Run(60);
  EXPECT_EQ(shown, (std::vector<std::string>{kFreeGift, kAskPhoto}));
}

TEST_F(RoomSeatHintsTest, ARoundThatEndsDuringTheDelayOrAHiddenTableShowsNothing) {
  EnterOthersRound();
  Run(2);
  // The round ends while the newcomer's hint waits: checked again, it does not show.
  room->roomLoopContainer().OnRoundStarted(kOwn, 5, "r2", nullptr, nullptr);
  Run(30);
  EXPECT_TRUE(shown.empty()) << shown.front();

  EnterOthersRound();
  Run(7);
  ASSERT_EQ(shown.size(), 1u);
  view->Hide();
  Step(1);
  EXPECT_FALSE(view->isHintOpen()) << "the hint stayed over a hidden table";
  Run(60);
  EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
