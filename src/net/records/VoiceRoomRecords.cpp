/*
 * Passes the voice-room record structs to VORL_RECORD_IMPL in one list; the enums, named through
 * VORL_ENUM_NAMES, take no part in it.
 */
#include "net/records/VoiceRoomRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(SpeakersRoomShort, SpeakerPlayer, VoiceSlot, VoiceCommunicationInfo, SpeakersRoom, HashTag,
                 SpeakersRoomConfig, VoiceCommunicationConfig, VoiceGameDailyTaskData, VoiceGameConfig,
                 VoiceGameSlideInfo, VoiceGameSliderConfig, VoiceRecordConfig)

}  // namespace Vorl::Config
