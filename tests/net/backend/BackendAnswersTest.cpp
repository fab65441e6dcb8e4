// What an answer does: the envelope's response, status, maintenance and new-version popup, the
// deserialisation hook, MessagePack bodies and the lost-connection signal.

#include <atomic>
#include <memory>
#include <thread>

#include "net/backend/BackendTestSupport.h"
#include "net/backend/UrlRequest.h"
#include "net/records/PurchasesLeaguesRecords.h"

namespace backend_test {
namespace {

using sandbox::Answer;

// Builds a status whose values differ from the zeros a missing one applies, so a test can see
// whether it reached the player's stats. Money and the unread count are parameters, which lets a
// test tell one applied status from another.
nlohmann::json Status(uint64_t money, int unread = 0) {
  nlohmann::json s = Answer::DefaultStatus();
  s["money"] = money;
  s["roomId"] = 12;
  // Read back by the stats as RoomStatus::InRoom.
  s["state"] = 3;
  s["guestCount"] = 4;
  s["super_vip"] = true;
  s["super_vip_finish_time"] = 4102444800ULL;  // an end to come: a past one lapses at once
  s["total_unreaded_message_count"] = unread;
  return s;
}

TEST_F(BackendTest, EnvelopeGivesTheResponseAndAppliesTheStatus) {
  std::vector<uint32_t> guestEvents;
  // Subscribed before the request, because the event is raised while the answer is being applied.
  playerStats->onGuestCountChanged.Add([&](const uint32_t& n) { guestEvents.push_back(n); });
  server.SetAnswer("api/test/get", Answer::Envelope({{"success", true}, {"value", 42}, {"name", "n"}}, Status(777, 2)));
  auto state = Send<ThingResponse>(ThingGetRequest{});
  ASSERT_TRUE(state->isSuccess()) << state->error();
  ASSERT_TRUE(state->result());
  EXPECT_EQ(state->result()->value, 42);
  EXPECT_EQ(state->result()->name, "n");
  EXPECT_EQ(playerStats->money().value(), 777u);
  EXPECT_EQ(playerStats->roomId(), 12);
  EXPECT_EQ(playerStats->roomState(), Vorl::RoomStatus::InRoom);
  EXPECT_EQ(playerStats->unreadMessageCount(), 2);
  EXPECT_TRUE(playerStats->superVip());
  // Compares the whole list: the guest count is announced once, with the new value.
  EXPECT_EQ(guestEvents, std::vector<uint32_t>{4});
  // The connection watcher is told of one finished request, and that it succeeded.
  EXPECT_EQ(hangs->results, std::vector<bool>{true});
}

// Holds the decoding worker so that the answer is known to be queued, then lets it decode with no
// frame running in between. What is left must fit into a single frame.
TEST_F(BackendTest, AnAnswerCompletesInTheFrameThatFindsItDecoded) {
  server.SetAnswer("api/test/get", Answer::Envelope({{"success", true}, {"value", 9}}));
  // The decoding worker is held until the answer waits for it.
  auto release = std::make_shared<std::atomic<bool>>(false);
  // The job keeps its own share of the flag, so the flag stays valid on the worker even if the
  // test returns early.
  Vorl::Network::UrlRequestDetail::RunOnDecodeWorker([release] {
    while (!release->load()) std::this_thread::yield();
  });
  auto state = std::make_shared<ResponseState<ThingResponse>>();
  auto handle = engine::Routines::Start(
      nullptr, backend->SendServerRequestAsync<ThingGetRequest, ThingResponse>(state, ThingGetRequest{}));
  // Two pending jobs are the blocking one and the answer's decoding, which queues behind it.
  const bool queued = engine::Engine::StepUntil(
      [] { return Vorl::Network::UrlRequestDetail::DecodeWorkerPending() == 2; }, 600, engine::Engine::kFrameTime, 5);
  // Released before the assertion: a failed ASSERT returns from the test, and the worker would
  // then spin for ever.
  release->store(true);
  ASSERT_TRUE(queued) << "the answer never reached the decoding worker";
  while (Vorl::Network::UrlRequestDetail::DecodeWorkerPending() > 0) std::this_thread::yield();
  // Decoded between two frames: the next one takes the record, checks it and completes.
  engine::Engine::Step(1);
  // One step was enough; a completion that needed another frame would leave the routine running
  // here.
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(state->isSuccess()) << state->error();
  ASSERT_TRUE(state->result());
  EXPECT_EQ(state->result()->value, 9);
}

// A null status and an absent one are different answers: null leaves the stats as they were, while
// an absent one is read as a record of defaults and applied.
TEST_F(BackendTest, MissingStatusAppliesZerosAndNullStatusChangesNothing) {
  // Gives the stats money 500 and room 12, so that both keeping and resetting them can be seen.
  server.SetAnswer("api/test/get", Answer::Envelope({{"success", true}}, Status(500)));
  Send<ThingResponse>(ThingGetRequest{});
  ASSERT_EQ(playerStats->money().value(), 500u);

  // The document is written out by hand because it must contain the status member with the value
  // null.
  server.SetAnswer("api/test/get", Answer::Json({{"response", {{"success", true}}}, {"status", nullptr}}));
  Send<ThingResponse>(ThingGetRequest{});
  EXPECT_EQ(playerStats->money().value(), 500u);
  EXPECT_EQ(playerStats->roomId(), 12);

  // Here the null tells the helper to leave the status out, so the answer has no such member at
  // all.
  server.SetAnswer("api/test/get", Answer::Envelope({{"success", true}}, nullptr));
  Send<ThingResponse>(ThingGetRequest{});
  EXPECT_EQ(playerStats->money().value(), 0u);
  EXPECT_EQ(playerStats->roomId(), 0);
}

TEST_F(BackendTest, AnswerWithoutResponseGivesAnEmptyRecord) {
  server.SetAnswer("api/test/get", Answer::Json({{"status", Answer::DefaultStatus()}}));
  // This record has no success flag, so an absent response simply leaves its members at their
  // defaults and the request succeeds.
  auto plain = Send<PlainResponse>(ThingGetRequest{});
  ASSERT_TRUE(plain->isSuccess()) << plain->error();
  ASSERT_TRUE(plain->result());
  EXPECT_EQ(plain->result()->value, 0);
  // The same answer for a record with a success flag fails on it.
  EXPECT_EQ(Send<ThingResponse>(ThingGetRequest{})->error(), "success is false");
}

TEST_F(BackendTest, MaintenanceAndNewVersionArriveEvenWhenTheRequestFails) {
  std::vector<int> maintenance;
  std::vector<std::string> popups;
  backend->onMaintenance.Add([&](const int& s) { maintenance.push_back(s); });
  // Joins address and title into one string, so one comparison checks both fields and the number
  // of popups.
  backend->onNewVersionPopup.Add([&](const ServerResponseNewVersionPopup& p) { popups.push_back(p.url + "|" + p.title); });
  // A refused response beside a status, a maintenance notice and a popup: the refusal concerns
  // only the response, and the other three must still take effect.
  nlohmann::json answer = {{"response", {{"success", false}}},
                           {"status", Status(99)},
                           {"maintenance", {{"seconds", 300}}},
                           {"newVersionPopup", {{"title", "Update"}, {"url", "store://app"}, {"canClose", false}}}};
  server.SetAnswer("api/test/get", Answer::Json(answer));
  auto state = Send<ThingResponse>(ThingGetRequest{});
  EXPECT_EQ(state->error(), "success is false");
  ASSERT_TRUE(state->result());  // the caller still sees the response
  EXPECT_EQ(maintenance, std::vector<int>{300});
  EXPECT_EQ(popups, std::vector<std::string>{"store://app|Update"});
  // The status is applied although the request failed.
  EXPECT_EQ(playerStats->money().value(), 99u);
}

// A handler that tears the client down ends the request with an error instead of leaving its
// state waiting for ever: at the frame's end (a scene change) or at once (shutdown).
TEST_F(BackendTest, ARequestWhoseClientAHandlerDestroysEndsWithAnError) {
  server.SetAnswer("api/test/get", Answer::Json({{"response", {{"success", true}}}, {"maintenance", {{"seconds", 5}}}}));
  // Destroy takes effect at the frame's end, so the client is still there when the handler returns
  // and goes away before the request has completed.
  backend->onMaintenance.Add([&](const int&) { engine::SceneObject::Destroy(backend->sceneObject()); });
  auto state = Send<ThingResponse>(ThingGetRequest{});
  EXPECT_EQ(state->error(), "Backend connection closed");
  // Progress is brought to its end as well, so a caller that watches progress instead of the error
  // also stops waiting.
  EXPECT_FLOAT_EQ(state->progress(), 1.0f);
}

TEST_F(BackendTest, ARequestWhoseClientANewVersionHandlerClearsAtOnceEndsWithAnError) {
  server.SetAnswer("api/test/get", Answer::Json({{"response", {{"success", true}}},
                                                 {"newVersionPopup", {{"title", "Update"}, {"url", "store://app"}}}}));
  // Clear removes the client inside the handler itself, so the request finds its owner gone as
  // soon as the handler returns. The test must not use `backend` after this.
  backend->onNewVersionPopup.Add([&](const ServerResponseNewVersionPopup&) { engine::Scene::Clear(); });
  auto state = Send<ThingResponse>(ThingGetRequest{});
  EXPECT_EQ(state->error(), "Backend connection closed");
  EXPECT_FLOAT_EQ(state->progress(), 1.0f);
}

// The answer carries success false and an error, but PlainResponse has no members to read them
// into, so nothing in the record can fail the request.
TEST_F(BackendTest, RecordsWithoutTheBasesNeverFailByThemselves) {
  server.SetAnswer("api/test/get", Answer::Envelope({{"success", false}, {"error", "x"}, {"value", 3}}));
  auto state = Send<PlainResponse>(ThingGetRequest{});
  EXPECT_TRUE(state->isSuccess()) << state->error();
  EXPECT_EQ(state->result()->value, 3);
}

TEST_F(BackendTest, DeserialisationHookRunsBeforeTheCallerSeesTheResponse) {
  server.SetAnswer("api/test/get", Answer::Envelope({{"success", true}, {"value", 21}}));
  // Neither the plain value 21 nor the hook's result, so it remains if the success callback never
  // runs.
  int seen = -1;
  bool done = false;
  backend->SendServerRequestAsync<ThingGetRequest, HookedResponse>(
      ThingGetRequest{}, [&](const std::shared_ptr<HookedResponse>& r) {
        seen = r->doubled;
        done = true;
      },
      [&](const std::string&) { done = true; });
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return done; }));
  // The hook has already doubled 21 when the callback reads the record; running it later would
  // show the member's default.
  EXPECT_EQ(seen, 42);
}

// The client's setting and the format of the body vary separately, which allows the cases where
// the two disagree.
struct PackCase {
  std::string name;
  bool enableMsgPack;
  Answer answer;
  bool success;
};

TEST_F(BackendTest, MessagePackAnswersDecodeWhenAllowed) {
  const nlohmann::json body = {{"response", {{"success", true}, {"value", 9}, {"names", {"a", "b"}}}},
                               {"status", Answer::DefaultStatus()}};
  const std::vector<PackCase> cases = {
      {"packed and allowed", true, Answer::MsgPack(body), true},
      {"JSON while allowed falls back to JSON", true, Answer::Json(body), true},
      {"packed while not allowed is read as JSON", false, Answer::MsgPack(body), false},
  };
  for (const auto& c : cases) {
    settings->enableMsgPack = c.enableMsgPack;
    server.SetAnswer("api/test/get", c.answer);
    // A new capture for each case, so a fallback line logged by one case cannot satisfy the check
    // of another.
    vorltest::LogCapture log;
    auto state = Send<PackedResponse>(ThingGetRequest{});
    EXPECT_EQ(state->isSuccess(), c.success) << c.name << ": " << state->error();
    if (c.success) {
      ASSERT_TRUE(state->result()) << c.name;
      EXPECT_EQ(state->result()->value, 9) << c.name;
      // The parentheses keep the macro from splitting its argument at the comma inside the braces.
      EXPECT_EQ(state->result()->names, (std::vector<std::string>{"a", "b"})) << c.name;
    }
    // True only for the JSON body while MessagePack is allowed: the request succeeds, but the
    // failed first attempt leaves a line in the log.
    if (c.enableMsgPack && c.answer.contentType == "application/json") {
      EXPECT_TRUE(log.Contains("Url loader: Failed to parse msgpack: ")) << c.name;
    }
  }
}

// `raised` is the number of signals expected for one failed request; the test sends two per case.
struct LostCase {
  std::string name;
  bool offline;
  bool testNoInternet;
  BackendConnection::State state;
  int raised;
};

// Losing the connection is reported when a request fails, the device is offline or the test switch
// pretends so, and the client was connected. While it is still connecting, a failure gives no
// signal.
TEST_F(BackendTest, LostConnectionOnlyWhenOfflineWhileConnected) {
  // The server refuses the request in every case, so the online case shows that a failure alone
  // does not count as a lost connection.
  server.SetAnswer("api/test/get", Answer::Error(500, 1, "down"));
  const std::vector<LostCase> cases = {
      {"online", false, false, BackendConnection::State::Connected, 0},
      {"offline connected", true, false, BackendConnection::State::Connected, 1},
      {"test switch connected", false, true, BackendConnection::State::Connected, 1},
      {"offline connecting", true, false, BackendConnection::State::Connecting, 0},
  };
  for (const auto& c : cases) {
    int raised = 0;
    // The handler refers to a counter that lives for one pass of the loop, so the token is kept in
    // order to remove it at the end of the pass.
    const uint64_t token = backend->onConnectionLost.Add([&] { ++raised; });
    engine::Reachability::SetOverride(c.offline ? engine::NetworkReachability::NotReachable
                                                : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    settings->testNoInternet = c.testNoInternet;
    // Set anew for each case, so the state left by the previous one has no influence.
    backend->SetCurrentState(c.state);
    Send<ThingResponse>(ThingGetRequest{});
    bool done = false;
    // The same failure through the callback form, which has to raise the signal just as the state
    // form above does.
    backend->SendServerRequestAsync<ThingGetRequest, ThingResponse>(ThingGetRequest{}, nullptr,
                                                                    [&](const std::string&) { done = true; });
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return done; })) << c.name;
    EXPECT_EQ(raised, 2 * c.raised) << c.name;  // once per failed request, in each form
    backend->onConnectionLost.RemoveRegistration(token);
  }
}

TEST_F(BackendTest, CollectRewardRunsOneRequestAtATime) {
  // The delay keeps the first request running while the second is tried.
  server.SetAnswer("api/test/hidden", Answer::Envelope({{"success", true}}).Slow(30));
  ServerRequestWrapper<HiddenPostRequest, ThingResponse> wrapper(backend);
  int completed = 0, failed = 0;
  EXPECT_TRUE(wrapper.CollectReward([&] { ++completed; }, [&] { ++failed; }));
  // Refused at once: the return value is the only sign, and neither of this call's callbacks runs.
  EXPECT_FALSE(wrapper.CollectReward([&] { ++completed; }, [&] { ++failed; }));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return completed + failed > 0; }));
  // One completion and one request for two calls.
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(server.RequestCount("api/test/hidden"), 1);

  server.SetAnswer("api/test/hidden", Answer::Envelope({{"success", false}}));
  // Accepted again, because the wrapper becomes free once its request has ended.
  EXPECT_TRUE(wrapper.CollectReward([&] { ++completed; }, [&] { ++failed; }));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return failed > 0; }));
  // The refusal went to the failure callback alone, so the count from the first request stands.
  EXPECT_EQ(completed, 1);
}

// Despite the loss of its client, the request reports back exactly once, through its failure
// callback.
TEST_F(BackendTest, DestroyedBackendDropsItsRequestQuietly) {
  // Slow enough for the request to be still on its way when the client is destroyed.
  server.SetAnswer("api/test/get", Answer::Envelope({{"success", true}}).Slow(50));
  std::vector<std::string> failures;
  int successes = 0;
  backend->SendServerRequestAsync<ThingGetRequest, ThingResponse>(
      ThingGetRequest{}, [&](const std::shared_ptr<ThingResponse>&) { ++successes; },
      [&](const std::string& e) { failures.push_back(e); });
  engine::Component::Destroy(backend);
  // Waits for either outcome, so a wrong success ends the wait and is caught below instead of
  // timing out.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !failures.empty() || successes; }));
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(failures, std::vector<std::string>{"Backend connection closed"});
}

TEST_F(BackendTest, VerboseLogsMaskSecrets) {
  settings->urlVerboseLogging = true;
  // The sid and the token are in the answer, so masking is checked for what is received as well as
  // for what is sent.
  server.SetAnswer("api/test/post",
                   Answer::Envelope({{"success", true}, {"sid", "secret-sid-1"}, {"token", "secret-push-1"}}));
  vorltest::LogCapture log;
  ThingPostRequest request;
  auto state = Send<ThingResponse>(request);
  ASSERT_TRUE(state->isSuccess()) << state->error();
  // Without this, a log with nothing in it would pass the search for secrets below.
  EXPECT_TRUE(log.Contains(">>> POST: ")) << "verbose logging wrote nothing";
  // The member's name stays readable and only its value is replaced.
  EXPECT_TRUE(log.Contains("\"accessToken\":\"********\""));
  for (const auto& line : log.Lines())
    for (const char* secret : {"secret-token-1", "secret-password-1", "secret-sid-1", "secret-push-1", "dGVzdGVy"})
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

// A store purchase is verified with its purchase data, a document of its own that carries the
// purchase token under a member of the request that is not secret itself.
TEST_F(BackendTest, VerboseLogsMaskThePurchaseTokenInsideThePurchaseData) {
  settings->urlVerboseLogging = true;
  server.SetAnswer("api/payment/googlePlay", Answer::Envelope({{"success", true}}));
  vorltest::LogCapture log;
  Vorl::Network::BuyProductGooglePlayRequest request;
  // JSON text inside a string member: masking by the request's own member names would not reach
  // the token, so the inner document has to be masked too.
  request.response = R"({"orderId":"order-1","productId":"coins_1","purchaseToken":"secret-purchase-1"})";
  request.signature = "secret-signature-1";
  auto state = Send<ServerResponseBase>(request);
  ASSERT_TRUE(state->isSuccess()) << state->error();
  // The order id shows that the purchase data was logged with its harmless parts kept, so the
  // token is missing because it was masked and not because the whole text was left out.
  EXPECT_TRUE(log.Contains("order-1")) << "the purchase data was not logged at all";
  for (const auto& line : log.Lines())
    for (const char* secret : {"secret-purchase-1", "secret-signature-1"}) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

}  // namespace
}  // namespace backend_test
