// The small shared components: the matchmaking timer, the progress text, date lines, the
// animated helpers and the input and layout helpers, on the stepped clock.
#include <gtest/gtest.h>

#include <cmath>

#include "core/utils/text/DateTime.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "platform/SoftKeyboard.h"
#include "support/TestSupport.h"
#include "ui/widgets/effects/AnimatedComponents.h"
#include "ui/widgets/InputLayoutComponents.h"
#include "social/messages/CrossDateWidget.h"
#include "social/messages/PersonalDialogMessageData.h"
#include "ui/lobby/components/SmallTimers.h"
#include "ui/widgets/timers/EventBannerWithTimer.h"
#include "ui/widgets/TimerBase.h"
#include "engine/ui/Prefab.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/widgets/player/SmallButtons.h"

namespace {

using namespace Vorl::UI;
using Vorl::Utils::DateTime;

// Fixture for components that need a scene and a clock but no player state. Time moves only when a
// test steps frames, so timers and animations give the same result on every run. Rect and With
// build small object trees in code in place of prefabs.
class SharedComponentsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    start = DateTime::FromCivil(2026, 5, 1, 12, 0, 0, Vorl::Utils::DateTimeKind::Local);
    // The clock is a fixed noon plus the engine's time, in ticks of 100 ns: after 2.5 stepped
    // seconds it reads start plus 25,000,000 ticks.
    Vorl::Widgets::TimerBase::SetClockForTests([this] { return start.AddTicks(static_cast<int64_t>(engine::Time::time() * 1e7)); });
  }
  void TearDown() override {
    // The clock function captures this fixture, so it is removed before the fixture is destroyed.
    Vorl::Widgets::TimerBase::SetClockForTests(nullptr);
    EngineTest::TearDown();
  }
  // Creates a sized object under the given parent, or straight under the canvas when the parent is
  // null. Many components here are never handed their children, so tests give those children the
  // names the component expects and create them before the component itself.
  static engine::RectTransform* Rect(const char* name, engine::SceneObject* parent, engine::Vector2 size) {
    auto* o = engine::SceneObject::Create(name, parent ? parent : engine::Ui::canvas());
    auto* rt = o->MakeComponent<engine::RectTransform>();
    rt->SetSize(size);
    return rt;
  }
  template <class T>
  static T* With(engine::RectTransform* rt) {
    return rt->sceneObject()->MakeComponent<T>();
  }
  DateTime start;
};

TEST_F(SharedComponentsTest, MatchmakingTimerTicksEverySecondAndStopsToZero) {
  auto* rt = Rect("Timer", nullptr, {200, 40});
  auto* textRt = Rect("_timerText", rt->sceneObject(), {200, 40});
  auto* text = With<engine::Text>(textRt);
  text->SetText("--:--");
  auto* timer = With<FindMatchTimer>(rt);
  int ticks = 0;
  timer->onTick.Add([&] { ++ticks; });

  timer->StartTimer();
  // Half a second of running is too short for a first tick. The two seconds stepped after
  // StopTimer then show that no tick is left pending.
  Step(50, 0.01f);
  timer->StopTimer();
  Step(200, 0.01f);
  EXPECT_EQ(text->text(), "--:--") << "stopped within a second it never writes";
  EXPECT_EQ(ticks, 0);

  struct Case {
    int seconds;
    const char* text;
  };
  timer->StartTimer();
  int elapsed = 0;
  // Under an hour the text is minutes and seconds, so 75 s reads 01:15. From an hour on it is
  // hours and minutes: 3700 s is 1 h 1 min 40 s and reads 01:01. elapsed lives outside the loop,
  // so the second row steps only the remaining 3625 seconds.
  for (const Case c : {Case{75, "01:15"}, Case{3700, "01:01"}}) {
    for (; elapsed < c.seconds; ++elapsed) Step(1, 1.0f);
    EXPECT_EQ(text->text(), c.text) << c.seconds;
  }
  EXPECT_EQ(ticks, 3700);
  // The timer's object is switched off here, and one more second must still be counted.
  rt->sceneObject()->SetActive(false);
  Step(1, 1.0f);
  EXPECT_EQ(ticks, 3701) << "it keeps counting while hidden";
  timer->StopTimer();
  EXPECT_EQ(timer->timePassed().ticks, 0);
}

TEST_F(SharedComponentsTest, ProgressTextReadsCurrentOfMaximumAndFillsToTheEnd) {
  struct Case {
    int min, max, current;
    float fill;
    const char* text;
  };
  // The fill is the share of the way from minimum to maximum: for 5, 15 and 10 it is (10 - 5) /
  // (15 - 5) = 0.5, while the text leaves the minimum out. Past the maximum the fill stops at 1
  // but the text keeps the real 12. An empty range such as 3 to 3 gives 0 instead of a division by
  // zero.
  const Case cases[] = {{0, 10, 10, 1, "10/10"}, {0, 10, 12, 1, "12/10"}, {5, 15, 10, 0.5f, "10/15"},
                        {0, 10, 0, 0, "0/10"},   {3, 3, 1, 0, "1/3"}};
  auto* rt = Rect("Progress", nullptr, {300, 40});
  auto* textRt = Rect("_progressText", rt->sceneObject(), {300, 40});
  auto* text = With<engine::Text>(textRt);
  auto* widget = With<ProgressWithText>(rt);
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(ProgressWithText::Fill(c.min, c.max, c.current), c.fill) << c.text;
    widget->Init(c.min, c.max, c.current);
    EXPECT_EQ(text->text(), c.text);
  }
}

TEST_F(SharedComponentsTest, ADateWidgetShowsOnlyDateLines) {
  auto* rt = Rect("Date", nullptr, {300, 40});
  auto* text = With<engine::Text>(Rect("_dateTxt", rt->sceneObject(), {300, 40}));
  auto* widget = With<CrossDateWidget>(rt);
  widget->SetupData(std::make_shared<CrossDateData>("12 May"));
  EXPECT_EQ(text->text(), "12 May");
  struct OtherLine : Vorl::Chat::ChatMessageDataBase {
    std::string type() const override { return "Text"; }
  };
  // Neither a line of another kind nor null may clear or change the text, so the date set earlier
  // has to survive both calls.
  widget->SetupData(std::make_shared<OtherLine>());
  widget->SetupData(nullptr);
  EXPECT_EQ(text->text(), "12 May");
  EXPECT_EQ(CrossDateData().type(), "MsgDate");
}

TEST_F(SharedComponentsTest, AnEventBannerRunsItsActionAndShowsItsMarker) {
  auto* rt = Rect("Banner", nullptr, {300, 100});
  auto* alert = Rect("_alertIcon", rt->sceneObject(), {20, 20})->sceneObject();
  auto* banner = With<EventBannerWithTimer>(rt);
  int pressed = 0;
  // Pressed before Initialize there is no action to run, and the press must pass without effect.
  // Of the three presses only the one between the two Initialize calls counts, because the second
  // call replaces the action with none.
  banner->OnPressed();
  banner->Initialize(start.AddSeconds(60), [&] { ++pressed; }, false);
  EXPECT_FALSE(alert->isActive());
  banner->OnPressed();
  banner->Initialize(start.AddSeconds(60), nullptr, true);
  banner->OnPressed();
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(alert->isActive());
}

TEST_F(SharedComponentsTest, ExpansionReachesItsEndForAnyStepCount) {
  auto* rt = Rect("Panel", nullptr, {100, 100});
  auto* c = With<ExpandableComponent>(rt);
  c->_collapsedOffsetMaxValue = {0, 0};
  c->_expandedOffsetMaxValue = {0, 200};
  for (int steps : {10, 15, 7, 1}) {
    // n steps give n + 1 parameters, from exactly 0 to exactly 1. Adding 1/n over and over would
    // gather rounding errors, and the panel could stop just short of its expanded size.
    c->_steps = steps;
    const auto ts = c->StepParameters();
    ASSERT_EQ(ts.size(), static_cast<size_t>(steps + 1)) << steps;
    EXPECT_FLOAT_EQ(ts.front(), 0);
    EXPECT_FLOAT_EQ(ts.back(), 1) << "a running sum of 1/" << steps << " could stop short of the end";
  }
  c->_steps = 10;
  c->_duration = 1;
  Step();
  c->Expand();
  // 1.2 seconds of frames for a duration of 1, so the expansion has surely ended.
  Step(120, 0.01f);
  EXPECT_FLOAT_EQ(rt->offsetMax().y, 200) << "expanded all the way";
  c->easing = ExpandableComponent::Easing::Quintic;
  c->Apply(ExpandType::Collapse, 0.5f);
  // The quintic ease-out of 0.5 is 1 - 0.5^5 = 0.96875, which puts the top offset at 193.75. The
  // eased value counts from the collapsed end even during a collapse, so halfway through the panel
  // is still almost fully open.
  EXPECT_FLOAT_EQ(rt->offsetMax().y, 200 * (1 - 1.0f / 32)) << "ease-out of the collapse's 0.5";
}

TEST_F(SharedComponentsTest, ColourDriftStepsInWholeChannelValues) {
  const auto c = [](int r, int g, int b) { return engine::Color::FromBytes(r, g, b); };
  struct Case {
    engine::Color from, to;
    float fraction;
    engine::Color result;
  };
  // Each channel moves by the given fraction of the remaining way and drops what follows the
  // point: half of 0 to 255 is 127.5 and becomes 127. From 100 to 101 the half step gives 100.5,
  // which falls back to 100, so a fraction below 1 never closes the last unit. A fraction of 1
  // lands on the target.
  const Case cases[] = {
      {c(100, 0, 0), c(101, 0, 0), 0.5f, c(100, 0, 0)},  // truncated: stuck a step short
      {c(0, 0, 0), c(200, 100, 255), 0.5f, c(100, 50, 127)},
      {c(200, 0, 0), c(0, 0, 0), 0.25f, c(150, 0, 0)},
      {c(10, 20, 30), c(40, 50, 60), 1.0f, c(40, 50, 60)},
  };
  for (const auto& k : cases) EXPECT_EQ(ColorChanger::Step(k.from, k.to, k.fraction), k.result) << k.fraction;

  auto* rt = Rect("Tint", nullptr, {10, 10});
  auto* image = With<engine::Image>(rt);
  // Kept inactive while the changer is added and its colours are set, so that it first wakes with
  // its settings complete.
  rt->sceneObject()->SetActive(false);
  auto* changer = With<ColorChanger>(rt);
  changer->_startColor = c(100, 0, 0);
  changer->_endColor = c(101, 0, 0);
  changer->_swapColorSpeed = 1;
  rt->sceneObject()->SetActive(true);
  // The drift towards the end colour meets the one-unit gap from the table above: the image stays
  // at 100 and the routine goes on. ShowColor(true) then aims at the start colour, which the image
  // already has, so it can finish.
  changer->ShowColor(false);
  Step(30, 0.1f);
  EXPECT_EQ(image->color(), c(100, 0, 0));
  EXPECT_TRUE(changer->isRunning()) << "it keeps running until the next ShowColor";
  changer->ShowColor(true);
  Step(2, 0.1f);
  EXPECT_FALSE(changer->isRunning()) << "already there: it ends";
}

TEST_F(SharedComponentsTest, SideScrollingTextPausesAtBothEnds) {
  auto* frame = Rect("Frame", nullptr, {100, 30});
  auto* textRt = Rect("_textRt", frame->sceneObject(), {100, 30});
  textRt->SetAnchoredPosition({0, 0});
  auto* view = With<AnimatedMoveTextView>(frame);
  view->Initialize();
  EXPECT_FALSE(view->isMoving()) << "a text as wide as its frame stays";
  textRt->SetSize({110, 30});
  view->_speed = 1;
  view->Initialize();
  ASSERT_TRUE(view->isMoving());
  // 2.9 seconds, just inside the pause at the start, so the text must not have moved yet.
  Step(290, 0.01f);
  EXPECT_FLOAT_EQ(textRt->anchoredPosition().x, 0) << "3 s at the start";
  // The first frames use up the rest of the pause. The limit is -12, and the text stops at the
  // first step beyond it, which is -13; the frames left over already belong to the pause at the
  // end.
  Step(20, 0.05f);  // 13 steps of 1 to just past -(110 - (100 - 2))
  const float end = textRt->anchoredPosition().x;
  EXPECT_FLOAT_EQ(end, -13.0f);
  Step(40, 0.05f);
  EXPECT_FLOAT_EQ(textRt->anchoredPosition().x, end) << "then it waits at the end";
  Step(20, 0.05f);
  EXPECT_FLOAT_EQ(textRt->anchoredPosition().x, 0) << "and starts over";
  view->Clear();
  EXPECT_FALSE(view->isMoving());
}

TEST_F(SharedComponentsTest, SideScrollingTextStartsAtTheFramesLeftEdgeWithItsWordsWidth) {
  auto* frame = Rect("Frame", nullptr, {200, 30});
  auto* textRt = Rect("_textRt", frame->sceneObject(), {40, 30});
  // With centred anchors a width of 40 at -80 puts the left edge at -100, which is the left edge
  // of a frame 200 wide.
  textRt->SetAnchoredPosition({-80, 0});  // its left edge on the frame's
  auto* words = With<engine::Text>(Rect("Words", textRt->sceneObject(), {40, 30}));
  words->SetText("Room 5");
  auto* view = With<AnimatedMoveTextView>(frame);
  view->Initialize();
  ASSERT_GT(words->preferredWidth(), 0);
  // The text takes the width of its words in place of the 40 it was given. Its left edge must
  // still be at 0, so the position is corrected along with the width.
  EXPECT_FLOAT_EQ(textRt->width(), words->preferredWidth()) << "as wide as its words";
  EXPECT_FLOAT_EQ(textRt->rectInParent().x, 0);
  EXPECT_FALSE(view->isMoving());

  // The buttons beside the frame come and go; a showing since keeps the text at the left edge.
  for (float frameWidth : {260.0f, 140.0f, 200.0f}) {
    // Each round clears, resizes the frame and initializes again. A centred text would drift by
    // half the change, 30 units when the frame grows from 200 to 260, unless its position is
    // worked out afresh every time.
    view->Clear();
    frame->SetSize({frameWidth, 30});
    view->Initialize();
    EXPECT_FLOAT_EQ(textRt->rectInParent().x, 0) << frameWidth;
    EXPECT_FALSE(view->isMoving()) << frameWidth;
  }

  // A longer title set since takes its own width, and scrolls.
  view->Clear();
  // The words are longer than the frame, so the same view that stood still for the short title now
  // has to scroll.
  words->SetText("An evening of songs, stories and a quiz at nine o'clock for everyone");
  view->Initialize();
  EXPECT_FLOAT_EQ(textRt->width(), words->preferredWidth());
  EXPECT_GT(textRt->width(), frame->width());
  EXPECT_TRUE(view->isMoving());
  view->Clear();
}

TEST_F(SharedComponentsTest, BackgroundSwitchShowsOneOfFour) {
  auto* root = Rect("Backs", nullptr, {100, 100});
  engine::SceneObject* backs[4];
  const char* names[] = {"left", "center1", "center2", "right"};
  for (int i = 0; i < 4; ++i) {
    backs[i] = Rect(names[i], root->sceneObject(), {100, 100})->sceneObject();
    // A faint start value makes the check on alpha meaningful: SetBackground must bring all four
    // back to 1, the hidden ones included.
    backs[i]->MakeComponent<engine::OpacityGroup>()->SetAlpha(0.2f);
  }
  auto* helper = With<BackgroundSwitchHelper>(root);
  // Indexes count from 1, so 1 to 4 pick the four objects in the order of names. 0 and 7 match
  // none of them and leave every background hidden.
  for (int index : {1, 2, 3, 4, 0, 7}) {
    helper->SetBackground(index);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(backs[i]->isActive(), index == i + 1) << index << " " << names[i];
      EXPECT_FLOAT_EQ(backs[i]->FindComponent<engine::OpacityGroup>()->alpha(), 1);
    }
  }
}

TEST_F(SharedComponentsTest, APopUpHidesAtTheFirstTouchThenIgnoresTouches) {
  auto* rt = Rect("Pop", nullptr, {50, 50});
  auto* pop = With<ScaleFadeComponent>(rt);
  pop->Show({100, 100, 0});
  Step(30, 0.02f);
  EXPECT_FLOAT_EQ(rt->localScale().x, 1);
  // Set once the pop-up has fully appeared. The first touch uses the flag up, so a later Show
  // gives a pop-up that ignores touches until the flag is set again.
  pop->_isHideOnClick = true;
  engine::Ui::TapAt({400, 400});
  Step(30, 0.02f);
  EXPECT_FALSE(rt->sceneObject()->isActive());
  EXPECT_FALSE(pop->_isHideOnClick);
  pop->Show({100, 100, 0});
  Step(30, 0.02f);
  engine::Ui::TapAt({400, 400});
  Step(5, 0.02f);
  EXPECT_TRUE(rt->sceneObject()->isActive()) << "no longer hidden by touches";
  // Hides at once: no frame is stepped between this call and the check.
  pop->Dispose();
  EXPECT_FALSE(rt->sceneObject()->isActive());
}

TEST_F(SharedComponentsTest, LongPressTapAndMovedPress) {
  auto* rt = Rect("Button", nullptr, {100, 100});
  auto* button = With<ButtonWithLongTap>(rt);
  int taps = 0, longTaps = 0;
  button->onTap.Add([&] { ++taps; });
  button->onLongTap.Add([&] { ++longTaps; });
  struct Case {
    const char* name;
    float holdSeconds;
    engine::Vector2 release;
    bool exitFirst;
    int taps, longTaps;
  };
  // A press held for a second counts as a long tap and gives no ordinary tap. Moving 10 units
  // cancels both. In the last row the pointer leaves at once, so 1.5 seconds of holding bring no
  // long tap, but the release at (3, 4) is only 5 units from the press and still counts as a tap.
  const Case cases[] = {
      {"short tap", 0.2f, {0, 0}, false, 1, 0},
      {"held 1 s", 1.1f, {0, 0}, false, 0, 1},
      {"moved by the drag threshold", 0.2f, {10, 0}, false, 0, 0},
      {"left early, released near", 1.5f, {3, 4}, true, 1, 0},
  };
  for (const auto& c : cases) {
    // The counters start again for each row while the button is reused, so a press must leave
    // nothing behind that affects the next one.
    taps = longTaps = 0;
    button->OnPointerDown({0, 0});
    if (c.exitFirst) button->OnPointerExit();
    Step(static_cast<int>(c.holdSeconds / 0.05f), 0.05f);
    button->OnPointerUp(c.release);
    EXPECT_EQ(taps, c.taps) << c.name;
    EXPECT_EQ(longTaps, c.longTaps) << c.name;
  }
}

TEST_F(SharedComponentsTest, KeyboardShrinksThePanelByItsHeightAndTheMargin) {
  auto* rt = Rect("Panel", nullptr, {300, 600});
  auto* listener = With<MobileKeyboardListener>(rt);
  listener->_uiRectangle = rt;
  Step();
  struct Case {
    int manual;
    float height;
  };
  // The margin of 20 is taken off only when there is a height to make room for: 1 gives 600 - 1 -
  // 20 = 579 and 250 gives 330, but 0 leaves the full 600.
  for (const Case c : {Case{0, 600}, Case{1, 579}, Case{250, 330}}) {
    listener->SetManuallyChange(c.manual);
    Step();
    EXPECT_FLOAT_EQ(rt->height(), c.height) << c.manual;
  }
  // Ends the manual height, so the panel follows the device's keyboard again, which is closed at
  // this point.
  listener->CancelManualChanging();
  Step();
  EXPECT_FLOAT_EQ(rt->height(), 600) << "no keyboard open";
  // The device's keyboard lifts the panel by its height in canvas units.
  const float aspect = engine::Ui::windowHeight() > 0 ? engine::Ui::canvasHeight() / static_cast<float>(engine::Ui::windowHeight()) : 1.0f;
  platform::SoftKeyboard::ReportKeyboardHeight(200);
  Step();
  // The keyboard reports window units, so 200 is scaled to the canvas and rounded before the
  // margin comes off. With a ratio of 1 the panel would be 380 high.
  EXPECT_FLOAT_EQ(rt->height(), 600 - std::nearbyint(200 * aspect) - 20);
  platform::SoftKeyboard::ReportKeyboardHeight(0);
  Step();
  EXPECT_FLOAT_EQ(rt->height(), 600) << "the keyboard closed";
}

TEST_F(SharedComponentsTest, GridFillsRowsAndLeavesTheRestWhereTheyAre) {
  auto* root = Rect("Grid", nullptr, {300, 300});
  auto* grid = With<VerticalGridLayout>(root);
  grid->_columnCount = 3;
  // Two rows of three columns hold six items, while eight are handed in below. Items fill the
  // first row before the second, so item 3 opens row 1, and items 6 and 7 stay under the pool,
  // their old parent.
  grid->_horizontalContainers = {Rect("row0", root->sceneObject(), {300, 50}), Rect("row1", root->sceneObject(), {300, 50})};
  auto* pool = Rect("pool", nullptr, {10, 10})->sceneObject();
  std::vector<engine::SceneObject*> children;
  for (int i = 0; i < 8; ++i) children.push_back(Rect("c", pool, {10, 10})->sceneObject());
  grid->Initialize(children);
  EXPECT_EQ(grid->_horizontalContainers[0]->sceneObject()->children().size(), 3u);
  EXPECT_EQ(grid->_horizontalContainers[1]->sceneObject()->children().size(), 3u);
  EXPECT_EQ(children[6]->parent(), pool);
  EXPECT_EQ(children[7]->parent(), pool);
  EXPECT_EQ(children[3]->parent(), grid->_horizontalContainers[1]->sceneObject());
}

}  // namespace

namespace {

// The smallest concrete task item: it has no products to show, so there are no prizes to fly
// before it slides out.
class TaskItem : public Vorl::UI::AnimatedMoveTaskBase {
 protected:
  std::vector<ProductView> GetProductsView() override { return {}; }
};

TEST_F(SharedComponentsTest, ATaskItemWithoutRewardsSlidesOutAtOnceAndHides) {
  auto* root = Rect("Task", nullptr, {300, 80});
  auto* container = Rect("_animatedContainer", root->sceneObject(), {300, 80});
  container->SetAnchoredPosition({0, 0});
  // Gives the scene a prize animator, so that the early slide is explained by the empty product
  // list and not by a missing animator.
  auto* animatorObject = engine::SceneObject::Create("Prizes", engine::Ui::canvas());
  animatorObject->MakeComponent<engine::RectTransform>();
  animatorObject->MakeComponent<Vorl::Widgets::FlyingPrizesAnimator>();
  auto* item = With<TaskItem>(root);
  int completed = 0;
  item->PlayRewardRemoveAnimation([&] { ++completed; });
  // After 0.4 seconds the slide only has to be under way. The 0.8 seconds that follow finish it at
  // -300, one full container width to the left, where the item hides itself and reports completion
  // once.
  Step(20, 0.02f);
  EXPECT_LT(container->anchoredPosition().x, 0.0f) << "the slide started without waiting for flights";
  Step(40, 0.02f);
  EXPECT_FLOAT_EQ(container->anchoredPosition().x, -300);
  EXPECT_FALSE(root->sceneObject()->isActive());
  EXPECT_EQ(completed, 1);
  // Puts the container back at its place so that the item can be used again after having slid out.
  item->SetToDefaultState();
  EXPECT_FLOAT_EQ(container->localPosition().x, 0);
}

}  // namespace

namespace {

TEST_F(SharedComponentsTest, APagerTakesItsPagesHeightAndStopsResizingThere) {
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/HorizontalPager", engine::Ui::canvas());
  Step();
  auto* pager = root->FindChild("_pager")->FindComponent<Vorl::Widgets::HorizontalPager>();
  ASSERT_NE(pager, nullptr);
  auto* scroll = engine::RectTransform::Of(root->FindChild("_pager"));
  const float pageHeight = engine::RectTransform::Of(root->FindChild("page1"))->height();
  // If the viewport already had the page's height, the checks below would pass without any
  // resizing, so the sample has to differ at the start.
  ASSERT_NE(scroll->height(), pageHeight) << "the sample's pages are shorter than their viewport";
  auto* resizer = root->MakeComponent<Vorl::UI::ScrollHeightResizer>();
  resizer->_horizontalPager = pager;
  Step();
  EXPECT_FLOAT_EQ(scroll->height(), pageHeight) << "the first page's height at once";
  // The page change is announced by hand, without a swipe. It starts a resize even though the
  // height is already right, and the resize has to end by itself within the stepped frames instead
  // of running on.
  pager->onPageChanged.Invoke(1);
  EXPECT_TRUE(resizer->isResizing());
  Step(120);
  EXPECT_FLOAT_EQ(scroll->height(), pageHeight);
  EXPECT_FALSE(resizer->isResizing()) << "pages as wide as the viewport: it stops once there";
}

}  // namespace
