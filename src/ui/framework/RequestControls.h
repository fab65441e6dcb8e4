#pragma once
// The one request helper of the views (dialogs and screens): a control that starts a request is
// off from the press until the request ends, and the view's owner (its model) is held while the
// request runs.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace engine {
class SceneObject;
class UiControl;
}

namespace Vorl::UI {

// The routine a control starts; it fails its state when the request failed.
using RequestRoutine = std::function<engine::Routine(Merovint::Utils::ProgressStatePtr)>;
// A request that answers through callbacks: `send` starts it and calls `done` or `failed` once.
using CallbackRequest = std::function<void(std::function<void()> done, std::function<void(const std::string&)> failed)>;

// A dialog or a menu takes no input from the start of its hide (a tap on an item that is still
// fading out would act a second time) until it shows again.
void SetTakesInput(engine::SceneObject* object, bool takesInput);

class RequestControls {
 public:
  // What a request holds and asks as it ends: `owner` lives until then, and the control takes
  // presses again only while `onDisplay` answers true (asked with the owner still held).
  struct Holder {
    std::shared_ptr<void> owner;
    std::function<bool()> onDisplay;
  };

  // A press while the control is off does nothing and answers false.
  bool Start(engine::UiControl* control, RequestRoutine routine, Holder holder);
  bool StartCallback(engine::UiControl* control, CallbackRequest send, Holder holder);
  bool RunOnce(engine::UiControl* control, std::function<void()> action, Holder holder);
  // Controls left off by a request that ended while the view was away take presses again.
  void Restore();
  bool IsRunning(const engine::UiControl* control) const;

  struct Run;

 private:
  struct Entry;
  std::shared_ptr<Run> Begin(engine::UiControl* control, Holder holder);
  std::vector<std::shared_ptr<Run>> _runs;
};

}  // namespace Vorl::UI
