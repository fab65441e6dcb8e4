// Super VIP as a new player buys it: the lobby's VIP tile opens the subscription screen with the
// store's prices, a pack is bought through the store stand-in, the sandbox verifies the receipt and
// makes the player super VIP, and the screen turns into its subscriber form with the time left.
#include "core/utils/text/DateUtils.h"

#include "app/Game.h"
#include "app/lobby/StoreEndToEndSupport.h"
#include "data/player/PlayerStats.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PaymentRoutes.h"
#include "sandbox/Sandbox.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/StoreTestSupport.h"
#include "shop/payments/VipScreens.h"
#include "shop/payments/VipController.h"
#include "shop/payments/vip/VipPack.h"
#include "ui/facade/VorlUI.h"
#include "ui/lobby/LobbyScreenView.h"

namespace startup_test {
namespace {

using Vorl::VipSubscriptionScreen;
using Vorl::VipSubscriptionScreenView;

class VipEndToEndTest : public StoreEndToEndTest {
 protected:
  // The base set-up comes first because it creates the payments object filled here and removes
  // purchases left over from earlier tests. Each test calls StartApp only afterwards, so the app
  // finds the catalogue in place when it starts.
  void SetUp() override {
    StoreEndToEndTest::SetUp();
    const auto snapshot = sandbox::MakeOptionsSnapshot();
    const nlohmann::json vips = nlohmann::json::parse(snapshot["products"]["super_vips"].dump());
    std::vector<platform::PlatformStore::CatalogProduct> catalog;
    for (const auto& vip : vips) {
      payments->subscriptionSkus.insert(vip.value("sku", ""));
      // The pack's count is its period in seconds, 2592000 for 30 days. The 0LL default also makes
      // value() return a long long.
      payments->vipSecondsBySku[vip.value("sku", "")] = vip.value("count", 0LL);
      catalog.push_back({vip.value("sku", ""), vip.value("price", 0.0), "Super VIP", ""});
    }
    // The empty array means no coin packs. The routes share the payments object, so they work with
    // the skus and periods entered above.
    sandbox::InstallPaymentRoutes(server, nlohmann::json::array(), payments);
    paytest::UseStore(catalog);
  }
  // Null while no screen or a different one is current, which lets the waits below use it as a
  // condition.
  VipSubscriptionScreenView* Screen() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<VipSubscriptionScreenView*>(screen->view()) : nullptr;
  }
  // A part counts as shown only if its parents are active too. A name that is not found reads as
  // hidden.
  static bool Shown(engine::SceneObject* root, const char* name) {
    auto* part = engine::TemplateParts(root).FindObject(name);
    return part && part->isActiveInTree();
  }
};

TEST_F(VipEndToEndTest, TheLobbysVipTileOpensTheSubscriptionWhereAPackMakesThePlayerSuperVip) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
  ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600));
  Vorl::PlayerStats* player = initializer->game().playerStats;
  ASSERT_TRUE(player);
  // Without this starting state, the later wait for super VIP could pass before anything was
  // bought.
  EXPECT_FALSE(player->isSuperVip());

  auto* vip = engine::TemplateParts(Lobby()->sceneObject()).Find<engine::Button>("_vipButton");
  ASSERT_TRUE(vip);
  ASSERT_TRUE(StepUntil([&] { return vip->sceneObject()->isActiveInTree(); }, 300)) << "the VIP tile shows while super VIP sells";
  vip->Click();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VipSubscriptionScreen" && !LoadingVisible() && Screen(); }, 600));
  VipSubscriptionScreenView* view = Screen();
  // The packs may arrive after the screen does, and indexing packs() below relies on both being
  // there.
  ASSERT_TRUE(StepUntil([&] { return view->packsAmount() == 2; }, 300)) << "both super-VIP packs of the store";
  Vorl::Payments::VipPack* month = view->packs()[1];
  EXPECT_EQ(month->data().pack.sku, "vip_30");
  auto* title = engine::TemplateParts(month->sceneObject()).Find<engine::Text>("_title");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->text(), "9.99 € / 30 days") << "the store's price for the period";
  auto* weekly = engine::TemplateParts(month->sceneObject()).Find<engine::Text>("_costInWeek");
  // 9.99 over four whole weeks is 2.4975, shown as 2.5; dividing by 30/7 weeks would give 2.33.
  EXPECT_EQ(weekly->text(), "2.5 € in week");
  EXPECT_EQ(Shown(month->sceneObject(), "_sticker"), month->data().pack.discount > 0);
  EXPECT_TRUE(Shown(view->sceneObject(), "_trialTextInfo"));
  EXPECT_FALSE(Shown(view->sceneObject(), "_timerPanel"));

  month->buyButton()->Click();
  // No step runs between the click and this check, so the press itself has to disable the button.
  EXPECT_FALSE(month->buyButton()->interactable()) << "no second press while the purchase runs";
  ASSERT_TRUE(StepUntil([&] { return player->isSuperVip(); }, 900)) << "the server's status makes the player super VIP";
  EXPECT_EQ(payments->credits, 1);
  // The player's status and the screen are waited for separately, since the view may follow the
  // status some frames later.
  ASSERT_TRUE(StepUntil([&] { return Shown(view->sceneObject(), "_timerPanel"); }, 300)) << "the subscriber sees the time left";
  EXPECT_FALSE(month->visible()) << "a subscriber is offered no packs";
  EXPECT_FALSE(Shown(view->sceneObject(), "_securePaymentText"));
  EXPECT_FALSE(Shown(view->sceneObject(), "_trialTextInfo"));
  // Signed operands keep a finish time in the past negative instead of letting it wrap to a huge
  // value.
  const long long left = static_cast<long long>(player->superVipFinishTime()) - static_cast<long long>(Vorl::Utils::DateUtils::TimeNowUnixTimestamp());
  // The lower bound leaves a day of slack for time passed since the purchase; the upper one fails
  // if the period were added twice.
  EXPECT_GT(left, 29LL * 86400);
  EXPECT_LE(left, 30LL * 86400);
  EXPECT_TRUE(StepUntil([&] { return uiManager->IsDialogVisible<Vorl::FeatureDialogs::VipCongratsDialog>(); }, 300))
      << "the purchase is congratulated";
}

// A press on the other tile while the first purchase waits for the server's word: the first
// purchase's success stays its own (its tile takes presses again once it has gone through), the
// second purchase ends on its own outcome, and one purchase is credited.
TEST_F(VipEndToEndTest, ASecondTilesPressDoesNotTakeTheFirstPurchasesSuccessOver) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }, 900)) << "no lobby";
  ASSERT_TRUE(StepUntil([&] { return initializer->game().mobilePayments->isInitialized(); }, 600));
  initializer->game().vorlUI->ShowVipScreen("test", "");
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VipSubscriptionScreen" && !LoadingVisible() && Screen(); }, 600));
  VipSubscriptionScreenView* view = Screen();
  ASSERT_TRUE(StepUntil([&] { return view->packsAmount() == 2; }, 300));
  Vorl::Payments::VipPack* week = view->packs()[0];
  Vorl::Payments::VipPack* month = view->packs()[1];

  // The hold must be in place before the press, or the answer could arrive before the second tile
  // is tried.
  server.HoldAnswers("api/payment/googlePlay");
  week->buyButton()->Click();
  // Once the receipt is held at the server, the store is done with the first purchase, so the
  // outcome scripted next falls to the second.
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/payment/googlePlay") == 1; }, 600)) << "the store paid the first";
  EXPECT_TRUE(week->isBuying());
  // The second tile's purchase is cancelled in the store while the first waits for the server.
  platform::PlatformStore::Script().next = {platform::PlatformStore::Outcome::Cancel};
  // Buying locks the pressed tile alone; the other one still takes presses.
  ASSERT_TRUE(month->buyButton()->interactable());
  month->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return !month->isBuying() && month->buyButton()->interactable(); }, 600)) << "the second purchase ended";
  // The first answer is still held, so an end to this purchase here could only have come from the
  // other tile's cancellation.
  EXPECT_TRUE(week->isBuying()) << "the first still waits";
  EXPECT_FALSE(week->buyButton()->interactable());
  EXPECT_FALSE(uiManager->IsDialogVisible<Vorl::FeatureDialogs::VipCongratsDialog>());

  ASSERT_TRUE(server.ReleaseHeld("api/payment/googlePlay"));
  ASSERT_TRUE(StepUntil([&] { return initializer->game().playerStats->isSuperVip(); }, 900));
  EXPECT_TRUE(StepUntil([&] { return !week->isBuying(); }, 300)) << "the first purchase's success reached its own tile";
  EXPECT_FALSE(month->isBuying());
  EXPECT_TRUE(StepUntil([&] { return uiManager->IsDialogVisible<Vorl::FeatureDialogs::VipCongratsDialog>(); }, 300));
  EXPECT_EQ(payments->credits, 1);
  // Credits alone would not show a second receipt that was sent and refused, so the verifications
  // are counted too.
  EXPECT_EQ(payments->verifications, 1) << "the cancelled purchase reached no server";
}

}  // namespace
}  // namespace startup_test
