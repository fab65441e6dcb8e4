#pragma once
// The player's problem report: the zipped log folder with the device's facts, sent once per run.

#include <functional>
#include <string>

namespace Vorl {

namespace Network {
class BackendConnection;
}

class ReportService {
 public:
  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;

  // Once per run: logs the device and system facts, closes the log file so the archive holds it
  // whole, zips the log folder and sends it with the facts, the app version and the e-mail;
  // `onCompleted` runs when the send ends, whatever its outcome. The log file is opened again
  // (appending) once the archive is made, so the rest of the run is still logged. A later call
  // only logs "[ReportService] Report already sent!" and never calls back.
  void SendReport(const std::string& email, std::function<void()> onCompleted);
  bool reportSent() const { return _reportSent; }

 private:
  bool _reportSent = false;
};

}  // namespace Vorl
