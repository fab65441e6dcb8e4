/*
 * Keeps event lines in packs, each mirrored in a file named by its GUID, so that they survive a
 * restart. The constructor reloads the packs left on disk, oldest first, and opens an empty
 * pending pack. AddEvent fills that pack and moves it to the completed list once it is full.
 * Completed packs stay until RemovePack or DropOldestBeyond deletes both the entry and its file.
 */
#include "analytics/EventStorage.h"

#include <algorithm>
#include <array>

#include "core/utils/log/Logg.h"
#include "engine/device/Guid.h"

namespace Vorl {
namespace {

bool IsGuidName(const std::string& name) {
  std::array<uint8_t, 16> bytes{};
  // Only whether the name parses matters; the bytes are thrown away.
  return name.size() == 36 && engine::GuidBytes(name, bytes);
}

}  // namespace

bool EventStorage::IsWholePack(const std::string& content) {
  // The final line feed guarantees that each find below succeeds, so end is never npos.
  // "[1]\n[2]\n" passes, while "[1]\n[2" fails here.
  if (content.empty() || content.back() != '\n') return false;
  size_t start = 0;
  while (start < content.size()) {
    const size_t end = content.find('\n', start);
    const std::string_view line(content.data() + start, end - start);
    // A line is an array of five; a cut line lacks its closing bracket.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return false;
    start = end + 1;
  }
  return true;
}

// A size of zero or less becomes 1, so each event then completes its own pack.
EventStorage::EventStorage(const std::string& directory, int maxPackSize)
    : _storage(directory), _maxPackSize(maxPackSize > 0 ? maxPackSize : 1) {
  struct Found {
    std::string id;
    double age;
    std::string content;
  };
  std::vector<Found> found;
  for (const auto& name : _storage.List()) {
    if (!IsGuidName(name)) {
      Logg::LogWarning("[MerovintEventLogger] Removed a file that is not a pack: " + name);
      _storage.Delete(name);
      continue;
    }
    std::string content;
    if (!_storage.Read(name, content)) {
      Logg::LogWarning("[MerovintEventLogger] Cant read pack " + name + ", skipped");
      // An unreadable file stays on disk and can be tried again at the next start, unlike a
      // damaged one, which is deleted.
      continue;
    }
    if (!IsWholePack(content)) {
      Logg::LogWarning("[MerovintEventLogger] Skipped a damaged pack " + name + " (" + std::to_string(content.size()) +
                       " bytes)");
      _storage.Delete(name);
      continue;
    }
    found.push_back({name, _storage.AgeSeconds(name), std::move(content)});
  }
  // Greater age comes first, so the front of the list is the oldest pack; DropOldestBeyond relies
  // on this order, and new packs are appended at the back.
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.age > b.age; });
  for (auto& f : found) _completePacks.emplace_back(f.id, std::make_shared<EventPack>(std::move(f.content)));
  _loadedPackCount = static_cast<int>(_completePacks.size());
  OpenPendingPack();
}

void EventStorage::OpenPendingPack() {
  _pending = std::make_shared<EventPack>();
  _pendingId = engine::NewGuid();
  _pendingPackSize = 0;
}

void EventStorage::AddEvent(const std::string& line) {
  _pending->Add(line);
  const bool full = ++_pendingPackSize >= _maxPackSize;
  // The file gets the pack's whole content each time, so it is never half a line; a full pack's
  // last write goes out at once.
  _storage.Write(_pendingId, _pending->GetContent(), full);
  // Runs after the write, because completing the pack replaces the pending id and content.
  if (full) CompleteCurrentPack();
}

void EventStorage::CompleteCurrentPack() {
  // Without events there is nothing to complete, so no empty pack enters the list.
  if (_pendingPackSize == 0) return;
  _completePacks.emplace_back(_pendingId, _pending);
  OpenPendingPack();
}

void EventStorage::RemovePack(const std::string& id) {
  auto it = std::find_if(_completePacks.begin(), _completePacks.end(), [&](const auto& p) { return p.first == id; });
  // An unknown id, or one already removed, is ignored. The pending pack is not in this list and
  // cannot be removed here.
  if (it == _completePacks.end()) return;
  _completePacks.erase(it);
  _storage.Delete(id);
}

// Returns the number of event lines dropped, not packs. Packs that mayDrop refuses are passed
// over, so more than maxPacks can remain. With five packs, a limit of three and the oldest
// refused, the second and third are dropped.
int EventStorage::DropOldestBeyond(size_t maxPacks, const std::function<bool(const std::string&)>& mayDrop) {
  int dropped = 0;
  for (auto it = _completePacks.begin(); _completePacks.size() > maxPacks && it != _completePacks.end();) {
    if (!mayDrop(it->first)) {
      ++it;
      continue;
    }
    const auto& content = it->second->GetContent();
    dropped += static_cast<int>(std::count(content.begin(), content.end(), '\n'));
    // The file is deleted before the erase, which invalidates the id that the iterator refers to.
    _storage.Delete(it->first);
    it = _completePacks.erase(it);
  }
  return dropped;
}

}  // namespace Vorl
