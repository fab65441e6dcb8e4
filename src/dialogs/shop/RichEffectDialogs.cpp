#include "dialogs/shop/RichEffectDialogs.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(PreviewRichEffectDialog, "PreviewRichEffectDlg", PreviewRichEffectDialogView)
VORL_DIALOG_RESOURCE(PreviewEffectDialog, "PreviewEffectDlg", PreviewEffectDialogView)

}  // namespace Vorl::FeatureDialogs
