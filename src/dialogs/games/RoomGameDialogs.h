#pragma once
// Room, mini-game and pet dialogs in their least form (see PendingDialog.h): what the facade files.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/PendingDialog.h"
#include "dialogs/games/MatchDialog.h"
#include "ui/framework/PetReceiveOpenParams.h"
#include "net/records/TruthOrDareRecords.h"

namespace Vorl {
class Profile;
}

namespace Vorl::FeatureDialogs {

// No table could be found or entered; the player is back in the lobby.
VORL_PENDING_DIALOG(CantFindRoomDialog)
VORL_PENDING_DIALOG(PetsVPBonusDialog)
// The pets' dialogs: the welcome, the temporary pet's welcome and leave (opened with the pet), the
// rebalance and conversion popups, the new pets' promotion, a pet's info (with the pet) and the
// pets' tutorial pages.
VORL_PENDING_DIALOG(PetsWelcomeDialog)
VORL_PENDING_DIALOG(TemporaryPetWelcomeDialog)
VORL_PENDING_DIALOG(TemporaryPetLeaveDialog)
VORL_PENDING_DIALOG(PetsRebalanceDialog)
VORL_PENDING_DIALOG(PetsConversionDialog)
VORL_PENDING_DIALOG(PetsNewPromoDialog)
VORL_PENDING_DIALOG(PetInfoDialog)
VORL_PENDING_DIALOG(PetsTutorMultipageDialog)
// The pets' storage is PetsStorageDialog.h; its league-points sale's welcome is still pending.
VORL_PENDING_DIALOG(PetsStorageWelcomeDialog)
// The truth-or-dare notices the server pushes are ToDNoticeDialogs.h.

// The task lists the room's activity column opens: the story's (the carrom game's is
// CarromTasksDialog.h, the truth-or-dare game's ToDTasksDialog.h).
VORL_PENDING_DIALOG(SaveTheGirlTasksDialog)
// The truth-or-dare competition's dialogs are ToDCompetitionDialogs.h.

}  // namespace Vorl::FeatureDialogs
