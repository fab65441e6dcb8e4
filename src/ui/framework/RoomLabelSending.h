#pragma once
// What the room message dialog asks of the entertainers (the room's label) or of the speakers room
// (its admin message): the text sent. Each controller answers it; the composition root hands it over in the dialogs'
// collaborator record.

#include <functional>
#include <string>

namespace Vorl::UI {

class IRoomLabelSending {
 public:
  // `onRefused` hears the server's error when it does not take the text (the dialog is gone by
  // then; the refusal is told by a toast); nothing runs after the session ended.
  virtual void SendRoomLabel(const std::string& text, std::function<void(const std::string& error)> onRefused = {}) = 0;

 protected:
  ~IRoomLabelSending() = default;
};

}  // namespace Vorl::UI
