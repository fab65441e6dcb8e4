/*
 * Builds a panel's rows from a context's task list, reusing pooled rows before making new ones,
 * and keeps them in step with the context's events. Initialize drops the old subscription, returns
 * the rows in use to the pool, takes one per task and subscribes again unless the list is already
 * collected. Rows and events reach the panel through weak handles, and the context is watched
 * through its lifetime token.
 */
#pragma once
// The task-list panels' member definitions, for the sources that instantiate a panel over their
// own row type (each instantiates it once).

#include "engine/ui/Prefab.h"
#include "progress/pass/DailyTaskPanels.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

// ---- The generic panel

template <class T>
void DailyTasksPanelBase<T>::BindParts() {
  // Runs at creation and at every Initialize. Collecting the rows only while both lists are empty
  // keeps a row from entering the pool twice.
  this->BindDeclaredParts(engine::TemplateParts(this->sceneObject()));
  // Rows placed in the panel's template start in the pool.
  if (_content && _pool.empty() && _items.empty())
    for (engine::SceneObject* child : _content->children())
      if (T* row = child->FindComponent<T>()) _pool.push_back(row);
}

// Returns a reference, so the empty list used without a context has to be static.
template <class T>
const std::vector<std::shared_ptr<DailyTask>>& DailyTasksPanelBase<T>::GetTaskList() const {
  static const std::vector<std::shared_ptr<DailyTask>> kNoTasks;
  return _dailyTaskContext ? _dailyTaskContext->dailyTasks() : kNoTasks;
}

template <class T>
void DailyTasksPanelBase<T>::OnTargetUiPressed(const std::shared_ptr<DailyTask>& task) {
  if (_openTargetUi) _openTargetUi(task);
}

// Takes the oldest pooled row first. Null when the pool is empty and there is no content to build
// under, or the new object lacks the row type.
template <class T>
T* DailyTasksPanelBase<T>::GetItem() {
  if (!_pool.empty()) {
    T* row = _pool.front();
    _pool.erase(_pool.begin());
    return row;
  }
  engine::SceneObject* made = _content ? engine::Prefabs::Instantiate(_itemTemplate, _content) : nullptr;
  return made ? made->FindComponent<T>() : nullptr;
}

template <class T>
T* DailyTasksPanelBase<T>::InitializeItem(const std::shared_ptr<DailyTask>& task) {
  T* row = GetItem();
  if (!row) return nullptr;
  auto self = this->template weak<DailyTasksPanelBase<T>>();
  row->Initialize(task, [self](const std::shared_ptr<DailyTask>& pressed) {
    if (auto* panel = self.get()) panel->OnTargetUiPressed(pressed);
  });
  return row;
}

// With three rows in use, an empty pool and two new tasks, all three go back to the pool, two are
// taken out again and the third is hidden at the end. A null context counts as rewardCollected, so
// it just hides the panel.
template <class T>
void DailyTasksPanelBase<T>::Initialize(DailyTaskContext* context, OpenTargetUi openTargetUi) {
  BindParts();
  _dailyTaskContext = context;
  _openTargetUi = std::move(openTargetUi);
  if (status() == DailyTaskStatus::rewardCollected) {
    SetActive(false);
    return;
  }
  for (T* row : _items) {
    row->SetActive(false);
    _pool.push_back(row);
  }
  _items.clear();
  for (const auto& task : GetTaskList()) {
    T* row = InitializeItem(task);
    if (!row) continue;
    row->SetToDefaultState();
    _items.push_back(row);
  }
  SetActive(true);
  for (T* row : _pool) row->SetActive(false);
}

// ---- The subscribed panel

template <class T>
void DailyTasksPanel<T>::Initialize(DailyTaskContext* context, OpenTargetUi openTargetUi) {
  // Must precede the new subscription, which overwrites the registration numbers needed to remove
  // the old handlers.
  UnSubscribeEvents();
  DailyTasksPanelBase<T>::Initialize(context, std::move(openTargetUi));
  // The base's early return does not end this method, so the status is checked again to avoid
  // subscribing a hidden panel.
  if (this->status() == DailyTaskStatus::rewardCollected) {
    this->SetActive(false);
    return;
  }
  SubscribeEvents();
}

template <class T>
void DailyTasksPanel<T>::SubscribeEvents() {
  if (!this->_dailyTaskContext) return;
  auto self = this->template weak<DailyTasksPanel<T>>();
  _subscribed = this->_dailyTaskContext;
  _subscribedAlive = _subscribed->lifetime();
  _removedRegistration = _subscribed->onRemovedTask.Add([self](const uint32_t& id) {
    if (auto* panel = self.get()) panel->RemoveTask(id);
  });
  // The server's progress reaches the shown row at once (its count, bar and button).
  _progressRegistration = _subscribed->onProgressUpdate.Add([self](const uint32_t& id) {
    auto* panel = self.get();
    if (!panel) return;
    for (T* row : panel->_items)
      if (row->taskId() == id) row->UpdateData();
  });
}

// An expired token means the context is gone, so its pointer is not touched. Clearing the fields
// makes repeated calls harmless, as Initialize, Clear, OnDestroying and the destructor can each
// make one.
template <class T>
void DailyTasksPanel<T>::UnSubscribeEvents() {
  if (_subscribed && !_subscribedAlive.expired()) {
    _subscribed->onRemovedTask.RemoveRegistration(_removedRegistration);
    _subscribed->onProgressUpdate.RemoveRegistration(_progressRegistration);
  }
  _subscribed = nullptr;
  _subscribedAlive.reset();
  _removedRegistration = 0;
  _progressRegistration = 0;
}

// Only the first matching row is animated, and an unknown id does nothing. The row stays in
// _items, which the next Initialize returns to the pool.
template <class T>
void DailyTasksPanel<T>::RemoveTask(uint32_t taskId) {
  for (T* row : this->_items)
    if (row->taskId() == taskId) {
      row->PlayRewardRemoveAnimation(nullptr);
      return;
    }
}

template <class T>
void DailyTasksPanel<T>::Sort(int siblingIndex) {
  for (T* row : this->_items)
    if (row->status() == DailyTaskStatus::tasksCompleted) row->sceneObject()->SetSiblingIndex(siblingIndex);
}

template <class T>
engine::RectTransform* DailyTasksPanel<T>::GetRewardButtonRect() const {
  engine::RectTransform* last = nullptr;
  for (T* row : this->_items)
    if (row->status() == DailyTaskStatus::tasksCompleted) last = row->rewardButtonRect();
  return last;
}

}  // namespace Vorl
