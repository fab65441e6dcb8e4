#include <gtest/gtest.h>

#include <regex>

#include "SessionLoopback.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Scene.h"
#include "games/session/GameServer.h"
#include "sandbox/GameServerRoutes.h"
#include "support/TestSupport.h"

namespace {

using namespace sessiontest;

TEST(GameServerOptions, CommandLineFirstThenStoredSettingsThenDefaults) {
  engine::Preferences::DeleteAll();
  auto options = [](std::vector<std::string> args) {
    args.insert(args.begin(), "vorl_game_server");
    return ServerOptions::GetServerOptionsOnStart(AppSettings(CommandLineParser(args)));
  };
  const ServerOptions plain = options({});
  EXPECT_TRUE(std::regex_match(plain.name, std::regex("VezaruDazeRodude[0-9]{5}"))) << plain.name;
  EXPECT_EQ(plain.address, "127.0.0.1");
  EXPECT_EQ(plain.port, 6345u);
  EXPECT_EQ(plain.sessionsLimit, 100u);
  EXPECT_EQ(plain.version, "0.0.1");
  EXPECT_EQ(plain.gameType, "carrom");
  const struct {
    std::vector<std::string> args;
    uint32_t port;
  } ports[] = {
      {{"--serverPort", "7000"}, 7000},
      {{"--serverPort", "abc"}, 6345},
      {{"--serverPort", "-5"}, 6345},
      {{"--serverPort", "4294967296"}, 6345},
      {{"--serverName", "x", "--serverPort"}, 6345},
  };
  for (const auto& c : ports) EXPECT_EQ(options(c.args).port, c.port) << c.args.back();
  engine::Preferences::SetInt(AppSettings::kAnnouncedPortKey, 7100);
  engine::Preferences::SetString(AppSettings::kAnnouncedIpKey, "10.0.0.9");
  EXPECT_EQ(options({"--serverPort", "abc"}).port, 7100u);
  EXPECT_EQ(options({}).address, "10.0.0.9");
  EXPECT_EQ(options({"--serverIp", "10.1.1.1", "--serverName", "Srv"}).address, "10.1.1.1");
  EXPECT_EQ(options({"--serverName", "Srv"}).name, "Srv");
}

class GameServerTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Preferences::DeleteAll();
    ASSERT_TRUE(backend.Start());
    sandbox::InstallGameServerRoutes(backend, world);
  }
  void StartServer(std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"vorl_game_server", "--backend", backend.baseUrl(), "--serverPort", "0"};
    args.insert(args.end(), extra.begin(), extra.end());
    server = engine::SceneObject::Create("ServerEnterPoint")
                 ->MakeComponent<ServerEnterPoint>(GameRulesProvider({[] { return std::make_shared<PokeRules>(); }}), args,
                                                   "127.0.0.1");
  }
  nlohmann::json Offer(const GameGuid& session, const GameGuid& human, int version = 1) {
    return sandbox::MakeGameSession(session.ToString(), GameGuid::New().ToString(), "poke", "duel", version, "{}",
                                    "127.0.0.1", 0, human.ToString(),
                                    {{human.ToString(), false, 21, ""}, {GameGuid::New().ToString(), true, 22, "p"}});
  }
  bool Until(const std::function<bool()>& done, int frames = 1200) {
    return engine::Engine::StepUntil(done, frames, engine::Engine::kFrameTime, 1);
  }

  sandbox::Sandbox backend;
  std::shared_ptr<sandbox::GameServerWorld> world = std::make_shared<sandbox::GameServerWorld>();
  ServerEnterPoint* server = nullptr;
};

TEST_F(GameServerTest, AnnouncesPollsAndHostsAnOfferedSessionToItsFinish) {
  StartServer();
  const GameGuid session = GameGuid::New(), human = GameGuid::New();
  world->Offer(Offer(session, human));
  ASSERT_TRUE(Until([&] { return server->SessionsCount() == 1; }));
  const auto startup = backend.LastRequest("api/games_meta/startup")->Json();
  EXPECT_EQ(startup["port"], server->ListeningPort()) << "a free port is announced as it is";
  // A player plays it from a client container and concedes.
  ClientUdpNetwork network;
  auto rules = std::make_shared<PokeRules>();
  rules->Initialize("{}", "duel", session);
  auto client = rules->CreateClient(session, human, network, {"127.0.0.1", server->ListeningPort()});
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
  ASSERT_EQ(finish["result"].size(), 2u) << "bots are listed too";
  EXPECT_EQ(finish["result"][0]["isConceded"], true) << "the rules' own results";
  EXPECT_EQ(finish["result"][1]["isWin"], true);
  EXPECT_EQ(server->SessionsCount(), 0);
}

TEST_F(GameServerTest, RefusesRepeatedUnusableAndOverTheLimitSessions) {
  StartServer({"--sessionsLimit", "2"});
  vorltest::LogCapture log;
  const GameGuid repeated = GameGuid::New();
  world->Offer(Offer(repeated, GameGuid::New()));
  world->Offer(Offer(repeated, GameGuid::New()));
  world->Offer(Offer(GameGuid::New(), GameGuid::New(), 9));
  auto notGuid = Offer(GameGuid::New(), GameGuid::New());
  notGuid["sessionGuid"] = "not-a-guid";
  world->Offer(notGuid);
  world->Offer(Offer(GameGuid::New(), GameGuid::New()));
  world->Offer(Offer(GameGuid::New(), GameGuid::New()));
  ASSERT_TRUE(Until([&] { return backend.RequestCount("api/games_meta/getStatus") >= 2; }));
  EXPECT_EQ(server->SessionsCount(), 2);
  EXPECT_TRUE(log.Contains("' already exists!"));
  EXPECT_TRUE(log.Contains("Unable to get rules 'poke:9'"));
  EXPECT_TRUE(log.Contains("Unable to parse sessionGuid from string: not-a-guid!"));
  EXPECT_TRUE(log.Contains("[ServerStatusService] Unable to start new game session! Limit reached: (2)!"));
}

TEST_F(GameServerTest, AFailingAnnouncementIsRepeatedEveryThreeSeconds) {
  backend.SetAnswer("api/games_meta/startup", sandbox::Answer::Envelope({{"success", false}}, nullptr));
  StartServer();
  ASSERT_TRUE(Until([&] { return backend.RequestCount("api/games_meta/startup") == 2; }, 60 * 8));
  EXPECT_EQ(backend.RequestCount("api/games_meta/getStatus"), 0);
  EXPECT_FALSE(server->Presence()->IsStartupConfirmed());
}

}  // namespace
