#pragma once
#include <string>

#include "core/mapping/RecordMapping.h"

namespace Vorl {

// Colours of a name or of chat messages: a vertical pair, a horizontal pair or neither. A profile
// record (net/records/ProfileSubRecords.h); its readers are instantiated with that group's.
struct ColorGradient {
  std::string topColorCode;
  std::string bottomColorCode;
  std::string leftColorCode;
  std::string rightColorCode;

  bool IsVertical() const { return !topColorCode.empty() && !bottomColorCode.empty(); }
  bool IsHorizontal() const { return !leftColorCode.empty() && !rightColorCode.empty(); }
  bool IsEmpty() const { return !IsVertical() && !IsHorizontal(); }
};
VORL_RECORD(ColorGradient, VORL_FIELD(topColorCode), VORL_FIELD(bottomColorCode), VORL_FIELD(leftColorCode),
            VORL_FIELD(rightColorCode))

}  // namespace Vorl
