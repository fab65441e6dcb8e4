/*
 * Shows an emoticon's picture with its lock mark and passes presses to the owner. OnCreated binds
 * the parts and the button once; Init can then be called again, each call replacing the id,
 * availability, callback and picture.
 */
#include "ui/widgets/effects/EmoticonPreview.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(RemoteRawImage);

namespace Vorl::Widgets {

void EmoticonPreview::OnCreated() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (auto* button = root->FindComponent<engine::Button>()) {
    auto self = weak<EmoticonPreview>();
    button->onClick.AddListener([self] {
      if (auto* v = self.get()) v->OnButtonPressed();
    });
  }
}

void EmoticonPreview::Init(int id, const std::string& url, bool isAvailable, std::function<void(int, bool)> onButtonPressed) {
  _id = id;
  _isAvailable = isAvailable;
  _onButtonPressed = std::move(onButtonPressed);
  // An available emoticon is loaded with alpha 1.0 and a locked one with 0.5.
  if (_image) _image->Load(url, 0.3f, nullptr, nullptr, isAvailable ? 1.0f : 0.5f);
  if (_lockedIcon) _lockedIcon->SetActive(!isAvailable);
}

void EmoticonPreview::OnButtonPressed() {
  // A locked emoticon is reported too, and the callback tells it apart by the second argument.
  if (_onButtonPressed) _onButtonPressed(_id, _isAvailable);
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kEmoticonPreviewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::EmoticonPreview>("EmoticonPreview");
  return true;
}();
}  // namespace
