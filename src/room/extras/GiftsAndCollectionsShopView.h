#pragma once
// Holds only what the gift flights ask of it so far: the event raised when the shop hides.

#include "core/reactive/Event.h"
#include "engine/loop/Scene.h"

namespace Vorl {

class GiftsAndCollectionsShopView : public engine::Component {
 public:
  Utils::Event<> onHide;
};

}  // namespace Vorl
