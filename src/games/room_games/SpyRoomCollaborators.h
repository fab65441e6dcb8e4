#pragma once
// What the spy room screen uses of the app, handed by the composition root through the links
// (UI::AppLinks::collaborators) and asked for anew at each use.

#include <memory>

#include "ui/framework/AppLinks.h"

namespace Vorl {
class IRoomEntrance;
class SpyController;
}  // namespace Vorl

namespace Vorl::RoomGames {

struct SpyRoomCollaborators {
  static const SpyRoomCollaborators* Of(const UI::AppLinks* links) {
    const SpyRoomCollaborators* record = links ? links->collaborators<SpyRoomCollaborators>() : nullptr;
    return record && !record->lifetime.expired() ? record : nullptr;
  }

  // Expires with the composition root.
  std::weak_ptr<char> lifetime;
  SpyController* spyController = nullptr;
  // The game's room controller.
  IRoomEntrance* roomEntrance = nullptr;
};

}  // namespace Vorl::RoomGames
