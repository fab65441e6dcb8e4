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
  bool running = true;
  void End() {
    if (!running) return;
    running = false;
    if (auto* c = control.get(); c && holder.onDisplay && holder.onDisplay()) {
      c->SetAwaitingAnswer(false);
      c->SetInteractable(true);
    }
    holder = {};
  }
};

namespace {

engine::Routine RunRequest(std::shared_ptr<RequestControls::Run> run, RequestRoutine routine) {
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  co_await state->SafeContinue(routine(state));
  run->End();
}

engine::Routine RunAction(std::function<void()> action, Merovint::Utils::ProgressStatePtr state) {
  action();
  state->Complete();
  co_return;
}

}  // namespace

std::shared_ptr<RequestControls::Run> RequestControls::Begin(engine::UiControl* control, Holder holder) {
  if (control && !control->interactable()) return nullptr;
  auto run = std::make_shared<Run>();
  run->holder = std::move(holder);
  if (control) {
    control->SetAwaitingAnswer(true);
    run->control = control->weak<engine::UiControl>();
    std::erase_if(_runs, [&](const std::shared_ptr<Run>& r) { return !r->control || r->control.get() == control; });
    _runs.push_back(run);
  }
  return run;
}

bool RequestControls::Start(engine::UiControl* control, RequestRoutine routine, Holder holder) {
  if (!routine) return false;
  auto run = Begin(control, std::move(holder));
  if (!run) return false;
  UIManager* manager = UIManager::hasInstance() ? UIManager::instance() : nullptr;
  engine::Routines::Start(manager, RunRequest(run, std::move(routine)));
  return true;
}

bool RequestControls::StartCallback(engine::UiControl* control, CallbackRequest send, Holder holder) {
  if (!send) return false;
  auto run = Begin(control, std::move(holder));
  if (!run) return false;
  send([run] { run->End(); }, [run](const std::string&) { run->End(); });
  return true;
}

bool RequestControls::RunOnce(engine::UiControl* control, std::function<void()> action, Holder holder) {
  if (!action) return false;
  return Start(
      control, [action = std::move(action)](Merovint::Utils::ProgressStatePtr state) { return RunAction(action, state); },
      std::move(holder));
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
  for (auto& r : _runs)
    if (auto* c = r->control.get(); c && !r->running) {
      c->SetAwaitingAnswer(false);
      c->SetInteractable(true);
    }
  std::erase_if(_runs, [](const std::shared_ptr<Run>& r) { return !r->control || !r->running; });
}

}  // namespace Vorl::UI
