// The dialog side of UIManager: cache, weighted queue, hiding, delayed destruction, top UI layer.
#include <algorithm>
#include <stdexcept>

#include "core/utils/log/Logg.h"
#include "analytics/PerformanceKeys.h"
#include "core/reactive/FunctionalTask.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/UIManager.h"

#include "engine/ui/UiProbe.h"
#include "ui/framework/RequestControls.h"
#include "engine/loop/RoutineLife.h"

namespace Vorl::UI {

using Merovint::Utils::FunctionalTask;

namespace {

bool Contains(const std::vector<std::shared_ptr<IDialogViewModel>>& list, const IDialogViewModel* model) {
  return std::any_of(list.begin(), list.end(), [&](auto& m) { return m.get() == model; });
}

void Remove(std::vector<std::shared_ptr<IDialogViewModel>>& list, const IDialogViewModel* model) {
  std::erase_if(list, [&](auto& m) { return m.get() == model; });
}

// Counts a show request for as long as it runs, however it ends.
struct ShowingMark {
  int* count;
  explicit ShowingMark(int* c) : count(c) { ++*count; }
  ~ShowingMark() { --*count; }
};

}  // namespace

std::vector<IDialogViewModel*> UIManager::visibleDialogs() const {
  std::vector<IDialogViewModel*> out;
  for (auto& m : _visibleDialogs) out.push_back(m.get());
  return out;
}

std::vector<IDialogViewModel*> UIManager::loadingDialogs() const {
  std::vector<IDialogViewModel*> out;
  for (auto& m : _loadingDialogs) out.push_back(m.get());
  return out;
}

IDialogViewModel* UIManager::FindCachedDialog(UiTypePtr dialogType) const {
  if (!dialogType) return nullptr;
  for (auto& [model, view] : _dialogs)
    if (dialogType->IsExactTypeOf(model.get())) return model.get();
  return nullptr;
}

bool UIManager::isShadowEnabled() const {
  auto* shadow = _fullscreenShadow.get();
  return shadow && shadow->isActive();
}

DialogViewAndModel UIManager::LoadDialog(UiTypePtr dialogType, std::shared_ptr<IDialogViewModel> model) {
  if (!dialogType || dialogType->kind() != UiKind::Dialog) throw std::runtime_error("not a declared dialog model type");
  const std::string path = dialogType->resourcePath();
  engine::SceneObject* object = engine::Prefabs::Instantiate(path, _dialogsContainer.get());
  // Each dialog is a place of its own for presses, apart from the others in the layer.
  object->MakeComponent<engine::PressScope>();
  IDialogView* view = nullptr;
  for (engine::Component* c : object->components())
    if (dialogType->IsView(c))
      if ((view = dynamic_cast<IDialogView*>(c))) break;
  if (!view) {
    engine::SceneObject::Destroy(object);
    throw std::runtime_error("Template " + path + " has no " + dialogType->viewTypeName() +
                             " on its root (name it in the root's components)");
  }
  try {
    const engine::TemplateParts parts(object);
    view->BindDeclaredParts(parts);
    view->BindTemplateParts(parts);
  } catch (...) {
    engine::SceneObject::Destroy(object);
    throw;
  }
  if (!model) model = dialogType->CreateDialog();
  model->Initialize(view, _game, _links);
  view->Initialize(model.get());
  model->OnInitialized();
  view->OnInitialized();
  _dialogs.emplace_back(model, view->weak<IDialogView>());
  return DialogViewAndModel{view, model};
}

AsyncTaskPtr UIManager::ShowDialog(UiTypePtr dialogType, std::any parameter) {
  onDialogRequested.Invoke(dialogType, parameter);
  auto task = std::make_shared<FunctionalTask>(
      [this, dialogType, parameter](ProgressStatePtr state) { return ShowDialogAsync(state, dialogType, parameter); });
  task->Start();
  return task;
}

AsyncTaskPtr UIManager::ShowDialogOnce(UiTypePtr dialogType, std::any parameter) {
  if (IsDialogPresent(dialogType)) {
    IDialogViewModel* cached = FindCachedDialog(dialogType);
    if (!cached || cached->destroyingOnHide()) return nullptr;
  }
  return ShowDialog(dialogType, std::move(parameter));
}

engine::Routine UIManager::ShowDialogAsync(ProgressStatePtr state, UiTypePtr dialogType, std::any parameter) {
  if (!state) state = std::make_shared<ProgressState>();
  if (!dialogType || dialogType->kind() != UiKind::Dialog) {
    state->SetError("Exception: not a declared dialog model type");
    co_return;
  }
  ShowingMark showing(&_showingDialogs);
  std::string intervalId = std::string(PerformanceKeys::dialogLoadingTime) + "_" + dialogType->name();
  ReleaseUnusedAssets();

  for (auto& [model, view] : _dialogs) {
    if (!dialogType->IsExactTypeOf(model.get()) || model->destroyingOnHide()) continue;
    FrameworkStatistics::StartInterval(intervalId);
    std::shared_ptr<IDialogViewModel> kept = model;
    co_await InternalShow(kept, state, parameter);
    FrameworkStatistics::CompleteInterval(intervalId);
    co_return;
  }

  intervalId += "_first";
  FrameworkStatistics::StartInterval(intervalId);
  std::shared_ptr<IDialogViewModel> model = dialogType->CreateDialog();
  // Waiting entries are served in weight order: a new queued dialog joins them rather than
  // opening ahead of them in the gap before the next poll.
  const bool waiting = std::any_of(_queuedDialogs.begin(), _queuedDialogs.end(),
                                   [&](const QueuedDialog& q) { return !HeldForPlay(*q.dialog); });
  if (model->queued() && (queueHeld() || waiting || HeldForPlay(*model))) {
    QueuedDialog entry{model, parameter, model->queueWeight(), dialogType};
    // Heaviest first; equal weights keep the order they were requested in.
    auto at = std::upper_bound(_queuedDialogs.begin(), _queuedDialogs.end(), entry.weight,
                               [](int32_t w, const QueuedDialog& q) { return w > q.weight; });
    _queuedDialogs.insert(at, std::move(entry));
    FrameworkStatistics::CompleteInterval(intervalId);
    state->Complete();
    co_return;
  }
  DialogViewAndModel loaded;
  try {
    loaded = LoadDialog(dialogType, model);
  } catch (const std::exception& e) {
    Logg::LogError("[UIManager] " + dialogType->name() + ": " + e.what());
    state->SetError(std::string("Exception: ") + e.what());
    co_return;
  }
  co_await InternalShow(loaded.model, state->SubProgress(0.5f), parameter);
  FrameworkStatistics::CompleteInterval(intervalId);
  state->Complete();
}

engine::Routine UIManager::InternalShow(std::shared_ptr<IDialogViewModel> model, ProgressStatePtr state,
                                        std::any parameter) {
  // A kept dialog shown again while it is up is listed once.
  if (!Contains(_visibleDialogs, model.get())) _visibleDialogs.push_back(model);
  if (!Contains(_loadingDialogs, model.get())) _loadingDialogs.push_back(model);
  // What the view ran for an earlier show (a hide still switching it off among it) ends here,
  // before the model fills it for this one: the routines the fill starts run on through the show.
  if (IDialogView* view = model->view()) {
    view->StopAllRoutines();
    view->RestoreRequestControls();
  }
  co_await state->SafeContinue(model->OnShow(state, parameter));
  // The queue let it up before its fill, but the player has since opened a screen that holds the
  // queue: it waits out of sight, filled once, and comes up when the screen lets it.
  if (model->queued() && HeldByScreen(*model) && Contains(_visibleDialogs, model.get())) {
    Remove(_visibleDialogs, model.get());
    Remove(_loadingDialogs, model.get());
    _heldDialogs.push_back(model);
    if (IDialogView* held = model->view())
      if (auto* object = held->sceneObject()) object->SetActive(false);
    while (Contains(_heldDialogs, model.get()) && HeldByScreen(*model)) co_await engine::WaitSeconds(0.25);
    if (!Contains(_heldDialogs, model.get())) co_return;
    Remove(_heldDialogs, model.get());
    _visibleDialogs.push_back(model);
    _loadingDialogs.push_back(model);
  }
  // A dialog hidden while its OnShow ran stays hidden: its view is not brought up after the fact.
  IDialogView* view = model->view();
  if (view && Contains(_visibleDialogs, model.get())) {
    // Switched off while it waited in the queue or after a preload; the standard views animate
    // from here.
    if (auto* object = view->sceneObject(); object && !object->isActive()) object->SetActive(true);
    SetDialogInput(view, true);
    view->OnShow();
  }
  Remove(_loadingDialogs, model.get());
}

bool UIManager::queueHeld() const {
  if (_currentScreen && _currentScreen->holdsQueuedDialogs()) return true;
  return std::any_of(_visibleDialogs.begin(), _visibleDialogs.end(), [](auto& m) { return m->holdsQueue(); });
}

bool UIManager::HeldForPlay(const IDialogViewModel& dialog) const {
  return dialog.queued() && dialog.waitsForPlay() && _currentScreen && _currentScreen->inPlay();
}

bool UIManager::HeldByScreen(const IDialogViewModel& dialog) const {
  return (_currentScreen && _currentScreen->holdsQueuedDialogs()) || HeldForPlay(dialog);
}

engine::Routine UIManager::QueuePoll() {
  while (true) {
    // The heaviest entry that may show now: one held for the play's end lets the next pass.
    auto next = std::find_if(_queuedDialogs.begin(), _queuedDialogs.end(),
                             [&](const QueuedDialog& q) { return !HeldForPlay(*q.dialog); });
    if (!queueHeld() && next != _queuedDialogs.end() && _showingDialogs == 0) {
      std::shared_ptr<IDialogViewModel> dialog = next->dialog;
      std::any parameter = next->parameter;
      UiTypePtr type = next->type;
      auto leaveQueue = [&] {
        auto it = std::find_if(_queuedDialogs.begin(), _queuedDialogs.end(), [&](auto& q) { return q.dialog == dialog; });
        if (it != _queuedDialogs.end()) _queuedDialogs.erase(it);
      };
      bool ready = dialog->view() != nullptr;
      if (!ready) {
        try {
          LoadDialog(type, dialog);
          ready = true;
        } catch (const std::exception& e) {
          // The request that queued it has ended: the failure can only be logged.
          Logg::LogError("[UIManager] " + (type ? type->name() : dialog->typeName()) + ": " + e.what());
          leaveQueue();
        }
      }
      if (ready) {
        // The show is the signed-in account's (its OnShow may await that account's requests): it
        // runs as a routine of the session, which a logout stops, while the queue goes on serving
        // the next account. Awaited inside the queue, the show's end would end the queue with it.
        engine::RoutineHandle show = StartRoutine(InternalShow(dialog, std::make_shared<ProgressState>(), parameter));
        co_await show;
        leaveQueue();
      }
    }
    co_await engine::WaitSeconds(1.0);
  }
}

void UIManager::HideDialog(IDialogViewModel* dialog, bool isCrossHide) {
  if (!dialog) return;
  IDialogView* view = dialog->view();
  if (!view || view->isDestroyed()) return;
  // A second hide (a double tap on a close control, a caller's action that hides as well) finds
  // the dialog gone from the lists: its hide hooks ran once already.
  if (!Contains(_visibleDialogs, dialog) && !Contains(_loadingDialogs, dialog) && !Contains(_heldDialogs, dialog)) return;
  // The player sees the dialog go at once: its controls take no press during the hide animation.
  SetDialogInput(view, false);
  // Keeps the model alive through its own hide hooks.
  std::shared_ptr<IDialogViewModel> keep = dialog->shared_from_this();
  if (isCrossHide) dialog->OnHideClick();
  else dialog->OnHide();
  view->OnHide();
  Remove(_visibleDialogs, dialog);
  Remove(_loadingDialogs, dialog);
  Remove(_heldDialogs, dialog);
  if (dialog->destroyingOnHide()) {
    std::erase_if(_dialogs, [&](auto& entry) { return entry.first.get() == dialog; });
    _hidingDialogs.emplace_back(keep, view->weak<IDialogView>());
    DestroyLater(view->sceneObject());
  }
}

void UIManager::SetDialogInput(IDialogView* view, bool takesInput) {
  SetTakesInput(view ? view->sceneObject() : nullptr, takesInput);
}

void UIManager::DestroyLater(engine::SceneObject* object) {
  if (!object) return;
  engine::Weak<engine::SceneObject> target = object->weak();
  // Clean-up, not account work: it runs whoever is signed in.
  engine::StartAppWide([&] {
    return StartRoutine([](UIManager* self, engine::Weak<engine::SceneObject> target) -> engine::Routine {
      co_await engine::WaitSeconds(2.0);
      if (auto* o = target.get(); o && !o->isDestroyed()) engine::SceneObject::Destroy(o);
      // The view goes at the end of this frame; its model (and any other whose view is gone) goes
      // after it.
      co_await engine::NextFrame{};
      std::erase_if(self->_hidingDialogs, [](auto& entry) { return !entry.second || entry.second->isDestroyed(); });
    }(this, target));
  });
}

void UIManager::HideDialog(UiTypePtr dialogType) {
  if (!dialogType) return;
  std::erase_if(_queuedDialogs, [&](const QueuedDialog& q) {
    if (!dialogType->IsExactTypeOf(q.dialog.get())) return false;
    // A queued dialog was never shown: it leaves the cache without its hide hooks.
    std::erase_if(_dialogs, [&](auto& entry) { return entry.first == q.dialog && q.dialog->destroyingOnHide(); });
    if (q.dialog->destroyingOnHide())
      if (IDialogView* view = q.dialog->view()) engine::SceneObject::Destroy(view->sceneObject());
    return true;
  });
  for (auto& model : _visibleDialogs)
    if (dialogType->IsExactTypeOf(model.get())) {
      HideDialog(model.get(), false);
      return;
    }
  for (auto& model : _heldDialogs)
    if (dialogType->IsExactTypeOf(model.get())) {
      HideDialog(model.get(), false);
      return;
    }
}

void UIManager::HideAllDialogs() {
  std::vector<UiTypePtr> queued;
  for (const QueuedDialog& q : _queuedDialogs)
    if (q.type && std::find(queued.begin(), queued.end(), q.type) == queued.end()) queued.push_back(q.type);
  for (UiTypePtr type : queued) HideDialog(type);
  const auto visible = _visibleDialogs;
  for (const auto& model : visible) HideDialog(model.get(), false);
  const auto held = _heldDialogs;
  for (const auto& model : held) HideDialog(model.get(), false);
}

bool UIManager::TryHideDialog() {
  if (_visibleDialogs.empty()) return false;
  IDialogViewModel* newest = _visibleDialogs.back().get();
  if (!newest->canClose() || Contains(_loadingDialogs, newest)) return false;
  HideDialog(newest, false);
  return true;
}

bool UIManager::IsDialogPresent(UiTypePtr dialogType) const {
  if (!dialogType) return false;
  auto of = [&](auto& m) { return dialogType->IsExactTypeOf(m.get()); };
  return std::any_of(_visibleDialogs.begin(), _visibleDialogs.end(), of) ||
         std::any_of(_loadingDialogs.begin(), _loadingDialogs.end(), of) ||
         std::any_of(_heldDialogs.begin(), _heldDialogs.end(), of) ||
         std::any_of(_queuedDialogs.begin(), _queuedDialogs.end(), [&](auto& q) { return dialogType->IsExactTypeOf(q.dialog.get()); });
}

bool UIManager::IsDialogVisible(UiTypePtr dialogType) const {
  return dialogType && std::any_of(_visibleDialogs.begin(), _visibleDialogs.end(),
                                   [&](auto& m) { return dialogType->IsExactTypeOf(m.get()); });
}

void UIManager::PreloadDialog(UiTypePtr dialogType) {
  try {
    DialogViewAndModel loaded = LoadDialog(dialogType);
    if (auto* object = loaded.view->sceneObject()) object->SetActive(false);
  } catch (const std::exception& e) {
    Logg::LogError(std::string("[UIManager] Cannot preload ") + (dialogType ? dialogType->name() : "null") + ": " + e.what());
  }
}

// ---- Top UI layer

void UIManager::BringUIToTop(engine::SceneObject* object, bool placeOnTopUI, bool blurBackground, bool darkenBackground) {
  if (!object) return;
  // The part lifted last is drawn over those lifted before it (a player card's shop over the card),
  // except under the dialogs that stay on top (a toast showing).
  struct RaiseAtEnd {
    UIManager* manager;
    engine::SceneObject* object;
    ~RaiseAtEnd() {
      if (auto* rect = engine::RectTransform::Of(object)) rect->RaiseOnTopLayer();
      manager->RaiseDialogsStayingOnTop(object);
    }
  } raise{this, object};
  for (auto& [lifted, placement] : _topUIObjects)
    if (lifted.get() == object) return;
  auto* rect = engine::RectTransform::Of(object);
  UIPlacement placement;
  placement.parent = object->parent() ? object->parent()->weak() : engine::Weak<engine::SceneObject>();
  placement.siblingIndex = object->GetSiblingIndex();
  placement.layer = rect ? rect->layer() : engine::Ui::kDefaultLayer;
  placement.blurBackground = blurBackground;
  _topUIObjects.emplace_back(object->weak(), placement);
  if (placeOnTopUI && rect && _topUIContainer.get()) rect->SetParent(_topUIContainer.get(), true);
  // The layer of the lifted object carries its whole subtree onto the top layer.
  if (rect) rect->SetLayer(engine::Ui::NameToLayer("TopUI"));
  if (blurBackground) {
    _blurEnabled = true;
    engine::Ui::SetMainLayerBlur(true);
    if (auto* shadow = _fullscreenShadow.get()) shadow->SetActive(darkenBackground);
  }
}

void UIManager::RaiseDialogsStayingOnTop(engine::SceneObject* lifted) {
  for (const auto& model : _visibleDialogs) {
    if (!model->staysOnTop()) continue;
    IDialogView* view = model->view();
    engine::SceneObject* object = view ? view->sceneObject() : nullptr;
    if (!object || object == lifted) continue;
    const bool onTop = std::any_of(_topUIObjects.begin(), _topUIObjects.end(),
                                   [&](const auto& entry) { return entry.first.get() == object; });
    if (!onTop) continue;
    if (auto* rect = engine::RectTransform::Of(object)) rect->RaiseOnTopLayer();
  }
}

void UIManager::PullUIBack(engine::SceneObject* object) {
  if (!object) return;
  auto it = std::find_if(_topUIObjects.begin(), _topUIObjects.end(), [&](auto& e) { return e.first.get() == object; });
  if (it == _topUIObjects.end()) return;
  UIPlacement placement = it->second;
  _topUIObjects.erase(it);
  if (auto* rect = engine::RectTransform::Of(object)) {
    if (object->parent() != placement.parent.get()) {
      rect->SetParent(placement.parent.get(), true);
      rect->SetSiblingIndex(placement.siblingIndex);
    }
    rect->SetLayer(placement.layer);
  }
  ApplyBlur();
}

void UIManager::ApplyBlur() {
  std::erase_if(_topUIObjects, [](auto& e) { return !e.first.get(); });
  const bool anyBlur = std::any_of(_topUIObjects.begin(), _topUIObjects.end(), [](auto& e) { return e.second.blurBackground; });
  if (anyBlur) return;
  _blurEnabled = false;
  engine::Ui::SetMainLayerBlur(false);
  if (auto* shadow = _fullscreenShadow.get()) shadow->SetActive(false);
}

}  // namespace Vorl::UI
