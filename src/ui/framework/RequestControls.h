#pragma once
// The one request helper of the views (dialogs and screens) and of the widgets that sell or send:
// a control that starts a request is off from the press until the request ends, and the view's
// owner (its model) is held while the request runs.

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

// What a control does once its request succeeded.
enum class AfterSuccess {
  // It stays off: its owner shows the new state, and the owner's own word on the control (given
  // while the request waited or later) is what counts. A prize taken, a form sent, a tile bought.
  StaysOff,
  // It takes presses again: a purchase the player may make again (a coin pack, a spin pack).
  TakesPresses,
};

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

  // A press while the control is off does nothing and answers false. As the request ends with the
  // control's view on display: after a failure (a refusal, a lost connection, the session's end)
  // the control takes presses again, after a success it does as `after` says; either way a word
  // its owner gave while the request waited (SetInteractable) stands. A request that ends while
  // its view is away leaves the control off until the view shows again (Restore).
  bool Start(engine::UiControl* control, RequestRoutine routine, Holder holder,
             AfterSuccess after = AfterSuccess::StaysOff);
  bool StartCallback(engine::UiControl* control, CallbackRequest send, Holder holder,
                     AfterSuccess after = AfterSuccess::StaysOff);
  // An action done at once (a caller's yes, which may start a request of its own): the control is
  // off while it runs and takes presses again after it while its view is on display.
  bool RunOnce(engine::UiControl* control, std::function<void()> action, Holder holder);
  // Controls left off by a request that ended while the view was away take presses again.
  void Restore();
  bool IsRunning(const engine::UiControl* control) const;

  struct Run;

 private:
  std::shared_ptr<Run> Begin(engine::UiControl* control, Holder holder, AfterSuccess after);
  std::vector<std::shared_ptr<Run>> _runs;
};

}  // namespace Vorl::UI
