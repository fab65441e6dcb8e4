#include "dialogs/shop/RichEffectDialogs.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(PreviewRichEffectDialog, "PreviewRichEffectDlg", PreviewRichEffectDialogView)
VORL_DIALOG_ANSWERS(UI::PreviewRichEffectDialogKey, PreviewRichEffectDialog)
VORL_DIALOG_RESOURCE(PreviewEffectDialog, "PreviewEffectDlg", PreviewEffectDialogView)
VORL_DIALOG_ANSWERS(UI::PreviewEffectDialogKey, PreviewEffectDialog)

}  // namespace Vorl::FeatureDialogs
