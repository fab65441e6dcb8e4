#include "ui/widgets/lists/SimpleTextElement.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RichText.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::Widgets {

void SimpleTextElementWidget::OnCreated() {
  AScrollElementWidget::OnCreated();
  BindPart(_text, sceneObject(), "_text");
}

void SimpleTextElementWidget::SetupData(const std::shared_ptr<AScrollElementData>& data) {
  auto* line = dynamic_cast<SimpleTextElementData*>(data.get());
  if (!line || !_text) return;
  // Both the author and the line are what a player typed.
  _text->SetText(line->author.empty() ? RichText::Escape(line->text)
                                      : RichText::Bold(RichText::Escape(line->author)) + "  " + RichText::Escape(line->text));
}

}  // namespace Vorl::Widgets
