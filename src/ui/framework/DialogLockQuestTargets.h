#pragma once
// What the hint at the quest the player picked to unlock a conversation asks of the room screen:
// a seated player's seat on the screen, the room chat's input addressed to a player, and the
// player card opened at a seat for its gifts. The room screen's view answers it.

#include <cstdint>
#include <optional>

#include "engine/ui/Geometry.h"

namespace Vorl {
class ShortProfileReadOnly;
}

namespace Vorl::UI {

class IDialogLockQuestTargets {
 public:
  struct Seat {
    // None while the seat shows no profile.
    const ShortProfileReadOnly* player = nullptr;
    engine::Rect screenRect;
  };
  // The seat of the player of that id; none when no seat holds the player.
  virtual std::optional<Seat> FindQuestSeat(uint64_t userId) const = 0;
  // Nothing without a chat or a player.
  virtual void AddChatTargetPlayer(const ShortProfileReadOnly* player) = 0;
  // Opens the player card at that player's seat and gives the card's place on the screen; none
  // (and nothing opened) without a seat or a card.
  virtual std::optional<engine::Rect> ShowPlayerCardAt(uint64_t userId) = 0;

 protected:
  ~IDialogLockQuestTargets() = default;
};

}  // namespace Vorl::UI
