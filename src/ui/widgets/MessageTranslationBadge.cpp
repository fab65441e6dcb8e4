/*
 * Shows a message's translation state by recolouring an optional icon and an optional word and
 * giving them the state's content. SetStatus takes both from the view's own list and writes only
 * to the parts that OnCreated has bound.
 */
#include "ui/widgets/MessageTranslationBadge.h"

#include "core/utils/text/LocalizationData.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);

namespace Vorl::Chat {

void MessageTranslationBadge::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void MessageTranslationBadge::SetStatus(MessageTranslationStatus status) {
  // The first entry with the status wins. With the default list, Original matches nothing and
  // changes neither part.
  for (const auto& info : _viewInfoList) {
    if (info.status != status) continue;
    if (_icon) {
      _icon->SetText(info.icon);
      _icon->SetColor(info.color);
    }
    if (_badgeText) {
      _badgeText->SetText(LocalizationData::instance().GetString(info.localizeKey, DEFAULT_TEXT));
      _badgeText->SetColor(info.color);
    }
    return;
  }
}

std::string MessageTranslationBadge::shownText() const { return _badgeText ? _badgeText->text() : std::string(); }

[[maybe_unused]] const bool kMessageTranslationBadgeRegistered = [] {
  engine::ComponentRegistry::Register<MessageTranslationBadge>("MessageTranslationBadge");
  return true;
}();

}  // namespace Vorl::Chat
