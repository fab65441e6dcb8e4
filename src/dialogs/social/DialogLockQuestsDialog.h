#pragma once
// The unlock-quests dialog of a locked conversation in its least form: what the locked
// conversations' flow hands it. The social dialogs fill it in place.

#include <memory>
#include <vector>

#include "dialogs/PendingDialog.h"
#include "net/records/DatingMessengerRecords.h"

namespace Vorl {
class ShortProfile;
}

namespace Vorl::FeatureDialogs {

struct DialogLockQuestsDialogShowParameters {
  std::shared_ptr<ShortProfile> profile;
  int32_t type = 0;
  bool canJoinToUser = false;
  bool inSameRoom = false;
  std::vector<Network::DialogLockQuest> quests;
  std::vector<Network::DialogLockMultiQuest> multiQuests;
};

VORL_PENDING_DIALOG(DialogLockQuestsDialog)

}  // namespace Vorl::FeatureDialogs
