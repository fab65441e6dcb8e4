/*
 * Small helpers for layout and pictures: one hides an element and frees its room, one sizes an
 * element for its sprite, and one plays a list of sprites in a loop. The loop is a routine tied to
 * visibility, started when the component is shown and stopped when it is hidden.
 */
#include "ui/widgets/player/LayoutAids.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::Widgets {

void LayoutCanvasGroup::Parts() {
  if (!_canvasGroup) _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
  if (!_layoutElement) _layoutElement = sceneObject()->FindComponent<engine::LayoutElement>();
}

void LayoutCanvasGroup::Show() {
  Parts();
  if (_canvasGroup) _canvasGroup->SetAlpha(1);
  if (_layoutElement) _layoutElement->SetIgnoreLayout(false);
}

// The object stays active: it turns transparent and the layout skips it. Show must undo both, or
// the element would come back without its room or unseen.
void LayoutCanvasGroup::Hide() {
  Parts();
  if (_canvasGroup) _canvasGroup->SetAlpha(0);
  if (_layoutElement) _layoutElement->SetIgnoreLayout(true);
}

void ImageExLayoutElement::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_layoutElement) _layoutElement = sceneObject()->FindComponent<engine::LayoutElement>();
}

void ImageExLayoutElement::Initialize(const std::string& sprite, engine::Vector2 imageSize) {
  if (_layoutElement) {
    _layoutElement->SetPreferredWidth(imageSize.x);
    _layoutElement->SetPreferredHeight(imageSize.y);
  }
  if (_imageEx) _imageEx->SetSprite(sprite);
}

void ImageExLayoutElement::SetActive(bool active) { sceneObject()->SetActive(active); }

void SpriteAnimatorImageEx::OnCreated() {
  _targetImage = sceneObject()->FindComponent<engine::Image>();
  // A prefab lists the pictures in the item's `sprites` ("emoji:🌕,emoji:🌖").
  if (_sprites.empty())
    if (auto list = engine::TemplateValue(sceneObject(), "sprites"))
      for (size_t at = 0; at <= list->size();) {
        // When no comma is left, find gives npos and min cuts it to the text's length. For "a,,b"
        // the pieces are "a", an empty one that is skipped, and "b"; then `at` is 5, past the size
        // of 4, and the loop ends.
        const size_t end = std::min(list->find(',', at), list->size());
        if (end > at) _sprites.push_back(list->substr(at, end - at));
        at = end + 1;
      }
}

void SpriteAnimatorImageEx::OnShown() {
  // Stops an earlier run first, so two loops do not change the same picture in turn.
  StopRoutine(_animation);
  _animation = StartRoutine(Animate());
}

void SpriteAnimatorImageEx::OnHidden() { StopRoutine(_animation); }

engine::Routine SpriteAnimatorImageEx::Animate() {
  // The check for an empty list also keeps the remainder below from dividing by zero.
  if (_sprites.empty() || !_targetImage) co_return;
  // Has no end of its own and runs until StopRoutine. With three sprites the index goes 0, 1, 2,
  // 0.
  for (size_t index = 0;; index = (index + 1) % _sprites.size()) {
    _targetImage->SetSprite(_sprites[index]);
    co_await engine::WaitSeconds(_interval);
  }
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kLayoutAidsRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<LayoutCanvasGroup>("LayoutCanvasGroup");
  engine::ComponentRegistry::Register<ImageExLayoutElement>("ImageExLayoutElement");
  engine::ComponentRegistry::Register<SpriteAnimatorImageEx>("SpriteAnimatorImageEx");
  return true;
}();
}  // namespace
