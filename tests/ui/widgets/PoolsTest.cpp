/*
 * Checks how two widget pools hand out, take back and count their views. The rows panel moves
 * views between items() and pool(): Initialize returns the views in use, then takes them out again
 * oldest first and makes new ones when the pool runs dry. The images pool works as a stack
 * instead, with a start size, a shrink target and a maximum that it may exceed by one. Both
 * fixtures write the underscored fields directly, before the first Initialize or the activation
 * that uses them.
 */
#include <gtest/gtest.h>

#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/lists/ImagesPool.h"
#include "ui/widgets/lists/PoolPanelBase.h"

namespace {

using namespace Vorl::Widgets;

struct RowData : PoolItemDataBase {
  explicit RowData(int v) : value(v) {}
  int value;
};

class RowItem : public PoolItemBase<RowData> {
 public:
  // Keeps what the panel hands over, so a test can read the value and call the callback itself.
  // Null data shows as -1, a value that none of the data sets here contains.
  void Initialize(const std::shared_ptr<RowData>& data, PoolPressed onPressed) override {
    shown = data ? data->value : -1;
    pressed = std::move(onPressed);
  }
  int shown = -1;
  PoolPressed pressed;
};

class RowsPanel : public PoolPanelBase<RowItem, RowData> {};

// The lambda runs during static initialisation, so RowItem is registered before a test builds one.
// Nothing reads the constant, hence maybe_unused.
[[maybe_unused]] const bool kPoolsRegistered = [] {
  engine::ComponentRegistry::Register<RowItem>("PoolsTestRowItem");
  return true;
}();

class PoolsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    vorltest::EngineTest::SetUp();
    engine::SceneObject* root = engine::SceneObject::Create("Panel");
    panel = root->MakeComponent<RowsPanel>();
    panel->_content = engine::SceneObject::Create("Content", root);
    engine::SceneObject* tmpl = engine::SceneObject::Create("Row", root);
    panel->_template = tmpl->MakeComponent<RowItem>();
    tmpl->SetActive(false);
  }
  static std::vector<std::shared_ptr<RowData>> Data(int n, int base = 0) {
    std::vector<std::shared_ptr<RowData>> out;
    for (int i = 0; i < n; ++i) out.push_back(std::make_shared<RowData>(base + i));
    return out;
  }
  static int Active(const std::vector<engine::Weak<RowItem>>& views) {
    int n = 0;
    // The conditional binds looser than &&, so a view that tests false adds 0 and is not
    // dereferenced.
    for (const auto& v : views) n += v && v->sceneObject()->isActive() ? 1 : 0;
    return n;
  }
  RowsPanel* panel = nullptr;
};

TEST_F(PoolsTest, PanelReusesReturnedViewsOldestFirst) {
  const auto five = Data(5);
  panel->Initialize(&five, nullptr);
  ASSERT_EQ(panel->items().size(), 5u);
  std::vector<RowItem*> first;
  // Raw pointers are kept for comparing identity; the views outlive the next calls because the
  // panel pools them.
  for (const auto& v : panel->items()) first.push_back(v.get());
  EXPECT_EQ(Active(panel->items()), 5);
  EXPECT_EQ(first[4]->shown, 4);

  // Five views go back in order and three come out: first[0] to first[2] now show 10, 11 and 12,
  // while first[3] and first[4] wait in the pool.
  const auto three = Data(3, 10);
  panel->Initialize(&three, nullptr);
  ASSERT_EQ(panel->items().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(panel->items()[i].get(), first[i]) << "the first three returned are reused in order";
    EXPECT_EQ(panel->items()[i]->shown, 10 + static_cast<int>(i));
  }
  EXPECT_EQ(panel->pool().size(), 2u);
  EXPECT_EQ(Active(panel->pool()), 0);

  // The three views in use join the two waiting ones, so five are on hand for six rows and one has
  // to be made.
  const auto six = Data(6, 20);
  panel->Initialize(&six, nullptr);
  EXPECT_EQ(panel->items().size(), 6u);
  EXPECT_TRUE(panel->pool().empty());
  int reused = 0;
  for (const auto& v : panel->items())
    reused += std::find(first.begin(), first.end(), v.get()) != first.end() ? 1 : 0;
  EXPECT_EQ(reused, 5) << "every old view back in use and one new";

  const std::vector<std::shared_ptr<RowData>> none;
  // The cast gives the null pointer the type of &none, without which the braced list could not
  // deduce its element type. The first round puts six views back; the second starts with none in
  // use and must leave the pool at six.
  for (const std::vector<std::shared_ptr<RowData>>* empty : {static_cast<decltype(&none)>(nullptr), &none}) {
    panel->Initialize(empty, nullptr);
    EXPECT_TRUE(panel->items().empty());
    EXPECT_EQ(panel->pool().size(), 6u);
    EXPECT_EQ(Active(panel->pool()), 0);
    EXPECT_TRUE(panel->sceneObject()->isActive()) << "the panel itself shows, empty";
  }
}

TEST_F(PoolsTest, PressesReachTheOwner) {
  const auto one = Data(1);
  int presses = 0;
  panel->Initialize(&one, [&](const std::shared_ptr<DataActionBase>&) { ++presses; });
  panel->items()[0]->pressed(std::make_shared<DataActionBase>());
  EXPECT_EQ(presses, 1);
}

class ImagesPoolTest : public vorltest::EngineTest {
 protected:
  // The sizes are written while the object is inactive, so that activating it and stepping one
  // frame fills the pool with these values.
  ImagesPool* Make(int start, int target, int max) {
    engine::SceneObject* object = engine::SceneObject::Create("ImagesPool");
    object->MakeComponent<engine::RectTransform>();
    object->SetActive(false);
    auto* pool = object->MakeComponent<ImagesPool>();
    pool->_startSize = start;
    pool->_targetSize = target;
    pool->_maxSize = max;
    object->SetActive(true);
    Step(1);
    return pool;
  }
};

TEST_F(ImagesPoolTest, StartFillLimitsAndShrink) {
  // With a maximum of 10, returns are accepted at counts 0 to 10, which gives 11; the twelfth
  // start image finds 11 in the pool and is destroyed.
  ImagesPool* pool = Make(12, 5, 10);
  // The return rule destroys only when the pool already holds more than the maximum.
  EXPECT_EQ(pool->count(), 11u);
  RemoteRawImage* extra = pool->GetAndLoad("");
  EXPECT_TRUE(extra->sceneObject()->isActive());
  EXPECT_EQ(extra->sceneObject()->name(), "PooledImage");
  EXPECT_EQ(pool->count(), 10u);
  pool->Free(extra);
  EXPECT_EQ(pool->count(), 11u);
  EXPECT_FALSE(extra->sceneObject()->isActive());
  RemoteRawImage* made = pool->GetAndLoad("");
  RemoteRawImage* another = pool->GetAndLoad("");
  // Two images are out, so the count is 9; the returns bring it to 10 and then 11, and the last
  // one back is the first one out.
  pool->Free(made);
  pool->Free(another);
  RemoteRawImage* third = pool->GetAndLoad("");
  EXPECT_EQ(third, another) << "last returned on top";
  pool->Free(third);

  auto* object = engine::SceneObject::Create("Loose");
  auto* raw = object->MakeComponent<engine::RawPicture>();
  object->MakeComponent<RemoteRawImage>();
  pool->Free(raw);
  EXPECT_EQ(pool->count(), 11u) << "one past the maximum is destroyed";
  Step(1);

  vorltest::LogCapture logs;
  // The cast picks the overload for graphics, as a bare null would not say which Free is meant.
  pool->Free(static_cast<engine::Graphic*>(nullptr));
  EXPECT_TRUE(logs.Contains("Freeing null object"));

  pool->Shrink();
  EXPECT_EQ(pool->count(), 5u);
  pool->Reset();
  EXPECT_EQ(pool->count(), 0u);
  RemoteRawImage* fresh = pool->GetAndLoad("");
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->sceneObject()->isActive());
}

}  // namespace
