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

namespace {

engine::Routine RunRequest(std::shared_ptr<IDialogViewModel> model, RequestRoutine routine,
                           engine::Weak<engine::UiControl> control, std::shared_ptr<bool> running) {
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  co_await state->SafeContinue(routine(state));
  *running = false;
  if (auto* c = control.get(); c && model && model->isVisible()) c->SetInteractable(true);
}

engine::Routine RunAction(std::function<void()> action, ProgressStatePtr state) {
  action();
  state->Complete();
  co_return;
}

}  // namespace

bool IDialogView::StartRequest(engine::UiControl* control, RequestRoutine routine) {
  if (!routine) return false;
  if (control && !control->interactable()) return false;
  std::shared_ptr<IDialogViewModel> model = _boundModel.lock();
  auto running = std::make_shared<bool>(true);
  if (control) {
    control->SetInteractable(false);
    std::erase_if(_requestControls, [&](const RequestControl& r) { return !r.control || r.control.get() == control; });
    _requestControls.push_back({control->weak<engine::UiControl>(), running});
  }
  engine::Weak<engine::UiControl> weakControl = control ? control->weak<engine::UiControl>() : engine::Weak<engine::UiControl>();
  UIManager* manager = UIManager::hasInstance() ? UIManager::instance() : nullptr;
  engine::Routines::Start(manager, RunRequest(std::move(model), std::move(routine), weakControl, running));
  return true;
}

bool IDialogView::RunOnce(engine::UiControl* control, std::function<void()> action) {
  if (!action) return false;
  return StartRequest(control, [action = std::move(action)](ProgressStatePtr state) { return RunAction(action, state); });
}

void IDialogView::RestoreRequestControls() {
  for (auto& r : _requestControls)
    if (auto* c = r.control.get(); c && !*r.running) c->SetInteractable(true);
  std::erase_if(_requestControls, [](const RequestControl& r) { return !r.control || !*r.running; });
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
