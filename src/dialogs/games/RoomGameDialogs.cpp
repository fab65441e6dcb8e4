#include "dialogs/games/RoomGameDialogs.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(BottleRoomIntroDialog, "BottleRoomIntroDlg", BottleRoomIntroDialogView)
VORL_DIALOG_RESOURCE(InterviewDialog, "InterviewDlg", InterviewDialogView)
VORL_DIALOG_RESOURCE(MessageStickersPromoDialog, "MessageStickersPromoDlg", MessageStickersPromoDialogView)
VORL_DIALOG_RESOURCE(PetsReceiveDialog, "PetsReceiveDlg", PetsReceiveDialogView)
VORL_DIALOG_RESOURCE(PetsStorageWelcomeDialog, "PetsStorageWelcomeDlg", PetsStorageWelcomeDialogView)
VORL_DIALOG_RESOURCE(ToDFullScreenPromoDialog, "ToDFullScreenPromoDlg", ToDFullScreenPromoDialogView)

}  // namespace Vorl::FeatureDialogs
