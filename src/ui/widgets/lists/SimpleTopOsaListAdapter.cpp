/*
 * Fills one row of a players' top from its record and reports a press with that same record.
 * Initialize binds the parts itself, so it works before or after OnCreated, and can be called
 * again to show another record.
 */
#include "ui/widgets/lists/SimpleTopOsaListAdapter.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Vorl::Widgets::PlayerAvatar);

namespace Vorl::Widgets {

void SimpleTopUserSlot::Bind() {
  // A row may be bound before its own parts were made.
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (!_button) _button = root->FindComponent<engine::Button>();
}

void SimpleTopUserSlot::Initialize(const ZivEriDuvu& data, std::function<void(const ZivEriDuvu&)> itemPressed) {
  Bind();
  if (_place) _place->SetText(std::to_string(data.place));
  // An entry without a profile gets an empty name, which clears the name of a record shown
  // earlier.
  if (_name) _name->SetText(data.profile ? data.profile->firstName : std::string());
  if (_points) _points->SetText(std::to_string(data.points));
  if (_avatar && data.profile) _avatar->LoadAvatar(data.profile->photo, false);
  if (!_button) return;
  // Without this, a row filled twice would also report its earlier record. It drops listeners
  // added by others too.
  _button->onClick.RemoveAllListeners();
  // The record is captured by value, so the press does not depend on the caller's reference
  // staying valid.
  _button->onClick.AddListener([data, itemPressed = std::move(itemPressed)] {
    if (itemPressed) itemPressed(data);
  });
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kSimpleTopRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::SimpleTopUserSlot>("SimpleTopUserSlot");
  engine::ComponentRegistry::Register<Vorl::Widgets::SimpleTopOsaListAdapter>("SimpleTopOsaListAdapter");
  return true;
}();
}  // namespace
