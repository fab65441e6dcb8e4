/*
 * Checks the texts a pack tile shows at two depths. A table test calls the static text helpers
 * directly with no engine behind them, then the fixture shows both VIP screens with hand-built
 * packs and reads the labels by object name. A screen fills its tiles over later engine steps, so
 * each screen test steps until loadingPacks() is false before it reads anything.
 */
#include <gtest/gtest.h>

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/payments/VipScreens.h"
#include "shop/payments/vip/VipPack.h"
#include "support/ScreenShowTest.h"

namespace vorltest::payments {
namespace {

using Vorl::Payments::VipPack;

// priceText and price describe the same amount twice: the number is divided into weeks, the text
// supplies the currency sign and the side it stands on.
struct PackCase {
  double days;
  double price;
  const char* priceText;
  bool subscriptionModule;
  const char* period;
  const char* weekly;
};

// The period and the price per week a tile shows, for packs of whole and partial weeks.
TEST(VipPackTest, PeriodAndWeeklyPriceFollowTheWholeDaysAndWeeks) {
  // 30 days hold 4 whole weeks, so 299 / 4 = 74.75; 90 days hold 12, so 599 / 12 rounds to 49.92.
  // 9.99 / 4 rounds to 2.50 and loses its trailing zero. With the subscription module on, 31 days
  // already read as months while 30 still read as days.
  const PackCase cases[] = {
      {7, 99.00, "99.00 ₽", true, "7 days", "99 ₽"},
      {30, 299.00, "299.00 ₽", true, "30 days", "74.75 ₽"},
      {90, 599.00, "599.00 ₽", true, "3 months", "49.92 ₽"},
      {31, 9.99, "€9.99", false, "31 days", "€2.5"},
      {31, 9.99, "€9.99", true, "1 months", "€2.5"},
      // 2,678,399 s are 30 whole days.
      {2'678'399.0 / 86400.0, 4.00, "4.00 $", false, "30 days", "1 $"},
      // Shorter than a week: the whole price is the price of its one week, never a division by zero.
      {3, 1.99, "1.99 €", false, "3 days", "1.99 €"},
      {0, 1.99, "1.99 €", false, "0 days", "1.99 €"},
  };
  for (const PackCase& c : cases) {
    const uint32_t days = VipPack::DaysOf(c.days * 86400.0);
    EXPECT_EQ(VipPack::GetDaysText(days, c.subscriptionModule), c.period) << c.days;
    EXPECT_EQ(VipPack::WeeklyPriceText(c.priceText, c.price, days), c.weekly) << c.days;
  }
  // 0.125 is exact in binary, so this is a true tie and not a rounding error in disguise.
  EXPECT_EQ(VipPack::FormatPrice(0.125), "0.12") << "ties go to the even cent";
  EXPECT_EQ(VipPack::StickerText(0), "");
  EXPECT_EQ(VipPack::StickerText(25), "25%");
  EXPECT_EQ(VipPack::StickerText(-5), "");
}

class VipScreensTest : public ScreenShowTest {
 protected:
  // Pass whole prices: the text is cut to an integer, so 9.99 would be labelled "9.00 €" while the
  // number stays 9.99.
  static Vorl::Payments::VipPackData Pack(const std::string& sku, double days, double price, double discount) {
    Vorl::Payments::VipPackData data;
    data.pack.sku = sku;
    data.pack.vipTime = days * 86400.0;
    data.pack.discount = discount;
    data.storeMetadata.localizedPrice = price;
    data.storeMetadata.localizedPriceString = std::to_string(static_cast<int>(price)) + ".00 €";
    return data;
  }
  static std::string TextOf(engine::SceneObject* root, const char* name) {
    auto* text = engine::TemplateParts(root).Find<engine::Text>(name);
    return text ? text->text() : std::string("<none>");
  }
};

TEST_F(VipScreensTest, TilesShowTheirPacksAndPacksBeyondTheTilesAreLeftOut) {
  Vorl::VipScreenParameters shown{"test", {Pack("a", 7, 99, 0), Pack("b", 30, 299, 25), Pack("c", 90, 599, 0), Pack("d", 1, 1, 0)}, true, {}};
  auto* screen = Show<Vorl::SuperVipScreen>(shown);
  ASSERT_NE(screen, nullptr);
  auto* view = dynamic_cast<Vorl::SuperVipScreenView*>(screen->view());
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->packs().size(), 3u);
  engine::Engine::StepUntil([&] { return !view->loadingPacks(); }, 60);
  EXPECT_EQ(view->packsAmount(), 3) << "one tile a pack, as many as there are tiles";
  VipPack* second = view->packs()[1];
  EXPECT_EQ(TextOf(second->sceneObject(), "_title"), "299.00 € / 30 days");
  EXPECT_EQ(TextOf(second->sceneObject(), "_costInWeek"), "74.75 € in week");
  EXPECT_EQ(TextOf(second->sceneObject(), "_stickerText"), "25%");
  // A discount of 0 hides the whole sticker object, not just its text.
  EXPECT_FALSE(engine::TemplateParts(view->packs()[0]->sceneObject()).FindObject("_sticker")->isActive());
  EXPECT_TRUE(engine::TemplateParts(view->sceneObject()).FindObject("_securePaymentText")->isActive());
  EXPECT_EQ(TextOf(view->sceneObject(), "_dailyRewardAmount"), "1700");

  // A press turns the tile off until the purchase ends; without a purchase facade it fails at once.
  second->buyButton()->Click();
  // No engine step runs between the press and this check, so the failure has to arrive within
  // Click() itself.
  EXPECT_TRUE(second->buyButton()->interactable()) << "a failed purchase gives the button back";
}

TEST_F(VipScreensTest, NoPacksHideEveryTileAndTheSecurePaymentNote) {
  auto* screen = Show<Vorl::VipSubscriptionScreen>(Vorl::VipScreenParameters{"test", {}, true, {}});
  ASSERT_NE(screen, nullptr);
  auto* view = dynamic_cast<Vorl::VipSubscriptionScreenView*>(screen->view());
  ASSERT_NE(view, nullptr);
  engine::Engine::StepUntil([&] { return !view->loadingPacks(); }, 60);
  for (VipPack* tile : view->packs()) EXPECT_FALSE(tile->visible());
  EXPECT_FALSE(engine::TemplateParts(view->sceneObject()).FindObject("_securePaymentText")->isActive());
  EXPECT_FALSE(engine::TemplateParts(view->sceneObject()).FindObject("_benefitsPanel")->isActive())
      << "no benefits without the module's list";
}

}  // namespace
}  // namespace vorltest::payments
