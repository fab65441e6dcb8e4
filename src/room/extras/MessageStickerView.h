#pragma once
// A sticker's picture as other screens embed it: the full or the preview picture, dimmed while the
// player does not own the sticker, pressed to report its id.

#include <cstdint>
#include <functional>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/effects/StickerPicture.h"

namespace engine {
class Button;
}
class RemoteRawImage;

namespace Vorl {

class MessageStickerView : public Widgets::StickerPicture, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_image" (a remote picture); the root's Button when it has one.
  bool _isPreview = false;

  // Without the catalogue at hand the full picture comes from the configuration's current record.
  void Initialize(const UI::IMessageStickers* stickers, int32_t stickerId, std::function<void(int32_t)> onPressed,
                  bool isAvailable) override;
  void OnPressed();
  int32_t stickerId() const { return _stickerId; }
  bool isAvailable() const { return _isAvailable; }
  RemoteRawImage* image() const { return _image; }

 private:
  void Bind();
  bool _bound = false;
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _image);
  engine::Button* _button = nullptr;
  bool _isAvailable = false;
  int32_t _stickerId = 0;
  std::function<void(int32_t)> _onPressed;
};

}  // namespace Vorl
