#pragma once
// What the daily tasks' targets ask of the room screen on show: its seated players with their
// icons, in seat order. The room screen's view answers it; a target finds it as the current
// screen's view.

#include <vector>

namespace Vorl {
class Profile;
namespace Widgets {
class PlayerIcon;
}
}  // namespace Vorl

namespace Vorl::UI {

class IRoomSeats {
 public:
  struct Seat {
    // The seated player's full profile; none when the seat shows only a short one.
    const Profile* profile = nullptr;
    Widgets::PlayerIcon* icon = nullptr;
  };
  // The seats that are not empty.
  virtual std::vector<Seat> SeatedPlayers() const = 0;

 protected:
  ~IRoomSeats() = default;
};

}  // namespace Vorl::UI
