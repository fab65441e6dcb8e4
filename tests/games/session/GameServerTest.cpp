/*
 * Tests the server's parts inside the test process: how its options are read and refused, how many
 * peer slots it asks for, and how ServerEnterPoint announces itself, takes offered sessions,
 * admits players, posts results and drains. The fixture connects three sides: a sandbox backend,
 * the server component, and clients that use the small PokeRules game on a UDP network of their
 * own. Frames are stepped by hand, so a test waits for a condition such as a request count or
 * SessionsCount. Use UntilPolled where a client has to send or receive, and Until where only the
 * server and the backend matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "SessionLoopback.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Scene.h"
#include "games/session/GameServer.h"
#include "games/session/UdpWire.h"
#include "sandbox/GameServerRoutes.h"
#include "support/TestSupport.h"

namespace {

using namespace sessiontest;

// Puts a program name in front, as in a real argument list, so the parser doesn't take the first
// option for it: {"--localTest"} becomes {"vorl_game_server", "--localTest"}.
ServerOptions OptionsOf(std::vector<std::string> args) {
  args.insert(args.begin(), "vorl_game_server");
  return ServerOptions::GetServerOptionsOnStart(AppSettings(CommandLineParser(args)));
}

TEST(GameServerOptions, CommandLineFirstThenEnvironmentThenStoredSettingsThenDefaults) {
  // Stored settings are one of the sources read, so leftovers from another test would change the
  // defaults checked here.
  engine::Preferences::DeleteAll();
  const ServerOptions plain = OptionsOf({"--serverIp", "10.0.0.5"});
  EXPECT_EQ(plain.problem, "");
  // The default name ends in five digits that are not fixed, so only its pattern can be checked.
  EXPECT_TRUE(std::regex_match(plain.name, std::regex("VezaruDazeRodude[0-9]{5}"))) << plain.name;
  EXPECT_EQ(plain.address, "10.0.0.5");
  EXPECT_EQ(plain.port, 6345u);
  EXPECT_EQ(plain.AnnouncedPort(), 6345u) << "the bound port, unless another is announced";
  EXPECT_EQ(plain.sessionsLimit, 100u);
  EXPECT_EQ(plain.healthPort, 0u) << "no health listener unless asked";
  EXPECT_EQ(plain.drainSeconds, 60u);
  EXPECT_EQ(plain.version, "0.0.1");
  EXPECT_EQ(plain.gameType, "carrom");
  // The port listened on and the port announced may differ, as behind a port mapping: the server
  // binds 7000 and players are sent to 31000.
  const ServerOptions mapped =
      OptionsOf({"--serverIp", "10.0.0.5", "--serverPort", "7000", "--announcedPort", "31000", "--healthPort", "8081",
                 "--drainSeconds", "90", "--sessionsLimit", "1000"});
  EXPECT_EQ(mapped.problem, "");
  EXPECT_EQ(mapped.port, 7000u);
  EXPECT_EQ(mapped.AnnouncedPort(), 31000u);
  EXPECT_EQ(mapped.healthPort, 8081u);
  EXPECT_EQ(mapped.drainSeconds, 90u);
  EXPECT_EQ(mapped.sessionsLimit, 1000u);
  // Despite its name, the stored announced port also sets the port to listen on, as the check for
  // 7100 on `port` shows.
  engine::Preferences::SetInt(AppSettings::kAnnouncedPortKey, 7100);
  engine::Preferences::SetString(AppSettings::kAnnouncedIpKey, "10.0.0.9");
  EXPECT_EQ(OptionsOf({}).port, 7100u);
  EXPECT_EQ(OptionsOf({}).address, "10.0.0.9") << "a stored address says where players connect";
  EXPECT_EQ(OptionsOf({"--serverIp", "10.1.1.1", "--serverName", "Srv"}).address, "10.1.1.1");
  EXPECT_EQ(OptionsOf({"--serverName", "Srv"}).name, "Srv");
  ::setenv("VORL_ANNOUNCED_PORT", "32000", 1);
  ::setenv("VORL_SERVER_NAME", "FromEnv", 1);
  // The stored 7100 is still there as well, so 32000 shows the environment winning over the stored
  // settings.
  EXPECT_EQ(OptionsOf({}).AnnouncedPort(), 32000u);
  EXPECT_EQ(OptionsOf({}).name, "FromEnv");
  EXPECT_EQ(OptionsOf({"--serverName", "Arg"}).name, "Arg") << "the command line first";
  ::unsetenv("VORL_ANNOUNCED_PORT");
  ::unsetenv("VORL_SERVER_NAME");
  // Preferences and environment variables outlive the test, so both are cleared for the tests that
  // follow in this process.
  engine::Preferences::DeleteAll();
}

TEST(GameServerOptions, RefusesToStartWithoutAReachableAddressOrWithAPortOutOfRange) {
  engine::Preferences::DeleteAll();
  // The name is formed by dropping the dashes, setting an underscore before each inner capital,
  // writing it in upper case and adding VORL_ in front. The messages expected below name both
  // forms.
  EXPECT_EQ(AppSettings::EnvironmentNameOf("--serverIp"), "VORL_SERVER_IP");
  EXPECT_EQ(AppSettings::EnvironmentNameOf("--localTest"), "VORL_LOCAL_TEST");
  // Each `problem` is searched for as a substring, so a row may quote just the part that matters.
  // Port 0 appears twice on purpose: it is accepted with --localTest, where a free port will do,
  // and refused with a real address. The limits are tried just outside their range, with 65536 for
  // a port and with 0 and 1001 for the sessions.
  const struct {
    std::vector<std::string> args;
    std::string problem;  // a part of the reason; empty: starts
  } cases[] = {
      {{}, "No --serverIp given: the server would announce 127.0.0.1 (apps read 127.0.0.1 as \"host the match yourself\""},
      {{"--serverIp", "127.0.0.1"}, "--serverIp 127.0.0.1 is announced only with --localTest"},
      {{"--serverIp", "game.example.com"}, "--serverIp must be a numeric IPv4 address, not 'game.example.com'"},
      {{"--localTest"}, ""},
      {{"--localTest", "--serverPort", "0"}, ""},
      {{"--serverIp", "10.0.0.5", "--serverPort", "0"}, "--serverPort (or VORL_SERVER_PORT) must be a port from 1 to 65535, not '0'"},
      {{"--serverIp", "10.0.0.5", "--serverPort", "65536"}, "must be a port from 1 to 65535, not '65536'"},
      {{"--serverIp", "10.0.0.5", "--serverPort", "abc"}, "--serverPort (or VORL_SERVER_PORT) must be a port from 1 to 65535, not 'abc'"},
      {{"--serverIp", "10.0.0.5", "--serverPort", "-5"}, "not '-5'"},
      {{"--serverIp", "10.0.0.5", "--announcedPort", "0"}, "--announcedPort (or VORL_ANNOUNCED_PORT) must be a port from 1 to 65535, not '0'"},
      {{"--serverIp", "10.0.0.5", "--announcedPort", "99999"}, "--announcedPort (or VORL_ANNOUNCED_PORT) must be a port"},
      {{"--serverIp", "10.0.0.5", "--healthPort", "70000"}, "--healthPort (or VORL_HEALTH_PORT) must be a port"},
      {{"--serverIp", "10.0.0.5", "--sessionsLimit", "0"}, "--sessionsLimit (or VORL_SESSIONS_LIMIT) must be a number from 1 to 1000"},
      {{"--serverIp", "10.0.0.5", "--sessionsLimit", "1001"}, "from 1 to 1000, not '1001'"},
      {{"--serverIp", "10.0.0.5", "--drainSeconds", "soon"}, "--drainSeconds (or VORL_DRAIN_SECONDS) must be a number of seconds"},
  };
  for (const auto& c : cases) {
    const ServerOptions options = OptionsOf(c.args);
    // An empty text would be found in any string, so the rows that should start need an exact
    // comparison. Those rows have at least one argument, which makes front() valid here; the row
    // without arguments expects a problem and takes the other branch.
    if (c.problem.empty())
      EXPECT_EQ(options.problem, "") << c.args.front();
    else
      EXPECT_NE(options.problem.find(c.problem), std::string::npos) << options.problem;
  }
  // Without --serverIp, the local test mode itself supplies the loopback address.
  EXPECT_EQ(OptionsOf({"--localTest"}).address, "127.0.0.1");
  ::setenv("VORL_LOCAL_TEST", "1", 1);
  EXPECT_EQ(OptionsOf({}).problem, "") << "the flag from the environment";
  ::unsetenv("VORL_LOCAL_TEST");
}

TEST(GameServerSlots, PeerSlotsFollowTheSessionsLimit) {
  EXPECT_EQ(PeerSlotsFor(1), BaseGameRules::kMaxPlayers + Udp::kPeerSlotMargin);
  // Each session may fill all its seats, and the margin is added once for the whole server, not
  // per session.
  EXPECT_EQ(PeerSlotsFor(100), 100 * BaseGameRules::kMaxPlayers + Udp::kPeerSlotMargin);
  EXPECT_LE(PeerSlotsFor(kMostSessions), Udp::kMaxPeerSlots) << "the most sessions fit the transport";
  // Checks that the network takes over the number it is given, here the slots for three sessions.
  ServerUdpNetwork network(0, "127.0.0.1", PeerSlotsFor(3));
  EXPECT_EQ(network.PeerSlots(), 3 * BaseGameRules::kMaxPlayers + Udp::kPeerSlotMargin);
}

class GameServerTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Preferences::DeleteAll();
    // The backend must be up before StartServer, which passes its URL on.
    ASSERT_TRUE(backend.Start());
    sandbox::InstallGameServerRoutes(backend, world);
  }
  void StartServer(std::vector<std::string> extra = {}) {
    // Port 0 lets the system choose, so tests don't collide over a fixed number; clients ask
    // ListeningPort for the result. Extra options follow the fixed ones.
    std::vector<std::string> args{"vorl_game_server", "--backend", backend.baseUrl(), "--serverPort", "0", "--localTest"};
    args.insert(args.end(), extra.begin(), extra.end());
    // The component is only created here. Its start is left to the frames a test steps afterwards,
    // so offers made right after this call are there before the server first asks for them.
    server = engine::SceneObject::Create("ServerEnterPoint")
                 ->MakeComponent<ServerEnterPoint>(GameRulesProvider({[] { return std::make_shared<PokeRules>(); }}), args,
                                                   "127.0.0.1");
  }
  // Makes a session with the human in the first seat and a bot with a new GUID in the second. The
  // tests rely on this order when they read result[0] and result[1]. The version is a parameter so
  // that a test can ask for rules that don't exist.
  nlohmann::json Offer(const GameGuid& session, const GameGuid& human, int version = 1) {
    return sandbox::MakeGameSession(session.ToString(), GameGuid::New().ToString(), "poke", "duel", version, "{}",
                                    "127.0.0.1", 0, human.ToString(),
                                    {{human.ToString(), false, 21, ""}, {GameGuid::New().ToString(), true, 22, "p"}});
  }
  bool Until(const std::function<bool()>& done, int frames = 1200) {
    // Server, clients and stepped clock share one process, so a frame waits far less than in the
    // tests of the real program and long intervals pass quickly.
    return engine::Engine::StepUntil(done, frames, engine::Engine::kFrameTime, 1);
  }
  // Frames with the client's network polled too.
  bool UntilPolled(const std::function<bool()>& done, int frames = 1200) {
    return Until([&] {
      // The client's network does nothing by itself between frames. It is polled before the
      // condition is asked, so the answer takes in this frame's packets.
      network.Process();
      return done();
    }, frames);
  }
  // A player's client on the server's port (presenting `access` as its seat secret when given).
  std::unique_ptr<ClientGameContainer> Connect(const GameGuid& session, const GameGuid& player, const GameGuid& access = {}) {
    auto rules = std::make_shared<PokeRules>();
    rules->Initialize("{}", "duel", session);
    // Keeps the rules alive as long as the fixture. It is a list because a test may open several
    // clients, one after another.
    clientRules.push_back(rules);
    return rules->CreateClient(session, player, network, {"127.0.0.1", server->ListeningPort(), access});
  }
  // That client once it has its first state.
  std::unique_ptr<ClientGameContainer> Join(const GameGuid& session, const GameGuid& player, const GameGuid& access = {}) {
    // Connect returns without waiting and so also suits a client that is going to be refused; this
    // method is for one that is expected to get in.
    auto client = Connect(session, player, access);
    EXPECT_TRUE(UntilPolled([&] { return client->isFirstStateReceived(); }));
    return client;
  }

  sandbox::Sandbox backend;
  std::shared_ptr<sandbox::GameServerWorld> world = std::make_shared<sandbox::GameServerWorld>();
  // Not owned here: the component belongs to the scene object it was made on. It stays null until
  // a test starts a server.
  ServerEnterPoint* server = nullptr;
  ClientUdpNetwork network;
  std::vector<std::shared_ptr<PokeRules>> clientRules;
};

TEST_F(GameServerTest, AnnouncesPollsAndHostsAnOfferedSessionToItsFinish) {
  StartServer();
  const GameGuid session = GameGuid::New(), human = GameGuid::New();
  world->Offer(Offer(session, human));
  // Has to hold before a client joins, since until then the server has no such session to admit a
  // player to.
  ASSERT_TRUE(Until([&] { return server->SessionsCount() == 1; }));
  const auto startup = backend.LastRequest("api/games_meta/startup")->Json();
  EXPECT_EQ(startup["port"], server->ListeningPort()) << "a free port is announced as it is";
  // A player plays it from a client container and concedes.
  auto client = Join(session, human);
  ASSERT_TRUE(client->isFirstStateReceived());
  client->Concede();
  ASSERT_TRUE(UntilPolled([&] { return backend.RequestCount("api/games_meta/finish") == 1; }));
  const auto finish = backend.LastRequest("api/games_meta/finish")->Json();
  EXPECT_EQ(finish["sessionId"], session.ToString());
  ASSERT_EQ(finish["result"].size(), 2u) << "bots are listed too";
  EXPECT_EQ(finish["result"][0]["isConceded"], true) << "the rules' own results";
  EXPECT_EQ(finish["result"][1]["isWin"], true);
  // The session is already gone when its result arrives at the backend, so its place is free
  // again.
  EXPECT_EQ(server->SessionsCount(), 0);
}

TEST_F(GameServerTest, RefusesRepeatedUnusableAndOverTheLimitSessions) {
  StartServer({"--sessionsLimit", "2"});
  vorltest::LogCapture log;
  // Starts capturing before the first frame runs, so that no refusal goes unrecorded.
  const GameGuid repeated = GameGuid::New();
  // With a limit of 2 the six offers go as follows: the first starts, its repeat is refused,
  // version 9 has no rules, the broken GUID can't be parsed, the fifth starts as number two, and
  // the sixth meets the limit. The refused ones in between must not use up a place, or the fifth
  // would not start.
  world->Offer(Offer(repeated, GameGuid::New()));
  world->Offer(Offer(repeated, GameGuid::New()));
  world->Offer(Offer(GameGuid::New(), GameGuid::New(), 9));
  auto notGuid = Offer(GameGuid::New(), GameGuid::New());
  notGuid["sessionGuid"] = "not-a-guid";
  world->Offer(notGuid);
  world->Offer(Offer(GameGuid::New(), GameGuid::New()));
  world->Offer(Offer(GameGuid::New(), GameGuid::New()));
  // The second status request shows that the answer to the first, which carried the offers, has
  // been dealt with.
  ASSERT_TRUE(Until([&] { return backend.RequestCount("api/games_meta/getStatus") >= 2; }));
  EXPECT_EQ(server->SessionsCount(), 2);
  EXPECT_TRUE(log.Contains("' already exists!"));
  EXPECT_TRUE(log.Contains("Unable to get rules 'poke:9'"));
  EXPECT_TRUE(log.Contains("Unable to parse sessionGuid from string: not-a-guid!"));
  EXPECT_TRUE(log.Contains("[ServerStatusService] Unable to start new game session! Limit reached: (2)!"));
}

// A backend that offers many sessions in one answer: they start a few dozen a frame, so no frame
// holds every running game's tick for long.
TEST_F(GameServerTest, ManySessionsOfOneAnswerStartOverSeveralFrames) {
  // Eight more than one frame may start. The sessions limit is set to the same number, so only the
  // limit per frame can hold any back.
  const int offered = ServerPresence::kSessionsStartedAFrame + 8;
  StartServer({"--sessionsLimit", std::to_string(offered)});
  for (int i = 0; i < offered; ++i) world->Offer(Offer(GameGuid::New(), GameGuid::New()));
  // Stops in the very frame in which the first sessions start, which is what makes the exact count
  // on the next line possible.
  ASSERT_TRUE(Until([&] { return server->SessionsCount() > 0; }));
  EXPECT_EQ(server->SessionsCount(), ServerPresence::kSessionsStartedAFrame);
  // One more frame is enough for the remaining eight.
  Step(1);
  EXPECT_EQ(server->SessionsCount(), offered);
}

TEST_F(GameServerTest, AFailingAnnouncementIsRepeatedEveryThreeSeconds) {
  // The backend does answer, but with success set to false, so this covers a refused announcement
  // and not a lost connection.
  backend.SetAnswer("api/games_meta/startup", sandbox::Answer::Envelope({{"success", false}}, nullptr));
  StartServer();
  // At three seconds between attempts, the second one falls well within these 480 frames.
  ASSERT_TRUE(Until([&] { return backend.RequestCount("api/games_meta/startup") == 2; }, 60 * 8));
  // No status is sent before the startup is confirmed; other tests use a first status request as
  // the sign that the server is announced.
  EXPECT_EQ(backend.RequestCount("api/games_meta/getStatus"), 0);
  EXPECT_FALSE(server->Presence()->IsStartupConfirmed());
}

TEST_F(GameServerTest, AdmitsASeatOnlyWithItsOwnSecretAndMarksASessionWithoutSecretsUnprotected) {
  StartServer();
  vorltest::LogCapture log;
  const GameGuid session = GameGuid::New(), first = GameGuid::New(), second = GameGuid::New();
  auto record = sandbox::MakeGameSession(session.ToString(), GameGuid::New().ToString(), "poke", "duel", 1, "{}",
                                         "127.0.0.1", 0, first.ToString(),
                                         {{first.ToString(), false, 21, ""}, {second.ToString(), false, 22, ""}});
  sandbox::IssueSeatSecrets(record);
  const auto firstSecret = *GameGuid::Parse(sandbox::SeatSecretOf(record, first.ToString()));
  const auto secondSecret = *GameGuid::Parse(sandbox::SeatSecretOf(record, second.ToString()));
  // The copy meant for a client must not contain the secret of the other seat, or the first player
  // could simply read it there.
  EXPECT_EQ(sandbox::ClientCopyOfSession(record).dump().find(secondSecret.ToString()), std::string::npos);
  world->Offer(record);
  ASSERT_TRUE(Until([&] { return server->SessionsCount() == 1; }));
  EXPECT_FALSE(log.Contains("is unprotected"));
  // The first player, who knows the session and the second seat's GUID, tries to take that seat:
  // with the session's GUID and then with its own secret.
  for (const GameGuid& access : {GameGuid{}, firstSecret}) {
    // The counter runs on over both attempts, so each one is measured against its value just
    // before.
    const int before = server->Network()->RefusalCount(DisconnectReason::Unauthorised);
    auto intruder = Connect(session, second, access);
    // Waits on the server's counter, because a missing first state alone could also mean that the
    // client hasn't been answered yet.
    ASSERT_TRUE(UntilPolled([&] { return server->Network()->RefusalCount(DisconnectReason::Unauthorised) == before + 1; }));
    EXPECT_FALSE(intruder->isFirstStateReceived());
    intruder->Dispose();
  }
  auto owner = Join(session, second, secondSecret);
  EXPECT_TRUE(owner->isFirstStateReceived()) << "the seat's own secret admits it";
  owner->Dispose();
  // A backend that issues no secrets: today's check, and one warning for the session.
  world->Offer(Offer(GameGuid::New(), GameGuid::New()));
  ASSERT_TRUE(Until([&] { return server->SessionsCount() == 2; }));
  // The capture covers both sessions, so a count of exactly one means that the protected session
  // gave no warning and the unprotected one did not repeat it.
  const auto lines = log.Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("is unprotected: the backend issued no seat secrets") != std::string::npos; }),
            1);
}

TEST_F(GameServerTest, AFailedResultPostIsTriedAgainUntilTheBackendTakesIt) {
  // Set without the mutex because no server is running yet that could make the routes read it.
  world->failFinish = true;
  StartServer();
  const GameGuid session = GameGuid::New(), human = GameGuid::New();
  world->Offer(Offer(session, human));
  ASSERT_TRUE(Until([&] { return server->SessionsCount() == 1; }));
  auto client = Join(session, human);
  ASSERT_TRUE(client->isFirstStateReceived());
  client->Concede();
  // The first post is refused and the second is the repeat. Reaching two shows that the result was
  // kept after the failure.
  ASSERT_TRUE(UntilPolled([&] { return backend.RequestCount("api/games_meta/finish") == 2; })) << "the refused post goes out again";
  EXPECT_EQ(server->Presence()->PendingResults(), 1);
  {
    // `world` is shared with the backend's routes, which are in use by now, so the change is made
    // under its mutex. The inner block releases it before frames are stepped again.
    std::lock_guard lock(world->mutex);
    world->failFinish = false;
  }
  // The frame limit leaves room for the pause before the next attempt. The client isn't polled any
  // more, since the result is now a matter between server and backend.
  ASSERT_TRUE(Until([&] { return server->Presence()->PendingResults() == 0; }, 60 * 10));
  EXPECT_EQ(backend.LastRequest("api/games_meta/finish")->Json()["sessionId"], session.ToString());
}

TEST_F(GameServerTest, ADrainTakesNoMoreSessionsLetsTheRunningOneEndAndReportsItsResult) {
  StartServer({"--drainSeconds", "30"});
  const GameGuid session = GameGuid::New(), human = GameGuid::New();
  world->Offer(Offer(session, human));
  ASSERT_TRUE(Until([&] { return server->SessionsCount() == 1; }));
  EXPECT_TRUE(server->IsReady());
  // Called with one session running, so the server has something to wait for and can't finish at
  // once.
  server->Drain();
  EXPECT_FALSE(server->IsReady());
  // Offered after the drain began. The session count checked further down would reach 2 if the
  // server still took offers.
  world->Offer(Offer(GameGuid::New(), GameGuid::New()));
  ASSERT_TRUE(Until([&] {
    auto last = backend.LastRequest("api/games_meta/getStatus");
    return last && last->Json()["sessionsLimit"] == 0;
  })) << "the backend is told the server has no room";
  auto client = Join(session, human);
  ASSERT_TRUE(client->isFirstStateReceived()) << "a running session still takes its players";
  EXPECT_EQ(server->SessionsCount(), 1) << "the offer made after the stop waits at the backend";
  // No exit code is set while a session runs, which is how the owner of the server knows that it
  // must keep stepping.
  EXPECT_FALSE(server->ExitCode());
  client->Concede();
  ASSERT_TRUE(UntilPolled([&] { return server->ExitCode().has_value(); }));
  EXPECT_EQ(*server->ExitCode(), kExitServed);
  // Checked without further waiting: the exit code may appear only after the result has been
  // handed over, or the process would end with it unsent.
  ASSERT_EQ(backend.RequestCount("api/games_meta/finish"), 1);
  EXPECT_EQ(backend.LastRequest("api/games_meta/finish")->Json()["result"][0]["isConceded"], true);
}

TEST_F(GameServerTest, AtTheDrainDeadlineTheRunningSessionsAreReportedAborted) {
  StartServer({"--drainSeconds", "4"});
  const GameGuid session = GameGuid::New(), human = GameGuid::New();
  // No client joins this session, so nobody ends the match and the four drain seconds run out.
  world->Offer(Offer(session, human));
  ASSERT_TRUE(Until([&] { return server->SessionsCount() == 1; }));
  server->Drain();
  // The 360 frames cover the four seconds and leave some for posting the result.
  ASSERT_TRUE(Until([&] { return server->ExitCode().has_value(); }, 60 * 6));
  EXPECT_EQ(*server->ExitCode(), kExitServed);
  ASSERT_EQ(backend.RequestCount("api/games_meta/finish"), 1);
  const auto finish = backend.LastRequest("api/games_meta/finish")->Json();
  EXPECT_EQ(finish["sessionId"], session.ToString());
  // An aborted match is nobody's win, concession or timeout, so all three flags are false for each
  // player, the bot included.
  for (const auto& result : finish["result"]) {
    EXPECT_EQ(result["isWin"], false);
    EXPECT_EQ(result["isConceded"], false);
    EXPECT_EQ(result["isTimeout"], false);
  }
}

TEST_F(GameServerTest, APortAlreadyTakenEndsTheServerBeforeAnythingIsAnnounced) {
  ServerUdpNetwork taken(0, "127.0.0.1");
  ASSERT_TRUE(taken.IsRunning());
  std::vector<std::string> args{"vorl_game_server", "--backend", backend.baseUrl(), "--localTest", "--serverPort",
                                std::to_string(taken.port())};
  // Built by hand because StartServer already passes port 0, while this test needs the occupied
  // port.
  server = engine::SceneObject::Create("ServerEnterPoint")
               ->MakeComponent<ServerEnterPoint>(GameRulesProvider({[] { return std::make_shared<PokeRules>(); }}), args,
                                                 "127.0.0.1");
  // Runs the start at once instead of in a later frame, so the exit code can be checked directly
  // afterwards.
  server->StartNow();
  EXPECT_EQ(server->ExitCode(), std::optional<int>(kExitCannotListen));
  // The part that talks to the backend was never made, so there is nothing that could announce a
  // server nobody can reach.
  EXPECT_EQ(server->Presence(), nullptr);
  // Goes on for longer than the three seconds between announcement attempts, so a delayed one
  // would show up in the count.
  engine::Engine::Step(60 * 4);
  EXPECT_EQ(backend.RequestCount("api/games_meta/startup"), 0);
}

}  // namespace
