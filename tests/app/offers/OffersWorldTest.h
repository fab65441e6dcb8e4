#pragma once
// A started app's world for the offer tests: a known player (full options before the lobby), no
// seasonal event whose dialog would come first, the sandbox's offers, and the options' coin packs
// sold by the store stand-in and credited by the sandbox.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/lobby/StoreEndToEndSupport.h"
#include "platform/PlatformStore.h"
#include "sandbox/OffersRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PaymentRoutes.h"

namespace startup_test {

class OffersWorldTest : public StoreEndToEndTest {
 protected:
  // `shape` changes the options (and what the store and the sandbox sell) before they are served.
  void SetUpOffersWorld(const std::function<void(nlohmann::ordered_json& snapshot, const nlohmann::json& packs)>& shape = {}) {
    world.returningPlayer = true;
    world.options.disabledModules.push_back("event_contest");
    offers = std::make_shared<sandbox::OffersWorld>();
    sandbox::InstallOffersRoutes(server, socket, offers);
    auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    const nlohmann::json packs = nlohmann::json::parse(snapshot["products"]["coins"]["packs"].dump());
    payments->coinsBySku = sandbox::CoinsOfPacks(packs);
    for (const auto& pack : packs)
      catalog.push_back({pack.value("sku", ""), pack.value("price", 0.0), std::to_string(pack.value("count", 0)) + " coins", ""});
    if (shape) shape(snapshot, packs);
    sandbox::InstallPaymentRoutes(server, packs, payments);
    sandbox::SetOptionsSnapshot(server, snapshot);
  }

  std::shared_ptr<sandbox::OffersWorld> offers;
  std::vector<platform::PlatformStore::CatalogProduct> catalog;
};

}  // namespace startup_test
