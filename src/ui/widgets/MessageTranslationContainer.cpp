/*
 * Writes a message's date and passes its translation state on to the badge, skipping whichever of
 * the two the template leaves out.
 */
#include "ui/widgets/MessageTranslationContainer.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/MessageTranslationBadge.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Chat {

VORL_PART_BINDING(MessageTranslationBadge);

void MessageTranslationContainer::OnCreated() { Parts(); }

void MessageTranslationContainer::Parts() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // The badge's own component may be made after this one's.
}

void MessageTranslationContainer::Initialize(const std::string& date, MessageTranslationStatus status) {
  // Binding again picks up a badge that was not there yet when OnCreated ran; otherwise the null
  // check below would drop its status.
  Parts();
  if (_dateText) _dateText->SetText(date);
  if (_badge) _badge->SetStatus(status);
}

[[maybe_unused]] const bool kMessageTranslationContainerRegistered = [] {
  engine::ComponentRegistry::Register<MessageTranslationContainer>("MessageTranslationContainer");
  return true;
}();

}  // namespace Vorl::Chat
