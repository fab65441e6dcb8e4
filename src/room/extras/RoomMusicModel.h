#pragma once
// The room music state the panel and the player read: the player's switch, whether a video plays,
// the videos the player may still add today, the room's queue ordered by queuing time, and the
// configured categories with the pages of videos loaded so far. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ReactiveCollection.h"
#include "core/reactive/ReactiveProperty.h"
#include "net/records/RoomMusicRecords.h"

namespace Vorl {

using RoomMusicVideo = std::shared_ptr<const Config::RoomMusicVideoInfoShort>;
using RoomMusicQueueEntry = std::shared_ptr<const Config::RoomMusicVideoQueueInfo>;

class RoomMusicCategoryModel {
 public:
  explicit RoomMusicCategoryModel(const Config::RoomMusicCategory& category) : id(category.id), title(category.title) {}
  const int32_t id;
  const std::string title;
  // A page request of this category runs.
  bool isRequesting = false;
  // The pages loaded so far, in arrival order.
  RX::ReactiveCollection<RoomMusicVideo> videos;
};

class RoomMusicModel {
 public:
  // `roomId` gives the current room's id for the video address; `ownUserId` the signed-in
  // player's, for the limits and the own videos.
  RoomMusicModel(const Config::RoomMusicConfig& config, std::function<int64_t()> roomId, std::function<uint64_t()> ownUserId);

  RX::ReactiveProperty<bool> isMusicEnabled;
  RX::ReactiveProperty<int32_t> remainingVideosTodayCount;
  RX::ReactiveProperty<bool> isPlayerActive;
  RX::ReactiveCollection<RoomMusicQueueEntry> queue;
  RX::ReactiveCollection<std::shared_ptr<RoomMusicCategoryModel>> categories;

  int32_t maxVideosInQueue() const { return _maxVideosInQueue; }
  int32_t maxVideosInQueuePerUser() const { return _maxVideosInQueuePerUser; }
  int32_t maxVideosPerDay() const { return _maxVideosPerDay; }
  // The room's video page: the template with every "{roomId}" replaced by the current room's id.
  std::string currentVideoUrl() const;

  // The same entry: equal video id, the same user (both without one, or equal user ids) and equal
  // queuing time.
  static bool IsSameEntry(const Config::RoomMusicVideoQueueInfo& a, const Config::RoomMusicVideoQueueInfo& b);
  RoomMusicQueueEntry GetMatchedFromQueue(const Config::RoomMusicVideoQueueInfo& entry) const;
  bool IsInQueue(const Config::RoomMusicVideoQueueInfo& entry) const;
  int GetQueueIndex(const Config::RoomMusicVideoQueueInfo& entry) const;
  // Before the first entry queued later, so entries of equal time keep their arrival order.
  void AddVideoInQueue(RoomMusicQueueEntry entry);
  void RemoveVideoFromQueue(const Config::RoomMusicVideoQueueInfo& entry);
  // The list in its own order, without sorting (duplicates appear once).
  void ResetVideosInQueue(const std::vector<Config::RoomMusicVideoQueueInfo>& entries);

  bool IsVideoPerUserLimitReached() const;
  bool IsQueueLimitReached() const;
  bool IsAddVideoLimitReached() const;
  std::shared_ptr<RoomMusicCategoryModel> GetCategoryById(int32_t id) const;
  // Every category's pages are forgotten: the next page of each starts at offset 0.
  void ClearAdditionalLoadingVideoCache();

  // Whether the entry was queued by the signed-in player.
  bool IsOwn(const Config::RoomMusicVideoQueueInfo& entry) const;

 private:
  int OwnQueuedCount() const;
  int32_t _maxVideosInQueue = 0;
  int32_t _maxVideosInQueuePerUser = 0;
  int32_t _maxVideosPerDay = 0;
  std::string _videoPathTemplate;
  std::function<int64_t()> _roomId;
  std::function<uint64_t()> _ownUserId;
};

}  // namespace Vorl
