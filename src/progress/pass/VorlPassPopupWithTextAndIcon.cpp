#include "progress/pass/VorlPassPopupWithTextAndIcon.h"

#include "engine/ui/Prefab.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

void VorlPassPopupWithTextAndIcon::OnCreated() {
  PopupWithText::OnCreated();
  Widgets::BindPart(_image, sceneObject(), "_image");
}

void VorlPassPopupWithTextAndIcon::Show(engine::Rect rect, const engine::Markup& text, bool showImage, bool showTop,
                                        std::function<void()> onHide) {
  Widgets::BindPart(_image, sceneObject(), "_image");
  if (_image) _image->SetActive(showImage);
  sceneObject()->SetActive(true);
  PopupWithText::Show(rect, text, showTop, false, std::move(onHide));
}

bool VorlPassPopupWithTextAndIcon::imageShown() const { return _image && _image->isActive(); }

[[maybe_unused]] const bool kVorlPassPopupWithTextAndIconRegistered = [] {
  engine::ComponentRegistry::Register<VorlPassPopupWithTextAndIcon>("VorlPassPopupWithTextAndIcon");
  return true;
}();

}  // namespace Vorl
