#include "ui/dialogs/account/RegistrationDialogs.h"

#include "data/config/GameConfig.h"
#include "data/config/PopupsConfigRecords.h"
#include <cmath>

#include "analytics/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "engine/loop/Time.h"
#include "engine/ui/UiElements.h"

namespace Vorl::UI::Dialogs {

namespace {
template <class T>
std::weak_ptr<T> WeakOf(T* self) {
  return std::static_pointer_cast<T>(self->shared_from_this());
}
std::string RegistrationDialogsTypeName(AuthUserType type) {
  switch (type) {
    case AuthUserType::Email: return "Email";
    case AuthUserType::Phone: return "Phone";
    default: return "None";
  }
}
}  // namespace

// ---- RegistrationDialog

engine::Routine RegistrationDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  if (auto* parameters = std::any_cast<ShowParameters>(&parameter)) _customStatPlc = parameters->fromParam;
  if (auto* view = _view()) view->Initialize(login());
  co_await ADialogWithStatistics<RegistrationDialogView>::OnShow(state, parameter);
}

void RegistrationDialog::Registration(const std::string& login, const std::string& password) {
  std::weak_ptr<RegistrationDialog> weak = WeakOf(this);
  auto onComplete = [weak, login, password] {
    if (auto self = weak.lock()) self->RegistrationSucceed(login, password);
  };
  auto onError = [weak](const std::string& error) {
    if (auto self = weak.lock())
      if (auto* view = self->_view()) view->OnError(error);
  };
  // Reported first: a registration that succeeds at once hides the dialog, and this model with it.
  SendPopupButtonClick("registration");
  if (AccountLinks::authUser) AccountLinks::authUser->Registration(login, password, onComplete, onError);
}

void RegistrationDialog::RegistrationSucceed(const std::string& login, const std::string& password) {
  if (AccountLinks::saveCredentials) AccountLinks::saveCredentials(login, password);
  if (auto* view = _view()) view->Hide();
}

void RegistrationDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  KeyboardMoveDialogView<RegistrationDialog>::BindTemplateParts(parts);
  parts.Bind(_login, "_login");
  parts.Bind(_password, "_password");
  parts.Bind(_confirmedPassword, "_confirmedPassword");
  parts.Bind(_validateLoginText, "_validateLoginText");
  parts.Bind(_passwordError, "_passwordError");
  parts.Bind(_confirmedPasswordError, "_confirmedPasswordError");
  parts.BindOptional(_moveContainer, "_dialogBack");
  _registerButton = BindButton(parts, "_registerButton", [this] { OnRegisterPressed(); });
  BindButton(parts, "_closeButton", [this] { HideClick(); });
}

void RegistrationDialogView::Initialize(const std::string& login) {
  _login->SetText(login);
  ClearSecret(_password);
  ClearSecret(_confirmedPassword);
  ShowLine(_validateLoginText, "");
  ShowLine(_passwordError, "");
  ShowLine(_confirmedPasswordError, "");
  _registerButton->SetInteractable(true);
}

bool RegistrationDialogView::ValidatePassword() {
  return PasswordRules::ShowErrors(_passwordError, _confirmedPasswordError, _password->text(),
                                   _confirmedPassword->text());
}

void RegistrationDialogView::OnRegisterPressed() {
  const std::string login = _login->text();
  if (login.find('@') == std::string::npos) {
    ShowLine(_validateLoginText, LoginTexts::InvalidEmail());
    return;
  }
  ShowLine(_validateLoginText, "");
  if (!ValidatePassword()) return;
  auto* model = _model();
  if (!model) return;
  _registerButton->SetInteractable(false);
  model->Registration(login, _password->text());
  ClearSecret(_password);
  ClearSecret(_confirmedPassword);
}

void RegistrationDialogView::OnError(const std::string& error) {
  _registerButton->SetInteractable(true);
  ShowLine(_confirmedPasswordError, error);
}

// ---- Binding dialogs

bool ABindDialog::canCloseDialog() const {
  // Without the popup settings or their record of this dialog it takes its hard form.
  auto popups = GameConfig::ModuleConfig<Config::PopupsConfig>();
  const auto& record = popups ? (isPhone() ? popups->phoneNumberDialog : popups->emailDialog) : nullptr;
  return record && record->canClose;
}

engine::Routine ABindDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  std::optional<std::string> current;
  if (AccountLinks::authUser) current = isPhone() ? AccountLinks::authUser->currentPhone() : AccountLinks::authUser->currentEmail();
  if (!canCloseDialog()) _customStatVal = typeName() + "_hard";
  if (auto* parameters = std::any_cast<ShowParameters>(&parameter)) {
    ShowParameters filled = *parameters;
    const ShowParameters defaults = Defaults();
    if (filled.titleKey.empty()) filled.titleKey = defaults.titleKey;
    if (filled.descriptionKey.empty()) filled.descriptionKey = defaults.descriptionKey;
    if (filled.bindButtonKey.empty()) filled.bindButtonKey = defaults.bindButtonKey;
    const uint64_t coins = AccountLinks::authUser ? AccountLinks::authUser->coins() : 0;
    if (auto* view = _view()) view->Initialize(coins, filled, current.value_or(""));
    _customStatPlc = filled.fromParam;
  }
  co_await ADialogWithStatistics<BindDialogView>::OnShow(state, parameter);
}

void ABindDialog::SendStat(const std::string& plc, const std::string& customRef) {
  _customStatRef = customRef;
  SendPopupButtonClick(plc);
}

std::string EmailDialog::Check(const std::string& input) const { return input.empty() ? LoginTexts::InvalidEmail() : ""; }

void EmailDialog::Send(const std::string& input, std::function<void()> onComplete, ErrorHandler onError) {
  if (AccountLinks::authUser) AccountLinks::authUser->SendEmail(input, onComplete, onError, !canCloseDialog());
}

void EmailDialog::Decline() {
  if (AccountLinks::authUser) AccountLinks::authUser->DeclineEmail();
}

std::string PhoneNumberDialog::Check(const std::string& input) const {
  return input.size() < 7 || input.size() > 15 ? LoginTexts::PhoneLength() : "";
}

void PhoneNumberDialog::Send(const std::string& input, std::function<void()> onComplete, ErrorHandler onError) {
  if (AccountLinks::authUser) AccountLinks::authUser->SendPhone(input, onComplete, onError);
}

void PhoneNumberDialog::Decline() {
  if (AccountLinks::authUser) AccountLinks::authUser->DeclinePhone();
}

void BindDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  KeyboardMoveDialogView<ABindDialog>::BindTemplateParts(parts);
  parts.Bind(_titleText, "_titleText");
  parts.Bind(_rewardText, "_rewardText");
  parts.Bind(_descriptionText, "_descriptionText");
  parts.Bind(_bindButtonText, "_bindButtonText");
  parts.Bind(_coinsAmountText, "_coinsAmountText");
  parts.Bind(_declineButtonText, "_declineButtonText");
  parts.Bind(_input, "_input");
  parts.Bind(_declineButton, "_declineButton");
  parts.Bind(_rewardPanel, "_rewardPanel");
  parts.Bind(_validateText, "_validateText");
  parts.Bind(_lineImage, "_lineImage");
  parts.BindOptional(_moveContainer, "_dialogBack");
  _lineNormalColor = _lineImage->color();
  _bindButton = BindButton(parts, "_bindButton", [this] { OnSendPressed(); });
  BindClick(_declineButton->FindComponent<engine::Button>(), [this] { OnDeclinePressed(); });
  engine::Button* reward = nullptr;
  parts.BindOptional(reward, "_getRewardButton");
  BindClick(reward, [this] { OnGetRewardPressed(); });
}

void BindDialogView::Initialize(uint64_t coins, const ABindDialog::ShowParameters& parameters, const std::string& current) {
  auto* model = _model();
  const bool phone = model && model->isPhone();
  SetShown(_declineButton, model && model->canCloseDialog());
  SetShown(_rewardPanel, coins != 0);
  _coinsAmountText->SetText(std::to_string(coins));
  _titleText->SetText(Loc(parameters.titleKey, "Attention!"));
  _rewardText->SetText(phone ? Loc("ostrel_mobile_number_dialog_reward_for_link", "Phone Binding Award")
                             : Loc("ostrel_email_bind_reward", "Email Binding Award"));
  _descriptionText->SetText(Loc(parameters.descriptionKey,
                                phone ? "Enter your phone number so you don't lose access to your account"
                                      : "Enter your email so you don't lose access to your account"));
  _bindButtonText->SetText(Loc(parameters.bindButtonKey, phone ? "Bind phone" : "Bind email"));
  if (coins != 0) _declineButtonText->SetText(Loc("ostrel_mobile_number_dialog_btn_discard", "Refuse an award"));
  else if (phone) _declineButtonText->SetText(Loc("ostrel_remind_later", "Remind me later"));
  else _declineButtonText->SetText(Loc("ostrel_email_link_later_button", "I'll do it later"));
  _input->SetText(current);
  ShowLine(_validateText, "");
  _lineImage->SetColor(_lineNormalColor);
  _bindButton->SetInteractable(true);
}

void BindDialogView::OnSendPressed() {
  auto* model = _model();
  if (!model) return;
  const std::string input = _input->text();
  const std::string problem = model->Check(input);
  if (!problem.empty()) {
    ShowLine(_validateText, problem);
    _lineImage->SetColor(_lineErrorColor);
    return;
  }
  ShowLine(_validateText, "");
  _bindButton->SetInteractable(false);
  auto self_ = this->template weak<BindDialogView>();
  model->Send(
      input,
      [self_] {
        if (auto* self = self_.get()) self->OnCompleted();
      },
      [self_](const std::string& error) {
        if (auto* self = self_.get()) self->OnError(error);
      });
}

void BindDialogView::OnCompleted() {
  if (auto* model = _model()) model->SendStat("0", "success");
  Hide();
}

void BindDialogView::OnError(const std::string& error) {
  _bindButton->SetInteractable(true);
  ShowLine(_validateText, error);
  _lineImage->SetColor(_lineErrorColor);
  if (auto* model = _model()) model->SendStat("0", "error");
}

void BindDialogView::OnGetRewardPressed() { Hide(); }

void BindDialogView::OnDeclinePressed() {
  if (auto* model = _model()) model->Decline();
  HideClick();
}

// ---- ValidateCodeDialog

engine::Routine ValidateCodeDialog::OnShow(ProgressStatePtr state, std::any parameter) {
  if (auto* parameters = std::any_cast<ShowParameters>(&parameter)) {
    if (auto* view = _view()) view->Initialize(*parameters);
    _customStatRef = RegistrationDialogsTypeName(parameters->authUserType);
    _customStatPlc = parameters->isShowConfirmButton ? "from_dialog" : "from_setting";
    if (!parameters->fromPlc.empty()) _customStatPlc = parameters->fromPlc;
  }
  co_await ADialogWithStatistics<ValidateCodeDialogView>::OnShow(state, parameter);
}

void ValidateCodeDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  KeyboardMoveDialogView<ValidateCodeDialog>::BindTemplateParts(parts);
  parts.Bind(_title, "_title");
  parts.Bind(_description, "_description");
  parts.Bind(_buttonText, "_buttonText");
  parts.Bind(_errorText, "_errorText");
  parts.Bind(_inputsPanel, "_inputsPanel");
  parts.Bind(_validateCodePanel, "_validateCodePanel");
  parts.Bind(_sendCodeButton, "_sendCodeButton");
  parts.Bind(_closeButton, "_closeButton");
  parts.Bind(_confirmLaterButton, "_confirmLaterButton");
  parts.Bind(_isFatalButton, "_isFatalButton");
  parts.Bind(_button, "_button");
  parts.BindOptional(_moveContainer, "_dialogBack");
  for (auto* child : _inputsPanel->children())
    if (auto* cell = child->FindComponent<engine::InputField>()) _cells.push_back(cell);
  BindClick(_sendCodeButton->FindComponent<engine::Button>(), [this] { OnSendCodePressed(); });
  BindClick(_button->FindComponent<engine::Button>(), [this] { OnButtonPressed(); });
  BindClick(_closeButton->FindComponent<engine::Button>(), [this] { HideClick(); });
  BindClick(_confirmLaterButton->FindComponent<engine::Button>(), [this] { HideClick(); });
  BindClick(_isFatalButton->FindComponent<engine::Button>(), [this] { HideClick(); });
  parts.BindOptional(_confirmButton, "_confirmButton");
  BindClick(_confirmButton, [this] { OnConfirmPressed(); });
}

std::string ValidateCodeDialogView::GetCode() const {
  std::string code;
  for (auto* cell : _cells) code += cell->text();
  return code;
}

void ValidateCodeDialogView::Initialize(const ValidateCodeDialog::ShowParameters& parameters) {
  if (!_cells.empty()) {
    _cells.back()->onValueChanged.RemoveListener(_lastCellToken);
    _lastCellToken = _cells.back()->onValueChanged.AddListener([this](const std::string&) { OnConfirmPressed(); });
  }
  _onButtonPressed = parameters.onButtonPressed;
  _onConfirmPressed = parameters.onConfirmPressed;
  _onSendCodePressed = parameters.onSendCodePressed;
  SetShown(_closeButton, !parameters.isShowConfirmButton);
  SetShown(_confirmLaterButton, !parameters.isShowConfirmButton);
  SetShown(_isFatalButton, false);
  SetShown(_button, true);
  SetTimeout(parameters.timeout);
  _title->SetText(Loc(parameters.title, parameters.title));
  _description->SetText(Loc(parameters.description, parameters.description));
  _buttonText->SetText(Loc(parameters.buttonText, parameters.buttonText));
  SetShown(_errorText, false);
  auto self_ = this->template weak<ValidateCodeDialogView>();
  Merovint::Utils::CoroutinesHost::DelayedInvoke(_manualSelectInputDelay, Vorl::Utils::Action([self_] {
    if (auto* self = self_.get())
      for (auto* cell : self->_cells)
        if (cell->text().empty()) {
          cell->ActivateInputField();
          break;
        }
  }));
}

void ValidateCodeDialogView::SetTimeout(int timeout) {
  SetShown(_sendCodeButton, timeout < 1);
  _timeLeft = static_cast<float>(timeout);
  _counting = timeout > 0;
  SetShown(_validateCodePanel, _counting);
  Update();
}

void ValidateCodeDialogView::Update() {
  KeyboardMoveDialogView<ValidateCodeDialog>::Update();
  if (!_counting) return;
  _timeLeft -= engine::Time::deltaTime();
  if (_timeLeft <= 0) {
    ValidateCodePanelOnTimerEnd();
    return;
  }
  const int seconds = static_cast<int>(std::ceil(_timeLeft));
  char left[16];
  if (seconds >= 3600) std::snprintf(left, sizeof left, "%d:%02d", seconds / 3600, (seconds / 60) % 60);
  else std::snprintf(left, sizeof left, "%d:%02d", seconds / 60, seconds % 60);
  _validateCodePanel->SetText(Loc("ostrel_submit_new_code_after_period", "Submit new code via:") + " " + left);
}

void ValidateCodeDialogView::ValidateCodePanelOnTimerEnd() {
  _counting = false;
  SetTimeout(0);
}

void ValidateCodeDialogView::OnSendCodePressed() {
  if (_onSendCodePressed) {
    auto self_ = this->template weak<ValidateCodeDialogView>();
    const bool started = StartCallbackRequest(
        _sendCodeButton->FindComponent<engine::Button>(), [send = _onSendCodePressed, self_](auto done, auto failed) {
          send(
              [done, self_](int timeout) {
                done();
                if (auto* self = self_.get()) self->OnCompleted(timeout);
              },
              [failed, self_](int timeout, const std::string& error) {
                failed(error);
                if (auto* self = self_.get()) self->OnValidateError(timeout, error);
              });
        });
    if (!started) return;
  }
  if (auto* model = _model()) model->SendStat("send");
  SetShown(_errorText, false);
}

void ValidateCodeDialogView::OnConfirmPressed() {
  const std::string code = GetCode();
  bool valid = !_cells.empty();
  for (auto* cell : _cells) valid = valid && cell->text().size() == 1;
  if (!valid) {
    Logg::LogError("Cant OnSendCodePressed _inputsPanel is not valid");
    return;
  }
  if (_onConfirmPressed) {
    auto self_ = this->template weak<ValidateCodeDialogView>();
    // The last cell confirms by itself when it is typed into: it is the control without a button.
    engine::UiControl* control = _confirmButton ? static_cast<engine::UiControl*>(_confirmButton) : _cells.back();
    const bool started = StartCallbackRequest(control, [confirm = _onConfirmPressed, code, self_](auto done, auto failed) {
      confirm(
          code,
          [done, self_] {
            done();
            if (auto* self = self_.get()) self->OnValidateComplete();
          },
          [failed, self_](int timeout, const std::string& error, bool isFatal) {
            failed(error);
            if (auto* self = self_.get()) self->OnValidateErrorFatal(timeout, error, isFatal);
          });
    });
    if (!started) return;
  }
  if (auto* model = _model()) model->SendStat("confirm");
}

void ValidateCodeDialogView::OnValidateComplete() { Hide(); }

void ValidateCodeDialogView::OnCompleted(int timeout) { SetTimeout(timeout); }

void ValidateCodeDialogView::OnValidateError(int timeout, const std::string& error) {
  SetTimeout(timeout);
  OnError(error);
}

void ValidateCodeDialogView::OnValidateErrorFatal(int timeout, const std::string& error, bool isFatal) {
  SetTimeout(timeout);
  OnError(error);
  if (isFatal) {
    SetShown(_isFatalButton, true);
    SetShown(_sendCodeButton, false);
    SetShown(_button, false);
  }
}

void ValidateCodeDialogView::OnError(const std::string& error) {
  _errorText->SetText(error);
  SetShown(_errorText, true);
}

void ValidateCodeDialogView::OnButtonPressed() {
  if (_onButtonPressed) _onButtonPressed();
  if (auto* model = _model()) model->SendStat("change");
  Hide();
}

void ValidateCodeDialogView::OnHide() {
  KeyboardMoveDialogView<ValidateCodeDialog>::OnHide();
  _counting = false;
}

VORL_DIALOG_RESOURCE(RegistrationDialog, "RegistrationDlg", RegistrationDialogView)
VORL_DIALOG_RESOURCE(EmailDialog, "EmailDlg", EmailDialogView)
VORL_DIALOG_RESOURCE(PhoneNumberDialog, "PhoneNumberDlg", PhoneNumberDialogView)
VORL_DIALOG_RESOURCE(ValidateCodeDialog, "ValidateCodeDlg", ValidateCodeDialogView)

VORL_GALLERY_SAMPLE(RegistrationDialog, "default", [] { return std::any(RegistrationDialog::ShowParameters{"auth"}); })
VORL_GALLERY_SAMPLE(EmailDialog, "default", [] { return std::any(ABindDialog::ShowParameters{}); })
VORL_GALLERY_SAMPLE(PhoneNumberDialog, "default", [] { return std::any(ABindDialog::ShowParameters{}); })
VORL_GALLERY_SAMPLE(ValidateCodeDialog, "countdown", [] {
  ValidateCodeDialog::ShowParameters parameters;
  parameters.title = "Enter the code";
  parameters.description = "We sent a code to player@example.org";
  parameters.buttonText = "Change e-mail";
  parameters.timeout = 59;
  parameters.authUserType = AuthUserType::Email;
  return std::any(parameters);
})

}  // namespace Vorl::UI::Dialogs
