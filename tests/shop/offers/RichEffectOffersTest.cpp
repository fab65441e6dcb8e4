// The rich-effect offer: on while its module holds packs, ended by its server end time or by one
// purchase, which gives the bought effects; one module subscription however often it loads.
#include <gtest/gtest.h>

#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/ModulesController.h"
#include "data/config/OffersConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "net/backend/ServerTime.h"
#include "shop/offers/RichEffectOffersController.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;

// The offers' end times are given relative to this moment, so a finish of kNow + 10 leaves 10 s.
constexpr uint64_t kNow = 1'900'000'000;

// Ties the controller to a modules controller and a player, and lets a test place the offer's
// record in its module directly.
class RichEffectOffersTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Network::ServerTime::Initialize(kNow);
    player = engine::SceneObject::Create("Player")->MakeComponent<PlayerStats>();
    modules = std::make_unique<Config::ModulesController>();
    controller.SetupDependencies(modules.get(), player);
  }
  void TearDown() override {
    // The controller is cleared while the modules controller and the player it was given still
    // exist.
    controller.Clear();
    configtest::ResetModules();
    EngineTest::TearDown();
  }
  // Builds a record and makes it the module's current one. The same record is returned, so a test
  // can empty it later, as the end of an offer does. A finish of 0 means no end time.
  std::shared_ptr<Config::RichEffectsConfig> Offer(uint64_t finish, Config::RichEffectOfferType type, bool withPacks = true) {
    auto record = std::make_shared<Config::RichEffectsConfig>();
    record->offersConfig = std::make_shared<Config::RichEffectsRealOffersConfig>();
    record->offersConfig->finishTime = finish;
    record->offersConfig->offerType = type;
    if (withPacks) {
      Config::RichEffectsOfferData pack;
      pack.sku = "rich.car";
      pack.effects = std::make_shared<EffectsList>();
      record->offersConfig->offersData.push_back(pack);
    }
    return configtest::SetModule(record);
  }

  PlayerStats* player = nullptr;
  std::unique_ptr<Config::ModulesController> modules;
  RichEffectOffersController controller;
};

TEST_F(RichEffectOffersTest, TheOfferRunsToItsServerEndAndEndsOnce) {
  auto record = Offer(kNow + 10, Config::RichEffectOfferType::silverCar1);
  int started = 0, completed = 0, cleared = 0;
  controller.onStarted += [&] { ++started; };
  controller.onCompleted += [&] { ++completed; };
  // The controller does not empty the module itself; it calls back for that. Without ClearOffers
  // the packs would stay and isEnabled would still be true after the end.
  controller.Initialize([&] {
    ++cleared;
    record->ClearOffers();
  });
  EXPECT_TRUE(controller.isEnabled());
  EXPECT_TRUE(controller.IsOfferEnabledAndHaveData());
  EXPECT_EQ(controller.GetLeftTimer(), 10);
  EXPECT_EQ(started, 1);
  // 11 s at 60 steps a second, one past the end, so a timer that fired each second would already
  // have reported twice if it were set to repeat early.
  Step(11 * 60, 1.0f / 60);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(cleared, 1);
  EXPECT_FALSE(controller.isEnabled()) << "the ended offer is gone from its module";
  EXPECT_FALSE(controller.CheckShowRichEffectOffersDialog("auto"));
}

TEST_F(RichEffectOffersTest, PacksWithoutAKindNeverOpenTheDialogAndAPurchaseEndsTheOffer) {
  // Packs alone make the offer enabled, while the dialog's data needs a kind as well. With a kind
  // but no packs, an offer still counts as enabled but has no data.
  const struct {
    Config::RichEffectOfferType type;
    bool packs;
    bool enabled, withData;
  } cases[] = {{Config::RichEffectOfferType::none, true, true, false},
               {Config::RichEffectOfferType::silverCar1, false, true, false},
               {Config::RichEffectOfferType::silverCar1, true, true, true}};
  for (const auto& c : cases) {
    Offer(0, c.type, c.packs);
    EXPECT_EQ(controller.isEnabled(), c.enabled);
    EXPECT_EQ(controller.IsOfferEnabledAndHaveData(), c.withData);
    EXPECT_EQ(controller.GetLeftTimer(), 0) << "no end time";
  }
  auto record = Offer(0, Config::RichEffectOfferType::silverCar1);
  int completed = 0;
  controller.onCompleted += [&] { ++completed; };
  controller.Initialize([&] { record->ClearOffers(); });
  // The second load has to replace the first one's subscriptions; if both stayed, the purchase
  // could be reported twice.
  controller.Initialize([&] { record->ClearOffers(); });
  // The bought list is empty, so the player receives nothing here; the offer must end all the
  // same.
  controller.CompletePurchasing(EffectsList{});
  EXPECT_EQ(completed, 1) << "one purchase ends the whole offer, once";
  EXPECT_FALSE(controller.isEnabled());
}

}  // namespace
