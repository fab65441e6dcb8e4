/*
 * Finds an ease by searching a fixed table of names, where a name's position is the value it
 * stands for.
 */
#include "engine/ui/EaseNames.h"

#include <iterator>

namespace engine {

std::optional<Ease> EaseNamed(const std::string& name) {
  // In the enumeration's order.
  static const char* const kNames[] = {"Linear",     "InSine",     "OutSine",     "InOutSine",    "InQuad",   "OutQuad",
                                       "InOutQuad",  "InCubic",    "OutCubic",    "InOutCubic",   "InQuart",  "OutQuart",
                                       "InOutQuart", "InQuint",    "OutQuint",    "InOutQuint",   "InExpo",   "OutExpo",
                                       "InOutExpo",  "InCirc",     "OutCirc",     "InOutCirc",    "InBack",   "OutBack",
                                       "InOutBack",  "InElastic",  "OutElastic",  "InOutElastic", "InBounce", "OutBounce",
                                       "InOutBounce"};
  // The index becomes the result, so a name out of place would return the wrong ease: "OutSine" at
  // index 2 returns the ease of value 2. Case must match.
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (name == kNames[i]) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace engine
