/*
 * Checks the general message dialogs and the toast: which press runs the caller's action, which
 * one hides the dialog, and what is written on it. A test fills a data record, shows the dialog
 * with it, presses a part by name and counts callbacks in local variables captured by reference.
 * Time is counted in frames, 60 to the second. Where one test shows several dialogs in turn, it
 * steps about 200 frames in between so that the hidden one is gone.
 */
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "engine/ui/UiProbe.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/dialogs/common/ToastDialog.h"

namespace vorltest::dialogs {
namespace {

using namespace Vorl::UI::Dialogs;
using Vorl::Network::Events::PopupSimpleShow;

class MessageDialogsTest : public DialogTest {};

TEST_F(MessageDialogsTest, MessageDialogButtonsFollowTheRecord) {
  struct Row {
    const char* name;
    bool withAction;
    bool sameLogic;
    const char* button;
    int expectedRuns;
    bool expectHidden;
  };
  // With an action, the main button runs it and leaves the dialog open. Close and back run it only
  // if `sameLogic` is set, and then do not hide either: "action_close_same" expects 1 run and a
  // visible dialog, "action_close_hides" 0 runs and a hidden one. Without an action, the main and
  // back buttons just hide.
  const Row rows[] = {
      {"action_main", true, false, "_button", 1, false},
      {"action_close_same", true, true, "_closeButton", 1, false},
      {"action_back_same", true, true, "_backButton", 1, false},
      {"action_close_hides", true, false, "_closeButton", 0, true},
      {"no_action_main_hides", false, false, "_button", 0, true},
      {"no_action_back_hides", false, false, "_backButton", 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int runs = 0;
    MessageDialogData data{"Title", "Text", "OK", nullptr, row.sameLogic};
    // The counter is fresh for each row and the action stays null in rows without one, so a run
    // can only come from the row being tested.
    if (row.withAction) data.onButtonPressed = [&runs] { ++runs; };
    auto* dialog = Show<MessageDialog>(data);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog, "_title"), "Title");
    EXPECT_EQ(TextOf(dialog, "_buttonTxt"), "OK");
    Click(dialog, row.button);
    Step();
    EXPECT_EQ(runs, row.expectedRuns);
    EXPECT_EQ(Visible<MessageDialog>() == nullptr, row.expectHidden);
    // Rows whose dialog stays open are cleaned up by hand; otherwise the next row would find the
    // old dialog still visible.
    if (auto* still = Visible<MessageDialog>()) manager->HideDialog(still, false);
    Step(200);
  }
}

TEST_F(MessageDialogsTest, InfoDialogShowsTheRewardLineOnlyForCoinsAndReportsItsPlace) {
  // Zero coins leave the reward panel out, and "bonus" is the place that turns up in the third
  // field of the statistics line.
  auto* plain = Show<MessageInfoDialog>(MessageInfoDialog::ShowParameters{"T", "D", "Ok", "bonus", nullptr, 0});
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(Shown(plain, "_rewardPanel"));
  EXPECT_TRUE(HasStatistic("popup_show|MessageInfoDialog|bonus|"));
  manager->HideDialog(plain, false);
  Step(200);

  int pressed = 0;
  auto* reward =
      Show<MessageInfoDialog>(MessageInfoDialog::ShowParameters{"T", "D", "Ok", "", [&] { ++pressed; }, 150});
  ASSERT_NE(reward, nullptr);
  EXPECT_TRUE(Shown(reward, "_rewardPanel"));
  EXPECT_EQ(TextOf(reward, "_rewardAmount"), "150");
  // Unlike the plain message dialog with an action, this one runs the callback and also hides.
  Click(reward, "_button");
  Step();
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(Visible<MessageInfoDialog>(), nullptr);
}

TEST_F(MessageDialogsTest, ConfirmationDefaultsBlockingAndOneHidePerPress) {
  int yes = 0, hides = 0;
  // The button texts and the description are left unset, so the test sees the defaults.
  MessageConfirmationDialogData data;
  data.title = "Sure?";
  data.onButtonYesPressed = [&] { ++yes; };
  data.onHide = [&] { ++hides; };
  data.blockHideFromBackClick = true;
  auto* dialog = Show<MessageConfirmationDialog>(data);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog, "_buttonYesTxt"), "Yes");
  EXPECT_EQ(TextOf(dialog, "_buttonNoTxt"), "No");
  EXPECT_FALSE(Shown(dialog, "_description")) << "an empty description hides its object";
  EXPECT_FALSE(dialog->canClose());
  EXPECT_FALSE(manager->TryHideDialog()) << "the back key is ignored";
  Click(dialog, "_backgroundButton");
  Step();
  ASSERT_NE(Visible<MessageConfirmationDialog>(), nullptr) << "so is a background tap";

  Click(dialog, "_yesButton");
  Step();
  EXPECT_EQ(yes, 1);
  // The press both runs the yes action and closes the dialog, yet the hide callback may run only
  // once.
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(Visible<MessageConfirmationDialog>(), nullptr);
}

TEST_F(MessageDialogsTest, ConfirmationWithoutAYesActionLogsAndLeavesTheTemplate) {
  LogCapture log;
  MessageConfirmationDialogData data;
  // The title is set but never reaches the screen: without a yes action the dialog logs and stops
  // before filling its texts, though it is still shown.
  data.title = "Never set";
  auto* dialog = Show<MessageConfirmationDialog>(data);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(log.Contains("Action for \"Yes\" button is null!"));
  EXPECT_EQ(TextOf(dialog, "_title"), "");
}

TEST_F(MessageDialogsTest, ToggleDialogHandsTheToggleStateToTheYesAction) {
  std::vector<bool> got;
  MessageConfirmationToggleDialogData data;
  data.title = "Block?";
  // The toggle is not touched in this test, so the yes action must receive this starting value. It
  // also appears in the statistics as "True", with the shown key "block" as the reference.
  data.toggleValue = true;
  data.onShownStatisticKey = "block";
  // The same flag reaches less far here than in the plain confirmation, where it stops the back
  // key as well.
  data.blockHideFromBackClick = true;
  data.onButtonYesPressed = [&](bool v) { got.push_back(v); };
  auto* dialog = Show<MessageConfirmationToggleDialog>(data);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog, "_toggleDescription"), "Dont show again");
  EXPECT_TRUE(HasStatistic("popup_show|MessageConfirmationToggleDialog||block"));
  Click(dialog, "_backgroundButton");
  Step();
  ASSERT_NE(Visible<MessageConfirmationToggleDialog>(), nullptr);
  EXPECT_TRUE(dialog->canClose()) << "only the background tap is blocked";
  Click(dialog, "_yesButton");
  Step();
  EXPECT_EQ(got, std::vector<bool>{true});
  EXPECT_TRUE(HasStatistic("popup_button_click|MessageConfirmationToggleDialog|True|block"));
  EXPECT_EQ(Visible<MessageConfirmationToggleDialog>(), nullptr);
}

TEST_F(MessageDialogsTest, ExtendedConfirmationHidesFromBothButtonsAndLeavesTheCallersRecord) {
  int yes = 0;
  MessageConfirmationDialogExtendedData data;
  data.dialogData.onButtonYesPressed = [&] { ++yes; };
  data.extText = "x1";
  // Both passes show the same `data`, so anything a dialog wrote into it would carry over to the
  // second. The no button adds nothing and the yes button adds one, which makes `yes` 1 after the
  // loop.
  for (const char* button : {"_noButton", "_yesButton"}) {
    SCOPED_TRACE(button);
    auto* dialog = Show<MessageConfirmationDialogExtended>(data);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog, "_rewardText"), "x1");
    ASSERT_TRUE(Part<engine::Text>(dialog, "_rewardText"));
    // The secondary colour is recognised by its transparency, an alpha below 1.
    EXPECT_LT(Part<engine::Text>(dialog, "_rewardText")->color().a, 1.0f) << "the reward in the secondary colour";
    Click(dialog, button);
    Step();
    EXPECT_EQ(Visible<MessageConfirmationDialogExtended>(), nullptr);
    Step(200);
  }
  EXPECT_EQ(yes, 1);
  EXPECT_FALSE(data.dialogData.onButtonNoPressed) << "the caller's record is not changed";
  // Called directly with no dialog open: the counter goes from 1 to 2.
  data.dialogData.onButtonYesPressed();
  EXPECT_EQ(yes, 2) << "the caller's yes action runs alone, without a hide appended";
}

TEST_F(MessageDialogsTest, UniversalPopupOfTypeTwoCannotBeClosedAndStoreActionOpensTheStore) {
  // Made for its side effect: the store action takes its address from the GameConfig instance.
  auto* config = engine::SceneObject::Create("Config")->MakeComponent<Vorl::GameConfig>();
  (void)config;
  PopupSimpleShow popup;
  popup.type = PopupSimpleShow::Types::notClosed;
  popup.action = PopupSimpleShow::Actions::store;
  popup.headerText = "Update";
  auto* dialog = Show<UniversalDialog>(popup);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->canClose());
  EXPECT_FALSE(Shown(dialog, "exitBtn"));
  // The back button is still part of the view but takes no presses, while the exit button is
  // hidden altogether.
  EXPECT_FALSE(Part<engine::Button>(dialog, "backBtn")->interactable());
  EXPECT_FALSE(manager->TryHideDialog());
  Click(dialog, "actionBtn");
  Step();
  ASSERT_EQ(platform::UrlOpener::openedForTests().size(), 1u);
  EXPECT_NE(platform::UrlOpener::openedForTests()[0].find("https://"), std::string::npos);
}

TEST_F(MessageDialogsTest, ToastHidesItselfAfterItsTimeAndOnceWhenClosedEarly) {
  auto* toast = Show<ToastDialog>(std::string("Message sent"));
  ASSERT_NE(toast, nullptr);
  EXPECT_FALSE(toast->queued());
  EXPECT_FALSE(toast->blurBackground());
  EXPECT_EQ(TextOf(toast, "_description"), "Message sent");
  // A weak handle does not keep the object alive and turns empty when it is destroyed, so it can
  // be asked after the toast has gone.
  engine::Weak<engine::SceneObject> object = toast->view()->sceneObject()->weak();
  // With the 2 frames of Show this makes 112 frames, about 1.87 s, so the toast is still up. The
  // 12 frames that follow bring it to 124, about 2.07 s.
  Step(110);
  EXPECT_NE(Visible<ToastDialog>(), nullptr);
  Step(12);  // past 2 s
  EXPECT_EQ(Visible<ToastDialog>(), nullptr);
  // 190 frames are a little over 3 s, enough for the 2 s between the hide and the destruction.
  Step(60 * 3 + 10);
  EXPECT_FALSE(object) << "destroyed 2 s after the hide";
  EXPECT_FALSE(HasStatistic("popup_hide|ToastDialog||")) << "a toast's hide sends nothing";

  auto* early = Show<ToastDialog>(std::string("Bye"));
  ASSERT_NE(early, nullptr);
  int hides = 0;
  early->onHide.Add([&] { ++hides; });
  EXPECT_TRUE(manager->TryHideDialog());
  // Runs past the 2 s the toast would have stayed, so a timer left over from the early close would
  // show itself here.
  Step(200);
  EXPECT_EQ(Visible<ToastDialog>(), nullptr);
  EXPECT_EQ(hides, 0) << "the toast raises no hide event and no timed hide follows";
}

TEST_F(MessageDialogsTest, AToastStaysOverADialogThatOpensWhileItShowsAndLetsItsButtonsBePressed) {
  ASSERT_NE(Show<ToastDialog>(std::string("Gift sent")), nullptr);
  // The whole test takes about 50 frames, less than 1 s, so the toast cannot have run out by the
  // time it is checked.
  Step(15);
  ASSERT_TRUE(engine::UiProbe::IsTextShown("Gift sent"));
  int presses = 0;
  MessageDialogData data{"Title", "Text", "OK", [&presses] { ++presses; }, false};
  auto* later = Show<MessageDialog>(data);
  ASSERT_NE(later, nullptr);
  Step(30);
  EXPECT_TRUE(engine::UiProbe::IsTextShown("Gift sent")) << "the toast is drawn over the dialog opened after it";
  // Click finds its button by name and would not notice a toast lying over it, so the probe is
  // asked whether the button can be reached.
  EXPECT_TRUE(engine::UiProbe::IsPressable("_button")) << "the toast takes no presses from the dialog below";
  Click(later, "_button");
  EXPECT_EQ(presses, 1);
}

TEST_F(MessageDialogsTest, ToastTakesItsTextAsAStringOrANumber) {
  struct Case {
    std::any given;
    const char* shown;
  };
  // The casts fix the type that std::any holds, one row for each kind the toast accepts. A null
  // pointer gives an empty text. The last row is the largest unsigned 64-bit number, which would
  // come out as -1 if it passed through a signed one.
  const Case cases[] = {{std::string("Saved"), "Saved"},
                        {static_cast<const char*>("Sent"), "Sent"},
                        {static_cast<const char*>(nullptr), ""},
                        {42, "42"},
                        {int64_t{-7}, "-7"},
                        {uint64_t{18446744073709551615ull}, "18446744073709551615"}};
  for (const Case& row : cases) {
    auto* toast = Show<ToastDialog>(row.given);
    ASSERT_NE(toast, nullptr) << row.shown;
    EXPECT_EQ(TextOf(toast, "_description"), row.shown);
    EXPECT_TRUE(std::holds_alternative<std::string>(dynamic_cast<ToastDialog*>(toast)->parameter()))
        << row.shown << ": the toast keeps its text, not what pointed at it";
    // Closed at once instead of waiting out its time; the frames after it clear the toast away
    // before the next row.
    manager->TryHideDialog();
    Step(200);
  }
}

}  // namespace
}  // namespace vorltest::dialogs
