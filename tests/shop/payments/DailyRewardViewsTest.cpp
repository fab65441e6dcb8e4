// The free bonus's day cards built from their shipped templates: the day titles and collected
// marks, a fixed layout that refuses a reward list of another length, the fallback to the
// universal card, and the VIP item's top-level amount for each player level.
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/VipRecords.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendEventDispatch.h"
#include "shop/payments/DailyRewardViews.h"
#include "shop/payments/VipSystemController.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using namespace Vorl;
using Config::FreeNoviceBonusData;
using Config::FreeNoviceBonusItemData;

// The tests build a card with Card, which hands the reward data and the current day to
// DailyRewardViewFactory::Create, and then read the texts and marks of the returned view. The VIP
// controller is passed only along with a non-empty suffix, so the VIP test sets the level with
// VipLevel before asking for its card. SetUp clears the module configuration and the backend
// listeners, which are shared between tests. A duration of -1, the default here, means that the
// reward has none.
FreeNoviceBonusItemData Coins(int quantity, int duration = -1) {
  FreeNoviceBonusItemData item;
  item.productType = ProductType::Coins;
  item.quantity = quantity;
  item.duration = duration;
  return item;
}

// viewType names the template and day counts from zero, so day 4 is titled "Day 5". The braces
// fill the record by position and depend on the order of its fields.
FreeNoviceBonusData Day(const std::string& viewType, int day, std::vector<FreeNoviceBonusItemData> items) {
  return {viewType, day, std::move(items)};
}

class DailyRewardViewsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    modules.Setup();
    modules.Reset();
    // Cleared before vip is wired and initialized, so listeners from an earlier test are gone and
    // those of this test are not lost.
    Network::BackendEventDispatch::ClearAllListenersForTests();
    engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    player = engine::SceneObject::Create("Boot")->MakeComponent<PlayerStats>();
    vip.SetupDependencies(player, nullptr);
  }
  // vip was given the player, a component of the engine's scene, so it is cleared while that scene
  // still exists.
  void TearDown() override {
    vip.Clear();
    modules.Reset();
    EngineTest::TearDown();
  }
  // Writes a record with the same three levels each time and only currentLevel changed. Level 0
  // matches none of them, which is how the tests get a player without a level.
  void VipLevel(int level) {
    // Level 1 without a coins bonus, level 2 doubles the coins, level 3 (the top) gives five times.
    modules.UpdateModules({Config::Module{"vip_system", true,
                                          {"{\"currentLevel\":" + std::to_string(level) +
                                           R"(,"levels":[{"levelId":1,"benefits":[{"type":7,"isActive":true}]},
        {"levelId":2,"benefits":[{"type":5,"isActive":true,"reward":{"nonPrizeReward":{"multiplier":2}}}]},
        {"levelId":3,"benefits":[{"type":5,"isActive":true,"reward":{"nonPrizeReward":{"multiplier":5}}}]}]})"}}});
    // Has to follow the update, and runs again on every call, so that the controller works with
    // the new currentLevel and not with the one from the row before.
    vip.Initialize();
  }
  // May return null, as it does once the exit has begun, so the tests check the card before they
  // read it.
  ADailyRewardView* Card(const FreeNoviceBonusData& data, int currentDay, const std::string& suffix = "",
                         std::function<void()> onGetCoins = nullptr, std::function<void()> onHide = nullptr) {
    return DailyRewardViewFactory::Create(data, currentDay, suffix, suffix.empty() ? nullptr : &vip, std::move(onGetCoins),
                                          std::move(onHide), engine::Ui::canvas());
  }

  Config::ModulesConfig& modules = Config::ModulesConfig::instance();
  PlayerStats* player = nullptr;
  VipSystemController vip;
};

// Once the exit has begun no content provider is made again: a card asked for then is none.
TEST_F(DailyRewardViewsTest, ACardAskedForDuringTheExitIsNone) {
  // The same template and reward give a proper card in the next test, so the null here comes from
  // the shutdown alone.
  engine::Scene::Shutdown();
  EXPECT_EQ(Card(Day("DayCard", 0, {Coins(100)}), 0), nullptr);
}

TEST_F(DailyRewardViewsTest, TheCardsNameTodayTomorrowAndLaterDaysAndMarkThePastOnes) {
  struct Row {
    int day;
    const char* title;
    bool bold;
    bool collected;
  };
  // The current day is 0 for all the rows, so the title follows from the distance: 0 is today, 1
  // is tomorrow, and 4 falls back to the number 4 + 1 = 5. None lies in the past, so no card
  // carries the collected mark.
  const Row rows[] = {{0, "Today", true, false}, {1, "Tomorrow", true, false}, {4, "Day 5", false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.title);
    ADailyRewardView* card = Card(Day("DayCard", row.day, {Coins(100)}), 0);
    ASSERT_TRUE(card && card->dayCountText && card->collectedMark);
    EXPECT_EQ(card->dayCountText->text(), row.title);
    EXPECT_EQ(card->dayCountText->bold(), row.bold);
    EXPECT_EQ(card->collectedMark->isActive(), row.collected);
  }
  // Day 1 seen from day 3 is past: it gets the mark and the numbered title, 1 + 1 = 2. Its
  // duration of 3600 seconds is what fills the additional text.
  ADailyRewardView* past = Card(Day("DayCard", 1, {Coins(100, 3600)}), 3);
  ASSERT_TRUE(past);
  EXPECT_TRUE(past->collectedMark->isActive());
  EXPECT_EQ(past->dayCountText->text(), "Day 2");
  ASSERT_EQ(past->rewardItemsViews.size(), 1u);
  EXPECT_EQ(past->rewardItemsViews[0]->quantity->text(), "100");
  EXPECT_FALSE(past->rewardItemsViews[0]->additionalText->text().empty()) << "an hour's reward shows its time";
}

TEST_F(DailyRewardViewsTest, AFixedLayoutRefusesAnotherCountAndAMissingTemplateFallsBackToTheUniversalCard) {
  LogCapture log;
  // This template has two fixed item views but gets one reward. The card is still returned and an
  // error is logged, yet not even the first view is filled, so a count that does not fit never
  // shows half a list.
  ADailyRewardView* two = Card(Day("DayCardTwo", 2, {Coins(30)}), 0);
  ASSERT_TRUE(two);
  EXPECT_TRUE(log.Contains("Layout does not support this amount of items", engine::LogLevel::Error));
  ASSERT_EQ(two->rewardItemsViews.size(), 2u);
  EXPECT_EQ(two->rewardItemsViews[0]->quantity->text(), "") << "the template stays as it is";

  // No template has this name, so the factory turns to the universal card, which makes as many
  // item views as there are rewards. The cast proves which class was built, since the factory
  // returns the base type.
  auto* universal = dynamic_cast<UniversalDailyRewardView*>(Card(Day("NotShipped", 3, {Coins(10), Coins(20), Coins(30, -1)}), 0));
  ASSERT_TRUE(universal) << "the folder's universal card stands in";
  ASSERT_EQ(universal->rewardItemsViews.size(), 3u);
  EXPECT_EQ(universal->rewardItemsViews[2]->quantity->text(), "30");
  EXPECT_EQ(universal->rewardItemsViews[2]->additionalText->text(), "") << "no duration: the time text is left alone";
}

TEST_F(DailyRewardViewsTest, TheVipItemShowsTheTopLevelAmountAndItsButtonsCloseBeforeOpeningVip) {
  struct Row {
    int level;
    const char* amount;
    bool top;
  };
  // 100 coins: at level 2 (x2) that is 50 plain, 250 at the top; no level: 500; level 1 has no
  // coins bonus and counts as x1; at the top the big picture shows and the promo hides.
  const Row rows[] = {{2, "250", false}, {0, "500", false}, {1, "500", false}, {3, "100", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    VipLevel(row.level);
    // Declared inside the loop, so the counts start at zero for each row. The callbacks refer to
    // these locals and must not be called after the row ends.
    int collected = 0, hidden = 0;
    ADailyRewardView* card = Card(Day("DayCard", 0, {Coins(100)}), 0, "VipSystem", [&] { ++collected; }, [&] { ++hidden; });
    ASSERT_TRUE(dynamic_cast<VipSystemDailyRewardView*>(card));
    ASSERT_EQ(card->rewardItemsViews.size(), 1u);
    SubRewardItemVipSystemView* sub = card->rewardItemsViews[0]->_vipSystemView;
    ASSERT_TRUE(sub && sub->_bonusAmount);
    EXPECT_EQ(sub->_bonusAmount->text(), row.amount);
    // Big picture on one side, promo panel and small picture on the other: exactly one side is
    // active, because at the top level there is no higher amount left to promote.
    EXPECT_EQ(sub->_imageBig->isActive(), row.top);
    EXPECT_EQ(sub->_promoPanel->isActive(), !row.top);
    EXPECT_EQ(sub->_imageSmall->isActive(), !row.top);
    // Pressing the coins button must run only the collect callback; the card's hide callback stays
    // uncalled.
    sub->OnCoinsPressed();
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(hidden, 0);
  }
  // A level without benefits and no level at all both give 1. The plain amount is found by
  // dividing by this multiplier, so 100 coins stay 100 and there is no division by zero.
  Config::VipSystemLevel bare;
  EXPECT_EQ(SubRewardItemVipSystemView::GetMultiplyByVipLevel(&bare), 1);
  EXPECT_EQ(SubRewardItemVipSystemView::GetMultiplyByVipLevel(nullptr), 1);
}

}  // namespace
}  // namespace vorltest
