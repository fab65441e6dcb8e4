/*
 * Instantiates the record mappings for the sales block, the coins-bonus promotion and the sale
 * slides.
 */
#include "net/records/SalesConfigRecords.h"

#include "core/mapping/RecordImpl.h"
#include "net/records/ModulesInventoryEventsRecords.h"

namespace Vorl::Config {

// Each type here has its VORL_RECORD in the header; nested types come before their holders.
VORL_RECORD_IMPL(CoinsSale, CoinsXNSale, StickersSale, MagicVorl::MagicVorlPackData, MagicVorl, PercentSaleEvent,
                 SalesConfig, CoinBonusSale::Promo::Bonuses::Frame, CoinBonusSale::Promo::Bonuses::Hat,
                 CoinBonusSale::Promo::Bonuses::Icon, CoinBonusSale::Promo::Bonuses, CoinBonusSale::Promo::Offset,
                 CoinBonusSale::Promo, CoinBonusSale, SaleSlide, SaleSlidesConfig)

}  // namespace Vorl::Config
