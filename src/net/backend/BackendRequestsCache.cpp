/*
 * Keeps the groups of tagged answers in files on disk and fills later answers from those files
 * where a tag is unchanged. An answer passes from CheckRecord to Check, which calls Save for an
 * address not yet in the index and Append for a known one; both queue the group files first and
 * the index after them. The index map has no lock of its own, while files are written by one
 * worker thread that runs its jobs in order. Reading can be done ahead of the check: Plan picks
 * the files and notes how many writes were queued, ReadPlanned waits for those writes and fills
 * the record, and Append then takes the outcome instead of reading again.
 */
#include "net/backend/BackendRequestsCache.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "core/utils/log/Logg.h"
#include "core/utils/common/MainThread.h"
#include "engine/device/Folders.h"
#include "engine/device/Guid.h"
#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

// One worker writes the cache files in the order they were queued, so two writes of the same file
// never overlap; each write is atomic (temporary file, then rename).
struct BackendRequestsCache::Writer {
  // Guards jobs, busy, stop and both counters.
  std::mutex mutex;
  // Shared by the worker, which waits for jobs, and by callers, who wait for jobs to end. That is
  // why notify_all is used: notify_one could wake a waiter whose condition is still false and
  // leave the right one asleep.
  std::condition_variable cv;
  std::deque<std::function<void()>> jobs;
  // True from the moment a job leaves the queue until it has run. Without it WaitIdle would return
  // while the last job is still writing, since the queue is already empty by then.
  bool busy = false;
  bool stop = false;
  uint64_t posted = 0;    // jobs queued so far
  uint64_t finished = 0;  // of them, jobs done (they run in order)
  // Must stay the last member: members are built in the order they are declared, and Run uses the
  // ones above as soon as the thread starts.
  std::thread thread;

  Writer() : thread([this] { Run(); }) {}
  // Blocks until the queue is drained, because Run leaves its loop only when stop is set and no
  // job is left. A job must not own the last reference to its Writer, or the thread would have to
  // join itself.
  ~Writer() {
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    cv.notify_all();
    thread.join();
  }
  void Post(std::function<void()> job) {
    {
      std::lock_guard lock(mutex);
      jobs.push_back(std::move(job));
      ++posted;
    }
    cv.notify_all();
  }
  // The result marks a place in the queue: given to WaitFinished, it covers the jobs queued so far
  // and none queued later.
  uint64_t Posted() {
    std::lock_guard lock(mutex);
    return posted;
  }
  // Jobs posted by other threads during the wait prolong it; WaitFinished has a fixed goal
  // instead.
  void WaitIdle() {
    std::unique_lock lock(mutex);
    cv.wait(lock, [this] { return jobs.empty() && !busy; });
  }
  // Until the first `count` jobs are done. Every queued job runs, stopping or not.
  void WaitFinished(uint64_t count) {
    std::unique_lock lock(mutex);
    // One thread runs the jobs in order, so a plain count is enough: with count 5, finished
    // reaching 5 means that the first five queued jobs are done, whatever was queued after them.
    cv.wait(lock, [this, count] { return finished >= count; });
  }
  void Run() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex);
        cv.wait(lock, [this] { return stop || !jobs.empty(); });
        if (jobs.empty()) return;  // stopping with nothing left
        job = std::move(jobs.front());
        jobs.pop_front();
        busy = true;
      }
      // Runs without the lock, so Post does not have to wait for a file write. A job must deal
      // with its own failures: an exception leaving it would leave the thread function and end the
      // program.
      job();
      {
        std::lock_guard lock(mutex);
        busy = false;
        ++finished;
      }
      cv.notify_all();
    }
  }
};

std::string BackendRequestsCache::FolderPath() { return engine::Folders::persistentDataPath() + "/" + kFolderName; }

// Without a readable library file the index starts empty, so the first requests carry no tags.
BackendRequestsCache::BackendRequestsCache(Hooks hooks) : _hooks(std::move(hooks)), _writer(std::make_shared<Writer>()) {
  const std::string library = FolderPath() + "/" + kLibraryName;
  std::string text;
  if (!std::filesystem::exists(library) || !engine::Folders::ReadFile(library, text)) return;
  std::string error;
  if (!Records::ReadJson(text, _cachedRequests, error)) {
    // Drops whatever the failed read may have put in, so no half-read entry is used.
    _cachedRequests.clear();
    Error("failed_read_smarttag_cache");
    Logg::LogError("Failed to read backend cache library: " + error);
  }
}

// Gives up this cache's share of the writer. If no plan still holds it, the worker is drained and
// joined here; otherwise that happens when the last plan is released.
BackendRequestsCache::~BackendRequestsCache() = default;

void BackendRequestsCache::WaitForWrites() { _writer->WaitIdle(); }

void BackendRequestsCache::ClearCache() {
  // With an error code the removal does not throw, and a folder that is not there counts as no
  // error.
  std::error_code ec;
  std::filesystem::remove_all(FolderPath(), ec);
}

void BackendRequestsCache::Clear() {
  // Queued writes would bring files back after the folder is gone.
  WaitForWrites();
  _cachedRequests.clear();
  ClearCache();
}

// An entry saved by another app version counts as having no tags. A tag forgotten by Append stays
// in the list as an empty string, as in {"a", "", "c"}, so that the other tags keep their
// positions, which are their group numbers.
std::vector<std::string> BackendRequestsCache::GetSmartTagsForRequest(const std::string& url) const {
  auto it = _cachedRequests.find(url);
  if (it == _cachedRequests.end() || it->second.version != AppVersion()) return {};
  return it->second.smartTags;
}

// Turns the key table into key lists by group: {"a", 0}, {"b", 1}, {"c", 0} becomes 0: a, c and 1:
// b. The group number is the position of the group's tag in the header.
BackendRequestsCache::GroupMap BackendRequestsCache::Groups(const std::vector<std::pair<const char*, int>>& table) {
  GroupMap groups;
  for (auto& [key, group] : table) groups[group].push_back(key);
  return groups;
}

// The hooks are optional; an unset one makes the call do nothing.
void BackendRequestsCache::Track(const std::string& point) const {
  if (_hooks.trackLoadingTime) _hooks.trackLoadingTime(point);
}

void BackendRequestsCache::Error(const std::string& key) const {
  if (_hooks.sendError) _hooks.sendError(key, "");
}

std::string BackendRequestsCache::AppVersion() const { return _hooks.appVersion ? _hooks.appVersion() : std::string(); }

// Empty parts are kept so that positions still match group numbers: "a||c" gives "a", "" and "c".
// An empty header would give one empty tag, not none, so callers test for an empty header
// beforehand.
std::vector<std::string> BackendRequestsCache::SplitTags(const std::string& header) {
  std::vector<std::string> tags;
  size_t start = 0;
  for (;;) {
    size_t bar = header.find('|', start);
    tags.push_back(header.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return tags;
}

// All three values must match, so an item planned before the entry got another tag or file is not
// taken. The pointer leads into items and is good as long as that vector is unchanged.
const BackendRequestsCache::PlannedReads::Item* BackendRequestsCache::PlannedReads::Find(size_t index,
                                                                                      const std::string& fileName,
                                                                                      const std::string& tag) const {
  for (const auto& item : items)
    if (item.index == index && item.fileName == fileName && item.tag == tag) return &item;
  return nullptr;
}

// Makes the same choices as Append without acting on them, so the two must be changed together: a
// group planned here that Append takes for changed would already have filled the record from its
// old file.
std::shared_ptr<BackendRequestsCache::PlannedReads> BackendRequestsCache::Plan(const std::string& url,
                                                                              const std::string& header,
                                                                              const GroupMap& groups) const {
  if (header.empty()) return nullptr;
  auto it = _cachedRequests.find(url);
  // Another app version rewrites every group from the answer.
  if (it == _cachedRequests.end() || it->second.version != AppVersion()) return nullptr;
  const ServerResponseCache& entry = it->second;
  const std::vector<std::string> tags = SplitTags(header);
  auto reads = std::make_shared<PlannedReads>();
  const std::string folder = FolderPath() + "/";
  for (size_t i = 0; i < tags.size(); ++i) {
    // Where Append gives up, nothing after is read.
    if (i >= entry.smartTags.size() || i >= entry.dataFileNames.size() || !groups.count(static_cast<int>(i))) break;
    // A changed tag means the group comes with the answer. With "a", "b", "c" in the entry and the
    // header "a|x|c", items 0 and 2 are planned and 1 is left out.
    if (tags[i] != entry.smartTags[i]) continue;
    reads->items.push_back({i, entry.dataFileNames[i], tags[i], folder + entry.dataFileNames[i]});
  }
  if (reads->items.empty()) return nullptr;
  reads->writer = _writer;
  reads->afterWrite = _writer->Posted();
  return reads;
}

void BackendRequestsCache::WaitForWritesBefore(const PlannedReads& reads) {
  // A plan without a writer has nothing to wait for.
  if (reads.writer) reads.writer->WaitFinished(reads.afterWrite);
}

bool BackendRequestsCache::ReadGroupFile(const std::string& path, std::string& text) {
  return std::filesystem::exists(path) && engine::Folders::ReadFile(path, text);
}

// Reads the files one after another into the same record and keeps each outcome in its item, where
// Append later finds and reports a failure. It must not run as a writer job, since it could then
// wait for itself.
void BackendRequestsCache::ReadPlanned(PlannedReads& reads, const Records::RecordOps& ops, void* response) {
  WaitForWritesBefore(reads);
  for (auto& item : reads.items) {
    std::string text;
    item.read = ReadGroupFile(item.path, text);
    if (item.read) item.parsed = Records::ReadJsonWith(text, ops, response, item.error);
  }
}

namespace {

// Takes the group's members out of `all`: each key belongs to one group, so nothing reads them
// again, and a large answer is not copied member by member.
std::string GroupJson(Records::Json& all, const std::vector<std::string>& keys) {
  // Keys that are missing or null are left out, so a group with none of its keys present is stored
  // as {}.
  Records::Json group = Records::Json::object();
  for (const auto& key : keys) {
    auto it = all.find(key);
    if (it != all.end() && !it->is_null()) group[key] = std::move(*it);
  }
  return group.dump();
}

}  // namespace

// Picks where the groups are written from: the answer's bytes if given, otherwise the record. The
// lambdas refer to locals and to the response, so they must not be kept after Check returns; what
// goes on to the writer thread is the shared bytes or finished text.
void BackendRequestsCache::CheckRecord(const std::string& url, const std::string& header, bool hasEnvelope,
                                       const GroupMap& groups, const Records::RecordOps& ops, void* response,
                                       AnswerBytes answer, const PlannedReads* planned) {
  GroupSource source;
  source.answer = std::move(answer);
  source.hasEnvelope = hasEnvelope;
  // The record is turned into JSON once for all its groups, and only when one is saved.
  std::optional<Records::Json> all;
  if (!source.answer.data)
    source.fromRecord = [&ops, response, &all](const std::vector<std::string>& keys) {
      // Taken when the first group is saved. Groups filled from files after that are not in it,
      // which does no harm, as a group that is filled is not written in the same check.
      if (!all) all = ops.toJson(response);
      return GroupJson(*all, keys);
    };
  Check(url, header, hasEnvelope, groups, source, planned, [&ops, response](const std::string& fileText, std::string& error) {
    return Records::ReadJsonWith(fileText, ops, response, error);
  });
}

// An answer without an envelope neither reads nor changes the cache. Exceptions end here, reported
// and logged, so a cache failure does not reach the caller; by then Append has already saved the
// tags it got through.
void BackendRequestsCache::Check(const std::string& url, const std::string& header, bool hasEnvelope,
                                 const GroupMap& groups, GroupSource& source, const PlannedReads* planned,
                                 const GroupReader& readGroup) {
  Track("Beginning smart tag cache checking");
  try {
    const std::vector<std::string> tags = SplitTags(header);
    Logg::Log("Checking smart tag request: " + header);
    if (auto it = _cachedRequests.find(url); it != _cachedRequests.end()) {
      if (hasEnvelope) Append(it->second, tags, groups, source, planned, readGroup);
    } else if (hasEnvelope) {
      Save(url, tags, groups, source);
    }
  } catch (const std::exception& e) {
    Error("failed_check_smarttag_cache");
    Logg::LogError(std::string("Cache error: ") + e.what());
  }
  Track("End smart tag cache checking");
}

void BackendRequestsCache::Save(const std::string& url, const std::vector<std::string>& tags, const GroupMap& groups,
                                GroupSource& source) {
  Logg::Log("Cache all data");
  ServerResponseCache entry;
  entry.smartTags = tags;
  entry.version = AppVersion();
  // A tag with no group in the response type gets a name too, though no file, so that names and
  // tags stay the same length and share one index.
  for (size_t i = 0; i < tags.size(); ++i) entry.dataFileNames.push_back(engine::NewGuid());
  for (size_t i = 0; i < tags.size(); ++i) {
    auto g = groups.find(static_cast<int>(i));
    if (g != groups.end()) WriteGroup(source, entry.dataFileNames[i], g->second);
  }
  FlushGroups(source);
  // The entry is in use from here on, while its files may still be waiting in the queue. Whoever
  // reads them must first wait for the writer, as Append and ReadPlanned do.
  _cachedRequests[url] = std::move(entry);
  SaveServerRequestsLibrary();
}

// Goes through the tags by position: a changed one has its group written and its tag replaced, an
// equal one has its group read into the record. With "a", "b" in the entry and "a|x" in the
// answer, group 0 is read from its file and group 1 is written under "x". Entry tags beyond the
// answer's are left as they are.
void BackendRequestsCache::Append(ServerResponseCache& entry, const std::vector<std::string>& tags, const GroupMap& groups,
                                  GroupSource& source, const PlannedReads* planned, const GroupReader& readGroup) {
  Logg::Log("Append data");
  // Worked out once, before the loop, because the entry keeps its old version until the very end.
  const bool versionChanged = entry.version != AppVersion();
  bool changed = false;
  // Its destructor runs both at the normal end and when the loop throws. It refers to `changed`,
  // so it must be declared after it. The gathered groups are queued before the index.
  struct SaveAtEnd {
    BackendRequestsCache* self;
    GroupSource& source;
    ServerResponseCache& entry;
    bool& changed;
    bool versionChanged;
    ~SaveAtEnd() {
      // Tags handled before a failure are kept.
      if (versionChanged) {
        entry.version = self->AppVersion();
        changed = true;
      }
      self->FlushGroups(source);
      self->Track("Before library save");
      if (changed) self->SaveServerRequestsLibrary();
      self->Track("End library save");
    }
  } saveAtEnd{this, source, entry, changed, versionChanged};
  // One wait is enough for the whole loop: a group this loop writes goes to its own file, which
  // the loop does not read again.
  bool waited = false;
  const std::string folder = FolderPath() + "/";
  for (size_t i = 0; i < tags.size(); ++i) {
    Track("Process tag " + std::to_string(i));
    if (i >= entry.smartTags.size() || i >= entry.dataFileNames.size())
      throw std::runtime_error("the answer has more tags than the cache entry");
    auto g = groups.find(static_cast<int>(i));
    if (g == groups.end()) throw std::runtime_error("no cache group " + std::to_string(i) + " in the response type");
    // After a change of app version equal tags are rewritten as well. GetSmartTagsForRequest gave
    // no tags for such an entry, so the answer was asked for whole.
    if (tags[i] != entry.smartTags[i] || versionChanged) {
      Logg::Log("Cache tag " + std::to_string(i) + ": " + tags[i] + " - " + entry.smartTags[i]);
      entry.smartTags[i] = tags[i];
      // The file name is kept when the tag changes, so the new group replaces the old one and no
      // unused file is left behind.
      WriteGroup(source, entry.dataFileNames[i], g->second);
      changed = true;
      continue;
    }
    Logg::Log("Append tag " + std::to_string(i) + ": " + tags[i]);
    const std::string path = folder + entry.dataFileNames[i];
    bool read = false;
    bool parsed = false;
    std::string error;
    // ReadPlanned has already put this file into the record, so just its outcome is needed.
    // Without a matching item the file is read here.
    if (const PlannedReads::Item* done = planned ? planned->Find(i, entry.dataFileNames[i], tags[i]) : nullptr) {
      read = done->read;
      parsed = done->parsed;
      error = done->error;
    } else {
      // Read as the answers before wrote it, not as it was before their writes.
      if (!waited) _writer->WaitFinished(_writer->Posted());
      waited = true;
      std::string text;
      read = ReadGroupFile(path, text);
      parsed = read && readGroup(text, error);
    }
    if (!read) {
      Logg::LogError("Can not load request cache file: " + path);
      // Forget the tag, so the server sends this group whole next time instead of the group
      // staying empty on every later run.
      entry.smartTags[i].clear();
      changed = true;
      continue;
    }
    if (!parsed) {
      Error("failed_read_smarttag_cache_file");
      Logg::LogError("Can not load request cache file: " + path + ": " + error);
      // The file name stays in the entry, so the next answer with a different tag at this position
      // writes over the unreadable file.
      entry.smartTags[i].clear();
      changed = true;
    }
  }
}

// With the answer's bytes this only notes the group, and nothing is written until FlushGroups,
// which the caller must see to. From the record the text is made at once and queued as a job of
// its own.
void BackendRequestsCache::WriteGroup(GroupSource& source, const std::string& fileName, const std::vector<std::string>& keys) {
  if (source.answer.data) source.pending.emplace_back(fileName, keys);
  else SaveRequestTagCache(fileName, source.fromRecord(keys));
}

namespace {

// A file that could not be written must not keep an older group under the new tag: without it,
// the next run finds no file, forgets the tag and is sent the group whole.
void DropStale(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

template <class Node>
void CutMembers(const Node& object, const std::map<std::string_view, size_t>& groupOf, std::vector<std::string>& texts) {
  object.forEachMember([&](std::string_view key, const Node& value) {
    auto it = groupOf.find(key);
    if (it == groupOf.end() || value.kind() == Records::NodeKind::Null) return true;
    std::string& text = texts[it->second];
    // CutGroups starts each text as "{", so a length above 1 means that a member is already there
    // and a comma is due: "{" becomes {"a":1 and then {"a":1,"b":2.
    text += text.size() > 1 ? ",\"" : "\"";
    text.append(key);  // wire keys are plain names: nothing to escape
    text += "\":";
    text += value.rawJson();
    return true;
  });
}

template <class Node>
bool CutFrom(const Node& root, bool hasEnvelope, const std::map<std::string_view, size_t>& groupOf,
             std::vector<std::string>& texts, std::string& error) {
  if (root.kind() != Records::NodeKind::Object) {
    error = "the answer is not an object";
    return false;
  }
  if (!hasEnvelope) {
    CutMembers(root, groupOf, texts);
    return true;
  }
  bool found = false;
  // The first "response" member decides and ends the walk; if it is not an object, the cut fails.
  root.forEachMember([&](std::string_view key, const Node& value) {
    if (key != "response") return true;
    found = value.kind() == Records::NodeKind::Object;
    if (found) CutMembers(value, groupOf, texts);
    return false;
  });
  if (!found) error = "the answer has no response object";
  return found;
}

// The JSON form, cut without building a document: each member's value is taken as the answer's
// own text (a valid answer's slices are valid JSON), so nothing is parsed into a tree and
// written out again.
using simdjson::ondemand::json_type;

// Returns false so that a caller can set the reason and leave in one statement.
bool Invalid(simdjson::error_code code, std::string& error) {
  error = std::string("Invalid JSON: ") + simdjson::error_message(code);
  return false;
}

// simdjson's on-demand reader moves forward through the text, so key, type and value are taken in
// that order and each value is copied out before the next member is reached.
bool CutJsonMembers(simdjson::ondemand::object object, const std::map<std::string_view, size_t>& groupOf,
                    std::vector<std::string>& texts, std::string& error) {
  for (auto member : object) {
    simdjson::ondemand::field field;
    // An error code of zero is success, so this branch, like the ones below, is taken on an error.
    if (auto code = std::move(member).get(field)) return Invalid(code, error);
    std::string_view key;
    if (auto code = field.unescaped_key().get(key)) return Invalid(code, error);
    auto it = groupOf.find(key);
    if (it == groupOf.end()) continue;  // skipped by the walk
    simdjson::ondemand::value value = field.value();
    json_type type;
    if (auto code = value.type().get(type)) return Invalid(code, error);
    if (type == json_type::null) continue;
    std::string_view raw;
    // Objects and arrays are walked to their closing bracket to get their whole text; the raw
    // token used for scalars would cover just the opening bracket.
    if (type == json_type::object) {
      simdjson::ondemand::object inner;
      if (auto code = value.get_object().get(inner)) return Invalid(code, error);
      if (auto code = inner.raw_json().get(raw)) return Invalid(code, error);
    } else if (type == json_type::array) {
      simdjson::ondemand::array inner;
      if (auto code = value.get_array().get(inner)) return Invalid(code, error);
      if (auto code = inner.raw_json().get(raw)) return Invalid(code, error);
    } else {
      // In {"a": 5 , "b": 6} the token of "a" is "5 " with the space, and "5" is stored.
      raw = value.raw_json_token();
      // A scalar's token runs on to the next one: its trailing spaces are not part of it.
      while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\n' || raw.back() == '\r' || raw.back() == '\t'))
        raw.remove_suffix(1);
    }
    std::string& text = texts[it->second];
    text += text.size() > 1 ? ",\"" : "\"";
    text.append(key);  // wire keys are plain names: nothing to escape
    text += "\":";
    text.append(raw);
  }
  return true;
}

bool CutJson(const std::string& bytes, bool hasEnvelope, const std::map<std::string_view, size_t>& groupOf,
             std::vector<std::string>& texts, std::string& error) {
  // The document refers to the parser and to the text it reads, so the parser and the possible
  // copy are declared before it and outlive it.
  simdjson::ondemand::parser parser;
  // An answer's bytes have the parser's padding behind them (the web request keeps it): read in place.
  simdjson::padded_string_view view(bytes);
  simdjson::padded_string copy;
  // The view takes the string's spare capacity as its padding. With too little of it the parser
  // could read past the buffer, so the bytes are copied into one that has enough.
  if (view.padding() < simdjson::SIMDJSON_PADDING) {
    copy = simdjson::padded_string(bytes);
    view = simdjson::padded_string_view(copy.data(), copy.size(), copy.size() + simdjson::SIMDJSON_PADDING);
  }
  simdjson::ondemand::document document;
  simdjson::ondemand::object root;
  if (auto code = parser.iterate(view).get(document)) return Invalid(code, error);
  json_type type;
  if (auto code = document.type().get(type)) return Invalid(code, error);
  // The second test is an error code again: a root that cannot be opened is reported like one of
  // another type.
  if (type != json_type::object || document.get_object().get(root)) {
    error = "the answer is not an object";
    return false;
  }
  if (!hasEnvelope) {
    if (!CutJsonMembers(root, groupOf, texts, error)) return false;
  } else {
    bool found = false;
    // Walked to its end even after the response: a document cut short is no answer to store.
    for (auto member : root) {
      simdjson::ondemand::field field;
      std::string_view key;
      if (auto code = std::move(member).get(field)) return Invalid(code, error);
      if (auto code = field.unescaped_key().get(key)) return Invalid(code, error);
      // Members after the response are passed over, a second "response" among them, but an error
      // met while walking them still fails the cut.
      if (found || key != "response") continue;
      simdjson::ondemand::object response;
      if (field.value().get_object().get(response)) {
        error = "the answer has no response object";
        return false;
      }
      if (!CutJsonMembers(response, groupOf, texts, error)) return false;
      found = true;
    }
    if (!found) {
      error = "the answer has no response object";
      return false;
    }
  }
  return true;
}

}  // namespace

// Each text belongs to the group at the same index. Groups {a, c} and {b} with
// {"response":{"a":1,"b":2,"c":null}} give {"a":1} and {"b":2}. On false the texts may be half
// built and must not be used. It uses no member of the cache, so the writer thread can run it.
bool BackendRequestsCache::CutGroups(const std::string& bytes, bool msgPack, bool hasEnvelope,
                                     const std::vector<std::vector<std::string>>& groups, std::vector<std::string>& texts,
                                     std::string& error) {
  // The keys are views into `groups`, which must outlive the map. A key listed twice stays with
  // its first group.
  std::map<std::string_view, size_t> groupOf;
  for (size_t g = 0; g < groups.size(); ++g)
    for (const auto& key : groups[g]) groupOf.emplace(key, g);
  // The closing brace is added after a successful cut, so a group with no members in the answer
  // ends as {}.
  texts.assign(groups.size(), "{");
  bool read = false;
  try {
    Records::MsgPackNode root;
    std::string openError;
    // An answer asked for as MessagePack may still come as JSON: the reader falls back the same way.
    if (msgPack && Records::OpenMsgPack(bytes.data(), bytes.size(), root, openError) &&
        root.kind() == Records::NodeKind::Object) {
      read = CutFrom(root, hasEnvelope, groupOf, texts, error);
    } else {
      read = CutJson(bytes, hasEnvelope, groupOf, texts, error);
    }
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  if (!read) return false;
  for (auto& text : texts) text += '}';
  return true;
}

// Queues one job for all gathered groups, so the answer is read through once however many there
// are. The job shares ownership of the bytes, which keeps them until it has run.
void BackendRequestsCache::FlushGroups(GroupSource& source) {
  if (source.pending.empty()) return;
  std::vector<std::string> paths;
  std::vector<std::vector<std::string>> keys;
  // Asked once: finding the folder goes through the platform's standard locations each time.
  const std::string folder = FolderPath() + "/";
  for (auto& [fileName, groupKeys] : source.pending) {
    paths.push_back(folder + fileName);
    keys.push_back(std::move(groupKeys));
  }
  // The key lists were moved out above; clearing makes a second call do nothing.
  source.pending.clear();
  // Copied so that the job needs no pointer to the cache: a plan can keep the writer running after
  // the cache is gone.
  auto sendError = _hooks.sendError;
  _writer->Post([paths = std::move(paths), keys = std::move(keys), answer = source.answer,
                 hasEnvelope = source.hasEnvelope, sendError] {
    std::vector<std::string> texts;
    std::string error;
    if (!CutGroups(*answer.data, answer.msgPack, hasEnvelope, keys, texts, error)) {
      // No group could be cut, so every file of the job goes: the index is about to name them
      // under their new tags.
      for (const auto& path : paths) DropStale(path);
      Logg::LogError("Failed to save cache files: " + error);
      if (sendError) MainThread::Execute([sendError] { sendError("failed_write_smarttag_cache", ""); });
      return;
    }
    for (size_t i = 0; i < paths.size(); ++i) {
      // One file that fails does not stop the others from being written.
      if (engine::Folders::WriteFileAtomically(paths[i], texts[i], &error)) continue;
      DropStale(paths[i]);
      Logg::LogError("Failed to save cache file: " + paths[i] + ": " + error);
      if (sendError) MainThread::Execute([sendError] { sendError("failed_write_smarttag_cache", ""); });
    }
  });
}

// The text is complete before it is queued, so the record may change or go away once this returns.
void BackendRequestsCache::SaveRequestTagCache(const std::string& fileName, std::string text) {
  const std::string path = FolderPath() + "/" + fileName;
  auto sendError = _hooks.sendError;
  _writer->Post([path, text = std::move(text), sendError] {
    std::string error;
    if (!engine::Folders::WriteFileAtomically(path, text, &error)) {
      DropStale(path);
      Logg::LogError("Failed to save cache file: " + path + ": " + error);
      // The statistics belong to the main thread.
      if (sendError) MainThread::Execute([sendError] { sendError("failed_write_smarttag_cache", ""); });
    }
  });
}

// Writes the whole index, not just the changed entry. Each text is a snapshot of the map at this
// call, and since jobs run in order the newest one is written last.
void BackendRequestsCache::SaveServerRequestsLibrary() {
  // The text is made here, on the main thread; the worker only writes it.
  std::string text = Records::ValueToJson(_cachedRequests).dump();
  const size_t count = _cachedRequests.size();
  const std::string path = FolderPath() + "/" + kLibraryName;
  _writer->Post([path, text = std::move(text), count] {
    Logg::Log("Saving smart tags cache library: " + std::to_string(count) + " requests");
    std::string error;
    if (!engine::Folders::WriteFileAtomically(path, text, &error))
      Logg::LogError("Failed to save backend cache library: " + error);
  });
}

}  // namespace Vorl::Network

namespace Vorl::Network {

VORL_RECORD_IMPL(BackendRequestsCache::ServerResponseCache)

}  // namespace Vorl::Network
