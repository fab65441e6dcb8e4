// The retro store against the sandbox: the season's time left by the server's clock, buying a box
// (refused, answered without prizes, or with them) and its content preview.
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/config/OffersConfigRecords.h"
#include "net/backend/ServerTime.h"
#include "room/extras/RetroStoreReward.h"
#include "room/extras/RetroStoreService.h"
#include "room/game/RoomSandboxSupport.h"
#include "sandbox/RoomExtrasRoutes.h"
#include "net/records/ReportsStoreTrackRecords.h"
#include "net/records/RewardRecords.h"

namespace room_test {
namespace {

using namespace Vorl;

// Fixture with the store service wired to the sandbox's extras routes; world holds the server's
// side, which tests change and inspect.
class RetroStoreTest : public RoomSandboxTest {
 protected:
  void SetUp() override {
    RoomSandboxTest::SetUp();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    sandbox::InstallRoomExtrasRoutes(server, socket, world);
    // A fixed server time lets tests write a season's end as an offset from it, whatever the
    // device's clock says.
    Network::ServerTime::Initialize(1'700'000'000);
    store.SetupDependencies(playerStats, nullptr, backend);
  }
  void TearDown() override {
    Config::ModulesConfig::instance().DisableModules({"retro_store"});
    RoomSandboxTest::TearDown();
  }
  // finish is the season's end in seconds of server time; tests that do not look at the timer pass
  // 0. The JSON always has two general boxes and one season box, so "broken" is an ordinary box
  // until a test removes its prizes.
  void Load(bool enabled, uint64_t finish) {
    Config::ModulesConfig::instance().Setup();
    const std::string json = R"({"lootBoxes":[{"id":"general_1","price":{"id":78,"count":100}},{"id":"broken","price":{"id":78,"count":10}}],
      "seasonLootBoxes":[{"id":"season_1","isHaveLootBoxContent":true}],"seasonTitle":"Retro","finishTimestamp":)" +
                             std::to_string(finish) + "}";
    Config::ModulesConfig::instance().UpdateModules({{"retro_store", enabled, {json}}});
  }
  // Buys and waits for the end: "ok", or the error text.
  std::string Buy(const std::string& id) {
    Config::RetroStoreLootBox box;
    box.id = id;
    // The empty optional stands for a buy that has called neither callback. If the wait runs out,
    // "never ended" is returned, which fails the comparison with a readable text.
    std::optional<std::string> outcome;
    store.BuyLootBox(box, [&] { outcome = "ok"; }, [&](const std::string& e) { outcome = e; });
    Until([&] { return outcome.has_value(); });
    return outcome.value_or("never ended");
  }

  GameConfig* config = nullptr;
  sandbox::RoomExtrasWorld world;
  RetroStoreService store;
};

TEST_F(RetroStoreTest, TheSeasonEndsByTheServersClockAndNotAtAllWhileTheStoreIsOff) {
  // The end lies an hour ahead, so the 0 below comes from the store being off and not from the
  // season being over.
  Load(false, 1'700'000'000 + 3600);
  EXPECT_FALSE(store.isEnabled());
  EXPECT_EQ(store.GetLeftTimer(), 0);
  Load(true, 1'700'000'000 + 3600);
  ASSERT_TRUE(store.isEnabled());
  // The tolerance of 2 s allows for the server's clock moving on between the load and the check.
  EXPECT_NEAR(store.GetLeftTimer(), 3600, 2);
  EXPECT_EQ(store.seasonTitle(), "Retro");
  ASSERT_NE(store.lootBoxes(), nullptr);
  // Two are the general boxes; the season box is not counted among them.
  EXPECT_EQ(store.lootBoxes()->size(), 2u);
  // This end lies 100,000,000 s before the server's time; the timer gives 0 and not a negative
  // number.
  Load(true, 1'600'000'000);
  EXPECT_EQ(store.GetLeftTimer(), 0) << "a season already over";
}

TEST_F(RetroStoreTest, ABuyEndsInCompletionOrErrorEvenWhenTheAnswerNamesNoPrizes) {
  Load(true, 0);
  EXPECT_EQ(Buy("general_1"), "ok");
  EXPECT_EQ(world.crystals, 400u);
  // Without its entry the box can still be bought, but the server's answer names no prizes, which
  // the store must turn into an error.
  world.lootBoxPrizes.erase("broken");
  EXPECT_EQ(Buy("broken"), RetroStoreService::kNoPrizesError) << "the caller's buttons come back";
  world.crystals = 0;
  EXPECT_NE(Buy("general_1"), "ok") << "the server's refusal reaches the caller";
  // The prizeless buy did go through on the server, while the one refused for lack of crystals
  // left no trace.
  EXPECT_EQ(world.boughtLootBoxes, (std::vector<std::string>{"general_1", "broken"}));

  // An empty content answer shows nothing and still completes.
  Config::RetroStoreLootBox season;
  season.id = "season_1";
  bool done = false;
  // No error callback is given, so completion is the one way for this wait to succeed.
  store.GetLootBoxContent(season, [&] { done = true; }, nullptr);
  EXPECT_TRUE(Until([&] { return done; }));

  // The preview's opener takes the answer as it came: none, or one without goods, opens nothing.
  for (const auto& answer : {std::shared_ptr<Network::RetroStoreGetLootBoxContentResponse>(),
                             std::make_shared<Network::RetroStoreGetLootBoxContentResponse>()})
    EXPECT_FALSE(store.ShowLootBoxContentPreviewDialog(season, answer)) << (answer ? "no goods" : "no answer");
}

TEST_F(RetroStoreTest, ThePrizeKindFollowsTheBundle) {
  // Bundles that hold more than one kind fix the precedence: a frame with a bottle counts as
  // Frame, and a bottle with stickers as Bottle. A good of another type than Frames gives Good,
  // and an empty bundle gives None.
  const struct {
    const char* name;
    PrizesBasic prizes;
    RetroStoreRewardViewType kind;
  } cases[] = {
      {"nothing", PrizesBasic{}, RetroStoreRewardViewType::None},
      {"a frame", [] { PrizesBasic p; p.goods.resize(1); p.goods[0].type = Artifact::Type::Frames; p.bottles = {1}; return p; }(),
       RetroStoreRewardViewType::Frame},
      {"a hat", [] { PrizesBasic p; p.goods.resize(1); p.goods[0].type = static_cast<Artifact::Type>(1); return p; }(),
       RetroStoreRewardViewType::Good},
      {"a bottle before stickers", [] { PrizesBasic p; p.bottles = {3}; p.messageStickers = {11}; return p; }(),
       RetroStoreRewardViewType::Bottle},
      {"stickers", [] { PrizesBasic p; p.messageStickers = {11}; return p; }(), RetroStoreRewardViewType::MessageStickers},
  };
  for (const auto& c : cases) EXPECT_EQ(RetroStoreRewardFactory::KindOf(c.prizes), c.kind) << c.name;
}

}  // namespace
}  // namespace room_test
