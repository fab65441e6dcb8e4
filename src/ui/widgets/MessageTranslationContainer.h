#pragma once
// A private message's date with the mark of its translation state beside it.
#include <string>

#include "engine/loop/Scene.h"
#include "net/records/ChatLineRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl::Chat {

class MessageTranslationBadge;

class MessageTranslationContainer : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const std::string& date, MessageTranslationStatus status);
  engine::Text* dateText() const { return _dateText; }
  MessageTranslationBadge* badge() const { return _badge; }

 protected:
  void OnCreated() override;

 private:
  void Parts();
  VORL_OPTIONAL_PART(engine::Text, _dateText);
  VORL_DECLARED_OPTIONAL_PART(MessageTranslationBadge, _badge);
};

}  // namespace Vorl::Chat
