// The timed packs against the sandbox on the stepped clock: the server's bought-pack push, the
// purchase flight's gate and its time-out, the one reload after it, and the sale buttons' state.
#include "data/config/GameConfig.h"
#include "data/config/MagicBoxesConfig.h"
#include "engine/device/Preferences.h"
#include "progress/inventory/MagicBoxesController.h"
#include "room/game/RoomSandboxSupport.h"
#include "sandbox/InventoryRoutes.h"

namespace magic_boxes_test {
namespace {

using namespace Vorl;
using nlohmann::json;

Payments::MagicBoxPackData Pack(int32_t id, bool leaguePass) {
  Payments::MagicBoxPackData data;
  data.pack.id = id;
  data.pack.sku = "box_" + std::to_string(id);
  data.pack.timeout = 7200;
  if (leaguePass) data.pack.leaguePass = std::make_shared<Config::LeaguePass>();
  return data;
}

class MagicBoxesControllerTest : public room_test::RoomSandboxTest {
 protected:
  void SetUp() override {
    RoomSandboxTest::SetUp();
    engine::Preferences::DeleteAll();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    config->magicBoxesConfig = std::make_shared<MagicBoxesConfig>();
    world = sandbox::InventoryWorld::Default();
    world.magicBoxPacks = json::array({{{"id", 7}, {"sku", "box_7"}, {"type", "p_nvc_m"}, {"timeout", 3600}},
                                       {{"id", 8}, {"sku", "box_8"}, {"timeout", 3600}, {"league_pass", {{"level", 5}}}}});
    sandbox::InstallInventoryRoutes(server, socket, world);
    boxes = engine::SceneObject::Create("MagicBoxes")->MakeComponent<MagicBoxesController>();
    boxes->SetupDependencies(nullptr, backend);
    boxes->magicboxesDisabled.Add([this] { ++boxesOff; });
    boxes->leaguepassDisabled.Add([this] { ++passesOff; });
    boxes->initialized.Add([this] { ++reloaded; });
    boxes->magicboxPacks = {Pack(5, false)};
    boxes->leaguepassPacks = {Pack(6, true)};
    boxes->boxesAvailable = true;
    boxes->leaguePassAvailable = true;
  }
  void TearDown() override {
    engine::Preferences::DeleteAll();
    RoomSandboxTest::TearDown();
  }
  int Reloads() const { return server.RequestCount("api/SmartOptions/getMagicboxPacks"); }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60)); }

  GameConfig* config = nullptr;
  sandbox::InventoryWorld world;
  MagicBoxesController* boxes = nullptr;
  int boxesOff = 0, passesOff = 0, reloaded = 0;
};

TEST_F(MagicBoxesControllerTest, ABoughtPackPushDisablesItsKindAndReloadsOnce) {
  ASSERT_FALSE(boxes->isAnimationWaiting()) << "no purchase runs: the gate is open";
  struct Row {
    const char* name;
    int packId;
    int boxesOff, passesOff;
  };
  const Row rows[] = {
      {"an id no list holds disables nothing", 99, 0, 0},
      {"a magic box", 5, 1, 0},
      {"a league pass", 6, 1, 1},
  };
  int reloads = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sandbox::InventoryPushes::MagicboxPurchased(socket, row.packId);
    ++reloads;
    ASSERT_TRUE(Until([&] { return Reloads() == reloads && reloaded == reloads; }));
    EXPECT_EQ(boxesOff, row.boxesOff);
    EXPECT_EQ(passesOff, row.passesOff);
    StepSeconds(2);
    EXPECT_EQ(Reloads(), reloads) << "one reload a push";
  }
  ASSERT_EQ(config->magicBoxesConfig->magicBoxPacks.size(), 2u) << "the reload's packs stand in the configuration";
  EXPECT_EQ(config->magicBoxesConfig->magicBoxPacks[1].sku, "box_8");
  ASSERT_TRUE(config->magicBoxesConfig->magicBoxPacks[1].leaguePass);
  EXPECT_EQ(config->magicBoxesConfig->magicBoxPacks[1].leaguePass->level, 5u);
}

TEST_F(MagicBoxesControllerTest, AFlightThatNeverEndsHoldsTheReloadOnlyUntilItsTimeOut) {
  // A purchase's flight holds the gate: the push leaves the pack to the flight's end.
  boxes->animationCallback->Reset();
  sandbox::InventoryPushes::MagicboxPurchased(socket, 5);
  // The push has come when the reload starts waiting.
  const int before = engine::Routines::RunningCount();
  ASSERT_TRUE(Until([&] { return engine::Routines::RunningCount() > before; }, 300));
  StepSeconds(MagicBoxesController::kFlightTimeoutSeconds / 2);
  EXPECT_EQ(boxesOff, 0);
  EXPECT_EQ(Reloads(), 0) << "the reload waits for the flight";
  ASSERT_TRUE(Until([&] { return Reloads() == 1; }, static_cast<int>(MagicBoxesController::kFlightTimeoutSeconds * 60)));

  // A reset ends the waiting reload of the last account.
  boxes->animationCallback->Reset();
  sandbox::InventoryPushes::MagicboxPurchased(socket, 5);
  Until([] { return false; }, 60);  // the push comes over the socket meanwhile
  std::vector<bool> told;
  boxes->magicboxButtonState.onStateChanged.Add([&](const bool& active) { told.push_back(active); });
  boxes->Reset();
  EXPECT_FALSE(boxes->isAnimationWaiting());
  EXPECT_FALSE(boxes->magicboxButtonState.isActive());
  EXPECT_FALSE(boxes->leaguepassButtonState.isActive());
  boxes->magicboxButtonState.SetActive(false);
  EXPECT_EQ(told, (std::vector<bool>{false, false})) << "an equal value is told too";
  StepSeconds(MagicBoxesController::kFlightTimeoutSeconds + 2);
  EXPECT_EQ(Reloads(), 1);
}

}  // namespace
}  // namespace magic_boxes_test
