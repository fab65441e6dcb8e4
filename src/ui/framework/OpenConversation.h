#pragma once
// What the message toasts ask of the private conversations: whether one is on screen and with
// whom, so a message of that partner shows no toast. The messages controller answers it; the
// composition root hands it over in the notices' collaborator record.

#include <cstdint>

namespace Vorl::UI {

class IOpenConversation {
 public:
  virtual bool isDialogOpen() const = 0;
  // The partner of the conversation on screen; 0 when none.
  virtual uint64_t currentUserId() const = 0;

 protected:
  ~IOpenConversation() = default;
};

}  // namespace Vorl::UI
