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
// The pets' dialogs are PetsCollectionDialogs.h, TemporaryPetDialogs.h, PetsVPBonusDialog.h and
// PetsStorageDialog.h (the safe and its sale's welcome).
// The truth-or-dare notices the server pushes are ToDNoticeDialogs.h.

// The task lists the room's activity column opens are the story's (games/story), the carrom
// game's (CarromTasksDialog.h) and the truth-or-dare game's (ToDTasksDialog.h).
// The truth-or-dare competition's dialogs are ToDCompetitionDialogs.h.

}  // namespace Vorl::FeatureDialogs
