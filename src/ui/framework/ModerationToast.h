#pragma once
// The toast that tells the player the moderation refused a text, for the features that send texts
// the server checks. The in-game notifications answer it; the composition root hands it over.

#include <string>

namespace Vorl {

class IModerationToast {
 public:
  virtual void CreateModerationErrorToast(const std::string& text) = 0;

 protected:
  ~IModerationToast() = default;
};

}  // namespace Vorl
