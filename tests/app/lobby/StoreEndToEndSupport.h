#pragma once
// A started app against the sandbox whose store stand-in sells what a test lists, and whose
// server verifies the receipts in `payments`.
#include <filesystem>
#include <memory>

#include "app/room/TableTestSupport.h"
#include "engine/device/Folders.h"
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
  }
  void TearDown() override {
    StopApp();
    paytest::ForgetStore();
    TableStartupTest::TearDown();
  }
  Vorl::UI::LobbyScreenView* Lobby() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<Vorl::UI::LobbyScreenView*>(screen->view()) : nullptr;
  }

  std::shared_ptr<sandbox::PaymentWorld> payments;
};

}  // namespace startup_test
