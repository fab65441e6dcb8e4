/*
 * Gives screen models and views their default life cycle, and resolves a model type from a stored
 * name. Model and view hold each other weakly, so neither keeps the other alive and either lookup
 * can come back null. Requests started from a view borrow its model as owner until they end, while
 * hiding the model breaks a post-show load still processing.
 */
#include "ui/framework/ScreenContracts.h"

#include "core/reactive/FunctionalTask.h"
#include "core/utils/common/SystemInfoEx.h"
#include "engine/ui/RectTransform.h"

namespace Vorl::UI {

using Merovint::Utils::AsyncTask;
using Merovint::Utils::FunctionalTask;
using Merovint::Utils::ProgressState;

// ---- IScreenViewModel

void IScreenViewModel::Initialize(IScreenView* view, Vorl::Game* game, AppLinks* links) {
  _viewRef = view ? view->weak<IScreenView>() : engine::Weak<IScreenView>();
  _game = game;
  _links = links;
}

IScreenView* IScreenViewModel::view() const { return _viewRef.get(); }

std::string IScreenViewModel::name() const { return ShortName(typeid(*this)); }

void IScreenViewModel::StartPostShowLoadingTask() {
  // The model stores this task, so a strong capture would form a cycle; if the model is gone when
  // the routine runs, nothing loads.
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  postShowLoadingTask = std::make_shared<FunctionalTask>([self](ProgressStatePtr state) -> engine::Routine {
    if (auto model = self.lock()) co_await model->OnPostShowing(state);
  });
  postShowLoadingTask->Start();
}

engine::Routine IScreenViewModel::OnShowing(ProgressStatePtr state, std::any parameter) {
  (void)state;
  (void)parameter;
  co_return;
}

engine::Routine IScreenViewModel::OnHiding(ProgressStatePtr state) {
  (void)state;
  if (postShowLoadingTask && postShowLoadingTask->state() == AsyncTask::State::Processing) postShowLoadingTask->Break();
  co_return;
}

engine::Routine IScreenViewModel::OnPostShowing(ProgressStatePtr state) {
  (void)state;
  co_return;
}

// ---- IScreenView

void IScreenView::InitializeViewModel(IScreenViewModel* model) {
  _boundModel = model ? model->weak_from_this() : std::weak_ptr<IScreenViewModel>();
  if (Vorl::Utils::SystemInfoEx::IsIPhoneX()) {
    if (auto* rect = engine::RectTransform::Of(sceneObject())) {
      const engine::Vector2 max = rect->offsetMax();
      // Assigned rather than subtracted, so binding again does not add up: a cutoff of 40 gives y
      // = -40 each time, with x kept.
      rect->SetOffsetMax({max.x, -Vorl::Utils::SystemInfoEx::deltaCutoff});
    }
  }
}

void IScreenView::Show() {
  _isVisible = true;
  sceneObject()->SetActive(true);
  // Must precede OnShow: restoring afterwards would switch back on a control that OnShow had just
  // turned off.
  _requests.Restore();
  OnShow();
  onShow.Invoke();
}

RequestControls::Holder IScreenView::RequestHolder() {
  std::shared_ptr<IScreenViewModel> model = _boundModel.lock();
  // A destroyed or hidden view answers false, which leaves the control waiting for Restore in the
  // next Show.
  return {model, [view = weak<IScreenView>()] { return view.get() && view.get()->isVisible(); }};
}

bool IScreenView::StartRequest(engine::UiControl* control, RequestRoutine routine) {
  return _requests.Start(control, std::move(routine), RequestHolder());
}

bool IScreenView::RunOnce(engine::UiControl* control, std::function<void()> action) {
  return _requests.RunOnce(control, std::move(action), RequestHolder());
}

void IScreenView::Hide() {
  _isVisible = false;
  sceneObject()->SetActive(false);
  OnHide();
  onHide.Invoke();
}

// ---- ScreenTypeReference

UiTypePtr ScreenTypeReference::Type() const { return _typeName.empty() ? nullptr : UiTypes::FindByName(_typeName); }

void ScreenTypeReference::SetType(UiTypePtr type) {
  // A null type keeps the earlier name instead of clearing it.
  if (type) _typeName = type->name();
}

bool ScreenTypeReference::Matches(const IScreenViewModel* obj) const {
  const UiTypePtr type = Type();
  return obj && type && type->IsExactTypeOf(obj);
}

std::string ScreenTypeReference::ToString() const {
  const UiTypePtr type = Type();
  return type ? type->name() : "<None>";
}

}  // namespace Vorl::UI
