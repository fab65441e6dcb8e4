#include "ui/widgets/lists/SimpleTextElement.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);

namespace Vorl::Widgets {

void SimpleTextElementWidget::OnCreated() {
  AScrollElementWidget::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void SimpleTextElementWidget::SetupData(const std::shared_ptr<AScrollElementData>& data) {
  auto* line = dynamic_cast<SimpleTextElementData*>(data.get());
  if (!line || !_text) return;
  // Both the author and the line are what a player typed: the line alone is plain text, and
  // beside the author it is a value of our markup.
  if (line->author.empty()) _text->SetText(line->text);
  else _text->SetMarkup(engine::Markup::Format("<b>{author}</b>  {text}", {{"{author}", line->author}, {"{text}", line->text}}));
}

}  // namespace Vorl::Widgets
