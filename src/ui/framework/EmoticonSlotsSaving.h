#pragma once
// What the emoticons dialog asks of the emoticons: the six quick-pick slots saved on the server.
// The emoticons service answers it; the composition root hands it over in the dialogs'
// collaborator record.

#include <functional>
#include <vector>

#include "ui/widgets/effects/EmoticonModel.h"

namespace Vorl::UI {

class IEmoticonSlotsSaving {
 public:
  // The equipped ones in slot order; exactly one of the two callbacks runs, unless the session ends.
  virtual void SaveEquippedEmoticons(const std::vector<EmoticonModel>& emoticons, std::function<void()> onFailed,
                                     std::function<void()> onCompleted) = 0;

 protected:
  ~IEmoticonSlotsSaving() = default;
};

}  // namespace Vorl::UI
