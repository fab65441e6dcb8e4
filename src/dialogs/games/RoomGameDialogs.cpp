#include "dialogs/games/RoomGameDialogs.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

#include "ui/framework/UserPresence.h"
#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(CantFindRoomDialog, "CantFindRoomDlg", CantFindRoomDialogView)
VORL_GALLERY_SAMPLE(CantFindRoomDialog, "default", [] { return std::any(); })
VORL_DIALOG_RESOURCE(PetsStorageWelcomeDialog, "PetsStorageWelcomeDlg", PetsStorageWelcomeDialogView)
VORL_DIALOG_RESOURCE(PetsVPBonusDialog, "PetsVPBonusDlg", PetsVPBonusDialogView)
VORL_DIALOG_RESOURCE(PetsWelcomeDialog, "PetsWelcomeDlg", PetsWelcomeDialogView)
VORL_DIALOG_RESOURCE(TemporaryPetWelcomeDialog, "TemporaryPetWelcomeDlg", TemporaryPetWelcomeDialogView)
VORL_DIALOG_RESOURCE(TemporaryPetLeaveDialog, "TemporaryPetLeaveDlg", TemporaryPetLeaveDialogView)
VORL_DIALOG_RESOURCE(PetsRebalanceDialog, "PetsRebalanceDlg", PetsRebalanceDialogView)
VORL_DIALOG_RESOURCE(PetsConversionDialog, "PetsConversionDlg", PetsConversionDialogView)
VORL_DIALOG_RESOURCE(PetsNewPromoDialog, "PetsNewPromoDlg", PetsNewPromoDialogView)
VORL_DIALOG_RESOURCE(PetInfoDialog, "PetInfoDlg", PetInfoDialogView)
VORL_DIALOG_RESOURCE(PetsTutorMultipageDialog, "PetsTutorMultipageDlg", PetsTutorMultipageDialogView)
VORL_DIALOG_ANSWERS(UI::PetsVPBonusDialogKey, PetsVPBonusDialog)

VORL_DIALOG_RESOURCE(SaveTheGirlTasksDialog, "SaveTheGirlTasksDlg", SaveTheGirlTasksDialogView)
VORL_GALLERY_SAMPLE(SaveTheGirlTasksDialog, "default", [] { return std::any(); })


}  // namespace Vorl::FeatureDialogs
