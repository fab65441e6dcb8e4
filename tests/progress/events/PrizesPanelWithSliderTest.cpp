// The super prize's slider of the daily tasks' template: one page a prize, laid out anew with
// every fill (a shorter bundle leaves no page of the longer one), the slider stepping through
// them once more than three show.
#include <gtest/gtest.h>

#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "net/records/RewardRecords.h"
#include "progress/events/PrizesPanelWithSlider.h"
#include "support/TestSupport.h"
#include "ui/widgets/paging/HorizontalPager.h"

namespace prizes_slider_test {
namespace {

using namespace Vorl;

class PrizesPanelWithSliderTest : public vorltest::EngineTest {
 protected:
  PrizesPanelWithSlider* MakeSlider() {
    engine::SceneObject* dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/DailyTasksListDlg", engine::Ui::canvas());
    EXPECT_NE(dialog, nullptr);
    engine::SceneObject* panel = dialog ? dialog->FindChild("_superPrizePanel") : nullptr;
    // The reward state's head shows it.
    for (engine::SceneObject* o = panel; o && o != dialog; o = o->parent()) o->SetActive(true);
    return panel ? panel->FindComponent<PrizesPanelWithSlider>() : nullptr;
  }
  static PrizesBasic Bundle(int products) {
    PrizesBasic prizes;
    for (int i = 0; i < products; ++i) prizes.products.push_back(ProductBasic{static_cast<uint64_t>(10 * (i + 1)), ProductType::Coins});
    return prizes;
  }
};

TEST_F(PrizesPanelWithSliderTest, EachPrizeIsAPageAndAFillReplacesThePages) {
  PrizesPanelWithSlider* slider = MakeSlider();
  ASSERT_NE(slider, nullptr);
  Widgets::HorizontalScroller* scroller = slider->horizontalScroller();
  ASSERT_NE(scroller, nullptr) << "taken from the panel's own object";
  struct Row {
    int products;
    int pages;
  } rows[] = {{5, 5}, {2, 2}, {0, 0}, {4, 4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.products);
    const PrizesBasic bundle = Bundle(row.products);
    slider->Initialize(&bundle);
    EXPECT_EQ(slider->productViewCount(), static_cast<size_t>(row.products));
    EXPECT_EQ(scroller->ElementsCount(), row.pages);
    Step(2);
  }
  // Four prizes, three in view: the slider reaches the fourth and no further.
  scroller->ScrollTo(5);
  Step(120);
  EXPECT_EQ(scroller->currentElement(), 1);
  EXPECT_LT(scroller->scrollRect()->contentPosition().x, 0.0f);
}

}  // namespace
}  // namespace prizes_slider_test

