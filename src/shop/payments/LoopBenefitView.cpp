#include "shop/payments/LoopBenefitView.h"

#include "engine/ui/Prefab.h"
#include "net/records/ProfileConfigRecords.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

void LoopBenefitView::OnCreated() {
  Widgets::BindPart(_label, sceneObject(), "_label");
  Widgets::BindPart(_icon, sceneObject(), "_icon");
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
