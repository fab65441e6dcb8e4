#include "shop/payments/LoopBenefitView.h"

#include "engine/ui/Prefab.h"
#include "net/records/ProfileConfigRecords.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);

void LoopBenefitView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void LoopBenefitView::Initialize(const LoopBenefitData& data, std::function<void(const LoopBenefitData&)>) {
  // A list row's inner parts may arrive after the row woke.
  OnCreated();
  if (_label) _label->SetText(data.text);
  // A kind without an icon keeps the row's own picture.
  if (const std::string* icon = _icon && _iconData ? _iconData->GetIcon(static_cast<BenefitType>(data.id)) : nullptr)
    _icon->SetSprite(*icon);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kLoopBenefitViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::LoopBenefitView>("LoopBenefitView");
  return true;
}();
}  // namespace
