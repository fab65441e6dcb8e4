#pragma once
// What the notices' controllers and the lazy notices' providers use of the app's controllers,
// handed by the composition root through the links (UI::AppLinks::collaborators) and asked for
// anew at each use: a controller the app has let go reads as none.

#include <memory>

#include "ui/framework/AppLinks.h"

namespace Vorl {
class EventContestController;
class PlayerStats;
class VorlPassController;
namespace UI {
class IOpenConversation;
}
}

namespace Vorl {

struct NotificationsCollaborators {
  // The record the links answer; none without links.
  static const NotificationsCollaborators* Of(const UI::AppLinks* links) {
    return links ? links->collaborators<NotificationsCollaborators>() : nullptr;
  }

  // Expires with the composition root: what may outlive it checks this first.
  std::weak_ptr<char> lifetime;
  EventContestController* eventContestController = nullptr;
  UI::IOpenConversation* messagesController = nullptr;
  PlayerStats* playerStats = nullptr;
  VorlPassController* vorlPassController = nullptr;
};

}  // namespace Vorl
