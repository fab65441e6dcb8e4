/*
 * Tests two list adapters that build their rows from prefab templates: one sizes each row by its
 * content, the other picks a template by the element's type(). Small widgets defined here record
 * what the adapters hand them, and are registered by name so that the prefab can use them. The
 * tests pass data with SetData(), step two frames so that the rows are built, and then look at
 * them through ViewForIndex().
 */
#include <gtest/gtest.h>

#include "engine/loop/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"
#include "support/TestSupport.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

namespace {

using namespace Vorl::Widgets;

class FittedItemView : public engine::Component, public IItemView<int> {
 public:
  // Notes whether the row's size fitter was on at the moment of binding; a row without a fitter
  // counts as off.
  void Initialize(const int& data, std::function<void(const int&)>) override {
    value = data;
    auto* fitter = sceneObject()->FindComponent<engine::ContentSizeFitter>();
    fitterOnWhileBound = fitter && fitter->enabled();
  }
  int value = -1;
  // Starts as true, so a row that was never bound fails the check instead of passing it.
  bool fitterOnWhileBound = true;
};

class TestFittedAdapter : public SimpleBaseOsaListAdapterWithFitter<int> {};

// Carries only the kind that selects the template. Elements of one kind differ by identity alone,
// which the click test relies on.
class KindElement : public AScrollElementData {
 public:
  explicit KindElement(std::string kind) : _kind(std::move(kind)) {}
  std::string type() const override { return _kind; }

 private:
  std::string _kind;
};

class ClickWidget : public AScrollElementWidget {
 public:
  // Keeps the shared pointer itself, so a click hands back the very element that was bound.
  void SetupData(const std::shared_ptr<AScrollElementData>& data) override { shown = data; }
  void Click() {
    if (onClicked) onClicked(shown);
  }
  std::shared_ptr<AScrollElementData> shown;
};

// Runs during static initialisation, before any test instantiates the prefab. The name given here
// counts, not the class name: ClickWidget goes by ClickElementWidget.
[[maybe_unused]] const bool kViewsHoldersRegistered = [] {
  engine::ComponentRegistry::Register<FittedItemView>("FittedItemView");
  engine::ComponentRegistry::Register<TestFittedAdapter>("TestFittedAdapter");
  engine::ComponentRegistry::Register<ClickWidget>("ClickElementWidget");
  return true;
}();

class ViewsHoldersTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::Prefabs::Instantiate("Widgets/hdpi/ViewsHoldersTest", engine::Ui::canvas());
  }
  engine::SceneObject* root = nullptr;
};

TEST_F(ViewsHoldersTest, FittedRowsAreMeasuredByTheirContentAndTheFitterRestsAfter) {
  auto* fitted = root->FindChild("_fitted")->FindComponent<TestFittedAdapter>();
  ASSERT_NE(fitted, nullptr);
  fitted->Initialization(nullptr);
  fitted->SetData({0, 1, 2, 3});
  Step(2);
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject* row = fitted->list()->ViewForIndex(i);
    ASSERT_NE(row, nullptr) << i;
    // The expected heights are 40, 50, 60 and 40 again, so a shared or steadily growing row height
    // would fail.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(row)->height(), 40.0f + static_cast<float>(i % 3) * 10) << i;
    EXPECT_FALSE(row->FindComponent<engine::ContentSizeFitter>()->enabled()) << "the fitter runs only to measure";
    EXPECT_FALSE(row->FindComponent<FittedItemView>()->fitterOnWhileBound);
  }
}

TEST_F(ViewsHoldersTest, ScrollerRowsComeFromTheirTemplatesAndForwardEachClickOnce) {
  auto* chat = root->FindChild("_chat")->FindComponent<VerticalScrollerOsaAdapter>();
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(chat->elementsTemplates(), std::vector<std::string>{"ChatMessage"});
  auto a = std::make_shared<KindElement>("ChatMessage");
  auto topic = std::make_shared<KindElement>("ChatTopicMessage");
  auto b = std::make_shared<KindElement>("ChatMessage");
  // The topic element has no template. Its index stays empty and b keeps index 2, so view indexes
  // remain those of the data.
  chat->SetData({a, topic, b});
  Step(2);
  EXPECT_NE(chat->list()->ViewForIndex(0), nullptr);
  EXPECT_EQ(chat->list()->ViewForIndex(1), nullptr) << "a kind without a template gets no row";
  ASSERT_NE(chat->list()->ViewForIndex(2), nullptr);

  std::vector<std::shared_ptr<AScrollElementData>> clicked;
  chat->onElementClicked.Add([&](const std::shared_ptr<AScrollElementData>& d) { clicked.push_back(d); });
  // Bound again and again (an update rebuilds the row): still one forwarder.
  chat->UpdateDataInWidget(2);
  // Together with the update above this binds the row again. A forwarder added at each binding
  // would deliver one click several times.
  chat->NotifyListChangedExternally();
  Step(2);
  // Fetched only after the rebuild, since a view taken earlier may no longer be the row for this
  // index.
  auto* widget = chat->list()->ViewForIndex(2)->FindComponent<ClickWidget>();
  ASSERT_NE(widget, nullptr);
  widget->Click();
  ASSERT_EQ(clicked.size(), 1u);
  // Both messages have the same kind, so comparing pointers shows that the click came from the
  // right row.
  EXPECT_EQ(clicked[0], b);
}

}  // namespace
