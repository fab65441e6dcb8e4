// A carrom match on a dedicated game server (not the app's own): the server, run here on its own
// loopback address, polls the sandbox for the matched session and hosts it; the app plays on it
// and measures the server's round trip every 10 s of the match, which it reports as the
// statistic "mini_games_ping" (the server's address, the median in milliseconds). The device's
// echo is a scripted one: the machine lets no unprivileged process send it.
#include "app/minigames/CarromMatchEndToEndFixture.h"

#include "analytics/Statistic.h"
#include "engine/net/IcmpPing.h"
#include "games/carrom_rules/CarromGameRulesV1.h"
#include "games/session/GameServer.h"
#include "games/session/LocalEnterPoint.h"

namespace Vorl::CarromEndToEnd {

namespace {

constexpr const char* kDedicatedServerIp = "127.0.0.2";

// Echoes answered a frame later, by turns 20 and 21 ms: ten of them have a median of 20.5.
class CarromMatchPinger final : public engine::IPinger {
 public:
  std::unique_ptr<engine::PingProbe> Start(const std::string& address) override {
    addresses.push_back(address);
    return std::make_unique<Echo>(addresses.size() % 2 == 0 ? 21 : 20);
  }
  std::vector<std::string> addresses;

 private:
  class Echo final : public engine::PingProbe {
   public:
    explicit Echo(int ms) : _ms(ms), _doneAt(engine::Time::frameCount() + 1) {}
    bool isDone() const override { return engine::Time::frameCount() >= _doneAt; }
    int timeMs() const override { return _ms; }

   private:
    int _ms;
    int64_t _doneAt;
  };
};

// The ping statistics as sent, with their reference.
struct CarromPingStatistics : IStatisticsChannel {
  struct Ping {
    std::string value, plc, reff;
  };
  std::vector<Ping> pings;
  void Send(const std::string& key, int, const std::string& val, const std::string& plc, const std::string& reff) override {
    if (key == "mini_games_ping") pings.push_back({val, plc, reff});
  }
  void SendError(const std::string&, const std::string&, const std::optional<StatisticData>&) override {}
};

class CarromRemoteMatchTest : public CarromMatchEndToEndTest {
 protected:
  void SetUp() override {
    CarromMatchEndToEndTest::SetUp();
    Statistic::AddChannel(pingStatistics);
  }
  void TearDown() override {
    if (dedicated) engine::SceneObject::Destroy(dedicated->sceneObject());
    dedicated = nullptr;
    CarromMatchEndToEndTest::TearDown();
  }
  // The dedicated server on its own loopback address, and the sandbox's matches sent to it.
  void StartDedicatedServer() {
    const int port = sandbox::FreeUdpPort();
    std::vector<std::string> args{"vorl_game_server", "--backend", server.baseUrl(), "--serverPort", std::to_string(port),
                                  "--serverIp", kDedicatedServerIp};
    dedicated = engine::SceneObject::Create("ServerEnterPoint")
                    ->MakeComponent<Session::ServerEnterPoint>(Session::GameRulesProvider(Carrom::GameRulesTable()), args,
                                                               kDedicatedServerIp);
    games.dedicated = gameServers;
    games.serverIp = kDedicatedServerIp;
    games.serverPort = port;
  }
  const std::vector<CarromPingStatistics::Ping>& Pings() const { return pingStatistics->pings; }

  std::shared_ptr<CarromPingStatistics> pingStatistics = std::make_shared<CarromPingStatistics>();
  Session::ServerEnterPoint* dedicated = nullptr;
  CarromMatchPinger pinger;
};

TEST_F(CarromRemoteMatchTest, AMatchOnADedicatedServerReportsItsPingEveryTenSecondsAndStopsWithTheMatch) {
  games.finishedSteps = {200, 300, 301, 302};
  StartDedicatedServer();
  ToBetsLobby();
  game().miniGamesController->SetPinger(&pinger);
  Press("_playButton");
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromScreen"); }, 60 * 15));
  auto* screen = dynamic_cast<MiniGames::CarromScreen*>(uiManager->currentScreen());
  ASSERT_TRUE(screen);
  ASSERT_FALSE(Session::LocalEnterPoint::IsLocalServerEnvironment(*screen->showParameters().session)) << "a remote match";
  ASSERT_TRUE(StepUntil([&] { return screen->readyCount() >= 1; }, 60 * 20)) << "the dedicated server hosts the match";
  const size_t pingedBefore = pinger.addresses.size();

  // Nothing in the first 10 s; then one measurement of ten echoes, reported once.
  Step(9 * 60);
  EXPECT_TRUE(Pings().empty());
  ASSERT_TRUE(StepUntil([&] { return !Pings().empty(); }, 3 * 60));
  const auto pings = Pings();
  ASSERT_EQ(pings.size(), 1u);
  EXPECT_EQ(pings[0].value, kDedicatedServerIp);
  EXPECT_EQ(pings[0].plc, "");
  EXPECT_EQ(pings[0].reff, "20.5");
  ASSERT_GE(pinger.addresses.size(), pingedBefore + 10);
  for (size_t i = pingedBefore; i < pinger.addresses.size(); ++i) EXPECT_EQ(pinger.addresses[i], kDedicatedServerIp);
  // And again 10 s later.
  ASSERT_TRUE(StepUntil([&] { return Pings().size() == 2; }, 12 * 60));

  // The match left: no more measurements.
  Press("_leaveButton");
  ASSERT_TRUE(StepUntil([&] { return DialogShown("MessageConfirmationDialogExtended"); }, 120));
  for (auto* dialog : uiManager->visibleDialogs())
    if (auto* yes = dialog->view() ? dialog->view()->sceneObject()->FindChild("_yesButton", true) : nullptr) {
      yes->FindComponent<engine::Button>()->Click();
      break;
    }
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() != "CarromScreen"; }, 60 * 15)) << CurrentScreen();
  const size_t reported = Pings().size();
  const size_t pinged = pinger.addresses.size();
  Step(25 * 60);
  EXPECT_EQ(Pings().size(), reported);
  EXPECT_EQ(pinger.addresses.size(), pinged);
}

}  // namespace

}  // namespace Vorl::CarromEndToEnd
