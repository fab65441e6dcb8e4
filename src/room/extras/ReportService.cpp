#include "room/extras/ReportService.h"

#include <filesystem>
#include <system_error>

#include "analytics/LogHandler.h"
#include "core/utils/log/Logg.h"
#include "app/shell/Version.h"
#include "core/reactive/FunctionalTask.h"
#include "core/utils/common/FileUtils.h"
#include "engine/device/DeviceInfo.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/LogMask.h"
#include "net/records/ReportsStoreTrackRecords.h"

namespace Vorl {

using Merovint::Utils::ProgressStatePtr;

// The report goes beside logs whose ids are masked: the machine's host name (often the owner's
// name) stays out of it, and the device id goes masked as the logs have it.
ReportService::ReportService()
    : _deviceInfo("INFO_PROCESSOR_TYPE: " + engine::DeviceInfo::processorType() +
                  "; INFO_DEVICE_MODEL: " + engine::DeviceInfo::deviceModel()),
      _deviceId(Network::LogMask::kMask),
      _osInfo("OS_INFO: " + engine::DeviceInfo::operatingSystem()) {}

ReportService::~ReportService() = default;

void ReportService::SendReport(const std::string& email, std::function<void()> onCompleted) {
  if (_isReportSent) {
    Logg::Log("[ReportService] Report already sent!");
    return;
  }
  // A second press while the first report is on its way sends nothing more.
  if (_isSending) {
    Logg::Log("[ReportService] A report is being sent");
    return;
  }
  Logg::Log("DEVICE_INFO: " + _deviceInfo);
  Logg::Log("OS_INFO: " + _osInfo);

  LogHandler* log = LogHandler::hasInstance() ? LogHandler::instance() : nullptr;
  if (log) log->CloseWriter();
  // The lines were masked as they were written; the report masks them again, so that nothing a
  // mask learned of later (or a file written around it) leaves the device.
  const std::string archive = Utils::FileUtils::CompressDirectory(LogHandler::logDirectoryPath(), &LogHandler::Mask);
  Network::FileVorl file;
  bool read = false;
  Utils::FileUtils::ReadFile(archive, [&](const Network::FileVorl& made) {
    file = made;
    read = true;
  });
  // The log goes on whatever became of the archive, and the archive never outlives its reading.
  if (log) log->StartLogWriting(true);
  if (!archive.empty()) {
    std::error_code ignored;
    std::filesystem::remove(archive, ignored);
  }
  if (!read) return;

  Network::ReportSendRequest request;
  request.deviceInfo = _deviceInfo;
  request.deviceId = _deviceId;
  request.osInfo = _osInfo;
  request.appVersion = Version::current();
  request.email = email;
  request.logFile = std::move(file);

  _isSending = true;
  using Task = Merovint::Utils::FunctionalTaskWithParameters<Network::BackendConnection*, Network::ReportSendRequest>;
  auto task = std::make_shared<Task>(
      [](ProgressStatePtr state, Network::BackendConnection* backend, Network::ReportSendRequest body) -> engine::Routine {
        if (!backend) {
          state->OnFailed("No backend connection");
        } else {
          auto child = state->SubProgressWithResult<std::shared_ptr<Network::ReportSendResponse>>(1);
          co_await backend->SendServerRequestAsync<Network::ReportSendRequest, Network::ReportSendResponse>(child, std::move(body));
          const auto& answer = child->result();
          if (!state->isFailed() && (!answer || !answer->success)) state->OnFailed("success == false");
        }
        if (state->isFailed()) Logg::LogError("[ReportService] Send report failed!");
      },
      _backendConnection, std::move(request));
  std::weak_ptr<char> life = _life;
  task->Start(
      [this, life, done = std::move(onCompleted)] {
        if (life.expired()) return;
        _isSending = false;
        _isReportSent = true;
        if (done) done();
      },
      [this, life](const std::string&) {
        if (!life.expired()) _isSending = false;
      },
      [this, life](int32_t, const std::string&) {
        if (!life.expired()) _isSending = false;
      });
}

}  // namespace Vorl
