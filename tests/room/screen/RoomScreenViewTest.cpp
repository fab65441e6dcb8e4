// The room screen's table in its prefab, entered while a round is under way: each phase is shown
// where it stands, with the time left of the phase clamped to the phase's timeout.
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/RoomStatus.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "room/game/RoomState.h"
#include "room/screen/AnswerButtons.h"
#include "room/screen/Bottle.h"
#include "room/screen/CentralZone.h"
#include "core/reactive/CoroutinesHost.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "room/screen/RoundTimer.h"
#include "room/screen/RoomTableTestSupport.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;
using Vorl::Room::RoomScreenView;

class RoomScreenViewTest : public vorltest::RoomTableTest {
 protected:
  void SetUp() override {
    RoomTableTest::SetUp();
    BuildTable(5, Gender::Female);
  }
  // The round at `phase`, entered `offset` seconds into it; the local player is chosen.
  void EnterAt(RoundStateEnum phase, int offset) {
    room->roomLoopContainer().OnRoundStarted(kSpinner, 5, "r", nullptr, nullptr);
    if (phase != RoundStateEnum::Begin) room->roomLoopContainer().OnRoundSpinned(5, "r", kSpinner, kOwn, 0, 0);
    room->roundState().SetRoundState(phase);
    vorltest::gRoomTableClock += static_cast<uint64_t>(offset);
    room->InitializeRoom(snapshot, true, true);
  }
  Room::RoundTimer* timer() const { return view->centralZone()->roundTimer(); }
};

TEST_F(RoomScreenViewTest, SeatsShowThePlayersAndTheFreeSeat) {
  EnterAt(RoundStateEnum::WaitingNextRound, 0);
  for (int i = 0; i < 12; ++i) {
    Room::PlayerSlot* slot = view->playerSlots()[i];
    if (i == 7) EXPECT_TRUE(slot->isEmpty());
    else EXPECT_EQ(slot->shownName(), i == 4 ? "Own" : "Bot " + std::to_string(i)) << "seat " << i;
  }
  EXPECT_EQ(view->mySlot(), view->playerSlots()[4]);
  EXPECT_TRUE(view->centralZone()->waitingIcon()->isVisible()) << "between rounds the centre waits";
}

struct ClampCase {
  const char* name;
  RoundStateEnum phase;
  int offset;
  // The seconds the timer shows a few frames in ("" for none), and the seconds the bottle turns
  // and pauses in all (negative: it does not spin).
  std::string seconds;
  float spinSeconds;
};

void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class RoomScreenEntryClampTest : public RoomScreenViewTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(RoomScreenEntryClampTest, ThePhaseIsShownWithTheTimeLeft) {
  const ClampCase& c = GetParam();
  EnterAt(c.phase, c.offset);
  Room::Bottle* bottle = view->bottle();
  if (c.spinSeconds >= 0) {
    ASSERT_EQ(bottle->currentTargetPosition(), 4) << "the bottle is not turning to the chosen seat";
    int frames = 0;
    while (bottle->currentTargetPosition() != -1 && frames < 60 * 20) {
      Step();
      ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, c.spinSeconds, 0.1f) << "the spin with its pause took the wrong time";
    const float off = std::fmod(bottle->angle() - bottle->DirectionTo(4) + 720.0f, 360.0f);
    EXPECT_TRUE(off < 1 || off > 359) << "the bottle stopped off the chosen seat";
  } else {
    Step(5);
    EXPECT_EQ(timer()->shownSeconds(), c.seconds);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Phases, RoomScreenEntryClampTest,
    ::testing::Values(ClampCase{"ChanceThreeSecondsIn", RoundStateEnum::Begin, 3, "7", -1},
                      ClampCase{"ChanceOver", RoundStateEnum::Begin, 14, "", -1},
                      ClampCase{"SpinTwoSecondsIn", RoundStateEnum::Spin, 2, "", 3},
                      ClampCase{"SpinOver", RoundStateEnum::Spin, 9, "", 2},
                      ClampCase{"AnswersThreeSecondsIn", RoundStateEnum::WaitingAnswers, 3, "5", -1},
                      ClampCase{"AnswersOver", RoundStateEnum::WaitingAnswers, 30, "", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomScreenViewTest, TheChosenPlayerEnteringDuringTheAnswersGetsTheButtonsUnlessAnswered) {
  EnterAt(RoundStateEnum::WaitingAnswers, 1);
  Step(40);
  EXPECT_TRUE(view->centralZone()->answerButtons()->isVisible());
  EXPECT_TRUE(view->playerSlots()[4]->isInAnswerPlace());
  EXPECT_TRUE(view->playerSlots()[1]->isInAnswerPlace()) << "the spinner's seat is in the centre too";
  EXPECT_TRUE(view->playerSlots()[1]->isSelected());

  // Back after answering: the answer stands, the buttons stay away.
  room->spinnedToPlayer()->OnAnswered(PlayerAnswer::Yes);
  room->InitializeRoom(snapshot, true, true);
  Step(40);
  EXPECT_FALSE(view->centralZone()->answerButtons()->isVisible());
}

TEST_F(RoomScreenViewTest, AnOthersRoundShowsNoButtonsAndTheTimerASecondLater) {
  room->roomLoopContainer().OnRoundStarted(kSpinner, 5, "r", nullptr, nullptr);
  room->roomLoopContainer().OnRoundSpinned(5, "r", kSpinner, 9002, 0, 0);
  room->roundState().SetRoundState(RoundStateEnum::WaitingAnswers);
  room->InitializeRoom(snapshot, true, true);
  Step(30);
  EXPECT_FALSE(timer()->isShown());
  Step(40);
  EXPECT_TRUE(timer()->isShown());
  EXPECT_FALSE(view->centralZone()->answerButtons()->isVisible());
}

// With the fake-positive module a silent partner of the local player counts as a yes; a
// partner who left the seat is nobody's yes.
TEST_F(RoomScreenViewTest, ASilentPartnerCountsAsYesOnlyWhenThereIsOne) {
  auto& modules = Config::ModulesConfig::instance();
  modules.Setup();
  modules.Reset();
  engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  modules.UpdateModules({{"fake_positive_answer", true, {"{}"}}});
  ASSERT_TRUE(GameConfig::instance()->fakePositiveAnswerEnabled());
  for (bool partnerLeft : {false, true}) {
    SCOPED_TRACE(partnerLeft ? "the partner left" : "the partner is silent");
    EnterAt(RoundStateEnum::WaitingAnswers, 0);
    room->spinnedToPlayer()->OnAnswered(PlayerAnswer::Yes);
    if (partnerLeft) room->spinningPlayer()->profile.reset();
    view->CheckAnswers();
    auto* partnerPlace = view->centralZone()->answerSpinnedPlace();
    EXPECT_EQ(partnerPlace->shownAnswer(), partnerLeft ? PlayerAnswer::Nothing : PlayerAnswer::Yes);
    EXPECT_EQ(view->centralZone()->answerSpinnedToPlace()->isVorling(), !partnerLeft);
    view->ResetRound();
    room->roomLoopContainer().OnCompleteRound();
  }
  modules.Reset();
}

// The model makes the view and its centre the room's listeners at show and takes them off at
// hide: seat, kick and round events after a hide never reach the table.
TEST_F(RoomScreenViewTest, TheTableHearsTheRoomOnlyWhileTheScreenIsShown) {
  room->RemoveTransportEventsDelegate(view);
  room->RemoveRoomLoopEventsDelegate(view->centralZone());
  auto model = std::make_shared<Room::RoomScreen>();
  model->Initialize(view, nullptr);
  view->InitializeViewModel(model.get());
  auto run = [](engine::Routine routine) {
    auto h = Merovint::Utils::CoroutinesHost::StartCoroutine(std::move(routine));
    EXPECT_TRUE(engine::Engine::StepUntil([&] { return !h.IsRunning(); }, 10));
  };
  // The local player is chosen and in the centre when the screen shows.
  room->roomLoopContainer().OnRoundStarted(kSpinner, 5, "r", nullptr, nullptr);
  room->roomLoopContainer().OnRoundSpinned(5, "r", kSpinner, kOwn, 0, 0);
  room->roundState().SetRoundState(RoundStateEnum::WaitingAnswers);
  run(model->OnShowing(std::make_shared<Merovint::Utils::ProgressState>(), std::any(Room::RoomShowParameter{})));
  ASSERT_TRUE(view->playerSlots()[4]->isInAnswerPlace());
  EXPECT_EQ(view->playerSlots()[2]->shownName(), "Bot 2") << "the show did not bring the room to the table";
  struct Event {
    const char* name;
    std::function<void()> fire;
    std::function<bool()> reached;
  };
  const std::vector<Event> events = {
      {"a player sits down", [&] { room->OnUserEnter(std::make_shared<Profile>(Profile{}), 7); },
       [&] { return !view->playerSlots()[7]->isEmpty(); }},
      {"a player leaves", [&] { room->OnUserExit(9003); }, [&] { return view->playerSlots()[3]->isEmpty(); }},
      {"the player's answer comes back", [&] { room->roomLoopContainer().OnPlayerAnswered(2, 0, kSpinner, kSpinner, kOwn, kOwn, 5, "r"); },
       [&] { return view->centralZone()->answerSpinnedToPlace()->hasShownAnswer(); }},
  };
  view->Show();
  run(model->OnHiding(std::make_shared<Merovint::Utils::ProgressState>()));
  for (const Event& e : events) {
    SCOPED_TRACE(e.name);
    e.fire();
    Step(5);
    EXPECT_FALSE(e.reached()) << "a hidden screen's table still hears the room";
  }
}

}  // namespace

namespace {
// The magic-vorl countdown keeps whole days in its hours and never shows a negative time.
TEST(RoomScreenViewMagicVorlTimer, DaysCountIntoTheHours) {
  struct Case {
    int64_t seconds;
    const char* shown;
  };
  for (const Case& c : {Case{86400 + 3 * 3600 + 5 * 60, "27:05"}, Case{3 * 3600 + 5 * 60 + 59, "03:05"}, Case{59, "00:00"},
                        Case{-30, "00:00"}, Case{100 * 3600, "100:00"}})
    EXPECT_EQ(Vorl::Room::RoomScreenView::MagicVorlTimeLeft(c.seconds), c.shown) << c.seconds;
}
}  // namespace
