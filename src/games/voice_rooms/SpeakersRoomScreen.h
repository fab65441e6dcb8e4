#pragma once
// The speakers room of the voice game in its least form: toasts and links open it by name with
// the room to enter, and a toast of another room switches rooms while it is open.

#include <cstdint>
#include <string>

#include "ui/framework/PendingScreen.h"

namespace Vorl {

// The open parameter of the speakers room screen.
struct SpeakersRoomIdData {
  int32_t roomId = 0;
  std::string fromPlace;
};

class SpeakersRoomScreenView : public UI::PendingScreenView {};
class SpeakersRoomScreen : public UI::PendingScreenModel<SpeakersRoomScreenView> {
 public:
  VORL_UI_MODEL(SpeakersRoomScreen)
  // Switches the open room to another one.
  void ChangeRoom(int32_t roomId) { _roomId = roomId; }
  int32_t roomId() const { return _roomId; }

 private:
  int32_t _roomId = 0;
};

}  // namespace Vorl
