#include "progress/events/PrizesPanel.h"

#include "engine/ui/Prefab.h"
#include "net/records/RewardRecords.h"
#include "ui/widgets/ProductViews.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

void PrizesPanel::OnCreated() { Bind(); }

void PrizesPanel::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_productPrefab) _productPrefab = engine::TemplateParts(sceneObject()).GetTemplate("_productPrefab");
}

void PrizesPanel::Initialize(const PrizesBasic* prizes) {
  Bind();
  // The last fill's views go first: a second fill must not show its bundle twice.
  // They go at the frame's end: switched off now, they take no place in the row meanwhile.
  for (engine::SceneObject* view : _productViews) {
    view->SetActive(false);
    engine::SceneObject::Destroy(view);
  }
  _productViews.clear();
  if (!prizes || !_productPrefab || !_productContent) return;
  for (const ProductBasic& product : prizes->products) {
    engine::SceneObject* made = engine::Instantiate(_productPrefab, _productContent);
    auto* view = made ? made->FindComponent<UI::ProductViewAdditionalImage>() : nullptr;
    if (!view) break;
    made->SetActive(true);
    view->Initialize(product);
    _productViews.push_back(made);
  }
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kPrizesPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PrizesPanel>("PrizesPanel");
  return true;
}();
}  // namespace
