#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/device/Preferences.h"
#include "net/backend/BackendTestSupport.h"
#include "sandbox/SessionSocket.h"
#include "core/mapping/RecordImpl.h"

using namespace backend_test;

namespace session_test {
struct Answered : IEvent {
  static constexpr const char* kMethodName = "test.answered";
  int answer = 0;
};
VORL_RECORD_DERIVED(Answered, IEvent, VORL_FIELD(answer))

VORL_RECORD_IMPL(Answered)

}  // namespace session_test

namespace {

class SessionTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    BackendEventDispatch::ClearAllListenersForTests();
    ASSERT_TRUE(socket.Start());
    socket.SetSession(4242, "sid-4242");
    settings->serversSettings[1].socketUrl = socket.url();
    settings->socketPingDelay = 5;
    settings->SetCurrentServer("Sandbox");
    SessionEnvironment env;
    env.meUser = [] { return std::optional<SocialUser>(SocialUser{"device-1", "token-1"}); };
    env.currentSocnet = [] { return SocnetType::MobileDevice; };
    env.presenceStatusJson = [] { return std::string(R"({"1":2})"); };
    backend->SetupSessionDependencies(env);
    backend->dispatch().RegisterEvent<session_test::Answered>("test.answered");
  }
  void TearDown() override {
    BackendEventDispatch::ClearAllListenersForTests();
    BackendTest::TearDown();
  }
  Merovint::Utils::ProgressStatePtr Connect(float dt = engine::Engine::kFrameTime) {
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    auto h = backend->StartCoroutine(state->SafeContinue(backend->Reconnect(state)));
    EXPECT_TRUE(engine::Engine::StepUntil([&] { return !h.IsRunning(); }, 6000, dt));
    return state;
  }
  std::vector<nlohmann::json> Sent(const std::string& method) const {
    std::vector<nlohmann::json> out;
    for (auto& m : socket.received()) {
      auto j = nlohmann::json::parse(m);
      if (j["method"] == method) out.push_back(j);
    }
    return out;
  }
  sandbox::SessionSocket socket;
};

TEST_F(SessionTest, FullSessionStartAndQueuedMessagesAfterIt) {
  backend->SendSocketsMessage(RoomExitData(true, RoomExitReasonType::UserAfk, "{}", std::nullopt));
  backend->SendSocketsMessage(RoomChangeData(false, false, 1, std::string("chan")));
  EXPECT_EQ(backend->queuedMessageCount(), 2u);
  int connected = 0;
  backend->onConnected.Add([&] { ++connected; });
  auto state = Connect();
  ASSERT_TRUE(state->isSuccess()) << state->error();
  EXPECT_FLOAT_EQ(state->progress(), 1.0f);
  EXPECT_EQ(connected, 1);
  EXPECT_EQ(backend->currentState(), BackendConnection::State::Connected);
  EXPECT_EQ(backend->sessionId(), "sid-4242");
  EXPECT_EQ(engine::Preferences::GetString("userId"), "4242");
  EXPECT_EQ(server.RequestCount("api/session"), 1);
  auto body = server.LastRequest("api/session")->Json();
  EXPECT_EQ(body["socialId"], "device-1");
  EXPECT_EQ(body["platformId"], "md");
  // The socket session start comes first; the queued messages follow in their order.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return socket.received().size() >= 3; }));
  EXPECT_EQ(socket.receivedMethods(), (std::vector<std::string>{"session.start", "room.exit", "room.change"}));
  auto start = Sent("session.start").at(0);
  EXPECT_EQ(start["id"].get<std::string>().size(), 36u);
  EXPECT_EQ(start["data"]["clientEngine"], "ostrel");
  EXPECT_EQ(start["data"]["becomeId"], "");
  EXPECT_EQ(Sent("room.exit").at(0)["data"]["reasonType"], 1);
  EXPECT_EQ(backend->queuedMessageCount(), 0u);
}

TEST_F(SessionTest, PingsCarrySalesDataEveryFifthTime) {
  ASSERT_TRUE(Connect()->isSuccess());
  backend->getPingData = [] {
    PingDataStatus s;
    s.magicbox = 9;
    return std::optional<PingDataStatus>(s);
  };
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Sent("ping.send").size() >= 6; }, 6000, 0.25f));
  auto pings = Sent("ping.send");
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(pings[i]["data"]["magicbox"], i == 4 ? 9 : 0) << "ping " << i + 1;
    EXPECT_EQ(pings[i]["data"]["presenceStatus"], R"({"1":2})");
    EXPECT_EQ(pings[i]["id"], "ping.send");
  }
}

TEST_F(SessionTest, WatchdogReopensAClosedSocketAndRepeatsOnlyTheSocketSessionStart) {
  ASSERT_TRUE(Connect()->isSuccess());
  socket.CloseAll();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Sent("session.start").size() == 2; }, 6000, 0.1f));
  EXPECT_EQ(server.RequestCount("api/session"), 1);
  EXPECT_EQ(socket.connectionsAccepted(), 2);
  EXPECT_EQ(backend->currentState(), BackendConnection::State::Connected);
  // A disconnected client leaves a closed socket closed.
  backend->Disconnect();
  socket.CloseAll();
  engine::Engine::Step(40, 0.1f);
  EXPECT_EQ(socket.connectionsAccepted(), 2);
}

TEST_F(SessionTest, SilentServerTimesOutAfterSixtySecondsYetQueuedMessagesGo) {
  socket.SetAnswering(false);
  // Frames of half a second: the HTTP session must not time out on the engine clock meanwhile.
  settings->requestTimeoutSeconds = 1000;
  backend->SendSocketsMessage(RoomChangeData(false, false, 0, std::nullopt));
  int started = 0;
  backend->onSessionSocketStarted.Add([&] { ++started; });
  auto state = Connect(0.5f);
  EXPECT_EQ(state->error(), "Sockets start session timeout or error, see log for more info");
  EXPECT_EQ(backend->currentState(), BackendConnection::State::Disconnected);
  EXPECT_EQ(started, 1);
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Sent("room.change").size() == 1; }));
  EXPECT_GE(engine::Time::time(), 60.0);
}

TEST_F(SessionTest, ErrorFrameEndsTheWaitAtOnce) {
  socket.FailNextSessionStart(R"({"code":77})");
  auto state = Connect();
  EXPECT_EQ(state->error(), R"(Error in message: {"code":77})");
  EXPECT_LT(engine::Time::time(), 5.0);
  EXPECT_EQ(statistics->errors.back().key, "can_not_start_socket_session");
}

TEST_F(SessionTest, BadPushesAreDroppedAndLaterOnesStillArrive) {
  std::vector<int> answers;
  BackendConnection::AddEventsListener<session_test::Answered>([&](const session_test::Answered& a) { answers.push_back(a.answer); });
  ASSERT_TRUE(Connect()->isSuccess());
  backend->ProcessDelayedEvents();  // the full data has loaded: stop holding
  vorltest::LogCapture log;
  socket.PushRaw("{not json");
  socket.Push("no.such.method", "{}");
  socket.Push("test.answered", R"({"answer":"many"})");
  socket.Push("test.answered", R"({"answer":5})");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !answers.empty(); }));
  EXPECT_EQ(answers, (std::vector<int>{5}));
  EXPECT_TRUE(log.Contains("Failed to process received event: no.such.method"));
  EXPECT_TRUE(log.Contains("Failed to process socket message"));
}

TEST_F(SessionTest, EventsHeldDuringTheFullDataLoadArriveInOrder) {
  std::vector<int> answers;
  BackendConnection::AddEventsListener<session_test::Answered>([&](const session_test::Answered& a) { answers.push_back(a.answer); });
  ASSERT_TRUE(Connect()->isSuccess());
  for (int i = 1; i <= 3; ++i) socket.Push("test.answered", R"({"answer":)" + std::to_string(i) + "}");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return backend->dispatch().HeldCount() == 3; }));
  EXPECT_TRUE(answers.empty());
  backend->ProcessDelayedEvents();
  EXPECT_EQ(answers, (std::vector<int>{1, 2, 3}));
}

TEST_F(SessionTest, TheClientKnowsEveryPushMethodOfTheCatalogue) {
  EXPECT_GE(backend->dispatch().MethodCount(), 200u);
  for (const char* method : {"session.start", "ping.send", "channel.subscribe", "room.change", "room.exit"})
    EXPECT_TRUE(backend->dispatch().HasMethod(method)) << method;
  EXPECT_FALSE(backend->GetChannelDataByType("tod").empty());
}

TEST_F(SessionTest, MissingUserFailsTheHttpSession) {
  SessionEnvironment env;
  backend->SetupSessionDependencies(env);
  auto state = Connect();
  EXPECT_EQ(state->error(), "SocialNetwork.instance.meUser is null");
  EXPECT_EQ(backend->currentState(), BackendConnection::State::Disconnected);
}

}  // namespace
