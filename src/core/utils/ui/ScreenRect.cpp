/*
 * Supplies the rectangle that stands for the screen, with the canvas as fallback.
 */
#include "core/utils/ui/ScreenRect.h"

#include "engine/ui/RectTransform.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Ui.h"

namespace Merovint::Utils::UI {

engine::RectTransform* ScreenRect::rectTransform() {
  // A failed lookup isn't remembered: the next call tries again.
  if (!_rectTransform) _rectTransform = engine::RectTransform::Of(sceneObject());
  return _rectTransform;
}

engine::RectTransform* ScreenRect::screenRectTransform() {
  // The scene is searched only while no instance is registered.
  ScreenRect* screen = hasInstance() ? instance() : engine::Scene::FindFirstOfType<ScreenRect>();
  if (screen && screen->rectTransform()) return screen->rectTransform();
  return engine::RectTransform::Of(engine::Ui::canvas());
}

}  // namespace Merovint::Utils::UI
