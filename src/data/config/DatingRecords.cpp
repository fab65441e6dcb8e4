/*
 * Maps the partner task only; the header's raw record and its line parameters are not listed here.
 */
#include "data/config/DatingRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(DatingRoutesOnboardingPartnerTask)

}  // namespace Vorl::Config
