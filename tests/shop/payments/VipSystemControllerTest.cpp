// The VIP system's mirror of the server's "vip_system" record: what the readers answer, and what a
// level push does (prizes of every level reached, once; events; the profile reload and the
// congratulation only for a level that changes the player's look).
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/VipRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/ProfileSubRecords.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "shop/payments/VipSystemController.h"
#include "shop/payments/vip/VipSystemBackendService.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using Vorl::BenefitType;
using Vorl::Config::Module;

// Levels 1 to 3: level 1 a badge, level 2 a prize of 50 coins and 2 kicks and an active golden
// kick, level 3 a prize of 200 coins and a name colour.
const char* kLevels = R"("levels":[
  {"levelId":1,"benefits":[{"type":7,"isActive":true}]},
  {"levelId":2,"benefits":[{"type":15,"isActive":true},{"type":5,"isActive":false,"reward":{"prizeReward":{"products":[{"count":50,"id":1},{"count":2,"id":4}]}}}]},
  {"levelId":3,"benefits":[{"type":6,"isActive":true,"reward":{"prizeReward":{"products":[{"count":200,"id":1}]},
     "nonPrizeReward":{"nameColorGradient":{"topColorCode":"#ff0000","bottomColorCode":"#00ff00"}}}}]}])";

class VipSystemControllerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    modules.Setup();
    modules.Reset();
    Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
    engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    player = engine::SceneObject::Create("Boot")->MakeComponent<Vorl::PlayerStats>();
    controller.SetupDependencies(player, nullptr);
  }
  void TearDown() override {
    controller.Clear();
    modules.Reset();
    EngineTest::TearDown();
  }
  void Record(const std::string& json, bool enabled = true) {
    modules.UpdateModules({Module{"vip_system", enabled, {json}}});
    controller.Initialize();
  }
  void Push(uint32_t level, uint64_t points) {
    Vorl::Network::Events::UpdateVipSystemData event;
    event.vipSystemShort = std::make_shared<Vorl::Config::VipSystemConfigShort>();
    event.vipSystemShort->currentLevel = level;
    event.vipSystemShort->currentVipPoints = points;
    controller.service()->UpdateInfo(event);
  }

  Vorl::Config::ModulesConfig& modules = Vorl::Config::ModulesConfig::instance();
  Vorl::PlayerStats* player = nullptr;
  Vorl::VipSystemController controller;
};

TEST_F(VipSystemControllerTest, TheReadersAnswerFromTheRecordAndFallBackWithoutIt) {
  struct Row {
    const char* name;
    std::string record;  // empty: no record
    bool enabled;
    int level;
    int currentLevelId;  // -1: none
    bool goldenKick;
    bool badge;
  };
  const std::vector<Row> rows = {
      {"no record", "", false, 0, -1, false, false},
      {"level 0: the first level is current, no benefit works", std::string("{\"currentLevel\":0,") + kLevels + "}", true, 0,
       1, false, false},
      {"level 2: its own benefits only", std::string("{\"currentLevel\":2,") + kLevels + "}", true, 2, 2, true, false},
      {"a level the list lacks", std::string("{\"currentLevel\":7,") + kLevels + "}", true, 7, -1, false, false},
      {"an empty level list turns the system off", R"({"currentLevel":2,"levels":[]})", false, 0, -1, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    modules.Reset();
    if (!row.record.empty()) Record(row.record);
    EXPECT_EQ(controller.isEnabled(), row.enabled);
    EXPECT_EQ(controller.currentLevelNumber(), row.level);
    const auto* current = controller.GetCurrentLevel();
    EXPECT_EQ(current ? current->levelId : -1, row.currentLevelId);
    EXPECT_EQ(controller.IsBenefitActive(BenefitType::goldenKick), row.goldenKick);
    EXPECT_EQ(controller.IsBenefitActive(BenefitType::badge), row.badge);
  }
  Record(std::string("{\"currentLevel\":1,") + kLevels + "}");
  EXPECT_EQ(controller.GetLastLevel()->levelId, 3);
  EXPECT_EQ(controller.GetNameColorByItemId("3").topColorCode, "#ff0000");
  EXPECT_EQ(controller.GetNameColorByItemId("x3").topColorCode, "") << "an id that is no number";
  EXPECT_EQ(controller.GetLevelByItemId("2x"), nullptr);
  EXPECT_EQ(controller.GetMessageColorByItemId("3"), nullptr);
}

TEST_F(VipSystemControllerTest, ALevelPushGrantsEachReachedLevelOnceAndAPointsPushOnlyReports) {
  Record(std::string("{\"currentLevel\":1,\"currentVipPoints\":10,") + kLevels + "}");
  int levelUps = 0, pointUpdates = 0;
  controller.onLevelUpdated += [&] { ++levelUps; };
  controller.onPointsUpdated += [&] { ++pointUpdates; };
  const uint64_t before = player->money().value();

  Push(1, 40);
  EXPECT_EQ(levelUps, 0);
  EXPECT_EQ(pointUpdates, 1);
  EXPECT_EQ(controller.currentPoints(), 40u);
  EXPECT_EQ(player->money().value(), before);

  // A jump from 1 to 3 passes level 2: both prizes, each once; their coins are the server's to
  // credit with its balance, the other products are mirrored.
  Push(3, 900);
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(pointUpdates, 2);
  EXPECT_EQ(controller.currentLevelNumber(), 3);
  EXPECT_EQ(player->money().value(), before);
  EXPECT_EQ(player->profile().GetProductsAmount(Vorl::ProductType::Kick), 2u);
  ASSERT_NE(controller.levels(), nullptr);
  EXPECT_EQ(controller.levels()->size(), 3u) << "the push keeps the level list";

  // The same level again, and a lower one, grant nothing more.
  Push(3, 950);
  Push(2, 950);
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(pointUpdates, 4);
  EXPECT_EQ(player->profile().GetProductsAmount(Vorl::ProductType::Kick), 2u);

  // With the module switched off a push is dropped.
  Record(std::string("{\"currentLevel\":2,") + kLevels + "}", false);
  Push(3, 1000);
  EXPECT_EQ(pointUpdates, 4);
}

}  // namespace
}  // namespace vorltest
