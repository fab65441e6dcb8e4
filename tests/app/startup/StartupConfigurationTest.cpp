// What the options load of a start takes from the deployment and what it reports: the content
// hosts of the connection settings decide whether the options may name where code-free content
// comes from, and a new player's start from the shipped templates reports no missing catalogue.
// Also what the session and the statistics take of the configuration and the own profile.
#include <cstdlib>

#include "analytics/AppsFlyerInit.h"
#include "analytics/ChannelUtils.h"
#include "analytics/HangStatistics.h"
#include "app/startup/StartupTestSupport.h"
#include "net/records/ProductType.h"
#include "platform/AdvertisingIdClient.h"
#include "engine/loop/ThreadPool.h"
#include "ui/widgets/RemoteRawImage.h"

namespace startup_test {
namespace {

class StartupConfigurationTest : public StartupTest {
 protected:
  void TearDown() override {
    unsetenv("VORL_CONTENT_HOSTS");
    unsetenv("VORL_CONTENT_HOST_URL");
    platform::AdvertisingIdClient::SetForTests(std::nullopt);
    StartupTest::TearDown();
  }
  // Starts and runs until the real options are loaded.
  void RunUntilOptionsLoaded() {
    StartApp();
    auto loaded = [&] { return !initializer->optionsLoadedSync()->keepWaiting(); };
    ASSERT_TRUE(StepUntil(loaded, 2400, 0.05f)) << "the real options never loaded";
  }
};

TEST_F(StartupConfigurationTest, TheOptionsContentAddressIsTakenOnlyOnTheDeploymentsContentHosts) {
  // Options that name "https://content.vorlroom.example/addressable/", as a deployment's do.
  sandbox::OptionsWorldSpec deployment = world.options;
  deployment.contentBase.clear();
  sandbox::SetOptionsSnapshot(server, sandbox::MakeOptionsSnapshot(deployment));
  struct Row {
    const char* name;
    const char* hosts;  // VORL_CONTENT_HOSTS; nullptr: unset
    const char* expected;
  };
  const Row rows[] = {
      {"a listed host", "cdn.other.example, content.vorlroom.example",
       "Set addressable path: https://content.vorlroom.example/addressable/"},
      {"no hosts set", nullptr, "Addressable path refused"},
      {"another host only", "cdn.other.example", "Addressable path refused"},
  };
  engine::Preferences::SetString("lastUsedNetwork", "MobileDeviceNetwork");
  world.returningPlayer = true;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.hosts) setenv("VORL_CONTENT_HOSTS", row.hosts, 1);
    else unsetenv("VORL_CONTENT_HOSTS");
    vorltest::LogCapture log;
    RunUntilOptionsLoaded();
    EXPECT_TRUE(log.Contains(row.expected));
    StopApp();
  }
}

// The built-in product pictures are files on the deployment's content host, here the sandbox's:
// a coins picture is fetched from it and shows. Without one they have no address at all.
TEST_F(StartupConfigurationTest, AProductsPictureComesFromTheDeploymentsContentHost) {
  const std::string host = server.baseUrl() + "content/host/";
  const std::string authority = server.baseUrl().substr(std::string("http://").size(), server.baseUrl().size() - 8);
  setenv("VORL_CONTENT_HOST_URL", host.c_str(), 1);
  setenv("VORL_CONTENT_HOSTS", authority.c_str(), 1);
  RunUntilOptionsLoaded();
  const std::string url = config->GetProductNewImageUrl(static_cast<int>(Vorl::ProductType::Coins), Vorl::ProductSize::big);
  const std::string path = "products/big/" + Vorl::GameConfig::CurrentResolutionName() + "/" +
                           std::to_string(static_cast<int>(Vorl::ProductType::Coins)) + ".png";
  EXPECT_EQ(url, host + path);

  // Shown as the product slots show it.
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/RemoteRawImage", engine::Ui::canvas());
  auto* picture = root->FindChild("_picture")->FindComponent<RemoteRawImage>();
  bool loaded = false;
  picture->Load(url, 0.f, [&] { loaded = true; });
  ASSERT_TRUE(engine::Engine::StepUntil([&] {
    engine::ThreadPool::WaitForIdle(1000);
    return loaded;
  }, 3000, engine::Engine::kFrameTime, 5)) << "the picture never loaded";
  EXPECT_EQ(server.RequestCount("content/host/" + path), 1);
  EXPECT_TRUE(picture->isLoaded());
  EXPECT_EQ(picture->url(), url);
  StopApp();

  unsetenv("VORL_CONTENT_HOST_URL");
  RunUntilOptionsLoaded();
  EXPECT_EQ(config->GetProductNewImageUrl(static_cast<int>(Vorl::ProductType::Coins), Vorl::ProductSize::big), "");
}

TEST_F(StartupConfigurationTest, ANewPlayersStartFromTheTemplatesReportsNoMissingCatalogue) {
  vorltest::LogCapture log;
  RunUntilOptionsLoaded();
  EXPECT_TRUE(log.Contains("----- Loaded fake options"));
  EXPECT_FALSE(log.Contains("no inventory groups"));
  EXPECT_FALSE(log.Contains("Expected the female and the male collection lists"));
}

// The session reports the advertising id the configuration read, and the statistics module decides
// how often received pushes are counted and what the hang statistics watch.
TEST_F(StartupConfigurationTest, TheSessionAndTheHangStatisticsFollowTheAdvertisingIdAndTheStatisticsModule) {
  platform::AdvertisingIdClient::SetForTests("ad-5e7");
  auto* hangs = engine::SceneObject::Create("Analytics")->MakeComponent<Vorl::HangStatistics>();
  auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
  for (auto& module : snapshot["modules"])
    if (module["type"] == "statistic_cfg")
      module["parameters"] = {{"percent", 1.0}, {"isNoResponseStatActive", true}, {"noResponseThreshold", 4},
                              {"noResponseDelayMs", 7000}};
  sandbox::SetOptionsSnapshot(server, snapshot);
  server.SetHandler("pre_login/get", [](const sandbox::ReceivedRequest&) {
    auto data = sandbox::MakePreloginData();
    data["isMdLogin"] = true;
    return sandbox::Answer::Envelope(nlohmann::json(data));
  });
  engine::Preferences::SetString("lastUsedNetwork", "MobileDeviceNetwork");
  world.returningPlayer = true;
  RunUntilOptionsLoaded();

  EXPECT_EQ(server.LastRequest("api/session")->Json().value("gpsAdId", ""), "ad-5e7");
  std::string socketAdId;
  for (const auto& text : socket.received()) {
    const auto message = nlohmann::json::parse(text);
    if (message.value("method", "") == "session.start") socketAdId = message["data"].value("gpsAdId", "");
  }
  EXPECT_EQ(socketAdId, "ad-5e7");

  ASSERT_TRUE(hangs->initialized());
  ASSERT_TRUE(hangs->config());
  EXPECT_TRUE(hangs->config()->isNoResponseStatActive);
  EXPECT_EQ(hangs->config()->noResponseThreshold, 4);
  EXPECT_EQ(hangs->config()->noResponseDelayMs, 7000);

  vorltest::LogCapture log;
  socket.Push("test.nobody_knows", "{}");
  ASSERT_TRUE(StepUntil([&] { return log.Contains("Failed to process received event: test.nobody_knows"); }, 200));
  bool counted = false;
  for (const auto& e : statistics->sent)
    counted |= e.key == "socket_received" && e.value == "test.nobody_knows" && e.plc == "1";
  EXPECT_TRUE(counted);
}

TEST_F(StartupConfigurationTest, EveryStatisticCarriesTheOwnProfilesFactsAndRegistrationTime) {
  using Vorl::ChannelUtils;
  world.player.profile["sex"] = 1;
  world.player.profile["age"] = 27;
  world.player.profile["league_level"] = 4;
  world.player.profile["developer"] = true;
  EXPECT_EQ(ChannelUtils::userId(), "0");
  const int64_t before = Vorl::Utils::DateTime::UtcNow().ClockSeconds();
  RunUntilOptionsLoaded();  // a new player: registered now
  ASSERT_TRUE(StepUntil([] { return ChannelUtils::userId() != "0"; }, 2400, 0.05f)) << "the profile never loaded";
  EXPECT_EQ(ChannelUtils::userId(), std::to_string(world.player.userId));
  EXPECT_EQ(ChannelUtils::gender(), 1);
  EXPECT_EQ(ChannelUtils::ageCategory(), ChannelUtils::AgeCategoryOf(27));
  EXPECT_EQ(ChannelUtils::leagueLevel(), 4);
  EXPECT_TRUE(ChannelUtils::isDeveloper());
  EXPECT_GE(ChannelUtils::registered(), before);
  EXPECT_LE(ChannelUtils::registered(), Vorl::Utils::DateTime::UtcNow().ClockSeconds());
  StopApp();
  EXPECT_EQ(ChannelUtils::gender(), 0) << "the facts go with the start-up that set them";
  EXPECT_EQ(ChannelUtils::registered(), 0);
}

TEST_F(StartupConfigurationTest, TheLogoutResetOfTheConfigurationForgetsTheAttributionData) {
  RunUntilOptionsLoaded();
  Vorl::AppsFlyerStatistic::SetupConversionData(R"({"af_status":"Organic"})");
  config->Reset();
  EXPECT_EQ(Vorl::AppsFlyerStatistic::GetConversionData(), "");
}

// The app's exit stops every routine: a template read whose worker thread is still joinable then
// (running, or ended but not yet seen) goes with its routine instead of ending the process.
TEST_F(StartupConfigurationTest, AStartUpTemplateReadStoppedAtExitEndsQuietly) {
  StartApp(false);
  // A read whose worker ended before the routine first looked (a busy machine can hold the main
  // thread that long) ends at once and has nothing to stop: such a try is made again.
  const auto stopMidway = [this](const std::function<engine::Routine()>& read, const char* name) {
    SCOPED_TRACE(name);
    for (int attempt = 0; attempt < 20; ++attempt) {
      auto handle = engine::Routines::Start(initializer, read());
      if (!handle.IsRunning()) continue;
      engine::Routines::Stop(handle);
      EXPECT_FALSE(handle.IsRunning());
      return;
    }
    ADD_FAILURE() << "the read never waited for its worker";
  };
  stopMidway([this] { return initializer->GetFakeUser(std::make_shared<Merovint::Utils::ProgressState>()); }, "user");
  stopMidway([this] { return initializer->GetFakeOptions(std::make_shared<Merovint::Utils::ProgressState>()); }, "options");
  StopApp();
}

}  // namespace
}  // namespace startup_test
