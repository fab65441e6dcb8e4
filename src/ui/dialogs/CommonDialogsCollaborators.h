#pragma once
// What the shared state, permission and support dialogs use of the app's services, handed by the
// composition root through the links (UI::AppLinks::collaborators) and asked for anew at each use.

#include <memory>

#include "ui/framework/AppLinks.h"

namespace Vorl {
class IRoomPresence;
class SupportService;
}
namespace Vorl::Network {
class BackendConnection;
}
namespace Vorl::Platform {
class INativeProxy;
}
namespace Vorl::UI {
class IPushPermissions;
class IReportSending;
class IStartupConnection;
}

namespace Vorl {

struct CommonDialogsCollaborators {
  // The record the links answer; none without links.
  static const CommonDialogsCollaborators* Of(const UI::AppLinks* links) {
    return links ? links->collaborators<CommonDialogsCollaborators>() : nullptr;
  }

  // Expires with the composition root: what may outlive it checks this first.
  std::weak_ptr<char> lifetime;
  Network::BackendConnection* backendConnection = nullptr;
  Platform::INativeProxy* nativeProxy = nullptr;
  UI::IPushPermissions* pushNotifications = nullptr;
  UI::IReportSending* reportService = nullptr;
  IRoomPresence* roomState = nullptr;
  UI::IStartupConnection* startupConnection = nullptr;
  SupportService* supportService = nullptr;
};

}  // namespace Vorl
