// The own-account flows against the sandbox's account store: registration with its code, the
// password recovery and change, the binding codes, and the start-up wait of the Facebook warning.
#include <gtest/gtest.h>

#include <filesystem>

#include "analytics/ChannelUtils.h"
#include "engine/device/Preferences.h"

#include "auth/accounts/AccountDialogs.h"
#include "auth/accounts/AuthUserController.h"
#include "auth/accounts/AuthorizationController.h"
#include "auth/accounts/FbLoginWarningService.h"
#include "auth/providers/CredentialPrefs.h"
#include "data/config/GameConfig.h"
#include "data/config/ModuleConfigStandIns.h"
#include "data/config/ModulesConfig.h"
#include "net/backend/BackendTestSupport.h"
#include "platform/SecretStore.h"
#include "sandbox/AccountWorld.h"
#include "ui/dialogs/account/AccountLinks.h"

namespace {

using namespace Vorl::Auth;
using Merovint::Socnet::CredentialPrefs;
using Vorl::AuthUserType;
using Vorl::SocnetType;

// What the services opened, in order.
struct RecordingDialogs : IAccountDialogs {
  // Names in the order the services opened them. Tests read back() for the latest dialog and
  // empty() for no dialog at all; a code error adds its text after "CodeError:".
  std::vector<std::string> opened;
  // Each optional keeps the parameters of the last dialog of its kind and is not cleared when a
  // dialog would close. Waiting on has_value() therefore marks only the first code dialog of a
  // test.
  std::optional<ValidateCodeParameters> code;
  std::optional<MessageInfoParameters> message;
  std::optional<FbLoginWarningParameters> warning;
  std::optional<AuthUserType> passwordConfirmation;

  void ShowAuthDialog(std::function<void()>) override { opened.push_back("AuthDialog"); }
  void ShowRegistrationDialog(const std::string&) override { opened.push_back("RegistrationDialog"); }
  void ShowEmailDialog(const std::optional<BindDialogParameters>&) override { opened.push_back("EmailDialog"); }
  void ShowPhoneNumberDialog(const std::optional<BindDialogParameters>&) override { opened.push_back("PhoneNumberDialog"); }
  void ShowValidateCodeDialog(const ValidateCodeParameters& p) override {
    opened.push_back("ValidateCodeDialog");
    code = p;
  }
  void ShowRecoveryPasswordDialog(const std::string&) override { opened.push_back("RecoveryPasswordDialog"); }
  void ShowCreateNewPasswordDialog() override { opened.push_back("CreateNewPasswordDialog"); }
  void ShowPasswordConfirmationDialog(AuthUserType type) override {
    opened.push_back("PasswordConfirmationDialog");
    passwordConfirmation = type;
  }
  void ShowChangePasswordDialog() override { opened.push_back("ChangePasswordDialog"); }
  void ShowFbLoginWarningDialog(const FbLoginWarningParameters& p) override {
    opened.push_back("FbLoginWarningDialog");
    warning = p;
  }
  void ShowFbLoginRestrictedDialog(const FbLoginRestrictedParameters&) override { opened.push_back("FbLoginRestrictedDialog"); }
  void ShowMessageInfoDialog(const MessageInfoParameters& p) override {
    opened.push_back("MessageInfoDialog");
    message = p;
  }
  void ShowAccountSelectDialog(const AccountSelectParameters&) override { opened.push_back("AccountSelectDialog"); }
  void OpenAccountRestoreDialog() override {}
  void OpenTermsAndConditions() override {}
  void OpenConfidentialityPolicy() override {}
  void OpenChildPolicy() override {}
  void ShowCodeError(const std::string& error) override { opened.push_back("CodeError:" + error); }
  // Nothing is drawn here, but the task must still be started: the service hands it over and
  // leaves the start to the dialog side.
  void ShowLoadingSpinner(Merovint::Utils::AsyncTaskPtr task) override { task->Start(); }
  void ShowLoadingScreen(Merovint::Utils::AsyncTaskPtr task, bool, bool) override { task->Start(); }
};

// Start-up as the controller sees it: records the provider it is asked to connect with.
struct RecordingStartup : IGameInitializer {
  std::vector<SocnetType> connects;
  int selected = 0;
  // Completes the state at once, so a login counts as connected without any SDK. The co_return is
  // what makes this a coroutine, as the Routine return type needs.
  engine::Routine TryConnect(Merovint::Utils::ProgressStatePtr state, SocnetType provider) override {
    connects.push_back(provider);
    state->Complete();
    co_return;
  }
  void OnSocialNetworkWasSelected() override { ++selected; }
};

class AccountFlowsTest : public backend_test::BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    // Credentials outlive a test on disk. The file goes first and the store is then reset onto the
    // file backend, so a token saved by an earlier test cannot satisfy a check here.
    std::filesystem::remove(platform::SecretStore::fallbackFilePath());
    platform::SecretStore::ResetForTests(platform::SecretStore::Backend::UserFile);
    // The routes and the test share this one world: a request changes its accounts and codes, and
    // the test reads them back, for instance with LastCode instead of a mailbox.
    world = std::make_shared<sandbox::AccountWorld>();
    sandbox::InstallAccountRoutes(server, world);
    dialogs = std::make_shared<RecordingDialogs>();
    AccountDialogs::Set(dialogs);
    Vorl::Config::ModulesConfig::instance().Setup();
    // The registry is one instance for the whole process. Resetting it here and in TearDown keeps
    // an installed AuthConfig from reaching the next test; the release test below relies on
    // starting without one.
    Vorl::Config::ModulesConfig::instance().Reset();
    gameConfig = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    authorization.SetupDependencies(&startup, backend, gameConfig);
    controller.SetupDependencies(backend, &authorization);
  }
  void TearDown() override {
    AccountDialogs::Set(nullptr);
    Vorl::Config::ModulesConfig::instance().Reset();
    platform::SecretStore::ResetForTests();
    BackendTest::TearDown();
  }
  // Steps the engine for at most 900 frames and returns whether the condition came true. Answers
  // arrive over frames, so a result has to be waited for here before it is checked.
  bool Until(const std::function<bool()>& done) { return engine::Engine::StepUntil(done, 900); }

  // Confirms the open code dialog; the failure's timeout, text and fatal flag, or none on success.
  struct Outcome {
    bool done = false;
    bool success = false;
    int timeout = 0;
    std::string error;
    bool fatal = false;
  };
  // Needs an open code dialog: dialogs->code is dereferenced without a check, so tests first wait
  // for it or assert it. The outcome is shared with both callbacks because one may still run after
  // the wait has given up and this method has returned. With no answer the defaults come back,
  // done and success both false.
  Outcome Confirm(const std::string& code) {
    auto outcome = std::make_shared<Outcome>();
    dialogs->code->onConfirmPressed(
        code, [outcome] { outcome->done = outcome->success = true; },
        [outcome](int timeout, const std::string& error, bool fatal) {
          *outcome = Outcome{true, false, timeout, error, fatal};
        });
    EXPECT_TRUE(Until([outcome] { return outcome->done; }));
    return *outcome;
  }

  // Returns the very object the module holds. Tests can go on filling it after the set-up, and
  // they see what the controller writes into it, such as email->value or isPasswordSet.
  std::shared_ptr<Vorl::Config::AuthConfig> InstallAuthConfig() {
    auto config = std::make_shared<Vorl::Config::AuthConfig>();
    config->email = std::make_shared<Vorl::Config::AuthInfoConfig>();
    auto* module = Vorl::Config::ModulesConfig::instance().GetModule<Vorl::Config::AuthConfig>();
    // EXPECT and not ASSERT, because a gtest ASSERT can only be used in a function that returns
    // void; hence also the null check before Setup.
    EXPECT_TRUE(module);
    if (module) module->Setup(config, true);
    return config;
  }

  std::shared_ptr<sandbox::AccountWorld> world;
  std::shared_ptr<RecordingDialogs> dialogs;
  RecordingStartup startup;
  Vorl::GameConfig* gameConfig = nullptr;
  // Handed to the controller by address, as the startup is handed to this one. Members are
  // destroyed in reverse order, so the declaration order keeps each of them alive longer than its
  // user.
  AuthorizationController authorization;
  AuthUserController controller;
};

TEST_F(AccountFlowsTest, RegistrationWithTheRightCodeStoresTheTokenAndLogsIn) {
  bool registered = false;
  std::string error;
  controller.Registration("ann@example.invalid", "long-enough-1", [&] { registered = true; },
                          [&](const std::string& e) { error = e; });
  // Waits for either end, so a refused registration stops at once and prints its error instead of
  // using up the frames.
  ASSERT_TRUE(Until([&] { return registered || !error.empty(); })) << error;
  ASSERT_TRUE(dialogs->code);
  // No world time has passed since the code was sent, so the full resend time is left.
  EXPECT_EQ(dialogs->code->timeout, sandbox::AccountWorld::kResendSeconds);
  EXPECT_EQ(dialogs->code->authUserType, AuthUserType::Email);
  EXPECT_FALSE(dialogs->code->isShowConfirmButton);
  EXPECT_EQ(controller.login(), "ann@example.invalid");
  // The code dialog has four one-digit cells: a code of another length could never be typed.
  EXPECT_EQ(world->LastCode("ann@example.invalid").size(), 4u);

  const Outcome wrong = Confirm("0000");
  EXPECT_FALSE(wrong.success);
  EXPECT_EQ(wrong.error, "wrong_code");
  EXPECT_EQ(wrong.timeout, sandbox::AccountWorld::kResendSeconds);
  // A wrong code is not fatal: the same dialog stays usable, and the next Confirm goes through the
  // same callbacks.
  EXPECT_FALSE(wrong.fatal);

  const std::string code = world->LastCode("ann@example.invalid");
  EXPECT_TRUE(Confirm(code).success);
  // The login is a step of its own after the confirmation, so the callback's success does not yet
  // mean that the connection was asked for.
  ASSERT_TRUE(Until([&] { return !startup.connects.empty(); }));
  // Comparing the whole list also proves that the login connected once, not twice.
  EXPECT_EQ(startup.connects, std::vector<SocnetType>{SocnetType::Auth});
  EXPECT_EQ(CredentialPrefs::Get("authSocialId"), "ann@example.invalid");
  EXPECT_EQ(CredentialPrefs::Get("authToken"), world->FindAccount("ann@example.invalid")->accessToken);
  // The token belongs in the credential store; a copy in the plain preferences would fail here.
  EXPECT_FALSE(engine::Preferences::HasKey("authToken"));
  // Nothing of the password is kept once the account signed in.
  EXPECT_EQ(controller.password(), "");

  // The same code a second time is refused.
  const Outcome again = Confirm(code);
  EXPECT_FALSE(again.success);
}

TEST_F(AccountFlowsTest, AnExpiredCodeIsFatalAndAResendGivesANewOne) {
  controller.Registration("bob@example.invalid", "long-enough-2", nullptr, nullptr);
  // Registration was given null for both callbacks, so the opened dialog is the only sign that it
  // got through.
  ASSERT_TRUE(Until([&] { return dialogs->code.has_value(); }));
  const std::string first = world->LastCode("bob@example.invalid");

  // Too early for a new code: the dialog gets the seconds left.
  auto resend = std::make_shared<std::pair<int, std::string>>(-1, "");
  // Both callbacks write into one pair. The starting -1 means no answer yet, as zero seconds would
  // be a valid answer, and "ok" tells success from an error text.
  dialogs->code->onSendCodePressed([resend](int t) { *resend = {t, "ok"}; },
                                   [resend](int t, const std::string& e) { *resend = {t, e}; });
  ASSERT_TRUE(Until([resend] { return resend->first >= 0; }));
  EXPECT_EQ(resend->second, "too_early");

  // One second past the lifetime, so the code is surely expired. The same jump is enough for the
  // resend below to be accepted.
  world->AdvanceSeconds(sandbox::AccountWorld::kCodeLifetimeSeconds + 1);
  const Outcome expired = Confirm(first);
  EXPECT_EQ(expired.error, "code_expired");
  // Unlike a wrong code, an expired one is fatal: no further typing can make it valid, only a new
  // code helps.
  EXPECT_TRUE(expired.fatal);

  *resend = {-1, ""};
  dialogs->code->onSendCodePressed([resend](int t) { *resend = {t, "ok"}; },
                                   [resend](int t, const std::string& e) { *resend = {t, e}; });
  // The pair was set back to -1 first; otherwise the seconds of the earlier refusal would end this
  // wait at once.
  ASSERT_TRUE(Until([resend] { return resend->first >= 0; }));
  EXPECT_EQ(resend->second, "ok");
  EXPECT_NE(world->LastCode("bob@example.invalid"), first);
  EXPECT_EQ(Confirm(first).error, "code_used");  // the old code stopped counting
  EXPECT_TRUE(Confirm(world->LastCode("bob@example.invalid")).success);
}

TEST_F(AccountFlowsTest, AnAnswerWithoutATokenStartsNoLogin) {
  // Credentials of another account are already stored. If the login went on without a token of its
  // own, it would connect with these.
  CredentialPrefs::Set("authSocialId", "someone-else@example.invalid");
  CredentialPrefs::Set("authToken", "someone-elses-token");
  controller.Registration("cid@example.invalid", "long-enough-3", nullptr, nullptr);
  ASSERT_TRUE(Until([&] { return dialogs->code.has_value(); }));
  // Replaced only after the dialog has opened, so registration runs as usual and just the session
  // answer carries an empty token. The code itself is right, which is why Confirm still succeeds.
  server.SetAnswer("api/session/auth", sandbox::Answer::Envelope({{"accessToken", ""}}));
  EXPECT_TRUE(Confirm(world->LastCode("cid@example.invalid")).success);
  // Something that must not happen cannot be waited for, so the engine gets 30 frames in which a
  // wrong login would show up.
  engine::Engine::Step(30);
  EXPECT_TRUE(startup.connects.empty());
  EXPECT_EQ(CredentialPrefs::Get("authToken"), "someone-elses-token");
}

TEST_F(AccountFlowsTest, PasswordRecoveryThenChange) {
  world->AddAccount("+15550100", "old-password");
  bool sent = false;
  controller.PasswordRecoveryCode("+15550100", [&] { sent = true; }, nullptr);
  ASSERT_TRUE(Until([&] { return sent && dialogs->code.has_value(); }));
  // The type follows from the login: this phone number gives Phone, while the address in the
  // registration test gives Email.
  EXPECT_EQ(dialogs->code->authUserType, AuthUserType::Phone);
  EXPECT_EQ(dialogs->code->title, "ostrel_validate_phone_number_title");
  EXPECT_EQ(dialogs->code->fromPlc, "from_restore_password");

  world->AdvanceSeconds(10);
  const Outcome wrong = Confirm("123");
  EXPECT_EQ(wrong.error, "wrong_code");
  // The failure reports the time left and does not start the wait anew: ten seconds have passed
  // since the code was sent, so ten are missing from the full time.
  EXPECT_EQ(wrong.timeout, sandbox::AccountWorld::kResendSeconds - 10);
  ASSERT_TRUE(Confirm(world->LastCode("+15550100")).success);
  EXPECT_EQ(dialogs->opened.back(), "CreateNewPasswordDialog");

  bool saved = false;
  // Only the new password is passed. The account comes from the earlier steps, so the order is
  // fixed: ask for the code, confirm it, then save.
  controller.PasswordRecovery("new-password-1", [&] { saved = true; }, nullptr);
  ASSERT_TRUE(Until([&] { return saved && !startup.connects.empty(); }));
  EXPECT_EQ(world->FindAccount("+15550100")->password, "new-password-1");
  EXPECT_EQ(CredentialPrefs::Get("authToken"), world->FindAccount("+15550100")->accessToken);
  ASSERT_TRUE(dialogs->message);
  EXPECT_EQ(dialogs->message->title, "Password successfully saved!");
  EXPECT_EQ(dialogs->message->statPlc, "restorePassword");

  // A change needs the old password.
  std::string error;
  bool changed = false;
  controller.ChangePassword("old-password", "newer-password-2", [&] { changed = true; },
                            [&](const std::string& e) { error = e; });
  ASSERT_TRUE(Until([&] { return changed || !error.empty(); }));
  EXPECT_EQ(error, "wrong_password");
  // A leftover "wrong_password" would satisfy the next wait before the second request is answered.
  error.clear();
  controller.ChangePassword("new-password-1", "newer-password-2", [&] { changed = true; },
                            [&](const std::string& e) { error = e; });
  ASSERT_TRUE(Until([&] { return changed || !error.empty(); })) << error;
  EXPECT_EQ(world->FindAccount("+15550100")->password, "newer-password-2");
}

TEST_F(AccountFlowsTest, ARequestWithoutAnAnswerFailsWithNoInternet) {
  // The route drops the request before any account is looked at, so the passwords "a" and "b" do
  // not matter.
  server.SetAnswer("api/auth/changePassword", sandbox::Answer::Dropped());
  std::string error;
  controller.ChangePassword("a", "b", nullptr, [&](const std::string& e) { error = e; });
  ASSERT_TRUE(Until([&] { return !error.empty(); }));
  EXPECT_EQ(error, "no internet");
}

TEST_F(AccountFlowsTest, ConfirmingTheSavedLoginSetsThePasswordCongratulatesAndReleasesTheStartupWait) {
  auto config = InstallAuthConfig();
  config->facebookLoginWarning = std::make_shared<Vorl::Config::FacebookLoginWarningConfig>();
  config->facebookLoginWarning->isEnabled = true;
  config->facebookLoginWarning->daysLeft = 4;
  auto wait = std::make_shared<Merovint::Utils::WaitCallback>();
  // The controller keeps the wait and start-up stays blocked on it, so each way out of the warning
  // has to release it.
  controller.CheckShowFbLoginWarningDialog(wait);
  ASSERT_TRUE(dialogs->warning);
  EXPECT_EQ(dialogs->warning->daysLeft, 4);
  EXPECT_TRUE(wait->keepWaiting());

  int changes = 0;
  // Kept in a variable because the same handler is passed again to remove it.
  Vorl::Utils::Event<>::Handler counter = [&changes] { ++changes; };
  controller.AddOnChanged(counter);
  bool saved = false;
  controller.SaveLoginData("dee@example.invalid", "long-enough-4", [&] { saved = true; }, nullptr);
  ASSERT_TRUE(Until([&] { return saved && dialogs->code.has_value(); }));
  EXPECT_EQ(config->email->value, "dee@example.invalid");  // stored before it is confirmed
  EXPECT_EQ(dialogs->code->fromPlc, "from_fb_login_warning");
  // This flow shows the confirm button in the code dialog; registration does not.
  EXPECT_TRUE(dialogs->code->isShowConfirmButton);

  EXPECT_TRUE(Confirm(world->LastCode("dee@example.invalid")).success);
  EXPECT_TRUE(config->email->isConfirmed);
  EXPECT_TRUE(config->isPasswordSet);  // the login was saved with its password
  // The confirmed email and the password flag are set together and listeners hear of it once.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(dialogs->opened.back(), "MessageInfoDialog");  // the congratulation
  EXPECT_FALSE(wait->keepWaiting());
  // The handler refers to a local variable, while the controller lives on until after the test
  // body, so it has to be removed before the end.
  controller.RemoveOnChanged(counter);
}

TEST_F(AccountFlowsTest, EveryEndOfTheWarningFlowReleasesTheStartupWait) {
  // No account module: released at once, nothing opens.
  auto wait = std::make_shared<Merovint::Utils::WaitCallback>();
  controller.CheckShowFbLoginWarningDialog(wait);
  EXPECT_FALSE(wait->keepWaiting());
  EXPECT_TRUE(dialogs->opened.empty());

  auto config = InstallAuthConfig();
  config->facebookLoginWarning = std::make_shared<Vorl::Config::FacebookLoginWarningConfig>();
  config->facebookLoginWarning->isEnabled = true;

  // The player closes the warning.
  wait = std::make_shared<Merovint::Utils::WaitCallback>();
  controller.CheckShowFbLoginWarningDialog(wait);
  EXPECT_TRUE(wait->keepWaiting());
  // Closing goes through the link the dialogs use. The wait given to this controller is released,
  // so the link leads to it.
  Vorl::UI::Dialogs::AccountLinks::authUser->OnFbLoginWarningClosed();
  EXPECT_FALSE(wait->keepWaiting());

  // A save that needs no confirmation ends the flow too.
  server.SetAnswer("api/auth/saveLoginData",
                   sandbox::Answer::Envelope({{"success", true}, {"error", ""}, {"timeout", 0}, {"type", 1}, {"isNeedConfirm", false}}));
  // A new wait for each round, since the previous one is already released and would prove nothing.
  wait = std::make_shared<Merovint::Utils::WaitCallback>();
  controller.CheckShowFbLoginWarningDialog(wait);
  bool saved = false;
  controller.SaveLoginData("eve@example.invalid", "long-enough-5", [&] { saved = true; }, nullptr);
  ASSERT_TRUE(Until([&] { return saved; }));
  EXPECT_FALSE(wait->keepWaiting());
  // Never set in this whole test: with isNeedConfirm false the save finishes without a code
  // dialog.
  EXPECT_FALSE(dialogs->code);
}

TEST_F(AccountFlowsTest, AConfirmedEmailWithoutAPasswordAsksForOneAndTheWaitHoldsUntilItIsSaved) {
  auto config = InstallAuthConfig();
  config->confirmationReward = 50;
  config->facebookLoginWarning = std::make_shared<Vorl::Config::FacebookLoginWarningConfig>();
  config->facebookLoginWarning->isEnabled = true;
  auto wait = std::make_shared<Merovint::Utils::WaitCallback>();
  controller.CheckShowFbLoginWarningDialog(wait);
  world->AddAccount("fay@example.invalid", "long-enough-6");
  bool sent = false;
  controller.SendEmail("fay@example.invalid", [&] { sent = true; }, nullptr, false);
  ASSERT_TRUE(Until([&] { return sent && dialogs->code.has_value(); }));
  EXPECT_TRUE(Confirm(world->LastCode("fay@example.invalid")).success);
  // SendEmail brings no password, unlike SaveLoginData above, so the confirmation leads to the
  // password dialog instead of the congratulation.
  EXPECT_EQ(dialogs->passwordConfirmation, AuthUserType::Email);
  // The email is confirmed but the flow is not over; releasing here would let start-up go on under
  // the open password dialog.
  EXPECT_TRUE(wait->keepWaiting());

  // Saving the password needs a signed-in account in the store's flow.
  server.SetAnswer("api/auth/savePassword", sandbox::Answer::Envelope({{"success", true}, {"error", ""}}));
  bool saved = false;
  controller.SavePassword("long-enough-7", AuthUserType::Email, [&] { saved = true; }, nullptr);
  ASSERT_TRUE(Until([&] { return saved; }));
  EXPECT_FALSE(wait->keepWaiting());
  ASSERT_TRUE(dialogs->message);
  EXPECT_EQ(dialogs->message->rewardCoins, 50u);  // built before the reward is cleared
  EXPECT_EQ(dialogs->message->statPlc, "Email");
  EXPECT_EQ(config->confirmationReward, 0u);
  EXPECT_TRUE(config->isPasswordSet);
}

TEST_F(AccountFlowsTest, TheDeviceAccountsAreListedOnlyForDevicesTheStoreLinked) {
  gameConfig->adAuth = {"Google"};
  // Linked under the id the app itself reports. A lookup with another id would be counted as
  // refused, which is checked below.
  world->LinkDevice(Vorl::ChannelUtils::deviceUid(), {"Google", "g-1", "g-token", "Ann", 7});
  authorization.LoginSocialNetwork(SocnetType::Google, false);
  ASSERT_TRUE(Until([&] { return !dialogs->opened.empty(); }));
  EXPECT_EQ(dialogs->opened.back(), "AccountSelectDialog");
  // 4294967295 is the largest 32-bit unsigned value; formatted as a signed number it would become
  // -1 in the address.
  EXPECT_EQ(authorization.GetLeagueCupImageUrl(4294967295u), "https://content.example.invalid/cups/4294967295.png");
  EXPECT_EQ(world->refusedDeviceLookups(), 0);
  // The chooser stores the pair; the login runs with it.
  authorization.SetAuthDataPrefs("g-1", "g-token");
  EXPECT_EQ(CredentialPrefs::Get("adAuthToken"), "g-token");
  // Only providers named in adAuth use the device accounts, and the list holds just Google.
  EXPECT_FALSE(authorization.CheckAdAuth(SocnetType::Facebook));
}

}  // namespace
