#pragma once
// Room-music videos (of the collection, the search and the queue) and the room change with a photo.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ShortProfile.h"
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

  void UpdateData(const RoomChangeWithPhotoConfig& data) {
    isEnabled = data.isEnabled;
    count = data.count;
    timeLeft = data.timeLeft;
  }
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

struct RoomMusicCategory {
  int32_t id = 0;
  std::string title;
};
VORL_RECORD(RoomMusicCategory, VORL_FIELD(id), VORL_FIELD(title))

// Module "room_music": the shared video queue of a room.
struct RoomMusicConfig {
  std::string videoPathTemplate;
  int32_t maxVideosInQueuePerUser = 0;
  int32_t maxVideosPerDay = 0;
  int32_t maxVideosInQueue = 0;
  // Kept current by the room-music model.
  int32_t remainingVideosTodayCount = 0;
  bool isMusicEnabled = false;
  bool isVideoPlayerHintEnabled = false;
  std::vector<RoomMusicCategory> categories;
  uint64_t adminMessageDisplayInterval = 0;
};
VORL_RECORD(RoomMusicConfig, VORL_FIELD(videoPathTemplate), VORL_FIELD(maxVideosInQueuePerUser),
            VORL_FIELD(maxVideosPerDay), VORL_FIELD(maxVideosInQueue), VORL_FIELD(remainingVideosTodayCount),
            VORL_FIELD(isMusicEnabled), VORL_FIELD(isVideoPlayerHintEnabled), VORL_FIELD(categories),
            VORL_FIELD(adminMessageDisplayInterval))

struct RoomChangeConfig {
  std::shared_ptr<RoomChangeWithPhotoConfig> withPhoto;
};
VORL_RECORD(RoomChangeConfig, VORL_FIELD(withPhoto))

// Module "room_settings".
struct RoomSettingsConfig {
  std::shared_ptr<RoomChangeConfig> roomChange;
};
VORL_RECORD(RoomSettingsConfig, VORL_FIELD(roomChange))

}  // namespace Vorl::Config
