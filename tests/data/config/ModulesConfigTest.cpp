/*
 * Checks the registry that turns a list of module entries into switched-on flags and typed
 * records, along with the read-ahead that parses parameters before the list is applied. An entry
 * names a module by key, UpdateModules applies it to that module's container, and the tests then
 * look at the flag, the record and the error log. The registry is a single shared instance, so the
 * fixture resets it around each test. The read-ahead tests hold the queued work back and run it at
 * chosen moments to cover both orders of reading and applying. Two plain tests at the end cover
 * image buckets and placeholder replacement.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/config/ModuleConfigStandIns.h"
#include "data/config/ModulesConfig.h"
#include "net/records/PathTemplateRecords.h"
#include "data/config/PetsConfig.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl::Config;
using Vorl::PetsConfig;

Module Entry(const std::string& type, bool enabled, const std::string& parameters) {
  return Module{type, enabled, {parameters}};
}

// The instance outlives a single test, so it is cleared on both sides: before, in case something
// else left modules switched on, and after, so no record leaks into later tests. Setup runs for
// each test and relies on a repeated call registering nothing new.
class ModulesConfigTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    modules.Setup();
    modules.Reset();
  }
  void TearDown() override {
    modules.Reset();
    EngineTest::TearDown();
  }
  ModulesConfig& modules = ModulesConfig::instance();
};

TEST_F(ModulesConfigTest, RegistersEveryKeyOnceInOrder) {
  const auto keys = modules.keys();
  // Fatal because the checks below use front(), back() and index 44, which counts from zero and so
  // is the 45th key. Adding, removing or moving a registration means updating these numbers.
  ASSERT_EQ(keys.size(), 82u);
  EXPECT_EQ(keys.front(), "daily_quests");
  EXPECT_EQ(keys[44], "path_templates");
  EXPECT_EQ(keys.back(), "extended_profile");
  EXPECT_EQ(modules.moduleStorage.size(), 82u);
  modules.Setup();  // the composition root's one call; a second one changes nothing
  EXPECT_EQ(modules.keys().size(), 82u);
  // Repeating Setup is harmless, but registering a taken key directly is a programming error and
  // throws.
  EXPECT_THROW(modules.AddToModuleStorage<PetsConfig>("pets"), std::logic_error);
}

// One row of the table: the state to start from, the single entry applied to it, and what must
// hold afterwards. The flag and the record are listed separately because they can differ, as when
// a disabled module keeps its record.
struct ApplyCase {
  const char* name;
  std::vector<Module> before;
  Module entry;
  bool enabled;
  bool hasRecord;
  int petsType;        // when it has a record
  const char* logged;  // a fragment of the error line, or nullptr for none
};

TEST_F(ModulesConfigTest, AppliesOneEntry) {
  // The rows that start from type 5 show what happens to an existing record. Switching on without
  // parameters keeps it, with an error line; switching off without parameters drops it quietly.
  // Parameters that cannot be read also drop it and switch the module off, so a bad update does
  // not leave type 5 in use.
  const std::vector<ApplyCase> cases = {
      {"enabled with parameters", {}, Entry("pets", true, R"({"type":3})"), true, true, 3, nullptr},
      {"disabled with parameters keeps the record", {}, Entry("pets", false, R"({"type":2})"), false, true, 2, nullptr},
      {"on without parameters logs and keeps the old state", {Entry("pets", true, R"({"type":5})")},
       Entry("pets", true, ""), true, true, 5, "Unable to find module: Vorl::Config::PetsConfig"},
      {"off without parameters switches it off", {Entry("pets", true, R"({"type":5})")}, Entry("pets", false, ""),
       false, false, 0, nullptr},
      {"unreadable parameters switch it off with a line", {Entry("pets", true, R"({"type":5})")},
       Entry("pets", true, R"({"type":"many"})"), false, false, 0, "Module \"pets\" switched off"},
      {"parameters that are no object switch it off", {}, Entry("pets", true, "[1,2]"), false, false, 0,
       "do not read as Vorl::Config::PetsConfig"},
  };
  for (const auto& c : cases) {
    modules.Reset();
    modules.UpdateModules(c.before);
    // Capturing starts after the starting state is applied, so lines logged while preparing a row
    // cannot satisfy or spoil the check.
    vorltest::LogCapture log;
    modules.UpdateModules({c.entry});
    EXPECT_EQ(modules.GetModuleEnabled<PetsConfig>(), c.enabled) << c.name;
    auto record = modules.GetModuleConfig<PetsConfig>();
    EXPECT_EQ(record != nullptr, c.hasRecord) << c.name;
    // The null check keeps a failed row from crashing the loop, so the remaining rows still run.
    if (record && c.hasRecord) { EXPECT_EQ(record->type, c.petsType) << c.name; }
    if (c.logged)
      EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Error)) << c.name;
    else
      EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty()) << c.name;
  }
}

TEST_F(ModulesConfigTest, ListsChangeOnlyWhatTheyName) {
  modules.UpdateModules({Entry("pets", true, R"({"type":1})"), Entry("chat_image", true, R"({"isEnabled":true})")});
  auto pets = modules.GetModuleConfig<PetsConfig>();
  vorltest::LogCapture log;
  // An unknown key is skipped without a log line of whatever level, and an empty list is no
  // request to switch things off. The pets record is still the very same object afterwards.
  modules.UpdateModules({Entry("no_such_module", true, "{}")});
  modules.UpdateModules({});
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(modules.GetModuleConfig<PetsConfig>(), pets);
  // A new list replaces the record with a fresh one, never merges.
  modules.UpdateModules({Entry("pets", true, R"({})")});
  // The old record is still held by the local pointer, so its address cannot be reused and the
  // comparison is meaningful. A merge would have kept type 1; the fresh record has the default 0.
  EXPECT_NE(modules.GetModuleConfig<PetsConfig>(), pets);
  EXPECT_EQ(modules.GetModuleConfig<PetsConfig>()->type, 0);
  EXPECT_TRUE(modules.GetModuleEnabled<ChatImageConfig>());
}

TEST_F(ModulesConfigTest, FlagOnlyModulesCarryNoRecord) {
  modules.UpdateModules({Entry("foreign_rooms", true, "{}")});
  EXPECT_TRUE(modules.GetModuleEnabled<ForeignRoomsConfig>());
  // The flag goes on, yet there is no record even though parameters were given. Callers of such a
  // module must ask for the flag and not test the record.
  EXPECT_EQ(modules.GetModuleConfig<ForeignRoomsConfig>(), nullptr);
}

TEST_F(ModulesConfigTest, DisableAndResetClearContainersAndTellSubscribers) {
  modules.UpdateModules({Entry("pets", true, R"({"type":1})"), Entry("vote", true, "{}"), Entry("ads", true, "{}")});
  std::vector<bool> seen;
  // Subscribing reports the current record at once, which is the first true in the list. Disabling
  // pets then reports null, the false after it.
  auto subscription = modules.Subscribe<PetsConfig>([&](const std::shared_ptr<PetsConfig>& r) { seen.push_back(r != nullptr); });
  modules.DisableModules({"pets", "vote", "Ads", "nothing"});
  EXPECT_FALSE(modules.GetModuleEnabled<PetsConfig>());
  EXPECT_EQ(modules.GetModuleConfig<VoteConfig>(), nullptr);
  EXPECT_TRUE(modules.GetModuleEnabled<AdsConfig>()) << "keys compare exactly";
  // Checked before the Reset below, so whatever that call reports cannot blur the count.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  modules.Reset();
  for (const auto& module : modules.moduleStorage.GetModules()) EXPECT_FALSE(module->enabled()) << module->type();
  EXPECT_EQ(modules.GetModuleConfig<AdsConfig>(), nullptr);
  // The handler writes to a local vector, while the registry lives on and is reset again in
  // TearDown. Without this the handler could be called after the vector is gone.
  subscription->Dispose();
}

// Work handed to the read-ahead's queue, run when the test says.
struct HeldQueue {
  std::vector<std::function<void()>> held;
  // The returned function keeps a pointer to this object, so the queue must stay in place for as
  // long as something may still push to it.
  std::function<void(std::function<void()>)> queue() {
    return [this](std::function<void()> work) { held.push_back(std::move(work)); };
  }
  // Clearing afterwards makes a second call do nothing, which the loop below relies on when the
  // reads have already run.
  void RunAll() {
    for (auto& work : held) work();
    held.clear();
  }
};

TEST_F(ModulesConfigTest, AnEntryReadAheadAppliesAsOneReadInPlace) {
  struct Case {
    const char* name;
    const char* text;                     // the pets entry's parameters when they are read ahead
    bool runAhead;                        // the queued reads have run by the apply
    std::function<void(Module&)> change;  // done to the entry between the two; may be empty
    const char* holder;                   // the module then holding a record: "pets", "vote" or none
    int petsType;
    const char* logged;
  };
  // The change is made after the read was queued, so the record read ahead no longer matches its
  // entry. With the text changed from type 3 to type 7, the queued read still works on 3, and the
  // apply must notice this and read 7. With the key changed, the pets record must not end up in
  // the vote module.
  const std::vector<Case> cases = {
      {"read on the other thread", R"({"type":3})", true, nullptr, "pets", 3, nullptr},
      {"never picked up: read at the apply", R"({"type":3})", false, nullptr, "pets", 3, nullptr},
      {"text changed afterwards", R"({"type":3})", true, [](Module& m) { m.parameters.text = R"({"type":7})"; },
       "pets", 7, nullptr},
      {"key changed afterwards: read as the new key's record", R"({"type":3})", true,
       [](Module& m) { m.type = "vote"; }, "vote", 0, nullptr},
      {"unreadable parameters", R"({"type":"many"})", true, nullptr, nullptr, 0, "Module \"pets\" switched off"},
  };
  for (const auto& c : cases) {
    modules.Reset();
    HeldQueue queue;
    std::vector<Module> list = {Entry("pets", true, c.text), Entry("foreign_rooms", true, "{}")};
    ReadParametersAhead(list, queue.queue());
    // Two entries give one piece of work, because foreign_rooms carries no record.
    ASSERT_EQ(queue.held.size(), 1u) << c.name;
    EXPECT_TRUE(list[0].readAhead) << c.name;
    EXPECT_FALSE(list[1].readAhead) << c.name << ": a switch-only module has nothing to read";
    if (c.change) c.change(list[0]);
    // Left out in the second row, where the apply has to do the reading itself instead of waiting
    // for a queue that has not run.
    if (c.runAhead) queue.RunAll();
    vorltest::LogCapture log;
    modules.UpdateModules(list);
    EXPECT_TRUE(modules.GetModuleEnabled<ForeignRoomsConfig>()) << c.name;
    // Building a std::string from a null pointer is undefined, so a row without a holder is turned
    // into a name that matches neither module.
    const std::string holder = c.holder ? c.holder : "";
    auto pets = modules.GetModuleConfig<PetsConfig>();
    EXPECT_EQ(pets != nullptr, holder == "pets") << c.name;
    if (pets) { EXPECT_EQ(pets->type, c.petsType) << c.name; }
    EXPECT_EQ(modules.GetModuleConfig<VoteConfig>() != nullptr, holder == "vote") << c.name;
    if (c.logged)
      EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Error)) << c.name;
    else
      EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty()) << c.name;
    queue.RunAll();  // reads never picked up were done by the apply; running them now changes nothing
  }
}

TEST_F(ModulesConfigTest, ARecordReadAheadGoesToOneApplyOnly) {
  HeldQueue queue;
  std::vector<Module> list = {Entry("pets", true, R"({"type":3})")};
  ReadParametersAhead(list, queue.queue());
  queue.RunAll();
  // Copying an entry leaves the read-ahead result behind, so two lists cannot share one record.
  // The original list still has its own.
  const std::vector<Module> copy = list;
  EXPECT_FALSE(copy[0].readAhead);
  modules.UpdateModules(list);
  const auto first = modules.GetModuleConfig<PetsConfig>();
  // Records are changed by their features: a list applied again, or a copy of it, makes new ones.
  modules.UpdateModules(list);
  const auto second = modules.GetModuleConfig<PetsConfig>();
  modules.UpdateModules(copy);
  const auto third = modules.GetModuleConfig<PetsConfig>();
  ASSERT_TRUE(first && second && third);
  // All three records are held at once, so different addresses really mean different objects.
  EXPECT_NE(first, second);
  EXPECT_NE(second, third);
  EXPECT_EQ(third->type, 3);
}

TEST_F(ModulesConfigTest, ReadsAheadOutliveTheirEntries) {
  std::function<void()> work;
  {
    std::vector<Module> list = {Entry("pets", true, R"({"type":3})"), Entry("vote", true, "{}")};
    ReadParametersAhead(list, [&](std::function<void()> w) { work = std::move(w); });
  }
  // Must be fatal: calling an empty std::function on the other thread would throw there and end
  // the whole process.
  ASSERT_TRUE(work);
  // The entries are gone; the reads work on copies of their own.
  std::thread other(work);
  other.join();
  // Neither entry has a readable job: the first key is not registered, the second has no
  // parameters. The queue function must then not be called at all.
  std::vector<Module> unknown = {Entry("no_such_module", true, "{}"), Entry("pets", false, "")};
  bool queued = false;
  ReadParametersAhead(unknown, [&](std::function<void()>) { queued = true; });
  EXPECT_FALSE(queued) << "nothing to read, nothing queued";
}

TEST(ImageUrlTest, PicksTheBucketExactly) {
  // The values follow the field order: the 2x and 3x addresses first, then the density buckets
  // from low to high. In the table, 1x and mdpi share one address, and a name without an exact
  // match, such as 2X or tvdpi, falls back to the hdpi one.
  ImageUrl url{"two", "three", "l", "m", "h", "xh", "xxh", "xxxh"};
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1x", "m"},   {"mdpi", "m"},    {"2x", "two"},      {"3x", "three"}, {"ldpi", "l"},  {"hdpi", "h"},
      {"xhdpi", "xh"}, {"xxhdpi", "xxh"}, {"xxxhdpi", "xxxh"}, {"2X", "h"},     {"tvdpi", "h"}, {"", "h"},
  };
  for (const auto& [bucket, expected] : cases) EXPECT_EQ(url.ForBucket(bucket), expected) << bucket;
  EXPECT_EQ(ImageUrl{}.ForBucket("2x"), "");
}

TEST(ImageUrlTest, ReplacementIsLiteralAndTotal) {
  // The match covers the whole placeholder with its braces, so {idx} is left alone although it
  // starts with the same letters.
  EXPECT_EQ(ReplaceAll("{id}/{id}_{idx}", "{id}", "7"), "7/7_{idx}");
  EXPECT_EQ(ReplaceAll("{id}", "{id}", "{id}{id}"), "{id}{id}") << "a value is not replaced again";
  EXPECT_EQ(ReplaceAll("none", "{id}", "7"), "none");
}

}  // namespace
