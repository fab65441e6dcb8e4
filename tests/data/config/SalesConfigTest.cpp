/*
 * Tests the sales records against a server clock that starts at a fixed time and moves with the
 * simulated frames. Initialize fills in missing coin sales and starts the finish routines; when a
 * sale ends, its routine refreshes the coin packs and calls the onFinished handlers. The remaining
 * tests cover the point coefficients, which combine running sales with the pet storage settings,
 * the updates brought by events, and the slide image addresses. The pets settings are kept as a
 * config module, so they are reset between tests and table rows.
 */
#include <gtest/gtest.h>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/common/Resolution.h"
#include "data/config/GameConfig.h"
#include "data/config/PetsConfig.h"
#include "net/records/SalesConfigRecords.h"
#include "engine/device/DeviceInfo.h"
#include "engine/loop/Scene.h"
#include "net/backend/ServerTime.h"
#include "net/records/ModulesInventoryEventsRecords.h"
#include "data/config/CoinPacksTestSupport.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "support/TestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;
using Vorl::Network::ServerTime;

namespace {

// Finish times in the tests are read against this start: 1900000010 is ten seconds ahead and
// 1899999000 is a thousand seconds past.
constexpr int64_t kNow = 1'900'000'000;

// Supplies a fixed clock, a game config and coin packs that count their refreshes. The count is
// how the tests see that a finish routine has run.
class SalesConfigTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The clock is set before the config is created, so that nothing reads another time.
    ServerTime::Initialize(kNow);
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    configtest::GiveCoinPacks(config, &packs);
  }
  void TearDown() override {
    configtest::ResetModules();
    EngineTest::TearDown();
  }

  void EnablePetStorage(int multiplier, bool combined) {
    // The fields are filled in after the module is installed, through the returned pointer, so it
    // must refer to the installed record and not to a copy.
    auto pets = configtest::SetModule(std::make_shared<PetsConfig>());
    pets->petStorage = std::make_shared<PetStorage>();
    pets->petStorage->multiplier = multiplier;
    pets->isCombinedX2SaleEnabled = combined;
  }

  Vorl::GameConfig* config = nullptr;
  configtest::CountedCoinPacks packs;
  // A reference, so it always shows the current count; it is declared after packs, to which it is
  // bound.
  const int& refreshes = packs.refreshes;
};

TEST_F(SalesConfigTest, RecordsReadAndWriteEveryKey) {
  ExpectRoundTrip<SalesConfig>(R"({"self_gift_sending_coefficient":0.5,"x2_league_finish_time":4102444800,
      "x2_clan_finish_time":2,"x2_contest_finish_time":3,
      "coin_sale":{"finish_time":4,"percent":50,"type":"blackfriday"},"coin_sale_xn":{"finish_time":5,"percent":100},
      "magic_vorl_sale":{"time_disable":6,"title":"t","body_text":"b","image":"i",
        "packs":[{"sku":"s","count":1,"packId":2,"freeCoins":3}]},
      "stickers_sale":{"finish_time":7,"coefficient":2,"image_url":"u"},
      "league_points_bonus":{"remain_time":8,"percent":9}})", "sales");
  ExpectRoundTrip<CoinBonusSale>(R"({"promo":{"products":{"products":{"1":500},"frames":[{"id":1}],"hats":[{"id":2}],
      "icons":[{"id":3}],"new_gifts":[4]},"close_color":"#fff","text_color":"#000","background":"bg",
      "background_offset":{"x":0.5,"y":1.5}},"coins_panel_sticker_color":"red","bank_bonuses_icons":"icons"})",
                                 "coins bonus sale");
  ExpectRoundTrip<SaleSlidesConfig>(R"({"template":"t","sales":[{"type":"a","data":"b","title":"c"}],"delayTime":5})",
                                    "sale slides");
  // Finish times beyond 2038 keep their value.
  EXPECT_EQ(Read<CoinsSale>(R"({"finish_time":4102444800})")._finishTime, 4'102'444'800);
}

TEST_F(SalesConfigTest, MissingSalesBecomeEmptyOnesThatNeverRun) {
  auto sales = Read<SalesConfig>(R"({"self_gift_sending_coefficient":0.5})");
  sales.Initialize();
  ASSERT_TRUE(sales.coinsSale);
  ASSERT_TRUE(sales.coinsXNSale);
  EXPECT_FALSE(sales.coinsSale->isActive());
  EXPECT_FALSE(sales.coinsXNSale->isActive());
  EXPECT_FALSE(sales.stickers);
  // Three minutes of one-second frames, long enough for a wrongly started routine to finish.
  Step(180, 1.0f);
  EXPECT_EQ(refreshes, 0) << "an empty sale has no finish routine";
}

TEST_F(SalesConfigTest, ASaleFinishesOnceOnTheServerClock) {
  auto sales = Read<SalesConfig>(R"({"coin_sale":{"finish_time":1900000010}})");
  sales.Initialize();
  int finished = 0;
  sales.coinsSale->onFinished() += [&] { ++finished; };
  EXPECT_TRUE(sales.coinsSale->isActive());

  // The next options load brings the same sale: it joins the running routine.
  auto reloaded = Read<SalesConfig>(R"({"coin_sale":{"finish_time":1900000010}})");
  reloaded.Initialize();
  int finishedReloaded = 0;
  reloaded.coinsSale->onFinished() += [&] { ++finishedReloaded; };

  // The clock now stands at the finish time itself. The sale already counts as inactive there, but
  // the refresh waits one more second.
  Step(600, 1.0f / 60);  // 10 s
  EXPECT_FALSE(sales.coinsSale->isActive());
  EXPECT_EQ(refreshes, 0) << "one second past the end";
  // Seventy more frames are about 1.17 seconds, enough to get past that extra second.
  Step(70, 1.0f / 60);
  // Two records describe this sale, yet there is one refresh because they share a routine. Each
  // record's own handler is still called once.
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(finishedReloaded, 1);
  // Ten more seconds must bring no second refresh; a routine that restarted itself would fail
  // here.
  Step(600, 1.0f / 60);
  EXPECT_EQ(refreshes, 1);
}

TEST_F(SalesConfigTest, ASalePastItsEndRefreshesAtOnce) {
  auto sales = Read<SalesConfig>(R"({"stickers_sale":{"finish_time":1899999000,"coefficient":2}})");
  int finished = 0;
  // The handler is added before Initialize because the sale is already over and may finish as soon
  // as its routine starts.
  sales.stickers->onFinished() += [&] { ++finished; };
  sales.Initialize();
  EXPECT_FALSE(sales.stickers->isActive());
  Step(2);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(finished, 1);
}

TEST_F(SalesConfigTest, GiftPointCoefficients) {
  // The self values multiply the normal coefficient by the self coefficient: with double sales on,
  // 2 x 0.5 = 1 for league and contest. The clan value ignores the self coefficient and stays 2.
  // The super league has no sale, so its self value is 0.5. A missing self coefficient counts as 0
  // and wipes out the league, contest and super values, but not the clan one.
  const struct {
    const char* name;
    const char* sales;
    int petStorage;  // 0: pets off
    bool combined;
    bool xnActive;
    float league, clan, contest, selfLeague, selfClan, selfContest, selfSuper;
  } rows[] = {
      {"nothing active", R"({"self_gift_sending_coefficient":0.5})", 0, false, false, 1, 1, 1, 0.5f, 1, 0.5f, 0.5f},
      {"no self coefficient", R"({})", 0, false, false, 1, 1, 1, 0, 1, 0, 0},
      {"all double sales", R"({"self_gift_sending_coefficient":0.5,"x2_league_finish_time":1900000100,
          "x2_clan_finish_time":1900000100,"x2_contest_finish_time":1900000100})", 0, false, false,
       2, 2, 2, 1, 2, 1, 0.5f},
      {"pet storage x3 running", R"({"self_gift_sending_coefficient":1})", 3, false, true, 3, 1, 1, 3, 1, 1, 1},
      {"pet storage x3 with the combined sale", R"({"self_gift_sending_coefficient":1})", 3, true, true,
       5, 1, 1, 5, 1, 1, 1},
      {"pet storage off ignores the league sale", R"({"self_gift_sending_coefficient":1,
          "x2_league_finish_time":1900000100})", 3, false, false, 1, 1, 1, 1, 1, 1, 1},
  };
  // With pet storage enabled, its multiplier decides the league value: 3 while running, and 5, not
  // a doubled 6, with the combined sale. When it is not running the value is 1, even though the
  // row has an active double league sale.
  for (const auto& row : rows) {
    // Removes the pets module left by the previous row, so that rows with 0 really run without
    // pets.
    configtest::SetModule<PetsConfig>(nullptr, false);
    if (row.petStorage) EnablePetStorage(row.petStorage, row.combined);
    const auto sales = Read<SalesConfig>(row.sales);
    // Exact comparison works because 0.5 and the small whole numbers in the table have exact float
    // values.
    EXPECT_EQ(sales.giftsLeaguePointsCoefficient(row.xnActive), row.league) << row.name;
    EXPECT_EQ(sales.giftsClanLeaguePointsCoefficient(), row.clan) << row.name;
    EXPECT_EQ(sales.giftsContestPointsCoefficient(), row.contest) << row.name;
    EXPECT_EQ(sales.giftsSuperLeaguePointsCoefficient(), 1.0f) << row.name;
    EXPECT_EQ(sales.selfGiftsLeaguePointsCoefficient(row.xnActive), row.selfLeague) << row.name;
    EXPECT_EQ(sales.selfGiftsClanLeaguePointsCoefficient(), row.selfClan) << row.name;
    EXPECT_EQ(sales.selfGiftsContestPointsCoefficient(), row.selfContest) << row.name;
    EXPECT_EQ(sales.selfGiftsSuperLeaguePointsCoefficient(), row.selfSuper) << row.name;
  }
}

TEST_F(SalesConfigTest, UpdatesFromEvents) {
  SalesConfig sales;
  // The percent update only changes an existing voice-room sale; it does not create one.
  sales.UpdatePercentSale(PercentSaleEvent(60, 20));
  EXPECT_FALSE(sales.speakersRoomPercentSale) << "no voice-room record";

  Vorl::Network::Events::MagicVorlSaleStart start;
  start.timeDisable = 4'102'444'800;
  start.title = "Magic";
  start.packs.resize(2);
  // Unlike the percent update, this one creates the record when there is none, and carries over
  // the 64-bit end time and both packs.
  sales.UpdateMagicVorlConfig(start);
  ASSERT_TRUE(sales.magicVorl);
  EXPECT_EQ(sales.magicVorl->timeDisable, 4'102'444'800);
  EXPECT_EQ(sales.magicVorl->packs.size(), 2u);

  // Five seconds ahead of the fixed clock is enough for the sale to count as active at once,
  // without Initialize.
  sales.UpdateLeagueX2FinishTime(kNow + 5);
  EXPECT_TRUE(sales.isLeagueX2SaleActive());
  auto stickers = std::make_shared<StickersSale>();
  stickers->_finishTime = kNow + 100;
  sales.UpdateStickersSaleConfig(stickers);
  EXPECT_TRUE(sales.stickers->isActive());
}

TEST_F(SalesConfigTest, SlideImagesFillBothPlaceholders) {
  // The density name depends on the display, so the size is fixed first and the expected name is
  // then asked for instead of written out.
  engine::DeviceInfo::SetDisplaySizeForTests(540, 960);
  const std::string density = Vorl::Utils::Resolution::currentLowerName();
  // Each placeholder appears twice, so replacing only the first match would fail. A template
  // without placeholders comes back unchanged.
  const SaleSlidesConfig slides("s/{type}/{resolution}/{type}-{resolution}", {});
  EXPECT_EQ(slides.GetSaleSlideImageUrl("vip"), "s/vip/" + density + "/vip-" + density);
  EXPECT_EQ(SaleSlidesConfig("plain", {}).GetSaleSlideImageUrl("vip"), "plain");
  // The display size is global, so it is put back for the tests that follow.
  engine::DeviceInfo::ResetForTests();
}

}  // namespace
