#pragma once
// A started app against the sandbox whose store stand-in sells what a test lists, and whose
// server verifies the receipts in `payments`.
#include <filesystem>
#include <memory>

#include "app/room/TableTestSupport.h"
#include "engine/device/Folders.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PaymentRoutes.h"
#include "shop/payments/StoreTestSupport.h"
#include "shop/payments/store/UnreleasedPayments.h"
#include "ui/lobby/LobbyScreenView.h"

namespace startup_test {

class StoreEndToEndTest : public TableStartupTest {
 protected:
  void SetUp() override {
    TableStartupTest::SetUp();
    // The store's own files outlive a run as on a device: purchases an earlier test of this process
    // left unfinished would be delivered at this start.
    // The same goes for the app's payments still waiting for the server's verification.
    for (const char* file : {"/storeTransactions.json", "/portalPurchases.json"})
      std::filesystem::remove(engine::Folders::persistentDataPath() + file);
    std::filesystem::remove_all(Vorl::Payments::UnreleasedPayments::FolderPath());
    payments = std::make_shared<sandbox::PaymentWorld>();
    payments->signingKey = paytest::kSigningKey;
    payments->signedInAccount = [this] { return world.player.userId; };
  }
  void TearDown() override {
    StopApp();
    paytest::ForgetStore();
    TableStartupTest::TearDown();
  }
  // The options' coin packs: the sandbox credits them and the store stand-in sells them. Answers
  // the store's catalogue, in the packs' order.
  std::vector<platform::PlatformStore::CatalogProduct> SellTheOptionsCoinPacks() {
    const auto snapshot = sandbox::MakeOptionsSnapshot();
    const nlohmann::json packs = nlohmann::json::parse(snapshot["products"]["coins"]["packs"].dump());
    payments->coinsBySku = sandbox::CoinsOfPacks(packs);
    sandbox::InstallPaymentRoutes(server, packs, payments);
    std::vector<platform::PlatformStore::CatalogProduct> catalog;
    for (const auto& pack : packs)
      catalog.push_back({pack.value("sku", ""), pack.value("price", 0.0), std::to_string(pack.value("count", 0)) + " coins", ""});
    paytest::UseStore(catalog);
    return catalog;
  }
  Vorl::UI::LobbyScreenView* Lobby() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<Vorl::UI::LobbyScreenView*>(screen->view()) : nullptr;
  }

  std::shared_ptr<sandbox::PaymentWorld> payments;
};

}  // namespace startup_test
