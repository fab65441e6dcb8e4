#include "ui/framework/RequestControls.h"

#include <algorithm>

#include "engine/loop/Scene.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/UIManager.h"

namespace Vorl::UI {

// One press's request: it holds the owner until the request ends, then gives the control back
// when the view is still on display.
struct RequestControls::Run {
  engine::Weak<engine::UiControl> control;
  RequestControls::Holder holder;
  AfterSuccess after = AfterSuccess::StaysOff;
  bool running = true;
  // The helper itself left the control off after a success; the view's next show gives it back.
  bool leftOff = false;
  void End(bool succeeded) {
    if (!running) return;
    running = false;
    if (auto* c = control.get(); c && holder.onDisplay && holder.onDisplay()) {
      const bool ownersWord = c->setWhileAwaiting();
      c->SetAwaitingAnswer(false);
      if (!ownersWord) {
        leftOff = succeeded && after == AfterSuccess::StaysOff;
        c->SetInteractable(!leftOff);
      }
    }
    holder = {};
  }
};

namespace {

// The request's side of a run: a request that goes without an answer (its routine stopped with
// the session, its callbacks dropped unanswered) ends the run as a failure when it lets go.
struct RunTicket {
  std::shared_ptr<RequestControls::Run> run;
  explicit RunTicket(std::shared_ptr<RequestControls::Run> r) : run(std::move(r)) {}
  RunTicket(const RunTicket&) = delete;
  RunTicket& operator=(const RunTicket&) = delete;
  ~RunTicket() { run->End(false); }
};

engine::Routine RunRequest(std::shared_ptr<RunTicket> ticket, RequestRoutine routine) {
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  co_await state->SafeContinue(routine(state));
  ticket->run->End(state->isSuccess());
}

engine::Routine RunAction(std::function<void()> action, Merovint::Utils::ProgressStatePtr state) {
  action();
  state->Complete();
  co_return;
}

}  // namespace

std::shared_ptr<RequestControls::Run> RequestControls::Begin(engine::UiControl* control, Holder holder,
                                                             AfterSuccess after) {
  if (control && !control->interactable()) return nullptr;
  auto run = std::make_shared<Run>();
  run->holder = std::move(holder);
  run->after = after;
  if (control) {
    control->SetAwaitingAnswer(true);
    run->control = control->weak<engine::UiControl>();
    std::erase_if(_runs, [&](const std::shared_ptr<Run>& r) { return !r->control || r->control.get() == control; });
    _runs.push_back(run);
  }
  return run;
}

bool RequestControls::Start(engine::UiControl* control, RequestRoutine routine, Holder holder, AfterSuccess after) {
  if (!routine) return false;
  auto run = Begin(control, std::move(holder), after);
  if (!run) return false;
  UIManager* manager = UIManager::hasInstance() ? UIManager::instance() : nullptr;
  engine::Routines::Start(manager, RunRequest(std::make_shared<RunTicket>(run), std::move(routine)));
  return true;
}

bool RequestControls::StartCallback(engine::UiControl* control, CallbackRequest send, Holder holder,
                                    AfterSuccess after) {
  if (!send) return false;
  auto run = Begin(control, std::move(holder), after);
  if (!run) return false;
  auto ticket = std::make_shared<RunTicket>(run);
  send([ticket] { ticket->run->End(true); }, [ticket](const std::string&) { ticket->run->End(false); });
  return true;
}

bool RequestControls::RunOnce(engine::UiControl* control, std::function<void()> action, Holder holder) {
  if (!action) return false;
  return Start(
      control, [action = std::move(action)](Merovint::Utils::ProgressStatePtr state) { return RunAction(action, state); },
      std::move(holder), AfterSuccess::TakesPresses);
}

void SetTakesInput(engine::SceneObject* object, bool takesInput) {
  if (!object) return;
  auto* group = object->FindComponent<engine::OpacityGroup>();
  if (!group) {
    if (takesInput) return;
    group = object->MakeComponent<engine::OpacityGroup>();
  }
  group->SetInteractable(takesInput);
}

bool RequestControls::IsRunning(const engine::UiControl* control) const {
  if (!control) return false;
  for (const auto& r : _runs)
    if (r->control.get() == control && r->running) return true;
  return false;
}

void RequestControls::Restore() {
  // A show is a new state: what a request left off takes presses again, and the view's fill says
  // the rest. A word the owner gave while the request waited stands.
  for (auto& r : _runs) {
    auto* c = r->control.get();
    if (!c || r->running) continue;
    if (c->awaitingAnswer()) {
      const bool ownersWord = c->setWhileAwaiting();
      c->SetAwaitingAnswer(false);
      if (!ownersWord) c->SetInteractable(true);
    } else if (r->leftOff) {
      c->SetInteractable(true);
    }
  }
  std::erase_if(_runs, [](const std::shared_ptr<Run>& r) { return !r->control || !r->running; });
}

}  // namespace Vorl::UI
