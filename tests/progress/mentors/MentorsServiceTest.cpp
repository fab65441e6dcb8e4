// The mentors' state machine against the sandbox's mentor with three pages of wards, on real
// sockets and the stepped clock: the states it moves through, one page request at a time, a
// reward that leaves its ward only once the server agreed, an answer that comes after the screen
// was left, and the seen wards reported once per visit.
#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "net/records/ExperimentRecords.h"
#include "net/records/MastersRecords.h"
#include "progress/mentors/FreeMentorsController.h"
#include "progress/mentors/MentorsController.h"
#include "progress/mentors/MentorsService.h"
#include "room/game/RoomSandboxSupport.h"
#include "sandbox/MentorsRoutes.h"

namespace mentors_service_test {
namespace {

using namespace Vorl;
using State = MentorsServiceState;

class MentorsServiceTest : public room_test::RoomSandboxTest {
 protected:
  void SetUp() override {
    RoomSandboxTest::SetUp();
    world = sandbox::MentorsWorld::Default();
    sandbox::InstallMentorsRoutes(server, world);
    controller.backendConnection = backend;
    service.SetupDependencies(&controller);
    watch = service.serviceState.Subscribe([this](const State& s) { states.push_back(s); });
  }
  void TearDown() override {
    configtest::ResetModules();
    RoomSandboxTest::TearDown();
  }
  void Load(bool mentor) {
    auto free = std::make_shared<Config::FreeMentorsConfig>();
    free->isFreeMentor = mentor;
    configtest::SetModule(free);
    auto config = std::make_shared<Config::MentorsConfig>();
    config->statisticsData = std::make_shared<Config::MentorStats>();
    config->statisticsData->newWardsAmount = 4;
    config->statisticsData->maxConditions = 3;
    service.Initialize(config);
    states.clear();
  }
  bool Settled() { return !service.isRequestingPage(); }
  std::vector<uint64_t> Ids() {
    std::vector<uint64_t> ids;
    for (const auto& ward : service.GetModelData()) ids.push_back(ward->userId());
    return ids;
  }

  sandbox::MentorsWorld world;
  MentorsController controller;
  MentorsService service;
  std::vector<State> states;
  RX::SubscriptionPtr watch;
};

TEST_F(MentorsServiceTest, PagesComeOneAtATimeAndANewWardStaysNewUntilSeen) {
  Load(true);
  EXPECT_EQ(service.serviceState.value(), State::Initial);
  service.GetStats();
  service.GetStats();
  ASSERT_TRUE(Until([&] { return Settled(); }));
  EXPECT_EQ(server.RequestCount("api/mentor/getStatistics"), 1) << "a page while one is on its way asks nothing";
  EXPECT_EQ(service.GetModelData().size(), 5u);
  EXPECT_EQ(service.GetUserStatsModel().totalWardsAmount, 15);
  service.GetStats();
  ASSERT_TRUE(Until([&] { return Settled(); }));
  service.GetStats();
  ASSERT_TRUE(Until([&] { return Settled(); }));
  EXPECT_EQ(service.GetModelData().size(), 15u);
  // The last page brings nothing new.
  service.GetStats();
  ASSERT_TRUE(Until([&] { return Settled(); }));
  EXPECT_EQ(states, (std::vector<State>{State::RequestingData, State::DataUpdated, State::RequestingData, State::DataUpdated,
                                        State::RequestingData, State::DataUpdated, State::RequestingData, State::NoNewData}));
  EXPECT_EQ(service.GetModelData()[2]->profile->firstName, "<b>Bold</b> Ward") << "as typed";
  EXPECT_EQ(service.GetModelData()[0]->playerTags[0].text, "2 000 points to <i>Gold</i>");
  service.MarkWardAsViewed({8001, 8005, 8001});
  EXPECT_EQ(service.newWardsAmount.value(), 2);
}

TEST_F(MentorsServiceTest, ARewardLeavesItsWardOnlyOnceTheServerAgreed) {
  struct Row {
    const char* name;
    uint64_t ward;
    bool paid;
    State after;
    size_t wardsAfter;
    // The server's 300 coins so far, and the reward collected here.
    int collected;
  };
  const Row rows[] = {
      {"a ward with a reward leaves and its coins count", 8001, true, State::RewardCollected, 4, 320},
      {"a refused reward keeps the ward as it was", 8002, false, State::DataUpdated, 5, 300},
      {"an unknown ward asks nothing", 9999, false, State::NoNewData, 5, 300},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    world = sandbox::MentorsWorld::Default();
    service.SendWardsShown();
    Load(true);
    service.GetStats();
    ASSERT_TRUE(Until([&] { return Settled(); }));
    const int before = server.RequestCount("api/mentor/acceptReward");
    int succeeded = 0, failed = 0;
    service.GetWardReward(row.ward, [&] { ++succeeded; }, [&](const std::string&) { ++failed; });
    service.GetWardReward(row.ward, [&] { ++succeeded; }, [&](const std::string&) { ++failed; });
    // Until the answer the ward stays.
    EXPECT_EQ(service.GetModelData().size(), 5u);
    if (row.ward != 9999) ASSERT_TRUE(Until([&] { return succeeded + failed == 1; }));
    Step(10);
    EXPECT_EQ(server.RequestCount("api/mentor/acceptReward") - before, row.ward == 9999 ? 0 : 1) << "pressed twice, sent once";
    EXPECT_EQ(service.serviceState.value(), row.after);
    EXPECT_EQ(service.GetModelData().size(), row.wardsAfter);
    EXPECT_EQ(service.GetUserStatsModel().rewardsCollectedAmount, row.collected);
    EXPECT_EQ(succeeded, row.paid ? 1 : 0);
  }
}

TEST_F(MentorsServiceTest, ARewardDuringAPageKeepsThePageGuardAndALateAnswerFillsNoLeftList) {
  Load(true);
  service.GetStats();
  ASSERT_TRUE(Until([&] { return Settled(); }));
  server.HoldAnswers("api/mentor/getStatistics");
  service.GetStats();
  ASSERT_TRUE(Until([&] { return server.HeldCount("api/mentor/getStatistics") == 1; }));
  service.GetWardReward(8001, {});
  ASSERT_TRUE(Until([&] { return service.serviceState.value() == State::RewardCollected; }));
  service.GetStats();
  Step(10);
  EXPECT_EQ(server.RequestCount("api/mentor/getStatistics"), 2) << "the reward's state does not open the guard";
  // The screen is left while the page is on its way: its answer reaches no list.
  service.MarkWardAsViewed({8005});
  service.SendWardsShown();
  EXPECT_EQ(service.serviceState.value(), State::Initial);
  server.StopHolding("api/mentor/getStatistics");
  Step(60);
  EXPECT_TRUE(service.GetModelData().empty());
  EXPECT_EQ(service.serviceState.value(), State::Initial);
  ASSERT_TRUE(Until([&] { return world.seenBatches.size() == 1; }));
  EXPECT_EQ(world.seenBatches[0], (std::vector<uint64_t>{8005}));
  // The next visit starts from the first page, with nothing seen to report.
  service.GetStats();
  ASSERT_TRUE(Until([&] { return Settled(); }));
  EXPECT_TRUE(server.LastRequest("api/mentor/getStatistics")->Json()["userIds"].empty());
  service.SendWardsShown();
  Step(30);
  EXPECT_EQ(world.seenBatches.size(), 1u);
}

TEST_F(MentorsServiceTest, TheWelcomeLeadsToTheLanguagesAndAnAcceptMakesAMentor) {
  Load(false);
  EXPECT_EQ(service.serviceState.value(), State::Welcome);
  service.AcceptMentorship();
  // Leaving while choosing goes back to the welcome.
  service.SendWardsShown();
  EXPECT_EQ(service.serviceState.value(), State::Welcome);
  service.AcceptMentorship();
  std::vector<bool> answers;
  service.SelectLanguages({}, [&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(service.serviceState.value(), State::Initial);
  ASSERT_TRUE(Until([&] { return answers.size() == 1; }));
  EXPECT_FALSE(answers[0]) << "no language chosen";
  service.SelectLanguages({"en", "de"}, [&](bool ok) { answers.push_back(ok); });
  ASSERT_TRUE(Until([&] { return answers.size() == 2; }));
  EXPECT_TRUE(answers[1]);
  EXPECT_EQ(world.confirmations.back(), (std::vector<std::string>{"en", "de"}));
  EXPECT_TRUE(GameConfig::ModuleConfig<Config::FreeMentorsConfig>()->isFreeMentor) << "a mentor for the rest of the run";
  EXPECT_EQ(states, (std::vector<State>{State::ChoseLanguage, State::Welcome, State::ChoseLanguage, State::Initial}));
}

TEST_F(MentorsServiceTest, TheInvitationComesAtTheSecondLobbyShowingOnceARun) {
  struct Row {
    const char* name;
    bool showPromo;
    int showings;
    bool shown;
  };
  const Row rows[] = {
      {"the first showing invites nobody", true, 1, false},
      {"the second invites", true, 2, true},
      {"not while the module does not offer it", false, 3, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto free = std::make_shared<Config::FreeMentorsConfig>();
    free->showPromo = row.showPromo;
    configtest::SetModule(free);
    FreeMentorsController invites;
    invites.Initialize();
    for (int i = 0; i < row.showings; ++i) invites.CheckInviteDialog();
    EXPECT_EQ(invites.inviteShown(), row.shown);
    // An options load counts the showings again; the invitation shown stays shown for the run.
    invites.Initialize();
    invites.CheckInviteDialog();
    invites.CheckInviteDialog();
    EXPECT_EQ(invites.inviteShown(), row.shown || row.showPromo);
  }
}

}  // namespace
}  // namespace mentors_service_test
