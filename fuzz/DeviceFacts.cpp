// The fuzz targets link the record sources without the engine (and so without Qt). The two device
// facts those sources ask for, the bundle name for request headers and the screen's resolution name
// for image addresses, answer fixed values here; no reader's result depends on them.
#include "core/utils/common/AppUtils.h"
#include "core/utils/common/Resolution.h"

namespace Vorl::Utils {

std::string AppUtils::bundleName() { return "vorlroom.fuzz"; }
std::string Resolution::currentName() { return "hdpi"; }

}  // namespace Vorl::Utils
