/*
 * Gives the advert records declared in the header their mapping through VORL_RECORD_IMPL.
 */
#include "data/config/AdvertRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(AppodealConfig, Intervals, InterstitialConfig, AdsConfig, AdRewardConfig)

}  // namespace Vorl::Config
