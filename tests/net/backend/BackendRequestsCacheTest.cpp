/*
 * Tests a disk cache that keeps server answers in parts. A record type sorts its fields into
 * numbered groups, and the server sends one tag for each, as in "t0|t1|t2|t3".
 * CheckServerRequestCache compares these tags with the stored ones, writes the groups whose tag
 * changed and fills the others into the record from their files. PlanReads and ReadPlanned do that
 * reading earlier on another thread and hand the outcome to the check. Writes are queued, so
 * WaitForWrites comes before any look at the folder. The last fixture runs the same exchange
 * through the backend client.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "core/utils/common/MainThread.h"
#include "engine/device/Folders.h"
#include "net/backend/BackendRequestsCache.h"
#include "net/backend/BackendTestSupport.h"
#include "support/TestSupport.h"
#include "core/mapping/RecordImpl.h"

namespace cache_test {
// Four groups with one field each, so every group can be changed or left out by itself. The
// optional in group 2 tells "absent" from zero.
struct Options {
  int a = 0;        // group 0
  std::string b;    // group 1
  std::optional<int> c;  // group 2
  int d = 0;        // group 3
  int untagged = 0;
  // The number is the position of the group's tag in the header, so with "t0|t1b|t2|t3" the second
  // tag belongs to b. The list is a static local, so the returned reference stays valid.
  static const std::vector<std::pair<const char*, int>>& SmartTagGroups() {
    static const std::vector<std::pair<const char*, int>> groups{{"a", 0}, {"b", 1}, {"c", 2}, {"d", 3}};
    return groups;
  }
};
VORL_RECORD(Options, VORL_FIELD(a), VORL_FIELD(b), VORL_FIELD(c), VORL_FIELD(d), VORL_FIELD(untagged))

class TaggedGetRequest : public Vorl::Network::ServerRequestBase {
 public:
  VORL_REQUEST("api/test/tagged", Get, None)
};
VORL_RECORD_DERIVED(TaggedGetRequest, Vorl::Network::ServerRequestBase)

struct TaggedResponse : Vorl::Network::ServerResponseBase {
  int a = 0;       // group 0
  std::string b;   // group 1
  static const std::vector<std::pair<const char*, int>>& SmartTagGroups() {
    static const std::vector<std::pair<const char*, int>> groups{{"a", 0}, {"b", 1}};
    return groups;
  }
};
VORL_RECORD_DERIVED(TaggedResponse, Vorl::Network::ServerResponseBase, VORL_FIELD(a), VORL_FIELD(b))

// The same answer asked for as MessagePack.
class PackedTaggedGetRequest : public Vorl::Network::ServerRequestBase {
 public:
  VORL_REQUEST("api/test/packed", Get, None)
};
VORL_RECORD_DERIVED(PackedTaggedGetRequest, Vorl::Network::ServerRequestBase)

struct PackedTaggedResponse : TaggedResponse {
  // The grouping is inherited from TaggedResponse; only the wire format asked for differs. The
  // test that uses this type also turns on enableMsgPack in the settings.
  static constexpr bool kMsgPack = true;
};
VORL_RECORD_DERIVED(PackedTaggedResponse, TaggedResponse)

// A catalogue large enough for its group file to be read on the reader's threads.
struct Entry {
  int id = 0;
  std::string name;
};
VORL_RECORD(Entry, VORL_FIELD(id), VORL_FIELD(name))

struct Catalogue {
  std::vector<Entry> entries;  // group 0
  std::string title;           // group 1
  static const std::vector<std::pair<const char*, int>>& SmartTagGroups() {
    static const std::vector<std::pair<const char*, int>> groups{{"entries", 0}, {"title", 1}};
    return groups;
  }
};
VORL_RECORD(Catalogue, VORL_FIELD(entries), VORL_FIELD(title))

VORL_RECORD_IMPL(Options, TaggedGetRequest, TaggedResponse, PackedTaggedGetRequest, PackedTaggedResponse, Entry, Catalogue)
}  // namespace cache_test

using cache_test::Options;
using Vorl::Network::BackendRequestsCache;

namespace {

class CacheTest : public vorltest::EngineTest {
 protected:
  // The cache folder outlives a test: each starts and ends without one.
  void SetUp() override {
    EngineTest::SetUp();
    BackendRequestsCache::ClearCache();
  }
  void TearDown() override {
    BackendRequestsCache::ClearCache();
    EngineTest::TearDown();
  }
  // Read through the hook at each call, so a test can change it halfway to act as an updated app
  // on the same cache.
  std::string version = "1.0";
  std::vector<std::string> errors;
  // A new instance takes its index from the disk, so calling this again in a test stands for the
  // next run of the app. The hooks capture the fixture, which outlives the returned cache.
  std::unique_ptr<BackendRequestsCache> Make() {
    BackendRequestsCache::Hooks hooks;
    hooks.appVersion = [this] { return version; };
    hooks.sendError = [this](const std::string& k, const std::string&) { errors.push_back(k); };
    return std::make_unique<BackendRequestsCache>(hooks);
  }
  // The whole address, query included, is the key of an entry: with "&y=2" appended it counts as
  // never cached.
  const std::string url = "http://server/api/options/get?x=1";
};

TEST_F(CacheTest, FirstTaggedAnswerSavesGroupsAndUnchangedGroupsComeFromDisk) {
  auto cache = Make();
  EXPECT_TRUE(cache->GetSmartTagsForRequest(url).empty());
  Options first{1, "one", std::nullopt, 4, 5};
  cache->CheckServerRequestCache(url, "t0|t1|t2|t3", true, first);
  // Without this, the entry could be known while its files are still waiting in the queue.
  cache->WaitForWrites();
  EXPECT_EQ(cache->GetSmartTagsForRequest(url), (std::vector<std::string>{"t0", "t1", "t2", "t3"}));
  const auto entry = cache->entries().at(url);
  // One file for each tag, at the same index.
  ASSERT_EQ(entry.dataFileNames.size(), 4u);

  // A new run reads the index; only the second tag changed.
  cache = Make();
  EXPECT_EQ(cache->GetSmartTagsForRequest(url).size(), 4u);
  Options second{0, "two", 9, 0, 0};  // the server leaves out unchanged groups
  cache->CheckServerRequestCache(url, "t0|t1b|t2|t3", true, second);
  cache->WaitForWrites();
  EXPECT_EQ(second.a, 1);      // from group 0's file
  EXPECT_EQ(second.b, "two");  // changed group: the answer's value, written anew
  // The file wins only for groups with an unchanged tag and only for values it holds: c was absent
  // when group 2 was stored, so reading it back leaves the 9 alone.
  EXPECT_EQ(second.c, 9);      // absent values were not stored, so the answer's value stays
  EXPECT_EQ(second.d, 4);
  EXPECT_EQ(cache->GetSmartTagsForRequest(url)[1], "t1b");
  EXPECT_TRUE(errors.empty());
}

TEST_F(CacheTest, ClearForgetsTheIndexWithTheFiles) {
  auto cache = Make();
  Options o{1, "x", 3, 4, 0};
  cache->CheckServerRequestCache(url, "t0|t1|t2|t3", true, o);
  // Called with no wait before it on purpose: writes still queued must not bring the folder back
  // after it was deleted.
  cache->Clear();
  EXPECT_TRUE(cache->GetSmartTagsForRequest(url).empty()) << "no tags for groups that are gone";
  EXPECT_FALSE(std::filesystem::exists(BackendRequestsCache::FolderPath())) << "queued writes ran before the delete";
  // The next answer is saved afresh, as on a first run.
  Options whole{2, "y", 5, 6, 0};
  // The same tags as before the clear. If the index still knew them, the groups would count as
  // unchanged and be looked up in files that no longer exist.
  cache->CheckServerRequestCache(url, "t0|t1|t2|t3", true, whole);
  cache->WaitForWrites();
  EXPECT_EQ(whole.a, 2);
  // Asks a new instance, so the tags must have reached the index on disk.
  EXPECT_EQ(Make()->GetSmartTagsForRequest(url).size(), 4u);
  EXPECT_TRUE(errors.empty());
}

TEST_F(CacheTest, NoHeaderNoEnvelopeAndVersionChange) {
  auto cache = Make();
  Options o{1, "x", 3, 4, 0};
  cache->CheckServerRequestCache(url, "", true, o);
  // The third argument says whether the answer came in its envelope. Without one nothing is
  // stored, just as with an empty header.
  cache->CheckServerRequestCache(url, "t0|t1|t2|t3", false, o);
  EXPECT_TRUE(cache->entries().empty());
  cache->CheckServerRequestCache(url, "t0|t1|t2|t3", true, o);
  cache->WaitForWrites();
  version = "2.0";
  EXPECT_TRUE(cache->GetSmartTagsForRequest(url).empty());  // tags of another version are not sent
  Options fresh{7, "y", 1, 2, 0};
  // The tags equal the stored ones, but the stored version is "1.0", so they prove nothing: a
  // stays 7 and is not overwritten with the stored 1.
  cache->CheckServerRequestCache(url, "t0|t1|t2|t3", true, fresh);
  cache->WaitForWrites();
  EXPECT_EQ(fresh.a, 7);  // every group rewritten from the answer, none restored
  EXPECT_EQ(cache->GetSmartTagsForRequest(url).size(), 4u);
}

TEST_F(CacheTest, MissingGroupFileKeepsServerValuesAndForgetsItsTag) {
  auto cache = Make();
  Options o{1, "x", 3, 4, 0};
  cache->CheckServerRequestCache(url, "t0|t1|t2|t3", true, o);
  cache->WaitForWrites();
  const std::string file = BackendRequestsCache::FolderPath() + "/" + cache->entries().at(url).dataFileNames[0];
  std::filesystem::remove(file);
  vorltest::LogCapture log;
  // The 42 stands for whatever the record held before the check. With no file to read, it has to
  // stay.
  Options next{42, "", std::nullopt, 0, 0};
  cache->CheckServerRequestCache(url, "t0|t1|t2|t3", true, next);
  cache->WaitForWrites();
  EXPECT_EQ(next.a, 42);
  EXPECT_TRUE(log.Contains("Can not load request cache file"));
  // The tag is emptied and not removed, so the tags behind it keep their positions and still match
  // their groups.
  EXPECT_EQ(cache->GetSmartTagsForRequest(url)[0], "");  // the server will send group 0 whole again
  cache = Make();
  EXPECT_EQ(cache->GetSmartTagsForRequest(url)[0], "");  // and the index on disk says so too
}

TEST_F(CacheTest, DamagedIndexAndTooManyTagsAreReportedNotFatal) {
  // "library" is the index inside the cache folder; its JSON is cut off here, so it cannot be
  // parsed.
  ASSERT_TRUE(engine::Folders::WriteFileAtomically(BackendRequestsCache::FolderPath() + "/library", "{\"cut short"));
  auto cache = Make();
  EXPECT_TRUE(cache->entries().empty());
  // Exactly one error, and the cache goes on with an empty index.
  EXPECT_EQ(errors, (std::vector<std::string>{"failed_read_smarttag_cache"}));
  Options o{};
  cache->CheckServerRequestCache(url, "a|b", true, o);
  // The entry was just stored with two tags, so the third one has no group to be compared with.
  // This is reported as an error and does not read past the end.
  cache->CheckServerRequestCache(url, "a|b|c", true, o);
  EXPECT_EQ(errors.back(), "failed_check_smarttag_cache");
}

// What the check after an answer would read from the files, planned when the answer arrives.
TEST_F(CacheTest, ReadsArePlannedForUnchangedGroupsOfTheCurrentVersionOnly) {
  auto cache = Make();
  Options o{1, "x", 3, 4, 0};
  cache->CheckServerRequestCache(url, "t0|t1|t2|t3", true, o);
  cache->WaitForWrites();
  // Each row asks against the same stored entry, "t0|t1|t2|t3" from version "1.0".
  struct Row {
    const char* name;
    std::string url;
    std::string header;
    std::string version;
    // With "t0|t1b|t2|t3b" tags 0 and 2 match, so those two groups are read; the changed ones are
    // written from the answer later.
    std::vector<size_t> planned;  // empty: no plan at all
  };
  const Row rows[] = {
      {"nothing changed", url, "t0|t1|t2|t3", "1.0", {0, 1, 2, 3}},
      {"changed groups are written, not read", url, "t0|t1b|t2|t3b", "1.0", {0, 2}},
      {"every group changed", url, "u0|u1|u2|u3", "1.0", {}},
      {"no header", url, "", "1.0", {}},
      {"another app version rewrites every group", url, "t0|t1|t2|t3", "2.0", {}},
      {"an address never cached", url + "&y=2", "t0|t1|t2|t3", "1.0", {}},
      {"more tags than the entry: read up to where the check stops", url, "t0|t1|t2|t3|t4", "1.0", {0, 1, 2, 3}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    version = row.version;
    auto planned = cache->PlanReads<Options>(row.url, row.header);
    if (row.planned.empty()) {
      // With nothing to read the result is null and not a plan with an empty list, so callers have
      // to test it before use.
      EXPECT_FALSE(planned);
      continue;
    }
    ASSERT_TRUE(planned);
    std::vector<size_t> indices;
    for (const auto& item : planned->items) indices.push_back(item.index);
    EXPECT_EQ(indices, row.planned);
  }
}

TEST_F(CacheTest, PlannedReadsFillTheRecordOffTheMainThreadAndTheCheckTakesTheirOutcome) {
  auto cache = Make();
  Options first{1, "one", 3, 4, 0};
  cache->CheckServerRequestCache(url, "t0|t1|t2|t3", true, first);
  cache->WaitForWrites();
  // A copy of the names, because the check further down may change the entry.
  const auto files = cache->entries().at(url).dataFileNames;
  auto path = [](const std::string& file) { return BackendRequestsCache::FolderPath() + "/" + file; };
  std::filesystem::remove(path(files[0]));  // gone before the read: the check must hear of it

  Options next{42, "", std::nullopt, 0, 0};  // group 0's value as the answer had it
  auto planned = cache->PlanReads<Options>(url, "t0|t1|t2|t3");
  ASSERT_TRUE(planned);
  // Joined at once: the point is that the read works on a thread other than the main one, not that
  // the two run side by side.
  std::thread([&] { BackendRequestsCache::ReadPlanned(*planned, next); }).join();
  EXPECT_EQ(next.b, "one");
  EXPECT_EQ(next.d, 4);
  // The check reads nothing itself: with every file gone now, the values read before stay.
  for (const auto& file : files) std::filesystem::remove(path(file));
  vorltest::LogCapture log;
  // The empty braces mean that no answer bytes are given; the last argument carries what
  // ReadPlanned found, including its failure for group 0.
  cache->CheckServerRequestCache(url, "t0|t1|t2|t3", true, next, {}, planned.get());
  cache->WaitForWrites();
  // The read of group 0 failed, so the answer's own value is kept.
  EXPECT_EQ(next.a, 42);
  EXPECT_EQ(next.b, "one");
  EXPECT_EQ(next.c, 3);
  EXPECT_EQ(next.d, 4);
  EXPECT_TRUE(log.Contains("Can not load request cache file: " + path(files[0])));
  // This file is gone as well, but only since the planned read, so a complaint about it would mean
  // that the check had opened it again.
  EXPECT_FALSE(log.Contains("Can not load request cache file: " + path(files[1])));
  // Only the group whose read failed loses its tag; deleting the other files afterwards goes
  // unnoticed.
  EXPECT_EQ(cache->GetSmartTagsForRequest(url), (std::vector<std::string>{"", "t1", "t2", "t3"}));
  EXPECT_TRUE(errors.empty());
}

// A large group file is read on the reader's threads; the record and the error are those of the
// read on one thread, a damaged file included.
TEST_F(CacheTest, ALargeGroupIsReadOnTheReadersThreadsAsOnOne) {
  // The switch is global, which is why the guard below turns it off again in its destructor: a
  // failing ASSERT leaves the test by an early return.
  Vorl::Records::detail::SpreadReadsForTests(true);
  struct Restore {
    ~Restore() { Vorl::Records::detail::SpreadReadsForTests(false); }
  } restore;
  auto cache = Make();
  cache_test::Catalogue first;
  // An entry takes at least 32 characters of JSON, so 4000 of them come to more than 128,000, well
  // over the 64 KiB (65,536 bytes) checked below.
  for (int i = 0; i < 4000; ++i) first.entries.push_back({i, "entry number " + std::to_string(i)});
  first.title = "all";
  cache->CheckServerRequestCache(url, "t0|t1", true, first);
  cache->WaitForWrites();
  const std::string file = BackendRequestsCache::FolderPath() + "/" + cache->entries().at(url).dataFileNames[0];
  std::string text;
  ASSERT_TRUE(engine::Folders::ReadFile(file, text));
  ASSERT_GT(text.size(), 64u << 10) << "large enough to be spread";

  // Plans anew on each call, since a plan also holds the outcome of its read. Returns the error of
  // group 0, the large one, which is empty when the read succeeded.
  auto readBack = [&](cache_test::Catalogue& into) {
    auto planned = cache->PlanReads<cache_test::Catalogue>(url, "t0|t1");
    EXPECT_TRUE(planned);
    if (!planned) return std::string("not planned");
    std::thread([&] { BackendRequestsCache::ReadPlanned(*planned, into); }).join();
    return planned->items.at(0).error;
  };
  // The counters run for the whole process, so only the difference from here on says something
  // about this read.
  const size_t piecesBefore = Vorl::Records::detail::SpreadPiecesForTests();
  const size_t textsBefore = Vorl::Records::detail::TextsParsedInPiecesForTests();
  cache_test::Catalogue next;
  EXPECT_EQ(readBack(next), "");
  EXPECT_GT(Vorl::Records::detail::SpreadPiecesForTests(), piecesBefore);
  // Exactly one more text was parsed in pieces: the entries. The short title in group 1 is read in
  // the ordinary way.
  EXPECT_EQ(Vorl::Records::detail::TextsParsedInPiecesForTests(), textsBefore + 1);
  ASSERT_EQ(next.entries.size(), first.entries.size());
  for (size_t i = 0; i < first.entries.size(); ++i) {
    ASSERT_EQ(next.entries[i].id, first.entries[i].id) << i;
    ASSERT_EQ(next.entries[i].name, first.entries[i].name) << i;
  }
  EXPECT_EQ(next.title, "all");

  // Two entries far apart made wrong: the first error is the one the one-thread read meets first.
  const std::string late = "\"id\":3900,", early = "\"id\":100,";
  ASSERT_NE(text.find(late), std::string::npos);
  // The comma at the end of the searched text matters: without it "id":100 would also match the
  // start of 1000.
  text.replace(text.find(late), late.size(), "\"id\":\"late\",");
  text.replace(text.find(early), early.size(), "\"id\":[],");
  // Written back under the same name while the tags stay the same, so the next plan reads the
  // damaged text.
  ASSERT_TRUE(engine::Folders::WriteFileAtomically(file, text));
  cache_test::Catalogue alone, spread;
  std::string aloneError;
  EXPECT_FALSE(Vorl::Records::ReadJson(text, alone, aloneError));  // on this thread alone
  EXPECT_EQ(readBack(spread), aloneError);
  // Entry 100 comes before 3900 in the text, so its error must be reported even if the piece with
  // 3900 finishes sooner.
  EXPECT_NE(aloneError.find("[100]"), std::string::npos) << aloneError;
  ASSERT_EQ(spread.entries.size(), alone.entries.size());
  // A failed read still leaves a partly filled record, and that too must not depend on how the
  // text was split.
  for (size_t i = 0; i < alone.entries.size(); ++i) ASSERT_EQ(spread.entries[i].id, alone.entries[i].id) << i;
}

TEST_F(CacheTest, AGroupIsReadAsTheAnswerBeforeWroteIt) {
  auto cache = Make();
  Options first{1, "one", 3, 4, 0};
  cache->CheckServerRequestCache(url, "t0|t1|t2|t3", true, first);
  Options second{0, "two", std::nullopt, 0, 0};  // group 1 changed; the first answer's files may still be queued
  // No WaitForWrites in between: the check has to see the first answer's groups even if their
  // files are still in the queue.
  cache->CheckServerRequestCache(url, "t0|t1b|t2|t3", true, second);
  EXPECT_EQ(second.a, 1);
  EXPECT_EQ(second.d, 4);
  // Group 1's new file may not be written yet when the next answer is read.
  auto planned = cache->PlanReads<Options>(url, "t0|t1b|t2|t3");
  ASSERT_TRUE(planned);
  Options third{};
  std::thread([&] { BackendRequestsCache::ReadPlanned(*planned, third); }).join();
  cache->CheckServerRequestCache(url, "t0|t1b|t2|t3", true, third, {}, planned.get());
  EXPECT_EQ(third.a, 1);
  // "two" and not "one": the plan must read the file the second answer wrote, not the older one of
  // the same group.
  EXPECT_EQ(third.b, "two");
  // The second answer had no c, so this value was carried over from the first answer's file.
  EXPECT_EQ(third.c, 3);
  EXPECT_TRUE(errors.empty());
}

// The groups an answer's bytes hold, cut as they came: what the writer thread stores.
TEST(CacheCutGroupsTest, GroupsComeFromTheAnswerBytesInEitherForm) {
  // Field names listed by group number: a and c share group 0. "other" is in no group and must not
  // show up in the result.
  const std::vector<std::vector<std::string>> groups = {{"a", "c"}, {"b"}, {"d"}};
  // The escaped quote and the nested values make sure that the end of a member is found by real
  // parsing and not by looking for the next quote or brace.
  const nlohmann::json response = {{"a", 1}, {"b", {{"x", "y\"z"}, {"n", {1, 2}}}}, {"c", nullptr}, {"other", 5}};
  const nlohmann::json envelope = {{"response", response}, {"status", {{"code", 0}}}};
  const auto packed = nlohmann::json::to_msgpack(envelope);
  const std::string packedBytes(packed.begin(), packed.end());
  struct Row {
    const char* name;
    std::string bytes;
    // Says what was asked for, not what came: JSON bytes with this flag set must still be
    // recognised as JSON.
    bool msgPack;
    bool hasEnvelope;
    bool ok;
  };
  const Row rows[] = {
      {"JSON in its envelope", envelope.dump(), false, true, true},
      {"MessagePack in its envelope", packedBytes, true, true, true},
      {"MessagePack asked for, JSON came", envelope.dump(), true, true, true},
      {"no envelope", response.dump(), false, false, true},
      {"JSON spaced as a server may write it",
       "{ \"response\" : { \"a\" : 1 ,\n \"b\" : { \"x\" : \"y\\\"z\" , \"n\" : [ 1, 2 ] } , \"c\" : null , \"other\" : 5 } ,"
       " \"status\" : { \"code\" : 0 } }",
       false, true, true},
      {"cut short", envelope.dump().substr(0, 20), false, true, false},
      {"cut short after the response", R"({"response":{"a":1,"b":{}})", false, true, false},
      {"response not an object", R"({"response":[1],"status":{}})", false, true, false},
      {"no response object", R"({"status":{}})", false, true, false},
      {"not an object", "[1,2]", true, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> texts;
    std::string error;
    // All input that fails must also give a reason. That includes an envelope that breaks off
    // after a complete response object, since such an answer did not arrive whole.
    ASSERT_EQ(BackendRequestsCache::CutGroups(row.bytes, row.msgPack, row.hasEnvelope, groups, texts, error), row.ok) << error;
    if (!row.ok) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], R"({"a":1})") << "a null member is left out";
    // Compared after parsing, because the group may keep the spacing of the server's own text.
    EXPECT_EQ(nlohmann::json::parse(texts[1]), nlohmann::json({{"b", response["b"]}}));
    // A group with no members still yields an object, so there is one text for each group and the
    // indices stay aligned.
    EXPECT_EQ(texts[2], "{}") << "a group the answer left out";
  }
}

TEST_F(CacheTest, GroupsSavedFromTheAnswerBytesReadBackAndAFailedCutLeavesNoStaleFile) {
  // The writer thread passes its errors on to the main thread, so this has to be set up before the
  // failed save below.
  MainThread::instance()->Init();
  // The bytes are held by a shared pointer, so they stay alive for the queued write after this
  // call has returned. The false says they are not MessagePack.
  auto bytes = [](const nlohmann::json& response) {
    return BackendRequestsCache::AnswerBytes{std::make_shared<const std::string>(nlohmann::json{{"response", response}}.dump()), false};
  };
  auto cache = Make();
  Options first{1, "one", 3, 4, 0};
  cache->CheckServerRequestCache(url, "t0|t1|t2|t3", true, first, bytes({{"a", 1}, {"b", "one"}, {"c", 3}, {"d", 4}}));
  cache->WaitForWrites();

  Options second{};  // every group left out: all four come from the files
  // The tags are unchanged and the response is empty, so all four values below can come only from
  // the files.
  cache->CheckServerRequestCache(url, "t0|t1|t2|t3", true, second, bytes(nlohmann::json::object()));
  EXPECT_EQ(second.a, 1);
  EXPECT_EQ(second.b, "one");
  EXPECT_EQ(second.c, 3);
  EXPECT_EQ(second.d, 4);

  // Group 1 changed, but its bytes do not read: its old file must not stand for the new tag.
  vorltest::LogCapture log;
  Options third{0, "two", std::nullopt, 0, 0};
  // The record was read as "two", but the bytes to be stored break off after "b". The group is cut
  // from the bytes, so saving it must fail.
  cache->CheckServerRequestCache(url, "t0|t1b|t2|t3", true, third,
                                 {std::make_shared<const std::string>("{\"response\":{\"b\":"), false});
  cache->WaitForWrites();
  EXPECT_TRUE(log.Contains("Failed to save cache files"));
  Step();  // the error reaches the statistics on the main thread
  EXPECT_EQ(errors, (std::vector<std::string>{"failed_write_smarttag_cache"}));
  Options fourth{};
  cache->CheckServerRequestCache(url, "t0|t1b|t2|t3", true, fourth, bytes(nlohmann::json::object()));
  // An empty b is right here: "one" would be the old group passed off as the content of tag t1b.
  EXPECT_EQ(fourth.b, "") << "no stale group";
  EXPECT_EQ(fourth.a, 1);
  EXPECT_EQ(cache->GetSmartTagsForRequest(url)[1], "") << "the server will send group 1 whole again";
}

// The whole road through the backend client: tags from an answer travel with the next request, a
// group the server leaves out comes from the cache, and another app version sends no tags.
class CacheFlowTest : public backend_test::BackendTest {
 protected:
  void SetUp() override {
    // Cleared before the base class sets up the backend, so the client starts without entries from
    // an earlier test.
    BackendRequestsCache::ClearCache();
    BackendTest::SetUp();
    Vorl::Network::SessionEnvironment env;
    // Looks at the member on each call, so assigning to version takes effect with the next
    // request.
    env.versionCurrent = [this] { return version; };
    backend->SetupSessionDependencies(env);
  }
  void TearDown() override {
    BackendTest::TearDown();
    // Deleted only after the base class has torn down, so a backend still at work cannot leave
    // files for the next test.
    BackendRequestsCache::ClearCache();
  }
  // The tags go into the smartetag header. The test itself decides which groups are left out; the
  // server does not compare tags.
  void Answer(const nlohmann::json& response, const std::string& tags) {
    auto answer = sandbox::Answer::Envelope(response);
    answer.headers.emplace_back("smartetag", tags);
    server.SetAnswer("api/test/tagged", answer);
  }
  void PackedAnswer(const nlohmann::json& response, const std::string& tags) {
    auto answer = sandbox::Answer::MsgPack({{"response", response}, {"status", sandbox::Answer::DefaultStatus()}});
    answer.headers.emplace_back("smartetag", tags);
    server.SetAnswer("api/test/packed", answer);
  }
  // Waits for the writes, so the next request finds both the tags and the files of this answer.
  std::shared_ptr<cache_test::TaggedResponse> Request() {
    auto state = Send<cache_test::TaggedResponse>(cache_test::TaggedGetRequest{});
    EXPECT_TRUE(state->isSuccess()) << state->error();
    backend->requestsCache().WaitForWrites();
    return state->result();
  }
  // What the client sent with its latest request, not what the server answered; empty when no tags
  // went along.
  std::string SentTags() const { return server.LastRequest("api/test/tagged")->Header("smartetag"); }
  std::string version = "1.0";
};

TEST_F(CacheFlowTest, TagsTravelLeftOutGroupsComeFromTheCacheAndANewVersionSendsNone) {
  Answer({{"success", true}, {"a", 1}, {"b", "one"}}, "ta|tb");
  Request();
  EXPECT_EQ(SentTags(), "");

  Answer({{"success", true}, {"b", "two"}}, "ta|tb2");  // group 0 unchanged: left out
  auto second = Request();
  EXPECT_EQ(SentTags(), "ta|tb");
  ASSERT_TRUE(second);
  // The server sent no a, so the 1 was read from the first answer's file.
  EXPECT_EQ(second->a, 1);
  EXPECT_EQ(second->b, "two");

  version = "2.0";  // an app update: the stored groups are not trusted any more
  Answer({{"success", true}, {"a", 5}, {"b", "three"}}, "ta|tb3");
  auto third = Request();
  EXPECT_EQ(SentTags(), "");
  ASSERT_TRUE(third);
  // The 5 replaces the stored 1 even though tag "ta" is the same, since the entry belongs to the
  // older version.
  EXPECT_EQ(third->a, 5);
  // Sent once more only to see the tags: the answer above was stored under "2.0", so its tags
  // travel again.
  Request();
  EXPECT_EQ(SentTags(), "ta|tb3");
}

TEST_F(CacheFlowTest, AMessagePackAnswerIsStoredAndFillsTheGroupsLeftOutNextTime) {
  settings->enableMsgPack = true;
  PackedAnswer({{"success", true}, {"a", 7}, {"b", "packed"}}, "pa|pb");
  auto first = Send<cache_test::PackedTaggedResponse>(cache_test::PackedTaggedGetRequest{});
  ASSERT_TRUE(first->isSuccess()) << first->error();
  backend->requestsCache().WaitForWrites();
  // Without members for a and b, the values checked below have to come from the cache, which shows
  // that groups cut from a MessagePack answer can be read back.
  PackedAnswer({{"success", true}}, "pa|pb");  // nothing changed: both groups left out
  auto second = Send<cache_test::PackedTaggedResponse>(cache_test::PackedTaggedGetRequest{});
  ASSERT_TRUE(second->isSuccess()) << second->error();
  EXPECT_EQ(server.LastRequest("api/test/packed")->Header("smartetag"), "pa|pb");
  EXPECT_EQ(second->result()->a, 7);
  EXPECT_EQ(second->result()->b, "packed");
}

}  // namespace
