#pragma once
#include "core/utils/common/SingletonComponent.h"

namespace engine {
class RectTransform;
}

namespace Vorl::Offers {

// The timed offers of the lobby.
class OffersController : public Merovint::Utils::SingletonComponent<OffersController> {
 public:
  // Where closing offer dialogs fly to (the offers button); none when it is not on display.
  engine::RectTransform* customAnimationTransform = nullptr;
};

}  // namespace Vorl::Offers
