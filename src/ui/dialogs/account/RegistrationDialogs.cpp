/*
 * Takes a player through signing up with a login and password, binding an e-mail or phone number,
 * and entering a code in single-character cells. Views check the input, then start a request from
 * the pressed button; models pass it to AccountLinks::authUser or, for the code, to callbacks
 * given in the dialog parameters. Answers settle the press and then reach the dialog through
 * WhileAlive wrappers, as it may have closed by then. AccountLinks is shared state and may hold no
 * account, so its pointer is tested before use. The code dialog also runs a countdown that decides
 * when a new code can be requested.
 */
#include "ui/dialogs/account/RegistrationDialogs.h"

#include "data/config/GameConfig.h"
#include "data/config/PopupsConfigRecords.h"
#include <cmath>

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "engine/loop/Time.h"
#include "engine/ui/UiElements.h"

namespace Vorl::UI::Dialogs {

namespace {
// Gives the word that the code dialog sends as its statistics reference; types other than e-mail
// and phone become "None".
std::string RegistrationDialogsTypeName(AuthUserType type) {
  switch (type) {
    case AuthUserType::Email: return "Email";
    case AuthUserType::Phone: return "Phone";
    default: return "None";
  }
}
}  // namespace

// ---- RegistrationDialog

void RegistrationDialog::Registration(const std::string& login, const std::string& password, std::function<void()> done,
                                      ErrorHandler failed) {
  // Login and password are captured by value: the answer may come after the view has cleared its
  // password fields, and RegistrationSucceed still needs both to store them.
  auto succeeded = WhileAlive(this, [login, password](RegistrationDialog& self) { self.RegistrationSucceed(login, password); });
  auto erred = WhileAlive(this, [](RegistrationDialog& self, const std::string& error) {
    if (auto* view = self._view()) view->OnError(error);
  });
  // Reported first: a registration that succeeds at once hides the dialog, and this model with it.
  SendPopupButtonClick("registration");
  // Without an account the press must still be answered, so its failure callback is called here
  // before leaving.
  if (!AccountLinks::authUser) {
    failed("no account controller");
    return;
  }
  // Joins the press's own done and failed with the dialog's reactions, so that the account gets
  // one callback for success and one for failure.
  auto answers = AnswersOfPress(std::move(done), std::move(failed), succeeded, erred);
  AccountLinks::authUser->Registration(login, password, answers.onComplete, answers.onError);
}

// Stores the credentials before hiding, because hiding can take this model away. The saving hook
// is optional; without it the dialog just closes.
void RegistrationDialog::RegistrationSucceed(const std::string& login, const std::string& password) {
  if (AccountLinks::saveCredentials) AccountLinks::saveCredentials(login, password);
  if (auto* view = _view()) view->Hide();
}

// Runs on showing: the login is prefilled from the model, while both password fields and the three
// message lines start empty, so nothing typed earlier is carried over.
void RegistrationDialogView::Fill(const RegistrationDialogParameters&) {
  auto* model = _model();
  _login->SetText(model ? model->login() : std::string());
  ClearSecret(_password);
  ClearSecret(_confirmedPassword);
  ShowLine(_validateLoginText, "");
  ShowLine(_passwordError, "");
  ShowLine(_confirmedPasswordError, "");
}

// Writes its findings into the two password error lines and returns true when the registration may
// go on.
bool RegistrationDialogView::ValidatePassword() {
  return PasswordRules::ShowErrors(_passwordError, _confirmedPasswordError, _password->text(),
                                   _confirmedPassword->text());
}

// The checks run in order and stop at the first failure: the login must contain an '@', then the
// passwords must pass. A login such as "player" gets the e-mail message and the passwords are not
// looked at.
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
  // The password is copied into the request here, which lets the fields be cleared right after the
  // start.
  const bool started = StartCallbackRequest(_registerButton, [model, login, password = _password->text()](auto done, auto failed) {
    model->Registration(login, password, std::move(done), std::move(failed));
  });
  // A press that started no request leaves the typed passwords in place. Once one has started they
  // are wiped, so after a refusal the player types them again.
  if (!started) return;
  ClearSecret(_password);
  ClearSecret(_confirmedPassword);
}

void RegistrationDialogView::OnError(const std::string& error) { ShowLine(_confirmedPasswordError, error); }

// ---- Binding dialogs

bool ABindDialog::canCloseDialog() const {
  // Without the popup settings or their record of this dialog it takes its hard form.
  auto popups = GameConfig::ModuleConfig<Config::PopupsConfig>();
  const auto& record = popups ? (isPhone() ? popups->phoneNumberDialog : popups->emailDialog) : nullptr;
  return record && record->canClose;
}

// Marks the hard form, the one that can't be closed, in statistics by adding "_hard" to the type
// name; otherwise _customStatVal keeps its value. The place comes from the opener.
void ABindDialog::OnParameter(const BindDialogShowParameters& parameters) {
  if (!canCloseDialog()) _customStatVal = typeName() + "_hard";
  _customStatPlc = parameters.fromParam;
}

// The reference goes into its field first, since the click call is given only the place.
void ABindDialog::SendStat(const std::string& plc, const std::string& customRef) {
  _customStatRef = customRef;
  SendPopupButtonClick(plc);
}

// An empty result means the input is accepted; otherwise the result is the message to show.
// OnSendPressed relies on this for both binding dialogs.
std::string EmailDialog::Check(const std::string& input) const { return input.empty() ? LoginTexts::InvalidEmail() : ""; }

// The last argument is true in the hard form, so the account is told when the player had no way to
// decline.
void EmailDialog::Send(const std::string& input, std::function<void()> onComplete, ErrorHandler onError) {
  if (AccountLinks::authUser) AccountLinks::authUser->SendEmail(input, onComplete, onError, !canCloseDialog());
}

void EmailDialog::Decline() {
  if (AccountLinks::authUser) AccountLinks::authUser->DeclineEmail();
}

// Accepts 7 to 15 characters, both ends included. The size counts every character, so a leading
// plus counts too: "+123456" has 7 and passes, "123456" has 6 and fails.
std::string PhoneNumberDialog::Check(const std::string& input) const {
  return input.size() < 7 || input.size() > 15 ? LoginTexts::PhoneLength() : "";
}

void PhoneNumberDialog::Send(const std::string& input, std::function<void()> onComplete, ErrorHandler onError) {
  if (AccountLinks::authUser) AccountLinks::authUser->SendPhone(input, onComplete, onError);
}

void PhoneNumberDialog::Decline() {
  if (AccountLinks::authUser) AccountLinks::authUser->DeclinePhone();
}

// The line's colour is remembered from the template before an error can repaint it, and Fill
// restores it from here. The base call comes first because _lineImage is read right after it.
void BindDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  KeyboardMoveDialogView<ABindDialog>::BindTemplateParts(parts);
  _lineNormalColor = _lineImage->color();
}

void BindDialogView::Fill(const BindDialogShowParameters& given) {
  auto* model = _model();
  const bool phone = model && model->isPhone();
  BindDialogShowParameters parameters = given;
  // Works on a copy, so that each key the opener left empty can take the model's default on its
  // own; a key that was given wins. The texts passed to Loc below serve as fallbacks.
  if (model) {
    const BindDialogShowParameters defaults = model->Defaults();
    if (parameters.titleKey.empty()) parameters.titleKey = defaults.titleKey;
    if (parameters.descriptionKey.empty()) parameters.descriptionKey = defaults.descriptionKey;
    if (parameters.bindButtonKey.empty()) parameters.bindButtonKey = defaults.bindButtonKey;
  }
  auto* user = AccountLinks::authUser;
  // No account counts as zero coins, which hides the reward panel and selects the decline label
  // without a reward.
  const uint64_t coins = user ? user->coins() : 0;
  const std::string current = user ? (phone ? user->currentPhone() : user->currentEmail()).value_or("") : "";
  // The decline button exists only in the soft form; a missing model is treated like the hard one.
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
}

// Input that fails the model's check is reported in place and starts no request. Otherwise the
// model sends it, and the answer arrives in OnCompleted or OnError.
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
  auto completed = WhileAlive(this, [](BindDialogView& view) { view.OnCompleted(); });
  auto erred = WhileAlive(this, [](BindDialogView& view, const std::string& error) { view.OnError(error); });
  StartCallbackRequest(_bindButton, [model, input, completed, erred](auto done, auto failed) {
    auto answers = AnswersOfPress(std::move(done), std::move(failed), completed, erred);
    model->Send(input, answers.onComplete, answers.onError);
  });
}

// The statistic goes out before Hide, while the model is still there to send it.
void BindDialogView::OnCompleted() {
  if (auto* model = _model()) model->SendStat("0", "success");
  Hide();
}

// Leaves the dialog open with the typed value in place, so the player can correct it and send
// again.
void BindDialogView::OnError(const std::string& error) {
  ShowLine(_validateText, error);
  _lineImage->SetColor(_lineErrorColor);
  if (auto* model = _model()) model->SendStat("0", "error");
}

void BindDialogView::OnGetRewardPressed() { Hide(); }

// Declining is reported to the account before the dialog closes, and RunOnce guards the pair
// against repeated presses.
void BindDialogView::OnDeclinePressed() {
  RunOnce(_declineButton, [this] {
    if (auto* model = _model()) model->Decline();
    HideClick();
  });
}

// ---- ValidateCodeDialog

void ValidateCodeDialog::OnParameter(const ValidateCodeDialogParameters& parameters) {
  _customStatRef = RegistrationDialogsTypeName(parameters.authUserType);
  _customStatPlc = parameters.isShowConfirmButton ? "from_dialog" : "from_setting";
  if (!parameters.fromPlc.empty()) _customStatPlc = parameters.fromPlc;
}

void ValidateCodeDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  KeyboardMoveDialogView<ValidateCodeDialog>::BindTemplateParts(parts);
  // The cells are kept in the order of the panel's children, which is the order of the characters
  // in the code. Children without an input field are skipped.
  for (auto* child : _inputsPanel->children())
    if (auto* cell = child->FindComponent<engine::InputField>()) _cells.push_back(cell);
}

std::string ValidateCodeDialogView::GetCode() const {
  std::string code;
  for (auto* cell : _cells) code += cell->text();
  return code;
}

void ValidateCodeDialogView::Fill(const ValidateCodeDialogParameters& parameters) {
  // Listeners of an earlier Fill are removed first; otherwise one typed character would be handled
  // twice, and the last cell would confirm twice.
  for (auto& [cell, token] : _cellTokens) cell->onValueChanged.RemoveListener(token);
  _cellTokens.clear();
  // A typed digit moves on to the next cell, as a code is typed in one go; the last one confirms.
  for (size_t i = 0; i < _cells.size(); ++i) {
    // The last cell has no next one, and that is what makes its listener confirm. It does so on
    // clearing as well, but OnConfirmPressed then finds an empty cell and sends nothing.
    engine::InputField* next = i + 1 < _cells.size() ? _cells[i + 1] : nullptr;
    _cellTokens.emplace_back(_cells[i], _cells[i]->onValueChanged.AddListener([this, next](const std::string& value) {
      if (!next) OnConfirmPressed();
      else if (!value.empty()) next->ActivateInputField();
    }));
  }
  // The flag works in reverse for these two: when it is set, both the close button and the
  // confirm-later button are hidden.
  SetShown(_closeButton, !parameters.isShowConfirmButton);
  SetShown(_confirmLaterButton, !parameters.isShowConfirmButton);
  SetShown(_isFatalButton, false);
  SetShown(_button, true);
  // Chooses between the send button and the countdown, so neither needs setting separately here.
  SetTimeout(parameters.timeout);
  // With no default text the key itself becomes the fallback, which lets an opener pass plain text
  // as the key, as the gallery sample below does.
  auto text = [](const std::string& key, const std::string& fallback) { return Loc(key, fallback.empty() ? key : fallback); };
  _title->SetText(text(parameters.title, parameters.titleDefault));
  _description->SetText(text(parameters.description, parameters.descriptionDefault));
  _buttonText->SetText(text(parameters.buttonText, parameters.buttonTextDefault));
  SetShown(_errorText, false);
  // The delayed call may run after the view is gone, so it holds a weak handle and tests it. It
  // focuses the first empty cell, leaving filled ones alone.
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

// Takes seconds. The send button and the countdown exclude each other: 59 hides the button and
// starts counting, 0 or less shows the button and hides the panel. The closing Update draws the
// label at once instead of a frame later.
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
  // Rounding up keeps the label from showing zero while time remains: 0.2 seconds left reads
  // "0:01". From an hour up it shows hours and minutes, so 7500 gives "2:05"; below that minutes
  // and seconds, so 75 gives "1:15".
  const int seconds = static_cast<int>(std::ceil(_timeLeft));
  char left[16];
  if (seconds >= 3600) std::snprintf(left, sizeof left, "%d:%02d", seconds / 3600, (seconds / 60) % 60);
  else std::snprintf(left, sizeof left, "%d:%02d", seconds / 60, seconds % 60);
  _validateCodePanel->SetText(Loc("ostrel_submit_new_code_after_period", "Submit new code via:") + " " + left);
}

// Brings the send button back. SetTimeout calls Update again, but with _counting false that call
// returns early, so the two don't loop.
void ValidateCodeDialogView::ValidateCodePanelOnTimerEnd() {
  _counting = false;
  SetTimeout(0);
}

void ValidateCodeDialogView::OnSendCodePressed() {
  auto* model = _model();
  if (!model) return;
  if (auto send = model->parameter().onSendCodePressed) {
    // Both answers carry a new timeout, so the server side decides how long the next code has to
    // wait, after a failure too.
    auto sent = WhileAlive(this, [](ValidateCodeDialogView& view, int timeout) { view.OnCompleted(timeout); });
    auto erred = WhileAlive(this, [](ValidateCodeDialogView& view, int timeout, const std::string& error) {
      view.OnValidateError(timeout, error);
    });
    const bool started = StartCallbackRequest(_sendCodeButton, [send, sent, erred](auto done, auto failed) {
      send(
          [done, sent](int timeout) {
            // The press is settled before the view reacts; the failure branch keeps the same
            // order.
            done();
            sent(timeout);
          },
          [failed, erred](int timeout, const std::string& error) {
            failed(error);
            erred(timeout, error);
          });
    }, AfterSuccess::TakesPresses);  // sent again once its timer shows it again
    if (!started) return;
  }
  model->SendStat("send");
  SetShown(_errorText, false);
}

void ValidateCodeDialogView::OnConfirmPressed() {
  const std::string code = GetCode();
  // Every cell must hold exactly one character, so four cells with 1, 2, 3 and a blank are
  // refused. Starting from a non-empty list also guarantees that _cells.back() below has an
  // element.
  bool valid = !_cells.empty();
  for (auto* cell : _cells) valid = valid && cell->text().size() == 1;
  if (!valid) {
    Logg::LogError("Cant OnSendCodePressed _inputsPanel is not valid");
    return;
  }
  auto* model = _model();
  if (!model) return;
  if (auto confirm = model->parameter().onConfirmPressed) {
    auto confirmed = WhileAlive(this, [](ValidateCodeDialogView& view) { view.OnValidateComplete(); });
    auto erred = WhileAlive(this, [](ValidateCodeDialogView& view, int timeout, const std::string& error, bool isFatal) {
      view.OnValidateErrorFatal(timeout, error, isFatal);
    });
    // The last cell confirms by itself when it is typed into: it is the control without a button.
    engine::UiControl* control = _confirmButton ? static_cast<engine::UiControl*>(_confirmButton) : _cells.back();
    const bool started = StartCallbackRequest(control, [confirm, code, confirmed, erred](auto done, auto failed) {
      confirm(
          code,
          [done, confirmed] {
            done();
            confirmed();
          },
          [failed, erred](int timeout, const std::string& error, bool isFatal) {
            failed(error);
            erred(timeout, error, isFatal);
          });
    });
    // Presses that start no request are left out of the statistics.
    if (!started) return;
  }
  model->SendStat("confirm");
}

void ValidateCodeDialogView::OnValidateComplete() { Hide(); }

void ValidateCodeDialogView::OnCompleted(int timeout) { SetTimeout(timeout); }

void ValidateCodeDialogView::OnValidateError(int timeout, const std::string& error) {
  SetTimeout(timeout);
  OnError(error);
}

// The fatal case comes after SetTimeout, which may have just shown the send button; in the other
// order the button would reappear. It swaps the normal button for the fatal one, and Fill undoes
// this at the next showing.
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
  // The opener's callback and the statistic come before Hide, as both are reached through the
  // model.
  RunOnce(_button, [this] {
    auto* model = _model();
    if (!model) return;
    if (auto pressed = model->parameter().onButtonPressed) pressed();
    model->SendStat("change");
    Hide();
  });
}

// Stops the countdown, so a later Update of the hidden view doesn't go on to show the send button.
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
  // A timeout of 59 opens the sample in its counting state, with the label near "0:59" and the
  // send button hidden.
  ValidateCodeDialog::ShowParameters parameters;
  parameters.title = "Enter the code";
  parameters.description = "We sent a code to player@example.org";
  parameters.buttonText = "Change e-mail";
  parameters.timeout = 59;
  parameters.authUserType = AuthUserType::Email;
  return std::any(parameters);
})

}  // namespace Vorl::UI::Dialogs
