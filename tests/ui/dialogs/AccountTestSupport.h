/*
 * Replaces the account controller with one that writes each action down as a line of text and
 * answers the getters from plain fields. Actions that carry callbacks pass through a single
 * recorder, where `answer` selects success, an error or no reply yet; the show and decline actions
 * only add their line. A test fills the fields first, lets a dialog act, and then compares
 * `calls`, which keeps the order of the actions.
 */
#pragma once
// A recording stand-in of the own-account controller for the account dialog tests.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/dialogs/account/AccountLinks.h"

namespace vorltest::dialogs {

struct RecordingAuthUser : Vorl::UI::Dialogs::IAuthUserActions {
  std::vector<std::string> calls;
  std::string lastLogin, lastPassword;
  uint64_t reward = 0;
  std::optional<std::string> email, phone;
  // What the next service call answers: empty completes, otherwise the error text. Unanswered
  // calls are kept in `pending` for the test to finish.
  std::optional<std::string> answer;
  // Holds only the success side, so a call left unanswered can be completed later but not failed.
  // Entries stay after they are run; running one twice completes the call twice.
  std::vector<std::function<void()>> pending;

  std::string login() const override { return lastLogin; }
  std::string password() const override { return lastPassword; }
  uint64_t coins() const override { return reward; }
  std::optional<std::string> currentEmail() const override { return email; }
  std::optional<std::string> currentPhone() const override { return phone; }
  void ShowRegistrationDialog(const std::string& from) override { calls.push_back("ShowRegistrationDialog:" + from); }
  void ShowRecoveryPasswordDialog(const std::string& from) override { calls.push_back("ShowRecoveryPasswordDialog:" + from); }
  void Registration(const std::string& l, const std::string& p, std::function<void()> ok, Vorl::UI::Dialogs::ErrorHandler err) override {
    Record("Registration:" + l + ":" + p, ok, err);
  }
  void SendEmail(const std::string& e, std::function<void()> ok, Vorl::UI::Dialogs::ErrorHandler err, bool confirm) override {
    // The flag is visible only as a suffix: "x" gives "SendEmail:x:confirm" with it and
    // "SendEmail:x" without.
    Record("SendEmail:" + e + (confirm ? ":confirm" : ""), ok, err);
  }
  void SendPhone(const std::string& p, std::function<void()> ok, Vorl::UI::Dialogs::ErrorHandler err) override {
    Record("SendPhone:" + p, ok, err);
  }
  void DeclineEmail() override { calls.push_back("DeclineEmail"); }
  void DeclinePhone() override { calls.push_back("DeclinePhone"); }
  void SaveLoginData(const std::string& l, const std::string& p, std::function<void()> ok, Vorl::UI::Dialogs::ErrorHandler err) override {
    Record("SaveLoginData:" + l + ":" + p, ok, err);
  }
  void SavePassword(const std::string& p, Vorl::AuthUserType t, std::function<void()> ok, Vorl::UI::Dialogs::ErrorHandler err) override {
    // The type is written as its enum number, so renumbering the enum changes the expected lines.
    Record("SavePassword:" + p + ":" + std::to_string(static_cast<int>(t)), ok, err);
  }
  void PasswordRecoveryCode(const std::string& l, std::function<void()> ok, Vorl::UI::Dialogs::ErrorHandler err) override {
    Record("PasswordRecoveryCode:" + l, ok, err);
  }
  void PasswordRecovery(const std::string& p, std::function<void()> ok, Vorl::UI::Dialogs::ErrorHandler err) override {
    Record("PasswordRecovery:" + p, ok, err);
  }

 private:
  void Record(const std::string& call, std::function<void()> ok, Vorl::UI::Dialogs::ErrorHandler err) {
    // Written before a callback runs, so an action started from inside that callback is listed
    // after this one.
    calls.push_back(call);
    if (!answer) {
      pending.push_back([ok] { if (ok) ok(); });
      return;
    }
    // `answer` is not used up: later calls get the same reply until the test changes it.
    if (answer->empty()) {
      if (ok) ok();
    } else if (err) {
      err(*answer);
    }
  }
};

}  // namespace vorltest::dialogs
