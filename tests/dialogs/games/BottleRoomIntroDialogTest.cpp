// The bottle room's introduction closes by itself after its five seconds of engine time as a
// plain hide, or earlier by its button as the player's close, which ends the timer.
#include <gtest/gtest.h>

#include "dialogs/games/BottleRoomIntroDialog.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace {

using Vorl::FeatureDialogs::BottleRoomIntroDialog;

class BottleRoomIntroDialogTest : public vorltest::dialogs::DialogTest {};

TEST_F(BottleRoomIntroDialogTest, TheTimerOrTheButtonClosesItOnce) {
  const struct {
    const char* name;
    bool pressOk;
    int playersCloses;
  } rows[] = {
      {"the timer: a plain hide", false, 0},
      {"the button: the player's close", true, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    statistics->lines.clear();
    auto* dialog = Show<BottleRoomIntroDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->timerRunning());
    if (row.pressOk) {
      Step(60, 1.0f / 60);
      EXPECT_NE(Visible<BottleRoomIntroDialog>(), nullptr) << "a second in, still shown";
      Click(dialog, "_okButton");
      EXPECT_FALSE(dialog->timerRunning()) << "the player's close ends the timer";
      EXPECT_TRUE(HasStatistic("popup_button_click|BottleRoomIntroDialog|ok|"));
    } else {
      Step(4 * 60, 1.0f / 60);
      EXPECT_NE(Visible<BottleRoomIntroDialog>(), nullptr) << "four seconds in, still shown";
      Step(61, 1.0f / 60);
    }
    Step(120, 1.0f / 60);
    EXPECT_EQ(Visible<BottleRoomIntroDialog>(), nullptr);
    EXPECT_EQ(CountStatistic("popup_hide_click|BottleRoomIntroDialog||"), row.playersCloses);
    EXPECT_EQ(CountStatistic("popup_hide|BottleRoomIntroDialog||"), 1) << "closed once";
    Step(6 * 60, 1.0f / 60);
  }
}

}  // namespace
