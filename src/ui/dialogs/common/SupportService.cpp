#include "ui/dialogs/common/SupportService.h"

#include "core/reactive/FunctionalTask.h"
#include "engine/device/DeviceInfo.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/backend/LogMask.h"
#include "net/records/AgreementsAccountsRecords.h"
#include "net/records/StoryEventContestRecords.h"

namespace Vorl {

void SupportService::SendSupportRequest(const std::string& email, const std::string& text,
                                        std::function<void()> onComplete,
                                        std::function<void(const std::string&)> onFailed) {
  // The task holds what it sends, so a service that goes first leaves nothing behind it.
  auto task = std::make_shared<Merovint::Utils::FunctionalTaskWithResultAnd2Parameters<bool, std::string, std::string>>(
      [backend = backendConnection, version = appVersion](std::shared_ptr<Merovint::Utils::ProgressWithResultState<bool>> state,
                                                          const std::string& mail, const std::string& message) {
        return RequestSupport(std::move(state), backend, version, mail, message);
      },
      email, text);
  task->Start([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  }, [onFailed = std::move(onFailed)](const std::string& error) {
    if (onFailed) onFailed(error);
  });
}

std::string SupportService::DeviceInfo() {
  // A ticket travels and is read beside logs whose ids are masked: the machine's host name (often
  // its owner's name) stays out, and the device id, which signs in the device account, goes
  // masked, its part kept so the ticket reads as before.
  return "INFO_PROCESSOR_TYPE: " + engine::DeviceInfo::processorType() + "; INFO_DEVICE_MODEL: " +
         engine::DeviceInfo::deviceModel() + "; INFO_DEVICE_UNIQUE_IDENTIFIER: " + Network::LogMask::kMask;
}

std::string SupportService::OsInfo() { return "OS_INFO: " + engine::DeviceInfo::operatingSystem(); }

engine::Routine SupportService::RequestSupport(std::shared_ptr<Merovint::Utils::ProgressWithResultState<bool>> state,
                                               Network::BackendConnection* backend, std::string appVersion,
                                               std::string email, std::string text) {
  if (!backend) {
    state->OnFailed("no backend connection");
    co_return;
  }
  Network::SupportRequest request;
  request.email = std::move(email);
  request.text = std::move(text);
  request.deviceInfo = DeviceInfo();
  request.osInfo = OsInfo();
  request.appVersion = std::move(appVersion);
  auto answer = std::make_shared<Network::ResponseState<Network::SupportResponse>>();
  co_await state->SafeContinue(
      backend->SendServerRequestAsync<Network::SupportRequest, Network::SupportResponse>(answer, std::move(request)));
  const auto& response = answer->result();
  if (!response) {
    state->OnFailed(answer->error().empty() ? "no answer" : answer->error());
    co_return;
  }
  // An answer that refuses is a failure, never a sent message: the server's text when it gives
  // one, else "success is false".
  state->SetResult(response->success);
  std::string error;
  if (!response->success) error = "success is false";
  if (!response->error.empty()) error = response->error;
  if (!error.empty()) {
    state->OnFailed(error);
    co_return;
  }
  state->Complete();
}

engine::Routine SupportService::SendComplaint(Merovint::Utils::ProgressStatePtr state, Network::BackendConnection* backend,
                                              uint64_t userId, int32_t reason, std::string comment) {
  if (!backend) {
    state->OnFailed("No backend connection");
    co_return;
  }
  Network::ComplainSendRequest request;
  request.userId = userId;
  request.reason = reason;
  request.comment = std::move(comment);
  auto answer = std::make_shared<Network::ResponseState<Network::ComplainSendResponse>>();
  co_await backend->SendServerRequestAsync<Network::ComplainSendRequest, Network::ComplainSendResponse>(answer, request);
  if (answer->isFailed()) {
    state->OnFailed(answer->error());
    co_return;
  }
  // Only a complaint the server took is one: a refusal is told as a failure, never as sent.
  if (!answer->result() || !answer->result()->result) {
    state->OnFailed("success == false");
    co_return;
  }
  state->Complete();
}

}  // namespace Vorl
