#pragma once
// The app's boot object as main builds it, against the sandbox's start-up world, on the stepped
// clock: the boot main uses, so a test sees the dialogs and screens the player would.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analytics/Statistic.h"
#include "app/AppBoot.h"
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
#include "engine/ui/UiElements.h"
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
#include "ui/framework/UiTypes.h"
#include "ui/facade/VorlUI.h"

namespace startup_test {

// Every statistic sent, in order.
struct StatisticsLog : Vorl::IStatisticsChannel {
  struct Entry {
    std::string key, value, plc;
    std::string reff = {};
  };
  std::vector<Entry> sent;
  std::vector<Entry> errors;
  void Send(const std::string& key, int, const std::string& val, const std::string& plc, const std::string& reff) override {
    sent.push_back({key, val, plc, reff});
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

  // The app's scene as main builds it, on the test's deployment settings, with the chain started
  // by the boot component's start step unless `run` is false (tests that drive one step).
  void StartApp(bool run = true) {
    const Vorl::AppBoot app = Vorl::AppBoot::Create();
    boot = app.boot;
    analytics = app.analytics;
    initializer = app.initializer;
    auto* settings = boot->FindComponent<Vorl::Network::BackendConnectionSettings>();
    std::string error;
    ASSERT_TRUE(settings->LoadSettingsJson(SettingsJson(), &error)) << error;
    playerStats = boot->FindComponent<Vorl::PlayerStats>();
    backend = boot->FindComponent<Vorl::Network::BackendConnection>();
    config = boot->FindComponent<Vorl::GameConfig>();
    uiManager = boot->FindComponent<Vorl::UI::UIManager>();
    initializer->runOnStart = run;
    initializer->connectRetryDelay = {1, 2, 3, 4, 5};
    Step();
  }

  // Ends the run as the app's exit does; the data folder stays.
  void StopApp() {
    if (!boot) return;
    engine::Routines::StopAll();
    engine::Scene::Clear();
    Vorl::Config::ModulesConfig::instance().Reset();
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    analytics = nullptr;
    boot = nullptr;
    initializer = nullptr;
  }

  std::string SettingsJson() const {
    return R"({"defaultServerName":"Sandbox","requestTimeoutSeconds":3,"socketPingDelay":30,"serversSettings":[)"
           R"({"name":"Sandbox","serverUrl":")" +
           server.baseUrl() + R"(","socketUrl":")" + socket.url() + R"("}]})";
  }

  std::string CurrentScreen() const {
    auto* current = uiManager ? uiManager->currentScreen() : nullptr;
    return current ? current->name() : std::string();
  }
  // Steps until `done` or the frame budget is spent; false when it was spent.
  static bool StepUntil(const std::function<bool()>& done, int frames, float dt = engine::Engine::kFrameTime) {
    return engine::Engine::StepUntil(done, frames, dt);
  }
  // The visible dialog of that model type, or null.
  template <class T>
  T* Dialog() const {
    for (auto* m : uiManager->visibleDialogs())
      if (Vorl::UI::UiTypes::Of<T>().IsExactTypeOf(m)) return static_cast<T*>(m);
    return nullptr;
  }
  bool DialogShown(const char* name) const {
    const Vorl::UI::UiTypePtr type = Vorl::UI::UiTypes::FindByName(name);
    return type && uiManager->IsDialogVisible(type);
  }
  // The text a visible dialog of that name shows in its part; empty without one.
  std::string DialogText(const char* name, const char* part) const {
    for (auto* m : uiManager->visibleDialogs()) {
      const Vorl::UI::UiTypePtr type = Vorl::UI::UiTypes::Find(typeid(*m));
      if (!type || type->name() != name || !m->view()) continue;
      if (auto* text = engine::TemplateParts(m->view()->sceneObject()).Find<engine::Text>(part)) return text->text();
    }
    return {};
  }
  bool LoadingVisible() const {
    auto* loading = engine::Scene::FindFirstOfType<Vorl::UI::LoadingScreen>(true);
    return loading && loading->visible();
  }

  sandbox::Sandbox server;
  sandbox::SessionSocket socket;
  sandbox::StartupWorld world;
  std::shared_ptr<StatisticsLog> statistics;
  engine::SceneObject* analytics = nullptr;
  engine::SceneObject* boot = nullptr;
  Vorl::Network::BackendConnection* backend = nullptr;
  Vorl::PlayerStats* playerStats = nullptr;
  Vorl::GameConfig* config = nullptr;
  Vorl::UI::UIManager* uiManager = nullptr;
  Vorl::GameInitializer* initializer = nullptr;
};

}  // namespace startup_test
