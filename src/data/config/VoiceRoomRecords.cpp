/*
 * Supplies the mapping code of the voice-room and voice-game records, and builds a slide's image
 * address from the configured template in two passes, first the resolution, then the slide's name.
 */
#include "data/config/VoiceRoomRecords.h"

#include "core/mapping/RecordImpl.h"
#include "core/utils/common/Resolution.h"
#include "data/config/TemplateText.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(SpeakersRoomShort, SpeakerPlayer, VoiceSlot, AgoraVoiceCommunicationInfo, SpeakersRoom, HashTag,
                 SpeakersRoomConfig, VoiceCommunicationConfig, VoiceGameDailyTaskData, VoiceGameConfig,
                 VoiceGameSlideInfo, VoiceGameSliderConfig, VoiceRecordConfig)

std::string VoiceGameSliderConfig::GetSlideImageUrl(int32_t type) const {
  const std::string url = FillTemplate(template_, "{resolution}", Utils::Resolution::currentName());
  // Works on the first pass's result, so both placeholders end up filled in one string.
  return FillTemplate(url, "{id}", Records::EnumText(static_cast<VoiceGameSlideType>(type)));
}

}  // namespace Vorl::Config
