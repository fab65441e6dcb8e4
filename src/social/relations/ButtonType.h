#pragma once
// The buttons of a relation row; a press travels to the owner with the row's item.

namespace Vorl::Relations {

enum class ButtonType {
  Reward = 0,
  Message = 1,
  UnlockMessage = 2,
  Gift = 3,
  Room = 4,
  Profile = 5,
  Invite = 6,
  ChatMessage = 7,
  GoToRelations = 8,
  Preview = 9,
  Settings = 10
};

}  // namespace Vorl::Relations
