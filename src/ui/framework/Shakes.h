#pragma once
// What a conversation's nudge button asks of the nudges: whether they are on, the time a player
// may be nudged again, sending one, and the server's word that one arrived. The shake service
// answers it; the composition root hands it over in the social features' collaborator record.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/reactive/Event.h"

namespace Vorl::UI {

class IShakes {
 public:
  virtual bool IsServiceAvailable() const = 0;
  // The time from which that player may be nudged again; 0 when nothing holds them.
  virtual uint64_t GetShakeCooldownByUserId(uint64_t userId) const = 0;
  // False when the nudge is locked (nothing is sent and `onCompleted` is not called).
  virtual bool TrySendShake(uint64_t userId, std::function<void()> onCompleted) = 0;
  // Raised with the player's id and the time the next nudge unlocks.
  virtual Utils::Event<uint64_t, uint64_t>& shakeDelivered() = 0;
  // Expires with the service: a listener that may outlive it checks this before removing itself.
  virtual std::weak_ptr<char> lifetime() const = 0;

 protected:
  ~IShakes() = default;
};

}  // namespace Vorl::UI
