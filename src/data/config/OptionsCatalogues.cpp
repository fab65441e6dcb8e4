#include "data/config/OptionsCatalogues.h"

#include <utility>

#include "data/config/Collections.h"
#include "data/config/Gifts.h"
#include "data/config/InventoryConfig.h"
#include "net/backend/UrlRequest.h"
#include "net/records/OptionsRecords.h"

namespace Vorl::Config {

namespace {
// Features change the catalogues they are given: an apply that leaves the built one here gets a
// copy of its own.
template <class T>
std::shared_ptr<T> Take(std::shared_ptr<T>& built, bool keep) {
  if (!keep) return std::move(built);
  return built ? std::make_shared<T>(*built) : nullptr;
}
}  // namespace

OptionsCatalogues::OptionsCatalogues(Network::OptionsGetResponse& response)
    : _noInventory(response.inventory.empty()),
      _giftsList(std::move(response.giftsList)),
      _giftGroups(std::move(response.giftConfigByGroupAndSex)),
      _collectionLists(std::move(response.giftCollections)),
      _inventoryGroups(std::move(response.inventory)),
      _giftsJob([this] {
        _gifts = std::make_shared<Gifts>(std::move(_giftsList), std::move(_giftGroups), SideJob::RunBoth);
      }),
      _collectionsJob([this] { _collections = std::make_shared<Collections>(std::move(_collectionLists)); }),
      _inventoryJob([this] { _inventory = std::make_shared<InventoryConfig>(std::move(_inventoryGroups)); }) {
  // A moved-from list is left empty in practice, but not by the standard's word.
  response.giftsList.clear();
  response.giftConfigByGroupAndSex.clear();
  response.giftCollections.clear();
  response.inventory.clear();
}

OptionsCatalogues::~OptionsCatalogues() {
  // Catalogues no apply took (the load failed, or its lists were read again) are no one's: their
  // lines are not written.
  _giftsJob.Drop();
  _collectionsJob.Drop();
  _inventoryJob.Drop();
}

std::shared_ptr<Gifts> OptionsCatalogues::TakeGifts(bool keep) {
  _giftsJob.Join();
  return Take(_gifts, keep);
}

std::shared_ptr<Collections> OptionsCatalogues::TakeCollections(bool keep) {
  _collectionsJob.Join();
  return Take(_collections, keep);
}

std::shared_ptr<InventoryConfig> OptionsCatalogues::TakeInventory(bool keep) {
  _inventoryJob.Join();
  return Take(_inventory, keep);
}

}  // namespace Vorl::Config

namespace Vorl::Network {

void PrepareDecoded(OptionsGetResponse& response) {
  // The modules first: their reads wait on this worker until it has handed the answer on, while
  // the catalogues start on the engine's workers at once.
  Config::ReadParametersAhead(response.modules, &UrlRequestDetail::RunOnDecodeWorker);
  response.catalogues = std::make_shared<Config::OptionsCatalogues>(response);
}

}  // namespace Vorl::Network
