#pragma once
// The season pass's text bubble with an optional picture beside the text (the inventory's, for a
// prize kept there).

#include <functional>

#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {

class VorlPassPopupWithTextAndIcon : public Widgets::PopupWithText, public virtual UI::DeclaredParts {
 public:
  void Show(engine::Rect rect, const engine::Markup& text, bool showImage, bool showTop, std::function<void()> onHide);
  bool imageShown() const;

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _image);
};

}  // namespace Vorl
