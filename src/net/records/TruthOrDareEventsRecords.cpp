/*
 * Supplies the mapping code for the push events of chat translation, truth-or-dare, VIP, voice
 * gifts and widgets, through one macro call.
 */
#include "net/records/TruthOrDareEventsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network::Events {

// IToDRoundBase is not listed because it has no mapping of its own: ToDRoundBase maps those
// members, and the round events build on that mapping.
VORL_RECORD_IMPL(MessageAutoTranslate, ToDRoundBase, ToDContextBase, ToDRoundStarted, ToDRoundSpinned,
                 ToDRoundChoiced, ToDRoundDoing, ToDTutorialRoundDoing, ToDActivityVoted, ToDRoundResult,
                 ToDVoteUpdated, ToDVoteInfoShow, ToDShowInfo, ToDShowStrikeWarning, ToDUserOnlineCheck,
                 ToDAddQuests, ToDMatchStarted, ToDMatchEnded, ToDCompetitionStatus, ToDCompetitionFinish,
                 ToDCompetitionCancel, UserSubscriptionInfoUpdated, UpdateVipSystemData, VoiceGameGlobalGiftNotify,
                 VoiceGameGlobalGiftNotificationEvent, ChangeWidget)

}  // namespace Vorl::Network::Events
