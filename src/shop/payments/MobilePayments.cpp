#include "shop/payments/MobilePayments.h"

#include <memory>

#include "analytics/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/SalesConfigRecords.h"
#include "data/config/StoreProductRecords.h"
#include "net/backend/BackendConnection.h"
#include "net/records/PurchasesLeaguesRecords.h"

namespace Vorl {

MobilePayments::~MobilePayments() {
  if (_installed) Config::SalesConfig::updatePacks = nullptr;
}

void MobilePayments::SetupDependencies(Network::BackendConnection* backendConnection) {
  _backendConnection = backendConnection;
  Config::SalesConfig::updatePacks = [this] { return UpdatePacks(); };
  _installed = true;
}

engine::Routine MobilePayments::UpdatePacks() {
  if (!_backendConnection) co_return;
  auto state = std::make_shared<Network::ResponseState<Network::GetCoinPacksResponse>>();
  co_await _backendConnection->SendServerRequestAsync<Network::GetCoinPacksRequest, Network::GetCoinPacksResponse>(
      state, Network::GetCoinPacksRequest{});
  if (state->isFailed() || !state->result()) {
    Logg::LogError("[MobilePayments] Failed to update coin packs: " + state->error());
    co_return;
  }
  auto* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (config && config->products && config->products->productsIaps && config->products->productsIaps->coinsPacks)
    config->products->productsIaps->coinsPacks->SetPacks(
        std::make_shared<std::vector<Config::ProductsPack>>(std::move(state->result()->packs)));
  onPacksUpdated.Invoke();
}

}  // namespace Vorl
