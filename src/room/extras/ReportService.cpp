#include "room/extras/ReportService.h"

#include <memory>

#include "analytics/ChannelUtils.h"
#include "analytics/LogHandler.h"
#include "analytics/Logg.h"
#include "app/shell/Version.h"
#include "core/utils/common/FileUtils.h"
#include "engine/device/DeviceInfo.h"
#include "net/backend/BackendConnection.h"
#include "net/records/ReportsStoreTrackRecords.h"

namespace Vorl {

void ReportService::SendReport(const std::string& email, std::function<void()> onCompleted) {
  if (_reportSent) {
    Logg::Log("[ReportService] Report already sent!");
    return;
  }
  _reportSent = true;
  Network::ReportSendRequest request;
  request.deviceInfo = engine::DeviceInfo::platform() + ", " + engine::DeviceInfo::deviceModel();
  request.deviceId = ChannelUtils::deviceUid();
  request.osInfo = engine::DeviceInfo::operatingSystem();
  request.appVersion = Version::current();
  request.email = email;
  Logg::Log("[ReportService] Device: " + request.deviceInfo + ", system: " + request.osInfo);

  LogHandler* log = LogHandler::hasInstance() ? LogHandler::instance() : nullptr;
  if (log) log->CloseWriter();
  const std::string archive = Utils::FileUtils::CompressDirectory(LogHandler::logDirectoryPath());
  if (log) log->StartLogWriting(true);
  Utils::FileUtils::ReadFile(archive, [&request](const Network::FileVorl& file) { request.logFile = file; });

  auto done = std::make_shared<std::function<void()>>(std::move(onCompleted));
  auto finish = [done] {
    if (*done) (*done)();
  };
  if (!backendConnection) {
    Logg::LogError("[ReportService] No backend connection: the report is not sent");
    finish();
    return;
  }
  backendConnection->SendServerRequestAsync<Network::ReportSendRequest, Network::ReportSendResponse>(
      std::move(request), [finish](const std::shared_ptr<Network::ReportSendResponse>&) { finish(); },
      [finish](const std::string& error) {
        Logg::LogError("[ReportService] The report was not sent: " + error);
        finish();
      });
}

}  // namespace Vorl
