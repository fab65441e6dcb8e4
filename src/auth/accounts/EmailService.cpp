#include "auth/accounts/EmailService.h"

#include "auth/accounts/AccountDialogs.h"
#include "auth/accounts/AccountRequest.h"
#include "auth/accounts/AuthConfigAccess.h"
#include "data/config/ModuleConfigStandIns.h"
#include "net/records/AgreementsAccountsRecords.h"
#include "net/records/PopupSaveRecords.h"

namespace Vorl::Auth {

using namespace Vorl::Network;
using Merovint::Utils::AsyncTask;

namespace {
bool IsEmail(AuthUserType kind) { return kind == AuthUserType::Email; }

std::shared_ptr<Config::AuthInfoConfig> StoredEntry(AuthUserType kind) {
  auto config = CurrentAuthConfig();
  if (!config) return nullptr;
  return IsEmail(kind) ? config->email : config->phone;
}
}  // namespace

ContactBindingService::ContactBindingService(AuthUserType kind, BackendConnection* backendConnection,
                                             std::function<void(AuthUserType)> onConfirmed)
    : _kind(kind), _backendConnection(backendConnection), _onConfirmed(std::move(onConfirmed)) {}

bool ContactBindingService::enabled() const {
  auto popups = CurrentPopupsConfig();
  if (!popups) return false;
  return IsEmail(_kind) ? popups->emailDialog != nullptr : popups->phoneNumberDialog != nullptr;
}

void ContactBindingService::CheckShowDialog(const std::string& fromPlc) {
  if (!enabled()) return;
  BindDialogParameters parameters;
  parameters.fromParam = fromPlc;
  if (IsEmail(_kind)) AccountDialogs::Get().ShowEmailDialog(parameters);
  else AccountDialogs::Get().ShowPhoneNumberDialog(parameters);
}

void ContactBindingService::ShowChangeDialog() {
  if (!enabled()) return;
  BindDialogParameters parameters;
  parameters.titleKey = IsEmail(_kind) ? "ostrel_email_change" : "ostrel_phone_change";
  parameters.descriptionKey = IsEmail(_kind) ? "ostrel_email_change_old_to_new" : "ostrel_phone_change_old_to_new";
  parameters.bindButtonKey = "ostrel_save_and_bind";
  parameters.fromParam = "change";
  if (IsEmail(_kind)) AccountDialogs::Get().ShowEmailDialog(parameters);
  else AccountDialogs::Get().ShowPhoneNumberDialog(parameters);
}

void ContactBindingService::Send(const std::string& value, std::function<void(int)> onComplete,
                                 std::function<void(const std::string&)> onError) {
  SendCodeRequest request;
  request.login = value;
  auto task = MakeAccountRequest<SendCodeRequest, SendCodeResponse>(_backendConnection, request);
  RunAccountRequest<SendCodeResponse>(task, false, [onComplete, onError](const auto& done) {
    if (done.state() == AsyncTask::State::Processed) {
      if (onComplete) onComplete(done.result() ? done.result()->timeout : 0);
    } else if (onError) {
      onError(done.error());
    }
  });
}

void ContactBindingService::SendValidateCode(std::function<void(int)> onComplete,
                                             std::function<void(int, const std::string&)> onFailed) {
  SendCodeRequest request;
  if (auto entry = StoredEntry(_kind)) request.login = entry->value;
  auto task = MakeAccountRequest<SendCodeRequest, SendCodeResponse>(_backendConnection, request);
  RunAccountRequest<SendCodeResponse>(task, true, [onComplete, onFailed](const auto& done) {
    const int timeout = done.result() ? done.result()->timeout : 0;
    if (done.state() == AsyncTask::State::Processed) {
      if (onComplete) onComplete(timeout);
    } else if (onFailed) {
      onFailed(timeout, done.error());
    }
  });
}

void ContactBindingService::Confirm(const std::string& code, std::function<void()> onComplete,
                                    std::function<void(int, const std::string&, bool)> onFailed) {
  ConfirmImpl(code, false, std::move(onComplete), std::move(onFailed));
}

void ContactBindingService::ConfirmWithPassword(const std::string& code, std::function<void()> onComplete,
                                                std::function<void(int, const std::string&, bool)> onFailed) {
  ConfirmImpl(code, true, std::move(onComplete), std::move(onFailed));
}

void ContactBindingService::ConfirmImpl(const std::string& code, bool withPassword, std::function<void()> onComplete,
                                        std::function<void(int, const std::string&, bool)> onFailed) {
  auto finish = [this, withPassword, onComplete, onFailed](bool success, int timeout, const std::string& error) {
    if (!success) {
      if (onFailed) onFailed(timeout, error, false);
      return;
    }
    if (withPassword)
      if (auto config = CurrentAuthConfig()) config->SetPasswordSet();
    if (auto entry = StoredEntry(_kind)) entry->SetConfirmed();
    onChanged.Invoke();
    if (onComplete) onComplete();
    if (_onConfirmed) _onConfirmed(_kind);
  };
  if (IsEmail(_kind)) {
    ConfirmEmailRequest request;
    request.code = code;
    auto task = MakeAccountRequest<ConfirmEmailRequest, ConfirmEmailResponse>(_backendConnection, request);
    RunAccountRequest<ConfirmEmailResponse>(task, true, [finish](const auto& done) {
      finish(done.state() == AsyncTask::State::Processed, done.result() ? done.result()->timeout : 0, done.error());
    });
  } else {
    ConfirmPhoneRequest request;
    request.code = code;
    auto task = MakeAccountRequest<ConfirmPhoneRequest, ConfirmPhoneResponse>(_backendConnection, request);
    RunAccountRequest<ConfirmPhoneResponse>(task, true, [finish](const auto& done) {
      finish(done.state() == AsyncTask::State::Processed, done.result() ? done.result()->timeout : 0, done.error());
    });
  }
}

void ContactBindingService::DeclineTrigger() {
  ShownPopupSaveRequest request;
  request.popup = IsEmail(_kind) ? "emailDialog" : "phoneNumberDialog";
  // The answer is not used.
  auto task = MakeAccountRequest<ShownPopupSaveRequest, AStatusResponse>(_backendConnection, request);
  task->Start();
}

}  // namespace Vorl::Auth
