#pragma once
// What the room's conversations panel asks of the room chat: the lines that mention the player,
// and scrolling to one of them. The room chat's view answers it.

#include <memory>
#include <string>

#include "core/reactive/Event.h"

namespace Vorl::UI {

class IRoomChatMentions {
 public:
  // Raised with the line's id when a line mentions the player.
  virtual Utils::Event<std::string>& mentioned() = 0;
  // Expires with the chat: a listener that may outlive it checks this before it leaves.
  virtual std::weak_ptr<void> chatLife() const = 0;
  virtual void ScrollToMessageId(const std::string& lineId) = 0;

 protected:
  ~IRoomChatMentions() = default;
};

}  // namespace Vorl::UI
