#pragma once
// A sticker's picture as a dialog fills it from its template: the sticker of that id, dimmed
// while the player does not own it. The stickers' own view is one.

#include <cstdint>
#include <functional>

#include "engine/loop/Scene.h"

namespace Vorl::UI {
class IMessageStickers;
}

namespace Vorl::Widgets {

class StickerPicture : public engine::Component {
 public:
  // Without the catalogue the full picture comes from the configuration's current record.
  virtual void Initialize(const UI::IMessageStickers* stickers, int32_t stickerId, std::function<void(int32_t)> onPressed,
                          bool isAvailable) = 0;
};

}  // namespace Vorl::Widgets
