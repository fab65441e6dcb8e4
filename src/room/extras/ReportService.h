#pragma once
// The player's problem report: the zipped log folder with the device's facts, sent once per run.

#include <functional>
#include <memory>
#include <string>

#include "ui/framework/ReportSending.h"

namespace Vorl {

namespace Network {
class BackendConnection;
}

class ReportService final : public UI::IReportSending {
 public:
  ReportService();
  ~ReportService();
  ReportService(const ReportService&) = delete;
  ReportService& operator=(const ReportService&) = delete;

  void SetupDependencies(Network::BackendConnection* backendConnection) { _backendConnection = backendConnection; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

  // Logs the device and system facts, closes the log file so the archive holds it whole, zips the
  // log folder (every file masked once more) and sends it with the facts, the app version and the
  // e-mail. Log writing starts again, appending, whatever became of the archive, and the archive
  // is deleted once read. `onCompleted` runs only after a successful send; a failed one may be
  // tried again. Once sent, or while a send runs, a call only logs and never calls back.
  void SendReport(const std::string& email, std::function<void()> onCompleted) override;
  bool reportSent() const { return _isReportSent; }
  bool isSending() const { return _isSending; }
  // The account's session ended with the report on its way: its task never reports, so the next
  // account may send one.
  void ClearForLogout() { _isSending = false; }

 private:
  std::string _deviceInfo;
  std::string _deviceId;
  std::string _osInfo;
  Network::BackendConnection* _backendConnection = nullptr;
  bool _isReportSent = false;
  bool _isSending = false;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
