// Real pointer input through the window: drags reach the drag handlers of scene objects, scroll
// areas follow the finger, a drag one cannot take goes on to an ancestor, a tap still clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiInternal.h"
#include "engine/ui/UiLayout.h"
#include "support/TestSupport.h"

namespace {

using engine::PointerEvents;
using engine::Vector2;

class Recorder : public engine::Component,
                 public engine::IDragPrepareReceiver,
                 public engine::IDragStartReceiver,
                 public engine::IDragReceiver,
                 public engine::IDragEndReceiver,
                 public engine::IScrollHandler {
 public:
  void OnInitializePotentialDrag(engine::PointerInput&) override { events.push_back("potential"); }
  void OnBeginDrag(engine::PointerInput& e) override {
    events.push_back("begin");
    if (handOver) e.pointerDrag = sceneObject()->parent();
  }
  void OnDrag(engine::PointerInput& e) override { events.push_back("drag " + std::to_string(static_cast<int>(e.delta.x))); }
  void OnEndDrag(engine::PointerInput&) override { events.push_back("end"); }
  void OnScroll(engine::PointerInput&) override { events.push_back("scroll"); }
  std::vector<std::string> events;
  bool handOver = false;
};

class PointerEventsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::Prefabs::Instantiate("Widgets/hdpi/PointerDragTest", engine::Ui::canvas());
    ASSERT_NE(root, nullptr);
    engine::RectTransform::Of(root)->SetAnchoredPosition({0, 0});
    Step(2);
    outer = root->FindChild("outer")->FindComponent<engine::ScrollPane>();
    inner = root->FindChild("inner")->FindComponent<engine::ScrollPane>();
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
  }
  // The centre of an object in canvas units.
  Vector2 At(const std::string& name) {
    const auto corners = engine::RectTransform::Of(root->FindChild(name))->worldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  // A finger going down at `from`, moving in `steps` even moves by `by`, and lifting.
  static void Drag(Vector2 from, Vector2 by, int steps = 5) {
    PointerEvents::SendPointerDown(from);
    for (int i = 1; i <= steps; ++i)
      PointerEvents::SendPointerMove({from.x + by.x * i / steps, from.y + by.y * i / steps});
    PointerEvents::SendPointerUp({from.x + by.x, from.y + by.y});
  }
  engine::SceneObject* root = nullptr;
  engine::ScrollPane* outer = nullptr;
  engine::ScrollPane* inner = nullptr;
};

TEST_F(PointerEventsTest, ScrollAreasFollowTheFingerAndHandOnADragAlongTheOtherAxis) {
  struct Case {
    const char* name;
    Vector2 by;
    Vector2 inner, outer;  // content positions after the drag
  };
  const Case cases[] = {
      {"an upward drag scrolls the vertical list", {0, 120}, {0, 120}, {0, 0}},
      {"a leftward drag goes on to the horizontal strip", {-150, 0}, {0, 0}, {-150, 0}},
      {"a tiny move is no drag", {0, 6}, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    inner->SetContentPosition({0, 0});
    outer->SetContentPosition({0, 0});
    int begins = 0, ends = 0;
    auto b = inner->onBeginDrag.AddListener([&] { ++begins; });
    auto e = inner->onEndDrag.AddListener([&] { ++ends; });
    Drag(At("inner"), c.by);
    EXPECT_NEAR(inner->contentPosition().y, c.inner.y, 0.5f) << c.name;
    EXPECT_NEAR(outer->contentPosition().x, c.outer.x, 0.5f) << c.name;
    EXPECT_EQ(begins, ends) << c.name;
    EXPECT_EQ(begins, c.inner.y != 0 ? 1 : 0) << c.name;
    EXPECT_FALSE(PointerEvents::isDragging());
    inner->onBeginDrag.RemoveListener(b);
    inner->onEndDrag.RemoveListener(e);
  }
}

TEST_F(PointerEventsTest, AHandlerTakesTheDragFromTheAreaBehindItOrHandsItOn) {
  auto* recorder = root->FindChild("row")->MakeComponent<Recorder>();
  Drag(At("inner"), {0, 100}, 2);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"potential", "begin", "drag 0", "end"}));
  EXPECT_NEAR(inner->contentPosition().y, 0, 0.5f) << "the list behind the handler stays";

  recorder->events.clear();
  recorder->handOver = true;
  Drag(At("inner"), {0, 100}, 2);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"potential", "begin"})) << "handed on, the rest goes up";
  EXPECT_NEAR(inner->contentPosition().y, 100, 0.5f) << "the list took it over, the whole way from the press";
}

TEST_F(PointerEventsTest, ATapClicksButADragStartingOnTheButtonDoesNot) {
  auto* button = root->FindChild("button")->FindComponent<engine::Button>();
  ASSERT_NE(button, nullptr);
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  auto* catcher = root->FindChild("catcher")->MakeComponent<Recorder>();
  engine::Ui::TapAt(At("button"));
  EXPECT_EQ(clicks, 1);
  // The button sits on the catcher's parent, so its drags go to no handler: it still clicks.
  Drag(At("button"), {0, 4}, 2);
  EXPECT_EQ(clicks, 2) << "a move under the threshold is still a tap";
  button->sceneObject()->SetParent(catcher->sceneObject());
  Step();
  Drag(At("button"), {0, 60}, 3);
  EXPECT_EQ(clicks, 2) << "once a drag began the finger is the drag's";
  ASSERT_FALSE(catcher->events.empty()) << "the drag never reached its handler";
  EXPECT_EQ(catcher->events.back(), "end");
}

TEST_F(PointerEventsTest, AnItemThatQmlFreesNoLongerLeadsToItsObject) {
  // QML frees items on its own (a view dropping a delegate, a parent item freed with its
  // children); the next item made at the freed address must not pass for the old one, whose
  // object a press or a look-up would then reach after it is gone.
  engine::SceneObject* button = root->FindChild("button");
  QQuickItem* item = engine::ui::ItemOf(button);
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(engine::ui::RectOf(item), engine::RectTransform::Of(button));
  delete item;
  EXPECT_EQ(engine::ui::RectOf(item), nullptr);
  engine::SceneObject::Destroy(button);
  Step(2);
  EXPECT_EQ(engine::ui::RectOf(item), nullptr);
}

TEST_F(PointerEventsTest, TheWheelScrollsTheAreaUnderThePointerOrTheNextOneUp) {
  inner->SetContentPosition({0, 200});
  outer->SetContentPosition({-200, 0});
  PointerEvents::SendScroll(At("inner"), {0, 1});
  EXPECT_NEAR(inner->contentPosition().y, 200 - PointerEvents::kWheelStep, 0.5f) << "a notch away shows earlier rows";
  PointerEvents::SendScroll(At("inner"), {1, 0});
  EXPECT_NEAR(inner->contentPosition().y, 200 - PointerEvents::kWheelStep, 0.5f);
  EXPECT_NEAR(outer->contentPosition().x, -200 + PointerEvents::kWheelStep, 0.5f)
      << "the vertical list cannot scroll sideways: the strip around it does";
}

}  // namespace
