/*
 * Expands the record implementation macro for ImageUrl, which the header declares.
 */
#include "data/config/PathTemplateRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(ImageUrl)

}  // namespace Vorl::Config
