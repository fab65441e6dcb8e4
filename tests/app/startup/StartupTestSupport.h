#pragma once
// The app's boot object as main builds it, against the sandbox's start-up world, on the stepped
// clock. What start-up's dialogs and screens would show is recorded instead of opened, unless a
// test asks for the app's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analytics/Statistic.h"
#include "app/Game.h"
#include "app/shell/LocalizationData.h"
#include "app/OstrelDeeplinks.h"
#include "app/shell/PushNotifications.h"
#include "app/startup/GameInitializer.h"
#include "app/startup/IdfaConfirmationController.h"
#include "auth/providers/SocialNetwork.h"
#include "core/reactive/FunctionalTask.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/config/RemoteSettings.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Engine.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/backend/BackendRequestsCache.h"
#include "net/backend/ServerRecords.h"
#include "platform/NativeProxy.h"
#include "room/game/RoomState.h"
#include "platform/SecretStore.h"
#include "sandbox/StartupWorld.h"
#include "support/TestSupport.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/UIManager.h"
#include "ui/facade/VorlUI.h"

namespace startup_test {

// Every statistic sent, in order.
struct StatisticsLog : Vorl::IStatisticsChannel {
  struct Entry {
    std::string key, value, plc;
  };
  std::vector<Entry> sent;
  std::vector<Entry> errors;
  void Send(const std::string& key, int, const std::string& val, const std::string& plc, const std::string&) override {
    sent.push_back({key, val, plc});
  }
  void SendError(const std::string& key, const std::string& value, const std::optional<Vorl::StatisticData>&) override {
    errors.push_back({key, value, ""});
  }
  bool HasError(const std::string& key) const {
    for (const auto& e : errors)
      if (e.key == key) return true;
    return false;
  }
  std::vector<std::string> Phases() const {
    std::vector<std::string> out;
    for (const auto& e : sent)
      if (e.key == "loading_progress") out.push_back(e.value);
    return out;
  }
};

class StartupTest : public vorltest::EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    ForgetStoredState();
    ASSERT_TRUE(server.Start());
    sandbox::InstallStartupRoutes(server, socket, world);
    statistics = std::make_shared<StatisticsLog>();
    Vorl::Statistic::AddChannel(statistics);
    Vorl::Statistic::SetDebugStatisticsEnabled(true);
    Vorl::Statistic::enabledErrorsLogging = true;
    setenv("VORL_CONTENT_URL", (server.baseUrl() + "content/groups/").c_str(), 1);
  }

  // What a run leaves for the next one on the device: a start after this is a first start.
  static void ForgetStoredState() {
    engine::Preferences::DeleteAll();
    // The scheduled local notifications outlive a run, as the preferences do.
    std::filesystem::remove(Vorl::Notifications::PushNotifications::FilePath());
    platform::SecretStore::ResetForTests(platform::SecretStore::Backend::UserFile);
    Vorl::Network::BackendRequestsCache::ClearCache();
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    engine::WebRequest::ClearCookies();
    Vorl::Shell::LocalizationData::ResetForTests();
  }

  void TearDown() override {
    StopApp();
    Vorl::Statistic::ClearChannels();
    Vorl::Statistic::enabledErrorsLogging = false;
    engine::Reachability::ClearOverride();
    Vorl::Platform::NativeProxyFactory::ClearForTests();
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    Vorl::Config::ModulesConfig::instance().Reset();
    engine::WebRequest::ClearCookies();
    unsetenv("VORL_CONTENT_URL");
    EngineTest::TearDown();
  }

  // The boot object of main, with the chain started by the boot component's start step unless
  // `run` is false (tests that drive one step).
  void StartApp(bool run = true) {
    boot = engine::SceneObject::Create("Boot");
    auto* settings = boot->MakeComponent<Vorl::Network::BackendConnectionSettings>();
    std::string error;
    ASSERT_TRUE(settings->LoadSettingsJson(SettingsJson(), &error)) << error;
    playerStats = boot->MakeComponent<Vorl::PlayerStats>();
    backend = boot->MakeComponent<Vorl::Network::BackendConnection>();
    config = boot->MakeComponent<Vorl::GameConfig>();
    uiManager = boot->MakeComponent<Vorl::UI::UIManager>();
    boot->MakeComponent<Vorl::RoomState>();
    boot->MakeComponent<Vorl::UI::VorlUI>();
    boot->MakeComponent<Vorl::Notifications::PushNotifications>();
    boot->MakeComponent<Merovint::Socnet::SocialNetwork>();
    boot->MakeComponent<Vorl::IdfaConfirmationController>();
    boot->MakeComponent<Vorl::OstrelDeeplinks>();
    engine::Prefabs::Instantiate("Scenes/hdpi/LoadingScreen", engine::Ui::canvas());
    initializer = boot->MakeComponent<Vorl::GameInitializer>();
    boot->MakeComponent<Vorl::Config::RemoteSettings>();
    initializer->runOnStart = run;
    initializer->connectRetryDelay = {1, 2, 3, 4, 5};
    if (recordScreens) Record(*initializer);
    Step();
  }

  // Ends the run as the app's exit does; the data folder stays.
  void StopApp() {
    if (!boot) return;
    engine::Routines::StopAll();
    engine::Scene::Clear();
    Vorl::Config::ModulesConfig::instance().Reset();
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    boot = nullptr;
    initializer = nullptr;
  }

  std::string SettingsJson() const {
    return R"({"defaultServerName":"Sandbox","requestTimeoutSeconds":3,"socketPingDelay":30,"serversSettings":[)"
           R"({"name":"Sandbox","serverUrl":")" +
           server.baseUrl() + R"(","socketUrl":")" + socket.url() + R"("}]})";
  }

  // What the player would see.
  void Record(Vorl::GameInitializer& init) {
    auto& s = init.screens;
    s.showNoInternet = [this](const std::string& d, auto retry) { seen.push_back("NoInternetDialog: " + d), retryAction = retry; };
    s.hideNoInternet = [this] { seen.push_back("hide NoInternetDialog"); };
    s.showSocnetError = [this](const std::string& d, auto choose) { seen.push_back("SocnetConnectionErrorDialog: " + d), chooseAction = choose; };
    s.hideSocnetError = [this] { seen.push_back("hide SocnetConnectionErrorDialog"); };
    s.showBackendError = [this](const std::string& d, auto retry, bool) { seen.push_back("BackendConnectionErrorDialog"), retryAction = retry, (void)d; };
    s.hideBackendError = [this] { seen.push_back("hide BackendConnectionErrorDialog"); };
    s.showBanned = [this] { seen.push_back("YouBannedDialog"); };
    s.showVersionUpdate = [this](const Vorl::Network::ServerResponseNewVersionPopup& p) {
      seen.push_back(std::string("VersionUpdateDialog") + (p.canClose ? " closable" : ""));
    };
    s.showAuthorization = [this](Merovint::Utils::ProgressStatePtr state, Vorl::SocnetType) -> engine::Routine {
      seen.push_back("AuthorizationScreen");
      state->Complete();
      co_return;
    };
  }

  bool Seen(const std::string& what) const { return std::find(seen.begin(), seen.end(), what) != seen.end(); }
  std::string CurrentScreen() const {
    auto* current = uiManager ? uiManager->currentScreen() : nullptr;
    return current ? current->name() : std::string();
  }
  // Steps until `done` or the frame budget is spent; false when it was spent.
  static bool StepUntil(const std::function<bool()>& done, int frames, float dt = engine::Engine::kFrameTime) {
    return engine::Engine::StepUntil(done, frames, dt);
  }
  bool LoadingVisible() const {
    auto* loading = engine::Scene::FindFirstOfType<Vorl::UI::LoadingScreen>(true);
    return loading && loading->visible();
  }

  sandbox::Sandbox server;
  sandbox::SessionSocket socket;
  sandbox::StartupWorld world;
  std::shared_ptr<StatisticsLog> statistics;
  engine::SceneObject* boot = nullptr;
  Vorl::Network::BackendConnection* backend = nullptr;
  Vorl::PlayerStats* playerStats = nullptr;
  Vorl::GameConfig* config = nullptr;
  Vorl::UI::UIManager* uiManager = nullptr;
  Vorl::GameInitializer* initializer = nullptr;
  // False: start-up shows the app's own screens and dialogs, as the player sees them.
  bool recordScreens = true;
  std::vector<std::string> seen;
  std::function<void()> retryAction;
  std::function<void()> chooseAction;
};

}  // namespace startup_test
