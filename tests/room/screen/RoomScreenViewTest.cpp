// The room screen's table in its prefab, entered while a round is under way: each phase is shown
// where it stands, with the time left of the phase clamped to the phase's timeout.
#include <gtest/gtest.h>

#include <optional>

#include "app/Game.h"

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "net/backend/RoomStatus.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "room/game/RoomState.h"
#include "room/screen/AnswerButtons.h"
#include "room/screen/Bottle.h"
#include "room/screen/CentralZone.h"
#include "room/screen/ChangeRoomDropdown.h"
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
    if (i == 7) { EXPECT_TRUE(slot->isEmpty()); }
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

// The player's own yes or no stays on the own place when the answers are checked before the
// server's echo of it arrived: the press is what the player gave, never a silence.
TEST_F(RoomScreenViewTest, TheOwnAnswerStandsWhenTheAnswersAreCheckedBeforeItsEcho) {
  for (bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    EnterAt(RoundStateEnum::WaitingAnswers, 1);
    Step(40);
    auto* buttons = view->centralZone()->answerButtons();
    ASSERT_TRUE(buttons->isVisible());
    engine::TemplateParts(buttons->sceneObject()).Find<engine::Button>(yes ? "_answerYesButton" : "_answerNoButton")->Click();
    auto* ownPlace = view->centralZone()->answerSpinnedToPlace();
    const PlayerAnswer given = yes ? PlayerAnswer::Yes : PlayerAnswer::No;
    EXPECT_EQ(ownPlace->shownAnswer(), given);
    view->CheckAnswers();
    EXPECT_EQ(ownPlace->shownAnswer(), given) << "not the silence of an answer the server has not echoed yet";
    EXPECT_EQ(view->centralZone()->answerSpinnedPlace()->shownAnswer(), PlayerAnswer::Nothing) << "the silent spinner";
    view->ResetRound();
    room->roomLoopContainer().OnCompleteRound();
  }
}

// The answer area hides with the centre and is shown again when a bottle table is entered.
TEST_F(RoomScreenViewTest, TheAnswerZoneHidesWithTheCentreAndShowsOnEntry) {
  EnterAt(RoundStateEnum::WaitingNextRound, 0);
  Step(40);
  engine::Animator* zone = view->centralZone()->answerZoneAnimator();
  ASSERT_TRUE(zone);
  EXPECT_TRUE(zone->GetBool("visible"));
  view->centralZone()->HideCenterRoom();
  EXPECT_FALSE(zone->GetBool("visible"));
  room->InitializeRoom(snapshot, true, true);
  Step(40);
  EXPECT_TRUE(zone->GetBool("visible"));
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
    // The places' animations hear the same: one "vorling" for a mutual yes, "back" at the reset.
    auto* ownAnimator = view->centralZone()->answerSpinnedToPlace()->sceneObject()->FindComponent<engine::Animator>();
    ASSERT_TRUE(ownAnimator);
    const int vorlings = ownAnimator->GetInteger("vorling");
    const int backs = ownAnimator->GetInteger("back");
    view->CheckAnswers();
    auto* partnerPlace = view->centralZone()->answerSpinnedPlace();
    EXPECT_EQ(partnerPlace->shownAnswer(), partnerLeft ? PlayerAnswer::Nothing : PlayerAnswer::Yes);
    EXPECT_EQ(view->centralZone()->answerSpinnedToPlace()->isVorling(), !partnerLeft);
    EXPECT_EQ(ownAnimator->GetInteger("vorling") - vorlings, partnerLeft ? 0 : 1);
    auto* partnerAnimator = partnerPlace->sceneObject()->FindComponent<engine::Animator>();
    ASSERT_TRUE(partnerAnimator);
    EXPECT_EQ(partnerAnimator->GetBool("answer"), !partnerLeft) << "the partner's yes";
    view->ResetRound();
    EXPECT_EQ(ownAnimator->GetInteger("back") - backs, 1);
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

// The first entry shows its table at once and only reveals it: no cover, and nothing waits when
// the player has no enter effect. An entry back from another screen reveals nothing.
TEST_F(RoomScreenViewTest, TheFirstEntryShowsItsTableAtOnce) {
  engine::Animator* cover = view->tableAnimator();
  ASSERT_TRUE(cover);
  const int reveals = cover->GetInteger(RoomScreenView::kOnlyEnterTrigger);
  room->InitializeRoom(snapshot, true, false);
  Step();
  EXPECT_EQ(view->playerSlots()[0]->shownName(), "Bot 0") << "the first table waited";
  EXPECT_EQ(cover->GetInteger(RoomScreenView::kOnlyEnterTrigger), reveals + 1) << "the first entry did not reveal the table";
  EXPECT_FALSE(cover->GetBool(RoomScreenView::kRoomChangingParameter)) << "the first table was covered";
  Step();
  EXPECT_FALSE(view->isEntering());
  EXPECT_FALSE(view->isFirstRoomEnter());

  room->InitializeRoom(snapshot, true, false);
  Step(2);
  EXPECT_EQ(cover->GetInteger(RoomScreenView::kOnlyEnterTrigger), reveals + 1) << "a later entry revealed the table again";
  EXPECT_FALSE(view->isEntering());
}

struct ChangeCase {
  const char* name;
  // The local player's own room effects (none: no effect of that kind).
  std::optional<EffectVersion> exitEffect, enterEffect;
  // Seconds from the new room's arrival to the cover, and from the new seats to the entry's end.
  float untilCover, afterSeats;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class RoomChangeCoverTest : public RoomScreenViewTest, public ::testing::WithParamInterface<ChangeCase> {};

// A room change: the player's own exit effect plays on the last table, the cover goes up, the
// next table is set a second later under it, the cover goes down, and a second later the own
// enter effect plays; the change and its countdown end with the entry. Rich effects play over
// the room and hold nothing.
TEST_P(RoomChangeCoverTest, TheTableIsCoveredWhileTheNextOneIsSet) {
  const ChangeCase& c = GetParam();
  engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>()->changeRoomCountdown = 7;
  room->InitializeRoom(snapshot, true, false);
  Step(2);
  ASSERT_FALSE(view->isEntering());
  engine::Animator* cover = view->tableAnimator();
  const int reveals = cover->GetInteger(RoomScreenView::kOnlyEnterTrigger);
  ASSERT_LE(view->roomDropdown()->changeTimer(), 0) << "the first entry started the change countdown";
  auto effect = [](int id, EffectType type, EffectVersion version) {
    ActiveEffect e;
    e.effectId = id;
    e.effectType = type;
    e.version = version;
    return e;
  };
  for (Profile* own : {profiles[4].get(), &stats->profile()}) {
    if (c.exitEffect) own->activeEffects.push_back(effect(41, EffectType::RoomExit, *c.exitEffect));
    if (c.enterEffect) own->activeEffects.push_back(effect(42, EffectType::RoomEnter, *c.enterEffect));
  }
  // The next table: another player on seat 0.
  auto next = profiles;
  next[0] = std::make_shared<Profile>();
  next[0]->userId = 8000;
  next[0]->firstName = "Newcomer";
  RoomStartState::GameSettings settings;
  settings.timeoutChance = 10;
  settings.timeoutSpinning = 5;
  settings.timeoutAnswer = 8;
  settings.timeoutAfterAnswer = 3;
  auto nextRoom = RoomState::LocalSnapshot(settings, next);
  nextRoom->roomId = 6;

  view->SetRoomChangingAnimation(true);
  room->InitializeRoom(nextRoom, true, false);
  auto secondsUntil = [&](const std::function<bool()>& reached) {
    int frames = 0;
    while (!reached() && frames < 60 * 20) {
      Step();
      ++frames;
    }
    return frames / 60.0f;
  };
  EXPECT_NEAR(secondsUntil([&] { return cover->GetBool(RoomScreenView::kRoomChangingParameter); }), c.untilCover, 0.1f);
  EXPECT_EQ(view->playerSlots()[0]->shownName(), "Bot 0") << "the next table showed before the cover";
  EXPECT_NEAR(secondsUntil([&] { return view->playerSlots()[0]->shownName() == "Newcomer"; }), 1.0f, 0.1f);
  EXPECT_FALSE(cover->GetBool(RoomScreenView::kRoomChangingParameter)) << "the set table stayed covered";
  EXPECT_NEAR(view->roomDropdown()->changeTimer(), 7, 0.5f) << "the change did not start its countdown";
  EXPECT_TRUE(view->isRoomChanging());
  EXPECT_NEAR(secondsUntil([&] { return !view->isEntering(); }), c.afterSeats, 0.1f);
  EXPECT_FALSE(view->isRoomChanging());
  EXPECT_EQ(cover->GetInteger(RoomScreenView::kOnlyEnterTrigger), reveals) << "a room change is no first entry";
}

// A classic effect lasts 3 s and 1.5 s of fading; the own enter effect starts 0.5 s after the
// uncovering's second.
INSTANTIATE_TEST_SUITE_P(
    OwnEffects, RoomChangeCoverTest,
    ::testing::Values(ChangeCase{"NoEffects", std::nullopt, std::nullopt, 0, 1},
                      ChangeCase{"ClassicExitAndEnter", EffectVersion::Classic, EffectVersion::Classic, 4.5f, 1 + 0.5f + 4.5f},
                      ChangeCase{"RichExitAndEnter", EffectVersion::Rich, EffectVersion::Rich, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A developer changes tables without the change countdown.
TEST_F(RoomScreenViewTest, ADeveloperChangesTablesWithoutTheCountdown) {
  Game game;
  game.playerStats = stats;
  auto model = std::make_shared<Room::RoomScreen>();
  model->Initialize(view, &game);
  model->OnInitialized();
  view->InitializeViewModel(model.get());
  engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>()->changeRoomCountdown = 7;
  stats->profile().isDeveloper = true;
  view->SetRoomChangingAnimation(true);
  room->InitializeRoom(snapshot, true, false);
  Step(60 * 3);
  EXPECT_FALSE(view->isEntering());
  EXPECT_LE(view->roomDropdown()->changeTimer(), 0);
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
