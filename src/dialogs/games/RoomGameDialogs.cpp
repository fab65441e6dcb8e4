/*
 * Registers the no-table notice's view under its resource name and gives the gallery a sample that
 * carries no parameters.
 */
#include "dialogs/games/RoomGameDialogs.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

#include "ui/framework/UserPresence.h"
#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(CantFindRoomDialog, "CantFindRoomDlg", CantFindRoomDialogView)
VORL_GALLERY_SAMPLE(CantFindRoomDialog, "default", [] { return std::any(); })



}  // namespace Vorl::FeatureDialogs
