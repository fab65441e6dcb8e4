#pragma once
// Image addresses that differ by screen density.

#include <string>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// One image address per density bucket; there is no key for 1x (it uses mdpi).
struct ImageUrl {
  std::string x2;
  std::string x3;
  std::string ldpi;
  std::string mdpi;
  std::string hdpi;
  std::string xhdpi;
  std::string xxhdpi;
  std::string xxxhdpi;
};
VORL_RECORD(ImageUrl, VORL_FIELD_AS(x2, "2x"), VORL_FIELD_AS(x3, "3x"), VORL_FIELD(ldpi), VORL_FIELD(mdpi),
            VORL_FIELD(hdpi), VORL_FIELD(xhdpi), VORL_FIELD(xxhdpi), VORL_FIELD(xxxhdpi))

}  // namespace Vorl::Config
