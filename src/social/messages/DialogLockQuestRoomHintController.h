#pragma once
// The room's pointer at the quest the player picked to unlock a conversation: the seat for a
// vorl, the player card's gifts for a gift, the chat's input addressed to the player for a chat.

#include <string>
#include <vector>

#include "social/messages/DialogLockedService.h"

namespace Vorl::UI {
class IDialogLockQuestTargets;
}
namespace Vorl::Widgets {
class PopupWithText;
}

namespace Vorl {

struct DialogLockIconInfo {
  // The picture of the hint (a glyph of the theme's font).
  std::string sprite;
  DialogLockTransitionType type = DialogLockTransitionType::None;
};

class DialogLockQuestRoomHintController {
 public:
  DialogLockQuestRoomHintController(UI::IDialogLockQuestTargets* view, Widgets::PopupWithText* popup,
                                    std::vector<DialogLockIconInfo> icons);
  void TryShowSelectedQuestHint(const DialogLockedQuestInfo& questInfo);
  // The text the hint showed last (empty when it showed none).
  const std::string& shownText() const { return _shownText; }
  static std::vector<DialogLockIconInfo> DefaultIcons();

 private:
  std::string IconOf(DialogLockTransitionType type) const;
  UI::IDialogLockQuestTargets* _view;
  Widgets::PopupWithText* _popup;
  std::vector<DialogLockIconInfo> _icons;
  std::string _shownText;
};

}  // namespace Vorl
