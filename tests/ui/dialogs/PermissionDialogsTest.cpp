/*
 * Drives the dialogs that ask for push notifications, microphone access and agreement to the
 * terms. The fixture fills a game record with a push service and a room and hands it to the
 * facade; the tests then show a dialog, press a button by its part name and step the engine.
 * Results are read back from callbacks, log lines, statistics, preferences and the requests the
 * sandbox server received. Tests that look at requests start the backend before they show their
 * dialog.
 */
#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/shell/LocalizationData.h"
#include "app/shell/PushNotifications.h"
#include "core/utils/text/LocalizationData.h"
#include "engine/device/Preferences.h"
#include "sandbox/DialogsRoutes.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "room/game/RoomState.h"
#include "ui/dialogs/common/PermissionDialogs.h"
#include "ui/facade/VorlUI.h"

namespace vorltest::dialogs {
namespace {

using namespace Vorl::UI::Dialogs;

class PermissionDialogsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The push service, the room and the facade as the composition root wires them.
    auto* app = engine::SceneObject::Create("App");
    game = std::make_unique<Vorl::Game>();
    game->pushNotifications = app->MakeComponent<Vorl::Notifications::PushNotifications>();
    game->roomState = app->MakeComponent<Vorl::RoomState>();
    app->MakeComponent<Vorl::UI::VorlUI>()->SetupDependencies(game.get());
  }
  void TearDown() override {
    // The tutorial test leaves the popup mark set to 1, and preferences outlive a dialog, so the
    // keys go before the next test reads them.
    engine::Preferences::DeleteKey("pushRequestPopupShown");
    engine::Preferences::DeleteKey("pushRepeatTime");
    DialogTest::TearDown();
    // The facade was given a raw pointer to this record, so the record is released only after the
    // base teardown has run.
    game.reset();
  }
  std::unique_ptr<Vorl::Game> game;
};

TEST_F(PermissionDialogsTest, SmallNotificationDialogTextsFollowTheUnreadCount) {
  struct Row {
    int count;
    bool counterShown;
    std::string title;
  };
  // Only the counted title is loaded; for the second row its {count} becomes 3. The title for zero
  // unread messages comes from a different text, so it needs no entry here.
  Vorl::LocalizationData::instance().LoadStrings(
      {{PushNotificationsSmallDialog::MESSAGES_TITLE_KEY, "You have {count} new messages"}});
  for (const Row& row : {Row{0, false, "Don't miss important messages!"}, Row{3, true, "You have 3 new messages"}}) {
    SCOPED_TRACE(row.count);
    int pressed = 0;
    // Created anew for each row, so a settings line logged in the first row cannot satisfy the
    // check in the second.
    LogCapture log;
    auto* dialog = Show<PushNotificationsSmallDialog>(PushNotificationsSmallDialog::ShowParameters{row.count, [&] { ++pressed; }});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Shown(dialog, "_counter"), row.counterShown);
    EXPECT_EQ(TextOf(dialog, "_titleText"), row.title);
    EXPECT_EQ(TextOf(dialog, "_descriptionText"), "Turn on notifications");
    EXPECT_TRUE(HasStatistic("popup_show|PushNotificationsSmallDialog||" + std::to_string(row.count)));
    Click(dialog, "_yesButton");
    Step();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(log.Contains("Notification settings are the desktop's own")) << "the push service opens the settings";
    EXPECT_EQ(Visible<PushNotificationsSmallDialog>(), nullptr);
    // Gives the closed dialog time to leave before the next row shows the same type again.
    Step(200);
  }
  // Both tables go: the app's own and the one the readers use, so the next test starts afresh
  // and the two never part (a reset of the readers' one alone left the app's loads unread).
  Vorl::Shell::LocalizationData::ResetForTests();
}

TEST_F(PermissionDialogsTest, GenderedPictureIsMaleOnlyForMale) {
  const SpritesByGenderSettings settings;
  EXPECT_EQ(settings.GetSpriteByGender(Vorl::Gender::Male), settings._maleSprite);
  // Every gender but Male shares one picture, including Unknown and Bot, so a new value needs a
  // choice here too.
  for (auto g : {Vorl::Gender::Female, Vorl::Gender::Both, Vorl::Gender::Unknown, Vorl::Gender::Bot})
    EXPECT_EQ(settings.GetSpriteByGender(g), settings._femaleSprite);
  auto* dialog = Show<PushNotificationsGenderedDialog>(PushNotificationsGenderedDialog::ShowParameters{"T", "D"});
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Part<engine::Image>(dialog, "_genderedImage")->sprite(), settings._femaleSprite) << "no player: Unknown";
}

TEST_F(PermissionDialogsTest, AllowingInTheTutorialRoomSendsBothTutorialSteps) {
  std::vector<std::string> calls;
  // Set before the dialog is shown, because the two tutorial steps below are expected only from a
  // tutorial room.
  game->roomState->isTutorial = true;
  // The listener asks for the cooldown at the moment the event fires. Had the push service been
  // initialized before the cooldown was stored, the entry would read "push" and the comparison
  // below would fail.
  game->pushNotifications->onInitialized.Add([&] {
    calls.push_back(game->pushNotifications->IsIOSPopupsCooldownActive() ? "push after the cooldown" : "push");
  });
  StartBackend();
  auto* dialog = Show<PushNotificationsDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->queueWeight(), 20);
  Click(dialog, "_yesButton");
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"push after the cooldown"}));
  EXPECT_EQ(engine::Preferences::GetInt("pushRequestPopupShown"), 1);
  // One press yields two steps, allow and then close, and the order in which they arrive is part
  // of the check.
  ASSERT_TRUE(WaitForRequests("api/statistics/send", 2));
  const auto steps = server->RequestsTo("api/statistics/send");
  EXPECT_EQ(steps[0].Json().value("action", ""), "step_71_allow_button_clicked");
  EXPECT_EQ(steps[1].Json().value("action", ""), "step_71_close_button_clicked");
}

TEST_F(PermissionDialogsTest, MicrophoneYesRunsTheActionBeforeItsStatistic) {
  std::vector<std::string> order;
  auto* dialog = Show<MicAccessDialog>(MicAccessDialog::MicAccessDialogParams{
      "MicButton", [&] { order.push_back("yes:" + std::to_string(statistics->lines.size())); }, nullptr});
  ASSERT_NE(dialog, nullptr);
  // Counted after the show, which may add lines of its own. With 1 line here the action must
  // record "yes:1"; a statistic sent first would make it "yes:2".
  const size_t before = statistics->lines.size();
  Click(dialog, "_yesButton");
  ASSERT_EQ(order.size(), 1u);
  EXPECT_EQ(order[0], "yes:" + std::to_string(before)) << "no statistic yet when the action ran";
  EXPECT_TRUE(HasStatistic("popup_button_click|MicAccessDialog|MicAccessDialog_Yes|"));
}

TEST_F(PermissionDialogsTest, TermsWithoutAWaitObjectStillSendTheAcceptanceAndHide) {
  StartBackend();
  sandbox::InstallDialogsRoutes(*server);
  auto* dialog = Show<TermsConfirmationDialog>(TermsDialogParameters{});
  ASSERT_NE(dialog, nullptr);
  // The player cannot dismiss the terms; accepting is the way out that this test takes.
  EXPECT_FALSE(dialog->canClose());
  Click(dialog, "_acceptButton");
  ASSERT_TRUE(WaitForRequests("api/agreement/accept", 1));
  Step();
  EXPECT_EQ(Visible<TermsConfirmationDialog>(), nullptr);
  EXPECT_TRUE(HasStatistic("popup_button_click|TermsConfirmationDialog|accept|"));
}

}  // namespace
}  // namespace vorltest::dialogs
