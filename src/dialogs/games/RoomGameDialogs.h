#pragma once
// Room, mini-game and pet dialogs in their least form (see PendingDialog.h): what the facade files.

#include <any>

#include "dialogs/PendingDialog.h"

namespace Vorl::FeatureDialogs {

// The pets feature's food and pets lists.
struct PetReceiveOpenParams {
  std::any food;
  std::any pets;
};

VORL_PENDING_DIALOG(BottleRoomIntroDialog)
// No table could be found or entered; the player is back in the lobby.
VORL_PENDING_DIALOG(CantFindRoomDialog)
VORL_PENDING_DIALOG(InterviewDialog)
VORL_PENDING_DIALOG(MessageStickersPromoDialog)
VORL_PENDING_DIALOG(PetsReceiveDialog)
VORL_PENDING_DIALOG(PetsVPBonusDialog)
VORL_PENDING_DIALOG(PetsStorageWelcomeDialog)
VORL_PENDING_DIALOG(ToDFullScreenPromoDialog)
VORL_PENDING_DIALOG(WhyLeaveRoomInfoDialog)

}  // namespace Vorl::FeatureDialogs
