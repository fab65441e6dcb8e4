#include "dialogs/games/RoomGameDialogs.h"

#include "room/game/UserPresenceController.h"
#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(BottleRoomIntroDialog, "BottleRoomIntroDlg", BottleRoomIntroDialogView)
VORL_DIALOG_RESOURCE(CantFindRoomDialog, "CantFindRoomDlg", CantFindRoomDialogView)
VORL_GALLERY_SAMPLE(CantFindRoomDialog, "default", [] { return std::any(); })
VORL_DIALOG_RESOURCE(InterviewDialog, "InterviewDlg", InterviewDialogView)
VORL_DIALOG_RESOURCE(MessageStickersPromoDialog, "MessageStickersPromoDlg", MessageStickersPromoDialogView)
VORL_DIALOG_RESOURCE(PetsReceiveDialog, "PetsReceiveDlg", PetsReceiveDialogView)
VORL_DIALOG_RESOURCE(PetsStorageWelcomeDialog, "PetsStorageWelcomeDlg", PetsStorageWelcomeDialogView)
VORL_DIALOG_RESOURCE(PetsVPBonusDialog, "PetsVPBonusDlg", PetsVPBonusDialogView)
VORL_DIALOG_RESOURCE(ToDFullScreenPromoDialog, "ToDFullScreenPromoDlg", ToDFullScreenPromoDialogView)

VORL_DIALOG_RESOURCE(WhyLeaveRoomInfoDialog, "WhyLeaveRoomInfoDlg", WhyLeaveRoomInfoDialogView)
VORL_GALLERY_SAMPLE(WhyLeaveRoomInfoDialog, "default", [] { return std::any(::Vorl::RoomInfoParameters{}); })

}  // namespace Vorl::FeatureDialogs
