#pragma once
// Room-music videos (of the collection, the search and the queue) and the room change with a photo.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/player/ShortProfile.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// A video of the collection and search answers.
struct RoomMusicVideoInfoShort {
  std::string title;
  std::string videoId;
  std::string thumbnail;
  std::vector<int32_t> categoryIds;
};
VORL_RECORD(RoomMusicVideoInfoShort, VORL_FIELD(title), VORL_FIELD(videoId), VORL_FIELD(thumbnail),
            VORL_FIELD(categoryIds))

struct RoomChangeWithPhotoConfig {
  bool isEnabled = false;
  // -1: unlimited.
  int32_t count = 0;
  // Unix seconds.
  uint64_t timeLeft = 0;
};
VORL_RECORD(RoomChangeWithPhotoConfig, VORL_FIELD(isEnabled), VORL_FIELD(count), VORL_FIELD(timeLeft))

// A queued room-music video.
struct RoomMusicVideoQueueInfo : RoomMusicVideoInfoShort {
  // When it was queued.
  double createTime = 0;
  // Who queued it.
  std::shared_ptr<ShortProfile> user;
};
VORL_RECORD_DERIVED(RoomMusicVideoQueueInfo, RoomMusicVideoInfoShort, VORL_FIELD(createTime), VORL_FIELD(user))

}  // namespace Vorl::Config
