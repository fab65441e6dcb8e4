/*
 * Exercises the support form and the service behind it, then the photo gallery, the reward preview
 * and the debug dialog that opens others by name. The support tests set the sandbox server's
 * answer first, fill the form through its named parts and wait for either the request or the state
 * the form changes to. One test calls the service without a dialog to check how an answer becomes
 * success or an error text. The remaining tests need no server and read the view, the statistics
 * or the log.
 */
#include <gtest/gtest.h>

#include "analytics/ChannelUtils.h"
#include "app/Game.h"
#include "engine/device/DeviceInfo.h"
#include "sandbox/DialogsRoutes.h"
#include "ui/dialogs/common/SupportService.h"
#include "ui/facade/VorlUI.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/dialogs/common/SupportDialogs.h"

namespace vorltest::dialogs {
namespace {

using namespace Vorl::UI::Dialogs;

class SupportDialogsTest : public DialogTest {
 protected:
  void TearDown() override {
    DialogTest::TearDown();
    // Only one test creates a record; resetting an empty pointer does nothing. The facade holds
    // the raw pointer, so this comes after the base teardown.
    game.reset();
  }
  std::unique_ptr<Vorl::Game> game;
  // The form as the restricted-login dialog opens it, with its way back.
  ContactSupportDialog* ShowSupport(std::string login = "") {
    // The way back writes what it receives into one string: an empty login with the paying flag
    // set is recorded as ":paying", and a login "a" without it as "a".
    return Show<ContactSupportDialog>(ContactSupportDialog::ShowParameters{
        std::move(login), ContactSupportDialog::ReturnType::HardDialog, true,
        [this](const std::string& shownLogin, bool paying) { reopened.push_back(shownLogin + (paying ? ":paying" : "")); }});
  }
  // A member and not a local of ShowSupport, because the dialog calls back long after that method
  // has returned.
  std::vector<std::string> reopened;
};

TEST_F(SupportDialogsTest, SupportFormNeedsALoginSendsOnceAndSwitchesToSentState) {
  StartBackend();
  sandbox::InstallDialogsRoutes(*server);
  // The slow answer keeps the first request open while the second press arrives; with an immediate
  // answer the double press would prove little.
  server->SetAnswer("api/support/sendSupportRequest", sandbox::Answer::Envelope({{"success", true}}).Slow(150));
  auto* dialog = ShowSupport();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->canClose());
  Type(dialog, "_comments", "I cannot log in");
  Click(dialog, "_button");
  // Leaves time for a wrongly sent request to arrive, so that the zero below means something.
  Settle(10);
  EXPECT_EQ(server->RequestCount("api/support/sendSupportRequest"), 0) << "a comment alone is not enough";

  Type(dialog, "_login", "me@example.org");
  Click(dialog, "_button");
  Click(dialog, "_button");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Shown(dialog, "_messageSentPanel"); }, 600));
  EXPECT_EQ(server->RequestCount("api/support/sendSupportRequest"), 1) << "a double press sends one message";
  const auto sent = server->LastRequest("api/support/sendSupportRequest")->Json();
  EXPECT_EQ(sent.value("email", ""), "me@example.org");
  EXPECT_EQ(sent.value("text", ""), "I cannot log in");
  // The device id signs in the device account, and the host name is often its owner's name.
  const std::string info = sent.value("device_info", "");
  // Shows that the device block is really filled; without this an empty text would pass the search
  // for secrets below.
  EXPECT_NE(info.find("INFO_DEVICE_MODEL: "), std::string::npos);
  for (const std::string& secret : {engine::DeviceInfo::deviceName(), Vorl::ChannelUtils::deviceUid()}) {
    // An empty string is found at position 0 of any text, so a machine without a device name would
    // fail here if it were not skipped.
    if (!secret.empty()) { EXPECT_EQ(info.find(secret), std::string::npos) << info; }
  }
  EXPECT_TRUE(Shown(dialog, "_messageSentPanel"));
  EXPECT_FALSE(Shown(dialog, "_login"));
  EXPECT_EQ(TextOf(dialog, "_title"), "Message sent successfully");
  EXPECT_EQ(TextOf(dialog, "_buttonText"), "Ok");

  // The same button now reads "Ok" and closes the form, so this press must send nothing and run
  // the way back instead.
  Click(dialog, "_button");
  Step();
  EXPECT_EQ(reopened, std::vector<std::string>{":paying"}) << "the record's login, not the typed one";
  EXPECT_EQ(Visible<ContactSupportDialog>(), nullptr);
  EXPECT_TRUE(HasStatistic("popup_hide_click|ContactSupportDialog||"));
}

TEST_F(SupportDialogsTest, TheFormSendsThroughTheSupportServiceOfTheRecord) {
  StartBackend();
  sandbox::InstallDialogsRoutes(*server);
  game = std::make_unique<Vorl::Game>();
  game->supportService = std::make_unique<Vorl::SupportService>();
  game->supportService->backendConnection = backend;
  // A version chosen by the test, so finding it in the request proves that this service sent it
  // and not another one.
  game->supportService->appVersion = "7.1.0";
  engine::SceneObject::Create("VorlUI")->MakeComponent<Vorl::UI::VorlUI>()->SetupDependencies(game.get());
  auto* dialog = ShowSupport();
  ASSERT_NE(dialog, nullptr);
  Type(dialog, "_login", "me@example.org");
  Type(dialog, "_comments", "Hello");
  Click(dialog, "_button");
  ASSERT_TRUE(WaitForRequests("api/support/sendSupportRequest", 1));
  EXPECT_EQ(server->LastRequest("api/support/sendSupportRequest")->Json().value("app_version", ""), "7.1.0");
}

TEST_F(SupportDialogsTest, FailedSupportRequestLeavesTheFormAsItWas) {
  StartBackend();
  server->SetAnswer("api/support/sendSupportRequest", sandbox::Answer::Error(500, 500, "down"));
  auto* dialog = ShowSupport("me@example.org");
  ASSERT_NE(dialog, nullptr);
  // The login comes filled in and the comment stays empty, so a login alone is enough to send.
  Click(dialog, "_button");
  ASSERT_TRUE(WaitForRequests("api/support/sendSupportRequest", 1));
  // The server counts the request before the form has dealt with the answer; the button becoming
  // pressable again marks that the failure was handled.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Part<engine::Button>(dialog, "_button")->interactable(); }, 600));
  EXPECT_FALSE(Shown(dialog, "_messageSentPanel"));
  EXPECT_EQ(TextOf(dialog, "_buttonText"), "Send");
  EXPECT_TRUE(Part<engine::Button>(dialog, "_button")->interactable());
  // The failing answer is removed before the usual routes go in, so that the second press meets a
  // server that accepts. It uses the login the form kept.
  server->ClearAnswer("api/support/sendSupportRequest");
  sandbox::InstallDialogsRoutes(*server);
  Click(dialog, "_button");
  EXPECT_TRUE(engine::Engine::StepUntil([&] { return Shown(dialog, "_messageSentPanel"); }, 600));
}

TEST_F(SupportDialogsTest, ARefusingAnswerFailsTheRequestWithTheServersTextFirst) {
  StartBackend();
  Vorl::SupportService service;
  service.backendConnection = backend;
  struct Row {
    const char* name;
    nlohmann::json answer;
    std::string error;  // empty: sent
  };
  // The error text decides before the success flag: a "spam" text fails the request although
  // success is true, and a refusal without a text gets a fixed one.
  const std::vector<Row> rows = {
      {"taken", {{"success", true}}, ""},
      {"refused without a text", {{"success", false}}, "success is false"},
      {"refused with a text", {{"success", false}, {"error", "banned"}}, "banned"},
      {"a text although taken", {{"success", true}, {"error", "spam"}}, "spam"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    server->SetAnswer("api/support/sendSupportRequest", sandbox::Answer::Envelope(row.answer));
    // Both are new for each row and captured by reference, so the loop waits for a callback before
    // they go out of scope.
    bool done = false;
    std::string error;
    service.SendSupportRequest("me@example.org", "Hello", [&] { done = true; }, [&](const std::string& e) { error = e; });
    // Either callback ends the wait, so a wrong outcome shows as a mismatch below and not as a
    // timeout.
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return done || !error.empty(); }, 600));
    EXPECT_EQ(done, row.error.empty());
    EXPECT_EQ(error, row.error);
  }
}

TEST_F(SupportDialogsTest, GalleryOpensAtItsIndexBeforeItReportsPageChanges) {
  std::vector<Vorl::UserPhoto> photos(5);
  auto* dialog = Show<PhotoGalleryDialog>(PhotoGalleryDialog::ShowParameters{photos, "42", 2});
  ASSERT_NE(dialog, nullptr);
  Step(2);
  auto* view = static_cast<PhotoGalleryDialogView*>(dialog->view());
  // Each photo gets a page of its own, even though these five are default-made and name no
  // picture.
  EXPECT_EQ(view->photoComponents().size(), 5u);
  EXPECT_EQ(view->currentPage(), 2);
  EXPECT_TRUE(view->photoComponents()[2]->isActive());
  EXPECT_TRUE(HasStatistic("popup_show|PhotoGalleryDialog|2|42"));
  EXPECT_FALSE(HasStatistic("popup_button_click|PhotoGalleryDialog|2|42")) << "the opening move is no page change";
  Click(dialog, "_nextButton");
  // The page counts from zero: opened at 2, one press of next reports 3.
  EXPECT_TRUE(HasStatistic("popup_button_click|PhotoGalleryDialog|3|42"));
  manager->HideDialog(dialog, false);
  // Read straight after the hide with no step between, so the pages must be given back during the
  // hide itself.
  EXPECT_TRUE(view->photoComponents().empty()) << "the pages go back to the pool at the hide";
}

TEST_F(SupportDialogsTest, RewardPreviewHidesTheHeaderForAProductWithoutPicture) {
  // Coins have no picture, and the false asks for no button, so this row hides both parts; the
  // second show turns both around.
  auto* dialog = Show<RewardPreviewDialog>(RewardPreviewDialog::ShowParameters{Vorl::ProductType::Coins, "T", "D", false, "plc"});
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(Shown(dialog, "_headerImage"));
  EXPECT_FALSE(Shown(dialog, "_button"));
  EXPECT_TRUE(Shown(dialog, "_bottom"));
  EXPECT_TRUE(HasStatistic("popup_show|RewardPreviewDialog|plc|"));
  manager->HideDialog(dialog, false);
  // The first preview has to leave before the same type is shown again, and its pointer is then
  // replaced.
  Step(200);
  dialog = Show<RewardPreviewDialog>(RewardPreviewDialog::ShowParameters{Vorl::ProductType::PrivateMessagePhoto, "T", "D", true, ""});
  EXPECT_TRUE(Shown(dialog, "_headerImage"));
  EXPECT_TRUE(Shown(dialog, "_button"));
}

TEST_F(SupportDialogsTest, DebugShowerOpensADialogByNameAndIgnoresItsFirstEntry) {
  auto* shower = Show<DialogsSimpleShowerDialog>();
  ASSERT_NE(shower, nullptr);
  auto* dropdown = Part<engine::Dropdown>(shower, "_dialogDropdown");
  ASSERT_GT(dropdown->options().size(), 5u);
  EXPECT_EQ(dropdown->options()[0], "Choose dialog:");
  // Entry 0 is the prompt and not a dialog, so choosing it must leave the class name empty.
  dropdown->SetValue(0);
  EXPECT_EQ(Part<engine::InputField>(shower, "_dialogClassName")->text(), "");

  LogCapture log;
  Type(shower, "_dialogClassName", "NoSuchDialog");
  Click(shower, "_showButton");
  EXPECT_TRUE(log.Contains(">>>>>>>>>>>>>>> This type dialog not found!"));
  // An unknown name keeps the shower open, so that another name can be typed, as happens next.
  EXPECT_NE(Visible<DialogsSimpleShowerDialog>(), nullptr);

  Type(shower, "_dialogClassName", "QuitDialog");
  Click(shower, "_showButton");
  Step(120);  // the queue lets it in once the shower has gone
  EXPECT_EQ(Visible<DialogsSimpleShowerDialog>(), nullptr);
  bool quitShown = false;
  // Looks through all visible dialogs by type name, the same key the shower was given.
  for (auto* m : manager->visibleDialogs()) quitShown |= m->typeName() == "QuitDialog";
  EXPECT_TRUE(quitShown);
}

}  // namespace
}  // namespace vorltest::dialogs
