/*
 * Extends the base text bubble with a picture beside the text. Show rebinds the parts, sets the
 * picture's visibility and activates the object, then leaves placement, text and the hide callback
 * to the base class.
 */
#include "progress/pass/VorlPassPopupWithTextAndIcon.h"

#include "engine/ui/Prefab.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

void VorlPassPopupWithTextAndIcon::OnCreated() {
  PopupWithText::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void VorlPassPopupWithTextAndIcon::Show(engine::Rect rect, const engine::Markup& text, bool showImage, bool showTop,
                                        std::function<void()> onHide) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_image) _image->SetActive(showImage);
  sceneObject()->SetActive(true);
  // Passes a fixed false after showTop, so callers cannot choose that option here.
  PopupWithText::Show(rect, text, showTop, false, std::move(onHide));
}

bool VorlPassPopupWithTextAndIcon::imageShown() const { return _image && _image->isActive(); }

[[maybe_unused]] const bool kVorlPassPopupWithTextAndIconRegistered = [] {
  engine::ComponentRegistry::Register<VorlPassPopupWithTextAndIcon>("VorlPassPopupWithTextAndIcon");
  return true;
}();

}  // namespace Vorl
