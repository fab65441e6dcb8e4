/*
 * Binds the date label when the widget is created and fills it from each record the list hands
 * over.
 */
#include "social/messages/CrossDateWidget.h"

#include "engine/ui/Prefab.h"
#include "social/messages/PersonalDialogMessageData.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::UI {

void CrossDateWidget::OnCreated() {
  AScrollElementWidget::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void CrossDateWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  // A record of another type casts to null and leaves the label's previous text, as does a layout
  // without the label.
  auto date = std::dynamic_pointer_cast<CrossDateData>(data);
  if (date && _dateTxt) _dateTxt->SetText(date->msgDate);
}

}  // namespace Vorl::UI

namespace {
[[maybe_unused]] const bool kCrossDateWidgetRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::UI::CrossDateWidget>("CrossDateWidget");
  return true;
}();
}  // namespace
