// Purchases and the accounts of a device: a payment the store completes after its buyer logged out
// belongs to the buyer. The session signed in when the store delivers it keeps it for the buyer,
// sends nothing and shows no coins of it; the buyer's next sign-in has it verified and shows them.
#include <algorithm>
#include <filesystem>

#include "app/Game.h"
#include "app/lobby/StoreEndToEndSupport.h"
#include "dialogs/shop/BankDialog.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PlayerWorld.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/bank/BankPack.h"
#include "ui/dialogs/account/AccountLinks.h"

namespace startup_test {
namespace {

using Vorl::FeatureDialogs::BankDialog;
using Vorl::FeatureDialogs::BankDialogView;
namespace fs = std::filesystem;

class StoreAccountsEndToEndTest : public StoreEndToEndTest {
 protected:
  void SetUp() override {
    StoreEndToEndTest::SetUp();
    firstSku = SellTheOptionsCoinPacks().front().id;
  }
  BankDialog* Bank() const {
    auto* bank = dynamic_cast<BankDialog*>(uiManager->FindCachedDialog(&Vorl::UI::UiTypes::Of<BankDialog>()));
    return bank && bank->isVisible() ? bank : nullptr;
  }
  // The coins the lobby shows.
  std::string ShownCoins() const {
    std::string shown = Lobby() && Lobby()->coinsText() ? Lobby()->coinsText()->text() : std::string();
    std::erase_if(shown, [](char c) { return c < '0' || c > '9'; });
    return shown;
  }
  bool InLobby() const { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }
  bool StoreSells() const { return initializer->game().mobilePayments->isInitialized(); }
  static int KeptReceipts() {
    int n = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Vorl::Payments::UnreleasedPayments::FolderPath(), ec)) n += e.is_regular_file() ? 1 : 0;
    return n;
  }
  // The product's logout, as the settings' accounts page runs it, up to the sign-in screen.
  void Logout() {
    Vorl::UI::Dialogs::LogoutUnderLoadingScreen(nullptr, std::nullopt);
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "AuthorizationScreen" && !LoadingVisible(); }, 1800))
        << "the logout ended on " << CurrentScreen();
  }
  // `account` signs in with the device button holding `coins` on the server.
  void SignIn(const sandbox::PlayerWorld& account, long long coins) {
    world.player = account;
    sandbox::Answer::SetStatusMoney(coins);
    auto* device = engine::TemplateParts(uiManager->currentScreen()->view()->sceneObject()).Find<engine::Button>("_btnMdLong");
    ASSERT_TRUE(device);
    device->Click();
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 2400)) << "the sign-in ended on " << CurrentScreen();
    ASSERT_TRUE(StepUntil([&] { return StoreSells(); }, 600)) << "the store never sold";
  }

  std::string firstSku;
};

TEST_F(StoreAccountsEndToEndTest, ADeferredPaymentCompletedAfterItsBuyerLeftIsCreditedToTheBuyerAndNeverToTheNextAccount) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 900)) << CurrentScreen();
  ASSERT_TRUE(StepUntil([&] { return StoreSells(); }, 600));
  const sandbox::PlayerWorld accountA = world.player;
  ASSERT_EQ(playerStats->profile().userId, accountA.userId);
  const long long coinsOfA = sandbox::Answer::StatusMoney();
  const long long packCoins = payments->coinsBySku[firstSku];
  ASSERT_GT(packCoins, 0);

  // A buys; the store holds the payment back (a bank's or a parent's approval).
  platform::PlatformStore::Script().next = {platform::PlatformStore::Outcome::Deferred};
  engine::TemplateParts(Lobby()->sceneObject()).Find<engine::Button>("_coinsButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return Bank() != nullptr; }, 300));
  auto* view = dynamic_cast<BankDialogView*>(Bank()->view());
  ASSERT_TRUE(view && !view->cells().empty());
  ASSERT_EQ(view->cells().front()->data().pack.sku, firstSku);
  auto* status = engine::TemplateParts(view->sceneObject()).Find<engine::Text>("_statusText");
  ASSERT_TRUE(status);
  view->cells().front()->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return status->text() == Vorl::Payments::PaymentStore::kDeferredText; }, 600)) << status->text();

  Logout();
  if (HasFatalFailure()) return;
  sandbox::PlayerWorld accountB = sandbox::PlayerWorld::Generate(5151);
  SignIn(accountB, 777);
  if (HasFatalFailure()) return;
  ASSERT_NE(accountB.userId, accountA.userId);
  ASSERT_EQ(playerStats->profile().userId, accountB.userId);
  EXPECT_EQ(ShownCoins(), "777");

  // The store confirms A's payment while B plays.
  platform::PlatformStore::CompleteDeferredPurchases();
  Step(300, 0.25f);
  EXPECT_EQ(payments->verifications, 0) << "A's purchase was sent in B's session";
  EXPECT_EQ(payments->credits, 0);
  EXPECT_EQ(ShownCoins(), "777") << "A's purchase reached B";
  EXPECT_EQ(KeptReceipts(), 1) << "the receipt is kept on the device for A";
  EXPECT_EQ(platform::PlatformStore::UnfinishedCount(), 0) << "the store may finish it: it is on disk";

  Logout();
  if (HasFatalFailure()) return;
  SignIn(accountA, coinsOfA);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil([&] { return payments->credits == 1; }, 2400)) << "A's purchase was never verified for A";
  EXPECT_TRUE(StepUntil([&] { return ShownCoins() == std::to_string(coinsOfA + packCoins); }, 600)) << ShownCoins();
  Step(300, 0.25f);
  EXPECT_EQ(payments->credits, 1) << "credited once";
  EXPECT_EQ(payments->refusedForAnotherAccount, 0);
  EXPECT_EQ(KeptReceipts(), 0);
}

}  // namespace
}  // namespace startup_test
