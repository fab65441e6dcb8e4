#pragma once
// The own account's forms: registration, binding an e-mail or a phone, and the code entry that
// every confirmation shares.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "ui/dialogs/account/AccountLinks.h"
#include "ui/framework/Framework.h"

namespace Vorl::UI::Dialogs {

// ---- RegistrationDialog

class RegistrationDialogView;
class RegistrationDialog : public ADialogWithStatistics<RegistrationDialogView> {
 public:
  VORL_UI_MODEL(RegistrationDialog)
  struct ShowParameters {
    std::string fromParam;
  };
  bool queued() const override { return false; }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void Registration(const std::string& login, const std::string& password);
  void RegistrationSucceed(const std::string& login, const std::string& password);
  std::string login() const { return AccountLinks::authUser ? AccountLinks::authUser->login() : std::string(); }
};

class RegistrationDialogView : public KeyboardMoveDialogView<RegistrationDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  // The login is filled in again; a password never is.
  void Initialize(const std::string& login);
  void OnRegisterPressed();
  bool ValidatePassword();
  void OnError(const std::string& error);

 private:
  engine::InputField* _login = nullptr;
  engine::InputField* _password = nullptr;
  engine::InputField* _confirmedPassword = nullptr;
  engine::Text* _validateLoginText = nullptr;
  engine::Text* _passwordError = nullptr;
  engine::Text* _confirmedPasswordError = nullptr;
  engine::Button* _registerButton = nullptr;
};

// ---- EmailDialog and PhoneNumberDialog

class BindDialogView;
// The binding dialogs differ only in their texts, their check and their service call.
class ABindDialog : public ADialogWithStatistics<BindDialogView> {
 public:
  struct ShowParameters {
    std::string titleKey;
    std::string descriptionKey;
    std::string bindButtonKey;
    std::string fromParam;
  };
  bool canClose() const override { return false; }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  bool canCloseDialog() const;
  virtual bool isPhone() const = 0;
  // The check's error text; empty when the input may be sent.
  virtual std::string Check(const std::string& input) const = 0;
  virtual void Send(const std::string& input, std::function<void()> onComplete, ErrorHandler onError) = 0;
  virtual void Decline() = 0;
  virtual ShowParameters Defaults() const = 0;
  void SendStat(const std::string& plc, const std::string& customRef);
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
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(uint64_t coins, const ABindDialog::ShowParameters& parameters, const std::string& current);
  void OnSendPressed();
  void OnError(const std::string& error);
  void OnCompleted();
  void OnGetRewardPressed();
  void OnDeclinePressed();

 private:
  engine::Text* _titleText = nullptr;
  engine::Text* _rewardText = nullptr;
  engine::Text* _descriptionText = nullptr;
  engine::Text* _bindButtonText = nullptr;
  engine::Text* _coinsAmountText = nullptr;
  engine::Text* _declineButtonText = nullptr;
  engine::InputField* _input = nullptr;
  engine::SceneObject* _declineButton = nullptr;
  engine::SceneObject* _rewardPanel = nullptr;
  engine::Button* _bindButton = nullptr;
  engine::Text* _validateText = nullptr;
  engine::Image* _lineImage = nullptr;
  engine::Color _lineNormalColor;
  engine::Color _lineErrorColor = engine::Color::FromBytes(255, 61, 119);
};

class EmailDialogView : public BindDialogView {};
class PhoneNumberDialogView : public BindDialogView {};

// ---- ValidateCodeDialog

class ValidateCodeDialogView;
class ValidateCodeDialog : public ADialogWithStatistics<ValidateCodeDialogView> {
 public:
  VORL_UI_MODEL(ValidateCodeDialog)
  struct ShowParameters {
    // Localisation keys, each also its own default text.
    std::string title;
    std::string description;
    std::string buttonText;
    std::function<void()> onButtonPressed;
    // (code, on success, on failure (timeout, error, fatal)).
    std::function<void(const std::string&, std::function<void()>, std::function<void(int, const std::string&, bool)>)>
        onConfirmPressed;
    // (on success (timeout), on failure (timeout, error)).
    std::function<void(std::function<void(int)>, std::function<void(int, const std::string&)>)> onSendCodePressed;
    int32_t timeout = 0;
    AuthUserType authUserType = AuthUserType::None;
    bool isShowConfirmButton = false;
    std::string fromPlc;
  };
  bool queued() const override { return false; }
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  void SendStat(const std::string& plc) { SendPopupButtonClick(plc); }
};

class ValidateCodeDialogView : public KeyboardMoveDialogView<ValidateCodeDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Initialize(const ValidateCodeDialog::ShowParameters& parameters);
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
  engine::Text* _title = nullptr;
  engine::Text* _description = nullptr;
  engine::Text* _buttonText = nullptr;
  engine::Text* _errorText = nullptr;
  engine::SceneObject* _inputsPanel = nullptr;
  std::vector<engine::InputField*> _cells;
  engine::Text* _validateCodePanel = nullptr;
  engine::SceneObject* _sendCodeButton = nullptr;
  engine::SceneObject* _closeButton = nullptr;
  engine::SceneObject* _confirmLaterButton = nullptr;
  engine::SceneObject* _isFatalButton = nullptr;
  engine::SceneObject* _button = nullptr;
  std::function<void()> _onButtonPressed;
  decltype(ValidateCodeDialog::ShowParameters::onConfirmPressed) _onConfirmPressed;
  decltype(ValidateCodeDialog::ShowParameters::onSendCodePressed) _onSendCodePressed;
  int _lastCellToken = 0;
  float _timeLeft = 0;
  bool _counting = false;
  engine::Button* _confirmButton = nullptr;
};

}  // namespace Vorl::UI::Dialogs
