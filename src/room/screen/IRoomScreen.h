#pragma once
// What the player card and the nudges reach of the room screen that shows: its room's kind, what
// the card reads of a table (the app's record, the room, the gift shops), and a nudge received there.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/TablePlayerCard.h"

namespace Vorl {
namespace Room {
struct RoomCollaborators;
}
class PlayerReadOnly;
class ShortProfile;
}  // namespace Vorl
namespace Vorl::Widgets {
class PlayerIcon;
}

namespace Vorl::Room {

class IRoomScreen : public UI::IPlayerCardHost {
 public:
  virtual ~IRoomScreen() = default;
  virtual bool isVoiceRoom() const = 0;
  virtual bool isToDRoom() const = 0;
  // A nudge from `sender` reached the player at this table.
  virtual void ShakeReceived(const std::shared_ptr<ShortProfile>& sender, bool isWard) = 0;
};

}  // namespace Vorl::Room
