#pragma once
// The warning before a mini-game match is left (leaving loses it): "Leave" and "Continue" over
// the picture `backSprite`. The match screens and the app's facade show this one dialog.

#include <functional>
#include <string>

namespace Vorl::UI::Dialogs {

struct MessageConfirmationDialogData;

MessageConfirmationDialogData CarromLeaveMatchWarning(const std::string& backSprite, std::function<void()> onYes,
                                                      std::function<void()> onNo);

}  // namespace Vorl::UI::Dialogs
