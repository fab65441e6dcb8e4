// The buy-N tutorial in the gift shop: the finger on the fifth gift with the menu open at the
// gift's own price, the cell lifted while it shows, and its end at the first buy or at the shop's
// close.
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "net/records/Profile.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "room/extras/BuyNGiftsMenu.h"
#include "room/extras/BuyNGiftsTutorial.h"
#include "room/extras/GiftItemView.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/extras/GiftsAndCollectionsShopView.h"
#include "room/extras/MultipleSelectorGiftsPanel.h"
#include "data/config/ModulesConfig.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiControls.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;

// Each test gets a fresh fixture with the shop already open for one receiver. SetUp fills the
// config with gifts before the shop is shown, and the tests then drive the view directly. Modules
// and preferences are reached through static calls, not fixture members, so a test that changes
// them puts them back at its end.
class BuyNGiftsTutorialTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    vorltest::EngineTest::SetUp();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    std::vector<Config::Gift> list;
    Config::GiftGroup group;
    group.group = "popular";
    group.name = "Popular";
    // Eight gifts leave room for the fifth cell the tutorial needs. Each price differs: id 1 costs
    // 10, id 5 costs 50.
    for (uint32_t id = 1; id <= 8; ++id) {
      Config::Gift g;
      g.giftId = id;
      g.cost = 10 * id;
      g.points = id;
      list.push_back(g);
      group.giftIds.push_back(id);
    }
    std::vector<Config::GenderGiftGroupsConfig> byGender(2);
    byGender[0].gender = Gender::Female;
    byGender[1].gender = Gender::Male;
    // Both genders get the same group, so the receiver's gender does not change which gifts are
    // offered.
    byGender[0].groups = byGender[1].groups = {group};
    config->gifts = std::make_shared<Config::Gifts>(list, byGender);
    auto* root = engine::Prefabs::Instantiate(GiftsAndCollectionsShopView::kPrefab, engine::Ui::canvas());
    view = root->FindComponent<GiftsAndCollectionsShopView>();
    // A fatal failure here leaves SetUp early, and gtest then skips the test body, so no test runs
    // with a null view.
    ASSERT_NE(view, nullptr);
    shop = std::make_unique<GiftsAndCollectionsShop>(nullptr, view);
    receiver = std::make_shared<Profile>();
    receiver->userId = 77;
    receiver->firstName = "Mia";
    receiver->gender = Gender::Female;
    shop->Show(receiver, static_cast<engine::RectTransform*>(nullptr), "fromRoom", false, nullptr, nullptr);
    engine::Engine::Step(5);
  }

  GameConfig* config = nullptr;
  // Borrowed: the component lives on the scene object instantiated from the prefab, and the
  // fixture does not delete it.
  GiftsAndCollectionsShopView* view = nullptr;
  std::unique_ptr<GiftsAndCollectionsShop> shop;
  std::shared_ptr<Profile> receiver;
};

TEST_F(BuyNGiftsTutorialTest, TheFingerPointsAtTheFifthGiftUntilTheFirstBuyOrTheShopsClose) {
  ASSERT_GE(view->giftItems().size(), 5u);
  GiftItemView* fifth = view->giftItems()[4];
  auto* cell = engine::RectTransform::Of(fifth->sceneObject());
  // Read before the tutorial lifts the cell, as this is the value both endings must restore.
  const int layer = cell->layer();

  BuyNGiftsTutorial* tutorial = view->ShowPresentNGiftsTutorial();
  ASSERT_NE(tutorial, nullptr);
  // The tutorial removes itself, so the raw pointer can't be used to check that it is gone. The
  // weak handle can: it reads null once the object no longer exists.
  auto shown = tutorial->weak<BuyNGiftsTutorial>();
  engine::Engine::Step(1);
  EXPECT_TRUE(tutorial->isShown());
  EXPECT_EQ(cell->layer(), engine::Ui::kTopUILayer) << "the cell is lifted above the shadow";
  ASSERT_TRUE(view->buyNGiftsMenu()->isShown());
  // Compares cell pointers, so the menu must hold this very cell, not just a gift with an equal
  // id.
  EXPECT_EQ(view->buyNGiftsMenu()->givenGift(), fifth);
  ASSERT_NE(tutorial->fingerRect(), nullptr);
  // The finger sits at a fixed offset from the cell, within half a unit: a cell at (100, 200)
  // expects it near (105, 170).
  EXPECT_NEAR(tutorial->fingerRect()->position().x, cell->position().x + 5, 0.5f);
  EXPECT_NEAR(tutorial->fingerRect()->position().y, cell->position().y - 30, 0.5f);

  // The first buy ends it and puts the cell back.
  view->buyNGiftsMenu()->OnNGiftsPressed(5);
  engine::Engine::Step(2);
  EXPECT_EQ(shown.get(), nullptr) << "the tutorial removes itself";
  EXPECT_EQ(cell->layer(), layer);

  // Shown again, the shop's close ends it too.
  tutorial = view->ShowPresentNGiftsTutorial();
  ASSERT_NE(tutorial, nullptr);
  // The first handle is already null, so the second showing needs its own, or the check after the
  // close would pass without testing anything.
  shown = tutorial->weak<BuyNGiftsTutorial>();
  shop->Hide();
  engine::Engine::Step(2);
  EXPECT_EQ(shown.get(), nullptr);
  EXPECT_EQ(cell->layer(), layer);
}

// The ×N toggles: the module's amounts once, the chosen one marked and kept, a press on the
// marked one changes nothing.
TEST_F(BuyNGiftsTutorialTest, TheAmountTogglesTakeTheModulesAmountsAndKeepTheChosenOne) {
  Config::ModulesConfig::instance().Setup();
  // Two amounts are given, so toggle 0 stands for 1 and toggle 1 for 5, while the third toggle has
  // none. The shop is shown again afterwards because SetUp opened it before this module was set.
  Config::ModulesConfig::instance().UpdateModules({{"gift_shop", true, {R"({"multiGiftPanelEnabled":true,"giftsCount":[1,5]})"}}});
  shop->Show(receiver, static_cast<engine::RectTransform*>(nullptr), "fromRoom", false, nullptr, nullptr);
  engine::Engine::Step(2);
  MultipleSelectorGiftsPanel* selector = view->multipleSelectorGiftsPanel();
  ASSERT_NE(selector, nullptr);
  EXPECT_TRUE(view->selectorVisible());
  EXPECT_EQ(view->selectorCounts(), (std::vector<uint32_t>{1, 5}));
  auto* third = engine::TemplateParts(selector->sceneObject()).Find<engine::Button>("_selector2");
  ASSERT_NE(third, nullptr);
  EXPECT_FALSE(third->sceneObject()->isActive()) << "a toggle without an amount is hidden";

  const uint64_t single = view->giftItems()[0]->shownPrice();
  // The argument is the toggle's position, not the amount: 1 selects 5, so a cell showing 10 must
  // now show 50.
  selector->OnTogglePressed(1);
  EXPECT_EQ(view->baseMultiplier(), 5);
  EXPECT_EQ(engine::Preferences::GetInt("giftShopBaseMultiplier", 1), 5);
  EXPECT_EQ(view->giftItems()[0]->shownPrice(), single * 5);
  int reports = 0;
  // Subscribed after the first press, so the counter sees only the repeated one.
  selector->onSelectorPressed.Add([&](const int&) { ++reports; });
  selector->OnTogglePressed(1);
  EXPECT_EQ(reports, 0) << "the chosen amount is not chosen twice";
  selector->OnTogglePressed(0);
  EXPECT_EQ(view->baseMultiplier(), 1);
  Config::ModulesConfig::instance().DisableModules({"gift_shop"});
}

// The tutorial's button: on the gifts tab for the first openings of the buy-N menu; its press
// shows the tutorial.
TEST_F(BuyNGiftsTutorialTest, TheTutorialButtonShowsTheTutorialUntilTheMenuWasOpenedFourTimes) {
  engine::Button* button = view->buyNGiftsTutorialButton();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->sceneObject()->isActive());
  button->Click();
  engine::Engine::Step(1);
  // The click returns nothing, so the tutorial it opened is looked up in the scene.
  BuyNGiftsTutorial* tutorial = engine::Scene::FindFirstOfType<BuyNGiftsTutorial>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_TRUE(tutorial->isShown());
  tutorial->Hide();
  engine::Engine::Step(1);

  // The stored count is set directly instead of opening the menu four times. The shop is then
  // shown again and put on the gifts tab, so a hidden button is due to the count and not to
  // another tab.
  engine::Preferences::SetInt("buyNGiftsShowedTimes", 4);
  shop->Show(receiver, static_cast<engine::RectTransform*>(nullptr), "fromRoom", false, nullptr, nullptr);
  engine::Engine::Step(2);
  view->SetGiftsTabVisible();
  EXPECT_FALSE(button->sceneObject()->isActive()) << "the player knows the menu by now";
  engine::Preferences::SetInt("buyNGiftsShowedTimes", 0);
}

}  // namespace
