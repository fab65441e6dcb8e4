/*
 * Runs whole option loads against the sandbox server: request, fallback to a second attempt,
 * cache, background building of the catalogues, and the final apply. A test sets the server's
 * answer, hands a ProgressState to config->Load, lets Run step the engine until the routine ends,
 * and then compares the state, the count of optionsLoaded events, the requests received and the
 * config. Some tests fetch an answer with Send and apply it by hand, to look at it in between. The
 * last ones cover the advertising id and the pre-login data. Catalogues are built off the main
 * thread, so tests about freeing them first wait for the decoding worker.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "analytics/LogHandler.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/Collections.h"
#include "data/config/ConfigTestSupport.h"
#include "data/config/Gifts.h"
#include "data/config/InventoryConfig.h"
#include "data/player/PlayerStats.h"
#include "data/config/MagicBoxesConfig.h"
#include "engine/device/Preferences.h"
#include "net/backend/BackendRequestsCache.h"
#include "net/backend/UrlRequest.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/PreloginProfileRecords.h"
#include "platform/AdvertisingIdClient.h"

namespace {

using config_test::ConfigTest;
using Merovint::Utils::ProgressState;
using sandbox::Answer;

// Fixture for loads through the server. It starts with an empty request cache, installs a known
// snapshot and counts how often the config announces loaded options.
class OptionsLoadTest : public ConfigTest {
 public:
  void SetUp() override {
    ConfigTest::SetUp();
    // The cache can outlive a test. A group left in it would be announced by its tag, and the
    // server would then leave that group out of an answer the test expects to be whole.
    Vorl::Network::BackendRequestsCache::ClearCache();
    // These sizes are the numbers the tests compare with later: 300 gifts, 3 inventory groups, 5
    // magic boxes. Tests that change the snapshot build their own with the same sizes where they
    // rely on them.
    sandbox::InstallOptionsRoutes(server, {.gifts = 300, .inventoryGroups = 3, .inventoryItems = 30, .magicBoxes = 5,
                                           .userTasks = 4});
    config->optionsLoaded += [this] { ++raised; };
  }
  void TearDown() override {
    // Cache writes finish in the background. Clearing without waiting would let a late write put a
    // group back, and the next test would find it.
    backend->requestsCache().WaitForWrites();
    Vorl::Network::BackendRequestsCache::ClearCache();
    ConfigTest::TearDown();
  }
  // Steps the engine until the routine has ended, with a limit so that a stuck load fails instead
  // of hanging. It returns the member state, not something taken from the routine, so the result
  // is right as long as the caller passed that same state to the load.
  std::shared_ptr<ProgressState> Run(engine::Routine routine) {
    auto handle = engine::Routines::Start(nullptr, std::move(routine));
    EXPECT_TRUE(engine::Engine::StepUntil([&] { return !handle.IsRunning(); }, 900)) << "the load never ended";
    return state;
  }
  // A ProgressState describes one load. Tests that load again replace it first, otherwise the
  // success of the earlier load could be taken for that of the later one.
  std::shared_ptr<ProgressState> state = std::make_shared<ProgressState>();
  // Counts optionsLoaded since SetUp or since a test last set it to 0.
  int raised = 0;
};

TEST_F(OptionsLoadTest, MessagePackFirstWhenTheSettingsAllowIt) {
  settings->enableMsgPack = true;
  Run(config->Load(state));
  EXPECT_TRUE(state->isSuccess()) << state->error();
  EXPECT_EQ(raised, 1);
  // One request is enough when the first attempt succeeds. It asks for MessagePack with the word
  // "enable"; an empty text in the same field asks for JSON.
  ASSERT_EQ(server.RequestCount("api/SmartOptions/get"), 1);
  EXPECT_EQ(server.LastRequest("api/SmartOptions/get")->Json().value("msgpack", ""), "enable");
  EXPECT_EQ(config->bottleId, 3);
  EXPECT_EQ(config->lastInitializations().size(), Vorl::GameConfig::ControllerOrder().size());
}

// Bad server data never aborts the load: each damage costs only its own value, logged once with
// its path, and the rest of the snapshot applies on the first attempt, read as JSON or as
// MessagePack.
TEST_F(OptionsLoadTest, OneDamagedValueCostsOnlyItselfAndTheRestApplies) {
  using Json = nlohmann::ordered_json;
  // One kind of damage and what must be left of the config after it. An untouched snapshot gives
  // bottleId 3, 300 gifts and 12 wheel sectors, and each row differs from these in at most the one
  // value it hits.
  struct Case {
    const char* name;
    std::function<void(Json&)> damage;
    // Full path from the answer's root down to the damaged value, with list indices counted from
    // 0.
    const char* path;  // of the one logged error
    // 0 in the row that damages the number itself: a value that cannot be read falls back to the
    // default and not to that of an earlier load.
    int32_t bottleId;
    // 299 where one list element is unreadable: the element is dropped and the other 299 stay.
    size_t gifts;
    // 0 where the whole wheelConfig is text: with no entries to pick from, the catalogue ends up
    // empty.
    size_t wheelSectors;
  };
  const Case cases[] = {
      {"wrong-typed number", [](Json& o) { o["bottleId"] = "three"; }, "response.bottleId", 0, 300, 12},
      {"element that cannot be read", [](Json& o) { o["giftsList"][5] = "broken"; }, "response.giftsList[5]", 3, 299, 12},
      {"catalogue of another kind", [](Json& o) { o["wheelConfig"] = "soon"; }, "response.wheelConfig", 3, 300, 0},
      {"unknown enumeration text",
       [](Json& o) { o["inventory"][0]["items"][0]["type"] = "holograms"; }, "response.inventory[0].items[0].type", 3, 300, 12},
      {"enumeration number out of range",
       [](Json& o) { o["inventory"][1]["items"][2]["type"] = 99; }, "response.inventory[1].items[2].type", 3, 300, 12},
      {"server time of another kind", [](Json& o) { o["server_time"] = {{"now", true}}; }, "response.server_time", 3, 300, 12},
  };
  // The rows run through both formats because the answer is decoded by a different reader in each,
  // and the two must skip the same values and log the same paths.
  for (bool msgPack : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (msgPack ? " (MessagePack)" : " (JSON)"));
      backend->requestsCache().Clear();  // every row's snapshot comes whole
      settings->enableMsgPack = msgPack;
      Json snapshot = sandbox::MakeOptionsSnapshot({.gifts = 300, .inventoryGroups = 3, .inventoryItems = 30,
                                                    .magicBoxes = 5, .userTasks = 4});
      c.damage(snapshot);
      sandbox::SetOptionsSnapshot(server, snapshot);
      // The server counts requests over all rows, so the number before the load is needed to see
      // that this load sent exactly one.
      const int before = server.RequestCount("api/SmartOptions/get");
      raised = 0;
      state = std::make_shared<ProgressState>();
      vorltest::LogCapture log;
      Run(config->Load(state));
      ASSERT_TRUE(state->isSuccess()) << state->error();
      EXPECT_EQ(raised, 1);
      EXPECT_EQ(server.RequestCount("api/SmartOptions/get") - before, 1) << "no second attempt";
      EXPECT_EQ(config->bottleId, c.bottleId);
      ASSERT_TRUE(config->gifts);
      EXPECT_EQ(config->gifts->listById.size(), c.gifts);
      EXPECT_EQ(config->wheelConfig.size(), c.wheelSectors);
      ASSERT_TRUE(config->inventory);
      EXPECT_EQ(config->inventory->groups.size(), 3u);
      // A plain value that no row touches, as a sign that the load did not stop at the damage.
      EXPECT_EQ(config->maxNameLength, 24) << "the rest of the snapshot applies";
      size_t logged = 0;
      for (const auto& line : log.Lines())
        if (line.find("Json parsing error") != std::string::npos) {
          ++logged;
          // The comma after the path is part of the match. Without it "response.giftsList[5]"
          // would also accept a longer path that begins the same way, such as one naming a field
          // inside that element.
          EXPECT_NE(line.find(std::string("path: ") + c.path + ","), std::string::npos) << line;
        }
      EXPECT_EQ(logged, 1u) << "each damage is logged once";
    }
  }
}

TEST_F(OptionsLoadTest, WithoutMessagePackBothAttemptsAskForJson) {
  settings->enableMsgPack = false;
  // The route fails for both attempts, so the load has to give up after the second request and
  // must not raise optionsLoaded.
  server.SetAnswer("api/SmartOptions/get", Answer::Error(500, 500, "down"));
  Run(config->Load(state));
  EXPECT_TRUE(state->isFailed());
  EXPECT_EQ(raised, 0);
  const auto requests = server.RequestsTo("api/SmartOptions/get");
  ASSERT_EQ(requests.size(), 2u);
  // The fallback "x" tells a request without the msgpack field from one that has it empty; the
  // empty one is expected.
  for (const auto& r : requests) EXPECT_EQ(r.Json().value("msgpack", "x"), "");
}

TEST_F(OptionsLoadTest, AFailedFirstAttemptFallsBackToJsonAndRaisesOnce) {
  settings->enableMsgPack = true;
  int calls = 0;
  const auto snapshot = sandbox::MakeOptionsSnapshot({.gifts = 50, .inventoryGroups = 1, .inventoryItems = 5,
                                                      .magicBoxes = 1, .userTasks = 1});
  server.SetHandler("api/SmartOptions/get", [&](const sandbox::ReceivedRequest&) {
    // The first call gets a body that is not JSON, later ones the good snapshot. The server did
    // answer, so this shows that an unreadable body leads to the second attempt just as a refused
    // request does.
    if (calls++ == 0) return Answer::InvalidJson();
    return Answer::Envelope(nlohmann::json(snapshot));
  });
  vorltest::LogCapture log;
  Run(config->Load(state));
  EXPECT_TRUE(state->isSuccess()) << state->error();
  // The failed attempt must not announce anything: two requests, but one event.
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(server.LastRequest("api/SmartOptions/get")->Json().value("msgpack", "x"), "");
}

TEST_F(OptionsLoadTest, TwoFailuresKeepThePreviousConfigurationAndRaiseNothing) {
  // A good load comes first, so that there is a configuration which the failing one could damage.
  Run(config->Load(state));
  ASSERT_EQ(raised, 1);
  // n lives inside the handler and needs mutable to count up. The two errors have different texts
  // because the state has to report the last attempt, not the first.
  server.SetHandler("api/SmartOptions/get", [n = 0](const sandbox::ReceivedRequest&) mutable {
    return ++n == 1 ? Answer::Error(502, 502, "first") : Answer::Error(503, 503, "second attempt failed");
  });
  state = std::make_shared<ProgressState>();
  Run(config->Load(state));
  EXPECT_TRUE(state->isFailed());
  EXPECT_NE(state->error().find("second attempt failed"), std::string::npos) << state->error();
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(config->bottleId, 3);
}

TEST_F(OptionsLoadTest, TheSecondLoadFillsUnchangedGroupsFromTheCache) {
  Run(config->Load(state));
  ASSERT_TRUE(state->isSuccess()) << state->error();
  // The second load can repeat the tags only if the groups have reached the cache, so the writes
  // must be finished before it starts.
  backend->requestsCache().WaitForWrites();
  state = std::make_shared<ProgressState>();
  // Both values are wiped by hand. Finding 3 and 0.5 again proves that the second load set them
  // and that they are not left from the first.
  config->bottleId = 0;
  config->giftSelfSendingFactor = 0;
  Run(config->Load(state));
  ASSERT_TRUE(state->isSuccess()) << state->error();
  const auto request = server.LastRequest("api/SmartOptions/get");
  ASSERT_TRUE(request);
  const std::string tags = request->Header("smartetag");
  // The tags are sent in one header, joined by '|': four tags need three separators.
  EXPECT_EQ(std::count(tags.begin(), tags.end(), '|'), 3)
      << "the client repeats the four group tags";
  // The sandbox left the four groups out of its answer; the client filled them from its cache.
  EXPECT_EQ(config->bottleId, 3);
  EXPECT_FLOAT_EQ(config->giftSelfSendingFactor, 0.5f);
  EXPECT_EQ(config->wheelConfig.size(), 12u);
  ASSERT_TRUE(config->magicBoxesConfig);
  EXPECT_EQ(config->magicBoxesConfig->magicBoxPacks.size(), 5u);
}

TEST_F(OptionsLoadTest, AReloadFreesTheCataloguesItReplacedButNotThoseStillInUse) {
  Run(config->Load(state));
  ASSERT_TRUE(state->isSuccess()) << state->error();
  // Weak pointers watch the old catalogues without keeping them alive. A shared_ptr here would
  // make the expired() checks below fail.
  const std::weak_ptr<Vorl::Config::Gifts> oldGifts = config->gifts;
  const std::weak_ptr<Vorl::Config::InventoryConfig> oldInventory = config->inventory;
  // A screen still showing the old collections keeps them.
  const std::shared_ptr<Vorl::Config::Collections> shownCollections = config->collections;
  backend->requestsCache().WaitForWrites();
  state = std::make_shared<ProgressState>();
  Run(config->Load(state));
  ASSERT_TRUE(state->isSuccess()) << state->error();
  ASSERT_TRUE(config->gifts && config->inventory && config->collections);
  // A reload builds a new object instead of refilling the old one, which is what lets a screen go
  // on using the collections it holds.
  EXPECT_NE(config->collections, shownCollections);
  EXPECT_EQ(config->gifts->listById.size(), 300u);
  // They go off the main thread, after the load: gone once the decoding worker is idle.
  EXPECT_TRUE(engine::Engine::StepUntil(
      [] { return Vorl::Network::UrlRequestDetail::DecodeWorkerPending() == 0; }, 900));
  EXPECT_TRUE(oldGifts.expired());
  EXPECT_TRUE(oldInventory.expired());
  ASSERT_TRUE(shownCollections);
  // The held collections are not just alive but still complete, with both gender lists.
  EXPECT_EQ(shownCollections->groups.size(), 2u);
}

TEST_F(OptionsLoadTest, ALoadLogsWhatItSkipsInTheOrderOfItsSteps) {
  // The catalogues are built beside the steps before them; their lines still come at their place.
  auto snapshot = sandbox::MakeOptionsSnapshot({.gifts = 300, .inventoryGroups = 3, .inventoryItems = 30,
                                                .magicBoxes = 5, .userTasks = 4});
  // From here on the snapshot is damaged in six places, one for each text in expected. All six
  // must be skipped within one load.
  for (auto& m : snapshot["modules"])
    if (m["type"] == "pets") m["parameters"] = {{"type", "second"}};
  snapshot["wheelConfig"]["40"] = snapshot["wheelConfig"]["12"];
  snapshot["wheelConfig"].erase("12");
  snapshot["giftsList"][1]["giftId"] = 1;
  // The id is not among the 300 gifts, so the group refers to a gift that cannot be found.
  snapshot["giftConfigByGroupAndSex"][0]["groups"][0]["giftIds"].push_back(999999);
  snapshot["giftCollections"].erase(1);
  snapshot.erase("inventory");
  sandbox::SetOptionsSnapshot(server, snapshot);
  vorltest::LogCapture log;
  Run(config->Load(state));
  ASSERT_TRUE(state->isSuccess()) << state->error();
  // The order is that of the load's steps: modules, wheel, gifts, gift groups, collections,
  // inventory. When a step is moved, its text has to move here as well.
  const std::vector<std::string> expected = {
      "Module \"pets\" switched off", "sector id 40 outside", "[Gifts] Duplicate gift id 1",
      "Failed to find gift #999999", "Expected the female and the male collection lists, got 1",
      "OptionsGetResponse.inventory: no inventory groups"};
  const auto lines = log.Lines(engine::LogLevel::Error);
  size_t from = 0;
  for (const auto& fragment : expected) {
    // The search starts behind the previous hit, so a line that came too early is not found. Other
    // error lines may stand between two expected ones.
    auto it = std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    ASSERT_NE(it, lines.end()) << "\"" << fragment << "\" missing or out of order";
    // One past the hit, so that a single line cannot count for two texts.
    from = static_cast<size_t>(it - lines.begin()) + 1;
  }
  EXPECT_EQ(config->gifts->listById.size(), 299u);
  EXPECT_TRUE(config->collections->groups[1].groups.empty());
  EXPECT_TRUE(config->inventory->groups.empty());
  EXPECT_EQ(config->lastInitializations().size(), Vorl::GameConfig::ControllerOrder().size());
}

// The answer is fetched but not applied. Its module parameters must already have been turned into
// records by then, so that the apply does not have to do it.
TEST_F(OptionsLoadTest, TheAnswersModulesAreReadAheadOfTheirApply) {
  const auto answer = Send<Vorl::Network::OptionsGetResponse>(Vorl::Network::OptionsGetRequest{});
  ASSERT_TRUE(answer->isSuccess()) << answer->error();
  ASSERT_TRUE(answer->result());
  const auto& registry = Vorl::Config::ModulesConfig::instance();
  size_t ahead = 0;
  for (const auto& module : answer->result()->modules) {
    // Reading ahead needs a type known to the registry and parameters that are not empty. For any
    // other module readAhead must stay unset, and the comparison below checks both directions.
    const bool hasRecord = registry.ParametersOps(module.type) != nullptr && !module.parameters.empty();
    EXPECT_EQ(bool(module.readAhead), hasRecord) << module.type;
    ahead += hasRecord;
  }
  // Keeps the loop honest: with an empty module list, or none read ahead, the comparisons above
  // could all pass without testing anything.
  EXPECT_GT(ahead, 50u);
}

// Reading the answer already starts the building of gifts, collections and inventory. LoadData has
// to take these results instead of the raw lists.
TEST_F(OptionsLoadTest, AnAnswerTheWorkerReadHasItsCataloguesUnderWay) {
  const auto answer = Send<Vorl::Network::OptionsGetResponse>(Vorl::Network::OptionsGetRequest{});
  ASSERT_TRUE(answer->isSuccess()) << answer->error();
  const auto snapshot = answer->result();
  ASSERT_TRUE(snapshot && snapshot->catalogues);
  // The raw lists are empty once the catalogues are under way. An empty list in such an answer
  // therefore does not mean that the server sent nothing.
  EXPECT_TRUE(snapshot->giftsList.empty() && snapshot->giftCollections.empty() && snapshot->inventory.empty());
  // Applied twice while others hold it (the copying form): the catalogues are the answer's both times.
  for (int apply = 0; apply < 2; ++apply) {
    // The test still holds the snapshot, so LoadData must not move the catalogues out of it; the
    // second round would find nothing.
    config->LoadData(snapshot);
    ASSERT_TRUE(config->gifts && config->collections && config->inventory);
    EXPECT_EQ(config->gifts->listById.size(), 300u) << apply;
    EXPECT_EQ(config->collections->groups[0].groups.size(), 4u) << apply;
    EXPECT_EQ(config->inventory->groups.size(), 3u) << apply;
  }
  // A list read into the answer since (a cache group read on the main thread) is built from there;
  // the other catalogues are still the answer's.
  Vorl::Network::OptionsGetResponse other;
  std::string error;
  ASSERT_TRUE(Vorl::Records::ReadJson(sandbox::MakeOptionsSnapshot({.gifts = 50}).dump(), other, error)) << error;
  // 50 gifts against the 300 of the answer show which source was used: a list that has been filled
  // again wins over the catalogue built earlier.
  snapshot->giftsList = other.giftsList;
  vorltest::LogCapture log;
  config->LoadData(snapshot);
  EXPECT_EQ(config->gifts->listById.size(), 50u);
  ASSERT_TRUE(config->collections && config->inventory);
  EXPECT_EQ(config->collections->groups[0].groups.size(), 4u);
  EXPECT_EQ(config->inventory->groups.size(), 3u);
  // snapshot->inventory is empty here because the catalogue was built from it, so the load must
  // not report it as absent.
  EXPECT_FALSE(log.Contains("no inventory groups", engine::LogLevel::Error));
}

TEST_F(OptionsLoadTest, CataloguesOfAnAnswerNeverAppliedLogNothing) {
  auto snapshot = sandbox::MakeOptionsSnapshot({.gifts = 300, .inventoryGroups = 3, .inventoryItems = 30,
                                                .magicBoxes = 5, .userTasks = 4});
  snapshot["giftsList"][1]["giftId"] = 1;
  sandbox::SetOptionsSnapshot(server, snapshot);
  // Makes the load fail although the answer itself is good apart from the repeated gift id. The
  // catalogues are then built or started but never applied.
  settings->testCommandsFail = true;
  vorltest::LogCapture log;
  Run(config->Load(state));
  settings->testCommandsFail = false;
  EXPECT_TRUE(state->isFailed());
  // Whichever thread frees the answer, it has done so once the decoding worker is idle.
  EXPECT_TRUE(engine::Engine::StepUntil(
      [] { return Vorl::Network::UrlRequestDetail::DecodeWorkerPending() == 0; }, 900));
  // The lines of a catalogue are held back until it is applied, so an answer that is dropped takes
  // its "Duplicate gift id" line with it.
  EXPECT_FALSE(log.Contains("Duplicate gift id", engine::LogLevel::Error));
  EXPECT_FALSE(config->gifts);
}

TEST_F(OptionsLoadTest, ALoadBuildsItsCataloguesItselfWhileEveryWorkerIsBusy) {
  // Must live until the load has ended, since it keeps the workers occupied as long as it exists.
  // The load may not wait for a free worker and has to build the catalogues on its own.
  config_test::BusyPool busy;
  Run(config->Load(state));
  ASSERT_TRUE(state->isSuccess()) << state->error();
  EXPECT_EQ(raised, 1);
  ASSERT_TRUE(config->gifts && config->collections && config->inventory);
  EXPECT_EQ(config->gifts->listById.size(), 300u);
  EXPECT_EQ(config->collections->groups.size(), 2u);
  EXPECT_EQ(config->inventory->groups.size(), 3u);
}

TEST_F(OptionsLoadTest, TheAdvertisingIdIsKeptButNeverWrittenToTheLogFile) {
  const std::string read = "38400000-8cf0-11bd-b23e-10b96e40000d";
  platform::AdvertisingIdClient::SetForTests(read);
  Run(config->TrySaveAdvertisingId(state));
  // The override is removed right after the read, so that it does not reach later code that asks
  // for the id.
  platform::AdvertisingIdClient::SetForTests(std::nullopt);
  EXPECT_EQ(config->gpsAdId, read);
  config->SaveAdvertisingId("a1b2c3d4e5f6", true, "");
  EXPECT_EQ(config->gpsAdId, "a1b2c3d4e5f6");
  // With false the new id is refused and the earlier one stays; it is neither replaced nor
  // cleared.
  config->SaveAdvertisingId("f0e1d2c3b4a5", false, "");
  EXPECT_EQ(config->gpsAdId, "a1b2c3d4e5f6") << "kept only while tracking is allowed";
  // The refused id is in the list too: it is not kept in the config, but it must still be masked
  // if a log line contains it.
  for (const std::string& id : {read, std::string("a1b2c3d4e5f6"), std::string("f0e1d2c3b4a5")})
    EXPECT_EQ(Vorl::LogHandler::Mask("advertisingId =" + id).find(id), std::string::npos) << id;
  Vorl::LogHandler::ResetForTests();
}

TEST_F(OptionsLoadTest, PreloginDataStoresItsAnswer) {
  // minAge is static and outlasts the test. It is set to 18 so that the 16 found later must come
  // from the answer, and put back to 18 at the end.
  Vorl::GameConfig::minAge = 18;
  engine::Preferences::DeleteKey("lastUsedNetwork");
  std::vector<Vorl::Network::HelpTexts> helpTexts;
  // Takes the fixture's dependencies as they are and exchanges the one callback, so everything
  // else the config needs stays connected.
  auto dependencies = config->dependencies();
  dependencies.setHelpTexts = [&](const std::vector<Vorl::Network::HelpTexts>& texts) { helpTexts = texts; };
  config->SetupDependencies(dependencies);
  Run(config->PreloginData(state));
  EXPECT_TRUE(state->isSuccess()) << state->error();
  EXPECT_EQ(helpTexts.size(), 2u);
  EXPECT_EQ(config->avalaibleExperiments, (std::vector<std::string>{"new_bank_b", "lobby_redesign"}));
  // A part of the name is enough: "bank" is found within "new_bank_b". Case counts, so "Bank" is
  // not.
  EXPECT_TRUE(config->CheckAvailableExperiment("bank"));
  EXPECT_FALSE(config->CheckAvailableExperiment("Bank"));
  EXPECT_EQ(config->restoreLink, "https://vorlroom.example/restore");
  EXPECT_TRUE(playerStats->isFastLogin);
  EXPECT_EQ(Vorl::GameConfig::minAge, 16);
  EXPECT_FALSE(engine::Preferences::HasKey("lastUsedNetwork"));
  const auto request = server.LastRequest("pre_login/get")->Json();
  EXPECT_EQ(request.value("clientEngine", ""), "ostrel");
  EXPECT_TRUE(request.contains("device_id"));
  Vorl::GameConfig::minAge = 18;
}

TEST_F(OptionsLoadTest, AFailedPreloginChangesNothing) {
  Vorl::GameConfig::minAge = 18;
  // The route fails, so minAge must still be 18 and not the 16 that a good answer brings.
  server.SetAnswer("pre_login/get", Answer::Error(500, 1, "no"));
  Run(config->PreloginData(state));
  EXPECT_TRUE(state->isFailed());
  EXPECT_TRUE(config->avalaibleExperiments.empty());
  EXPECT_EQ(Vorl::GameConfig::minAge, 18);
}

}  // namespace
