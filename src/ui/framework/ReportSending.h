#pragma once
// What the connection error dialog asks of the problem report: the report sent with the e-mail
// the player typed. The report service answers it; the composition root hands it over in the
// dialogs' collaborator record.

#include <functional>
#include <string>

namespace Vorl::UI {

class IReportSending {
 public:
  // `onCompleted` runs only after a successful send; a failed one may be tried again.
  virtual void SendReport(const std::string& email, std::function<void()> onCompleted) = 0;

 protected:
  ~IReportSending() = default;
};

}  // namespace Vorl::UI
