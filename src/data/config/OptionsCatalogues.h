#pragma once
// The catalogues of one options answer (the gifts, the collections and the inventory), built on
// the engine's workers from the lists they take out of the answer. The decoding worker starts them
// as soon as the answer is read, so that they are built while the main thread gets to the apply;
// the apply takes each at its own place, where what its build logged is written.

#include <memory>
#include <vector>

#include "net/records/GiftCatalogueRecords.h"
#include "net/records/GiftCollectionRecords.h"
#include "net/records/InventoryCatalogueRecords.h"
#include "data/config/SideJob.h"

namespace Vorl::Network {
struct OptionsGetResponse;
}  // namespace Vorl::Network

namespace Vorl::Config {

class Gifts;
class Collections;
class InventoryConfig;

class OptionsCatalogues {
 public:
  // Takes the gift list and groups, the collections and the inventory out of `response` (they
  // are left empty there) and queues the builds.
  explicit OptionsCatalogues(Network::OptionsGetResponse& response);
  // Waits for the builds still running; those no worker has started are not done.
  ~OptionsCatalogues();
  OptionsCatalogues(const OptionsCatalogues&) = delete;
  OptionsCatalogues& operator=(const OptionsCatalogues&) = delete;

  // Whether the answer had no inventory groups.
  bool noInventory() const { return _noInventory; }

  // Each waits for its build, or does it on the calling thread when no worker has started it,
  // writes what it logged and rethrows what it threw. With `keep`, the catalogue stays here for
  // another apply of the same answer, and the caller gets a copy.
  std::shared_ptr<Gifts> TakeGifts(bool keep);
  std::shared_ptr<Collections> TakeCollections(bool keep);
  std::shared_ptr<InventoryConfig> TakeInventory(bool keep);

 private:
  const bool _noInventory;
  std::vector<Gift> _giftsList;
  std::vector<GenderGiftGroupsConfig> _giftGroups;
  std::vector<std::vector<CollectionGroup>> _collectionLists;
  std::vector<InventoryGroup> _inventoryGroups;
  std::shared_ptr<Gifts> _gifts;
  std::shared_ptr<Collections> _collections;
  std::shared_ptr<InventoryConfig> _inventory;
  // Declared last: destroyed first, so every build has ended before its lists and results go.
  SideJob _giftsJob;
  SideJob _collectionsJob;
  SideJob _inventoryJob;
};

}  // namespace Vorl::Config
