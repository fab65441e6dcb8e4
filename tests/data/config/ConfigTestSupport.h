/*
 * Gives configuration tests a wired game and configuration, plus a way to hold back background
 * work. The fixture builds on the backend fixture, connects a new game to its player stats and
 * backend, and hands the configuration its dependencies before the game sets it up. Module
 * registry, event listeners and test resolution are process-wide, so teardown clears them for the
 * next test. The snapshot and its reader supply an options answer without a request.
 */
#pragma once
// A configuration wired as the composition root wires it, against the sandbox with its generated
// options world.

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "core/mapping/RecordReader.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "engine/loop/ThreadPool.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/backend/BackendTestSupport.h"
#include "net/records/OptionsRecords.h"
#include "sandbox/OptionsWorld.h"

namespace config_test {

// Holds every worker of the engine's pool until released: more jobs than it has threads, so what
// is queued after them waits behind them.
class BusyPool {
 public:
  // With 8 hardware threads this queues 2 * 8 + 2 = 18 blocking jobs. The thread count may be
  // reported as 0, in which case the max gives 4 jobs.
  BusyPool() {
    const int jobs = 2 * static_cast<int>(std::max(1u, std::thread::hardware_concurrency())) + 2;
    for (int i = 0; i < jobs; ++i)
      engine::ThreadPool::Queue([this] { _released.wait(false); });
  }
  // The jobs use this object's flag, so it must outlive them: they are released first and then
  // waited for. Waiting without releasing would never end.
  ~BusyPool() {
    Release();
    engine::ThreadPool::WaitForIdle();
  }
  // The flag is set before the notification, so a job that starts later sees true and does not
  // block. Releasing again in the destructor does no harm.
  void Release() {
    _released = true;
    _released.notify_all();
  }

 private:
  std::atomic<bool> _released{false};
};

class ConfigTest : public backend_test::BackendTest {
 public:
  void SetUp() override {
    BackendTest::SetUp();
    // The registry is shared by the whole process, so records left by an earlier test are reset
    // before the configuration is wired.
    Vorl::Config::ModulesConfig::instance().Setup();
    Vorl::Config::ModulesConfig::instance().Reset();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    game = std::make_unique<Vorl::Game>();
    game->playerStats = playerStats;
    game->backendConnection = backend;
    Vorl::GameConfigDependencies dependencies;
    dependencies.contentHosts = {"content.vorlroom.example"};
    dependencies.contentHostUrl = "https://content.vorlroom.example/";
    // The path the configuration asks for is only recorded, so a test can compare it.
    dependencies.setRemoteLoadPath = [this](const std::string& path) { remoteLoadPath = path; };
    config->SetupDependencies(dependencies);
    game->SetupGameConfig(*config);
    Vorl::GameConfig::SetResolutionForTests("hdpi");
  }
  void TearDown() override {
    game.reset();
    Vorl::Config::ModulesConfig::instance().Reset();
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    Vorl::GameConfig::SetResolutionForTests("");
    BackendTest::TearDown();
  }

  // The generated snapshot read as the client reads an answer.
  static std::shared_ptr<Vorl::Network::OptionsGetResponse> Read(const nlohmann::ordered_json& snapshot) {
    auto response = std::make_shared<Vorl::Network::OptionsGetResponse>();
    std::string error;
    EXPECT_TRUE(Vorl::Records::ReadJson(snapshot.dump(), *response, error)) << error;
    return response;
  }
  static const nlohmann::ordered_json& Snapshot() {
    // Built once on first use and shared by all tests, hence const; a test that needs other values
    // has to change a copy.
    static const nlohmann::ordered_json snapshot = sandbox::MakeOptionsSnapshot({.gifts = 200, .inventoryGroups = 3,
                                                                                  .inventoryItems = 20, .magicBoxes = 10,
                                                                                  .userTasks = 5});
    return snapshot;
  }

  Vorl::GameConfig* config = nullptr;
  std::unique_ptr<Vorl::Game> game;
  std::string remoteLoadPath;
};

}  // namespace config_test
