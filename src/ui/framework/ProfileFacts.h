#pragma once
// What the facts list dialog asks of the own profile's facts: the list's save, and its unsaved
// edits dropped. The facts service answers it; the composition root hands it over in the
// dialogs' collaborator record.

#include <functional>
#include <string>

namespace Vorl::UI {

class IProfileFacts {
 public:
  // `onFailed` hears a save the server did not take, with its error.
  virtual void TrySaveFacts(std::function<void()> onCompleted, std::function<void(const std::string&)> onFailed = nullptr) = 0;
  // Drops unsaved edits: the model takes the own profile's facts again.
  virtual void ResetFacts() = 0;

 protected:
  ~IProfileFacts() = default;
};

}  // namespace Vorl::UI
