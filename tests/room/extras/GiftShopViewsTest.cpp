// The gift shop's panels as the player sees them: the short shop's items, texts and prices, and
// the buy-N menu's slots and placement.
#include <gtest/gtest.h>

#include <set>

#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "room/extras/FreeGiftPanel.h"
#include "room/extras/GiftItemView.h"
#include "room/extras/GiftsAndCollectionsShopView.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;

class GiftShopViewsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    vorltest::EngineTest::SetUp();
    auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    std::vector<Config::Gift> list;
    for (uint32_t id = 1; id <= 6; ++id) {
      Config::Gift g;
      g.giftId = id;
      g.cost = 10 * id;
      g.points = id;
      list.push_back(g);
    }
    config->gifts = std::make_shared<Config::Gifts>(list, std::vector<Config::GenderGiftGroupsConfig>{});
    auto* root = engine::Prefabs::Instantiate(GiftsAndCollectionsShopView::kPrefab, engine::Ui::canvas());
    view = root->FindComponent<GiftsAndCollectionsShopView>();
    ASSERT_NE(view, nullptr);
    view->Initialize(nullptr);
    panel = view->freeGiftPanel();
    ASSERT_NE(panel, nullptr);
  }
  std::vector<GiftItemView*> Open(const std::vector<uint32_t>& gifts, CustomShortShop type, int base = 1) {
    panel->sceneObject()->SetActive(true);
    panel->Initialize(gifts, 1.5f, [this](GiftItemView* v) { pressed.push_back(v->gift().giftId); }, type, base);
    return panel->shownItems();
  }

  GiftsAndCollectionsShopView* view = nullptr;
  FreeGiftPanel* panel = nullptr;
  std::vector<uint32_t> pressed;
};

TEST_F(GiftShopViewsTest, AShortShopReusesItsItemsAndAFreeOneGivesOneGiftPerOpening) {
  std::set<GiftItemView*> made;
  for (const std::vector<uint32_t>& gifts : {std::vector<uint32_t>{1, 2, 3}, {4, 5}, {1, 2, 3, 6}}) {
    auto items = Open(gifts, CustomShortShop::Free);
    ASSERT_EQ(items.size(), gifts.size());
    EXPECT_EQ(std::set<GiftItemView*>(items.begin(), items.end()).size(), gifts.size()) << "each item once";
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i]->gift().giftId, gifts[i]);
      EXPECT_EQ(items[i]->shownPrice(), 0u) << "free";
      EXPECT_TRUE(items[i]->button()->interactable()) << "a new opening enables them again";
    }
    made.insert(items.begin(), items.end());
  }
  EXPECT_EQ(made.size(), 4u) << "new items only when the row has too few";

  // An unknown gift is left out; a tap gives that one gift and disables every item.
  auto items = Open({2, 99, 3, 4}, CustomShortShop::Free);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(panel->GetElementById(3), items[1]);
  EXPECT_EQ(panel->GetElementById(99), nullptr);
  items[1]->button()->Click();
  items[0]->button()->Click();
  EXPECT_EQ(pressed, std::vector<uint32_t>{3});
  for (auto* item : items) EXPECT_FALSE(item->button()->interactable());

  // The speakers-room shop sells: every item stays pressable.
  pressed.clear();
  items = Open({1, 2}, CustomShortShop::SpeakersRoom, 10);
  ASSERT_EQ(items.size(), 2u);
  items[0]->button()->Click();
  items[0]->button()->Click();
  EXPECT_EQ(pressed, (std::vector<uint32_t>{1, 1}));
  EXPECT_TRUE(items[1]->button()->interactable());
}

TEST_F(GiftShopViewsTest, EachShortShopSaysWhatItIsAndTheSpeakersRoomPricesForEveryReceiver) {
  const struct {
    CustomShortShop type;
    std::string title, description;
    bool additional;
    float padding;
  } cases[] = {
      {CustomShortShop::Free, "Choose a free gift",
       "Give gifts to beginners, it's free and very nice! Bonuses for free gifts are calculated in full.", false, 30},
      {CustomShortShop::DatingSim, "Give a free gift", "Bonuses for free gifts are accrued \n in full.", false, 30},
      {CustomShortShop::SpeakersRoom, "Gifts", "Give gifts and raise the level of the room!", false, 30},
      {CustomShortShop::Novice, "Choose a free gift", "", false, 30},
      {CustomShortShop::CongratsLeague, "Congratulate the player on winning the league!",
       "Congratulate players who win the league for the first time, it's free!", true, 72},
  };
  for (const auto& c : cases) {
    Open({1}, c.type);
    EXPECT_EQ(panel->title()->text(), c.title);
    EXPECT_EQ(panel->description()->text(), c.description);
    EXPECT_EQ(panel->additionalInfoPanel()->isActive(), c.additional);
    EXPECT_EQ(panel->freeGiftPlaceholderLayoutGroup()->bottomPadding(), c.padding);
  }

  // ×10 for four receivers: cost × 40, points × 40 × the league-points factor.
  auto items = Open({2, 3}, CustomShortShop::SpeakersRoom, 10);
  panel->SetPointsMultiplierAndUserCount(1.5f, 4);
  panel->UpdateCost(CustomShortShop::SpeakersRoom, 10);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->shownPrice(), 20u * 40);
  EXPECT_EQ(items[1]->shownPrice(), 30u * 40);
  EXPECT_EQ(items[1]->pointsText()->text(), "❤ 180");
}

}  // namespace
