#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analytics/EventPack.h"
#include "analytics/PersistentStorage.h"

namespace Vorl {

// The event packs: the pending pack being filled and the complete packs waiting for upload, each
// kept in memory and in a file named by its GUID. Main thread only (the files are written by the
// storage's own thread).
class EventStorage {
 public:
  using PackList = std::vector<std::pair<std::string, std::shared_ptr<IEventPack>>>;

  // Loads every pack file of the folder as a complete pack (oldest first) and opens a new pending
  // pack. A file that is not a GUID-named pack (a temporary file left by a kill) is removed; a pack
  // whose content was cut off is skipped and removed, with a log line.
  EventStorage(const std::string& directory, int maxPackSize);

  void AddEvent(const std::string& line);
  void CompleteCurrentPack();
  // In order of completion, oldest first.
  const PackList& CompletePacks() const { return _completePacks; }
  void RemovePack(const std::string& id);

  // Keeps at most `maxPacks` complete packs: the oldest for which `mayDrop` holds go first.
  // Returns how many events were dropped.
  int DropOldestBeyond(size_t maxPacks, const std::function<bool(const std::string&)>& mayDrop);

  int pendingPackSize() const { return _pendingPackSize; }
  const std::string& pendingPackId() const { return _pendingId; }
  int loadedPackCount() const { return _loadedPackCount; }
  PersistentStorage& persistentStorage() { return _storage; }

  // Whether a pack file's text is whole: lines ended by a line feed, each a JSON array.
  static bool IsWholePack(const std::string& content);

 private:
  void OpenPendingPack();

  PersistentStorage _storage;
  int _maxPackSize;
  PackList _completePacks;
  std::shared_ptr<EventPack> _pending;
  std::string _pendingId;
  int _pendingPackSize = 0;
  int _loadedPackCount = 0;
};

}  // namespace Vorl
