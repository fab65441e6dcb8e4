/*
 * Checks how pushed server frames refresh or switch off modules while the game runs. An update
 * frame announces its keys, waits out its delay, asks the server for the modules, applies the
 * answer and then reports the keys; a disable frame acts at once without a request. The fixture
 * records the three events in lists, and the tests compare those with the requests the test server
 * counted and the records the config holds. Time passes just when a test steps the engine, so what
 * is checked straight after a push happened during the push.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/ConfigTestSupport.h"
#include "data/config/ModulesController.h"

namespace {

using config_test::ConfigTest;
using Keys = std::vector<std::string>;

// Adds a started controller and its event recorders to the config fixture. The controller belongs
// to the game; the pointer here is borrowed.
class ModulesControllerTest : public ConfigTest {
 public:
  void SetUp() override {
    ConfigTest::SetUp();
    sandbox::InstallOptionsRoutes(server);
    controller = game->modulesController.get();
    controller->Initialize();
    controller->onModulesPrepareUpdate += [this](const Keys& k) { prepared.push_back(k); };
    controller->onModulesUpdated += [this](const Keys& k) { updated.push_back(k); };
    controller->onModulesDisabled += [this](const Keys& k) { disabled.push_back(k); };
  }
  void Push(const std::string& frame) { backend->dispatch().OnSocketsRecieved(frame); }
  // Steps the engine until no refresh is running, with a limit so a stuck one cannot hang the
  // test. Callers assert the result before looking at the outcome.
  bool Settle() {
    return engine::Engine::StepUntil([&] { return controller->runningRefreshes() == 0; }, 900);
  }

  Vorl::Config::ModulesController* controller = nullptr;
  std::vector<Keys> prepared, updated, disabled;
};

TEST_F(ModulesControllerTest, UpdateFetchesTheModulesAndAppliesThemBeforeTelling) {
  // The flag is set inside the handler, because looking at the record after the test has settled
  // would not prove that it was there when the event was raised.
  bool recordThere = false;
  controller->onModulesUpdated += [&](const Keys&) { recordThere = config->petsConfig() != nullptr; };
  Push(R"({"method":"module.update","data":{"types":["pets"],"delay":0}})");
  // No step has run yet, so the prepare event comes from the push itself.
  EXPECT_EQ(prepared, (std::vector<Keys>{{"pets"}}));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(server.RequestCount("api/modules"), 1);
  EXPECT_EQ(server.LastRequest("api/modules")->Json()["types"], nlohmann::json::array({"pets"}));
  EXPECT_EQ(updated, (std::vector<Keys>{{"pets"}}));
  EXPECT_TRUE(recordThere);
  // The frame carries just the key and the delay, so type 2 can only come from the server's
  // answer.
  EXPECT_EQ(config->petsConfig()->type, 2);
}

TEST_F(ModulesControllerTest, ADelayWaitsEngineTime) {
  Push(R"({"method":"module.update","data":{"types":["vote"],"delay":30}})");
  // 60 × 29 steps of a sixtieth are 29 seconds, just short of the delay of 30. The 90 steps below
  // add 1.5 seconds and pass it.
  Step(60 * 29, 1.0f / 60);
  EXPECT_EQ(server.RequestCount("api/modules"), 0);
  Step(90, 1.0f / 60);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(server.RequestCount("api/modules"), 1);
  EXPECT_EQ(updated, (std::vector<Keys>{{"vote"}}));
}

TEST_F(ModulesControllerTest, AnAnswerWithoutAKeyStillTellsTheAskedKeys) {
  config->UpdateModules({{"ads", true, {R"({})"}}});
  auto before = config->adsConfig();
  Push(R"({"method":"module.update","data":{"types":["ads","not_in_world"]}})");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(updated, (std::vector<Keys>{{"ads", "not_in_world"}}));
  // The old record is still held, so a different pointer proves a replacement. The key the server
  // does not know is reported as updated all the same, so listeners cannot take the event as proof
  // of a record.
  EXPECT_NE(config->adsConfig(), before) << "the world's ads module replaced the record";
}

TEST_F(ModulesControllerTest, AFailedRefreshChangesNothing) {
  config->UpdateModules({{"pets", true, {R"({"type":9})"}}});
  server.SetAnswer("api/modules", sandbox::Answer::Error(500, 500, "down"));
  Push(R"({"method":"module.update","data":{"types":["pets"]}})");
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(updated.empty());
  // The record from before the push is still in use, and no updated event follows the failed
  // request.
  EXPECT_EQ(config->petsConfig()->type, 9);
}

TEST_F(ModulesControllerTest, EmptyOrAbsentTypesDoNothing) {
  Push(R"({"method":"module.update","data":{"types":[],"delay":0}})");
  Push(R"({"method":"module.update","data":{"delay":0}})");
  Push(R"({"method":"module.disable","data":{}})");
  // Gives a refresh started by mistake the time to send its request before the counts are checked.
  Step(10);
  EXPECT_TRUE(prepared.empty());
  EXPECT_EQ(server.RequestCount("api/modules"), 0);
  EXPECT_TRUE(disabled.empty());
}

TEST_F(ModulesControllerTest, DisableSwitchesOffAtOnceWithoutARequest) {
  config->UpdateModules({{"ads", true, {R"({})"}}});
  Push(R"({"method":"module.disable","data":{"types":["ads"]}})");
  EXPECT_FALSE(config->adsEnabled());
  EXPECT_EQ(config->adsConfig(), nullptr);
  EXPECT_EQ(disabled, (std::vector<Keys>{{"ads"}}));
  EXPECT_EQ(server.RequestCount("api/modules"), 0);
}

TEST_F(ModulesControllerTest, LogoutStopsARefreshStillWaiting) {
  Push(R"({"method":"module.update","data":{"types":["pets"],"delay":10}})");
  EXPECT_EQ(controller->runningRefreshes(), 1u);
  // Resetting the config ends the waiting refresh immediately. The 12 seconds stepped below
  // outlast its delay of 10, so a survivor would have sent a request and brought the pets record
  // back.
  config->Reset();
  EXPECT_EQ(controller->runningRefreshes(), 0u);
  Step(60 * 12, 1.0f / 60);
  EXPECT_EQ(server.RequestCount("api/modules"), 0);
  EXPECT_EQ(config->petsConfig(), nullptr);
}

TEST_F(ModulesControllerTest, ClearRemovesTheListeners) {
  controller->Clear();
  // The same kind of frame raised the disabled event in the test further up; after Clear it
  // reaches no recorder.
  Push(R"({"method":"module.disable","data":{"types":["ads"]}})");
  EXPECT_TRUE(disabled.empty());
}

}  // namespace
