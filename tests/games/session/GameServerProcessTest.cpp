/*
 * Runs the built game server as a child process and checks what can be seen from outside: its
 * requests to the sandbox backend, its UDP and health ports, its log and its exit status. SetUp
 * starts the backend, Spawn launches the child against it, and the tests then step engine frames
 * so that the sandbox can answer while the child runs. A hosting test reads the child's port from
 * its startup request, offers a session through the shared `world`, and connects a client through
 * `network`, which has to be polled in those frames. ExitStatus collects the child when a test
 * expects it to end, and TearDown kills one that is still running.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/loop/Engine.h"
#include "engine/net/WebRequest.h"
#include "games/carrom_rules/CarromGameContainer.h"
#include "games/carrom_rules/CarromGameRulesV1.h"
#include "games/session/ClientUdp.h"
#include "games/session/ServerUdp.h"
#include "sandbox/GameServerRoutes.h"
#include "support/TestSupport.h"

// POSIX leaves the declaration of this variable to the program. Spawn reads it to pass the test's
// own environment on to the child.
extern char** environ;

namespace {

using namespace Vorl::Session;

// The dedicated server program as its README command starts it, against the sandbox.
class GameServerProcess : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The backend has to be listening before Spawn, which puts its base URL on the child's command
    // line.
    ASSERT_TRUE(backend.Start());
    sandbox::InstallGameServerRoutes(backend, world);
  }
  void TearDown() override {
    // With a pid of -1, kill would signal every process the user may signal, so the guard matters
    // both before a Spawn and after ExitStatus has collected the child.
    if (pid > 0) {
      kill(pid, SIGKILL);
      // Reaps the killed child, so that it doesn't stay behind as a zombie for the rest of the
      // test run.
      waitpid(pid, nullptr, 0);
    }
    EngineTest::TearDown();
  }
  // The server's log (its standard error) goes to a file the test reads.
  void Spawn(const std::vector<std::string>& extra) {
    const std::string dataDir = vorltest::TestDataRoot() + "/game-server";
    std::filesystem::create_directories(dataDir);
    std::vector<std::string> args{VORL_GAME_SERVER_PATH, "--backend", backend.baseUrl()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `args`, so `args` must not grow or change from here
    // until posix_spawn has returned. The same holds for `env` and `envp` below.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env{"VORL_DATA_DIR=" + dataDir, "QT_QPA_PLATFORM=offscreen"};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    // Copies the inherited environment except for its VORL_DATA_DIR. Two entries of one name would
    // leave it to the child's lookup which of them counts, and the test's data must not mix with
    // the user's.
    for (char** e = environ; *e; ++e)
      if (std::strncmp(*e, "VORL_DATA_DIR=", 14) != 0) envp.push_back(*e);
    envp.push_back(nullptr);
    // The test process's own pid is in the name, so test programs running side by side write
    // separate logs. Tests within one process share the name, and O_TRUNC below empties the file
    // for each spawn.
    logPath = dataDir + "/stderr-" + std::to_string(::getpid()) + ".log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // posix_spawn returns the error number itself instead of setting errno, so 0 is the success
    // value. It takes args[0] as a path and does not search PATH.
    ASSERT_EQ(posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
  }
  std::string ServerLog() const {
    // Reads the whole file afresh on each call. The log is complete only once the child has ended,
    // so the tests call this after ExitStatus; a file that can't be opened gives an empty string.
    std::ifstream in(logPath);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The exit status, once the program has ended within the frames; none when it has not.
  std::optional<int> ExitStatus(int frames = 60 * 20) {
    int status = 0;
    pid_t done = 0;
    // WNOHANG makes waitpid return 0 at once while the child runs. A blocking wait would stop the
    // frames in which the sandbox answers the child's last requests, and the child could then be
    // held up.
    Until([&] { return (done = waitpid(pid, &status, WNOHANG)) == pid; }, frames);
    if (done != pid) return std::nullopt;
    // The child is reaped and the system may give its pid to another process, so TearDown must no
    // longer signal it.
    pid = -1;
    // A death by signal is reported as a shell does it: SIGKILL, number 9, gives 137. It therefore
    // can't pass for a normal exit with 0, 2 or 3.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  // An HTTP status from the server's health port (0 when none came).
  int Probe(int port, const std::string& path) {
    auto request = engine::WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + path);
    request->SendWebRequest();
    // Stepping frames drives the request to its end. After 300 frames the wait gives up and
    // whatever response code the request holds is returned.
    Until([&] { return request->isDone(); }, 60 * 5);
    return static_cast<int>(request->responseCode());
  }
  // Binds a loopback socket to port 0, which lets the system choose a free port, reads the choice
  // back with getsockname and closes the socket so that the server can bind that number.
  static int FreeTcpPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
  }
  bool UntilPolled(const std::function<bool()>& done, int frames = 60 * 30) {
    return Until([&] {
      // Polls before asking `done`, so the condition sees what arrived in this same frame.
      network.Process();
      return done();
    }, frames);
  }
  // A carrom client of the player on the server's port, once it has its first state.
  std::unique_ptr<ClientGameContainer> JoinCarrom(const GameGuid& session, const GameGuid& player, int port,
                                                  const GameGuid& secret = {}) {
    GameRulesProvider provider(Vorl::Carrom::GameRulesTable());
    // Kept in the fixture so that the rules outlive this call together with the client made from
    // them. A second call replaces them.
    clientRules = provider.Get("carrom", "carrom", 1);
    EXPECT_TRUE(clientRules->Initialize("{}", "carrom", session));
    auto client = clientRules->CreateClient(session, player, network, {"127.0.0.1", port, secret});
    // A timeout is recorded as a failure but the client is still returned, so a caller that can't
    // go on without the first state has to assert it again.
    EXPECT_TRUE(UntilPolled([&] { return client->isFirstStateReceived(); }));
    return client;
  }
  std::string logPath;
  ClientUdpNetwork network;
  std::shared_ptr<BaseGameRules> clientRules;
  // The server runs on the wall clock: each frame waits up to a frame's time for the sandbox's
  // and the sockets' events, so the stepped clock keeps pace with it.
  bool Until(const std::function<bool()>& done, int frames = 60 * 30) {
    return engine::Engine::StepUntil(done, frames, engine::Engine::kFrameTime, 16);
  }

  sandbox::Sandbox backend;
  // Shared with the backend's routes: what a test offers here is what the server is given by the
  // backend.
  std::shared_ptr<sandbox::GameServerWorld> world = std::make_shared<sandbox::GameServerWorld>();
  pid_t pid = -1;
};

TEST_F(GameServerProcess, HostsAnOfferedCarromSessionAndEndsOnSigterm) {
  Spawn({"--localTest", "--serverPort", "0", "--sessionsLimit", "3", "--serverName", "Test"});
  // Status requests begin only after the startup was accepted, so once one has arrived the startup
  // request read below is certain to exist.
  ASSERT_TRUE(Until([&] { return backend.RequestCount("api/games_meta/getStatus") >= 1; }));
  const auto startup = backend.LastRequest("api/games_meta/startup")->Json();
  EXPECT_EQ(startup["name"], "Test");
  EXPECT_EQ(startup["sessionsLimit"], 3);
  // The server was started with port 0, so the port it really got is known only from its
  // announcement.
  const int port = startup["port"];
  const auto session = GameGuid::New(), human = GameGuid::New(), bot = GameGuid::New();
  // The human is listed first and the bot second, and the checks on result[0] and result[1] below
  // rely on that order.
  world->Offer(sandbox::MakeGameSession(session.ToString(), GameGuid::New().ToString(), "carrom", "carrom", 1, "{}",
                                        "127.0.0.1", port, human.ToString(),
                                        {{human.ToString(), false, 1, ""}, {bot.ToString(), true, 2, "{}"}}));
  std::vector<Vorl::MiniGamePlayerResult> results;
  auto client = JoinCarrom(session, human, port);
  // Added before Concede, so the end of the game can't go by unheard. The listener writes to the
  // local `results`, which outlives the client because it is declared before it.
  client->onGameFinished.AddListener([&](const auto& r) { results = r; });
  client->Concede();
  ASSERT_TRUE(UntilPolled([&] { return backend.RequestCount("api/games_meta/finish") == 1; }));
  const auto finish = backend.LastRequest("api/games_meta/finish")->Json();
  EXPECT_EQ(finish["sessionId"], session.ToString());
  EXPECT_EQ(finish["result"][0]["isConceded"], true);
  EXPECT_EQ(finish["result"][1]["isWin"], true);
  EXPECT_FALSE(results.empty()) << "the client saw the end too";
  client->Dispose();
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  // The sandbox answers the stopping server's last calls meanwhile.
  const auto code = ExitStatus();
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 0);
}

TEST_F(GameServerProcess, APortAlreadyTakenEndsItWithAFailureBeforeAnyAnnouncement) {
  // Holds a UDP port on the loopback address for the whole test, so the child given the same
  // number can't bind it.
  ServerUdpNetwork taken(0, "127.0.0.1");
  ASSERT_TRUE(taken.IsRunning());
  Spawn({"--localTest", "--serverPort", std::to_string(taken.port())});
  const auto status = ExitStatus();
  ASSERT_TRUE(status.has_value()) << "it ends by itself";
  // Differs from the status 2 that refused options give, so whoever starts the server can tell the
  // two failures apart.
  EXPECT_EQ(*status, 3);
  EXPECT_EQ(backend.RequestCount("api/games_meta/startup"), 0);
  EXPECT_EQ(backend.RequestCount("api/games_meta/getStatus"), 0);
  EXPECT_NE(ServerLog().find("could not be bound"), std::string::npos) << ServerLog();
}

TEST_F(GameServerProcess, RefusesToStartWithoutAnAddressToAnnounceAndSaysWhy) {
  // Neither --serverIp nor --localTest is given, so there is no address that players could be sent
  // to.
  Spawn({"--serverPort", "6345"});
  const auto status = ExitStatus();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 2);
  EXPECT_EQ(backend.RequestCount("api/games_meta/startup"), 0);
  EXPECT_NE(ServerLog().find("No --serverIp given"), std::string::npos) << ServerLog();
}

TEST_F(GameServerProcess, RefusesAPlayerPresentingAnotherSeatWithoutItsSecret) {
  Spawn({"--localTest", "--serverPort", "0"});
  ASSERT_TRUE(Until([&] { return backend.RequestCount("api/games_meta/getStatus") >= 1; }));
  const int port = backend.LastRequest("api/games_meta/startup")->Json()["port"];
  const auto session = GameGuid::New(), mine = GameGuid::New(), theirs = GameGuid::New();
  auto record = sandbox::MakeGameSession(session.ToString(), GameGuid::New().ToString(), "carrom", "carrom", 1, "{}",
                                         "127.0.0.1", port, mine.ToString(),
                                         {{mine.ToString(), false, 1, ""}, {theirs.ToString(), false, 2, ""}});
  // Has to come before the offer, because the server learns the seat secrets from the offered
  // record.
  sandbox::IssueSeatSecrets(record);
  const auto mySecret = *GameGuid::Parse(sandbox::SeatSecretOf(record, mine.ToString()));
  const auto theirSecret = *GameGuid::Parse(sandbox::SeatSecretOf(record, theirs.ToString()));
  world->Offer(record);
  // The child's session count can't be read from here, so further status requests serve as the
  // sign that it has fetched the offer and started the session.
  ASSERT_TRUE(Until([&] { return backend.RequestCount("api/games_meta/getStatus") >= 3; }));
  // Both values are real but wrong for this seat: the session's GUID, which each player knows, and
  // the valid secret of the other seat. The second case shows that a secret opens one seat and not
  // the whole session.
  const struct {
    GameGuid access;
    DisconnectReason reason;
  } attempts[] = {{session, DisconnectReason::Unauthorised}, {mySecret, DisconnectReason::Unauthorised}};
  for (const auto& attempt : attempts) {
    // A bare connection is enough, since a refused player gets no game state. A new one for each
    // attempt starts with the reason None, which the wait below depends on.
    ClientUdpConnection intruder(network);
    intruder.Connect(session, theirs, {"127.0.0.1", port, attempt.access});
    ASSERT_TRUE(UntilPolled([&] { return intruder.LastDisconnectReason() != DisconnectReason::None; }));
    EXPECT_EQ(intruder.LastDisconnectReason(), attempt.reason);
    EXPECT_FALSE(intruder.IsConnected());
  }
  // Connects to the seat that was just refused twice, which also shows that the failed attempts
  // did not occupy or lock it.
  ClientUdpConnection owner(network);
  owner.Connect(session, theirs, {"127.0.0.1", port, theirSecret});
  ASSERT_TRUE(UntilPolled([&] { return owner.IsConnected(); })) << "the seat's own secret admits it";
  owner.Dispose();
}

TEST_F(GameServerProcess, SigtermDrainsARunningMatchToItsResultAndEndsCleanly) {
  const int healthPort = FreeTcpPort();
  Spawn({"--localTest", "--serverPort", "0", "--healthPort", std::to_string(healthPort), "--drainSeconds", "60"});
  ASSERT_TRUE(Until([&] { return backend.RequestCount("api/games_meta/getStatus") >= 1; }));
  const int port = backend.LastRequest("api/games_meta/startup")->Json()["port"];
  EXPECT_EQ(Probe(healthPort, "/healthz"), 200);
  EXPECT_EQ(Probe(healthPort, "/readyz"), 200);
  EXPECT_EQ(Probe(healthPort, "/other"), 404);
  const auto session = GameGuid::New(), human = GameGuid::New(), bot = GameGuid::New();
  auto record = sandbox::MakeGameSession(session.ToString(), GameGuid::New().ToString(), "carrom", "carrom", 1, "{}",
                                         "127.0.0.1", port, human.ToString(),
                                         {{human.ToString(), false, 1, ""}, {bot.ToString(), true, 2, "{}"}});
  sandbox::IssueSeatSecrets(record);
  world->Offer(record);
  const auto secret = *GameGuid::Parse(sandbox::SeatSecretOf(record, human.ToString()));
  auto client = JoinCarrom(session, human, port, secret);
  ASSERT_TRUE(client->isFirstStateReceived());
  // The signal comes while the match is running, so the server has to drain instead of ending at
  // once.
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  ASSERT_TRUE(UntilPolled([&] {
    auto last = backend.LastRequest("api/games_meta/getStatus");
    return last && last->Json()["sessionsLimit"] == 0;
  })) << "the backend is told the server takes no more sessions";
  EXPECT_EQ(Probe(healthPort, "/readyz"), 503);
  EXPECT_EQ(Probe(healthPort, "/healthz"), 200) << "still alive while it drains";
  int status = 0;
  // A result of 0 means the child exists and has not ended; it is not reaped, so ExitStatus can
  // still collect it later.
  EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the match still runs";
  EXPECT_EQ(backend.RequestCount("api/games_meta/finish"), 0);
  // Ends the match long before the 60 drain seconds are over, so the result reported is the game's
  // own and the exit doesn't come from the deadline.
  client->Concede();
  ASSERT_TRUE(UntilPolled([&] { return backend.RequestCount("api/games_meta/finish") == 1; }));
  EXPECT_EQ(backend.LastRequest("api/games_meta/finish")->Json()["sessionId"], session.ToString());
  client->Dispose();
  const auto code = ExitStatus();
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 0);
}

}  // namespace
