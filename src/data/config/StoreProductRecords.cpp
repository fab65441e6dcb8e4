/*
 * Emits the mapping definitions for the store records, from products and packs to purchase
 * commissions and the wheel; a record missing from the list has none here.
 */
#include "data/config/StoreProductRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(SaleBonusProduct, SaleBonus, ProductsPack, Product, VipPacksInfo, VorlPassLevelsPackInfo,
                 VorlPassPremiumPackInfo, VorlPassLevelProduct, VorlPassPremiumProduct, RestrictionPackInfo,
                 RestrictionProduct, ProductsIaps, RegionPurchaseComission, PurchaseComissions, RarityConfig,
                 WheelSector, WheelProductPack, WheelProduct)

}  // namespace Vorl::Config
