/*
 * Registers the rules dialog's template, its dialog key and a gallery sample that needs no
 * parameters; nothing here handles presses.
 */
#include "dialogs/social/FreeMentorsRulesDialog.h"

#include "ui/framework/Gallery.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(FreeMentorsRulesDialog, "FreeMentorsRulesDlg", FreeMentorsRulesDialogView)
VORL_DIALOG_ANSWERS(UI::FreeMentorsRulesDialogKey, FreeMentorsRulesDialog)
VORL_GALLERY_SAMPLE(FreeMentorsRulesDialog, "default", [] { return std::any(); })

}  // namespace Vorl::FeatureDialogs
