/*
 * Looks up the badge's template parts and picture name once, at the first use, and then writes
 * each number of points into them.
 */
#include "room/extras/ShopPointsWidget.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);

namespace Vorl {

namespace {
[[maybe_unused]] const bool kShopPointsWidgetRegistered = [] {
  engine::ComponentRegistry::Register<ShopPointsWidget>("ShopPointsWidget");
  return true;
}();
}  // namespace

void ShopPointsWidget::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // An absent or empty value leaves the default picture name from the header in place.
  if (auto sprite = engine::TemplateValue(sceneObject(), "pointsSprite"); sprite && !sprite->empty()) _pointsSprite = *sprite;
}

void ShopPointsWidget::Show(int64_t points) {
  Bind();
  if (_icon) _icon->SetSprite(_pointsSprite);
  if (_caption) _caption->SetText("+" + std::to_string(points));
}

}  // namespace Vorl
