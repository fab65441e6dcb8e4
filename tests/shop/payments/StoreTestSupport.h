#pragma once
// The platform store stand-in (and the store portal's, which sells its catalogue) for tests: a catalogue in the test's currency, a signing key the
// test's sandbox shares, and a facade initialised over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/loop/Engine.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "engine/loop/Routine.h"
#include "platform/PlatformStore.h"
#include "platform/StorePortal.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/store/PaymentStore.h"

namespace paytest {

inline constexpr const char* kSigningKey = "test-store-key-7f3a";

// Catalogue products: "coins.100" 1.99, "coins.300" 4.99, "coins.1000" 9.99, "vip.week" 2.99.
inline std::vector<platform::PlatformStore::CatalogProduct> DefaultCatalog() {
  return {{"coins.100", 1.99, "100 coins", ""},
          {"coins.300", 4.99, "300 coins", ""},
          {"coins.1000", 9.99, "1000 coins", ""},
          {"vip.week", 2.99, "VIP for a week", ""}};
}

// The store sells the catalogue in euros; its transactions live in the test's data folder.
inline void UseStore(std::vector<platform::PlatformStore::CatalogProduct> products = DefaultCatalog()) {
  platform::PlatformStore::ResetForTests();
  platform::StorePortal::ResetForTests();
  Vorl::Payments::PaymentStore::ForgetStoreForTests();
  platform::PlatformStore::StoreSettings settings;
  settings.signingKey = kSigningKey;
  settings.currency = "EUR";
  settings.priceFormat = "{0} €";
  settings.products = std::move(products);
  platform::PlatformStore::Settings() = settings;
}

inline void ForgetStore() {
  platform::PlatformStore::ResetForTests();
  platform::StorePortal::ResetForTests();
  Vorl::Payments::PaymentStore::ForgetStoreForTests();
}

// The account the payments tests are signed in as: purchases, their files and a logout belong to a
// real player, never to the empty id.
inline constexpr uint64_t kSignedInUserId = 424242;

// A backend client on `boot` talking to `serverUrl`, with the player state it applies statuses to,
// signed in as `userId`.
inline Vorl::Network::BackendConnection* MakeBackend(engine::SceneObject* boot, const std::string& serverUrl,
                                                     int timeoutSeconds = 2, Vorl::PlayerStats** player = nullptr,
                                                     uint64_t userId = kSignedInUserId) {
  auto* settings = boot->MakeComponent<Vorl::Network::BackendConnectionSettings>();
  std::string error;
  EXPECT_TRUE(settings->LoadSettingsJson(R"({"defaultServerName":"Sandbox","requestTimeoutSeconds":)" +
                                             std::to_string(timeoutSeconds) +
                                             R"(,"serversSettings":[{"name":"Sandbox","serverUrl":")" + serverUrl +
                                             R"(","socketUrl":"ws://127.0.0.1:1/"}]})",
                                         &error))
      << error;
  auto* stats = boot->MakeComponent<Vorl::PlayerStats>();
  stats->profile().userId = userId;
  if (player) *player = stats;
  auto* backend = boot->MakeComponent<Vorl::Network::BackendConnection>();
  backend->SetupDependencies(stats);
  engine::Engine::Step(1, engine::Engine::kFrameTime);
  return backend;
}

// Starts the facade's store with these coin packs and steps until it can sell.
inline bool InitializeStore(Vorl::MobilePayments& payments, std::vector<std::string> coinSkus,
                            std::vector<std::string> vipSkus = {}) {
  Vorl::Payments::PurchasingSkus skus;
  skus.skuIds = std::move(coinSkus);
  skus.skuVipIds = std::move(vipSkus);
  engine::Routines::Start(nullptr, payments.InitializePurchasing(std::move(skus)));
  return engine::Engine::StepUntil([&] { return payments.isInitialized(); }, 30);
}

}  // namespace paytest
