/*
 * Supplies the implementation side of the offer records, along with the two methods too long for
 * the header. One passes over effect offers, the other fills in an image address.
 */
#include "data/config/OffersConfigRecords.h"

#include "core/mapping/RecordImpl.h"
#include "core/utils/common/Resolution.h"
#include "data/config/TemplateText.h"

namespace Vorl::Config {

// Names each record that the header declares with VORL_RECORD; a new one there belongs in this
// list too.
VORL_RECORD_IMPL(RichEffectsOfferData, RichEffectsRealOffersConfig, RichEffectsConfig, TripleOfferItem, TripleOfferConfig,
                 ValueOfferContent, ValueOffer, ValueOffersRewardIncreaseInfo, ValueOffersPointsWellInfo,
                 ValueOffersSpecialProductsParameters, ValueOffersConfig, RetroLootBoxProbability, RetroStoreLootBox,
                 RetroStoreConfig, RewardedVideoConfig, RobberConfig)

void RichEffectsRealOffersConfig::CheckOffersDataTypes() {
  // Offers without an effects list are passed over.
  for (auto& offer : offersData)
    if (offer.effects) offer.effects->CheckTypes();
}

std::string TripleOfferConfig::GetImageUrl(const std::string& id) const {
  if (urlTemplate.empty()) return {};
  // The name goes in last, so a "{resolution}" inside an id is not expanded: "{resolution}/{name}"
  // at density "hdpi" with id "a" gives "hdpi/a".
  return FillTemplate(FillTemplate(urlTemplate, "{resolution}", Utils::Resolution::currentName()), "{name}", id);
}

}  // namespace Vorl::Config
