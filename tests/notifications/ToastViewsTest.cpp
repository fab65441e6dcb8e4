// The toast layer's views: the slide in and out, the flick that collapses a toast, the close
// button, and what each kind shows (player text plain).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "notifications/InGameNotificationController.h"
#include "notifications/InGameNotificationControllerView.h"
#include "notifications/InGameNotificationSetting.h"
#include "notifications/NotificationsShower.h"
#include "support/TestSupport.h"

namespace vorltest::notifications {
namespace {

using namespace Vorl;

// Checks what the toast views do on screen, with the real layer attached to the pipeline. A
// request goes through the controller as in the game, the shower tells the layer's view to appear
// or hide, and the tests then read the view's position, texts and input state. Input goes the
// other way: drags, taps and partner answers act on a view, and the shower's current kind tells
// whether the toast has ended. The layer has to be created before the controller, which receives
// it through its settings, and slides need stepped frames before a position can be checked.
class ToastViewsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    view = InGameNotificationControllerView::CreateLayer();
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs with a null
    // view or without a controller.
    ASSERT_NE(view, nullptr);
    controller = std::make_unique<InGameNotificationController>(
        InGameNotificationSettingBuilder::Standard(nullptr, nullptr, nullptr, nullptr, view));
    s = controller->settings();
  }
  void TearDown() override {
    // The controller's settings were built with the layer, so the controller is released before
    // the base fixture clears the engine.
    controller.reset();
    EngineTest::TearDown();
  }
  // Rounds to whole frames at 60 per second, so 0.3 s is 18 frames and 0.45 s is 27.
  static void Advance(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
  void Message(const std::string& name, const std::string& text) {
    auto p = std::make_shared<Profile>();
    p->userId = 5;
    p->firstName = name;
    controller->notificationCreator()->CreateNotification(
        NotificationBuilder::CreateNotificationSetting().AddSenderProfile(p).AddMessage(text).Build());
  }
  InGameNotificationControllerView* view = nullptr;
  std::unique_ptr<InGameNotificationController> controller;
  InGameNotificationSetting* s = nullptr;
};

TEST_F(ToastViewsTest, AToastSlidesInShowsItsTextPlainAndSlidesOut) {
  MessageNotificationView* toast = view->_messageNotificationView;
  ASSERT_NE(toast, nullptr);
  EXPECT_FALSE(toast->sceneObject()->isActive()) << "hidden from Init on";
  EXPECT_FLOAT_EQ(toast->positionY(), toast->hiddenY());
  auto* rect = engine::RectTransform::Of(toast->sceneObject());
  // The hidden place is one unit more than the toast's own height away, so no edge of it stays
  // visible.
  EXPECT_FLOAT_EQ(toast->hiddenY(), rect->height() + 1);
  // Both the name and the text carry markup, so the checks below would differ if either were
  // stripped or interpreted.
  Message("<b>Eve</b>", "<color=#f00>hi</color> :coin:");
  Advance(0.3);
  EXPECT_TRUE(toast->sceneObject()->isActiveInTree());
  EXPECT_FLOAT_EQ(toast->positionY(), 0);
  EXPECT_TRUE(toast->interactable());
  EXPECT_EQ(toast->_name->text(), "<b>Eve</b>");
  EXPECT_EQ(toast->_text->text(), "<color=#f00>hi</color> :coin:");
  EXPECT_FALSE(toast->_text->showsMarkup()) << "player text is shown as typed";
  // Together with the 0.3 s above this is 7.5 s, enough for the 7 s on display and the slide out.
  Advance(7.2);
  EXPECT_FALSE(toast->sceneObject()->isActive()) << "slid out after its display time";
  EXPECT_FLOAT_EQ(toast->positionY(), toast->hiddenY());
}

TEST_F(ToastViewsTest, AFlickCollapsesATossedToastAndTheCloseButtonEndsIt) {
  Message("Mia", "one");
  Message("Leo", "two");  // another sender: waits its turn
  Advance(0.3);
  MessageNotificationView* toast = view->_messageNotificationView;
  struct Drag {
    const char* name;
    float rise;
    double seconds;
    bool collapses;
  };
  // There are two ways to collapse: a short rise done quickly, or a slow one that passes half of
  // the toast. The middle drag is too slow for the first and too short for the second, so the
  // toast returns to its place.
  const Drag drags[] = {{"a quick flick", 25, 0.4, true}, {"a slow short drag", 15, 1.0, false}, {"a slow drag past half", 70, 1.0, true}};
  for (const Drag& d : drags) {
    SCOPED_TRACE(d.name);
    engine::PointerInput e;
    e.position = {0, 100};
    toast->OnCollapseBeginDrag(e);
    // The time between the begin and the end of the drag is what makes it quick or slow; the
    // position alone would not tell a flick from a drag.
    Advance(d.seconds);
    // First 10 units below the starting point, where the toast must hold at 0. The move that
    // follows is measured from the same start, so the first drag ends at 125.
    e.position = {0, 100 - 10};
    toast->OnCollapseDrag(e);
    EXPECT_FLOAT_EQ(toast->positionY(), 0) << "a toast is never pulled below its place";
    e.position = {0, 100 + d.rise};
    toast->OnCollapseDrag(e);
    toast->OnCollapseEndDrag(e);
    Advance(0.3);
    EXPECT_FLOAT_EQ(toast->positionY(), d.collapses ? toast->hiddenY() : 0);
    // Brings a collapsed toast back for the next drag. All three drags with their pauses take
    // about 4.5 s, so the message is still within its 7 s of display.
    toast->Show();
    Advance(0.3);
  }
  EXPECT_EQ(controller->shower()->currentProcessorType(), CurrentProcessorType::Message) << "a collapsed toast keeps its turn";
  ASSERT_NE(toast->closeButton(), nullptr);
  toast->closeButton()->Click();
  EXPECT_FALSE(toast->interactable()) << "the close button stops input at once";
  // No frame has passed since the first tap, so this one arrives while the toast is still on its
  // way out.
  toast->closeButton()->Click();
  EXPECT_EQ(controller->shower()->currentProcessorType(), CurrentProcessorType::None);
  Advance(0.45);
  EXPECT_EQ(toast->_text->text(), "two") << "the next toast slides in after the hide";
  EXPECT_TRUE(s->isProcessorsEmpty()) << "the second tap closed nothing more";
}

TEST_F(ToastViewsTest, TheVorlToastTellsThePairsOutcome) {
  struct Case {
    const char* name;
    std::vector<std::string> steps;  // "tap", "yes", "no", "my-no"
    std::string text;                // what the toast says after them
    bool closedAtOnce;
  };
  // A yes from both sides is announced and stays for a second, while any refusal closes at once
  // and leaves the info text as it was: "Waiting for an answer..." after a tap, empty without one.
  // A tap after the partner's no comes too late to change the text.
  const std::vector<Case> cases = {
      {"partner yes then tap", {"yes", "tap"}, "It was a mutual vorl!", false},
      {"tap then partner no", {"tap", "no"}, "Waiting for an answer...", true},
      {"tap while refused", {"no", "tap"}, "", true},
      {"my no on the room screen", {"my-no"}, "", true},
      {"tap then wait", {"tap"}, "Waiting for an answer...", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    auto p = std::make_shared<Profile>();
    p->userId = 9;
    p->firstName = "Sofia";
    controller->notificationCreator()->CreateNotification(
        NotificationBuilder::CreateNotificationSetting().AddSenderProfile(p).AddShowingDelay(10).Build());
    // Covers the 3.2 s pause and the slide in, but less than a second of display, so the timer
    // still reads its full 10 s.
    Advance(3.5);
    VorlNotificationView* toast = view->_vorlNotificationView;
    ASSERT_EQ(controller->shower()->currentProcessorType(), CurrentProcessorType::Vorl);
    EXPECT_EQ(toast->_timerText->text(), "10s");
    for (const std::string& step : c.steps) {
      if (step == "tap") toast->_vorlButton->Click();
      if (step == "yes") controller->notificationBridge()->ProvidePartnerVorlAnswer(PlayerAnswer::Yes);
      if (step == "no") controller->notificationBridge()->ProvidePartnerVorlAnswer(PlayerAnswer::No);
      if (step == "my-no") controller->notificationBridge()->ProvideMyVorlAnswer(PlayerAnswer::No);
    }
    EXPECT_EQ(toast->_infoText->text(), c.text);
    // Compared before any frame is stepped, so a refusal must have ended the toast inside the
    // answer call itself.
    EXPECT_EQ(controller->shower()->currentProcessorType() == CurrentProcessorType::None, c.closedAtOnce);
    // Just over the second for which the mutual result stays readable.
    Advance(1.1);
    if (c.text == "It was a mutual vorl!") { EXPECT_EQ(controller->shower()->currentProcessorType(), CurrentProcessorType::None) << "closed 1 s later"; }
  }
}

// What the finger does below and on the toast layer, through the window's real pointer events: the
// layer's empty area takes nothing, so a drag under it reaches the screen below; a toast itself
// still takes its drags and taps.
class ScreenDragRecorder : public engine::Component,
                           public engine::IDragStartReceiver,
                           public engine::IDragReceiver,
                           public engine::IDragEndReceiver {
 public:
  void OnBeginDrag(engine::PointerInput&) override { events.push_back("begin"); }
  void OnDrag(engine::PointerInput&) override { events.push_back("drag"); }
  void OnEndDrag(engine::PointerInput&) override { events.push_back("end"); }
  // Kept in arrival order, so a test can check the sequence of a drag as well as its presence.
  std::vector<std::string> events;
};

// Corners 0 and 2 lie diagonally opposite, so their average is the centre: (0, 0) and (100, 40)
// give (50, 20).
engine::Vector2 CentreOf(engine::SceneObject* object) {
  const auto corners = engine::RectTransform::Of(object)->worldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// Steps a frame after each move, so the drag takes time as a real one does. A move of -120 in 4
// steps visits -30, -60, -90 and -120, and the finger is lifted at that last point.
void FingerDrag(engine::Vector2 from, engine::Vector2 by, int steps) {
  engine::PointerEvents::SendPointerDown(from);
  for (int i = 1; i <= steps; ++i) {
    engine::PointerEvents::SendPointerMove({from.x + by.x * i / steps, from.y + by.y * i / steps});
    engine::Engine::Step(1, engine::Engine::kFrameTime);
  }
  engine::PointerEvents::SendPointerUp({from.x + by.x, from.y + by.y});
}

TEST_F(ToastViewsTest, TheLayersEmptyAreaLetsTheFingerThroughAndAToastTakesItsOwn) {
  engine::SceneObject* screen = engine::SceneObject::Create("Screen", engine::Ui::canvas());
  screen->MakeComponent<engine::RectTransform>()->FillParent();
  screen->MakeComponent<engine::Image>();
  auto* recorder = screen->MakeComponent<ScreenDragRecorder>();
  // The screen has to lie behind the toast layer; in front of it, it would take the toast's drags
  // and taps itself.
  screen->MoveToBack();
  Step(2);
  const engine::Vector2 middle{engine::Ui::canvasWidth() / 2, engine::Ui::canvasHeight() / 2};
  EXPECT_EQ(engine::PointerEvents::RaycastObject(middle), screen) << "the layer's empty area is looked through";
  FingerDrag(middle, {0, -120}, 4);
  // Four moves give one begin and three drags, because the first move is used up in starting the
  // drag.
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"begin", "drag", "drag", "drag", "end"}));

  Message("Mia", "one");
  Advance(0.3);
  MessageNotificationView* toast = view->_messageNotificationView;
  ASSERT_FLOAT_EQ(toast->positionY(), 0);
  // Forgets the drag on the empty area, so anything recorded from here on would have leaked
  // through the toast.
  recorder->events.clear();
  const engine::Vector2 onToast = CentreOf(toast->sceneObject());
  ASSERT_NE(engine::PointerEvents::RaycastObject(onToast), screen) << "the toast is over the screen";
  // 60 units upward within three frames, quick enough to count as a flick.
  FingerDrag(onToast, {0, 60}, 3);
  Advance(0.3);
  EXPECT_TRUE(recorder->events.empty()) << "a drag on the toast stays with it";
  EXPECT_FLOAT_EQ(toast->positionY(), toast->hiddenY()) << "an upward flick collapsed the toast";

  // The close button moves with its toast, so the toast must be back in place before the button's
  // centre is a point that can be tapped.
  toast->Show();
  Advance(0.3);
  ASSERT_NE(toast->closeButton(), nullptr);
  engine::Ui::TapAt(CentreOf(toast->closeButton()->sceneObject()));
  EXPECT_EQ(controller->shower()->currentProcessorType(), CurrentProcessorType::None) << "the tap on the toast closed it";
  EXPECT_TRUE(recorder->events.empty());
  // The screen hangs on the canvas and not on the fixture, so the test removes it itself and steps
  // a frame afterwards. The recorder goes with it and must not be read after this.
  engine::SceneObject::Destroy(screen);
  Step();
}

}  // namespace
}  // namespace vorltest::notifications
