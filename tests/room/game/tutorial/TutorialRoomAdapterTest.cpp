// The tutorial's step routines on a recording room screen, on the stepped clock.
#include "core/reactive/CoroutinesHost.h"
#include "room/game/RoomTestSupport.h"
#include "room/game/tutorial/TutorialRoomAdapter.h"

namespace room_test {
namespace {

// Step routines run against an in-memory screen that turns calls into log strings, so a test can
// start a routine, advance the clock, play the player's part and then search the log. Presses
// reach a routine in two ways: callbacks it handed over are stored here for the test to fire, and
// wait objects are shared with the test, which continues them. Overrides with an empty body leave
// no trace, so a check on one of them first needs a Put.
struct RecordingScreen : ITutorialRoomScreen {
  std::vector<std::string> calls;
  // An absent key means the user has no seat. A test may add an entry while a routine runs to make
  // the seat appear late.
  std::map<uint64_t, int> seats;  // user id -> seat
  // Each is empty until the matching Show call has stored it, and calling an empty std::function
  // throws, so step the routine as far as its card or dialog first.
  std::function<void()> next, exitPressed, photoDone;
  bool signedInWithGoogle = false;
  // One object for the whole test: the getter hands out this same pointer, so continuing it here
  // wakes the routine that waits on it.
  Merovint::Utils::WaitCallbackPtr slot = std::make_shared<Merovint::Utils::WaitCallback>();
  Merovint::Utils::WaitCallbackPtr view = std::make_shared<Merovint::Utils::WaitCallback>();
  Merovint::Utils::WaitCallbackPtr multi = std::make_shared<Merovint::Utils::WaitCallback>();

  void Put(std::string s) { calls.push_back(std::move(s)); }
  // Compares whole entries, not prefixes, and ignores order and repeats. "Card 5" alone would not
  // find "Card 5 You received a gift! / Send a gift".
  bool Has(const std::string& s) const { return std::find(calls.begin(), calls.end(), s) != calls.end(); }

  void ResetRound() override { Put("ResetRound"); }
  void UpdateSelectedUser() override { Put("UpdateSelectedUser"); }
  void SpinBottle() override { Put("SpinBottle"); }
  void MovePlayersToAnswers() override { Put("MovePlayersToAnswers"); }
  void MovePlayersToPlaces() override { Put("MovePlayersToPlaces"); }
  // Three seconds are 180 steps at 60 a second; the spin check in the second step's test is built
  // around this number.
  int timeoutSpinning() const override { return 3; }
  int timeoutAfterAnswer() const override { return 3; }
  // The optional keeps seat 0 apart from "no seat".
  std::optional<int> FindPlayerSlot(uint64_t userId) const override {
    auto it = seats.find(userId);
    return it == seats.end() ? std::nullopt : std::optional<int>(it->second);
  }
  std::vector<int> SeatsOfOtherSex(Gender) const override { return {2}; }
  bool hasOwnSeat() const override { return true; }
  void LiftSeat(int p, bool) override { Put("LiftSeat " + std::to_string(p)); }
  void DropSeat(int p) override { Put("DropSeat " + std::to_string(p)); }
  void DropAllSeats() override { Put("DropAllSeats"); }
  void ShadowTable(bool s) override { Put(s ? "Shadow" : "Unshadow"); }
  void SetSlotsLocked(bool l) override { Put(l ? "Lock" : "Unlock"); }
  void SetSlotHimselfLocked(bool) override {}
  Merovint::Utils::WaitCallbackPtr profileSlotPressedSync() override { return slot; }
  Merovint::Utils::WaitCallbackPtr profileViewPressedSync() override { return view; }
  Merovint::Utils::WaitCallbackPtr multiGiftPressedSync() override { return multi; }
  void SetTutorialStatisticAction(std::function<void()>) override {}
  void DeselectAllSeats() override {}
  void ShowSeatGift(int p, uint32_t g) override { Put("SeatGift " + std::to_string(p) + " " + std::to_string(g)); }
  void SetWaitingVisible(bool) override {}
  void HideRoundTimer() override {}
  void HideRoundTimeout() override {}
  void ShowAnswer(TutorialAnswerPlace place, PlayerAnswer a) override {
    Put(std::string(place == TutorialAnswerPlace::Spinner ? "SpinnerAnswer " : "ChosenAnswer ") + Records::EnumName(a));
  }
  void SetAnswerButtonsVisible(bool) override {}
  void ShowChanceButton(int, bool, int) override { Put("ChanceButton"); }
  void TryShowChanceButton() override {}
  void HideChanceTimer() override {}
  void SetTimerChanceWaiting() override {}
  void PlayVorlingAnimation() override { Put("Vorling"); }
  void CardSetupTutorialStepProfile() override {}
  void CardSetupTutorialStepGift(bool) override { Put("CardGift"); }
  void HideCard() override {}
  void ShopShowHint(const std::string& t, bool) override { Put("Hint " + t); }
  bool ShopHasGift(uint32_t) const override { return true; }
  void ShopSetMultiGiftTutorial() override {}
  void SetMultiGiftButtonLifted(bool) override {}
  void HideShop() override {}
  // Only the newest card's callback is kept, and the fourth argument is left out of the log.
  void ShowCard(int n, const std::string& caption, const std::string& description, const std::string&, std::function<void()> onNext) override {
    Put("Card " + std::to_string(n) + " " + caption + " / " + description);
    next = std::move(onNext);
  }
  void ShowShadowOnly() override {}
  void HidePanel() override { Put("HidePanel"); }
  void BringOnTop() override {}
  void PullBack() override {}
  // The hand is logged as its enum number, so expected strings must cast the enum the same way or
  // they break when its values move.
  void ShowHand(TutorialHand h, TutorialHandTarget, int id) override {
    Put("Hand " + std::to_string(static_cast<int>(h)) + " " + std::to_string(id));
  }
  void HideHand(TutorialHand) override {}
  void ShowGiftArrow(int p, const std::string& text) override { Put("Arrow " + std::to_string(p) + " " + text); }
  void HideGiftArrow() override {}
  void ShowSeatBubble(int, const std::string& t) override { Put("Bubble " + t); }
  void ShowMultiGiftBubble(int, const std::string&) override {}
  void HideMultiGiftBubbles() override {}
  void SetParticlesVisible(bool) override {}
  void ShowCompleteInfo(int reward, std::function<void()> onExit) override {
    Put("Complete " + std::to_string(reward));
    exitPressed = std::move(onExit);
  }
  void HideCompleteInfo() override {}
  bool isActiveOnScreen() const override { return true; }
  void ShowChangePhotoDialog(bool link, std::function<void()> onDone) override {
    Put(std::string("PhotoDialog") + (link ? " link" : ""));
    photoDone = std::move(onDone);
  }
  bool isSignedInWithGoogleDeviceOrApple() const override { return signedInWithGoogle; }
  void ChangeRoomToReal() override { Put("ChangeRoom"); }
  void AfterTutorialHud() override {}
  // Returning the second argument makes expected texts the ones written in the code, independent
  // of any language table.
  std::string Text(const std::string&, const std::string& d) const override { return d; }
};

class TutorialAdapterTest : public RoomStateTest {
 protected:
  // The adapter receives the address of the screen, not a copy, so what a test changes in the
  // screen later is seen by a routine already running.
  void SetUp() override {
    RoomStateTest::SetUp();
    adapter.Initialize(&screen, room);
    room->InitializeRoom(RoomState::LocalSnapshot(RoomState::LocalSettings(), Snapshot(12)->players), true, false);
  }
  engine::RoutineHandle Start(engine::Routine r) { return Merovint::Utils::CoroutinesHost::StartCoroutine(std::move(r)); }

  // Declared before the adapter, so it is destroyed after it and the adapter's pointer stays valid
  // to the end.
  RecordingScreen screen;
  TutorialRoomAdapter adapter;
};

TEST_F(TutorialAdapterTest, StepsWaitForThePlayerAndPaceTheTable) {
  auto one = Start(adapter.ProcessTutorial1Step());
  // Two seconds with no press: the routine must still be waiting, which shows that Next ends the
  // step and not a timer.
  Step(120);
  EXPECT_TRUE(one.IsRunning()) << "waits for Next";
  EXPECT_TRUE(screen.Has("Card 1 Your turn / Your turn"));
  screen.next();
  Step(2);
  EXPECT_FALSE(one.IsRunning());

  auto two = Start(adapter.ProcessTutorial2Step());
  // 175 steps is just short of the 180-step spin, and the ten that follow bring it to 185, just
  // past it. The move has to fall between the two.
  Step(60 * 3 - 5);
  EXPECT_FALSE(screen.Has("MovePlayersToAnswers")) << "the bottle spins for the room's spin time";
  Step(10);
  EXPECT_TRUE(screen.Has("MovePlayersToAnswers"));
  Step(62);
  EXPECT_FALSE(two.IsRunning());

  // Round one's result: the vorl plays when the player said yes.
  room->roomLoopContainer().OnRoundSpinned(0, "tutorial", 2, 3, 0, 0);
  // The round and its answer go in before the routine starts, because the checks come straight
  // after Start with no step between: the Yes must already be there on the routine's first run.
  room->roomLoopContainer().OnPlayerAnswered(2, 0, 2, 3, 2, 3, 0, "tutorial");
  auto three = Start(adapter.ProcessTutorial3Step());
  EXPECT_TRUE(screen.Has("Vorling"));
  EXPECT_TRUE(screen.Has("SpinnerAnswer Yes"));
  screen.next();
  // Two seconds of pacing after Next, plus five steps of slack.
  Step(2 * 60 + 5);
  EXPECT_FALSE(three.IsRunning());
}

TEST_F(TutorialAdapterTest, AMissingSeatIsWaitedForAWhileOnly) {
  auto step = Start(adapter.ProcessTutorial6_1Step(99, false));
  // Five seconds without a seat must not end the wait. With the 13-second run below, this brackets
  // the time limit without fixing its exact value.
  Step(60 * 5);
  EXPECT_TRUE(step.IsRunning());
  screen.seats[99] = 4;  // the seat appears
  Step(2 * 60 + 5);
  EXPECT_FALSE(step.IsRunning());
  EXPECT_TRUE(screen.Has("LiftSeat 4"));
  EXPECT_TRUE(screen.Has("Hand " + std::to_string(static_cast<int>(TutorialHand::ProfileSlot)) + " 4"));

  // Without this, the "LiftSeat 4" logged for user 99 would still be found and fail the last
  // check.
  screen.calls.clear();
  auto never = Start(adapter.ProcessTutorial6_1Step(98, false));
  Step(60 * 13);
  EXPECT_FALSE(never.IsRunning()) << "a seat that never comes does not hold the tutorial";
  EXPECT_FALSE(screen.Has("LiftSeat 4"));
}

TEST_F(TutorialAdapterTest, GiftArrowNamesTheGiverAndTheCardNumbersFollowTheExperiment) {
  // The arrow's name is taken from the room's player. User 4 sits on seat 3, so a mix-up of user
  // id and seat would show in "Arrow 3".
  room->FindUserPlayer(4)->profile->firstName = "Vera";
  room->FindUserPlayer(4)->profile->gender = Gender::Female;
  screen.seats[4] = 3;
  auto step = Start(adapter.ProcessTutorial6_2Step(4, true));
  Step(62);
  EXPECT_TRUE(screen.Has("Arrow 3 Vera gifted you!"));
  EXPECT_TRUE(screen.Has("Card 5 You received a gift! / Send a gift"));
  // Plays the tap on the profile slot that the routine is waiting for; the gift card is looked for
  // only after it.
  screen.slot->Continue();
  Step(2);
  EXPECT_FALSE(step.IsRunning());
  EXPECT_TRUE(screen.Has("CardGift"));
}

TEST_F(TutorialAdapterTest, LastStepAsksForAPhotoFirstOnlyWhenItMay) {
  // Both passes share one screen and adapter, so the log is cleared each time; otherwise the
  // second pass would find the first one's "Complete 50" and "ChangeRoom".
  for (bool google : {false, true}) {
    SCOPED_TRACE(google);
    screen.calls.clear();
    screen.signedInWithGoogle = google;
    // The arguments stay the same in both passes, so the sign-in flag alone decides whether the
    // photo dialog comes.
    auto step = Start(adapter.ProcessTutorial7Step(50, true, true));
    Step(2);
    EXPECT_TRUE(screen.Has("Complete 50"));
    screen.exitPressed();
    Step(2);
    // Signed in, the exit press leads to the dialog and the step stays open until photoDone is
    // called. Otherwise the exit press alone finishes it.
    if (google) {
      EXPECT_TRUE(screen.Has("PhotoDialog link"));
      EXPECT_TRUE(step.IsRunning());
      screen.photoDone();
      Step(2);
    }
    EXPECT_FALSE(step.IsRunning());
    EXPECT_TRUE(screen.Has("ChangeRoom"));
  }
}

}  // namespace
}  // namespace room_test
