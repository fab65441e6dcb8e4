/*
 * Holds the state of room music and answers questions about its queue, limits and categories.
 * Limits and the address template are copied from the config once, while the room and the player
 * are asked for through callbacks at each use, so the answers follow a change of either. Queue
 * lookups, removal and the removal of duplicates all rest on one comparison of entries, not on
 * pointer equality.
 */
#include "room/extras/RoomMusicModel.h"

#include "core/utils/log/Logg.h"
#include "net/records/PathTemplateRecords.h"

namespace Vorl {

RoomMusicModel::RoomMusicModel(const Config::RoomMusicConfig& config, std::function<int64_t()> roomId,
                               std::function<uint64_t()> ownUserId)
    : _maxVideosInQueue(config.maxVideosInQueue),
      _maxVideosInQueuePerUser(config.maxVideosInQueuePerUser),
      _maxVideosPerDay(config.maxVideosPerDay),
      _videoPathTemplate(config.videoPathTemplate),
      _roomId(std::move(roomId)),
      _ownUserId(std::move(ownUserId)) {
  isMusicEnabled.SetValue(config.isMusicEnabled);
  remainingVideosTodayCount.SetValue(config.remainingVideosTodayCount);
  isPlayerActive.SetValue(false);
  for (const auto& category : config.categories) categories.Add(std::make_shared<RoomMusicCategoryModel>(category));
}

std::string RoomMusicModel::currentVideoUrl() const {
  // With the template "rooms/{roomId}/video" and room 42 this gives "rooms/42/video"; without a
  // callback the id is 0.
  return Config::ReplaceAll(_videoPathTemplate, "{roomId}", std::to_string(_roomId ? _roomId() : 0));
}

bool RoomMusicModel::IsSameEntry(const Config::RoomMusicVideoQueueInfo& a, const Config::RoomMusicVideoQueueInfo& b) {
  // The creation time takes part because one player may queue the same video more than once.
  if (a.videoId != b.videoId || a.createTime != b.createTime) return false;
  // If either user is missing, the entries match just when both are.
  if (!a.user || !b.user) return !a.user && !b.user;
  return a.user->userId == b.user->userId;
}

RoomMusicQueueEntry RoomMusicModel::GetMatchedFromQueue(const Config::RoomMusicVideoQueueInfo& entry) const {
  const int index = GetQueueIndex(entry);
  // Returns the queue's own shared record, which may be another object than the one passed in, or
  // null when nothing matches.
  return index >= 0 ? queue[index] : nullptr;
}

bool RoomMusicModel::IsInQueue(const Config::RoomMusicVideoQueueInfo& entry) const { return GetQueueIndex(entry) >= 0; }

int RoomMusicModel::GetQueueIndex(const Config::RoomMusicVideoQueueInfo& entry) const {
  for (int i = 0; i < queue.Count(); ++i)
    if (queue[i] && IsSameEntry(*queue[i], entry)) return i;
  return -1;
}

void RoomMusicModel::AddVideoInQueue(RoomMusicQueueEntry entry) {
  if (!entry) return;
  // Starts at the end, the place for an entry that no queued one is later than. With times 10, 20,
  // 20, 30, a new entry of time 20 goes to index 3, behind its equals and before 30.
  int index = queue.Count();
  for (int i = 0; i < queue.Count(); ++i)
    if (queue[i] && queue[i]->createTime > entry->createTime) {
      index = i;
      break;
    }
  queue.Add(std::move(entry), index);
}

void RoomMusicModel::RemoveVideoFromQueue(const Config::RoomMusicVideoQueueInfo& entry) {
  const int index = GetQueueIndex(entry);
  if (index >= 0) queue.Remove(index);
}

void RoomMusicModel::ResetVideosInQueue(const std::vector<Config::RoomMusicVideoQueueInfo>& entries) {
  std::vector<RoomMusicQueueEntry> content;
  for (const auto& entry : entries) {
    // The server's list may name an entry twice; it is queued once.
    bool seen = false;
    // Compares with each entry kept so far, so the first of several equal ones stays. The cost
    // grows with the square of the list's length.
    for (const auto& kept : content) seen = seen || IsSameEntry(*kept, entry);
    if (!seen) content.push_back(std::make_shared<const Config::RoomMusicVideoQueueInfo>(entry));
  }
  // The list is built completely first, so the queue is replaced in one step.
  queue.ResetData(content);
}

bool RoomMusicModel::IsOwn(const Config::RoomMusicVideoQueueInfo& entry) const {
  // An id of 0 stands for an unknown player, who owns nothing; entries without a user are nobody's
  // own either.
  const uint64_t own = _ownUserId ? _ownUserId() : 0;
  return entry.user && own != 0 && entry.user->userId == own;
}

int RoomMusicModel::OwnQueuedCount() const {
  int count = 0;
  for (int i = 0; i < queue.Count(); ++i) count += queue[i] && IsOwn(*queue[i]) ? 1 : 0;
  return count;
}

// With a limit of 3, two own entries still leave room and the third reaches it.
bool RoomMusicModel::IsVideoPerUserLimitReached() const { return OwnQueuedCount() >= _maxVideosInQueuePerUser; }
bool RoomMusicModel::IsQueueLimitReached() const { return OwnQueuedCount() >= _maxVideosInQueue; }
bool RoomMusicModel::IsAddVideoLimitReached() const { return remainingVideosTodayCount.value() == 0; }

std::shared_ptr<RoomMusicCategoryModel> RoomMusicModel::GetCategoryById(int32_t id) const {
  for (int i = 0; i < categories.Count(); ++i)
    if (categories[i] && categories[i]->id == id) return categories[i];
  // An unknown id is logged as an error and gives null, so callers have to test the result.
  Logg::LogError("[RoomMusicModel] RoomMusicCategoryModel: Category with id: " + std::to_string(id) + " not found");
  return nullptr;
}

void RoomMusicModel::ClearAdditionalLoadingVideoCache() {
  // The category models stay, with their isRequesting flags; just their videos are dropped.
  for (int i = 0; i < categories.Count(); ++i)
    if (categories[i]) categories[i]->videos.ResetData();
}

}  // namespace Vorl
