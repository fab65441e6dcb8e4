/*
 * Runs the backend client against a sandbox HTTP server and a sandbox session socket, and checks a
 * session from its start through pings, pushes and reopening to its end. The fixture points the
 * settings at the socket and supplies the user; Connect then runs the client's reconnect routine
 * until it finishes. After that a test pushes frames, steps the engine until an effect shows, and
 * reads back what the client sent. Pushes are held after connecting until ProcessDelayedEvents is
 * called, so tests that expect a listener to hear them call it first. Listeners, cookies and
 * device data outlive a single client and are cleared around each test.
 */
#include <gtest/gtest.h>

#include "notifications/PopupsController.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <regex>

#include "core/utils/common/AppUtils.h"
#include "core/utils/common/SystemInfoEx.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Preferences.h"
#include "engine/net/WebRequest.h"
#include "platform/AttributionSdk.h"
#include "platform/CrashReporter.h"
#include "net/backend/AChannelConnection.h"
#include "net/backend/BackendTestSupport.h"
#include "net/backend/ChannelProvider.h"
#include "net/records/ChannelSnapshotRecords.h"
#include "net/records/PushEventTable.h"
#include "sandbox/SessionSocket.h"
#include "core/mapping/RecordImpl.h"

using namespace backend_test;

namespace session_test {
// A push type of the tests' own, outside the client's table of push records. Its single int makes
// it easy to tell which push arrived, and to build one that cannot be mapped.
struct Answered : IEvent {
  static constexpr const char* kMethodName = "test.answered";
  int answer = 0;
};
VORL_RECORD_DERIVED(Answered, IEvent, VORL_FIELD(answer))

VORL_RECORD_IMPL(Answered)

}  // namespace session_test

namespace {

// Adds a session socket to the backend fixture. SetUp leaves the client configured but not
// connected, so a test can queue messages, replace the environment or silence the socket before it
// calls Connect.
class SessionTest : public BackendTest {
 protected:
  void SetUp() override {
    // Cleared before the client is set up: its own ping listener must stay.
    BackendEventDispatch::ClearAllListenersForTests();
    // A cookie left by an earlier test would go out with the first socket handshake, which one
    // test expects to carry none.
    engine::WebRequest::ClearCookies();
    BackendTest::SetUp();
    ASSERT_TRUE(socket.Start());
    // The identity the socket confirms. Tests find it again as the client's session id "sid-4242"
    // and as the stored preference "userId" = "4242".
    socket.SetSession(4242, "sid-4242");
    settings->serversSettings[1].socketUrl = socket.url();
    settings->socketPingDelay = 5;
    settings->SetCurrentServer("Sandbox");
    backend->SetupSessionDependencies(Environment());
    // Without this registration the client would treat "test.answered" as an unknown method. It
    // also accounts for the one extra method in the catalogue count.
    backend->dispatch().RegisterEvent<session_test::Answered>("test.answered");
  }
  // The values come back in the checks: "device-1" as socialId, MobileDevice as platformId "md",
  // and the presence JSON in the pings. Tests that need something else copy this environment or
  // start from an empty one, and call SetupSessionDependencies again.
  static SessionEnvironment Environment() {
    SessionEnvironment env;
    env.meUser = [] { return std::optional<SocialUser>(SocialUser{"device-1", "token-1"}); };
    env.currentSocnet = [] { return SocnetType::MobileDevice; };
    env.presenceStatusJson = [] { return std::string(R"({"1":2})"); };
    return env;
  }
  void TearDown() override {
    // Listeners go first: they capture locals of the test body, which no longer exist at this
    // point.
    BackendEventDispatch::ClearAllListenersForTests();
    engine::WebRequest::ClearCookies();
    engine::DeviceInfo::ResetForTests();
    ServerRequestBase::SetAppBundleId("");
    // The variable and the two overrides above belong to the whole process. If they stayed, the
    // next test would report another bundle and system version.
    unsetenv("VORL_BUNDLE_ID");
    BackendTest::TearDown();
  }
  // Steps the engine until the reconnect routine ends, whether it succeeded or failed; the caller
  // reads the outcome from the returned state. A larger `dt` makes engine time pass in fewer
  // steps: with 0.5, sixty seconds take 120 of the 6000 allowed.
  Merovint::Utils::ProgressStatePtr Connect(float dt = engine::Engine::kFrameTime) {
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    auto h = backend->StartRoutine(state->SafeContinue(backend->Reconnect(state)));
    EXPECT_TRUE(engine::Engine::StepUntil([&] { return !h.IsRunning(); }, 6000, dt));
    return state;
  }
  // Parses everything the socket has received so far and keeps the frames of one method in order
  // of arrival. A frame without "method" compares as null and is skipped, while text that is not
  // JSON throws and fails the test.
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
  // Nothing is connected yet, so both messages wait in the client's queue.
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
  // UserAfk, given to the queued message above, goes out as 1.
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
  // Waits for a sixth ping to show that the sales data stops again after the fifth.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Sent("ping.send").size() >= 6; }, 6000, 0.25f));
  auto pings = Sent("ping.send");
  for (size_t i = 0; i < 6; ++i) {
    // Index 4 is the fifth ping and carries the 9 from getPingData; the other five carry 0.
    EXPECT_EQ(pings[i]["data"]["magicbox"], i == 4 ? 9 : 0) << "ping " << i + 1;
    EXPECT_EQ(pings[i]["data"]["presenceStatus"], R"({"1":2})");
    EXPECT_EQ(pings[i]["id"], "ping.send");
  }
}

TEST_F(SessionTest, WatchdogReopensAClosedSocketAndRepeatsOnlyTheSocketSessionStart) {
  ASSERT_TRUE(Connect()->isSuccess());
  socket.CloseAll();
  // The second "session.start" proves that the watchdog opened a new socket. The HTTP session
  // count below stays at 1, because the account's session is still good and only the socket part
  // is repeated.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Sent("session.start").size() == 2; }, 6000, 0.1f));
  EXPECT_EQ(server.RequestCount("api/session"), 1);
  EXPECT_EQ(socket.connectionsAccepted(), 2);
  EXPECT_EQ(backend->currentState(), BackendConnection::State::Connected);
  // A disconnected client leaves a closed socket closed.
  backend->Disconnect();
  socket.CloseAll();
  // 40 steps of 0.1 give the watchdog four seconds of engine time in which it must not reconnect.
  engine::Engine::Step(40, 0.1f);
  EXPECT_EQ(socket.connectionsAccepted(), 2);
}

TEST_F(SessionTest, AnEndedSessionsSocketClosesForGoodAndItsPushesReachNobody) {
  std::vector<int> answers;
  BackendConnection::AddEventsListener<session_test::Answered>([&](const session_test::Answered& a) { answers.push_back(a.answer); });
  ASSERT_TRUE(Connect()->isSuccess());
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !Sent("ping.send").empty(); }, 6000, 0.25f));
  // One push held while the full data loads, one still on its way as the session ends.
  vorltest::LogCapture log;
  socket.Push("test.answered", R"({"answer":1})");
  // The error line is the sign that the first push has arrived and is held. The second push is
  // sent after it with no step in between, so it is still under way when the session ends.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return log.Contains("_queuedDelayedEvents_session_test::Answered", engine::LogLevel::Error); }));
  socket.Push("test.answered", R"({"answer":2})");
  backend->EndSession();
  EXPECT_EQ(backend->currentState(), BackendConnection::State::Disconnected);
  EXPECT_EQ(backend->sessionId(), "");
  EXPECT_EQ(backend->dispatch().HeldCount(), 0u);
  EXPECT_EQ(engine::WebRequest::CookieHeaderFor(server.baseUrl()), "") << "the account's session cookie is kept";
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return socket.openSockets() == 0; }, 300)) << "the socket stays open";
  // Counted after the socket has closed, so a ping already under way at the logout is not mistaken
  // for a new one.
  const size_t pings = Sent("ping.send").size();
  const int accepted = socket.connectionsAccepted();
  // Releases whatever is still held. The first push would reach the listener here if EndSession
  // had kept it.
  backend->ProcessDelayedEvents();
  socket.CloseAll();
  // 160 steps of 0.25 make 40 seconds of engine time, room for a surviving ping loop or watchdog
  // to show itself.
  engine::Engine::Step(160, 0.25f);
  EXPECT_TRUE(answers.empty()) << "a push of the ended session was heard";
  EXPECT_EQ(Sent("ping.send").size(), pings) << "the ping loop goes on";
  EXPECT_EQ(socket.connectionsAccepted(), accepted) << "the watchdog reopened the socket";
  EXPECT_EQ(backend->queuedMessageCount(), 0u);
}

TEST_F(SessionTest, SilentServerTimesOutAfterSixtySecondsYetQueuedMessagesGo) {
  // The socket still accepts connections and receives frames but sends no replies, so the session
  // start is left waiting.
  socket.SetAnswering(false);
  // Frames of half a second: the HTTP session must not time out on the engine clock meanwhile.
  settings->requestTimeoutSeconds = 1000;
  backend->SendSocketsMessage(RoomChangeData(false, false, 0, std::nullopt));
  int started = 0;
  backend->onSessionSocketStarted.Add([&] { ++started; });
  auto state = Connect(0.5f);
  EXPECT_EQ(state->error(), "Sockets start session timeout or error, see log for more info");
  EXPECT_EQ(backend->currentState(), BackendConnection::State::Disconnected);
  // The event tells that the start was sent, not that it was confirmed: it fires once here
  // although no reply comes.
  EXPECT_EQ(started, 1);
  // The queued message goes out even though the session start failed and the state is
  // Disconnected.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Sent("room.change").size() == 1; }));
  // Shows that the error came from waiting the full time. The comparison counts on the engine
  // clock starting near zero for each test.
  EXPECT_GE(engine::Time::time(), 60.0);
}

TEST_F(SessionTest, ErrorFrameEndsTheWaitAtOnce) {
  socket.FailNextSessionStart(R"({"code":77})");
  auto state = Connect();
  EXPECT_EQ(state->error(), R"(Error in message: {"code":77})");
  // Far below the sixty seconds of the timeout, so it was the error frame that ended the wait.
  EXPECT_LT(engine::Time::time(), 5.0);
  EXPECT_EQ(statistics->errors.back().key, "can_not_start_socket_session");
}

// Only the reply to the start now waiting confirms it: a reply with another start's id, an error
// frame of another start, and any reply once the start has ended are logged and dropped.
TEST_F(SessionTest, OnlyTheReplyToTheWaitingSessionStartConfirmsIt) {
  socket.SetAnswering(false);
  // Builds a successful reply to a session start. A null `id` leaves the member out altogether,
  // which gives the case of a reply with no id.
  auto reply = [](const nlohmann::json& id, const std::string& sid, unsigned long long userId) {
    nlohmann::json frame{{"version", 1}, {"method", "session.start"},
                         {"data", {{"response", {{"sid", sid}, {"userId", userId}}}}}};
    if (!id.is_null()) frame["id"] = id;
    return frame.dump();
  };
  // Does what Connect does, but without stepping to the end: the routine has to stay waiting while
  // the test pushes foreign replies at it.
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  auto h = backend->StartRoutine(state->SafeContinue(backend->Reconnect(state)));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !Sent("session.start").empty(); }));
  const std::string id = Sent("session.start").at(0)["id"];
  // The preference may hold a user from an earlier session, so the test checks that it stays
  // unchanged and not that it is empty.
  const std::string storedUser = engine::Preferences::GetString("userId", "");
  vorltest::LogCapture log;
  // Three frames that must not count: a string id of another start, an id that is a number, and an
  // error whose id is the method name. Acting on the first two would set a wrong session, and
  // acting on the third would end the wait with an error.
  socket.PushRaw(reply("3f2b6c0e-0000-4000-8000-000000000000", "sid-foreign", 1));
  socket.PushRaw(reply(17, "sid-number", 2));
  socket.PushRaw(nlohmann::json{{"id", "session.start"}, {"method", "session.start"}, {"error", {{"code", 5}}}}.dump());
  Step(30);
  EXPECT_TRUE(h.IsRunning()) << "still waiting for its own reply";
  EXPECT_TRUE(backend->sessionId().empty());
  EXPECT_EQ(engine::Preferences::GetString("userId", ""), storedUser);
  EXPECT_TRUE(log.Contains("Dropped a session.start reply"));

  socket.PushRaw(reply(id, "sid-own", 4242));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !h.IsRunning(); }));
  ASSERT_TRUE(state->isSuccess()) << state->error();
  EXPECT_EQ(backend->sessionId(), "sid-own");

  // Later replies, the same one again among them, answer nothing.
  for (const nlohmann::json& later : {nlohmann::json(id), nlohmann::json("another-id"), nlohmann::json()})
    socket.PushRaw(reply(later, "sid-later", 9));
  Step(30);
  EXPECT_EQ(backend->sessionId(), "sid-own");
  EXPECT_EQ(engine::Preferences::GetString("userId", ""), "4242");
}

// The replies to the client's room and channel messages are acted on only while such a message
// waits for one: an unasked reply (an error of "room.change" would send the player to the lobby)
// is logged and dropped, a message's own reply arrives, and a second reply to it is dropped too.
TEST_F(SessionTest, RoomAndChannelRepliesCountOnlyWhileTheirMessageWaits) {
  ASSERT_TRUE(Connect()->isSuccess());
  // Stops the holding, so that a reply either reaches its listener directly or is dropped. A held
  // reply would also leave the counts at 0.
  backend->ProcessDelayedEvents();
  int changes = 0, exits = 0, subscribes = 0;
  BackendConnection::AddEventsListener<RoomChange>([&](const RoomChange&) { ++changes; });
  BackendConnection::AddEventsListener<RoomExit>([&](const RoomExit&) { ++exits; });
  BackendConnection::AddEventsListener<ChannelSubscribe>([&](const ChannelSubscribe&) { ++subscribes; });
  struct Row {
    const char* method;
    const char* unasked;
    // Points at the counter that this method's listener raises, so one loop can check all three
    // methods.
    int* heard;
    std::function<void()> send;
  };
  ChannelSubscribeData subscribe;
  subscribe.data.channelName = "tod_9";
  const std::vector<Row> rows = {
      {"room.change", R"({"response":{"success":false,"error":"no rooms"}})", &changes,
       [&] { backend->SendSocketsMessage(RoomChangeData(false, false, 0, std::nullopt)); }},
      {"room.exit", R"({"response":{"result":true}})", &exits,
       [&] { backend->SendSocketsMessage(RoomExitData(true, RoomExitReasonType::Default, "", std::nullopt)); }},
      {"channel.subscribe", R"({"response":{"type":"tod","contextData":"{}"}})", &subscribes,
       [&] { backend->SendSocketsMessage(Vorl::Records::ToJson(subscribe).dump()); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.method);
    vorltest::LogCapture log;
    const std::string dropped = std::string("Dropped a ") + row.method + " reply";
    socket.Push(row.method, row.unasked);
    // The log line proves that the reply arrived and was turned away. Without it, a count of 0
    // could just mean that the frame had not come yet.
    EXPECT_TRUE(engine::Engine::StepUntil([&] { return log.Contains(dropped); })) << "the unasked reply never came";
    EXPECT_EQ(*row.heard, 0) << "an unasked reply was acted on";
    const size_t sent = Sent(row.method).size();
    row.send();
    // The sandbox socket answers the message by itself; the test pushes nothing here.
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return *row.heard == 1; })) << "the message's own reply was dropped";
    EXPECT_EQ(Sent(row.method).size(), sent + 1);
    // A new capture is needed because the first one already contains the same line and would end
    // the next wait at once.
    vorltest::LogCapture later;
    socket.Push(row.method, row.unasked);
    EXPECT_TRUE(engine::Engine::StepUntil([&] { return later.Contains(dropped); })) << "the second reply never came";
    EXPECT_EQ(*row.heard, 1) << "a second reply to one message was acted on";
  }
}

TEST_F(SessionTest, BadPushesAreDroppedAndLaterOnesStillArrive) {
  std::vector<int> answers;
  BackendConnection::AddEventsListener<session_test::Answered>([&](const session_test::Answered& a) { answers.push_back(a.answer); });
  ASSERT_TRUE(Connect()->isSuccess());
  backend->ProcessDelayedEvents();  // the full data has loaded: stop holding
  vorltest::LogCapture log;
  socket.PushRaw("{not json");
  socket.Push("no.such.method", "{}");
  // The method is known but "many" is no int, so the failure happens while the record is mapped,
  // later than for the two frames before it.
  socket.Push("test.answered", R"({"answer":"many"})");
  socket.Push("test.answered", R"({"answer":5})");
  // The good push was sent last. Once it is heard, the three bad ones have been dealt with, so the
  // exact list {5} shows that none of them got through.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !answers.empty(); }));
  EXPECT_EQ(answers, (std::vector<int>{5}));
  EXPECT_TRUE(log.Contains("Failed to process received event: no.such.method"));
  EXPECT_TRUE(log.Contains("Failed to process socket message"));
}

TEST_F(SessionTest, EventsHeldDuringTheFullDataLoadArriveInOrder) {
  std::vector<int> answers;
  BackendConnection::AddEventsListener<session_test::Answered>([&](const session_test::Answered& a) { answers.push_back(a.answer); });
  ASSERT_TRUE(Connect()->isSuccess());
  vorltest::LogCapture log;
  for (int i = 1; i <= 3; ++i) socket.Push("test.answered", R"({"answer":)" + std::to_string(i) + "}");
  // Waits for the held count and not for the listener, which must hear nothing before the release.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return backend->dispatch().HeldCount() == 3; }));
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(log.Contains("_queuedDelayedEvents_session_test::Answered", engine::LogLevel::Error)) << "held under the class's full name";
  backend->ProcessDelayedEvents();
  EXPECT_EQ(answers, (std::vector<int>{1, 2, 3}));
}

TEST_F(SessionTest, TheClientKnowsEveryPushMethodOfTheCatalogue) {
  // Every record of the push table, and the fixture's own "test.answered".
  EXPECT_EQ(backend->dispatch().MethodCount(), Vorl::Network::Events::PushEventTypes::size + 1);
  for (const char* method : {"session.start", "ping.send", "channel.subscribe", "room.change", "room.exit"})
    EXPECT_TRUE(backend->dispatch().HasMethod(method)) << method;
  EXPECT_FALSE(backend->GetChannelDataByType("tod").empty());
}

TEST_F(SessionTest, MissingUserFailsTheHttpSession) {
  // An empty environment has no user source at all, so the routine ends with an error instead of
  // opening a session.
  SessionEnvironment env;
  backend->SetupSessionDependencies(env);
  auto state = Connect();
  EXPECT_EQ(state->error(), "SocialNetwork.instance.meUser is null");
  EXPECT_EQ(backend->currentState(), BackendConnection::State::Disconnected);
}

TEST_F(SessionTest, BothSessionStartsSendTheDeviceZoneLocalMinuteOsLevelAndBundle) {
  engine::DeviceInfo::SetOperatingSystemForTests("Android OS 13 / API-33 (TQ3A)");
  // With no bundle id set in code, the name comes from the environment variable of the next line.
  ServerRequestBase::SetAppBundleId("");
  setenv("VORL_BUNDLE_ID", "com.example.edition", 1);
  SessionEnvironment env;
  env.meUser = [] { return std::optional<SocialUser>(SocialUser{"device-1", "token-1"}); };
  env.currentSocnet = [] { return SocnetType::Facebook; };
  // Maps the bundle name to the platform id "fbe". Both session starts must report it, which shows
  // that the lookup uses the bundle name from the variable.
  env.fbSocnetIds = {{"com.example.edition", "fbe"}};
  backend->SetupSessionDependencies(env);
  ASSERT_TRUE(Connect()->isSuccess());
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !Sent("session.start").empty(); }));
  const auto http = server.LastRequest("api/session")->Json();
  const auto socketData = Sent("session.start").at(0)["data"];
  // Date, hour and minute without seconds. The dot accepts any one character between hour and
  // minute.
  const std::regex minute(R"(\d{4}-\d{2}-\d{2} \d{2}.\d{2})");
  for (const auto& [name, sent] : {std::pair{"api/session", http}, std::pair{"session.start", socketData}}) {
    // The zone is sent URL-escaped even though it sits in a JSON body. The same goes for
    // userDateTime, which is unescaped below before it is matched.
    EXPECT_EQ(sent["timezone"], engine::WebRequest::EscapeURL(Vorl::Utils::AppUtils::timezone())) << name;
    const std::string dateTime = engine::WebRequest::UnEscapeURL(sent["userDateTime"].get<std::string>());
    EXPECT_TRUE(std::regex_match(dateTime, minute)) << name << ": " << dateTime;
    EXPECT_EQ(sent["bundle_id"], "com.example.edition") << name;
  }
  // Taken from the "API-33" part of the system name set above, not from "Android OS 13".
  EXPECT_EQ(http["systemVersion"], "33");
  // The edition table is looked up by the same bundle name.
  EXPECT_EQ(http["platformId"], "fbe");
  EXPECT_EQ(socketData["platformId"], "fbe");
}

TEST_F(SessionTest, ThePingEchoRaisesMaintenanceAndReachesTheSalesFeature) {
  socket.SetPingMaintenance(90);
  std::vector<int> maintenance;
  backend->onMaintenance.Add([&](int seconds) { maintenance.push_back(seconds); });
  int echoes = 0;
  backend->onPingDataReceived.Add([&](const Ping& ping) {
    ++echoes;
    EXPECT_TRUE(ping.response.has_value());
  });
  ASSERT_TRUE(Connect()->isSuccess());
  backend->ProcessDelayedEvents();  // the full data has loaded: echoes are no longer held
  // The speakers-room popups count the same echoes as rounds, beside the sales feature.
  int rounds = 0;
  Vorl::SpeakersRoomWatcher watcher(backend, [&] { ++rounds; });
  // Started with no engine step after ProcessDelayedEvents, so that the watcher and the echo
  // counter begin with the same echo. The comparison of rounds with echoes below depends on it.
  watcher.StartWatch();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return echoes >= 2; }, 6000, 0.25f));
  ASSERT_GE(maintenance.size(), 2u);
  EXPECT_EQ(maintenance.front(), 90);
  // One listener per client: each echo is heard once.
  EXPECT_EQ(maintenance.size(), static_cast<size_t>(echoes));
  EXPECT_EQ(rounds, echoes);
  // The watch ending takes only its own listener away.
  watcher.StopWatch();
  // At this point rounds equals echoes, so `before` serves for both: echoes must pass it, and
  // rounds must stay on it.
  const int before = echoes;
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return echoes > before; }, 6000, 0.25f)) << "the other listener still hears";
  EXPECT_EQ(rounds, before);
}

TEST_F(SessionTest, AReopenedSocketCarriesTheSessionCookieOfTheHttpSession) {
  ASSERT_TRUE(Connect()->isSuccess());
  socket.CloseAll();
  // The second "session.start" shows that the reopened socket has finished its handshake, so both
  // cookie entries are there to read.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Sent("session.start").size() == 2; }, 6000, 0.1f));
  const auto cookies = socket.handshakeCookies();
  ASSERT_EQ(cookies.size(), 2u);
  // The first socket opens before "api/session" has set the cookie; the reopened one carries it.
  EXPECT_EQ(cookies[0], "");
  EXPECT_NE(cookies[1].find(std::string(sandbox::Sandbox::kSessionCookie) + "="), std::string::npos) << cookies[1];
}

TEST_F(SessionTest, TheSocketDebugAndLoggingSwitchesOfTheSettingsAct) {
  std::vector<int> answers;
  BackendConnection::AddEventsListener<session_test::Answered>([&](const session_test::Answered& a) { answers.push_back(a.answer); });
  ASSERT_TRUE(Connect()->isSuccess());
  backend->ProcessDelayedEvents();
  vorltest::LogCapture log;
  // The switches are changed while the client is connected, and they have to act on the next
  // message without a reconnect.
  settings->socketsVerboseLogging = true;
  socket.Push("test.answered", R"({"answer":1})");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return answers.size() == 1; }));
  EXPECT_TRUE(log.Contains("Socket received: "));
  // Makes the client treat a well-formed message as broken. The push with 2 is therefore logged
  // and counted as an error and does not reach the listener.
  settings->testSocketMessageFail = true;
  socket.Push("test.answered", R"({"answer":2})");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return log.Contains("incorrect data"); }));
  EXPECT_EQ(answers, (std::vector<int>{1}));
  EXPECT_EQ(statistics->errors.back().key, "can_not_process_socket");
  settings->testSocketMessageFail = false;
  // With the switch off again the next push arrives, so the failure before it cost one message and
  // not the connection.
  socket.Push("test.answered", R"({"answer":3})");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return answers.size() == 2; }));
}

TEST_F(SessionTest, TheStatisticsProbabilityDecidesWhetherReceivedMessagesAreCounted) {
  // A statistics channel that records each event as one line of text. The unnamed int is left out
  // of the line, so its value does not affect the checks.
  struct Sampled : Vorl::IStatisticsChannel {
    std::vector<std::string> sent;  // "key value place reference"
    void Send(const std::string& key, int, const std::string& val, const std::string& plc,
              const std::string& reff) override {
      sent.push_back(key + " " + val + " " + plc + " " + reff);
    }
  };
  auto sampled = std::make_shared<Sampled>();
  Vorl::Statistic::AddChannel(sampled);
  double probability = 0;
  SessionEnvironment env = Environment();
  // Captures the variable by reference, so each row below changes the probability without setting
  // up the session again.
  env.statisticsProbability = [&] { return probability; };
  backend->SetupSessionDependencies(env);
  int answers = 0;
  BackendConnection::AddEventsListener<session_test::Answered>([&](const session_test::Answered&) { ++answers; });
  ASSERT_TRUE(Connect()->isSuccess());
  backend->ProcessDelayedEvents();
  // Drops what was counted while connecting, so that the first row starts from an empty list.
  sampled->sent.clear();

  struct Row {
    double probability;
    const char* method;
    std::vector<std::string> expected;
  };
  // Probability 0 counts nothing and 1 counts each message. The number after the method is 0 for a
  // method the client knows and 1 for one it does not.
  const std::vector<Row> rows = {
      {0, "test.answered", {}},
      {1, "test.answered", {"socket_received test.answered 0 1"}},
      {1, "test.nobody_knows", {"socket_received test.nobody_knows 1 1"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.probability) + " " + row.method);
    probability = row.probability;
    const int before = answers;
    vorltest::LogCapture log;
    socket.Push(row.method, R"({"answer":1})");
    ASSERT_TRUE(engine::Engine::StepUntil([&] {
      // A known method shows itself through the listener and an unknown one through the log, so
      // either sign ends the wait.
      return answers > before || log.Contains("Failed to process received event: " + std::string(row.method));
    }));
    std::vector<std::string> counted;
    // Other events may be sent meanwhile; the prefix test keeps those of received messages.
    for (const auto& line : sampled->sent)
      if (line.rfind("socket_received ", 0) == 0) counted.push_back(line);
    EXPECT_EQ(counted, row.expected);
    sampled->sent.clear();
  }
}

// A party game's connection as the game controllers build it: sends through the backend client.
class GameChannel : public Vorl::Network::AChannelConnection {
 public:
  // The pointer is stored and not owned. It may be null as long as nothing is sent, as in the
  // factory test.
  explicit GameChannel(BackendConnection* backend) : _backend(backend) {}
  // Plays the part of a game reporting that its channel is connected, by handing empty channel
  // data to the stored handler. With no handler stored it does nothing, and the test of the empty
  // name relies on that.
  void Connected() {
    if (_onConnectedChannel) _onConnectedChannel(std::make_shared<Vorl::Network::AChannelData>());
  }

 protected:
  void SendSocketsMessage(const std::string& text) override { _backend->SendSocketsMessage(text); }

 private:
  BackendConnection* _backend;
};

TEST_F(SessionTest, AChannelConnectionSubscribesByNameAndKeepsItsHandler) {
  ASSERT_TRUE(Connect()->isSuccess());
  GameChannel channel(backend);
  int connected = 0;
  vorltest::LogCapture log;
  channel.ConnectChannel("", [&](std::shared_ptr<Vorl::Network::AChannelData>) { ++connected; });
  EXPECT_TRUE(log.Contains("Cannot connect to channel with empty name", engine::LogLevel::Error));
  channel.Connected();
  EXPECT_EQ(connected, 0) << "an empty name keeps no handler";

  // Adds 1 only if the data pointer is set, so the final count shows both that the handler ran and
  // that it was given data.
  channel.ConnectChannel("tod_31", [&](std::shared_ptr<Vorl::Network::AChannelData> data) { connected += data ? 1 : 0; });
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !Sent("channel.subscribe").empty(); }));
  const auto subscribe = Sent("channel.subscribe");
  // Exactly one frame: the earlier call with the empty name sent nothing.
  ASSERT_EQ(subscribe.size(), 1u);
  EXPECT_EQ(subscribe[0]["id"], "channel.subscribe");
  EXPECT_EQ(subscribe[0]["data"]["channelName"], "tod_31");
  channel.Connected();
  EXPECT_EQ(connected, 1);
}

TEST(ChannelFactoryTest, PlayTypesGiveTheirGamesConnection) {
  // Null backends are enough, because the test compares addresses and sends nothing.
  GameChannel tod(nullptr), spy(nullptr);
  auto provider = std::make_shared<Vorl::Network::ChannelProvider>();
  provider->SetupDependencies(&tod, &spy);
  const Vorl::Network::ChannelFactory factory(provider);
  // Play type 0 is known and gives null, so callers must check the result for null. Types outside
  // 0 to 2 throw instead.
  EXPECT_EQ(factory.GetChannelConnection(0), nullptr) << "the bottle room has no channel";
  EXPECT_EQ(factory.GetChannelConnection(1), &tod);
  EXPECT_EQ(factory.GetChannelConnection(2), &spy);
  for (int unknown : {-1, 3})
    EXPECT_THROW(factory.GetChannelConnection(unknown), std::out_of_range) << unknown;
  EXPECT_THROW(Vorl::Network::ChannelProvider().GetChannelConnection(1), std::out_of_range) << "not set up";
}

TEST_F(SessionTest, ASpyGameSubscriptionDeliversTheSpySnapshotToItsListeners) {
  EXPECT_FALSE(backend->GetChannelDataByType("spyGame").empty());
  // The snapshot the sandbox gives for a spy game subscription. It leaves out usersToDeparture,
  // which must then come out as an empty list.
  socket.SetChannelSnapshot("spyGame", R"({"stageId":4,"gameId":"g7","roomId":12,"word":"apple",)"
                                       R"("slotInfoList":[{"slotId":1,"userId":5,"role":2}],)"
                                       R"("answers":[{"slotInfo":{"slotId":1,"userId":5},"answer":"red"}],)"
                                       R"("votedLists":[{"userChosen":{"userId":5},"userKillers":[{"userId":6},{"userId":7}]}],)"
                                       R"("gameEndState":3,"isShortRound":true})");
  std::vector<Events::SpyStateData> got;
  // Registered by the type of the snapshot itself, so the listener gets the mapped game state and
  // not the subscribe reply around it.
  BackendConnection::AddChannelEventsListener<Events::SpyStateData>([&](const Events::SpyStateData& s) { got.push_back(s); });
  ASSERT_TRUE(Connect()->isSuccess());
  backend->ProcessDelayedEvents();
  ChannelSubscribeData subscribe;
  subscribe.data.channelName = "spy_12";
  backend->SendSocketsMessage(Vorl::Records::ToJson(subscribe).dump());
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !got.empty(); }));
  const auto& spy = got.front();
  // The numbers are mapped to enum values: stageId 4 is VotingRound here, role 2 is Spy and
  // gameEndState 3 is SpyWin.
  EXPECT_EQ(spy.stageId, Vorl::SpyRoundStateEnum::VotingRound);
  EXPECT_EQ(spy.gameId, "g7");
  EXPECT_EQ(spy.roomId, 12);
  EXPECT_EQ(spy.word, "apple");
  // The size is asserted before the element is read, here and for the lists below, so a missing
  // entry fails the test instead of reading past the end.
  ASSERT_EQ(spy.slotInfoList.size(), 1u);
  EXPECT_EQ(spy.slotInfoList[0].role, Vorl::Config::SpyPlayerRole::Spy);
  ASSERT_EQ(spy.answers.size(), 1u);
  EXPECT_EQ(spy.answers[0].answer, "red");
  ASSERT_EQ(spy.votedLists.size(), 1u);
  ASSERT_TRUE(spy.votedLists[0].userChosen);
  EXPECT_EQ(spy.votedLists[0].userChosen->userId, 5u);
  EXPECT_EQ(spy.votedLists[0].userKillers.size(), 2u);
  EXPECT_TRUE(spy.usersToDeparture.empty());
  EXPECT_EQ(spy.gameEndState, Vorl::Config::SpyGameEndState::SpyWin);
  EXPECT_TRUE(spy.isShortRound);
}

TEST_F(SessionTest, ANewPlayerIsRegisteredWithAttributionAndAnalyticsOnce) {
  // Both recorders keep their events across tests, so they are emptied before the counts and again
  // at the end.
  platform::AttributionSdk::ResetForTests();
  platform::CrashReporter::ResetForTests();
  std::vector<std::string> phases;
  SessionEnvironment env;
  // A user id that differs from the fixture's "device-1", so the server sees a player it has not
  // met.
  env.meUser = [] { return std::optional<SocialUser>(SocialUser{"device-new", "token-1"}); };
  env.sendLoadingProgress = [&](const std::string& phase) { phases.push_back(phase); };
  backend->SetupSessionDependencies(env);
  ASSERT_TRUE(Connect()->isSuccess());
  // The id is read from the client after connecting, and both registrations must carry the same
  // one as text.
  const std::string id = std::to_string(backend->sessionUserId());
  auto registrations = platform::AttributionSdk::events();
  ASSERT_EQ(registrations.size(), 1u);
  EXPECT_EQ(registrations[0].name, "af_complete_registration");
  EXPECT_EQ(registrations[0].values["userId"], id);
  EXPECT_EQ(registrations[0].values["appsflyerId"], platform::AttributionSdk::GetAppsFlyerId());
  auto signUps = platform::CrashReporter::events();
  ASSERT_EQ(signUps.size(), 1u);
  EXPECT_EQ(signUps[0].name, platform::CrashReporter::kSignUpEvent);
  EXPECT_EQ(signUps[0].parameters[platform::CrashReporter::kParameterValue], id);
  // The loading progress callback is told of the new player once, next to the two registrations.
  EXPECT_EQ(phases, std::vector<std::string>{"new user"});
  // The same player again is not new: nothing more is sent.
  backend->Disconnect();
  ASSERT_TRUE(Connect()->isSuccess());
  EXPECT_EQ(platform::AttributionSdk::events().size(), 1u);
  EXPECT_EQ(platform::CrashReporter::events().size(), 1u);
  platform::AttributionSdk::ResetForTests();
  platform::CrashReporter::ResetForTests();
}

}  // namespace
