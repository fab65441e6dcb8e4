/*
 * Keeps the logger and the preference store out of the header's templates.
 */
#include "core/utils/common/ExtensionsCollections.h"

#include <limits>

#include "core/utils/log/Logg.h"
#include "engine/device/Preferences.h"

namespace Vorl::Utils::Extensions {

void LogWarningLine(const std::string& line) { Logg::LogWarning(line); }

void IncrementPrefs(const std::string& key, int value) {
  // Adding in 64 bits avoids int overflow: 2147483647 + 1 becomes 2147483648, which the clamp
  // brings back to 2147483647.
  const int64_t sum = int64_t{engine::Preferences::GetInt(key, 0)} + value;
  engine::Preferences::SetInt(key, static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(),
                                                                        std::numeric_limits<int>::max())));
}

}  // namespace Vorl::Utils::Extensions
