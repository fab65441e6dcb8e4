#pragma once
// The games' dialogs that rooms open by key (see ui/framework/DialogKeys.h), with the records
// they are opened with. The dialogs state the keys they answer in their sources.

#include <string>

#include "ui/framework/DialogKeys.h"

namespace Vorl::UI {

// Whose message the room message dialog edits: an entertainer's room label or a speakers room
// owner's message to the listeners.
enum class EditRoomMessageDialogType { EntertainersRoom = 0, SpeakersRoom = 1 };

struct EntertainersEditRoomMessageDialogParameters {
  EditRoomMessageDialogType type = EditRoomMessageDialogType::EntertainersRoom;
  std::string lastMessage;
};

VORL_DIALOG_KEY(EntertainersEditRoomMessageDialogKey)
VORL_DIALOG_KEY(BottleRoomIntroDialogKey)

}  // namespace Vorl::UI
