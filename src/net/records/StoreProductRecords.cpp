/*
 * Supplies the mapping code for the store records and swaps pack lists that other holders may
 * share.
 */
#include "net/records/StoreProductRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(SaleBonusProduct, SaleBonus, ProductsPack, Product, VipPacksInfo, VorlPassLevelsPackInfo,
                 VorlPassPremiumPackInfo, VorlPassLevelProduct, VorlPassPremiumProduct, RestrictionPackInfo,
                 RestrictionProduct, ProductsIaps, RegionPurchaseComission, PurchaseComissions, RarityConfig,
                 WheelSector, WheelProductPack, WheelProduct, PrivacyProduct, PrivacyStoreConfig)

void Product::SetPacks(std::shared_ptr<std::vector<ProductsPack>> newPacks) {
  // Clears in place, so other holders of the old vector see it empty; after the move it would be
  // out of reach.
  if (packs) packs->clear();
  packs = std::move(newPacks);
}

void VorlPassLevelProduct::SetPacks(std::shared_ptr<std::vector<VorlPassLevelsPackInfo>> newPacks) {
  // The list already held must not be passed again: it would come back empty.
  if (packs) packs->clear();
  packs = std::move(newPacks);
}

}  // namespace Vorl::Config
