#include "ui/framework/DialogContracts.h"

#include "engine/ui/UiControls.h"
#include "ui/framework/UIManager.h"

namespace Vorl::UI {

// ---- IDialogViewModel

void IDialogViewModel::Initialize(IDialogView* view, Vorl::Game* game, AppLinks* links) {
  _viewRef = view ? view->weak<IDialogView>() : engine::Weak<IDialogView>();
  _game = game;
  _links = links;
}

IDialogView* IDialogViewModel::view() const { return _viewRef.get(); }

engine::Routine IDialogViewModel::OnShow(ProgressStatePtr state, std::any parameter) {
  // Read at once by the typed base, before the show's first wait.
  _showParameter = std::move(parameter);
  // What the model's show throws ends this show, which the manager reports as the show's failure.
  if (std::exception_ptr thrown = co_await engine::Catch(OnShowDialog(std::move(state)))) std::rethrow_exception(thrown);
}

engine::Routine IDialogViewModel::OnShowDialog(ProgressStatePtr state) {
  _showParameter.reset();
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

RequestControls::Holder IDialogView::RequestHolder() const {
  std::shared_ptr<IDialogViewModel> model = _boundModel.lock();
  IDialogViewModel* shown = model.get();
  // The holder keeps the model, so the raw pointer is good whenever it is asked.
  return {model, [shown] { return shown && shown->isVisible(); }};
}

bool IDialogView::StartRequest(engine::UiControl* control, RequestRoutine routine, AfterSuccess after) {
  return _requests.Start(control, std::move(routine), RequestHolder(), after);
}

bool IDialogView::StartCallbackRequest(engine::UiControl* control, CallbackRequest send, AfterSuccess after) {
  return _requests.StartCallback(control, std::move(send), RequestHolder(), after);
}

bool IDialogView::RunOnce(engine::UiControl* control, std::function<void()> action) {
  return _requests.RunOnce(control, std::move(action), RequestHolder());
}

bool IDialogView::IsRequestRunning(const engine::UiControl* control) const { return _requests.IsRunning(control); }

void IDialogView::RestoreRequestControls() { _requests.Restore(); }

void IDialogView::StopHidingRoutine() {
  StopRoutine(_hidingRoutine);
  _hidingRoutine = {};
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
