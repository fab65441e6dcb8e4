// The account dialogs that send their own requests, against the sandbox: success, a server error
// shown to the player, and a double press sending one request.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Game.h"
#include "auth/providers/ASocialNetwork.h"
#include "auth/providers/AuthNetwork.h"
#include "auth/providers/SocialNetwork.h"
#include "core/reactive/CoroutinesHost.h"
#include "notifications/InGameNotificationController.h"
#include "platform/SocialSdk.h"
#include "support/ScriptedStartup.h"
#include "ui/facade/VorlUI.h"
#include "core/reactive/WaitCallback.h"
#include "core/utils/images/PhotoUtils.h"
#include "engine/device/Preferences.h"
#include "platform/GalleryPicker.h"
#include "platform/SecretStore.h"
#include "sandbox/DialogsRoutes.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/account/LinkDialogs.h"
#include "ui/dialogs/account/ProfileDialogs.h"
#include "ui/dialogs/account/SignInDialogs.h"
#include "ui/dialogs/common/MessageDialogs.h"

namespace vorltest::dialogs {
namespace {

using namespace Vorl::UI::Dialogs;
using Merovint::Utils::ProgressStatePtr;

// Runs the account dialogs against a sandbox server that the fixture starts, so that a press
// travels through a real request and its answer before the dialog changes. The tests press a
// button, step the engine until a condition holds, and then compare the server's request counts
// with what was stored, shown or logged. Credentials and preferences can outlast a test, so SetUp
// clears them before the server and its routes are set up. LinkFlowTest builds on this with a
// scripted Google sign-in, a login provider and a scripted logout.
class AccountRequestsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The credentials file outlives a test: each starts without stored credentials.
    std::error_code ec;
    // The error_code overload reports a failure through ec instead of throwing, and a file that
    // does not exist is no error. Removing it first means that the store, reset on the next line,
    // finds no old credentials.
    std::filesystem::remove(platform::SecretStore::fallbackFilePath(), ec);
    platform::SecretStore::ResetForTests(platform::SecretStore::Backend::UserFile);
    // The tests read these keys to judge a result, so a value left by an earlier test could pass
    // for a new one.
    for (const char* key : {"mobileDeviceLinked", "lastUsedNetwork", "authToken", "authSocialId"}) engine::Preferences::DeleteKey(key);
    StartBackend();
    // Needs the server that StartBackend has just created, since the routes are installed on it.
    sandbox::InstallDialogsRoutes(*server);
  }
  void TearDown() override {
    AccountLinks::ResetForTests();
    platform::GalleryPicker::ResetForTests();
    platform::SecretStore::ResetForTests();
    DialogTest::TearDown();
  }
  // Steps the engine until the condition holds, with 900 as the limit, and returns whether it was
  // met. Callers assert the result, so an answer that never comes fails the test instead of
  // hanging it.
  bool StepUntil(const std::function<bool()>& done) { return engine::Engine::StepUntil(done, 900); }
  // The facade with the app's notices; the moderation toasts the player was shown.
  const std::vector<std::string>& Toasts() {
    // Built on the first call; later calls return the same list. Link tests also call this during
    // set-up just to have the game object created.
    if (!facade) {
      game = std::make_unique<Vorl::Game>();
      game->inGameNotificationController = std::make_unique<Vorl::InGameNotificationController>();
      facade = engine::SceneObject::Create("VorlUI")->MakeComponent<VorlUI>();
      facade->SetupDependencies(game.get());
    }
    // A reference to the live list, not a copy: toasts that arrive later show up in it, and it is
    // valid as long as game lives.
    return game->inGameNotificationController->moderationToasts;
  }
  std::unique_ptr<Vorl::Game> game;
  // The component belongs to the scene object it was made on; this pointer does not own it and
  // also serves as the mark that the facade exists.
  VorlUI* facade = nullptr;
};

TEST_F(AccountRequestsTest, SignInStoresTheTokenOnceAndShowsTheCaptionOnAWrongPassword) {
  int loggedIn = 0;
  auto* dialog = Show<AuthDialog>(AuthDialog::ShowParameters{[&] { ++loggedIn; }});
  ASSERT_NE(dialog, nullptr);
  Click(dialog, "_loginButton");
  EXPECT_EQ(Part<engine::OpacityGroup>(dialog, "_validateText")->alpha(), 1.0f) << "empty fields send nothing";

  Type(dialog, "_inputLogin", sandbox::kDialogsLogin);
  Type(dialog, "_inputPassword", "wrong password");
  Click(dialog, "_loginButton");
  // The button is locked while the request runs, so its release marks the arrival of the refusal.
  ASSERT_TRUE(StepUntil([&] { return Part<engine::Button>(dialog, "_loginButton")->interactable(); }));
  EXPECT_EQ(Part<engine::OpacityGroup>(dialog, "_validateText")->alpha(), 1.0f) << "a refused sign-in shows the caption";
  EXPECT_FALSE(platform::SecretStore::Has("authToken"));
  EXPECT_EQ(Part<engine::InputField>(dialog, "_inputPassword")->text(), "");

  // The refusal cleared the password but not the login, so the password alone is typed again.
  Type(dialog, "_inputPassword", sandbox::kDialogsPassword);
  Click(dialog, "_loginButton");
  Click(dialog, "_loginButton");
  ASSERT_TRUE(StepUntil([&] { return loggedIn > 0; }));
  Settle();
  // One request for the wrong password and one for the right one make 2. The press on the empty
  // fields adds none.
  EXPECT_EQ(server->RequestCount("api/session/auth"), 2) << "the double press sent one request";
  EXPECT_EQ(platform::SecretStore::Get("authToken").value, sandbox::kDialogsAccessToken);
  EXPECT_EQ(engine::Preferences::GetString("authToken"), "") << "never in the plain preferences";
  EXPECT_EQ(Visible<AuthDialog>(), nullptr);

  // The own-account provider signs in with what the dialog stored.
  Merovint::Socnet::AuthNetwork provider;
  auto login = std::make_shared<Merovint::Utils::ProgressState>();
  engine::RoutineHandle handle = engine::Routines::Start(nullptr, provider.LoginAsync(login));
  // Waits for the routine to end and looks at the outcome afterwards, so a failed login shows its
  // error text instead of a timeout.
  ASSERT_TRUE(StepUntil([&] { return !handle.IsRunning(); }));
  ASSERT_TRUE(login->isSuccess()) << login->error();
  ASSERT_TRUE(provider.meUser);
  EXPECT_EQ(provider.meUser->socialId, sandbox::kDialogsLogin);
  EXPECT_EQ(provider.meUser->tokenId, sandbox::kDialogsAccessToken);
}

// The link flow signs in through the app's login providers; the device's Google account is the
// sign-in stand-in's.
class LinkFlowTest : public AccountRequestsTest {
 protected:
  void SetUp() override {
    AccountRequestsTest::SetUp();
    platform::ResetSocialSdksForTests();
    provider = engine::SceneObject::Create("SocialNetwork")->MakeComponent<Merovint::Socnet::SocialNetwork>();
    // The user id steers the sandbox's reply to a merge: this one is merged, while "conflict-1"
    // and "error-1" in the tests below bring a conflict and a failure.
    GoogleAccount("g-100");
    // The record's start-up, whose logout the flow asks for.
    Toasts();
    // game exists only after the Toasts call above, so the order matters.
    game->startupConnection = &startup;
    // Stands in for the real logout: it counts the call and completes the state at once, so that
    // the link flow can go on. It captures the fixture, which has to outlive the routine.
    startup.logoutAndSignIn = [this](ProgressStatePtr state, std::optional<Vorl::SocnetType>) -> engine::Routine {
      ++gameLogouts;
      state->Complete();
      co_return;
    };
  }
  void TearDown() override {
    // The sign-in works on a thread of its own, which is joined before the script it uses is
    // reset.
    platform::GoogleSignIn::JoinWorkerForTests();
    platform::ResetSocialSdksForTests();
    AccountRequestsTest::TearDown();
  }
  static void GoogleAccount(const std::string& userId) {
    // The script is shared state: a change holds for later sign-ins until the next reset.
    auto& script = platform::GoogleSignIn::script();
    script.account.userId = userId;
    script.account.idToken = "secret-merge-token";
  }
  Merovint::Socnet::SocialNetwork* provider = nullptr;
  vorltest::ScriptedStartup startup;
  int gameLogouts = 0;
};

TEST_F(LinkFlowTest, MergedLinkMarksTheDeviceLinkedAndLogsOutWithoutLoggingTheToken) {
  LogCapture log;
  auto* dialog = Show<LinkSocnetDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(Shown(dialog, "_aiButton"));
  dialog->ggLogin();
  ASSERT_TRUE(WaitForRequests("api/session/merge_account", 1));
  ASSERT_TRUE(StepUntil([&] { return Visible<LinkSocnetDialog>() == nullptr; }));
  // Taken as a copy, so later requests cannot change what is checked here.
  const auto request = *server->LastRequest("api/session/merge_account");
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.Query("mAccessToken").value_or(""), "secret-merge-token") << "the server reads it from the query";
  EXPECT_EQ(engine::Preferences::GetInt("mobileDeviceLinked"), 1);
  EXPECT_EQ(gameLogouts, 1);
  EXPECT_EQ(provider->currentSocnet(), Vorl::SocnetType::Google);
  EXPECT_TRUE(HasStatistic("md_auth_login_click|gg||"));
  // Lines without an argument starts at the Trace level, so the token is searched for in the most
  // detailed output too.
  for (const auto& line : log.Lines()) EXPECT_EQ(line.find("secret-merge-token"), std::string::npos) << line;
}

TEST_F(LinkFlowTest, ConflictOpensTheMergeDialogAndAFailedMergeGivesTheRememberedProviderBack) {
  engine::Preferences::SetString("lastUsedNetwork", "MobileDeviceNetwork");
  GoogleAccount("conflict-1");
  auto* dialog = Show<LinkSocnetDialog>();
  dialog->ggLogin();
  ASSERT_TRUE(StepUntil([&] { return manager->IsDialogVisible<MergeConflictDialog>(); }));
  EXPECT_EQ(engine::Preferences::GetInt("mobileDeviceLinked"), 0) << "a conflict does not touch the flag";
  manager->HideDialog<MergeConflictDialog>();
  // Lets the conflict dialog go completely before a second link dialog is shown.
  Step(200);

  // Set again because the first link attempt may have replaced it, and the second part needs the
  // device account as its starting point.
  engine::Preferences::SetString("lastUsedNetwork", "MobileDeviceNetwork");
  GoogleAccount("error-1");
  dialog = Show<LinkSocnetDialog>();
  dialog->ggLogin();
  // The count runs over the whole test: the conflict was request 1, the failing merge is request
  // 2.
  ASSERT_TRUE(WaitForRequests("api/session/merge_account", 2));
  EXPECT_TRUE(StepUntil([] { return engine::Preferences::GetString("lastUsedNetwork") == "MobileDeviceNetwork"; }))
      << "the next start signs in with the device account again";
  EXPECT_NE(Visible<LinkSocnetDialog>(), nullptr) << "the dialog stays open";
}

TEST_F(LinkFlowTest, DoubleTapsStartOneLinkAndSendOneMergeAnswer) {
  using Vorl::UI::Dialogs::MessageConfirmationDialog;
  GoogleAccount("conflict-1");
  auto* dialog = Show<LinkSocnetDialog>();
  ASSERT_NE(dialog, nullptr);
  Click(dialog, "_ggBtn");
  Click(dialog, "_ggBtn");
  ASSERT_TRUE(StepUntil([&] { return manager->IsDialogVisible<MergeConflictDialog>(); }));
  // Gives a second link flow, if the double tap had started one, time to reach the server before
  // the counts are read.
  Settle();
  EXPECT_EQ(server->RequestCount("api/session/merge_account"), 1) << "one link flow for the double tap";
  EXPECT_EQ(platform::GoogleSignIn::signInCalls(), 1);

  auto* conflict = Visible<MergeConflictDialog>();
  Click(conflict, "_switchButton");
  Click(conflict, "_switchButton");
  Step(2);
  auto* confirm = Visible<MessageConfirmationDialog>();
  ASSERT_NE(confirm, nullptr);
  // A count of 1 covers both claims, since a second confirmation or a leftover conflict dialog
  // would make it 2.
  EXPECT_EQ(manager->visibleDialogs().size(), 1u) << "one confirmation, and the conflict dialog gone";
  Click(confirm, "_yesButton");
  Click(confirm, "_yesButton");
  ASSERT_TRUE(WaitForRequests("api/session/merge_account", 2));
  Settle();
  EXPECT_EQ(server->RequestCount("api/session/merge_account"), 2) << "the double tap on yes sent one merge answer";
}

TEST_F(LinkFlowTest, ADoubleTapOnStayRestoresTheDeviceAccountOnce) {
  vorltest::LogCapture log;
  auto* conflict = Show<MergeConflictDialog>();
  ASSERT_NE(conflict, nullptr);
  // Three presses without a frame between them: the first decides, the second must not restore
  // again, and the switch must not open its confirmation.
  Click(conflict, "_stayButton");
  Click(conflict, "_stayButton");
  Click(conflict, "_switchButton");
  ASSERT_TRUE(StepUntil([&] { return Visible<MergeConflictDialog>() == nullptr; }));
  Step(130);
  int restores = 0;
  // The comparison yields 0 or 1, so the sum is the number of lines that announce a restore.
  for (const auto& line : log.Lines()) restores += line.find("Restore MD starting...") != std::string::npos;
  EXPECT_EQ(restores, 1);
  EXPECT_EQ(provider->currentSocnet(), Vorl::SocnetType::MobileDevice);
  EXPECT_FALSE(manager->hasVisibleDialogs()) << "staying opened no confirmation";
}

TEST_F(LinkFlowTest, LoginRetriesOnceAfterASecondAndACancelRestoresTheDeviceAccount) {
  // The first sign-in fails; the retry a second later goes through.
  provider->testLoginFail = true;
  vorltest::LogCapture log;
  auto* dialog = Show<LinkSocnetDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->ggLogin();
  ASSERT_TRUE(StepUntil([&] { return log.Contains("Failed to login social network, retrying..."); }));
  // Cleared during the pause before the retry, so that the second attempt succeeds.
  provider->testLoginFail = false;
  // These 30 frames end before the retry is due, which is why no merge request may have been sent
  // yet.
  Step(30);
  EXPECT_EQ(server->RequestCount("api/session/merge_account"), 0);
  ASSERT_TRUE(WaitForRequests("api/session/merge_account", 1));
  EXPECT_EQ(provider->currentSocnet(), Vorl::SocnetType::Google);
  // Earlier attempts have already counted, so the cancel is measured against this number: one more
  // sign-in is the cancelled one, two more would mean a retry.
  const int signIns = platform::GoogleSignIn::signInCalls();
  // The merge answer comes over a real socket: the linked dialog closes only once it has arrived,
  // and a second dialog shown before that would be the closing one.
  ASSERT_TRUE(StepUntil([&] { return Visible<LinkSocnetDialog>() == nullptr; }));
  Settle();
  Step(200);

  platform::GoogleSignIn::script().outcome = platform::SdkOutcome::Cancel;
  dialog = Show<LinkSocnetDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->ggLogin();
  ASSERT_TRUE(StepUntil([&] { return Visible<LinkSocnetDialog>() == nullptr; }));
  EXPECT_EQ(platform::GoogleSignIn::signInCalls(), signIns + 1) << "no retry after a cancel";
  EXPECT_EQ(provider->currentSocnet(), Vorl::SocnetType::MobileDevice) << "the device account is back";
}

TEST_F(AccountRequestsTest, PersonalDataChecksNameAndAgeAndSendsOnePerPress) {
  int continued = 0;
  auto* dialog = Show<PersonalDataDialog>(PersonalDataDialog::ShowParameters{[&] { ++continued; }, nullptr});
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->canClose());
  auto* view = static_cast<PersonalDataDialogView*>(dialog->view());
  auto* name = Part<engine::InputField>(dialog, "_nameInputField");
  // The limit is tested from both sides: 21 characters are rejected and 20 accepted. The
  // end-of-edit event is raised by hand after the text is set, because that is when the name is
  // judged.
  name->SetText(std::string(21, 'a'));
  name->onEndEdit.Invoke(name->text());
  EXPECT_EQ(view->personalData().name, "") << "21 characters bring the old name back";
  name->SetText(std::string(20, 'a'));
  name->onEndEdit.Invoke(name->text());
  EXPECT_EQ(view->personalData().name, std::string(20, 'a'));
  // One event for two edits: the rejected name is not reported.
  EXPECT_EQ(CountStatistic("md_enter_data|name||"), 1);

  auto* age = Part<engine::Dropdown>(dialog, "_dropdownAge");
  // The value is the index of the entry and ages start at 1, so index 17 stands for 18 years and
  // index 16 for 17.
  EXPECT_EQ(age->value(), 17);
  age->SetValue(16);
  Step();
  EXPECT_FALSE(Part<engine::Button>(dialog, "_startBtn")->interactable()) << "17 years are below the minimum";
  age->SetValue(17);
  Step();
  EXPECT_TRUE(Part<engine::Button>(dialog, "_startBtn")->interactable());

  // The slowed answer keeps the first request open while the second press arrives.
  server->SetAnswer("api/me/confirm_profile", sandbox::Answer::Envelope({{"error", ""}}).Slow(100));
  Click(dialog, "_startBtn");
  Click(dialog, "_startBtn");
  ASSERT_TRUE(StepUntil([&] { return continued > 0; }));
  EXPECT_EQ(server->RequestCount("api/me/confirm_profile"), 1);
  // Index 17 has to reach the server as the age 18, not as the raw index.
  EXPECT_EQ(server->LastRequest("api/me/confirm_profile")->Query("age").value_or(""), "18");
  EXPECT_EQ(server->RequestCount("api/me/get"), 1);
  EXPECT_EQ(Visible<PersonalDataDialog>(), nullptr);
}

TEST_F(AccountRequestsTest, PersonalDataShowsTheModerationRefusalOfANameAndOnlyLogsOtherErrors) {
  struct Row {
    const char* name;
    const char* serverError;  // nullptr: the sandbox judges the name
    std::vector<std::string> shown;
  };
  const std::vector<Row> rows = {
      {"bad name", nullptr, {"Invalid name."}},
      {"Robin", "description_too_long", {}},
  };
  // Fetched before a dialog is shown, so that the facade which receives the toasts is already
  // there.
  const std::vector<std::string>& toasts = Toasts();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> errors;
    if (row.serverError) server->SetAnswer("api/me/confirm_profile", sandbox::Answer::Envelope({{"error", row.serverError}}));
    int continued = 0;
    auto* dialog = Show<PersonalDataDialog>(PersonalDataDialog::ShowParameters{[&] { ++continued; }, nullptr});
    ASSERT_NE(dialog, nullptr);
    auto* name = Part<engine::InputField>(dialog, "_nameInputField");
    name->SetText(row.name);
    name->onEndEdit.Invoke(name->text());
    auto* age = Part<engine::Dropdown>(dialog, "_dropdownAge");
    age->SetValue(16);  // the first entry is not a choice until the list changes
    age->SetValue(17);
    Step();
    errors.clear();
    // A new capture for each row: the error line of the row before cannot end this row's wait.
    vorltest::LogCapture log;
    const int sent = server->RequestCount("api/me/confirm_profile");
    const size_t before = toasts.size();
    Click(dialog, "_startBtn");
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Send personal data error: "); }));
    EXPECT_EQ(server->RequestCount("api/me/confirm_profile"), sent + 1);
    // Takes just the toasts added by this row. In the second row the list already holds "Invalid
    // name.", so before is 1 and the slice is empty, as expected.
    errors.assign(toasts.begin() + static_cast<std::ptrdiff_t>(before), toasts.end());
    EXPECT_EQ(errors, row.shown);
    EXPECT_EQ(continued, 0);
    EXPECT_NE(Visible<PersonalDataDialog>(), nullptr) << "the player corrects the data and sends again";
    manager->HideDialog<PersonalDataDialog>();
    Step();
  }
}

TEST_F(AccountRequestsTest, PersonalDataPhotoUploadsAsAFormPartAndALimitStopsUploads) {
  const std::vector<std::string>& errors = Toasts();
  auto* dialog = Show<PersonalDataDialog>(PersonalDataDialog::ShowParameters{});
  ASSERT_NE(dialog, nullptr);
  auto* view = static_cast<PersonalDataDialogView*>(dialog->view());
  // The upload is started directly, without the gallery. The file name makes the sandbox answer
  // that the limit is reached.
  Merovint::Utils::CoroutinesHost::StartCoroutine(dialog->SendPhoto(Vorl::Network::FileVorl("limit.jpg", {1, 2, 3})));
  // Checked before a frame is stepped, so the upload is still on its way.
  EXPECT_FALSE(view->checkErrorFields().isPhotoOk) << "the start button waits for the upload";
  ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
  const auto upload = *server->LastRequest("api/me/update_photo");
  // Part returns a pointer, so its presence is asserted before the file name is read through it.
  ASSERT_NE(upload.Part("photo"), nullptr);
  EXPECT_EQ(upload.Part("photo")->fileName, "limit.jpg");
  EXPECT_EQ(errors, std::vector<std::string>{"You have reached all available photo upload attempts"});
  EXPECT_FALSE(Part<engine::Button>(dialog, "_photoButton")->interactable());
  // The photo button stays locked, but the finished upload no longer holds back the start button,
  // so the player can go on without a photo.
  EXPECT_TRUE(view->checkErrorFields().isPhotoOk);
}

TEST_F(AccountRequestsTest, SexChoiceSendsOneRequestPerPressThenReleasesTheOpener) {
  auto wait = std::make_shared<Merovint::Utils::WaitCallback>();
  // Puts the callback into its waiting state; the dialog has to release it once the choice is
  // accepted.
  wait->Reset();
  // Both flags start as true so that the change to false after the answer can be seen.
  playerStats->isNeedSex = true;
  playerStats->isLoadFullOptions = true;
  auto* dialog = Show<SexSelectDialog>(wait);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(Shown(dialog, "_closeBtn"));
  server->SetAnswer("api/me/confirm_sex", sandbox::Answer::Envelope({{"isDatingSim", false}}).Slow(100));
  Click(dialog, "_femaleButton");
  Click(dialog, "_femaleButton");
  ASSERT_TRUE(StepUntil([&] { return !wait->keepWaiting(); }));
  EXPECT_EQ(server->RequestCount("api/me/confirm_sex"), 1);
  // The female button is sent as "0".
  EXPECT_EQ(server->LastRequest("api/me/confirm_sex")->Query("sex").value_or(""), "0");
  EXPECT_FALSE(playerStats->isNeedSex);
  EXPECT_FALSE(playerStats->isLoadFullOptions) << "taken as received, also false";
  EXPECT_TRUE(HasStatistic("google_sex_selected|||"));
  // The opener is released first; the dialog gets one more frame to disappear.
  Step();
  EXPECT_EQ(Visible<SexSelectDialog>(), nullptr);
}

TEST_F(AccountRequestsTest, SexChoiceStaysOpenWhenTheRequestFails) {
  // The server refuses the request, so the dialog has to log the failure, stay visible and unlock
  // its buttons.
  server->SetAnswer("api/me/confirm_sex", sandbox::Answer::Error(500, 500, "down"));
  LogCapture log;
  auto* dialog = Show<SexSelectDialog>();
  Click(dialog, "_maleButton");
  ASSERT_TRUE(StepUntil([&] { return log.Contains("Send sex error!"); }));
  Step();
  EXPECT_NE(Visible<SexSelectDialog>(), nullptr);
  EXPECT_TRUE(Part<engine::Button>(dialog, "_maleButton")->interactable()) << "the player can choose again";
}

}  // namespace
}  // namespace vorltest::dialogs
