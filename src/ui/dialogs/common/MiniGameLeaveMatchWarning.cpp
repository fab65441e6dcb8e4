/*
 * Fills in the confirmation data for leaving a match and returns it by value; showing the dialog
 * is left to the caller.
 */
#include "ui/dialogs/common/MiniGameLeaveMatchWarning.h"

#include "core/utils/text/LocalizationData.h"
#include "ui/dialogs/common/MessageDialogs.h"

namespace Vorl::UI::Dialogs {

MessageConfirmationDialogData CarromLeaveMatchWarning(const std::string& backSprite, std::function<void()> onYes,
                                                      std::function<void()> onNo) {
  const auto& texts = LocalizationData::instance();
  MessageConfirmationDialogData warning;
  warning.title = texts.GetString("ostrel_leave_match", "Leave the match?");
  warning.description = texts.GetString("ostrel_mini_game_leave_match_description", "If you leave the match, you will lose!");
  warning.buttonTextYes = texts.GetString("leave", "Leave");
  warning.buttonTextNo = texts.GetString("ostrel_continue", "Continue");
  // The dialog's default button colours are swapped: leaving, the losing choice, is red and
  // staying is green.
  warning.colorYesButton = engine::Color::FromBytes(245, 52, 98, 255);
  warning.colorNoButton = engine::Color::FromBytes(140, 225, 30, 255);
  // White texts stand on the background picture; without one the dialog's own colours stay.
  if (!backSprite.empty()) {
    warning.colorTitle = engine::Color::FromBytes(255, 255, 255, 255);
    warning.colorDescription = warning.colorTitle;
  }
  warning.backSprite = backSprite;
  // The back key and background taps are blocked, so the player has to answer with a button.
  warning.blockHideFromBackClick = true;
  // Continue needs this flag to hide the dialog after onNo has run.
  warning.hideAnyway = true;
  warning.onButtonYesPressed = std::move(onYes);
  warning.onButtonNoPressed = std::move(onNo);
  return warning;
}

}  // namespace Vorl::UI::Dialogs
