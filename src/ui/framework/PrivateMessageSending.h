#pragma once
// What a dialog that writes to a player without opening the conversation asks of the private
// conversations: one message (a text or a sticker) sent to that player, the answer filed in the
// conversation as the conversation screen's own sends are. The messages controller answers it; the
// composition root hands it over in the dialogs' collaborator record.

#include <cstdint>
#include <memory>
#include <string>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {
class ShortProfile;
}

namespace Vorl::UI {

class IPrivateMessageSending {
 public:
  // `place` is where the message was written, as the messenger's sources number it. The state
  // fails with the server's refusal (a blocked player, a message too long, a lost connection);
  // it succeeds only once the server has stored the message.
  virtual engine::Routine SendDirectMessage(Merovint::Utils::ProgressStatePtr state, std::shared_ptr<const ShortProfile> receiver,
                                            std::string text, int32_t stickerId, int32_t place) = 0;

 protected:
  ~IPrivateMessageSending() = default;
};

}  // namespace Vorl::UI
