/*
 * Dresses a sample avatar, name and chat message to show what a benefit looks like. The Show...
 * calls run Clear, then Initialize, then the setter for one form, so nothing of the previous form
 * is left; the Set... calls used alone add to whatever is already on display. Parts are optional
 * and checked before use, so a template without one simply shows less. Clear, Initialize and the
 * Set... calls for name, message and frame bind first, so they do not depend on OnCreated having
 * run.
 */
#include "ui/widgets/ColoredBenefitPreviewBlock.h"

#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/ChatMessageFrameView.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/widgets/player/PlayerNames.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

// The header only forward-declares these three types, so their bindings stand here, where the full
// definitions are included.
VORL_PART_BINDING(Chat::ChatMessageFrameView);
VORL_PART_BINDING(Widgets::NameWithColor);
VORL_PART_BINDING(Widgets::PlayerAvatar);

void ColoredBenefitPreviewBlock::OnCreated() { Bind(); }

void ColoredBenefitPreviewBlock::Bind() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // The parts are looked up on every call, but the colour below is read only once. Reading it
  // again after the bubble had been tinted would make the tint the default that Clear restores.
  if (_bound) return;
  // The bubble's colour as the template has it, given back by Clear.
  if (_messageBack) _defaultColor = _messageBack->color();
  _bound = true;
}

// Read from the scene object instead of a separate flag, so it follows the part itself; without
// the part the answer is false.
bool ColoredBenefitPreviewBlock::messageShown() const { return _messageGradient && _messageGradient->sceneObject()->isActive(); }

void ColoredBenefitPreviewBlock::Clear() {
  Bind();
  if (_name) _name->Reset();
  if (_messageBack) _messageBack->SetColor(_defaultColor);
  // The sample message is the template's own text: only its colour changes.
  if (_messageGradient) {
    _messageGradient->SetColoredName(nullptr);
    _messageGradient->sceneObject()->SetActive(false);
  }
  if (_messageFrame) _messageFrame->SetActive(false);
  if (_chatMessageFrameView) _chatMessageFrameView->sceneObject()->SetActive(false);
  _frameId.clear();
}

// With no current player the name becomes an empty string, so the template's placeholder does not
// stay on show.
void ColoredBenefitPreviewBlock::SetOwnName() {
  PlayerStats* stats = PlayerStats::Current();
  if (_name) _name->SetName(stats ? stats->profile().firstName : std::string());
}

void ColoredBenefitPreviewBlock::Initialize(const std::shared_ptr<UserPhoto>& photo) {
  Bind();
  if (_avatar) {
    // A null photo resets the avatar, so a picture from an earlier call does not remain.
    if (photo) _avatar->LoadAvatar(photo, false);
    else _avatar->Reset();
  }
  SetOwnName();
}

void ColoredBenefitPreviewBlock::SetColoredName(const std::shared_ptr<ColorGradient>& gradient) {
  Bind();
  // Sets the name text again, so this call also works without Initialize before it.
  SetOwnName();
  if (_name) _name->SetColoredName(gradient);
}

void ColoredBenefitPreviewBlock::SetColoredMessage(const std::shared_ptr<ColorGradient>& color,
                                                   const std::shared_ptr<ColorGradient>& gradient) {
  Bind();
  if (_messageGradient) {
    _messageGradient->sceneObject()->SetActive(true);
    _messageGradient->SetColoredName(color);
  }
  // The name is recoloured along with the message: a null gradient is passed on to it and does not
  // mean "leave the name as it is".
  SetColoredName(gradient);
}

// An empty id turns _messageFrame off, while the frame view is still activated and receives the
// empty id.
void ColoredBenefitPreviewBlock::SetMessageFrame(const std::string& id, Gender gender) {
  Bind();
  _frameId = id;
  if (_messageFrame) _messageFrame->SetActive(!id.empty());
  if (_chatMessageFrameView) {
    _chatMessageFrameView->sceneObject()->SetActive(true);
    _chatMessageFrameView->UpdateFrame(id, gender, false);
  }
  // Clear hides the sample message, so it has to be shown again for the frame to have something to
  // surround. Its colour is not touched here.
  if (_messageGradient) _messageGradient->sceneObject()->SetActive(true);
}

void ColoredBenefitPreviewBlock::SetActive(bool active) { sceneObject()->SetActive(active); }

void ColoredBenefitPreviewBlock::ShowColoredName(const std::shared_ptr<UserPhoto>& photo, const std::shared_ptr<ColorGradient>& nameColor) {
  Clear();
  Initialize(photo);
  SetColoredName(nameColor);
}

void ColoredBenefitPreviewBlock::ShowColoredMessage(const std::shared_ptr<UserPhoto>& photo,
                                                    const std::shared_ptr<ColorGradient>& messageColor,
                                                    const std::shared_ptr<ColorGradient>& nameColor) {
  Clear();
  Initialize(photo);
  SetColoredMessage(messageColor, nameColor);
}

void ColoredBenefitPreviewBlock::ShowMessageFrame(const std::shared_ptr<UserPhoto>& photo,
                                                  const std::shared_ptr<ColorGradient>& nameColor, const std::string& frameId,
                                                  Gender gender) {
  Clear();
  Initialize(photo);
  SetColoredName(nameColor);
  SetMessageFrame(frameId, gender);
}

}  // namespace Vorl

namespace {
// The bool exists so that the lambda runs during static initialisation and registers the component
// under its name.
[[maybe_unused]] const bool kColoredBenefitPreviewBlockRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ColoredBenefitPreviewBlock>("ColoredBenefitPreviewBlock");
  return true;
}();
}  // namespace
