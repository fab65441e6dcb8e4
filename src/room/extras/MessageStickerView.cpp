/*
 * Loads a sticker's picture by id at full or reduced opacity and passes presses on with that id.
 * Initialize binds the template parts on first use, so it can be called again to show another
 * sticker.
 */
#include "room/extras/MessageStickerView.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "room/extras/MessageStickersController.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);

namespace Vorl {

namespace {
[[maybe_unused]] const bool kMessageStickerViewRegistered = [] {
  engine::ComponentRegistry::Register<MessageStickerView>("MessageStickerView");
  return true;
}();
// An owned sticker shows in full, one still to be won faded.
constexpr float kOwnedAlpha = 1.0f;
constexpr float kLockedAlpha = 0.4f;
constexpr float kFadeIn = 0.1f;
}  // namespace

void MessageStickerView::Bind() {
  // Binding once matters for the listener below: a second one would report each press twice.
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _button = sceneObject()->FindComponent<engine::Button>();
  if (_button) _button->onClick.AddListener([this] { OnPressed(); });
}

void MessageStickerView::Initialize(const UI::IMessageStickers* stickers, int32_t stickerId,
                                    std::function<void(int32_t)> onPressed, bool isAvailable) {
  Bind();
  _stickerId = stickerId;
  _onPressed = std::move(onPressed);
  _isAvailable = isAvailable;
  // _isPreview is read here, so it must be set before Initialize; without a catalogue it has no
  // effect.
  const std::string url = !stickers ? MessageStickersController::GetStickerImageUrl(std::to_string(stickerId))
                          : _isPreview ? stickers->GetStickerPreviewImageUrl(stickerId)
                                       : stickers->GetStickerImageUrl(stickerId);
  if (_image && !url.empty()) _image->Load(url, kFadeIn, {}, {}, isAvailable ? kOwnedAlpha : kLockedAlpha);
}

void MessageStickerView::OnPressed() {
  // The id is read at press time, so a reused view reports its current sticker, locked or not.
  if (_onPressed) _onPressed(_stickerId);
}

}  // namespace Vorl
