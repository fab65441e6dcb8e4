/*
 * Supplies the mapping implementation for the twelve records listed below; a listed name must
 * match its declared type.
 */
#include "net/records/ExperimentRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(ExperimentConfig, WardData, ToneSetting, ConstitutionSetting, AboutSettings, FactItem, FactsSettings,
                 ExtendedProfileConfig, FollowersConfig, FreeMentorsConfig, EntertainersConfig, DatingRoutesProgressBar)

}  // namespace Vorl::Config
