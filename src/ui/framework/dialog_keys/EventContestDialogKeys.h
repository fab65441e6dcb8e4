#pragma once
// The dialogs the seasonal event opens, by key (see ui/framework/DialogKeys.h), with the records
// they are opened with. The dialogs state the keys they answer in their sources.

#include <memory>
#include <optional>
#include <string>

#include "net/records/RewardRecords.h"
#include "ui/framework/DialogKeys.h"

namespace Vorl::UI {

// The result of a helix try, as the finish dialog shows it.
struct EventContestHelixFinishParameters {
  bool isWinner = false;
  int32_t points = 0;
};

// The prizes an opened box, a claimed point or a collected task gave.
struct EventContestReceiveRewardParameters {
  std::shared_ptr<PrizesBasic> rewards;
};

// The effect a full piece collector gave.
struct EventContestEffectReceivedParameters {
  std::optional<EffectItem> effectItem;
};

VORL_DIALOG_KEY(EventContestDialogKey)                  // the place it was opened from (std::string)
VORL_DIALOG_KEY(EventContestHelixDialogKey)             // the place it was opened from (std::string)
VORL_DIALOG_KEY(EventContestRewardProgressDialogKey)    // the place it was opened from (std::string)
VORL_DIALOG_KEY(EventContestStartedDialogKey)
VORL_DIALOG_KEY(EventContestHelixFinishDialogKey)       // an EventContestHelixFinishParameters
VORL_DIALOG_KEY(EventContestReceiveRewardDialogKey)     // an EventContestReceiveRewardParameters
VORL_DIALOG_KEY(EventContestEffectReceivedDialogKey)    // an EventContestEffectReceivedParameters
VORL_DIALOG_KEY(EventContestSingleOfferDialogKey)       // the place it was opened from (std::string)
VORL_DIALOG_KEY(EventContestMultipleOfferDialogKey)     // the place it was opened from (std::string)

}  // namespace Vorl::UI
