#pragma once
// What the entertainer's room message dialog asks of the entertainers: the room's label sent. The
// entertainers controller answers it; the composition root hands it over in the dialogs'
// collaborator record.

#include <string>

namespace Vorl::UI {

class IRoomLabelSending {
 public:
  virtual void SendRoomLabel(const std::string& text) = 0;

 protected:
  ~IRoomLabelSending() = default;
};

}  // namespace Vorl::UI
