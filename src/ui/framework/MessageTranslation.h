#pragma once
// What the clan chat asks of the chat translation: a line translated into the player's
// translator language. The translation service answers it; the composition root hands it over in
// the progress features' collaborator record.

#include <functional>
#include <string>

namespace Vorl::UI {

class IMessageTranslation {
 public:
  // Exactly one of the two handlers runs (either may be empty); a failure also shows its notice.
  virtual void SendMsgToTranslator(const std::string& msg, const std::string& lang, const std::string& place,
                                   std::function<void(const std::string&)> onCompleted, std::function<void()> onFailed) = 0;

 protected:
  ~IMessageTranslation() = default;
};

}  // namespace Vorl::UI
