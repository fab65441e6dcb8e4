// The account forms' input checks: what the player typed, what the form shows, and whether the
// account service was asked at all.
#include <gtest/gtest.h>

#include "data/config/ModulesConfig.h"

#include "ui/dialogs/AccountTestSupport.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/facade/AccountDialogsOpener.h"
#include "ui/dialogs/account/PasswordDialogs.h"
#include "ui/dialogs/common/SupportDialogs.h"
#include "ui/dialogs/account/RegistrationDialogs.h"
#include "ui/dialogs/account/SignInDialogs.h"

namespace vorltest::dialogs {
namespace {

using namespace Vorl::UI::Dialogs;

class AccountFormsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    user.answer = "";
    // The dialogs reach the recorder through this global pointer to a fixture member, so TearDown
    // has to unlink it before the fixture is destroyed.
    AccountLinks::authUser = &user;
  }
  void TearDown() override {
    AccountLinks::ResetForTests();
    DialogTest::TearDown();
  }
  // The text of a shown line, or "" when the line is hidden.
  static std::string Line(IDialogViewModel* model, const std::string& name) {
    // A row that expects "" therefore accepts a hidden line as well as a shown one with no text.
    return Shown(model, name) ? TextOf(model, name) : "";
  }
  // Accepts null and an already hidden model, so callers can pass the result of a lookup directly.
  // The 200 frames let the hiding run out before the next form is shown.
  void Close(IDialogViewModel* model) {
    if (model && model->isVisible()) manager->HideDialog(model, false);
    Step(200);
  }
  // GoogleTest builds a new fixture object for each test, so recorded calls and remembered logins
  // do not carry over between tests. Inside a table test the rows share it and clear the calls
  // themselves.
  RecordingAuthUser user;
};

const std::string kTooShort = "The password must be at least 8 characters long";
const std::string kDifferent = "The passwords do not match";
const std::string kInvalidEmail = "Enter a valid e-mail address";

// Each refused row has one fault, so exactly one of the three lines is expected to carry text.
// "passwo7" has 7 characters and is refused, while "passwor8" has 8 and passes, which pins the
// limit from both sides.
TEST_F(AccountFormsTest, RegistrationChecksTheAddressThenThePasswords) {
  struct Row {
    const char* name;
    std::string login, password, repeated;
    std::string loginLine, passwordLine, repeatedLine;
    bool sent;
  };
  const Row rows[] = {
      {"empty_login", "", "password1", "password1", kInvalidEmail, "", "", false},
      {"no_at", "player.example.org", "password1", "password1", kInvalidEmail, "", "", false},
      {"seven_characters", "a@b.c", "passwo7", "passwo7", "", kTooShort, "", false},
      // Characters count, not bytes: six Cyrillic letters and a digit are thirteen bytes.
      {"seven_letters_in_fourteen_bytes", "a@b.c", "пароль7", "пароль7", "", kTooShort, "", false},
      {"different", "a@b.c", "password1", "password2", "", "", kDifferent, false},
      {"eight_equal", "a@b.c", "passwor8", "passwor8", "", "", "", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The recorder is shared by the rows. Emptied here, it makes calls[0] below this row's own
    // first call.
    user.calls.clear();
    auto* dialog = Show<RegistrationDialog>(RegistrationDialog::ShowParameters{"auth"});
    ASSERT_NE(dialog, nullptr);
    Type(dialog, "_login", row.login);
    Type(dialog, "_password", row.password);
    Type(dialog, "_confirmedPassword", row.repeated);
    Click(dialog, "_registerButton");
    Step();
    // Works in both directions: a refused row must leave the service unasked, and a good one must
    // reach it.
    EXPECT_EQ(!user.calls.empty(), row.sent);
    if (row.sent) {
      // The hidden form's model is freed: nothing of it is read after this.
      EXPECT_EQ(user.calls[0], "Registration:a@b.c:passwor8");
      EXPECT_EQ(Visible<RegistrationDialog>(), nullptr) << "a successful registration hides the form";
      continue;
    }
    EXPECT_EQ(Line(dialog, "_validateLoginText"), row.loginLine);
    EXPECT_EQ(Line(dialog, "_passwordError"), row.passwordLine);
    EXPECT_EQ(Line(dialog, "_confirmedPasswordError"), row.repeatedLine);
    // The form is looked up afresh instead of through the stored pointer, and Close copes if it is
    // already gone.
    Close(Visible<RegistrationDialog>());
  }
}

TEST_F(AccountFormsTest, RegistrationShowsTheServiceErrorAndNeverFillsThePasswordBack) {
  user.answer = "login_busy";
  // The remembered values have to be in place before Show, because the fields are checked right
  // after it. The login comes back, the password does not.
  user.lastLogin = "old@example.org";
  user.lastPassword = "secret-password";
  auto* dialog = Show<RegistrationDialog>(RegistrationDialog::ShowParameters{"ValidateCodeDialog"});
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Part<engine::InputField>(dialog, "_login")->text(), "old@example.org");
  EXPECT_EQ(Part<engine::InputField>(dialog, "_password")->text(), "");
  EXPECT_EQ(Part<engine::InputField>(dialog, "_confirmedPassword")->text(), "");
  // The login is not typed here: the prefilled address has to pass the check for the request to go
  // out and the service's error to come back.
  Type(dialog, "_password", "password1");
  Type(dialog, "_confirmedPassword", "password1");
  Click(dialog, "_registerButton");
  Step();
  EXPECT_EQ(Line(dialog, "_confirmedPasswordError"), "login_busy");
  EXPECT_EQ(Part<engine::InputField>(dialog, "_password")->text(), "") << "a sent password leaves the field";
  // After a refusal the player must be able to press again without reopening the form.
  EXPECT_TRUE(Part<engine::Button>(dialog, "_registerButton")->interactable());
}

TEST_F(AccountFormsTest, BindingDialogsCheckTheirInputAndSendOnePerPress) {
  struct Row {
    const char* name;
    bool phone;
    std::string input;
    std::string line;
    // The exact text the recorder must hold, or "" when the input has to be stopped before the
    // service is asked.
    std::string call;
  };
  const std::string kPhoneLength = "A phone number has 7 to 15 characters";
  // The phone rows sit on both edges of the range: 6 and 16 characters are refused, 7 and 15 are
  // sent. A single blank is not an empty address, so it goes out as typed, which is the space
  // between the colons in the expected call.
  const Row rows[] = {
      {"email_empty", false, "", kInvalidEmail, ""},
      {"email_blank_is_sent", false, " ", "", "SendEmail: :confirm"},
      {"phone_6", true, "123456", kPhoneLength, ""},
      {"phone_7", true, "1234567", "", "SendPhone:1234567"},
      {"phone_15", true, "123456789012345", "", "SendPhone:123456789012345"},
      {"phone_16", true, "1234567890123456", kPhoneLength, ""},
  };
  // With the request left pending, the second press falls while the first is still in flight. An
  // immediate success would hide the form instead and leave nothing to press twice.
  user.answer.reset();  // the service answers later
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    user.calls.clear();
    // The branches yield pointers to two different classes. Casting one to the shared interface
    // gives the conditional a common type.
    IDialogViewModel* dialog = row.phone ? static_cast<IDialogViewModel*>(Show<PhoneNumberDialog>(ABindDialog::ShowParameters{}))
                                         : Show<EmailDialog>(ABindDialog::ShowParameters{});
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->canClose());
    Type(dialog, "_input", row.input);
    Click(dialog, "_bindButton");
    Click(dialog, "_bindButton");
    Step();
    EXPECT_EQ(Line(dialog, "_validateText"), row.line);
    // Comparing the whole vector checks the content and the count together: a second request would
    // make it two entries long.
    if (row.call.empty()) { EXPECT_TRUE(user.calls.empty()); }
    else EXPECT_EQ(user.calls, std::vector<std::string>{row.call}) << "a double press sends one request";
    Close(dialog);
  }
}

// No popup settings are loaded here, and the form then takes its hard variant: no decline button,
// and "_hard" after its name in the statistics. The same open form is answered first with an error
// and then with success, so both outcomes are reported by one dialog.
TEST_F(AccountFormsTest, BindingDialogWithoutPopupSettingsIsHardAndReportsTheOutcome) {
  user.answer = "already_bound";
  auto* dialog = Show<EmailDialog>(ABindDialog::ShowParameters{"", "", "", "lobby"});
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(Shown(dialog, "_declineButton"));
  EXPECT_FALSE(Shown(dialog, "_rewardPanel"));
  EXPECT_EQ(TextOf(dialog, "_declineButtonText"), "I'll do it later");
  EXPECT_TRUE(HasStatistic("popup_show|EmailDialog_hard|lobby|"));
  Type(dialog, "_input", "me@example.org");
  Click(dialog, "_bindButton");
  Step();
  EXPECT_EQ(Line(dialog, "_validateText"), "already_bound");
  EXPECT_TRUE(HasStatistic("popup_button_click|EmailDialog_hard|0|error"));
  // The address is not typed again: after the error the field still holds it, and the second press
  // sends it.
  user.answer = "";
  Click(dialog, "_bindButton");
  Step();
  EXPECT_TRUE(HasStatistic("popup_button_click|EmailDialog_hard|0|success"));
  EXPECT_EQ(Visible<EmailDialog>(), nullptr);
}

TEST_F(AccountFormsTest, BindingDialogsTakeTheirFormFromThePopupSettings) {
  auto& modules = Vorl::Config::ModulesConfig::instance();
  // The configuration is a shared instance, so it is brought to a known state before the settings
  // go in and reset again at the end.
  modules.Setup();
  modules.Reset();
  // canClose picks the variant. With true the e-mail form shows its decline button and reports as
  // EmailDialog; with false the phone form hides it and reports as PhoneNumberDialog_hard.
  modules.UpdateModules({{"popups", true, {R"({"emailDialog":{"canClose":true},"phoneNumberDialog":{"canClose":false}})"}}});
  auto* email = Show<EmailDialog>(ABindDialog::ShowParameters{"", "", "", "lobby"});
  ASSERT_NE(email, nullptr);
  EXPECT_TRUE(Shown(email, "_declineButton")) << "the player may put the address off";
  EXPECT_TRUE(HasStatistic("popup_show|EmailDialog|lobby|"));
  Close(email);
  auto* phone = Show<PhoneNumberDialog>(ABindDialog::ShowParameters{"", "", "", "lobby"});
  ASSERT_NE(phone, nullptr);
  EXPECT_FALSE(Shown(phone, "_declineButton"));
  EXPECT_TRUE(HasStatistic("popup_show|PhoneNumberDialog_hard|lobby|"));
  Close(phone);
  modules.Reset();
}

TEST_F(AccountFormsTest, PasswordFormsValidateThenSaveWithTheirService) {
  struct Row {
    const char* name;
    std::string password, repeated;
    std::string passwordLine, repeatedLine;
    bool saved;
  };
  const Row rows[] = {
      {"seven", "passwo7", "passwo7", kTooShort, "", false},
      {"different", "password1", "password2", "", kDifferent, false},
      {"eight_equal", "passwor8", "passwor8", "", "", true},
  };
  // Both forms use the same field and button names, so one table serves them: 2 forms by 3 rows
  // give 6 runs. They differ in the service call that a good password leads to.
  for (bool confirmation : {true, false}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.name) + (confirmation ? " confirmation" : " new"));
      user.calls.clear();
      IDialogViewModel* dialog = confirmation ? static_cast<IDialogViewModel*>(Show<PasswordConfirmationDialog>())
                                              : Show<CreateNewPasswordDialog>();
      ASSERT_NE(dialog, nullptr);
      Type(dialog, "_password", row.password);
      Type(dialog, "_confirmedPassword", row.repeated);
      Click(dialog, "_saveButton");
      Step();
      if (row.saved) {
        // A saved password closes the form and frees its model: nothing of it is read after this.
        EXPECT_EQ(user.calls, std::vector<std::string>{confirmation ? "SavePassword:passwor8:0" : "PasswordRecovery:passwor8"})
            << "no parameters: AuthUserType None";
        continue;
      }
      EXPECT_EQ(Line(dialog, "_passwordError"), row.passwordLine);
      EXPECT_EQ(Line(dialog, "_confirmedPasswordError"), row.repeatedLine);
      EXPECT_TRUE(user.calls.empty());
      Close(dialog);
    }
  }
}

TEST_F(AccountFormsTest, RecoveryContinueFollowsTheInputAndShowsTheServiceError) {
  user.answer = "No internet connection";
  auto* dialog = Show<RecoveryPasswordDialog>(RecoveryPasswordDialog::ShowParameters{"auth"});
  ASSERT_NE(dialog, nullptr);
  auto* button = Part<engine::Button>(dialog, "_continueButton");
  EXPECT_FALSE(button->interactable()) << "disabled right after showing";
  Type(dialog, "_inputLogin", "me@example.org");
  EXPECT_TRUE(button->interactable());
  // Emptying the field has to disable the button again, which shows that it follows the current
  // text and not merely the first edit.
  Type(dialog, "_inputLogin", "");
  EXPECT_FALSE(button->interactable());
  Type(dialog, "_inputLogin", "me@example.org");
  Click(dialog, "_continueButton");
  Step();
  EXPECT_EQ(user.calls, std::vector<std::string>{"PasswordRecoveryCode:me@example.org"});
  EXPECT_EQ(TextOf(dialog, "_errorText"), "No internet connection");
  EXPECT_TRUE(button->interactable());
}

TEST_F(AccountFormsTest, FacebookWarningChecksLoginAndPasswordsAndShowsDaysLeft) {
  user.answer.reset();
  auto* soft = Show<FbLoginWarningDialog>(FbLoginWarningDialog::ShowParameters{"", "", 1, false});
  ASSERT_NE(soft, nullptr);
  // The third parameter is the number of days left, and 1 takes the singular wording.
  EXPECT_EQ(TextOf(soft, "_daysLeftText"), "Left: 1 day");
  EXPECT_EQ(Part<engine::InputField>(soft, "_login")->placeholder(), "Email");
  Click(soft, "_confirmButton");
  Step();
  EXPECT_EQ(Line(soft, "_validateLoginText"), "Enter your e-mail or phone number") << "says what is wrong";
  Type(soft, "_login", "me@example.org");
  Type(soft, "_password", "passwor8");
  Type(soft, "_confirmedPassword", "passwor8");
  Click(soft, "_confirmButton");
  Click(soft, "_confirmButton");
  // The calls were not cleared after the press on the empty form, so this comparison also proves
  // that the earlier press sent nothing.
  EXPECT_EQ(user.calls, std::vector<std::string>{"SaveLoginData:me@example.org:passwor8"}) << "one save per press";
  EXPECT_EQ(Part<engine::InputField>(soft, "_password")->text(), "");
  Close(soft);

  auto* none = Show<FbLoginWarningDialog>(FbLoginWarningDialog::ShowParameters{"", "", 0, true});
  EXPECT_FALSE(Shown(none, "_daysLeftText"));
  EXPECT_EQ(Part<engine::InputField>(none, "_login")->placeholder(), "Email or Phone");
}

TEST_F(AccountFormsTest, HardWarningBackFromSupportCanBeSavedAndClosed) {
  // The login is given and the password is empty, which is the case where the form asks for the
  // password once and hides the repeat field.
  auto* known = Show<FbLoginRestrictedDialog>(FbLoginRestrictedDialog::ShowParameters{"me@example.org", "", true});
  ASSERT_NE(known, nullptr);
  EXPECT_FALSE(known->canClose());
  EXPECT_TRUE(Shown(known, "_supportButton"));
  EXPECT_FALSE(Shown(known, "_confirmedPassword"));
  Type(known, "_password", "passwor8");
  Click(known, "_confirmButton");
  Step();
  EXPECT_EQ(user.calls, std::vector<std::string>{"SaveLoginData:me@example.org:passwor8"})
      << "one entry suffices when the login is known and no password came with it";
  EXPECT_EQ(Visible<FbLoginRestrictedDialog>(), nullptr) << "the player is not locked in";
  Step(200);

  // Without a known login the repeat field is back, and the last parameter set to false hides the
  // support button.
  auto* fresh = Show<FbLoginRestrictedDialog>(FbLoginRestrictedDialog::ShowParameters{"", "", false});
  EXPECT_FALSE(Shown(fresh, "_supportButton"));
  EXPECT_TRUE(Shown(fresh, "_confirmedPassword"));
}

TEST_F(AccountFormsTest, CodeDialogCountdownFatalErrorsAndOneConfirmPerCode) {
  int confirms = 0;
  // Keeps the dialog's failure callback so that the test decides when the confirmation is
  // answered. Until it is called, the confirmation counts as in flight.
  std::function<void(int, const std::string&, bool)> fail;
  ValidateCodeDialog::ShowParameters parameters;
  parameters.title = "Enter the code";
  parameters.timeout = 0;
  parameters.authUserType = Vorl::AuthUserType::Phone;
  parameters.onConfirmPressed = [&](const std::string& code, std::function<void()>, std::function<void(int, const std::string&, bool)> f) {
    ++confirms;
    EXPECT_EQ(code, "1234");
    fail = f;
  };
  auto* dialog = Show<ValidateCodeDialog>(parameters);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Shown(dialog, "_sendCodeButton")) << "timeout 0: resend at once";
  EXPECT_FALSE(Shown(dialog, "_validateCodePanel"));
  EXPECT_TRUE(HasStatistic("popup_show|ValidateCodeDialog|from_setting|Phone"));
  // Only lines written after this point are collected, so it has to exist before the cells are
  // typed.
  LogCapture log;
  Type(dialog, "_cell0", "1");
  EXPECT_TRUE(Part<engine::InputField>(dialog, "_cell1")->isFocused()) << "a typed digit moves on to the next cell";
  // The last cell is filled while cells 1 and 2 are still empty: the incomplete code is logged and
  // not confirmed.
  Type(dialog, "_cell3", "4");
  EXPECT_TRUE(log.Contains("Cant OnSendCodePressed _inputsPanel is not valid"));
  EXPECT_EQ(confirms, 0);
  Type(dialog, "_cell1", "2");
  Type(dialog, "_cell2", "3");
  // Emptying and retyping the last cell edits it again with the other three filled. Several of
  // these edits leave the code complete at "1234", yet one confirmation is expected because the
  // first is still unanswered.
  Type(dialog, "_cell3", "");
  Type(dialog, "_cell3", "4");
  Type(dialog, "_cell3", "4");
  EXPECT_EQ(confirms, 1) << "one confirmation in flight";
  // Calling an empty std::function throws, so the test stops here if no confirmation came.
  ASSERT_TRUE(fail);
  // The last argument marks the error as fatal: the resend and ordinary buttons give way to the
  // fatal one, and the dialog may be closed.
  fail(30, "wrong code", true);
  EXPECT_EQ(TextOf(dialog, "_errorText"), "wrong code");
  EXPECT_TRUE(Shown(dialog, "_isFatalButton"));
  EXPECT_FALSE(Shown(dialog, "_sendCodeButton"));
  EXPECT_FALSE(Shown(dialog, "_button"));
  EXPECT_TRUE(dialog->canClose());
}

TEST_F(AccountFormsTest, SupportLeadsBackToTheHardWarningWithTheLoginAndNoPassword) {
  // A password is passed in on purpose, so that its absence after the detour through support means
  // something.
  auto* hard = Show<FbLoginRestrictedDialog>(FbLoginRestrictedDialog::ShowParameters{"me@example.org", "secret", true});
  ASSERT_NE(hard, nullptr);
  Click(hard, "_supportButton");
  Step(90);
  auto* support = Visible<ContactSupportDialog>();
  ASSERT_NE(support, nullptr);
  EXPECT_EQ(Part<engine::InputField>(support, "_login")->text(), "me@example.org");
  // The support form is put back on its first screen and then hidden, and that hiding brings the
  // hard warning up again.
  static_cast<ContactSupportDialog*>(support)->ReturnToInitialScreen();
  manager->HideDialog(support, true);
  Step(90);
  auto* back = Visible<FbLoginRestrictedDialog>();
  ASSERT_NE(back, nullptr);
  // The warning returns with the login and an empty password, hence again with a single password
  // field.
  EXPECT_EQ(Part<engine::InputField>(back, "_password")->text(), "");
  EXPECT_FALSE(Shown(back, "_confirmedPassword"));
}

TEST_F(AccountFormsTest, OpenerHandsTheServicesParametersToTheCodeDialog) {
  AccountDialogsOpener opener;
  Vorl::Auth::ValidateCodeParameters parameters;
  parameters.title = "ostrel_code_title";
  // A countdown of 30 keeps the resend button hidden, unlike the timeout of 0 above, which offers
  // it at once.
  parameters.timeout = 30;
  parameters.isShowConfirmButton = true;
  parameters.authUserType = Vorl::AuthUserType::Email;
  opener.ShowValidateCodeDialog(parameters);
  // The opener returns no dialog, so the test gives it two frames and then finds the form by its
  // type.
  Step(2);
  auto* dialog = Visible<ValidateCodeDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog, "_title"), "ostrel_code_title") << "a key is its own default text";
  EXPECT_FALSE(Shown(dialog, "_closeButton"));
  EXPECT_FALSE(Shown(dialog, "_sendCodeButton"));
  EXPECT_TRUE(HasStatistic("popup_show|ValidateCodeDialog|from_dialog|Email"));
}

}  // namespace
}  // namespace vorltest::dialogs
