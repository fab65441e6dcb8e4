#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariant>

#include "engine/ui/Animator.h"
#include "engine/ui/EaseNames.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/loop/Scene.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/loop/Time.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiInternal.h"
#include "engine/ui/UiLayout.h"
#include "support/TestSupport.h"

namespace {

using engine::Ease;
using engine::SceneObject;
using engine::RectTransform;
using engine::Tween;
using engine::Tweens;
using engine::Vector2;

constexpr float kDt = 0.1f;

class UiMotionTest : public vorltest::EngineTest {
 protected:
  // A test's tweens write into its own locals: none may run on into the next test.
  void TearDown() override {
    Tweens::KillAll();
    vorltest::EngineTest::TearDown();
  }
  RectTransform* MakeRect(const char* name = "Box") {
    SceneObject* go = SceneObject::Create(name, engine::Ui::canvas());
    auto* rt = go->MakeComponent<RectTransform>();
    rt->SetSize({100, 50});
    rt->SetAnchoredPosition({0, 0});
    return rt;
  }
  // The sample list (in `dialog`), its rows of one kind showing `records` by index ("?" past its end).
  engine::VirtualList* ListOfRecords(const std::vector<std::string>& records, SceneObject** dialog = nullptr) {
    SceneObject* root = engine::Prefabs::Instantiate("Dialogs/hdpi/SampleListDlg", engine::Ui::canvas());
    if (dialog) *dialog = root;
    auto* list = engine::TemplateParts(root).Get<engine::VirtualList>("_list");
    list->SetKindProvider([](int) { return std::string("line"); });
    list->SetBinder([&records](SceneObject* row, int index) {
      const bool known = index >= 0 && index < static_cast<int>(records.size());
      engine::TemplateParts(row).Get<engine::Text>("_label")->SetText(known ? records[static_cast<size_t>(index)] : "?");
    });
    return list;
  }
};

TEST_F(UiMotionTest, TweensFollowTheSteppedClockWithTheirEase) {
  struct Case {
    const char* name;
    Ease ease;
    float at2;  // value after 2 of 4 frames
  };
  const std::vector<Case> cases = {
      {"linear", Ease::Linear, 50.0f},
      {"in quad", Ease::InQuad, 25.0f},
      {"out quad", Ease::OutQuad, 75.0f},
      {"in-out cubic", Ease::InOutCubic, 50.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    float value = -1;
    Tweens::Value(0, 100, 4 * kDt, [&](float v) { value = v; }).SetEase(c.ease);
    Step(2, kDt);
    EXPECT_NEAR(value, c.at2, 0.01f);
    Step(2, kDt);
    EXPECT_FLOAT_EQ(value, 100.0f);
  }
  EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST(EaseNamesTest, ATemplatesEaseNameGivesItsEaseAndAnyOtherTextNone) {
  EXPECT_EQ(engine::EaseNamed("Linear"), Ease::Linear);
  EXPECT_EQ(engine::EaseNamed("InOutSine"), Ease::InOutSine);
  EXPECT_EQ(engine::EaseNamed("OutQuad"), Ease::OutQuad);
  EXPECT_EQ(engine::EaseNamed("InOutBounce"), Ease::InOutBounce);
  for (const char* other : {"", "linear", "InOutSine ", "Bounce", "7"}) EXPECT_EQ(engine::EaseNamed(other), std::nullopt) << other;
}

TEST_F(UiMotionTest, MoveScaleRotateAndFadeReachTheirTargetsAndCompleteOnce) {
  RectTransform* rt = MakeRect();
  auto* group = rt->sceneObject()->MakeComponent<engine::OpacityGroup>();
  int completes = 0, kills = 0;
  Tweens::Move(rt, {200, -40}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Tweens::Scale(rt, 2.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::Rotate(rt, 90.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
  Step(5, kDt);
  EXPECT_NEAR(rt->anchoredPosition().x, 100.0f, 0.01f);
  EXPECT_NEAR(rt->anchoredPosition().y, -20.0f, 0.01f);
  EXPECT_NEAR(rt->localScale().x, 1.5f, 0.001f);
  EXPECT_NEAR(rt->localEulerZ(), 45.0f, 0.01f);
  EXPECT_NEAR(group->alpha(), 0.5f, 0.001f);
  Step(6, kDt);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 200.0f);
  EXPECT_FLOAT_EQ(rt->localScale().y, 2.0f);
  EXPECT_NEAR(rt->localEulerZ(), 90.0f, 0.01f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
  // The size does not change with a move, and a rotation turns about the pivot (centre).
  EXPECT_FLOAT_EQ(rt->size().x, 100.0f);
  EXPECT_NEAR(rt->position().x, engine::Ui::canvasWidth() / 2 + 200.0f, 0.1f);
}

// A world position puts the element's pivot on the canvas point, however the element itself is
// turned or scaled about its pivot and however its parent is placed, turned or scaled (its own
// item turned by QML takes the general way).
TEST_F(UiMotionTest, SetPositionPutsThePivotOnTheCanvasPointUnderAnyParent) {
  struct Case {
    const char* name;
    float parentTurn, parentScale, ownTurn, ownScale, itemRotation;
    Vector2 pivot;
  };
  const std::vector<Case> cases = {
      {"plain, under the canvas", 0, 1, 0, 1, 0, {0.5f, 0.5f}},
      {"turned and scaled about a corner pivot", 0, 1, 37, 1.6f, 0, {0, 1}},
      {"under a turned, scaled parent", 25, 0.7f, -50, 0.8f, 0, {0.2f, 0.7f}},
      {"its item turned by QML", 10, 1.2f, 0, 1, 30, {0.5f, 0.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* parent = MakeRect("Parent");
    parent->SetSize({300, 200});
    parent->SetAnchoredPosition({40, -30});
    parent->SetLocalEulerZ(c.parentTurn);
    parent->SetLocalScale({c.parentScale, c.parentScale, 1});
    SceneObject* go = SceneObject::Create("Piece", c.name[0] == 'p' ? engine::Ui::canvas() : parent->sceneObject());
    auto* rt = go->MakeComponent<RectTransform>();
    rt->SetSize({60, 40});
    rt->SetPivot(c.pivot);
    rt->SetLocalEulerZ(c.ownTurn);
    rt->SetLocalScale({c.ownScale, c.ownScale, 1});
    if (c.itemRotation != 0) engine::ui::ItemOf(go)->setRotation(c.itemRotation);
    for (const engine::Vector3 target : {engine::Vector3{120, 300, 0}, engine::Vector3{400.5f, 77.25f, 0}}) {
      rt->SetPosition(target);
      EXPECT_NEAR(rt->position().x, target.x, 0.01f);
      EXPECT_NEAR(rt->position().y, target.y, 0.01f);
    }
    EXPECT_NEAR(rt->size().x, 60.0f, 0.001f) << "a move keeps the size";
    EXPECT_NEAR(rt->localEulerZ(), std::fmod(c.ownTurn + 360.0f, 360.0f), 0.01f);
    SceneObject::Destroy(go);
    SceneObject::Destroy(parent->sceneObject());
  }
}

TEST_F(UiMotionTest, DelaysLoopsAndKill) {
  std::vector<float> values;
  int completes = 0, kills = 0;
  Tween t = Tweens::Value(0, 10, 2 * kDt, [&](float v) { values.push_back(v); })
                .SetEase(Ease::Linear)
                .SetDelay(kDt)
                .SetLoops(2, engine::LoopType::Yoyo)
                .OnComplete([&] { ++completes; })
                .OnKill([&] { ++kills; });
  Step(1, kDt);  // delay
  EXPECT_TRUE(values.empty());
  Step(4, kDt);
  ASSERT_EQ(values.size(), 4u);
  EXPECT_NEAR(values[0], 5, 1e-4);
  EXPECT_NEAR(values[1], 10, 1e-4);
  EXPECT_NEAR(values[2], 5, 1e-4);  // back again
  EXPECT_NEAR(values[3], 0, 1e-4);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());

  float v = 0;
  Tween endless = Tweens::Value(0, 1, 1, [&](float x) { v = x; }).SetLoops(-1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Step(30, kDt);
  EXPECT_TRUE(endless.IsActive());
  endless.Kill();
  endless.Kill();
  EXPECT_EQ(completes, 1);  // a plain kill does not complete
  EXPECT_EQ(kills, 2);
  Tween finished = Tweens::Value(0, 1, 1, [&](float x) { v = x; }).OnComplete([&] { ++completes; });
  finished.Complete();
  EXPECT_FLOAT_EQ(v, 1.0f);
  EXPECT_EQ(completes, 2);
}

TEST_F(UiMotionTest, SequencesRunStepsInOrderWithIntervalsAndCallbacks) {
  RectTransform* rt = MakeRect();
  std::vector<std::string> events;
  engine::Sequence seq;
  seq.Append(Tweens::MoveX(rt, 100, 2 * kDt).SetEase(Ease::Linear))
      .AppendCallback([&] { events.push_back("moved"); })
      .AppendInterval(2 * kDt)
      .Append(Tweens::MoveY(rt, 50, 2 * kDt).SetEase(Ease::Linear))
      .Join(Tweens::Scale(rt, 3.0f, 2 * kDt).SetEase(Ease::Linear));
  seq.OnComplete([&] { events.push_back("done"); });
  Step(1, kDt);
  EXPECT_NEAR(rt->anchoredPosition().x, 50, 0.01);
  Step(1, kDt);
  EXPECT_NEAR(rt->anchoredPosition().x, 100, 0.01);
  EXPECT_EQ(events, std::vector<std::string>{"moved"});
  Step(2, kDt);  // interval
  EXPECT_NEAR(rt->anchoredPosition().y, 0, 0.01);
  Step(1, kDt);
  EXPECT_NEAR(rt->anchoredPosition().y, 25, 0.01);
  EXPECT_NEAR(rt->localScale().x, 2, 0.01);
  Step(1, kDt);
  EXPECT_NEAR(rt->anchoredPosition().y, 50, 0.01);
  EXPECT_EQ(events, (std::vector<std::string>{"moved", "done"}));
  Step(3, kDt);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(UiMotionTest, TweenOfADestroyedElementDiesQuietly) {
  RectTransform* rt = MakeRect();
  int completes = 0, kills = 0;
  Tweens::Move(rt, {300, 0}, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Step(2, kDt);
  SceneObject::Destroy(rt->sceneObject());
  Step(20, kDt);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(UiMotionTest, GameTimeTweensPauseWithTheTimeScaleUnscaledOnesDoNot) {
  float scaled = 0, unscaled = 0;
  Tweens::Value(0, 1, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
  Tweens::Value(0, 1, 1, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
  engine::Time::SetTimeScale(0);
  Step(5, kDt);
  engine::Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-4);
}

TEST_F(UiMotionTest, AnimatorParametersDriveThePrefabStatesAndReportTheStateReached) {
  SceneObject* root = engine::Prefabs::Instantiate("Dialogs/hdpi/SampleRewardDlg", engine::Ui::canvas());
  engine::TemplateParts parts(root);
  auto* animator = parts.Get<engine::Animator>("_animatedPanel");
  auto* panel = RectTransform::Of(animator->sceneObject());
  std::vector<std::string> reached;
  animator->onStateReached.AddListener([&](const std::string& s) { reached.push_back(s); });
  Step(1, kDt);
  EXPECT_TRUE(reached.empty());

  animator->SetBool("visible", true);
  Step(1, kDt);  // the 0.3 s transition runs on the engine clock
  EXPECT_EQ(animator->currentState(), "shown");
  EXPECT_TRUE(animator->isInTransition());
  EXPECT_TRUE(reached.empty());
  Step(3, kDt);
  EXPECT_EQ(reached, std::vector<std::string>{"shown"});
  auto* group = panel->sceneObject()->MakeComponent<engine::OpacityGroup>();
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

  animator->SetBool("visible", false);
  Step(5, kDt);
  EXPECT_EQ(reached, (std::vector<std::string>{"shown", ""}));

  // A trigger is seen once per firing; a reset in the same frame takes it back.
  QObject* item = static_cast<QObject*>(animator->nativeItem());
  animator->SetTrigger("special");
  animator->SetTrigger("special");
  Step(1, kDt);
  EXPECT_EQ(item->property("specialPlays").toInt(), 2);
  animator->SetTrigger("special");
  animator->ResetTrigger("special");
  Step(1, kDt);
  EXPECT_EQ(item->property("special").toInt(), 2);
}

// A dialog hides long after its show ended, when no animation has run for a while: its fade
// runs its whole length on the clock, in any frame size, instead of ending in its first frame.
TEST_F(UiMotionTest, ATransitionStartedAfterTheAnimationsWentQuietRunsItsWholeLength) {
  SceneObject* root = engine::Prefabs::Instantiate("Dialogs/hdpi/SampleRewardDlg", engine::Ui::canvas());
  auto* animator = engine::TemplateParts(root).Get<engine::Animator>("_animatedPanel");
  QObject* item = static_cast<QObject*>(animator->nativeItem());
  for (const float dt : {0.05f, 0.1f}) {
    SCOPED_TRACE(dt);
    animator->SetBool("visible", true);
    Step(static_cast<int>(0.6f / dt), dt);
    EXPECT_DOUBLE_EQ(item->property("opacity").toDouble(), 1.0);
    Step(static_cast<int>(5.0f / dt), dt);  // nothing animates: the animation clock stops

    animator->SetBool("visible", false);
    Step(static_cast<int>(0.15f / dt) + 1, dt);  // half of the 0.3 s fade, give or take a frame
    const double halfWay = item->property("opacity").toDouble();
    EXPECT_GT(halfWay, 0.2);
    EXPECT_LT(halfWay, 0.8);
    Step(static_cast<int>(0.4f / dt), dt);
    EXPECT_DOUBLE_EQ(item->property("opacity").toDouble(), 0.0);
    Step(static_cast<int>(5.0f / dt), dt);
  }
}

TEST_F(UiMotionTest, SkeletonAnimationsEndOnTheClockAndLoopsRepeat) {
  SceneObject* go = SceneObject::Create("Effect", engine::Ui::canvas());
  go->MakeComponent<RectTransform>();
  auto* skeleton = go->MakeComponent<engine::SkeletonAnimation>();
  skeleton->SetAnimations({{"appear", 0.5f}, {"idle", 1.0f}});
  EXPECT_FLOAT_EQ(skeleton->GetAnimationDuration("appear"), 0.5f);
  EXPECT_FLOAT_EQ(skeleton->GetAnimationDuration("missing"), 0.0f);
  std::vector<std::string> completes, ends;
  skeleton->onComplete.AddListener([&](const std::string& n) { completes.push_back(n); });
  skeleton->onEnd.AddListener([&](const std::string& n) { ends.push_back(n); });
  ASSERT_TRUE(skeleton->SetAnimation(0, "appear", false));
  EXPECT_TRUE(skeleton->AddAnimation(0, "idle", true));
  EXPECT_FALSE(skeleton->SetAnimation(1, "missing", false));
  Step(4, kDt);
  EXPECT_TRUE(completes.empty());
  Step(1, kDt);
  EXPECT_EQ(completes, std::vector<std::string>{"appear"});
  EXPECT_EQ(skeleton->currentAnimation(), "idle");
  Step(20, kDt);
  EXPECT_EQ(std::count(completes.begin(), completes.end(), "idle"), 2);
  EXPECT_EQ(ends, std::vector<std::string>{"appear"});
}

TEST_F(UiMotionTest, VirtualListMakesOnlyTheRowsInSightAndRebindsReusedOnes) {
  SceneObject* root = engine::Prefabs::Instantiate("Dialogs/hdpi/SampleListDlg", engine::Ui::canvas());
  auto* list = engine::TemplateParts(root).Get<engine::VirtualList>("_list");
  std::map<SceneObject*, int> bound;
  list->SetKindProvider([](int i) { return i % 5 == 0 ? std::string("header") : std::string("line"); });
  list->SetBinder([&](SceneObject* row, int index) {
    bound[row] = index;
    engine::TemplateParts(row).Get<engine::Text>("_label")->SetText("Row " + std::to_string(index));
  });
  list->SetItemCount(1000);
  EXPECT_EQ(list->itemCount(), 1000);
  const int made = list->createdItemViews();
  EXPECT_GT(made, 3);
  EXPECT_LT(made, 40);
  SceneObject* first = list->ViewForIndex(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "Item header");
  EXPECT_EQ(engine::TemplateParts(first).Get<engine::Text>("_label")->text(), "Row 0");
  ASSERT_NE(list->ViewForIndex(1), nullptr);
  EXPECT_EQ(list->ViewForIndex(1)->name(), "Item line");

  list->ScrollToIndex(500);
  SceneObject* far = list->ViewForIndex(500);
  ASSERT_NE(far, nullptr);
  EXPECT_EQ(engine::TemplateParts(far).Get<engine::Text>("_label")->text(), "Row 500");
  EXPECT_LT(list->createdItemViews(), 40);
}

// A smooth scroll across a long list of rows of several heights arrives where it was asked, and
// of the hundreds of rows it passed by the view keeps only a few spare ones for reuse.
TEST_F(UiMotionTest, ASmoothScrollAcrossALongListArrivesAndKeepsFewSpareRows) {
  SceneObject* root = engine::Prefabs::Instantiate("Dialogs/hdpi/SampleListDlg", engine::Ui::canvas());
  auto* list = engine::TemplateParts(root).Get<engine::VirtualList>("_list");
  // Rows of one to three lines, each as tall as its text.
  auto label = [](int index) {
    std::string text = "Row " + std::to_string(index);
    for (int i = 0; i < index % 3; ++i) text += ", and more words that wrap onto another line of the row";
    return text;
  };
  list->SetKindProvider([](int) { return std::string("note"); });
  list->SetBinder([&](SceneObject* row, int index) { engine::TemplateParts(row).Get<engine::Text>("_label")->SetText(label(index)); });
  list->SetItemCount(1000);
  Step(2, kDt);
  const int inSight = list->createdItemViews();
  for (const auto& [name, to] : std::vector<std::pair<std::string, int>>{{"to the end", 999}, {"back to the start", 0}}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(list->SmoothScrollTo(to, 1.0f, 0, to == 0 ? 0.0f : 1.0f));
    Step(20, kDt);
    ASSERT_FALSE(list->isSmoothScrolling());
    // It arrives where it was asked, though the rows measured on the way moved that place.
    ASSERT_NE(list->ViewForIndex(to), nullptr);
    EXPECT_EQ(engine::TemplateParts(list->ViewForIndex(to)).Get<engine::Text>("_label")->text(), label(to));
    EXPECT_TRUE(to == 0 ? list->atBeginning() : list->atEnd());
    EXPECT_LE(static_cast<int>(list->sceneObject()->children().size()), 2 * inSight + 6);
  }
}

// A scroll of a screen a frame, a row of another kind coming by now and then, reuses the rows the
// view pooled the frame before: once both kinds have their rows, no row is made anew.
TEST_F(UiMotionTest, AScrollOfAScreenAFrameMakesNoNewRowsOnceBothKindsHaveTheirs) {
  SceneObject* root = engine::Prefabs::Instantiate("Dialogs/hdpi/SampleListDlg", engine::Ui::canvas());
  auto* list = engine::TemplateParts(root).Get<engine::VirtualList>("_list");
  list->SetKindProvider([](int index) { return std::string(index % 25 == 0 ? "header" : "line"); });
  list->SetBinder([](SceneObject* row, int index) {
    if (auto* label = engine::TemplateParts(row).Find<engine::Text>("_label")) label->SetText("Row " + std::to_string(index));
  });
  list->SetItemCount(5000);
  Step(2, kDt);
  std::vector<engine::Weak<SceneObject>> known;
  auto newRows = [&] {
    int made = 0;
    for (SceneObject* row : list->sceneObject()->children()) {
      const bool seen = std::any_of(known.begin(), known.end(), [&](const auto& w) { return w.get() == row; });
      if (!seen) {
        known.push_back(row->weak());
        ++made;
      }
    }
    return made;
  };
  const float screen = list->viewportHeight();
  for (int frame = 0; frame < 20; ++frame) {
    list->ScrollBy(screen);
    Step(1, kDt);
    newRows();
  }
  int made = 0;
  for (int frame = 0; frame < 60; ++frame) {
    list->ScrollBy(screen);
    Step(1, kDt);
    made += newRows();
  }
  EXPECT_EQ(made, 0);
  EXPECT_FALSE(list->atEnd());
}

// A row the view keeps for reuse may come back for the very index and kind it showed last: it
// still shows the record that index holds now, whether the list was emptied, a row replaced in
// place, or rows added where others were.
TEST_F(UiMotionTest, ARowReusedForTheIndexItShowedLastShowsTheRecordThatIndexHoldsNow) {
  std::vector<std::string> records = {"a", "b", "c"};
  auto* list = ListOfRecords(records);
  auto shown = [&](int index) {
    SceneObject* row = list->ViewForIndex(index);
    return row ? engine::TemplateParts(row).Get<engine::Text>("_label")->text() : std::string("(no row)");
  };
  list->SetItemCount(3);
  Step(2, kDt);
  ASSERT_EQ(shown(2), "c");
  const struct {
    const char* name;
    std::function<void()> change;
    std::vector<std::string> expected;
  } cases[] = {
      {"replaced in place", [&] { records[2] = "c failed"; list->RemoveItems(2, 1); list->InsertItems(2, 1); },
       {"a", "b", "c failed"}},
      {"emptied and filled again", [&] { records = {"x", "y", "z"}; list->SetItemCount(0); list->InsertItems(0, 3); },
       {"x", "y", "z"}},
      {"removed, then another added there",
       [&] {
         records = {"x", "y", "new"};
         list->RemoveItems(2, 1);
         Step(1, kDt);
         // The row let go waits for reuse: it stands for no index meanwhile.
         EXPECT_EQ(list->ViewForIndex(2), nullptr);
         EXPECT_EQ(list->VisibleIndices(), (std::vector<int>{0, 1}));
         list->InsertItems(2, 1);
       },
       {"x", "y", "new"}},
  };
  for (const auto& c : cases) {
    c.change();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shown(i), c.expected[static_cast<size_t>(i)]) << c.name << ", at once, row " << i;
    Step(3, kDt);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shown(i), c.expected[static_cast<size_t>(i)]) << c.name << ", later, row " << i;
  }
  // Rows scrolled away wait for reuse still holding the indices they showed: none of them is
  // taken for the row of that index.
  records.assign(200, "far");
  list->SetItemCount(200);
  list->ScrollToIndex(150);
  Step(1, kDt);
  ASSERT_NE(list->ViewForIndex(150), nullptr);
  list->ScrollToIndex(0);
  Step(1, kDt);
  EXPECT_EQ(list->ViewForIndex(150), nullptr);
  const std::vector<int> inSight = list->VisibleIndices();
  ASSERT_FALSE(inSight.empty());
  EXPECT_LT(inSight.back(), 50) << "a waiting row counts as in sight";
}

// A list hidden with its screen (another screen over it, or not yet shown) binds none of its rows:
// what changed meanwhile shows on every row once the list shows again.
TEST_F(UiMotionTest, RowsChangedWhileTheListWasHiddenShowWhatTheyHoldOnceItShows) {
  std::vector<std::string> records = {"a", "b", "c"};
  SceneObject* root = nullptr;
  auto* list = ListOfRecords(records, &root);
  auto shown = [&] {
    std::vector<std::string> texts;
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
      SceneObject* row = list->ViewForIndex(i);
      texts.push_back(row ? engine::TemplateParts(row).Get<engine::Text>("_label")->text() : std::string("(no row)"));
    }
    return texts;
  };
  list->SetItemCount(3);
  Step(2, kDt);
  ASSERT_EQ(shown(), (std::vector<std::string>{"a", "b", "c"}));
  const struct {
    const char* name;
    std::function<void()> change;
  } cases[] = {
      {"all rows refreshed", [&] { records = {"x", "y", "z"}; list->RefreshItems(); }},
      {"one row refreshed", [&] { records[1] = "y again"; list->RefreshItem(1); }},
      {"a new count", [&] { records = {"p", "q", "r", "s"}; list->SetItemCount(4); }},
  };
  for (const auto& c : cases) {
    root->SetActive(false);
    Step(1, kDt);
    c.change();
    Step(1, kDt);
    root->SetActive(true);
    Step(2, kDt);
    EXPECT_EQ(shown(), records) << c.name;
  }
}

// A new count on a list with rows keeps the rows that stay, showing what their indices hold now,
// and makes only the rows it gains; rows whose indices now hold another kind are laid out anew.
TEST_F(UiMotionTest, ANewCountKeepsTheRowsThatStayAndMakesOnlyTheNewOnes) {
  std::vector<std::string> records = {"a", "b", "c"};
  std::string firstKind = "line";
  auto* list = ListOfRecords(records);
  list->SetKindProvider([&](int index) { return index == 0 ? firstKind : std::string("line"); });
  auto shown = [&](int index) {
    SceneObject* row = list->ViewForIndex(index);
    return row ? engine::TemplateParts(row).Get<engine::Text>("_label")->text() : std::string("(no row)");
  };
  list->SetItemCount(3);
  Step(2, kDt);
  const struct {
    const char* name;
    std::vector<std::string> records;
    const char* firstKind;
    bool rowsKept;
  } cases[] = {
      {"more rows", {"d", "e", "f", "g", "h"}, "line", true},
      {"fewer rows", {"i", "j"}, "line", true},
      {"as many rows", {"k", "l"}, "line", true},
      {"the first row of another kind", {"m", "n"}, "header", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<engine::Weak<SceneObject>> before;
    for (int i = 0; i < list->itemCount(); ++i) before.push_back(list->ViewForIndex(i) ? list->ViewForIndex(i)->weak() : engine::Weak<SceneObject>());
    records = c.records;
    firstKind = c.firstKind;
    list->SetItemCount(static_cast<int>(records.size()));
    const size_t kept = std::min(before.size(), records.size());
    for (size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(shown(static_cast<int>(i)), records[i]) << "row " << i;
      if (i >= kept) continue;
      const bool sameRow = before[i].get() && before[i].get() == list->ViewForIndex(static_cast<int>(i));
      EXPECT_EQ(sameRow, c.rowsKept) << "row " << i;
    }
    ASSERT_NE(list->ViewForIndex(0), nullptr);
    EXPECT_EQ(list->ViewForIndex(0)->name(), std::string("Item ") + c.firstKind);
    Step(2, kDt);
    for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(shown(static_cast<int>(i)), records[i]) << "later, row " << i;
  }
}

TEST_F(UiMotionTest, ARowTheListLetGoMakesNoTemplateWhileItsItemsAwaitDeletion) {
  SceneObject* root = engine::Prefabs::Instantiate("Dialogs/hdpi/SampleListDlg", engine::Ui::canvas());
  auto* list = engine::TemplateParts(root).Get<engine::VirtualList>("_list");
  list->SetKindProvider([](int i) { return i % 5 == 0 ? std::string("header") : std::string("line"); });
  list->SetBinder([](SceneObject*, int) {});
  list->SetItemCount(1000);
  // Fewer rows leave the others kept for reuse; a new size makes the view let those go.
  list->SetItemCount(2);
  std::vector<engine::Weak<SceneObject>> rows;
  for (SceneObject* row : list->sceneObject()->children())
    if (row->name() == "Item line") rows.push_back(row->weak());
  auto* rect = list->sceneObject()->FindComponent<RectTransform>();
  rect->SetSize(rect->size() - Vector2(0, 40));
  engine::Ui::ProcessPendingUiWork();
  int dropped = 0;
  for (const auto& weak : rows)
    if (SceneObject* row = weak.get()) {
      QQmlContext* context = qmlContext(engine::ui::ItemOf(row));
      if (context && context->isValid()) continue;
      ++dropped;
      EXPECT_EQ(engine::Prefabs::FindTemplate(row, "_tag"), nullptr);
    }
  EXPECT_GT(dropped, 0) << "the view let no row go";
  // A row the view still holds makes its template as before.
  SceneObject* kept = list->ViewForIndex(1);
  ASSERT_NE(kept, nullptr);
  EXPECT_NE(engine::Prefabs::FindTemplate(kept, "_tag"), nullptr);
}

}  // namespace
