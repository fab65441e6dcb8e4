#pragma once
// A private message's date with the mark of its translation state beside it.
#include <string>

#include "engine/loop/Scene.h"
#include "net/records/ChatLineRecords.h"

namespace engine {
class Text;
}

namespace Vorl::Chat {

class MessageTranslationBadge;

class MessageTranslationContainer : public engine::Component {
 public:
  void Initialize(const std::string& date, MessageTranslationStatus status);
  engine::Text* dateText() const { return _dateText; }
  MessageTranslationBadge* badge() const { return _badge; }

 protected:
  void OnCreated() override;

 private:
  void Parts();
  engine::Text* _dateText = nullptr;
  MessageTranslationBadge* _badge = nullptr;
};

}  // namespace Vorl::Chat
