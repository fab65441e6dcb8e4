#include "ui/framework/DialogContracts.h"

#include "engine/ui/UiControls.h"
#include "ui/framework/UIManager.h"

namespace Vorl::UI {

// ---- IDialogViewModel

void IDialogViewModel::Initialize(IDialogView* view, Vorl::Game* game) {
  _viewRef = view ? view->weak<IDialogView>() : engine::Weak<IDialogView>();
  _game = game;
}

IDialogView* IDialogViewModel::view() const { return _viewRef.get(); }

engine::Routine IDialogViewModel::OnShow(ProgressStatePtr state, std::any parameter) {
  (void)parameter;
  _isVisible = true;
  onShow.Invoke();
  if (state) state->Complete();
  co_return;
}

void IDialogViewModel::OnHide() {
  _isVisible = false;
  onHide.Invoke();
}

// A dialog that cleans up in OnHide needs it on a close click too.
void IDialogViewModel::OnHideClick() { OnHide(); }

// ---- IDialogView

void IDialogView::Initialize(IDialogViewModel* model) {
  _boundModel = model ? model->weak_from_this() : std::weak_ptr<IDialogViewModel>();
}

void IDialogView::Hide() {
  if (auto* manager = UIManager::instance()) manager->HideDialog(model(), false);
}

void IDialogView::HideClick() {
  if (auto* manager = UIManager::instance()) manager->HideDialog(model(), true);
}

// One press's request: it holds the model until the request ends, then gives the control back
// when the dialog is still on display.
struct IDialogView::RequestRun {
  std::shared_ptr<IDialogViewModel> model;
  engine::Weak<engine::UiControl> control;
  std::shared_ptr<bool> running;
  void End() {
    if (!*running) return;
    *running = false;
    if (auto* c = control.get(); c && model && model->isVisible()) c->SetInteractable(true);
    model.reset();
  }
};

namespace {

engine::Routine RunRequest(std::shared_ptr<IDialogView::RequestRun> run, RequestRoutine routine) {
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  co_await state->SafeContinue(routine(state));
  run->End();
}

engine::Routine RunAction(std::function<void()> action, ProgressStatePtr state) {
  action();
  state->Complete();
  co_return;
}

}  // namespace

std::shared_ptr<IDialogView::RequestRun> IDialogView::BeginRequest(engine::UiControl* control) {
  if (control && !control->interactable()) return nullptr;
  auto run = std::make_shared<RequestRun>();
  run->model = _boundModel.lock();
  run->running = std::make_shared<bool>(true);
  if (control) {
    control->SetInteractable(false);
    run->control = control->weak<engine::UiControl>();
    std::erase_if(_requestControls, [&](const RequestControl& r) { return !r.control || r.control.get() == control; });
    _requestControls.push_back({run->control, run->running});
  }
  return run;
}

bool IDialogView::StartRequest(engine::UiControl* control, RequestRoutine routine) {
  if (!routine) return false;
  auto run = BeginRequest(control);
  if (!run) return false;
  UIManager* manager = UIManager::hasInstance() ? UIManager::instance() : nullptr;
  engine::Routines::Start(manager, RunRequest(run, std::move(routine)));
  return true;
}

bool IDialogView::StartCallbackRequest(engine::UiControl* control, CallbackRequest send) {
  if (!send) return false;
  auto run = BeginRequest(control);
  if (!run) return false;
  send([run] { run->End(); }, [run](const std::string&) { run->End(); });
  return true;
}

bool IDialogView::RunOnce(engine::UiControl* control, std::function<void()> action) {
  if (!action) return false;
  return StartRequest(control, [action = std::move(action)](ProgressStatePtr state) { return RunAction(action, state); });
}

bool IDialogView::IsRequestRunning(const engine::UiControl* control) const {
  if (!control) return false;
  for (const auto& r : _requestControls)
    if (r.control.get() == control && *r.running) return true;
  return false;
}

void IDialogView::RestoreRequestControls() {
  for (auto& r : _requestControls)
    if (auto* c = r.control.get(); c && !*r.running) c->SetInteractable(true);
  std::erase_if(_requestControls, [](const RequestControl& r) { return !r.control || !*r.running; });
}

std::function<void()> HideWhileVisible(IDialogViewModel* model) {
  return WhileAlive(model, [](IDialogViewModel& m) {
    if (auto* view = m.view(); view && m.isVisible()) view->Hide();
  });
}

// ---- ADialogContent

void ADialogContent::OnInstantiate(IDialogViewModel* model, IDialogView* view) {
  _boundModel = model ? model->weak_from_this() : std::weak_ptr<IDialogViewModel>();
  _viewRef = view ? view->weak<IDialogView>() : engine::Weak<IDialogView>();
}

void ADialogContent::Hide() {
  if (auto* view = _view()) view->Hide();
}

void ADialogContent::HideClick() {
  if (auto* view = _view()) view->HideClick();
}

}  // namespace Vorl::UI
