#pragma once
// What a dialog that reveals album stickers itself asks of the in-game sticker flights: hold them
// while it reveals, and let the stickers it showed not fly in again. The in-game notification
// controller answers it; the composition root hands it over in the dialogs' collaborator record.

#include <cstdint>

namespace Vorl::UI {

class IStickerFlights {
 public:
  virtual void SetStickersAnimationsPaused(bool paused) = 0;
  virtual bool stickersAnimationsPausedNow() const = 0;
  virtual void PreventStickerAnimation(int32_t id) = 0;

 protected:
  ~IStickerFlights() = default;
};

}  // namespace Vorl::UI
