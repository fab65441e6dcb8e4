// The match's widgets as the match screen lays them out: the red piece's score states, the big
// messages one after another, the hints by place, the token counter, the stake's badge, the
// emoji (only the picker's) and the picker itself, on the stepped clock.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/minigames/CarromBetsLobbyScreen.h"
#include "games/minigames/CarromMatchPanels.h"
#include "games/minigames/CarromScreen.h"
#include "games/minigames/CarromStrikerPositionerView.h"
#include "games/minigames/MiniGameResultWidgets.h"
#include "games/minigames/StrikerDirectionAimView.h"
#include "support/ScreenShowTest.h"
#include "ui/widgets/effects/FlyingItemsAnimator.h"

namespace vorltest {
namespace {

using namespace Vorl::MiniGames;
using CarromScoreState = AnimatedScoreComponent::ScoreAnimationState;
using CarromHintPlace = CarromPlayersInfoHintView::PlaceType;

// Each test opens its own screen and moves time by hand with Seconds, so nothing advances between
// two calls unless the test steps the engine.
class CarromMatchPanelsTest : public ScreenShowTest {
 protected:
  // Gives null when the screen did not open or its view is of another type, so callers assert the
  // result before they use it. The opponent's first name carries markup on purpose: the stake
  // badge's test reads it back and expects the tags as plain characters.
  CarromScreenView* ShowMatch() {
    CarromScreenShowParameters params;
    params.opponent.profile.firstName = "<i>Rival</i>";
    auto* screen = Show<CarromScreen>(params);
    return screen ? dynamic_cast<CarromScreenView*>(screen->view()) : nullptr;
  }
  // Counts 60 steps to a second. The added half rounds to the nearest step, since the cast alone
  // cuts downwards: a product that comes out as 227.99 would lose a step, while 227.99 + 0.5 still
  // gives 228.
  static void Seconds(float seconds) { engine::Engine::Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST_F(CarromMatchPanelsTest, TheScoreMovesThroughTheRedPiecesStatesAsTheTableSays) {
  auto* view = ShowMatch();
  ASSERT_TRUE(view);
  AnimatedScoreComponent* score = view->topPanel()->player()->score();
  ASSERT_TRUE(score);
  // One row of the table: `from` and `shown` set the component up, `score`, `red` and `covered`
  // are what GetNextState is asked with, and `next` is the answer.
  struct Case {
    CarromScoreState from;
    int32_t shown, score, red;
    bool covered;
    CarromScoreState next;
  };
  // Nine pieces of each colour; `shown` is the score the component showed last.
  const std::vector<Case> cases{
      {CarromScoreState::DefaultChipOnly, 7, 8, 0, false, CarromScoreState::RedChipAtBottom},
      {CarromScoreState::DefaultChipOnly, 4, 5, 1, false, CarromScoreState::RedChipAtTop},
      {CarromScoreState::DefaultChipOnly, 4, 5, 1, true, CarromScoreState::DefaultChipOnly},
      {CarromScoreState::DefaultChipOnly, 7, 8, 1, false, CarromScoreState::DefaultChipOnly},
      {CarromScoreState::DefaultChipOnly, 2, 3, 0, false, CarromScoreState::DefaultChipOnly},
      {CarromScoreState::RedChipAtBottom, 8, 8, 1, false, CarromScoreState::RedChipAtTop},
      {CarromScoreState::RedChipAtBottom, 8, 7, 0, false, CarromScoreState::DefaultChipOnly},
      {CarromScoreState::RedChipAtBottom, 8, 8, 0, false, CarromScoreState::RedChipAtBottom},
      {CarromScoreState::RedChipAtTop, 5, 5, 0, false, CarromScoreState::DefaultChipOnly},
      {CarromScoreState::RedChipAtTop, 8, 8, 0, false, CarromScoreState::RedChipAtBottom},
      {CarromScoreState::RedChipAtTop, 8, 9, 1, false, CarromScoreState::RedChipCovered},
      {CarromScoreState::RedChipAtTop, 5, 5, 1, false, CarromScoreState::RedChipAtTop},
      {CarromScoreState::RedChipCovered, 9, 9, 0, false, CarromScoreState::RedChipCovered},
  };
  // The start is set afresh for each row, so rows do not depend on their order. Row one starts
  // from DefaultChipOnly with 7 shown; a score of 8 without the red piece leads to
  // RedChipAtBottom. Row four differs just in having the red piece, and there the state stays
  // DefaultChipOnly.
  for (const auto& c : cases) {
    score->SetStateForCheck(c.from, 9, c.shown);
    EXPECT_EQ(score->GetNextState(c.score, c.red, c.covered), c.next)
        << AnimatedScoreComponent::StateName(c.from) << " score " << c.score << " red " << c.red;
  }

  // Played through: 8 of 9, the red piece, the last own piece.
  score->Initialize(9, 0);
  // This part goes through UpdateScore, where the state carries over from call to call. It is read
  // right after the call with no step between, so it has to change inside the call and not at the
  // end of an animation.
  score->UpdateScore(8, 0, false, true);
  EXPECT_EQ(score->currentState(), CarromScoreState::RedChipAtBottom);
  Seconds(1.2f);
  score->UpdateScore(8, 1, false, true);
  EXPECT_EQ(score->currentState(), CarromScoreState::RedChipAtTop);
  score->UpdateScore(9, 1, false, false);
  EXPECT_EQ(score->currentState(), CarromScoreState::RedChipCovered);
  // The red count falls back to 0 here. From RedChipAtTop that would change the state, as the
  // table's rows with 5, 5, 0 and 8, 8, 0 show; from RedChipCovered it must not.
  score->UpdateScore(9, 0, false, false);
  EXPECT_EQ(score->currentState(), CarromScoreState::RedChipCovered) << "covered stays";
  EXPECT_EQ(score->currentDefaultChipScore(), 9);
}

// The red piece's score and the pieces' count take turns in two places of the card: in each
// they keep apart, inside the card and clear of the turn's bar.
TEST_F(CarromMatchPanelsTest, TheRedPiecesScoreAndTheCountNeverCoverEachOtherNorTheTurnsBar) {
  auto* view = ShowMatch();
  ASSERT_TRUE(view);
  CarromPlayerProgressPanel* card = view->topPanel()->player();
  AnimatedScoreComponent* score = card->score();
  ASSERT_TRUE(score);
  engine::SceneObject* red = score->sceneObject()->FindChild("_redChipScore", true);
  engine::SceneObject* count = score->sceneObject()->FindChild("_defaultChipScore", true);
  engine::SceneObject* bar = card->sceneObject()->FindChild("_turnTimer", true);
  ASSERT_TRUE(red && count && bar);
  // Builds a rectangle from two opposite world corners, which puts widgets with different parents
  // into one space where they can be compared. It holds for widgets that are not rotated.
  const auto onCanvas = [](engine::SceneObject* object) {
    const auto corners = engine::RectTransform::Of(object)->worldCorners();
    return engine::Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  };
  // The comparisons are strict, so widgets that just touch do not count as overlapping: spans of 0
  // to 10 and 10 to 20 fail at 10 < 10.
  const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
  };
  // Here equal edges are allowed, so a widget flush with the card's border still counts as inside.
  const auto inside = [](const engine::Rect& a, const engine::Rect& outer) {
    return a.xMin() >= outer.xMin() && a.xMax() <= outer.xMax() && a.yMin() >= outer.yMin() && a.yMax() <= outer.yMax();
  };
  struct Place {
    int32_t score, red;
    CarromScoreState state;
  };
  // Initialized once, before the loop, because the second place is reached from the first. In the
  // table above, a score of 8 with the red piece leads to RedChipAtTop from RedChipAtBottom, but
  // from DefaultChipOnly it stays there. Swapping the two places, or initializing inside the loop,
  // would break the second round.
  score->Initialize(9, 0);
  for (const Place& place : {Place{8, 0, CarromScoreState::RedChipAtBottom}, Place{8, 1, CarromScoreState::RedChipAtTop}}) {
    score->UpdateScore(place.score, place.red, false, true);
    // Measured after 1.2 s rather than straight after the update, so the checks are about where
    // the two widgets come to stand and not about their way there.
    Seconds(1.2f);
    // Stops the test on a wrong state, since the rectangles below would then be measured at a
    // place other than the one named in the messages.
    ASSERT_EQ(score->currentState(), place.state);
    const char* name = AnimatedScoreComponent::StateName(place.state);
    const engine::Rect redAt = onCanvas(red), countAt = onCanvas(count), barAt = onCanvas(bar), cardAt = onCanvas(card->sceneObject());
    EXPECT_FALSE(overlap(redAt, countAt)) << name;
    EXPECT_FALSE(overlap(redAt, barAt)) << name;
    EXPECT_FALSE(overlap(countAt, barAt)) << name;
    EXPECT_TRUE(inside(redAt, cardAt)) << name;
    EXPECT_TRUE(inside(countAt, cardAt)) << name;
  }
}

TEST_F(CarromMatchPanelsTest, QueuedMessagesShowOneAfterAnotherForTheirOwnTime) {
  auto* view = ShowMatch();
  ASSERT_TRUE(view);
  QueuedMessagesPanel* panel = view->queuedMessages();
  ASSERT_TRUE(panel);
  // The callbacks write here by reference, so the order of completion can be checked as well as
  // the number.
  std::vector<std::string> done;
  CarromMessage first;
  first.title = "First";
  // This is the time of the stay alone. With 1 s to grow in and 1 s to go, the first message takes
  // 4 s in all; the second keeps the default stay and takes 3 s.
  first.showDuration = 2;
  first.onShowCompleted = [&] { done.push_back("first"); };
  CarromMessage second;
  second.title = "<b>Second</b>";
  second.onShowCompleted = [&] { done.push_back("second"); };
  panel->AddMessage(first);
  panel->AddMessage(second);
  // The title is there before any step, so adding to an empty queue starts the message at once.
  EXPECT_EQ(panel->shownTitle(), "First");
  // Grows in for 1 s, stays 2 s, goes in 1 s.
  Seconds(3.8f);
  EXPECT_TRUE(done.empty());
  EXPECT_EQ(panel->shownTitle(), "First");
  // 4.2 s have now passed. The first message ended at about 4 s and the second has just begun to
  // grow in.
  Seconds(0.4f);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(panel->shownTitle(), "<b>Second</b>") << "the second only after the first has gone, as plain text";
  // The second stays the panel's own second.
  Seconds(2.8f);
  // 3.8 + 0.4 + 2.8 makes 7 s, which is just the 4 s of the first message plus the 3 s of the
  // second. Completion must not come sooner than that.
  EXPECT_EQ(done.size(), 1u);
  Seconds(0.4f);
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
  // When the queue runs out the panel rests by itself, with an empty title, and needs no call to
  // close it.
  EXPECT_FALSE(panel->isShowing());
  EXPECT_EQ(panel->shownTitle(), "");

  // Cleared with the match: nothing shows and nothing completes later.
  panel->AddMessage(first);
  // The message is already showing at this point, so Clear has to end a running message and drop
  // its callback, not merely empty the waiting queue.
  panel->Clear();
  // Longer than the 4 s this message would take, so a callback that was still pending would have
  // fired by the check below.
  Seconds(5);
  EXPECT_EQ(done.size(), 2u);
}

TEST_F(CarromMatchPanelsTest, AHintShowsOnlyAtItsPlaceAndANewOneEndsTheOld) {
  auto* view = ShowMatch();
  ASSERT_TRUE(view);
  std::vector<CarromPlayersInfoHintView*> hints;
  view->sceneObject()->FindComponentsInChildren<CarromPlayersInfoHintView>(hints, true);
  // The hints are told apart by the order they are found in: the first is taken as the player's
  // own, the second as the opponent's. Reordering them in the screen's prefab would swap the two
  // names below.
  ASSERT_EQ(hints.size(), 2u);
  CarromPlayersInfoHintView* own = hints[0];
  CarromPlayersInfoHintView* other = hints[1];
  auto* panel = view->topPanel();
  // Both player places, playerQueen and playerScore, land in the same view, which is why the
  // second hint below has to replace the first. The last argument is the stay in seconds.
  panel->ShowHint("Pot one more", CarromHintPlace::playerQueen, 5);
  EXPECT_EQ(own->shownText(), "Pot one more");
  EXPECT_EQ(other->shownText(), "");
  Seconds(1);
  // Fully opaque after 1 s, so the fade in takes no longer than that.
  EXPECT_FLOAT_EQ(own->alpha(), 1.0f);
  panel->ShowHint("Pot all", CarromHintPlace::playerScore, 1);
  EXPECT_EQ(own->shownText(), "Pot all") << "the old hint ended at once";
  // These 2 s have to hold the fade in, the 1 s stay and the fade out. The first hint was given 5
  // s and just 3 have gone by since, so the empty text also shows that the replaced hint does not
  // come back.
  Seconds(2.0f);
  EXPECT_EQ(own->shownText(), "") << "faded in, stayed 1 s, faded out";
  EXPECT_FLOAT_EQ(own->alpha(), 0.0f);
  panel->ShowHint("Opponent", CarromHintPlace::opponentQueen, 1);
  EXPECT_EQ(other->shownText(), "Opponent");
  EXPECT_EQ(own->shownText(), "");
}

TEST_F(CarromMatchPanelsTest, TheTokenCounterRunsToItsValueAndTheStakeBadgeHidesWithoutAPrize) {
  auto* view = ShowMatch();
  ASSERT_TRUE(view);
  CarromPlayerPanel* card = view->topPanel()->player()->playerPanel();
  ASSERT_TRUE(card);
  // The target comes first and the starting value second; the flag asks for a run. The start is
  // shown at once, before any step.
  card->UpdateTokensAmount(10, 4, true);
  EXPECT_EQ(card->shownTokens(), "4");
  Seconds(0.75f);
  // The bounds are strict, so the text must be a whole number from 5 to 9. The run is thus still
  // going after 0.75 s and has ended by 1.55 s.
  const int halfway = std::stoi(card->shownTokens());
  EXPECT_GT(halfway, 4);
  EXPECT_LT(halfway, 10);
  Seconds(0.8f);
  EXPECT_EQ(card->shownTokens(), "10");
  // The distance between these values is 18e18, while a signed 64-bit integer ends at about
  // 9.22e18. A run worked out as target minus start in that type would overflow; the counter must
  // still end on the exact target.
  card->UpdateTokensAmount(9'000'000'000'000'000'000, -9'000'000'000'000'000'000, true);
  Seconds(2);
  EXPECT_EQ(card->shownTokens(), "9000000000000000000");
  // Without the flag the value is there at once, with no step in between.
  card->UpdateTokensAmount(7, 0, false);
  EXPECT_EQ(card->shownTokens(), "7");

  BetPrizePanel* prize = view->topPanel()->prize();
  ASSERT_TRUE(prize);
  EXPECT_TRUE(prize->sceneObject()->isActive()) << "the sample's stake";
  EXPECT_EQ(prize->shownAmount(), "1000");
  // A stake of 0 hides the whole badge instead of showing a zero.
  prize->Init(0);
  EXPECT_FALSE(prize->sceneObject()->isActive());
  EXPECT_EQ(view->topPanel()->opponent()->playerPanel()->shownName(), "<i>Rival</i>");
}

TEST_F(CarromMatchPanelsTest, OnlyThePickersEmojiPlayAndThePickerOffersEachOnce) {
  auto* view = ShowMatch();
  ASSERT_TRUE(view);
  CarromPlayerProgressPanel* opponent = view->topPanel()->opponent();
  // ShowEmoji answers whether it took the name. The one with tags and the plain "walk" are both
  // refused, so it is not just markup that gets a name turned down, and a refusal leaves nothing
  // playing.
  EXPECT_FALSE(opponent->ShowEmoji("<b>bad</b>"));
  EXPECT_FALSE(opponent->ShowEmoji("walk"));
  EXPECT_EQ(opponent->emoji()->playing(), "");
  EXPECT_TRUE(opponent->ShowEmoji("smileA"));
  EXPECT_EQ(opponent->emoji()->playing(), "smileA");
  Seconds(3);
  EXPECT_EQ(opponent->emoji()->playing(), "") << "the bubble goes by itself";

  CarromChatHintPopup* popup = view->chatPopup();
  ASSERT_TRUE(popup && popup->panel());
  EXPECT_FALSE(popup->isShown());
  // The items are there before the first Show: the popup is still hidden when they are counted
  // against the list of emoji.
  EXPECT_EQ(popup->panel()->items().size(), CarromEmojis().size());
  popup->Show({});
  EXPECT_TRUE(popup->isShown());
  // Without a match a choice sends nothing, and the bubble closes.
  popup->panel()->items()[1]->Press();
  // Read without a step, so the popup counts as closed within the press itself.
  EXPECT_FALSE(popup->isShown());
}

TEST_F(CarromMatchPanelsTest, TheAimReportsThePullOverAFullPullAndAShownShotGrowsToItsForce) {
  auto* object = engine::Prefabs::Instantiate("Scenes/hdpi/CarromScreen", engine::Ui::canvas());
  ASSERT_TRUE(object);
  // This aim belongs to the test and is driven by direct calls, with points and times passed in as
  // numbers. It is bound to a node of the prefab made above, so that prefab has to outlive its
  // last use.
  StrikerDirectionAimView aim;
  aim.Bind(object->FindChild("_aimLine"));
  EXPECT_FALSE(aim.shown()) << "hidden until the first pull";
  // While dragEnabled is off the whole gesture is refused: the begin answers false, the move shows
  // nothing and the end reports nothing.
  EXPECT_FALSE(aim.OnBeginDrag({0, 0})) << "aiming starts off";
  aim.OnDrag({0, -100});
  EXPECT_FALSE(aim.shown());
  EXPECT_FALSE(aim.OnEndDrag({0, -100}));

  aim.dragEnabled = true;
  aim.SetMaxForceDistance(-10);
  EXPECT_EQ(aim.maxForceDistance(), 0) << "never negative";
  // 150 is the full pull for all that follows: a force of 1 means 150 units, and reports are the
  // pull divided by 150.
  aim.SetMaxForceDistance(150);
  struct Case {
    engine::Vector2 to;
    float arrow, zone, reportedX, reportedY;
  };
  // Pulled down from (0, 0): the arrow points up, its length the force (capped) times 0.42, and
  // the circle around the striker is the force across.
  const std::vector<Case> cases{
      {{0, -100}, 42.0f, 100.0f, 0.0f, 100.0f / 150.0f},
      {{0, -300}, 63.0f, 150.0f, 0.0f, 2.0f},  // past a full pull: the arrow stops, the report does not
      {{3, 0}, 5.0f, 5.0f, -0.02f, 0.0f},      // a touch: the smallest arrow and circle
  };
  // The first row pulls 100 units: the arrow is 100 * 0.42 = 42, the circle 100, the report 100 /
  // 150. The second pulls 300: the force is capped at 150, so the arrow is 63, yet the report is
  // 300 / 150 = 2. The third pulls 3: 3 * 0.42 = 1.26 is raised to 5, and the report is -3 / 150 =
  // -0.02, as the shot goes against the pull.
  for (const auto& c : cases) {
    ASSERT_TRUE(aim.OnBeginDrag({0, 0}));
    aim.OnDrag(c.to);
    EXPECT_TRUE(aim.shown());
    EXPECT_NEAR(aim.arrowLength(), c.arrow, 0.01f) << c.to.y;
    EXPECT_NEAR(aim.dragZoneSize(), c.zone, 0.01f) << c.to.y;
    const auto reported = aim.OnEndDrag(c.to);
    // The end of a drag may report nothing, as it does while aiming is off, so the result is
    // checked before its parts are read.
    ASSERT_TRUE(reported);
    EXPECT_NEAR(reported->x, c.reportedX, 0.0001f);
    EXPECT_NEAR(reported->y, c.reportedY, 0.0001f);
    EXPECT_FALSE(aim.shown()) << "letting go hides the aim";
  }
  // A pull under about a fifth of a full one is below the shot's threshold.
  ASSERT_TRUE(aim.OnBeginDrag({0, 0}));
  const auto shortPull = aim.OnEndDrag({0, -30});
  ASSERT_TRUE(shortPull);
  // 30 of 150 units is 0.2, and its square is 0.04. The squared length is compared, which saves a
  // root. The view still reports such a pull; it is the comparison with this limit that tells it
  // from a shot.
  EXPECT_LE(shortPull->x * shortPull->x + shortPull->y * shortPull->y, StrikerDirectionAimView::kMinShotSquared);

  // The opponent's shot: the smallest arrow first, its force after 0.2 s; more than full is full.
  aim.ShowAim({10, 20}, {1, 0}, 0.5f, 100.0);
  EXPECT_TRUE(aim.shown());
  EXPECT_NEAR(aim.arrowLength(), 5.0f, 0.01f);
  EXPECT_NEAR(aim.dragZoneSize(), 5.0f, 0.01f);
  // Update takes a point in time, not a step. 100.1 is 0.1 s after the start given to ShowAim,
  // half of the 0.2 s. A force of 0.5 aims at 75, so the circle stands at 5 + (75 - 5) / 2 = 40.
  aim.Update(100.1);
  EXPECT_GT(aim.arrowLength(), 5.0f);
  EXPECT_LT(aim.arrowLength(), 75.0f * 0.42f);
  EXPECT_NEAR(aim.dragZoneSize(), 40.0f, 0.01f) << "halfway from the smallest circle to 75";
  // Past the 0.2 s the growth holds at its end: 75 for the circle and 75 * 0.42 = 31.5 for the
  // arrow.
  aim.Update(100.25);
  EXPECT_NEAR(aim.arrowLength(), 75.0f * 0.42f, 0.01f);
  EXPECT_NEAR(aim.dragZoneSize(), 75.0f, 0.01f);
  aim.ShowAim({10, 20}, {1, 0}, 3.0f, 200.0);
  // A force of 3 would be 450 units; capped at 150 it gives an arrow of 63. The time counts from
  // the new start of 200, so a second ShowAim begins afresh.
  aim.Update(201.0);
  EXPECT_NEAR(aim.arrowLength(), 63.0f, 0.01f);
  aim.HideAim();
  EXPECT_FALSE(aim.shown());
  engine::SceneObject::Destroy(object);
}

TEST(CarromSlideSoundTest, TheSliderSoundsPastFortyUnitsAtMostOnceInThreeTenthsOfASecond) {
  // One sound object goes through all the steps, since each answer depends on the position and the
  // time remembered before it.
  CarromSlideSound sound;
  struct Step {
    float x;
    double at;
    bool plays;
  };
  const std::vector<Step> steps{
      {30, 0.0, false},   // not far enough: the reference stays at 0
      {41, 0.01, true},   // past 40 from 0
      {90, 0.1, false},   // resting: only remembered
      {100, 0.2, false},  // resting: only remembered, even this near
      {135, 0.35, false}, // rested, but 35 from where it stood last
      {141, 0.4, true},   // 41 from 100
  };
  // The order matters. The sound at 0.01 s starts a rest until 0.31 s, in which 90 and then 100
  // become the reference. At 0.35 s the distance is 135 - 100 = 35: no sound, and the reference
  // must stay at 100. Were it moved to 135, the last step would be just 6 away and stay silent.
  for (const auto& step : steps) EXPECT_EQ(sound.Moved({step.x, 0}, step.at), step.plays) << step.x << " at " << step.at;
}

// The striker's slider under the match's board, moved by a finger: the knob follows the finger's
// way along the track and stops at its ends, where the shift is exactly -1 or 1; while off it shows
// at half opacity and a drag reports nothing.
TEST_F(CarromMatchPanelsTest, TheStrikerSliderFollowsTheFingerStopsAtItsEndsAndRestsWhileOff) {
  auto* view = ShowMatch();
  ASSERT_TRUE(view);
  CarromStrikerPositionerView* slider = view->strikerPositioner();
  ASSERT_TRUE(slider);
  auto* panel = slider->sceneObject()->parent()->FindComponent<CarromStrikerPlacePanel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->striker(), slider);
  std::vector<float> shifts;
  int begins = 0, ends = 0;
  slider->onBeginDrag.AddListener([&] { ++begins; });
  slider->onDrag.AddListener([&](float shift) { shifts.push_back(shift); });
  slider->onDragEnd.AddListener([&] { ++ends; });
  auto* track = engine::RectTransform::Of(slider->sceneObject());
  const auto corners = track->worldCorners();
  // Drags start in the middle of the track, so with the knob at 0 an offset of half the track's
  // width means a shift of 1.
  const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  const float half = track->width() / 2;
  // Takes offsets from the middle of the track, at least one, because the release reads the last.
  // Each event gets a step of its own, so that two moves do not fall into one frame.
  const auto drag = [&](std::vector<float> xs) {
    engine::PointerEvents::SendPointerDown(at);
    engine::Engine::Step(1);
    // Up first: the drag begins without moving along the track.
    engine::PointerEvents::SendPointerMove({at.x, at.y + 12.0f});
    engine::Engine::Step(1);
    for (float x : xs) {
      engine::PointerEvents::SendPointerMove({at.x + x, at.y + 12.0f});
      engine::Engine::Step(1);
    }
    // Released where the last move ended, so letting go adds no further way along the track.
    engine::PointerEvents::SendPointerUp({at.x + xs.back(), at.y + 12.0f});
    engine::Engine::Step(1);
  };
  slider->SetDragEnabled(true);
  slider->SetStrikerPos(0);
  drag({half / 2, half * 3});
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  // Two offsets give two reports: neither the upward move that begins the drag nor the release
  // adds one.
  ASSERT_EQ(shifts.size(), 2u);
  EXPECT_NEAR(shifts[0], 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(shifts[1], 1.0f) << "past the right end the knob stops there";
  shifts.clear();
  // The knob still stands at the right end from the drag before, two halves away from the left
  // one. Five halves carry it past that end all the same.
  drag({-half * 5});
  ASSERT_EQ(shifts.size(), 1u);
  EXPECT_FLOAT_EQ(shifts[0], -1.0f) << "and past the left end at the left end";
  EXPECT_FLOAT_EQ(slider->currentStrikerPos(), -1.0f);

  slider->SetDragEnabled(false);
  shifts.clear();
  drag({half});
  // The two earlier drags account for the count of 2 below. The position also stays at the -1 they
  // left behind, so the drag is ignored altogether and not merely kept quiet.
  EXPECT_TRUE(shifts.empty()) << "an off slider reports nothing";
  EXPECT_EQ(begins, 2) << "nor does its drag begin";
  EXPECT_FLOAT_EQ(slider->currentStrikerPos(), -1.0f);
  auto* group = slider->sceneObject()->FindChild("_canvasGroup")->FindComponent<engine::OpacityGroup>();
  ASSERT_TRUE(group);
  EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
  slider->SetDragEnabled(true);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(CarromMatchPanelsTest, TheVoiceSliderRunsToTheLoudnessAndBack) {
  auto* object = engine::Prefabs::Instantiate("Widgets/hdpi/CarromVoiceSliderTest", engine::Ui::canvas());
  ASSERT_TRUE(object);
  auto* holder = object->FindChild("holder");
  ASSERT_TRUE(holder);
  auto* component = holder->FindComponent<AnimatedSliderComponent>();
  ASSERT_TRUE(component);
  component->Initialize(0);
  component->AnimatedSetValue(100);
  // Three steps, enough to leave 0 and too few to reach 100. The next value is then set while this
  // run is still under way.
  Seconds(0.05f);
  const float partWay = component->value();
  EXPECT_GT(partWay, 0);
  EXPECT_LT(partWay, 100);
  component->AnimatedSetValue(200);
  Seconds(0.1f);
  EXPECT_GT(component->value(), 150) << "the second starts where the first stood";
  Seconds(0.1f);
  // Nothing sets the slider back: 0.2 s after the last value it has returned to 0 by itself.
  EXPECT_FLOAT_EQ(component->value(), 0);
  engine::SceneObject::Destroy(object);
}

// The buttons never switch themselves: a press asks for Off when On shows, else for On; the small
// button's icon takes its state's colour (transparent for a state without one), the large one
// shows its state's face alone.
TEST_F(CarromMatchPanelsTest, AMicrophoneButtonAsksForOnUnlessOnShowsAndDrawsItsState) {
  auto* view = ShowMatch();
  ASSERT_TRUE(view && view->opponentMicButton() && view->playerMainMicButton());
  PlayerMicButton* small = view->opponentMicButton();
  std::vector<MicButtonState> asked;
  // The requests are collected instead of being carried out, so the test stands in for the owner
  // and decides itself when the state changes.
  small->Initialize([&](MicButtonState state) { asked.push_back(state); });
  auto* button = small->sceneObject()->FindComponent<engine::Button>();
  ASSERT_TRUE(button && small->colorState());
  struct Case {
    MicButtonState shown, asks;
    const char* colour;
  };
  const Case cases[] = {{MicButtonState::Default, MicButtonState::On, "#ffc940"},
                        {MicButtonState::Disabled, MicButtonState::On, "#5c6370"},
                        {MicButtonState::Off, MicButtonState::On, "#9aa0a6"},
                        {MicButtonState::On, MicButtonState::Off, "#27c97a"}};
  // The state is set before the click because it decides what is asked for. After the click it
  // must be unchanged: the button reports a wish and leaves the switching to its owner.
  for (const auto& c : cases) {
    small->SwitchState(c.shown);
    button->Click();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), c.asks) << static_cast<int>(c.shown);
    EXPECT_EQ(small->state(), c.shown) << "the owner switches it";
    EXPECT_EQ(small->colorState()->iconColor().ToHtmlRGB(), engine::Color::ParseHtml(c.colour)->ToHtmlRGB());
  }
  // Relies on the first entry being the one for Default; otherwise the check below would still
  // find a colour. The loop ended with On, so switching to Default is a real change of state.
  small->colorState()->_micIconStateColors.erase(small->colorState()->_micIconStateColors.begin());
  small->SwitchState(MicButtonState::Default);
  EXPECT_FLOAT_EQ(small->colorState()->iconColor().a, 0.0f) << "no colour for the state: transparent";

  PlayerMainMicButton* main = view->playerMainMicButton();
  std::vector<MicButtonState> mainAsked;
  main->Initialize(MicButtonState::Off, [&](MicButtonState state) { mainAsked.push_back(state); });
  auto* face = main->sceneObject()->FindComponent<MicButtonGraphicStateComponent>();
  ASSERT_TRUE(face && face->targetGraphic());
  EXPECT_EQ(face->targetGraphic()->name(), "_offImage");
  EXPECT_TRUE(face->targetGraphic()->isActive());
  EXPECT_FALSE(main->sceneObject()->FindChild("_onImage")->isActive());
  main->sceneObject()->FindComponent<engine::Button>()->Click();
  // The first click asked for On but changed nothing, so the test switches the button itself. That
  // is what makes the second click ask for Off.
  main->SwitchState(MicButtonState::On);
  main->sceneObject()->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(mainAsked, (std::vector<MicButtonState>{MicButtonState::On, MicButtonState::Off}));
  EXPECT_EQ(face->targetGraphic()->name(), "_onImage");
  EXPECT_FALSE(main->sceneObject()->FindChild("_offImage")->isActive());
  main->SwitchState(MicButtonState::Default);
  EXPECT_TRUE(main->sceneObject()->FindChild("_permissionBadge")->isActive()) << "the permission's sign";
}

TEST_F(CarromMatchPanelsTest, TheMatchShowsBothMicrophonesOffAndAWaitingRewardPulses) {
  auto* view = ShowMatch();
  ASSERT_TRUE(view);
  std::vector<MicMultiStateComponent*> microphones;
  view->topPanel()->sceneObject()->FindComponentsInChildren<MicMultiStateComponent>(microphones, true);
  ASSERT_EQ(microphones.size(), 2u);
  for (auto* microphone : microphones) {
    EXPECT_TRUE(microphone->sceneObject()->isActive()) << "off for the match";
    // This component marks the microphone as off, so it shows itself in that state and hides its
    // whole object once the state is On.
    microphone->ApplyState(Vorl::MiniGames::MicButtonState::On);
    EXPECT_FALSE(microphone->sceneObject()->isActive());
  }

  // The bets lobby's sample has one free reward ready: its count pulses, and stops whole.
  auto* lobby = Show<CarromBetsLobbyScreen>(CarromBetsLobbyShowParameters{"test", true});
  ASSERT_TRUE(lobby && lobby->view());
  auto* badge = lobby->view()->sceneObject()->FindChild("_dailyRewardBadge");
  ASSERT_TRUE(badge && badge->isActive());
  auto* pulse = badge->FindComponent<PulseImageComponent>();
  ASSERT_TRUE(pulse);
  EXPECT_TRUE(pulse->pulsing());
  Seconds(0.25f);
  auto* image = badge->FindComponent<engine::Image>();
  ASSERT_TRUE(image);
  EXPECT_LT(image->alpha(), 1.0f);
  // Called on the pulse component, not on the badge's object. The opacity must be back at 1
  // without a step, or the badge would stay faded at whatever point the pulse had reached.
  pulse->SetActive(false);
  EXPECT_FALSE(pulse->pulsing());
  EXPECT_FLOAT_EQ(image->alpha(), 1.0f);
}

// The stakes fly into the pot with their tokens: the pot fills, both stakes empty, and the match
// opens 4 s after the start, once.
TEST_F(CarromMatchPanelsTest, TheStakesFlyIntoThePotAndTheMatchOpensOnceAfterFourSeconds) {
  engine::SceneObject::Create("flying")->MakeComponent<Vorl::Widgets::FlyingItemsAnimator>();
  auto* screen = Show<CarromMatchmakingScreen>(CarromMatchmakingBetShowParameters{"test", nullptr});
  ASSERT_TRUE(screen && screen->view());
  engine::SceneObject* root = screen->view()->sceneObject();
  auto* panel = root->FindComponent<BetInfoPanel>();
  ASSERT_TRUE(panel);
  BetModel bet;
  bet.chargeValue = 500;
  bet.prizeValue = 950;
  int opened = 0;
  panel->AnimateBetOnStart(bet, nullptr, [&] { ++opened; });
  auto text = [root](const char* name) { return root->FindChild(name)->FindComponent<engine::Text>()->text(); };
  // Read before any step: the pot is set to 0 and the stake to its full 500 within the call that
  // starts the animation.
  EXPECT_EQ(text("_prizeAmountText"), "0");
  EXPECT_EQ(text("_playerTokensText"), "500");
  for (const char* side : {"_playerFlyingTokens", "_opponentFlyingTokens"}) {
    auto* tokens = root->FindChild(side)->FindComponent<SingleFlyingTokensComponent>();
    ASSERT_TRUE(tokens) << side;
    EXPECT_EQ(tokens->flightsStarted(), 5) << side;
  }
  Seconds(2.1f);
  // The pot ends on the bet's prizeValue of 950, not on the sum of the two stakes, which would be
  // 1000.
  EXPECT_EQ(text("_prizeAmountText"), "950");
  EXPECT_EQ(text("_opponentTokensText"), "0");
  EXPECT_EQ(opened, 0);
  // 4.1 s in all, just past the opening. The 3 s after it show that the callback is not repeated.
  Seconds(2.0f);
  EXPECT_EQ(opened, 1);
  Seconds(3);
  EXPECT_EQ(opened, 1);

  // Stopped (the screen hides): nothing opens.
  panel->AnimateBetOnStart(bet, nullptr, [&] { ++opened; });
  // Stopped before the first step, and the 5 s that follow are longer than the 4 s to the opening,
  // so the count stays at the 1 of the first run.
  panel->Stop();
  Seconds(5);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace vorltest

namespace vorltest {
namespace {

// Needs no screen: its test makes the prefab itself and destroys it at the end.
class SimpleSkeletalAnimationTest : public EngineTest {};

// A loop count of 0 loops, 3 plays three times and ends, an unknown name plays nothing and says
// which; one that plays whenever shown starts with its screen.
TEST_F(SimpleSkeletalAnimationTest, ZeroLoopsAPositiveCountPlaysThatManyTimesAndAnUnknownNameWarns) {
  // Made before the prefab, so that a warning logged as early as its creation is caught too.
  LogCapture log;
  auto* root = engine::Prefabs::Instantiate("SimpleSkeletalAnimationTestPanel", engine::Ui::canvas());
  ASSERT_TRUE(root);
  engine::Engine::Step();
  const auto skeleton = [&](const char* name) { return root->FindChild(name)->FindComponent<engine::SkeletonAnimation>(); };
  ASSERT_TRUE(skeleton("_looping") && skeleton("_thrice") && skeleton("_unknown"));
  // Gives null when nothing plays on the track, which is how the unknown name is checked further
  // down.
  const auto* looping = skeleton("_looping")->GetCurrent(0);
  ASSERT_TRUE(looping);
  EXPECT_EQ(looping->animation, "spin");
  EXPECT_TRUE(looping->loop);

  engine::SceneObject* thrice = root->FindChild("_thrice");
  EXPECT_FALSE(thrice->isActive());
  int ends = 0;
  skeleton("_thrice")->onComplete.AddListener([&](const std::string&) { ++ends; });
  thrice->FindComponent<Vorl::MiniGames::SimpleSkeletalAnimation>()->PlayAnimation();
  EXPECT_TRUE(thrice->isActive()) << "shown once it plays";
  // 150 steps are 2.5 s with two ends counted, so one play lasts about a second and the third is
  // under way. Another 120 steps leave ample time for a fourth play, which must not come.
  engine::Engine::Step(60 * 2 + 30);
  EXPECT_EQ(ends, 2);
  engine::Engine::Step(60 * 2);
  EXPECT_EQ(ends, 3) << "and no more";

  EXPECT_FALSE(skeleton("_unknown")->GetCurrent(0));
  EXPECT_TRUE(log.Contains("[SimpleSkeletalAnimation] Unable to find animation with given name: jump", engine::LogLevel::Warning));
  engine::SceneObject::Destroy(root);
}

}  // namespace
}  // namespace vorltest
