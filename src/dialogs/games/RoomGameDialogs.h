#pragma once
// The room's notice that no table could be found (CantFindRoomDialog), and where the other room,
// mini-game and pet dialogs live.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "dialogs/games/MatchDialog.h"
#include "ui/framework/PetReceiveOpenParams.h"
#include "net/records/TruthOrDareRecords.h"

namespace Vorl {
class Profile;
}

namespace Vorl::FeatureDialogs {

// No table could be found or entered; the player is back in the lobby.
class CantFindRoomDialogView;
class CantFindRoomDialog : public UI::ADialogWithStatistics<CantFindRoomDialogView> {
 public:
  VORL_UI_MODEL(CantFindRoomDialog)
};
class CantFindRoomDialogView : public UI::AnimatedAppearDialogView<CantFindRoomDialog> {
 private:
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};
// The pets' dialogs are PetsCollectionDialogs.h, TemporaryPetDialogs.h, PetsVPBonusDialog.h and
// PetsStorageDialog.h (the safe and its sale's welcome).
// The truth-or-dare notices the server pushes are ToDNoticeDialogs.h.

// The task lists the room's activity column opens are the story's (games/story), the carrom
// game's (CarromTasksDialog.h) and the truth-or-dare game's (ToDTasksDialog.h).
// The truth-or-dare competition's dialogs are ToDCompetitionDialogs.h.

}  // namespace Vorl::FeatureDialogs
