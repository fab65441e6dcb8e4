// The dating routes' paid offer: for coins it buys the photo once and only with the coins the
// server reported; for money it goes on only on the store's verified purchase, gives the button
// back on a failure and closes when the store never starts.
#include <gtest/gtest.h>

#include "core/reactive/ProgressState.h"
#include "data/player/IStorePurchase.h"
#include "dialogs/social/DatingRoutesPaidPhotoDialog.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/framework/AppLinks.h"

namespace {

using Vorl::FeatureDialogs::DatingRoutesPaidPhotoDialog;
using Vorl::FeatureDialogs::DatingRoutesPaidPhotoDialogParameters;
using Vorl::FeatureDialogs::DatingRoutesPaidPhotoDialogView;

// The store as the offer sees it: ready when told, one product, and a purchase that ends when the
// test lets it, as the store and the server's verification would.
class DatingPaidStoreStandIn : public Vorl::IStorePurchase {
 public:
  std::string StorePriceOf(const std::string& sku) const override { return sku == "dating.photo" ? "1.99 €" : ""; }
  bool isStoreReady() const override { return ready; }
  std::optional<platform::StoreProductMetadata> StoreProductOf(const std::string& sku) const override {
    if (sku != "dating.photo") return std::nullopt;
    platform::StoreProductMetadata product;
    product.localizedPriceString = "1.99 €";
    return product;
  }
  engine::Routine PurchasePack(Merovint::Utils::ProgressStatePtr state, std::string sku, std::string) override {
    bought.push_back(sku);
    auto released = [this] { return answer != 0; };
    co_await engine::WaitUntil(released);
    if (answer > 0) state->Complete();
    else state->OnFailed("Purchase cancelled");
    answer = 0;
  }
  bool ready = true;
  int answer = 0;
  std::vector<std::string> bought;
};

class DatingPaidLinks : public Vorl::UI::AppLinks {
 public:
  Vorl::UI::IStartupConnection* startup() const override { return nullptr; }
  Vorl::UI::IProviderSignIn* providerSignIn() const override { return nullptr; }
  Vorl::IStorePurchase* storePurchase() const override { return store; }
  std::weak_ptr<const void> linksLife() const override { return life; }
  Vorl::IStorePurchase* store = nullptr;
  std::shared_ptr<const void> life = std::make_shared<int>(0);

 protected:
  const void* FindCollaborators(const std::type_info&) const override { return nullptr; }
};

class DatingRoutesPaidPhotoDialogTest : public vorltest::dialogs::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    stats = engine::SceneObject::Create("Stats")->MakeComponent<Vorl::PlayerStats>();
    links.playerStats = stats;
    links.store = &store;
    manager->SetupDependencies(nullptr, &links);
  }
  DatingPaidStoreStandIn store;
  DatingPaidLinks links;
  Vorl::PlayerStats* stats = nullptr;
};

TEST_F(DatingRoutesPaidPhotoDialogTest, ACoinPhotoIsBoughtOnceAndOnlyWithTheServersCoins) {
  stats->money().SetLocal(20);
  std::vector<std::string> bought;
  auto* dialog = Show<DatingRoutesPaidPhotoDialog>(std::any(DatingRoutesPaidPhotoDialogParameters{
      "", std::make_shared<Vorl::ProductBasic>(Vorl::ProductBasic{30, Vorl::ProductType::Coins}), nullptr, "photo_mira_hot",
      [&](const std::string& id) { bought.push_back(id); }}));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog, "_buttonText"), "buy for 30 :coins:");
  EXPECT_FALSE(Shown(dialog, "_spinner"));

  // Short of coins: nothing bought, the offer stays and takes the next press.
  Click(dialog, "_button");
  Step(3);
  EXPECT_TRUE(bought.empty());
  ASSERT_EQ(Visible<DatingRoutesPaidPhotoDialog>(), dialog);
  EXPECT_TRUE(HasStatistic("popup_button_click|||"));

  // With the coins the routes buy it once, however often the button is pressed, and the offer goes.
  stats->money().SetLocal(40);
  Click(dialog, "_button");
  Click(dialog, "_button");
  Step(30);
  EXPECT_EQ(bought, std::vector<std::string>{"photo_mira_hot"});
  EXPECT_EQ(stats->money().value(), 40u) << "the coins move with the server's answer, not here";
  EXPECT_EQ(Visible<DatingRoutesPaidPhotoDialog>(), nullptr);
}

// A price in another product is checked against that product's own balance, however many coins
// the player holds, and the button shows that product's picture.
TEST_F(DatingRoutesPaidPhotoDialogTest, APriceInAnotherProductIsCheckedAgainstThatProduct) {
  stats->money().SetLocal(1000);
  stats->profile().products.push_back(Vorl::Products{Vorl::ProductType::SilverKey, 2});
  std::vector<std::string> bought;
  auto* dialog = Show<DatingRoutesPaidPhotoDialog>(std::any(DatingRoutesPaidPhotoDialogParameters{
      "", std::make_shared<Vorl::ProductBasic>(Vorl::ProductBasic{5, Vorl::ProductType::SilverKey}), nullptr, "photo_key",
      [&](const std::string& id) { bought.push_back(id); }}));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog, "_buttonText").find(":coins:"), std::string::npos) << TextOf(dialog, "_buttonText");
  Click(dialog, "_button");
  Step(3);
  EXPECT_TRUE(bought.empty()) << "a thousand coins do not pay five keys";
  ASSERT_EQ(Visible<DatingRoutesPaidPhotoDialog>(), dialog);
  stats->profile().products.back().count = 5;
  Click(dialog, "_button");
  Step(30);
  EXPECT_EQ(bought, std::vector<std::string>{"photo_key"});
  EXPECT_EQ(stats->money().value(), 1000u);
}

TEST_F(DatingRoutesPaidPhotoDialogTest, AMoneyOfferGoesOnOnlyOnTheVerifiedPurchaseAndAFailureGivesTheButtonBack) {
  int completed = 0;
  auto* dialog = Show<DatingRoutesPaidPhotoDialog>(
      std::any(DatingRoutesPaidPhotoDialogParameters{"dating.photo", nullptr, [&] { ++completed; }, "", nullptr}));
  ASSERT_NE(dialog, nullptr);
  Step(40);
  EXPECT_EQ(TextOf(dialog, "_buttonText"), "buy for 1.99 €");
  EXPECT_FALSE(Shown(dialog, "_spinner"));

  // Refused: the button comes back, nothing goes on.
  Click(dialog, "_button");
  Click(dialog, "_button");
  Step(3);
  EXPECT_EQ(store.bought.size(), 1u) << "a second press during the purchase buys nothing";
  EXPECT_FALSE(Part<engine::Button>(dialog, "_button")->interactable());
  store.answer = -1;
  Step(5);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(Part<engine::Button>(dialog, "_button")->interactable());
  ASSERT_EQ(Visible<DatingRoutesPaidPhotoDialog>(), dialog);

  // Verified: the caller goes on once and the offer goes.
  Click(dialog, "_button");
  Step(3);
  store.answer = 1;
  Step(30);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(store.bought, (std::vector<std::string>{"dating.photo", "dating.photo"}));
  EXPECT_EQ(Visible<DatingRoutesPaidPhotoDialog>(), nullptr);
}

TEST_F(DatingRoutesPaidPhotoDialogTest, AStoreThatNeverStartsClosesTheOfferAfterFifteenSeconds) {
  store.ready = false;
  int completed = 0;
  auto* dialog = Show<DatingRoutesPaidPhotoDialog>(
      std::any(DatingRoutesPaidPhotoDialogParameters{"dating.photo", nullptr, [&] { ++completed; }, "", nullptr}));
  ASSERT_NE(dialog, nullptr);
  Step(static_cast<int>(14.0 / engine::Engine::kFrameTime));
  EXPECT_TRUE(Shown(dialog, "_spinner"));
  ASSERT_EQ(Visible<DatingRoutesPaidPhotoDialog>(), dialog);
  Step(static_cast<int>(2.0 / engine::Engine::kFrameTime));
  EXPECT_EQ(Visible<DatingRoutesPaidPhotoDialog>(), nullptr);
  EXPECT_TRUE(store.bought.empty());
  EXPECT_EQ(completed, 0);
}

}  // namespace
