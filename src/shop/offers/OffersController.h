#pragma once
#include <cstddef>
#include <cstdint>

#include "core/utils/common/SingletonComponent.h"
#include "core/utils/text/DateTime.h"

namespace engine {
class RectTransform;
}

namespace Vorl::Offers {

// The timed offers of the lobby.
class OffersController : public Merovint::Utils::SingletonComponent<OffersController> {
 public:
  // Where closing offer dialogs fly to (the offers button); none when it is not on display.
  engine::RectTransform* customAnimationTransform = nullptr;

  // Every options load starts it afresh.
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // Some timed offer is active, and the seconds to the nearest offer's end.
  bool isActive = false;
  int64_t secondsToNearestEnd = 0;
  // The local clock's now plus the seconds to the nearest offer's end.
  Vorl::Utils::DateTime GetNearestEndTime() const { return Vorl::Utils::DateTime::Now().AddSeconds(secondsToNearestEnd); }

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;
};

}  // namespace Vorl::Offers
