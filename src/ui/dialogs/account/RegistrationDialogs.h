#pragma once
// The own account's forms: registration, binding an e-mail or a phone, and the code entry that
// every confirmation shares.

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "auth/accounts/AccountDialogs.h"
#include "engine/ui/Geometry.h"
#include "ui/dialogs/account/AccountLinks.h"
#include "ui/framework/Framework.h"

namespace Vorl::UI::Dialogs {

// ---- RegistrationDialog

struct RegistrationDialogParameters {
  std::string fromParam;
};

class RegistrationDialogView;
class RegistrationDialog : public ADialogWith<RegistrationDialogParameters, RegistrationDialogView> {
 public:
  VORL_UI_MODEL(RegistrationDialog)
  using ShowParameters = RegistrationDialogParameters;
  bool queued() const override { return false; }
  // Registers the pair; `done` or `failed` runs once it answered, a success hides the dialog.
  void Registration(const std::string& login, const std::string& password, std::function<void()> done,
                    ErrorHandler failed);
  void RegistrationSucceed(const std::string& login, const std::string& password);
  std::string login() const { return AccountLinks::authUser ? AccountLinks::authUser->login() : std::string(); }

 protected:
  void OnParameter(const RegistrationDialogParameters& parameters) override { _customStatPlc = parameters.fromParam; }
};

class RegistrationDialogView : public KeyboardMoveDialogView<RegistrationDialog> {
 public:
  // The login is filled in again; a password never is.
  void Fill(const RegistrationDialogParameters&);
  void OnRegisterPressed();
  bool ValidatePassword();
  void OnError(const std::string& error);

 private:
  VORL_PART(engine::InputField, _login);
  VORL_PART(engine::InputField, _password);
  VORL_PART(engine::InputField, _confirmedPassword);
  VORL_PART(engine::Text, _validateLoginText);
  VORL_PART(engine::Text, _passwordError);
  VORL_PART(engine::Text, _confirmedPasswordError);
  VORL_BUTTON(_registerButton, OnRegisterPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

// ---- EmailDialog and PhoneNumberDialog

struct BindDialogShowParameters {
  std::string titleKey;
  std::string descriptionKey;
  std::string bindButtonKey;
  std::string fromParam;
};

class BindDialogView;
// The binding dialogs differ only in their texts, their check and their service call.
class ABindDialog : public ADialogWith<BindDialogShowParameters, BindDialogView> {
 public:
  using ShowParameters = BindDialogShowParameters;
  bool canClose() const override { return false; }
  bool canCloseDialog() const;
  virtual bool isPhone() const = 0;
  // The check's error text; empty when the input may be sent.
  virtual std::string Check(const std::string& input) const = 0;
  virtual void Send(const std::string& input, std::function<void()> onComplete, ErrorHandler onError) = 0;
  virtual void Decline() = 0;
  virtual ShowParameters Defaults() const = 0;
  void SendStat(const std::string& plc, const std::string& customRef);

 protected:
  void OnParameter(const BindDialogShowParameters& parameters) override;
};

class EmailDialog : public ABindDialog {
 public:
  VORL_UI_MODEL(EmailDialog)
  bool isPhone() const override { return false; }
  std::string Check(const std::string& input) const override;
  void Send(const std::string& input, std::function<void()> onComplete, ErrorHandler onError) override;
  void Decline() override;
  ShowParameters Defaults() const override {
    return {"ostrel_email_bind_title", "ostrel_email_bind_description", "ostrel_email_bind", ""};
  }
};

class PhoneNumberDialog : public ABindDialog {
 public:
  VORL_UI_MODEL(PhoneNumberDialog)
  bool isPhone() const override { return true; }
  std::string Check(const std::string& input) const override;
  void Send(const std::string& input, std::function<void()> onComplete, ErrorHandler onError) override;
  void Decline() override;
  ShowParameters Defaults() const override {
    return {"ostrel_phone_bind_title", "ostrel_phone_bind_description", "ostrel_mobile_number_dialog_btn_link", ""};
  }
};

class BindDialogView : public KeyboardMoveDialogView<ABindDialog> {
 public:
  // The line's own colour as the template has it.
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  // Empty keys take the dialog's defaults; the field shows the address or number bound now.
  void Fill(const BindDialogShowParameters& parameters);
  void OnSendPressed();
  void OnError(const std::string& error);
  void OnCompleted();
  void OnGetRewardPressed();
  void OnDeclinePressed();

 private:
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _rewardText);
  VORL_PART(engine::Text, _descriptionText);
  VORL_PART(engine::Text, _bindButtonText);
  VORL_PART(engine::Text, _coinsAmountText);
  VORL_PART(engine::Text, _declineButtonText);
  VORL_PART(engine::InputField, _input);
  VORL_BUTTON(_declineButton, OnDeclinePressed());
  VORL_PART(engine::SceneObject, _rewardPanel);
  VORL_BUTTON(_bindButton, OnSendPressed());
  VORL_OPTIONAL_BUTTON(_getRewardButton, OnGetRewardPressed());
  VORL_PART(engine::Text, _validateText);
  VORL_PART(engine::Image, _lineImage);
  engine::Color _lineNormalColor;
  engine::Color _lineErrorColor = engine::Color::FromBytes(255, 61, 119);
};

class EmailDialogView : public BindDialogView {};
class PhoneNumberDialogView : public BindDialogView {};

// ---- ValidateCodeDialog

// The account flows' own record: they open the dialog with it as it stands.
using ValidateCodeDialogParameters = Auth::ValidateCodeParameters;

class ValidateCodeDialogView;
class ValidateCodeDialog : public ADialogWith<ValidateCodeDialogParameters, ValidateCodeDialogView> {
 public:
  VORL_UI_MODEL(ValidateCodeDialog)
  using ShowParameters = ValidateCodeDialogParameters;
  bool queued() const override { return false; }
  void SendStat(const std::string& plc) { SendPopupButtonClick(plc); }

 protected:
  void OnParameter(const ValidateCodeDialogParameters& parameters) override;
};

class ValidateCodeDialogView : public KeyboardMoveDialogView<ValidateCodeDialog> {
 public:
  // The code cells are the input fields under "_inputsPanel".
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Fill(const ValidateCodeDialogParameters& parameters);
  void SetTimeout(int timeout);
  void OnSendCodePressed();
  void OnConfirmPressed();
  void OnButtonPressed();
  void OnValidateError(int timeout, const std::string& error);
  void OnValidateErrorFatal(int timeout, const std::string& error, bool isFatal);
  void OnError(const std::string& error);
  void OnValidateComplete();
  void OnCompleted(int timeout);
  void ValidateCodePanelOnTimerEnd();
  void OnHide() override;
  // The code typed into the cells, left to right.
  std::string GetCode() const;
  float _manualSelectInputDelay = 0.5f;

 protected:
  void Update() override;

 private:
  VORL_PART(engine::Text, _title);
  VORL_PART(engine::Text, _description);
  VORL_PART(engine::Text, _buttonText);
  VORL_PART(engine::Text, _errorText);
  VORL_PART(engine::SceneObject, _inputsPanel);
  VORL_PART(engine::Text, _validateCodePanel);
  VORL_BUTTON(_sendCodeButton, OnSendCodePressed());
  VORL_BUTTON(_closeButton, HideClick());
  VORL_BUTTON(_confirmLaterButton, HideClick());
  VORL_BUTTON(_isFatalButton, HideClick());
  VORL_BUTTON(_button, OnButtonPressed());
  VORL_OPTIONAL_BUTTON(_confirmButton, OnConfirmPressed());
  std::vector<engine::InputField*> _cells;
  std::vector<std::pair<engine::InputField*, int>> _cellTokens;
  float _timeLeft = 0;
  bool _counting = false;
};

}  // namespace Vorl::UI::Dialogs
