/*
 * Shows the retro store screen twice to check where its boxes come from: first with boxes handed
 * over as its parameter, then with ordinary opening parameters. Boxes builds the first parameter
 * and ShownSlots counts what each row displays. Another screen is shown in between, so the second
 * show is a real reopening, and it must find the earlier parameter empty.
 */
#include <gtest/gtest.h>

#include "room/extras/RetroStoreScreen.h"
#include "room/extras/RetroStoreWidgets.h"
#include "support/ScreenShowTest.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/FrameworkTestScreens.h"

namespace vorltest::room {
namespace {

using RetroStoreScreenTest = ScreenShowTest;

// The first boxes go to the general row, the rest to the season: Boxes(3, 2) puts box_0 to box_2
// and box_3 to box_4 there.
Vorl::RetroStoreBoxes Boxes(int general, int season) {
  Vorl::RetroStoreBoxes boxes;
  boxes.seasonTitle = "Season";
  for (int i = 0; i < general + season; ++i) {
    Vorl::Config::RetroStoreLootBox box;
    box.id = "box_" + std::to_string(i);
    box.price = std::make_shared<Vorl::ProductBasic>();
    box.price->count = 10;
    (i < general ? boxes.general : boxes.season).push_back(box);
  }
  return boxes;
}

size_t ShownSlots(const Vorl::RetroStoreGeneralWidget* row) {
  size_t shown = 0;
  for (const auto* slot : row->slots()) shown += slot->sceneObject()->isActive() ? 1 : 0;
  return shown;
}

TEST_F(RetroStoreScreenTest, GivenBoxesFillBothRowsAndALaterPlainShowForgetsThem) {
  auto* screen = Show<Vorl::RetroStoreScreen>(Boxes(3, 2));
  ASSERT_NE(screen, nullptr);
  auto* view = dynamic_cast<Vorl::RetroStoreScreenView*>(screen->view());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(ShownSlots(view->generalWidget()), 3u);
  EXPECT_EQ(ShownSlots(view->seasonWidget()), 2u);

  // Opened later from a place, as the app does: the store's boxes are due, not the earlier ones.
  ASSERT_NE(Show<framework::ScreenA>(), nullptr);
  screen = Show<Vorl::RetroStoreScreen>(Vorl::UI::ScreenOpenParams("lobby"));
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->parameter().empty());
}

}  // namespace
}  // namespace vorltest::room
