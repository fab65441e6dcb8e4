#pragma once
// The carrom token dialogs' fixture: the app against the sandbox's mini games with a store that
// sells the sandbox's token packs and a payment server that verifies them.
#include <filesystem>
#include <string>
#include <vector>

#include "app/minigames/CarromMatchEndToEndFixture.h"
#include "engine/device/Folders.h"
#include "games/minigames/CarromTokenShopDialog.h"
#include "platform/PlatformStore.h"
#include "sandbox/PaymentRoutes.h"
#include "shop/payments/StoreTestSupport.h"
#include "shop/payments/store/UnreleasedPayments.h"

namespace Vorl::CarromEndToEnd {

class CarromTokenShopEndToEndTest : public CarromMatchEndToEndTest {
 protected:
  void SetUp() override {
    CarromMatchEndToEndTest::SetUp();
    // The store's files of an earlier test of this process would be delivered at this start.
    for (const char* file : {"/storeTransactions.json", "/portalPurchases.json"})
      std::filesystem::remove(engine::Folders::persistentDataPath() + file);
    std::filesystem::remove_all(Payments::UnreleasedPayments::FolderPath());
    payments = std::make_shared<sandbox::PaymentWorld>();
    payments->signingKey = paytest::kSigningKey;
    std::vector<platform::PlatformStore::CatalogProduct> catalog;
    for (const auto& pack : sandbox::CarromTokenPacks()) {
      payments->featureSkus.insert(pack.sku);
      catalog.push_back({pack.sku, pack.price, pack.title, ""});
    }
    payments->onCredited = [this](const std::string& sku, const nlohmann::json&) { games.CreditTokenPack(sku); };
    games.finishedSteps = {200, 300, 301};
    world.options.miniGames = games.ModuleParameters();
    world.options.paymentShop = sandbox::CarromPaymentShop();
    const auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    sandbox::InstallPaymentRoutes(server, nlohmann::json::parse(snapshot["products"]["coins"]["packs"].dump()), payments);
    paytest::UseStore(catalog);
    sandbox::InstallStartupRoutes(server, socket, world);
  }
  void TearDown() override {
    StopApp();
    paytest::ForgetStore();
    CarromMatchEndToEndTest::TearDown();
  }
  // The bets lobby once the store sells, the world holding `tokens` and its daily tasks or not.
  void ToBetsLobbyWithStore(int64_t tokens, bool dailyTasks) {
    games.tokens = tokens;
    games.dailyTasks = dailyTasks;
    world.options.miniGames = games.ModuleParameters();
    sandbox::InstallStartupRoutes(server, socket, world);
    ToLobby();
    ASSERT_TRUE(StepUntil([&] { return game().mobilePayments->isInitialized(); }, 600));
    UI::VorlUI::instance()->ShowScreenNamed("CarromBetsLobbyScreen", MiniGames::CarromBetsLobbyScreen::ShowParameters{"test", false});
    ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen"); }, 600));
  }
  // The play button short of tokens: the offer, once it shows the pack that covers the lack of 400.
  MiniGames::CarromNotEnoughTokensDialogView* OfferAtPlay() {
    Press("_playButton");
    if (!StepUntil([&] { return DialogShown("CarromNotEnoughTokensDialog"); }, 300)) return nullptr;
    auto* dialog = Dialog<MiniGames::CarromNotEnoughTokensDialog>();
    auto* view = dialog ? dynamic_cast<MiniGames::CarromNotEnoughTokensDialogView*>(dialog->view()) : nullptr;
    if (!view || !view->packView() || !StepUntil([&] { return view->packView()->shownTitle() == "A handful"; }, 300)) return nullptr;
    return view;
  }
  MiniGames::CarromTokenShopDialogView* Shop() const {
    for (auto* shown : uiManager->visibleDialogs())
      if (auto* shop = dynamic_cast<MiniGames::CarromTokenShopDialog*>(shown))
        return dynamic_cast<MiniGames::CarromTokenShopDialogView*>(shop->view());
    return nullptr;
  }

  std::shared_ptr<sandbox::PaymentWorld> payments;
};

}  // namespace Vorl::CarromEndToEnd
