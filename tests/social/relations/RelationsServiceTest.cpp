// The relations list, its pushes, rewards, viewed marks and pair settings against the sandbox's
// thirty partners on real sockets and the stepped clock: pages under a held answer, one page in
// flight, a refused collection given back, pushes handled once however often the options load,
// and nothing of an account after it left.
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "core/reactive/CoroutinesHost.h"
#include "data/config/RelationsConfigRecords.h"
#include "engine/net/WebRequest.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/backend/BackendTestSupport.h"
#include "net/records/RelationsEventsRecords.h"
#include "net/records/ShortProfile.h"
#include "sandbox/RelationsRoutes.h"
#include "sandbox/SessionSocket.h"
#include "social/relations/RelationsController.h"
#include "social/relations/RelationsService.h"
#include "social/relations/ShowMatchedDialogService.h"
#include "social/relations/UserRelationProgressViewModel.h"

namespace {

using namespace Vorl;
using backend_test::BackendTest;
using Network::BackendEventDispatch;
using Relations::UserRelationProgressViewModel;

constexpr uint64_t kRelationsOwnId = 4343;
constexpr const char* kRelationsPagePath = "api/datingGoals/getWithStage";

class RelationsServiceTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendEventDispatch::ClearAllListenersForTests();
    engine::WebRequest::ClearCookies();
    BackendTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(SignInThroughSocket(socket, kRelationsOwnId, "sid-relations"));
    world = sandbox::RelationsWorld::Generate();
    sandbox::InstallRelationsRoutes(server, world);
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    auto h = backend->StartRoutine(state->SafeContinue(backend->Reconnect(state)));
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return !h.IsRunning(); }, 6000));
    ASSERT_TRUE(state->isSuccess()) << state->error();
    backend->ProcessDelayedEvents();
    controller.SetupDependencies(backend);
    service.SetupDependencies(&controller, nullptr);
    service.GetUserRelationsModel().onItemChanged.Add([this](const size_t&) { ++itemChanges; });
    LoadOptions();
  }
  void TearDown() override {
    service.ClearForLogout();
    controller.Clear();
    BackendEventDispatch::ClearAllListenersForTests();
    engine::WebRequest::ClearCookies();
    BackendTest::TearDown();
  }
  void LoadOptions() {
    record = std::make_shared<Config::RelationsConfig>();
    record->isAdvancedProgressEnabled = true;
    record->isPairSettingEnabled = true;
    record->vorlesToUnlockAmount = 2;
    record->isRelationsDisabled = true;
    service.Initialize(record);
    controller.Initialize();
  }
  bool Until(const std::function<bool()>& done, int frames = 1200) {
    return engine::Engine::StepUntil(done, frames, engine::Engine::kFrameTime, 1);
  }
  void Settle(int frames = 30) {
    for (int i = 0; i < frames; ++i) engine::Engine::Step();
  }
  const std::vector<std::shared_ptr<Relations::IRelationViewModel>>& Rows() { return service.GetUserRelationsModel().relations(); }
  std::vector<uint64_t> Ids() {
    std::vector<uint64_t> ids;
    for (const auto& row : Rows()) ids.push_back(row->GetProfile()->userId);
    return ids;
  }
  void FirstPage(SortType sort) {
    bool done = false;
    service.LoadFirstPage(sort, [&](bool ok) { done = ok; });
    ASSERT_TRUE(Until([&] { return done; })) << "the first page never came";
  }
  // The order the list must show: a reward to take first, then the sort's key, ties as loaded.
  static bool InOrder(const std::vector<std::shared_ptr<Relations::IRelationViewModel>>& rows, SortType sort) {
    for (size_t i = 1; i < rows.size(); ++i) {
      const auto& a = rows[i - 1];
      const auto& b = rows[i];
      if (a->HasUncollectedReward() != b->HasUncollectedReward()) {
        if (!a->HasUncollectedReward()) return false;
        continue;
      }
      if (sort == SortType::Level ? a->GetCurrentProgressLevel() < b->GetCurrentProgressLevel()
                                  : a->GetLastActionTime() < b->GetLastActionTime())
        return false;
    }
    return true;
  }
  UserRelationProgressViewModel* Row(uint64_t userId) {
    return dynamic_cast<UserRelationProgressViewModel*>(service.GetUserRelationsModel().FindByUserId(userId).get());
  }
  void PushProgress(uint64_t userId, int level, int points, int maxPoints) {
    socket.Push("datingGoals.progress", nlohmann::json{{"userId", userId},
                                                       {"fromState", {{"level", 1}, {"currentPoints", 0}, {"maxPoints", 10}}},
                                                       {"toState", {{"level", level}, {"currentPoints", points}, {"maxPoints", maxPoints}}}}
                                            .dump());
  }

  sandbox::SessionSocket socket;
  sandbox::RelationsWorld world;
  RelationsController controller;
  RelationsService service;
  std::shared_ptr<Config::RelationsConfig> record;
  int itemChanges = 0;
};

// A page asked for before the sort changed comes late, in either order against the new first
// page: it adds nothing to the new list, and the pages after it follow the new sort to the end.
TEST_F(RelationsServiceTest, AStalePageAddsNothingAndPagingStopsAtTheTotal) {
  for (const bool staleFirst : {true, false}) {
    SCOPED_TRACE(staleFirst ? "the stale page answers first" : "the new first page answers first");
    ASSERT_NO_FATAL_FAILURE(FirstPage(SortType::Date));
    ASSERT_EQ(Rows().size(), 10u);
    EXPECT_EQ(service.GetUserRelationsModel().totalRelationsAmount.value(), 30);
    EXPECT_TRUE(InOrder(Rows(), SortType::Date));

    server.ClearRequests();
    server.HoldAnswers(kRelationsPagePath);
    EXPECT_TRUE(service.LoadNextPage());
    EXPECT_FALSE(service.LoadNextPage()) << "a second bottom asked while a page is in flight";
    ASSERT_TRUE(Until([&] { return server.HeldCount(kRelationsPagePath) == 1; }));
    bool fresh = false;
    service.LoadFirstPage(SortType::Level, [&](bool ok) { fresh = ok; });
    ASSERT_TRUE(Until([&] { return server.HeldCount(kRelationsPagePath) == 2; }));
    EXPECT_EQ(server.RequestCount(kRelationsPagePath), 2);
    EXPECT_TRUE(Rows().empty()) << "the sort change empties the list at once";

    ASSERT_TRUE(server.ReleaseHeld(kRelationsPagePath, staleFirst ? 0 : 1));
    Settle();
    ASSERT_TRUE(server.ReleaseHeld(kRelationsPagePath, 0));
    server.StopHolding(kRelationsPagePath);
    ASSERT_TRUE(Until([&] { return fresh; }));
    Settle();
    ASSERT_EQ(Rows().size(), 10u) << "a stale page was appended to the new list";
    EXPECT_EQ(service.currentSortType(), SortType::Level);
    EXPECT_TRUE(InOrder(Rows(), SortType::Level));
    const std::string order = server.LastRequest(kRelationsPagePath)->Query("order").value_or("");
    EXPECT_EQ(order, "1") << "the sort type travels as its number";

    // The rest, page by page, to the total and no further.
    while (service.HasMorePages()) {
      const size_t before = Rows().size();
      ASSERT_TRUE(service.LoadNextPage());
      ASSERT_TRUE(Until([&] { return !service.IsPageLoading(); }));
      ASSERT_GT(Rows().size(), before);
    }
    EXPECT_EQ(Rows().size(), 30u);
    const auto ids = Ids();
    EXPECT_EQ(std::set<uint64_t>(ids.begin(), ids.end()).size(), 30u) << "a partner is listed twice";
    const int asked = server.RequestCount(kRelationsPagePath);
    EXPECT_FALSE(service.LoadNextPage());
    Settle();
    EXPECT_EQ(server.RequestCount(kRelationsPagePath), asked) << "a page past the total was asked for";
  }
}

// The rewards an item shows as taken at the press go back when the server refuses them; the list
// keeps the screen's sort either way, and a granted collection credits the server's coins.
TEST_F(RelationsServiceTest, ARefusedCollectionGivesTheRewardsBackAndTheListKeepsItsSort) {
  ASSERT_NO_FATAL_FAILURE(FirstPage(SortType::Level));
  UserRelationProgressViewModel* ready = nullptr;
  for (const auto& row : Rows()) {
    auto* item = dynamic_cast<UserRelationProgressViewModel*>(row.get());
    for (const auto& [level, stage] : item->stages)
      if (stage.IsReadyToCollect()) ready = item;
    if (ready) break;
  }
  ASSERT_TRUE(ready) << "the sandbox's first page holds no reward to take";
  const uint64_t partner = ready->profile->userId;
  auto readyLevels = [&] {
    std::vector<int32_t> levels;
    for (const auto& [level, stage] : Row(partner)->stages)
      if (stage.IsReadyToCollect()) levels.push_back(level);
    return levels;
  };
  const std::vector<int32_t> before = readyLevels();
  const long long coins = sandbox::Answer::StatusMoney();

  world.refuseRewards = true;
  service.GetRelationReward(service.GetUserRelationsModel().FindByUserId(partner));
  service.GetRelationReward(service.GetUserRelationsModel().FindByUserId(partner));
  EXPECT_TRUE(readyLevels().empty()) << "the press shows the rewards taken at once";
  EXPECT_TRUE(InOrder(Rows(), SortType::Level));
  ASSERT_TRUE(Until([&] { return server.RequestCount("api/datingGoals/getReward") == 1 && readyLevels() == before; }))
      << "a refused collection kept the rewards as taken";
  Settle();
  EXPECT_EQ(server.RequestCount("api/datingGoals/getReward"), 1) << "a second press sent a second collection";
  EXPECT_TRUE(InOrder(Rows(), SortType::Level)) << "the collection re-sorted the list by date";
  EXPECT_EQ(sandbox::Answer::StatusMoney(), coins);

  world.refuseRewards = false;
  service.GetRelationReward(service.GetUserRelationsModel().FindByUserId(partner));
  ASSERT_TRUE(Until([&] { return server.RequestCount("api/datingGoals/getReward") == 2; }));
  Settle();
  EXPECT_TRUE(readyLevels().empty());
  EXPECT_GT(sandbox::Answer::StatusMoney(), coins);
  EXPECT_EQ(server.LastRequest("api/datingGoals/getReward")->Json().value("userId", 0ull), partner);
}

// Pushes through the socket: the counter, a relation's progress (its item only, once however
// often the options loaded), a partner not listed, and the unlock counting down to the onboarding.
TEST_F(RelationsServiceTest, PushesMoveTheirRelationOnceAfterTheOptionsLoadedTwice) {
  LoadOptions();
  ASSERT_NO_FATAL_FAILURE(FirstPage(SortType::Date));
  const uint64_t partner = Rows().front()->GetProfile()->userId;
  itemChanges = 0;
  PushProgress(partner, 4, 7, 40);
  ASSERT_TRUE(Until([&] { return itemChanges > 0; }));
  Settle();
  EXPECT_EQ(itemChanges, 1) << "a push handled twice";
  EXPECT_EQ(Row(partner)->GetCurrentProgressLevel(), 4);
  EXPECT_EQ(Row(partner)->profile->datingGoalsProgress->currentPoints, 7);
  ASSERT_TRUE(Row(partner)->lastProgressChanged.has_value());

  PushProgress(999999, 5, 1, 50);
  socket.Push("datingGoals.counterChanged", R"({"amount":7})");
  ASSERT_TRUE(Until([&] { return service.newRelationsCount.value() == 7; }));
  EXPECT_EQ(itemChanges, 1) << "a partner who is not listed changed a row";

  const std::vector<int> expected{1, 0, 0};
  for (int step : expected) {
    socket.Push("user.newMutualVorl", R"({"amount":1})");
    ASSERT_TRUE(Until([&] { return service.vorlesToUnlockAmount.value() == step; }));
  }
  Settle();
  EXPECT_EQ(service.vorlesToUnlockAmount.value(), 0);
}

// Pushes as nobody should send them: wrong types, missing or negative fields, a level of a million,
// no maximum, every one of the relations pushes with nothing in it. Each is skipped or clamped,
// nothing breaks, and a sound push after them lands.
TEST_F(RelationsServiceTest, HostilePushesAreSkippedOrClampedAndTheNextOneLands) {
  ASSERT_NO_FATAL_FAILURE(FirstPage(SortType::Date));
  const uint64_t partner = Rows().front()->GetProfile()->userId;
  const std::string id = std::to_string(partner);
  const std::pair<const char*, std::string> pushes[] = {
      {"datingGoals.progress", "{\"userId\":" + id + ",\"toState\":5}"},
      {"datingGoals.progress", "{\"userId\":\"" + id + "\"}"},
      {"datingGoals.progress", "[]"},
      {"datingGoals.progress", "null"},
      {"datingGoals.progress", "{\"userId\":" + id +
                                   ",\"fromState\":{\"level\":-3},\"toState\":{\"level\":1000000,\"currentPoints\":-5,\"maxPoints\":0}}"},
      {"datingGoals.counterChanged", R"({"amount":-40})"},
      {"datingGoals.counterChanged", R"({"amount":"many"})"},
      {"datingGoals.updateAttentionPoints", R"({"currentPoints":-7,"maxPoints":0,"endTs":-1})"},
      {"datingGoals.summaryProgress", R"({"relations":[{"type":99,"userId":1}],"progress":"x"})"},
      {"datingGoals.new", "{}"},
      {"datingGoals.newReward", R"({"userId":-1,"rewards":[{"id":-9,"count":-1}]})"},
      {"datingGoals.newLevel", R"({"userId":1,"level":-2147483648})"},
      {"datingGoals.newLevelPopup", R"({"buttons":[77,-1],"userId":0})"},
      {"datingGoals.unlock", "{}"},
      {"datingGoals.goToRelationsPopup", R"({"type":12345})"},
      {"datingGoals.breakupRelationWarning", R"({"userId":"nobody"})"},
      {"user.newMutualVorl", R"({"amount":-2})"},
  };
  for (const auto& [method, data] : pushes) socket.Push(method, data);
  socket.Push("datingGoals.counterChanged", R"({"amount":3})");
  ASSERT_TRUE(Until([&] { return service.newRelationsCount.value() == 3; })) << "a push after the hostile ones was lost";
  Settle();
  EXPECT_GE(service.vorlesToUnlockAmount.value(), 0);
  ASSERT_NE(Row(partner), nullptr) << "the row went";
  const auto& progress = Row(partner)->profile->datingGoalsProgress;
  ASSERT_TRUE(progress);
  EXPECT_EQ(progress->level, 1000000) << "the server's level stands";
  EXPECT_FALSE(service.IsPageLoading());
}

// Viewed marks go once per partner and only when there are any; the pair settings read the
// server's record and a value the level does not open is refused without the callback.
TEST_F(RelationsServiceTest, ViewedMarksGoOnceAndASettingTheLevelDoesNotOpenIsRefused) {
  ASSERT_NO_FATAL_FAILURE(FirstPage(SortType::Date));
  service.SendRelationsShown();
  Settle();
  EXPECT_EQ(server.RequestCount("api/datingGoals/viewed"), 0);
  std::vector<std::shared_ptr<Relations::IRelationViewModel>> fresh;
  for (const auto& row : Rows())
    if (row->IsNew()) fresh.push_back(row);
  ASSERT_FALSE(fresh.empty());
  service.MarkRelationsAsViewed(fresh);
  service.MarkRelationsAsViewed(fresh);
  EXPECT_EQ(service.newRelationsShown().size(), fresh.size());
  service.SendRelationsShown();
  service.SendRelationsShown();
  ASSERT_TRUE(Until([&] { return server.RequestCount("api/datingGoals/viewed") == 1; }));
  Settle();
  EXPECT_EQ(server.RequestCount("api/datingGoals/viewed"), 1);
  EXPECT_EQ(server.LastRequest("api/datingGoals/viewed")->Json()["userIds"].size(), fresh.size());

  // The first partner in the world is at level 1: value 1 is open to it, value 2 is not.
  const uint64_t low = world.partners.front().userId;
  ASSERT_EQ(world.partners.front().level, 1);
  std::vector<RelationSetting> settings;
  bool failed = false;
  service.GetUserRelationSettings(low, [&](const std::vector<RelationSetting>& s) { settings = s; }, [&] { failed = true; });
  ASSERT_TRUE(Until([&] { return !settings.empty() || failed; }));
  ASSERT_EQ(settings.size(), 4u);
  EXPECT_EQ(settings[2].settingType, Network::RelationSettingType::IncreaseChance);
  EXPECT_TRUE(settings[2].values[0].isAvailable);
  EXPECT_FALSE(settings[2].values[1].isAvailable);

  struct Case {
    int value;
    bool taken;
  };
  for (const Case& c : {Case{2, false}, Case{1, true}}) {
    int completed = 0, refused = 0;
    service.SetRelationSetting(low, c.value, Network::RelationSettingType::IncreaseChance,
                               [&](int, Network::RelationSettingType) { ++completed; }, [&] { ++refused; });
    ASSERT_TRUE(Until([&] { return completed + refused == 1; }));
    EXPECT_EQ(completed, c.taken ? 1 : 0) << "value " << c.value;
  }
  EXPECT_EQ(world.partners.front().chosen[30], 1);
}

// The account leaves while a page is on its way: the list, the counts and the marks go, and the
// late page adds nothing to the next account's list.
TEST_F(RelationsServiceTest, AfterLogoutALatePageAndTheOldCountsAreGone) {
  ASSERT_NO_FATAL_FAILURE(FirstPage(SortType::Date));
  service.MarkRelationsAsViewed({Rows().front()});
  server.HoldAnswers(kRelationsPagePath);
  ASSERT_TRUE(service.LoadNextPage());
  ASSERT_TRUE(Until([&] { return server.HeldCount(kRelationsPagePath) == 1; }));
  service.ClearForLogout();
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(service.GetUserRelationsModel().totalRelationsAmount.value(), 0);
  EXPECT_TRUE(service.newRelationsShown().empty());
  server.StopHolding(kRelationsPagePath);
  Settle(60);
  EXPECT_TRUE(Rows().empty()) << "the old account's page reached the list";
  EXPECT_FALSE(service.IsPageLoading());
}

// The shown fractions of degenerate records: no maximum, points past it or below zero.
TEST(RelationsFractionsTest, AttentionPointsStayWithinTheBar) {
  struct Case {
    int current, max;
    float fill;
  };
  for (const Case& c : {Case{5, 10, 0.5f}, Case{5, 0, 0.0f}, Case{0, 0, 0.0f}, Case{-3, 10, 0.0f}, Case{30, 10, 1.0f},
                        Case{5, -10, 0.0f}, Case{2147483647, 1, 1.0f}}) {
    Relations::AttentionPointsModel model;
    model.currentPoints = c.current;
    model.maxPoints = c.max;
    EXPECT_FLOAT_EQ(model.Fill(), c.fill) << c.current << " of " << c.max;
  }
}

// The summary sorts the server's entries into its three lists in their order; a kind it does not
// know is left out.
TEST(RelationsSummaryTest, EntriesGoToTheirListsInOrderAndUnknownKindsAreLeftOut) {
  auto card = [](uint64_t id) {
    auto p = std::make_shared<ShortProfile>();
    p->userId = id;
    return p;
  };
  using Network::Events::ProgressType;
  std::vector<Network::Events::RelationProgress> entries{
      {card(1), 2, ProgressType::Increased}, {card(2), 1, ProgressType::New},      {card(3), 4, static_cast<ProgressType>(40)},
      {card(4), 3, ProgressType::Increased}, {card(5), 1, ProgressType::Decreased}, {card(6), 1, static_cast<ProgressType>(0)}};
  const auto model = RelationsService::BuildRelationsSummary(entries);
  auto ids = [](const std::vector<Relations::UserRelationProgress>& list) {
    std::vector<uint64_t> out;
    for (const auto& line : list) out.push_back(line.profile->userId);
    return out;
  };
  EXPECT_EQ(ids(model.newRelations), std::vector<uint64_t>{2});
  EXPECT_EQ(ids(model.increasedRelations), (std::vector<uint64_t>{1, 4}));
  EXPECT_EQ(ids(model.decreasedRelations), std::vector<uint64_t>{5});
  EXPECT_EQ(model.increasedRelations[1].level, 3);
}

// A button this client does not know is logged and ignored, without a partner nothing happens,
// and a known one still acts afterwards.
TEST_F(RelationsServiceTest, AnUnknownButtonIsLoggedAndIgnored) {
  ASSERT_NO_FATAL_FAILURE(FirstPage(SortType::Date));
  const auto item = Rows().front();
  vorltest::LogCapture logs;
  service.HandleButton(item, static_cast<Vorl::Relations::ButtonType>(9999));
  EXPECT_TRUE(logs.Contains("buttonType out of range: 9999"));
  service.HandleButton(nullptr, Vorl::Relations::ButtonType::Settings);
  service.HandleButton(item, Vorl::Relations::ButtonType::Settings);
  ASSERT_TRUE(Until([&] { return server.RequestCount("api/datingGoals/getSettings") == 1; }, 300));
}

// The match titles and the partners who write to each other are the account's: after its logout
// the next account starts without them, and hears its own pushes.
TEST_F(RelationsServiceTest, MatchTitlesEndWithTheirAccount) {
  LoadOptions();
  ShowMatchedDialogService matched;
  matched.SetupDependencies(&controller);
  socket.Push("datingGoals.new", nlohmann::json{{"userId", 9101}, {"lastActionTitle", "You both said yes"}}.dump());
  socket.Push("datingGoals.progress", nlohmann::json{{"userId", 9102}, {"isMessagingStarted", true}}.dump());
  ASSERT_TRUE(Until([&] { return matched.lastActionOf(9101) == "You both said yes" && matched.isIgnored(9102); }));
  matched.ClearForLogout();
  EXPECT_EQ(matched.lastActionOf(9101), "");
  EXPECT_FALSE(matched.isIgnored(9102));
  socket.Push("datingGoals.new", nlohmann::json{{"userId", 9103}, {"lastActionTitle", "A gift"}}.dump());
  ASSERT_TRUE(Until([&] { return matched.lastActionOf(9103) == "A gift"; }));
}

}  // namespace
