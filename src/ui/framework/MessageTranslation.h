#pragma once
// What the clan chat and the conversations ask of the chat translation: a line translated into
// the player's translator language, and the player's automatic translation switch. The
// translation service answers it; the composition root hands it over in the progress and social
// features' collaborator records.

#include <functional>
#include <string>

namespace Vorl::UI {

class IMessageTranslation {
 public:
  // Exactly one of the two handlers runs (either may be empty); a failure also shows its notice.
  virtual void SendMsgToTranslator(const std::string& msg, const std::string& lang, const std::string& place,
                                   std::function<void(const std::string&)> onCompleted, std::function<void()> onFailed) = 0;
  // Off while the profile settings offer none.
  virtual bool isAutoTranslationOn() const = 0;

 protected:
  ~IMessageTranslation() = default;
};

}  // namespace Vorl::UI
