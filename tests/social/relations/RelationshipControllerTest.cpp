// The relationship controller's rings and proposals against the sandbox: a ring bought once at
// its price (the server charges it; a refusal changes nothing), a proposal with an owned ring
// open for the server's time, the refusals and the answer without time left failing with their
// texts, and the answers to a proposal received.
#include <gtest/gtest.h>

#include <memory>

#include "core/reactive/ProgressState.h"
#include "data/config/ModulesConfig.h"
#include "net/records/RelationshipRecords.h"
#include "engine/net/WebRequest.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/backend/BackendTestSupport.h"
#include "sandbox/SessionSocket.h"
#include "sandbox/WeddingRoutes.h"
#include "social/relations/RelationshipController.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"

namespace vorltest::social {
namespace {

using backend_test::BackendTest;
namespace Config = Vorl::Config;
using Vorl::Network::BackendEventDispatch;

// Runs the controller's requests against a sandbox server and compares what the caller is told
// with what the sandbox world and its request log hold. The fixture signs in through a socket,
// installs the wedding routes, reconnects the backend and then hands it to the controller. An
// operation is a routine started on the backend and stepped to its end, with its outcome read from
// a shared progress state. Pushes go the other way: the test sends them through the socket and
// steps until their effects are seen.
constexpr uint64_t kWeddingOwnId = 4401;

// gtest builds a new fixture object for each test, so the world's rings, proposal state and
// purchase count start afresh, as does the controller.
class RelationshipControllerTest : public BackendTest {
 protected:
  void SetUp() override {
    // Listeners and cookies are cleared through static calls and so are not tied to the fixture
    // object. They are cleared both before and after a test, so that no test hears or sends what
    // another one left.
    BackendEventDispatch::ClearAllListenersForTests();
    engine::WebRequest::ClearCookies();
    BackendTest::SetUp();
    // A fatal failure inside a helper returns only from that helper. The wrapper stops SetUp here
    // instead of letting it go on without a session.
    ASSERT_NO_FATAL_FAILURE(SignInThroughSocket(socket, kWeddingOwnId, "sid-wedding"));
    sandbox::InstallWeddingRoutes(server, world);
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    auto h = backend->StartRoutine(state->SafeContinue(backend->Reconnect(state)));
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return !h.IsRunning(); }, 6000));
    // A routine that has ended may still have failed, so the end and the success are checked
    // apart.
    ASSERT_TRUE(state->isSuccess()) << state->error();
    backend->ProcessDelayedEvents();
    // No player stats are given here. The test that reloads the own profile calls
    // SetupDependencies again with real ones.
    controller.SetupDependencies(backend, nullptr, nullptr);
  }
  void TearDown() override {
    BackendEventDispatch::ClearAllListenersForTests();
    engine::WebRequest::ClearCookies();
    BackendTest::TearDown();
  }
  // Runs one operation to its end.
  template <class State>
  void Run(const std::shared_ptr<State>& state, engine::Routine routine) {
    auto h = backend->StartRoutine(std::move(routine));
    // The wait is bounded, so a routine that never ends fails the test instead of hanging it.
    // ASSERT returns only from Run, so Buy and Propose still hand back the state as it then
    // stands.
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return !h.IsRunning(); }, 6000));
    (void)state;
  }
  Merovint::Utils::ProgressStatePtr Buy(int ringId) {
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    Run(state, controller.BuyRing(state, ringId));
    return state;
  }
  // On success the result is the number of seconds the proposal stays open, taken from the
  // server's answer.
  std::shared_ptr<Merovint::Utils::ProgressWithResultState<int>> Propose(uint64_t userId, int ringId) {
    auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<int>>();
    Run(state, controller.DoMarriageProposal(state, userId, ringId));
    return state;
  }
  sandbox::SessionSocket socket;
  sandbox::WeddingWorld world;
  Vorl::RelationshipController controller;
};

TEST_F(RelationshipControllerTest, ARingIsBoughtOnceAtItsPriceAndARefusalChangesNothing) {
  sandbox::Answer::SetStatusMoney(1000);
  auto bought = Buy(2);
  EXPECT_TRUE(bought->isSuccess()) << bought->error();
  // Ring 2 costs 900 here: 1000 before, 100 after.
  EXPECT_EQ(sandbox::Answer::StatusMoney(), 100) << "the server charged the price";
  EXPECT_EQ(server.RequestCount("api/relationship/buyRing"), 1);
  // A request without the field would read as 0 and fail the comparison.
  EXPECT_EQ(server.LastRequest("api/relationship/buyRing")->Json().value("ringId", 0), 2);

  struct Refused {
    const char* what;
    int ringId;
  };
  // The refusals build on the purchase above: ring 2 is now owned, ring 3 costs more than the 100
  // left, and there is no ring 9. All three must reach the caller with the same error text.
  for (const Refused& c : {Refused{"owned already", 2}, Refused{"too dear", 3}, Refused{"no such ring", 9}}) {
    SCOPED_TRACE(c.what);
    auto refused = Buy(c.ringId);
    EXPECT_TRUE(refused->isFailed());
    EXPECT_NE(refused->error().find("success == false"), std::string::npos) << refused->error();
  }
  EXPECT_EQ(sandbox::Answer::StatusMoney(), 100);
  // The purchase count still stands at the one ring bought before the loop, so no refusal was
  // booked as a purchase.
  EXPECT_EQ(world.purchases, 1);
}

TEST_F(RelationshipControllerTest, AProposalWithAnOwnedRingIsOpenForTheServersTime) {
  sandbox::Answer::SetStatusMoney(1000);
  const std::string failure = "DoMarriageProposal is failed, impossible case";
  // No ring is owned yet, so this proposal is refused for the ring. Ring 1 is bought after it,
  // which leaves the user as the reason for the next refusal.
  auto withoutRing = Propose(6101, 1);
  EXPECT_TRUE(withoutRing->isFailed());
  EXPECT_NE(withoutRing->error().find(failure), std::string::npos) << withoutRing->error();
  ASSERT_TRUE(Buy(1)->isSuccess());
  auto notCandidate = Propose(7000, 1);
  EXPECT_TRUE(notCandidate->isFailed());
  EXPECT_EQ(world.state, sandbox::WeddingWorld::kLonely);

  auto sent = Propose(6101, 1);
  ASSERT_TRUE(sent->isSuccess()) << sent->error();
  EXPECT_EQ(sent->result(), sandbox::WeddingWorld::kProposalSeconds);
  EXPECT_EQ(world.proposedTo, 6101u);
  EXPECT_EQ(world.state, sandbox::WeddingWorld::kWaitingResponse);
  const auto request = server.LastRequest("api/relationship/marriageProposal")->Json();
  EXPECT_EQ(request.value("userId", uint64_t{0}), 6101u);
  EXPECT_EQ(request.value("ringId", 0), 1);
  // Goes to another user while the first proposal is still waiting. The recipient must remain
  // 6101, so a refused proposal does not replace the open one.
  auto again = Propose(6102, 1);
  EXPECT_TRUE(again->isFailed()) << "one proposal at a time";
  EXPECT_EQ(world.proposedTo, 6101u);
}

TEST_F(RelationshipControllerTest, AnAnswerWithoutTimeLeftFailsAndAReceivedProposalIsAnswered) {
  // The ring is put straight into the world, so no purchase is needed before proposing.
  world.ownedRings = {1};
  world.noTimeLeft = true;
  // The server accepts the proposal but reports no time left. The controller turns that into a
  // failure, with the same text as a refusal.
  auto confused = Propose(6101, 1);
  EXPECT_TRUE(confused->isFailed()) << "success without time left";
  EXPECT_NE(confused->error().find("DoMarriageProposal is failed, impossible case"), std::string::npos);

  auto none = std::make_shared<Merovint::Utils::ProgressState>();
  Run(none, controller.AcceptProposal(none));
  EXPECT_TRUE(none->isFailed()) << "no proposal to accept";
  world.state = sandbox::WeddingWorld::kProposalReceived;
  auto declined = std::make_shared<Merovint::Utils::ProgressState>();
  Run(declined, controller.DeclineProposal(declined));
  EXPECT_TRUE(declined->isSuccess()) << declined->error();
  EXPECT_EQ(world.state, sandbox::WeddingWorld::kLonely);
  // Declining set the state back to kLonely, so a received proposal has to be set up again before
  // it can be accepted.
  world.state = sandbox::WeddingWorld::kProposalReceived;
  auto accepted = std::make_shared<Merovint::Utils::ProgressState>();
  Run(accepted, controller.AcceptProposal(accepted));
  EXPECT_TRUE(accepted->isSuccess()) << accepted->error();
  EXPECT_EQ(world.state, 0);
  // Two, because the refused accept at the start was sent as well: the controller asks the server
  // even when no proposal has been received.
  EXPECT_EQ(server.RequestCount("api/relationship/proposalAccept"), 2);
  EXPECT_EQ(server.RequestCount("api/relationship/proposalDecline"), 1);
}

TEST_F(RelationshipControllerTest, ADivorceMarksTheCouplesRingNotOwnedAndARefusedOneChangesNothing) {
  // The module configuration is a single shared instance, so the test sets it up itself and
  // disables the module again at its end.
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules(
      {{"relationship", true, {R"({"weddingRings":{"templateUrl":"","rings":[{"id":1,"isOwned":true},{"id":2,"isOwned":true}]}})"}}});
  // Looks the rings up anew on each call, so every check reads what the configuration holds at
  // that moment.
  const auto rings = [] {
    return Config::ModulesConfig::instance().GetModuleConfig<Config::RelationshipConfig>()->weddingRings;
  };
  ASSERT_TRUE(rings());
  auto single = std::make_shared<Merovint::Utils::ProgressState>();
  // No couple ring is set in the world yet, so the server refuses and ring 2 stays owned.
  Run(single, controller.Divorce(single));
  EXPECT_TRUE(single->isFailed());
  EXPECT_NE(single->error().find("Divorce result success false!"), std::string::npos) << single->error();
  EXPECT_TRUE(rings()->GetRingById(2)->isOwned);

  // Both rings are owned before this divorce. The answer names ring 2, and only that one may lose
  // its mark; ring 1 shows that the others are left alone.
  world.coupleRing = 2;
  auto divorced = std::make_shared<Merovint::Utils::ProgressState>();
  Run(divorced, controller.Divorce(divorced));
  EXPECT_TRUE(divorced->isSuccess()) << divorced->error();
  EXPECT_FALSE(rings()->GetRingById(2)->isOwned) << "the answer's ring";
  EXPECT_TRUE(rings()->GetRingById(1)->isOwned);
  Config::ModulesConfig::instance().DisableModules({"relationship"});
}

TEST_F(RelationshipControllerTest, APublicRingIsSetOnlyFromTheOwnedOnes) {
  world.ownedRings = {2};
  auto refused = std::make_shared<Merovint::Utils::ProgressState>();
  Run(refused, controller.SetPublicRing(refused, 3));
  EXPECT_TRUE(refused->isFailed());
  // rfind from position 0 can match only at the very start, so this checks the prefix and leaves
  // the rest of the error open.
  EXPECT_EQ(refused->error().rfind("Failed to send \"SetPublicRing\" request. \n Error: ", 0), 0u) << refused->error();
  EXPECT_EQ(world.publicRing, 0);
  auto set = std::make_shared<Merovint::Utils::ProgressState>();
  Run(set, controller.SetPublicRing(set, 2));
  EXPECT_TRUE(set->isSuccess()) << set->error();
  EXPECT_EQ(world.publicRing, 2);
}

// The wedding-state push stores the state while the feature is on and is raised either way; the
// accepted proposal (listened to only while the feature is on) reloads the own profile once, however
// often the options were loaded.
TEST_F(RelationshipControllerTest, PushesAreHandledOnceAfterTwoLoadsAndTheWeddingStateIsStoredWhileOn) {
  auto& modules = Config::ModulesConfig::instance();
  modules.Setup();
  // Starts from state 1 with weddingAvailable false, so that both values visibly change when the
  // push arrives.
  modules.UpdateModules({{"relationship", true, {R"({"marriageInfo":{"state":1,"weddingAvailable":false}})"}}});
  auto* stats = engine::SceneObject::Create("WeddingStats")->MakeComponent<Vorl::PlayerStats>();
  controller.SetupDependencies(backend, stats, nullptr);
  controller.Initialize();
  // The second call stands for options loaded twice. If it added its listeners again, one push
  // would give two states and two profile requests.
  controller.Initialize();
  std::vector<int32_t> states;
  controller.onWeddingStateChanged.Add([&states](const int32_t& state) { states.push_back(state); });
  const auto until = [](const std::function<bool()>& done) {
    return engine::Engine::StepUntil(done, 1200, engine::Engine::kFrameTime, 1);
  };
  socket.Push("relationship.weddingStateChanged", R"({"state":3})");
  socket.Push("relationship.acceptMarriageProposal", "{}");
  // The two pushes take effect separately, so the wait ends only when both the callback and the
  // profile request have been seen.
  ASSERT_TRUE(until([&] { return states.size() == 1 && server.RequestCount("api/me/get") >= 1; }));
  // The condition is never true, so this simply runs on for a while. A second handling of a push
  // would come after the first, and reading the counts at once could miss it.
  engine::Engine::StepUntil([] { return false; }, 30, engine::Engine::kFrameTime, 1);
  EXPECT_EQ(states, std::vector<int32_t>{3});
  EXPECT_EQ(server.RequestCount("api/me/get"), 1) << "a push handled twice";
  auto record = modules.GetModuleConfig<Config::RelationshipConfig>();
  ASSERT_TRUE(record && record->marriageInfo);
  EXPECT_EQ(record->marriageInfo->state, 3);
  // The push carried nothing but the state, yet storing state 3 also turned weddingAvailable from
  // false to true.
  EXPECT_TRUE(record->marriageInfo->weddingAvailable);

  // Off: nothing is stored, the callback still comes, and the accepted proposal is not listened to.
  modules.DisableModules({"relationship"});
  // Initialize runs again with the feature off, and from then on the accepted proposal starts no
  // reload.
  controller.Initialize();
  socket.Push("relationship.acceptMarriageProposal", "{}");
  // Sent after the accepted proposal, so its callback gives the test something to wait for. An
  // event that is to have no effect offers no such sign.
  socket.Push("relationship.weddingStateChanged", R"({"state":1})");
  ASSERT_TRUE(until([&] { return states.size() == 2; }));
  engine::Engine::StepUntil([] { return false; }, 30, engine::Engine::kFrameTime, 1);
  EXPECT_EQ(states.back(), 1);
  // The record pointer was taken while the module was on and is kept past its disabling. It still
  // holds 3 although the callback reported 1, so the push was raised but not stored.
  EXPECT_EQ(record->marriageInfo->state, 3);
  EXPECT_EQ(server.RequestCount("api/me/get"), 1);
  engine::SceneObject::Destroy(stats->sceneObject());
}

}  // namespace
}  // namespace vorltest::social
