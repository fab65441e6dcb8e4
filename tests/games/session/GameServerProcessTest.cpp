#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>

#include "engine/loop/Engine.h"
#include "games/carrom_rules/CarromGameContainer.h"
#include "games/carrom_rules/CarromGameRulesV1.h"
#include "games/session/ClientUdp.h"
#include "sandbox/GameServerRoutes.h"
#include "support/TestSupport.h"

extern char** environ;

namespace {

using namespace Vorl::Session;

// The dedicated server program as its README command starts it, against the sandbox.
class GameServerProcess : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(backend.Start());
    sandbox::InstallGameServerRoutes(backend, world);
  }
  void TearDown() override {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    EngineTest::TearDown();
  }
  void Spawn(const std::vector<std::string>& extra) {
    const std::string dataDir = vorltest::TestDataRoot() + "/game-server";
    std::filesystem::create_directories(dataDir);
    std::vector<std::string> args{VORL_GAME_SERVER_PATH, "--backend", backend.baseUrl()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env{"VORL_DATA_DIR=" + dataDir, "QT_QPA_PLATFORM=offscreen"};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    for (char** e = environ; *e; ++e)
      if (std::strncmp(*e, "VORL_DATA_DIR=", 14) != 0) envp.push_back(*e);
    envp.push_back(nullptr);
    ASSERT_EQ(posix_spawn(&pid, args[0].c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);
  }
  // The server runs on the wall clock: each frame waits up to a frame's time for the sandbox's
  // and the sockets' events, so the stepped clock keeps pace with it.
  bool Until(const std::function<bool()>& done, int frames = 60 * 30) {
    return engine::Engine::StepUntil(done, frames, engine::Engine::kFrameTime, 16);
  }

  sandbox::Sandbox backend;
  std::shared_ptr<sandbox::GameServerWorld> world = std::make_shared<sandbox::GameServerWorld>();
  pid_t pid = -1;
};

TEST_F(GameServerProcess, HostsAnOfferedCarromSessionAndEndsOnSigterm) {
  Spawn({"--serverPort", "0", "--sessionsLimit", "3", "--serverName", "Test"});
  ASSERT_TRUE(Until([&] { return backend.RequestCount("api/games_meta/getStatus") >= 1; }));
  const auto startup = backend.LastRequest("api/games_meta/startup")->Json();
  EXPECT_EQ(startup["name"], "Test");
  EXPECT_EQ(startup["sessionsLimit"], 3);
  const int port = startup["port"];
  const auto session = GameGuid::New(), human = GameGuid::New(), bot = GameGuid::New();
  world->Offer(sandbox::MakeGameSession(session.ToString(), GameGuid::New().ToString(), "carrom", "carrom", 1, "{}",
                                        "127.0.0.1", port, human.ToString(),
                                        {{human.ToString(), false, 1, ""}, {bot.ToString(), true, 2, "{}"}}));
  GameRulesProvider provider(Vorl::Carrom::GameRulesTable());
  auto rules = provider.Get("carrom", "carrom", 1);
  ASSERT_TRUE(rules->Initialize("{}", "carrom", session));
  ClientUdpNetwork network;
  auto client = rules->CreateClient(session, human, network, {"127.0.0.1", port});
  std::vector<Vorl::MiniGamePlayerResult> results;
  client->onGameFinished.AddListener([&](const auto& r) { results = r; });
  ASSERT_TRUE(Until([&] {
    network.Process();
    return client->isFirstStateReceived();
  }));
  client->Concede();
  ASSERT_TRUE(Until([&] {
    network.Process();
    return backend.RequestCount("api/games_meta/finish") == 1;
  }));
  const auto finish = backend.LastRequest("api/games_meta/finish")->Json();
  EXPECT_EQ(finish["sessionId"], session.ToString());
  EXPECT_EQ(finish["result"][0]["isConceded"], true);
  EXPECT_EQ(finish["result"][1]["isWin"], true);
  EXPECT_FALSE(results.empty()) << "the client saw the end too";
  client->Dispose();
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  pid = -1;
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
