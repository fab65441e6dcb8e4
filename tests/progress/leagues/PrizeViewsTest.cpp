// What a place gives as the prize views show it: product counts (premium in whole days), the
// chosen product's button, times that ran out, the contest's prize details, the season pass's
// coins bonus, and the rewards of a contest subgroup.
#include <gtest/gtest.h>

#include "core/utils/text/DateUtils.h"
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "data/config/InventoryConfig.h"
#include "data/player/ContestStats.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "net/records/PlayerListRecords.h"
#include "progress/leagues/ContestScreenWidgets.h"
#include "progress/leagues/LeaguePlayerWidgets.h"
#include "progress/leagues/PrizeViews.h"
#include "support/PrefabTestSupport.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;

// The fixture puts a PlayerStats and a GameConfig on one scene object, the stats first because the
// config's dependencies point at them. Prize widgets come from their prefabs through Make and are
// read back by what they show.
class PrizeViewsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    holder = engine::SceneObject::Create("Boot");
    stats = holder->MakeComponent<PlayerStats>();
    stats->profile().userId = 42;
    config = holder->MakeComponent<GameConfig>();
    GameConfigDependencies dependencies;
    dependencies.playerStats = stats;
    config->SetupDependencies(dependencies);
    // The inventory config is default-constructed and gets no items here, while the tests name
    // hats by ids such as 31.
    config->inventory = std::make_shared<Config::InventoryConfig>();
  }
  template <class T>
  T* Make(const std::string& prefab) { return vorltest::MakeFromPrefab<T>(prefab); }
  engine::SceneObject* holder = nullptr;
  PlayerStats* stats = nullptr;
  GameConfig* config = nullptr;
};

// A plain TEST is enough here, since these functions only turn numbers into text and need no scene
// or config.
TEST(PrizeTextsTest, CountsAndTheSeasonPassBonus) {
  struct Count {
    ProductType type;
    int64_t count;
    const char* shown;
  };
  // Premium is counted in seconds and cut to whole days: 200000 / 86400 is 2.3, shown as 2, and
  // 86399 is one second short of a day, shown as 0. Coins with the same 86399 stay as they are, so
  // the product type decides.
  for (const Count& c : {Count{ProductType::Premium, 200000, "2 d"}, Count{ProductType::Premium, 86399, "0 d"},
                         Count{ProductType::Coins, 86399, "86399"}})
    EXPECT_EQ(PrizeTexts::ProductCount(c.type, c.count), c.shown) << c.count;
  EXPECT_EQ(PrizeTexts::Level(0), "");
  EXPECT_EQ(PrizeTexts::Level(3), "level 3");

  struct Bonus {
    int32_t count, percent;
    bool premium;
    const char* shown;
  };
  // A percent of 0 falls back to 30, so 100 coins promise 30 more. With premium the count already
  // holds the bonus and is split again: 150 at 50 percent is 100 plus 50. Without premium the
  // count is the base itself.
  const Bonus bonuses[] = {
      {100, 0, false, "100:coins:+ 130:coins:for Vorlpass"},
      {150, 50, true, "100:coins:+ 50:coins:for Vorlpass"},
      {5, 50, false, "5:coins:+ 2:coins:for Vorlpass"},  // 2.5 goes to the even neighbour
      {7, 50, false, "7:coins:+ 4:coins:for Vorlpass"},  // 3.5 too
  };
  for (const Bonus& b : bonuses) EXPECT_EQ(ContestPassBonusText(b.count, b.percent, b.premium), b.shown) << b.count;
}

TEST_F(PrizeViewsTest, AnIconWhoseTimeRanOutShowsNoTimeAndRarityZeroNoBackground) {
  auto* icon = Make<PrizeIcon>("Widgets/hdpi/Leagues/PrizeIcon");
  ASSERT_NE(icon, nullptr);
  // The clock is read once, so both end times below are measured from the same moment.
  const uint64_t now = Utils::DateUtils::TimeNowUnixTimestamp();
  // The extra 10 seconds keep the remaining time above one hour even if a few seconds pass before
  // the icon reads the clock.
  icon->Initialize("Hat", "", now + 3610, 2, 0);
  EXPECT_TRUE(icon->timeText()->sceneObject()->isActive());
  EXPECT_NE(icon->timeText()->text().find("1h."), std::string::npos) << icon->timeText()->text();
  EXPECT_EQ(icon->levelText()->text(), "level 2");
  EXPECT_FALSE(icon->rarityShown());
  // The same icon is filled again with the opposite of each value: time over, level 0 and a rarity
  // above zero. It must hide the time and level it showed a moment ago, not merely leave them out
  // on a new icon.
  icon->Initialize("Hat", "", now - 5, 0, 3);
  EXPECT_FALSE(icon->timeText()->sceneObject()->isActive());
  EXPECT_FALSE(icon->levelText()->sceneObject()->isActive());
  EXPECT_TRUE(icon->rarityShown());
}

TEST_F(PrizeViewsTest, OnlyTheTargetProductIsAButtonAndPressingItHandsOverItsCount) {
  auto* slot = Make<ProductRewardSlotButton>("Widgets/hdpi/Leagues/ProductRewardSlotButton");
  ASSERT_NE(slot, nullptr);
  int pressed = 0;
  // The last argument is the target product. It equals the slot's own product here, which is what
  // turns the slot into a button.
  slot->Initialize(ProductType::Coins, 150, ProductSize::small, [&](int32_t count, engine::SceneObject*) { pressed = count; },
                   ProductType::Coins);
  EXPECT_TRUE(slot->buttonShown());
  EXPECT_EQ(slot->sideInset(), 6.0f);
  slot->OnPressed();
  EXPECT_EQ(pressed, 150);
  // The slot is reused for another product while the target stays Coins, so the button and the
  // side inset of 6 must both go. The null callback is never reached, as nothing presses the slot
  // after this.
  slot->Initialize(ProductType::Premium, 200000, ProductSize::small, nullptr, ProductType::Coins);
  EXPECT_FALSE(slot->buttonShown());
  EXPECT_EQ(slot->sideInset(), 0.0f);
  EXPECT_EQ(slot->textCountComponent()->text(), "2 d");
}

TEST_F(PrizeViewsTest, ContestSubgroupsShowTheirPrizesAndTheSuperPrizeButtonOnlyForGoodsAndGifts) {
  auto* widget = Make<ContestSubgroupWidget>("Widgets/hdpi/Leagues/ContestSubgroupWidget");
  ASSERT_NE(widget, nullptr);
  struct Case {
    const char* name;
    std::vector<RewardProduct> products;
    bool hat;
    bool superShown;
    size_t slots;
  };
  // The slot count follows the products alone: the hat brings up the super prize button but adds
  // no slot, so that row still has 2.
  const Case cases[] = {
      {"coins only", {{500, ProductType::Coins}}, false, false, 1},
      {"coins and a hat", {{500, ProductType::Coins}, {2, ProductType::Premium}}, true, true, 2},
      {"a place without products still shows its prizes", {}, false, false, 0},
  };
  // One widget takes the rows in turn, so it must also clear what the row before left: two slots
  // and a super prize button give way to none.
  for (const Case& c : cases) {
    ContestSubgroup group;
    group.place = 1;
    group.rewards.place = 1;
    group.rewards.products = c.products;
    if (c.hat) group.rewards.hats.push_back({"31", 0, 3600, 0});
    widget->SetData(group, nullptr, nullptr);
    EXPECT_TRUE(widget->rewardsShown()) << c.name;
    EXPECT_EQ(widget->superRewardShown(), c.superShown) << c.name;
    EXPECT_EQ(widget->rewardSlots().size(), c.slots) << c.name;
    EXPECT_TRUE(widget->noLeadersShown()) << c.name;
  }
  // No prizes for the subgroup: neither the container nor the button.
  ContestSubgroup rest;
  // Only the group's own place is set. Unlike the third row above, rewards.place is left at its
  // default, and that is the difference between a place with an empty product list and no prizes
  // at all.
  rest.place = 4;
  widget->SetData(rest, nullptr, nullptr);
  EXPECT_FALSE(widget->rewardsShown());
  EXPECT_FALSE(widget->superRewardShown());
}

TEST_F(PrizeViewsTest, ThePrizeDetailsOfAContestPlaceListGiftsHatsIconsAndTheFrameInOrder) {
  auto* panel = Make<PrizeDetailsPanel>("Widgets/hdpi/Leagues/PrizeDetailsPanel");
  ASSERT_NE(panel, nullptr);
  // Both gift lists are empty, so gift 11 has no entry to take a name from, and the caption
  // expected below is the plain word Gift.
  config->gifts = std::make_shared<Config::Gifts>(std::vector<Config::Gift>{}, std::vector<Config::GenderGiftGroupsConfig>{});
  ContestPrizes prizes;
  prizes.place = 1;
  prizes.newGifts = {11};
  prizes.hats.push_back({"31", 0, 3600, 0});
  prizes.icons.push_back({7, "", 3600, 0});
  prizes.frame = std::make_shared<ContestFrame>(ContestFrame{4, 2, 3600});
  panel->Show(prizes, nullptr);
  EXPECT_TRUE(panel->isShown());
  EXPECT_EQ(panel->shownCaptions(), (std::vector<std::string>{"Gift", "hat", "icon", "frame"}));
  // Shown again with fewer prizes, the icons are reused and the rest hidden.
  Basic::Prizes coins;
  // The premium product takes an icon of its own although its caption is empty, so two captions
  // come back rather than one.
  coins.products = {{500, ProductType::Coins}, {86400, ProductType::Premium}};
  panel->Show(coins, nullptr);
  EXPECT_EQ(panel->shownCaptions(), (std::vector<std::string>{"500", ""}));
  panel->Hide();
  // Hiding takes time. 70 steps of 1/60 s are about 1.17 s, enough for it to end before the panel
  // is asked again.
  Step(70, 1.0f / 60);
  EXPECT_FALSE(panel->isShown());
}

TEST_F(PrizeViewsTest, APlayersTopPartsItsRowsWithSeparatorsAndReusesThemAsItShrinksAndGrows) {
  auto* top = Make<PlayersTop>("Widgets/hdpi/Leagues/PlayersTop");
  ASSERT_NE(top, nullptr);
  // The rows' container is found by its name in the prefab, so a rename there has to be made here
  // as well.
  engine::SceneObject* container = top->sceneObject()->FindChild("_slotContainer", true);
  ASSERT_NE(container, nullptr);
  // Builds places 1 to count, with falling points and the names Player 1, Player 2 and so on,
  // which the expected list repeats.
  auto places = [](int count) {
    std::vector<Place> list;
    for (int i = 1; i <= count; ++i) {
      auto user = std::make_shared<ShortProfile>();
      user->userId = 100 + static_cast<uint64_t>(i);
      user->firstName = "Player " + std::to_string(i);
      list.push_back({i, 1000 - i * 100, user});
    }
    return list;
  };
  struct Case {
    int places;
    size_t children;  // rows and separators made so far
  };
  // A top of n rows needs 2n - 1 children: 3 rows make 5 and 4 rows make 7. The shorter tops, 1
  // and 0, keep the children already made, so the count never drops.
  for (const Case& c : {Case{3, 5}, Case{1, 5}, Case{4, 7}, Case{0, 7}}) {
    SCOPED_TRACE(c.places);
    top->Initialize(places(c.places));
    std::vector<std::string> shown;
    for (engine::SceneObject* child : container->children()) {
      // Children kept for later use are inactive and do not count as shown.
      if (!child->isActive()) continue;
      // A child without a RatingPlayerSlot is a separator. Reading the children in container order
      // also proves that reused rows and separators still alternate.
      auto* row = child->FindComponent<RatingPlayerSlot>();
      shown.push_back(row ? row->nameText()->text() : "-");
    }
    std::vector<std::string> expected;
    for (int i = 1; i <= c.places; ++i) {
      if (i > 1) expected.push_back("-");
      expected.push_back("Player " + std::to_string(i));
    }
    EXPECT_EQ(shown, expected) << "a separator between rows, none before the first";
    EXPECT_EQ(container->children().size(), c.children) << "hidden rows and separators are used again";
  }
}

}  // namespace
