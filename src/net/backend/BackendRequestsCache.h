#pragma once
// The response cache by smart tags: each cache group of a tagged answer is kept in a file of its
// own in "backendCache"; the index "library" maps each request address to its groups' tags and
// files. Groups whose tag did not change are filled from disk. The record of an answer is read and
// written through its own functions (its RecordOps), in BackendRequestsCache.cpp.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mapping/RecordMapping.h"

namespace Vorl::Network {

// An answer's bytes as they came (see BackendRequestsCache::AnswerBytes). Declared outside the
// class so that its members' defaults are complete where the class's default arguments use them.
struct BackendAnswerBytes {
  std::shared_ptr<const std::string> data;
  bool msgPack = false;
};

class BackendRequestsCache {
  struct Writer;

 public:
  struct ServerResponseCache {
    std::vector<std::string> smartTags;
    std::vector<std::string> dataFileNames;
    std::string version;
  };

  struct Hooks {
    std::function<void(const std::string& key, const std::string& value)> sendError;
    std::function<void(const std::string& point)> trackLoadingTime;
    std::function<std::string()> appVersion;
  };

  static constexpr const char* kFolderName = "backendCache";
  static constexpr const char* kLibraryName = "library";

  explicit BackendRequestsCache(Hooks hooks = {});
  ~BackendRequestsCache();
  BackendRequestsCache(const BackendRequestsCache&) = delete;
  BackendRequestsCache& operator=(const BackendRequestsCache&) = delete;

  // The tags to send with a request to `url`; empty when there are none (no header is sent).
  std::vector<std::string> GetSmartTagsForRequest(const std::string& url) const;

  // The answer's bytes as they came (JSON, or MessagePack when asked for). Given these, the groups
  // to save are cut from the bytes on the writer thread, so a large answer is never turned back
  // into JSON on the main thread; without them the groups are written from the record.
  using AnswerBytes = BackendAnswerBytes;

  // The group files an answer's record is to be filled from, read off the main thread. Planned
  // when the answer arrives (PlanReads, main thread), read into the decoded record on the
  // decoding worker (ReadPlanned), and taken by the check that follows instead of reading the
  // files again. Only the worker touches it between the two.
  struct PlannedReads {
    struct Item {
      size_t index = 0;
      std::string fileName;
      std::string tag;
      std::string path;
      bool read = false;    // the file was there and was read
      bool parsed = false;  // and its text read into the record without error
      std::string error;
    };
    std::vector<Item> items;
    // File writes queued before the plan are finished before a file is read: a group written
    // from the previous answer is read as written, not as it was before.
    std::shared_ptr<Writer> writer;
    uint64_t afterWrite = 0;

    const Item* Find(size_t index, const std::string& fileName, const std::string& tag) const;
  };

  // What the next check of this answer would fill from the cache files: the groups whose tag is
  // unchanged, up to where the check would stop. Null when it would read nothing.
  template <class T>
  std::shared_ptr<PlannedReads> PlanReads(const std::string& url, const std::string& smartetagHeader) const {
    if constexpr (requires { T::SmartTagGroups(); }) {
      return Plan(url, smartetagHeader, Groups(T::SmartTagGroups()));
    } else {
      return nullptr;
    }
  }

  // Reads the planned files into `response` (any thread; logs nothing).
  template <class T>
  static void ReadPlanned(PlannedReads& reads, T& response) {
    ReadPlanned(reads, VorlRecordOps(static_cast<const T*>(nullptr)), &response);
  }
  static void ReadPlanned(PlannedReads& reads, const Records::RecordOps& ops, void* response);

  // Called with every successful answer before the caller sees it. T lists its cache groups with
  //   static const std::vector<std::pair<const char*, int>>& SmartTagGroups();  (wire key, group)
  // Records without groups are left alone. Groups found in `planned` were read already (their
  // outcome is taken as it is); the others are read here.
  template <class T>
  void CheckServerRequestCache(const std::string& url, const std::string& smartetagHeader, bool hasEnvelope, T& response,
                               AnswerBytes answer = {}, const PlannedReads* planned = nullptr) {
    if constexpr (requires { T::SmartTagGroups(); }) {
      if (smartetagHeader.empty()) return;
      CheckRecord(url, smartetagHeader, hasEnvelope, Groups(T::SmartTagGroups()), VorlRecordOps(static_cast<const T*>(nullptr)),
                  &response, std::move(answer), planned);
    }
  }

  // The JSON text of each group ({"key": value, ...}, nulls left out) cut from an answer's bytes;
  // false with the reason when the bytes do not read as an object.
  static bool CutGroups(const std::string& bytes, bool msgPack, bool hasEnvelope,
                        const std::vector<std::vector<std::string>>& groups, std::vector<std::string>& texts,
                        std::string& error);

  // Deletes the folder with everything in it. A cache already open keeps its index: use Clear.
  static void ClearCache();
  // Forgets every entry of this cache and deletes the folder, so the next requests carry no tags
  // and their answers come whole.
  void Clear();
  // Blocks until queued file writes are done (tests and shutdown).
  void WaitForWrites();
  const std::map<std::string, ServerResponseCache>& entries() const { return _cachedRequests; }
  static std::string FolderPath();

 private:
  using GroupMap = std::map<int, std::vector<std::string>>;
  using GroupReader = std::function<bool(const std::string&, std::string&)>;
  // Where the groups of one answer are written from: the record on the main thread, or the
  // answer's bytes on the writer thread (gathered, then cut in one pass).
  struct GroupSource {
    std::function<std::string(const std::vector<std::string>&)> fromRecord;
    AnswerBytes answer;
    bool hasEnvelope = true;
    std::vector<std::pair<std::string, std::vector<std::string>>> pending;  // file name, keys
  };

  static GroupMap Groups(const std::vector<std::pair<const char*, int>>& table);
  static std::vector<std::string> SplitTags(const std::string& header);
  std::shared_ptr<PlannedReads> Plan(const std::string& url, const std::string& header, const GroupMap& groups) const;
  static void WaitForWritesBefore(const PlannedReads& reads);
  static bool ReadGroupFile(const std::string& path, std::string& text);
  void CheckRecord(const std::string& url, const std::string& header, bool hasEnvelope, const GroupMap& groups,
                   const Records::RecordOps& ops, void* response, AnswerBytes answer, const PlannedReads* planned);
  void Check(const std::string& url, const std::string& header, bool hasEnvelope, const GroupMap& groups,
             GroupSource& source, const PlannedReads* planned, const GroupReader& readGroup);
  void Save(const std::string& url, const std::vector<std::string>& tags, const GroupMap& groups, GroupSource& source);
  void Append(ServerResponseCache& entry, const std::vector<std::string>& tags, const GroupMap& groups,
              GroupSource& source, const PlannedReads* planned, const GroupReader& readGroup);
  void WriteGroup(GroupSource& source, const std::string& fileName, const std::vector<std::string>& keys);
  // Queues the groups gathered from the answer's bytes; before the index is saved, so the files
  // an index names are written first.
  void FlushGroups(GroupSource& source);
  void SaveRequestTagCache(const std::string& fileName, std::string text);
  void SaveServerRequestsLibrary();
  void Track(const std::string& point) const;
  void Error(const std::string& key) const;
  std::string AppVersion() const;

  Hooks _hooks;
  std::map<std::string, ServerResponseCache> _cachedRequests;
  // Shared with planned reads, which wait on it from the decoding worker.
  std::shared_ptr<Writer> _writer;
};

VORL_RECORD(BackendRequestsCache::ServerResponseCache, VORL_FIELD(smartTags), VORL_FIELD(dataFileNames), VORL_FIELD(version))

}  // namespace Vorl::Network
