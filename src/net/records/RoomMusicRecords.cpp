#include "net/records/RoomMusicRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(RoomMusicVideoInfoShort, RoomChangeWithPhotoConfig, RoomMusicVideoQueueInfo, RoomMusicCategory,
                 RoomMusicConfig, RoomChangeConfig, RoomSettingsConfig)

}  // namespace Vorl::Config
