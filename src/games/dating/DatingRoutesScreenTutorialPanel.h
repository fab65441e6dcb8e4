#pragma once
// The routes screen's tutorial as shown: a hint that stays over the control it explains, and the
// shade over the screen with its hole cut at that control, which stays visible and takes its tap
// through the hole while the shade stops every other tap.

#include <string>

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Vorl {

namespace Widgets {
class PopupWithText;
class TutorialShadowHole;
}  // namespace Widgets

class DatingRoutesScreenTutorialPanel {
 public:
  struct Parts {
    Widgets::PopupWithText* hint = nullptr;
    Widgets::TutorialShadowHole* hole = nullptr;
    // The screen the hole's rectangle is measured in.
    engine::SceneObject* screen = nullptr;
  };
  void Bind(const Parts& parts) { _parts = parts; }
  // The hint over `hintRect`'s place on the screen and the hole cut there; nothing without a rectangle.
  void SetTutorialPanel(const std::string& hintText, engine::RectTransform* hintRect);
  void Hide();
  bool shown() const { return _shown; }

 private:
  Parts _parts;
  bool _shown = false;
};

}  // namespace Vorl
