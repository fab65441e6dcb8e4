#pragma once
// The mark on a translated line: an icon and a word per translation state.
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "net/records/ChatLineRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl::Chat {

class MessageTranslationBadge : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr const char* DEFAULT_TEXT = "Translation";
  struct TranslationBadgeInfo {
    MessageTranslationStatus status = MessageTranslationStatus::Original;
    std::string icon;
    std::string localizeKey;
    engine::Color color;
  };
  std::vector<TranslationBadgeInfo> _viewInfoList{
      {MessageTranslationStatus::Translated, "🌐", "ostrel_translation_badge_translated", {0.32f, 0.47f, 0.57f, 1}},
      {MessageTranslationStatus::InProgress, "⏳", "ostrel_translation_in_progress", {0.32f, 0.47f, 0.57f, 1}},
      {MessageTranslationStatus::TranslatedSilently, "🌐", "ostrel_translation_badge_translated", {0.32f, 0.47f, 0.57f, 1}}};

  // A state without an entry keeps what the badge showed.
  void SetStatus(MessageTranslationStatus status);
  std::string shownText() const;

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Text, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _badgeText);
};

}  // namespace Vorl::Chat
