/*
 * Shows the loot box preview with five goods and checks that its title, text and grid follow the
 * parameters, that the show statistic carries the box's id, and that the close button takes the
 * dialog away.
 */
#include <gtest/gtest.h>

#include <memory>

#include "dialogs/shop/LootBoxPreviewDialog.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace {

using namespace Vorl::FeatureDialogs;
using vorltest::dialogs::DialogTest;

class LootBoxPreviewDialogTest : public DialogTest {};

TEST_F(LootBoxPreviewDialogTest, ShowsTheBoxGoodsAndReportsTheBoxAsItsPlace) {
  LootBoxPreviewDialog::ShowParameters parameters{{}, "Retro box", "One of these", "42"};
  // The entries are default-made: the test looks at how many the grid takes, not at what they
  // hold.
  for (int i = 0; i < 5; ++i) parameters.lootBoxPreviewDataList.push_back(std::make_shared<Vorl::Widgets::LootBoxPreviewData>());
  auto* dialog = Show<LootBoxPreviewDialog>(parameters);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog, "_titleText"), "Retro box");
  EXPECT_EQ(TextOf(dialog, "_descriptionText"), "One of these");
  auto* grid = Part<Vorl::Widgets::LootBoxPreviewOsaGridAdapter>(dialog, "_goodsGrid");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->count(), 5);
  EXPECT_TRUE(HasStatistic("popup_show|LootBoxPreviewDialog|42|"));
  Click(dialog, "_closeButton");
  Step(200);
  EXPECT_EQ(Visible<LootBoxPreviewDialog>(), nullptr);
}

}  // namespace
