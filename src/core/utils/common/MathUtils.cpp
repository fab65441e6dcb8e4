/*
 * Gives the Combinations template its error logging without including Logg in the header.
 */
#include "core/utils/common/MathUtils.h"

#include "core/utils/log/Logg.h"

namespace Vorl {

void MathUtils::LogEmptyEnumerator() {
  Logg::LogError("Trying to enumerate all combinations, but one of the enumerators is empty");
}

}  // namespace Vorl
