#include "ui/framework/DialogContracts.h"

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
