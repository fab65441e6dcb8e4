#pragma once
// What the facts list dialog asks of the own profile's facts: the list's save, and its unsaved
// edits dropped. The facts service answers it; the composition root hands it over in the
// dialogs' collaborator record.

#include <functional>

namespace Vorl::UI {

class IProfileFacts {
 public:
  virtual void TrySaveFacts(std::function<void()> onCompleted) = 0;
  // Drops unsaved edits: the model takes the own profile's facts again.
  virtual void ResetFacts() = 0;

 protected:
  ~IProfileFacts() = default;
};

}  // namespace Vorl::UI
