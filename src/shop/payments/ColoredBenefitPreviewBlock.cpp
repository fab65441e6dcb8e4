/*
 * Previews a bought look on the player's own avatar and name. Each public show call goes through
 * ShowOwn, which clears the block first, so nothing of an earlier preview stays on, and then adds
 * its own message colour or frame. The parts are optional, and a missing one is skipped.
 */
#include "shop/payments/ColoredBenefitPreviewBlock.h"

#include "data/player/PlayerStats.h"
#include "data/player/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/widgets/player/PlayerNames.h"

namespace Vorl {

void ColoredBenefitPreviewBlock::OnCreated() { Bind(); }

void ColoredBenefitPreviewBlock::Bind() {
  engine::TemplateParts parts(sceneObject());
  parts.BindOptional(_avatar, "_avatar");
  parts.BindOptional(_name, "_name");
  parts.BindOptional(_message, "_message");
  parts.BindOptional(_messageFrame, "_messageFrame");
}

bool ColoredBenefitPreviewBlock::messageShown() const { return _message && _message->sceneObject()->isActive(); }

// Binds again before resetting, so the parts are looked up afresh at each preview.
void ColoredBenefitPreviewBlock::Clear() {
  Bind();
  if (_avatar) _avatar->Reset();
  if (_name) _name->Reset();
  // The sample message is the prefab's own text: only its colour changes.
  if (_message) {
    _message->SetColoredName(nullptr);
    _message->sceneObject()->SetActive(false);
  }
  if (_messageFrame) _messageFrame->SetActive(false);
  _frameId.clear();
}

// Common base of the previews: message and frame end up hidden, and the callers switch on what
// they need afterwards.
void ColoredBenefitPreviewBlock::ShowOwn(const std::shared_ptr<UserPhoto>& photo, const std::shared_ptr<ColorGradient>& nameColor) {
  Clear();
  if (_avatar) {
    if (photo) _avatar->LoadAvatar(photo, false);
    else _avatar->Reset();
  }
  PlayerStats* stats = PlayerStats::Current();
  if (_name) {
    // Without a current player the name is set empty.
    _name->SetName(stats ? stats->profile().firstName : std::string());
    _name->SetColoredName(nameColor);
  }
}

void ColoredBenefitPreviewBlock::ShowColoredName(const std::shared_ptr<UserPhoto>& photo, const std::shared_ptr<ColorGradient>& nameColor) {
  ShowOwn(photo, nameColor);
}

void ColoredBenefitPreviewBlock::ShowColoredMessage(const std::shared_ptr<UserPhoto>& photo,
                                                    const std::shared_ptr<ColorGradient>& messageColor,
                                                    const std::shared_ptr<ColorGradient>& nameColor) {
  ShowOwn(photo, nameColor);
  if (!_message) return;
  _message->sceneObject()->SetActive(true);
  _message->SetColoredName(messageColor);
}

void ColoredBenefitPreviewBlock::ShowMessageFrame(const std::shared_ptr<UserPhoto>& photo,
                                                  const std::shared_ptr<ColorGradient>& nameColor, const std::string& frameId,
                                                  Gender gender) {
  (void)gender;
  // Has to run before the id is stored, since the clearing inside it empties _frameId.
  ShowOwn(photo, nameColor);
  _frameId = frameId;
  // An empty id leaves the frame object hidden, while the message below still shows, uncoloured.
  if (_messageFrame) _messageFrame->SetActive(!frameId.empty());
  if (!_message) return;
  _message->sceneObject()->SetActive(true);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kColoredBenefitPreviewBlockRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ColoredBenefitPreviewBlock>("ColoredBenefitPreviewBlock");
  return true;
}();
}  // namespace
