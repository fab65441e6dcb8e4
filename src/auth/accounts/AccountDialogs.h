#pragma once
// What the account services open: the account dialogs, the message dialog, the spinner and the
// loading screen. One installed opener does it (AccountDialogs::Set), so tests can install their own
// and see what opens.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/AsyncTask.h"
#include "net/records/AccountsRecords.h"

namespace Vorl::Network {
struct UserProfile;
}

namespace Vorl::Auth {

using Vorl::AuthUserType;

// The shared code dialog's parameters (its ShowParameters).
struct ValidateCodeParameters {
  // Localisation keys, with the texts shown where no translation exists (a key without one is
  // its own text).
  std::string title;
  std::string description;
  std::string buttonText;
  std::string titleDefault;
  std::string descriptionDefault;
  std::string buttonTextDefault;
  // The change button: back to where the login was entered.
  std::function<void()> onButtonPressed;
  // (code, on success, on failure (timeout, error, fatal)).
  std::function<void(const std::string&, std::function<void()>, std::function<void(int, const std::string&, bool)>)>
      onConfirmPressed;
  // (on success (timeout), on failure (timeout, error)).
  std::function<void(std::function<void(int)>, std::function<void(int, const std::string&)>)> onSendCodePressed;
  // Seconds until a new code may be requested.
  int32_t timeout = 0;
  AuthUserType authUserType = AuthUserType::None;
  // The code must be confirmed: no close or confirm-later button.
  bool isShowConfirmButton = false;
  std::string fromPlc;
};

// The e-mail and phone binding dialogs' parameters; empty fields keep the dialog's defaults.
struct BindDialogParameters {
  std::string titleKey;
  std::string descriptionKey;
  std::string bindButtonKey;
  std::string fromParam;
};

struct FbLoginWarningParameters {
  std::string login;
  std::string password;
  int32_t daysLeft = 0;
  // The player may log in by phone as well as e-mail.
  bool isPayment = false;
};

struct FbLoginRestrictedParameters {
  std::string login;
  std::string password;
  bool isPayingUser = false;
};

// The message dialog with one button.
struct MessageInfoParameters {
  std::string title;
  std::string description;
  std::string buttonText;
  uint64_t rewardCoins = 0;
  std::string statPlc;
};

struct AccountSelectParameters {
  std::vector<Vorl::Network::UserProfile> users;
  // Runs after the player chose an account (its pair already stored).
  std::function<void()> loginAction;
};

class IAccountDialogs {
 public:
  virtual ~IAccountDialogs() = default;

  virtual void ShowAuthDialog(std::function<void()> loginAction) = 0;
  virtual void ShowRegistrationDialog(const std::string& fromParam) = 0;
  // None: the dialog's own defaults.
  virtual void ShowEmailDialog(const std::optional<BindDialogParameters>& parameters) = 0;
  virtual void ShowPhoneNumberDialog(const std::optional<BindDialogParameters>& parameters) = 0;
  virtual void ShowValidateCodeDialog(const ValidateCodeParameters& parameters) = 0;
  virtual void ShowRecoveryPasswordDialog(const std::string& fromParam) = 0;
  virtual void ShowCreateNewPasswordDialog() = 0;
  virtual void ShowPasswordConfirmationDialog(AuthUserType authUserType) = 0;
  virtual void ShowChangePasswordDialog() = 0;
  virtual void ShowFbLoginWarningDialog(const FbLoginWarningParameters& parameters) = 0;
  virtual void ShowFbLoginRestrictedDialog(const FbLoginRestrictedParameters& parameters) = 0;
  virtual void ShowMessageInfoDialog(const MessageInfoParameters& parameters) = 0;
  virtual void ShowAccountSelectDialog(const AccountSelectParameters& parameters) = 0;
  virtual void OpenAccountRestoreDialog() = 0;
  virtual void OpenTermsAndConditions() = 0;
  virtual void OpenConfidentialityPolicy() = 0;
  virtual void OpenChildPolicy() = 0;
  // The footer notice in the negative colours for 3 seconds.
  virtual void ShowCodeError(const std::string& error) = 0;
  // The screen spinner: runs the task and hides when it ends.
  virtual void ShowLoadingSpinner(Merovint::Utils::AsyncTaskPtr task) = 0;
  // The loading screen: shows, then starts the task.
  virtual void ShowLoadingScreen(Merovint::Utils::AsyncTaskPtr task, bool showProgress, bool showHelp) = 0;
};

// The installed opener: the composition root installs the facade's (UI::Dialogs::AccountDialogsOpener);
// before that, or after a test cleared it, nothing opens and the task steps start themselves.
class AccountDialogs {
 public:
  // Null: no opener.
  static void Set(std::shared_ptr<IAccountDialogs> dialogs);
  static IAccountDialogs& Get();
  static bool isInstalled();

  // With no opener these start the task themselves.
  static void ShowLoadingSpinner(const Merovint::Utils::AsyncTaskPtr& task);
  static void ShowLoadingScreen(const Merovint::Utils::AsyncTaskPtr& task, bool showProgress, bool showHelp);
};

}  // namespace Vorl::Auth
