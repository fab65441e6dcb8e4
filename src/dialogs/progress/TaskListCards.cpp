/*
 * Plays the changes of a task list as timed moves on plain numbers. Setup places the cards at
 * once; later calls start or queue moves, and Step carries them out. The moves hand over through
 * optionals: a slide-out that ends sets off the move-up, a waiting update turns into new cards,
 * and those slide in when the move-up is over. _tasks holds the newest list and _tasksWidgets the
 * cards shown, so the two can differ until Step has caught up.
 */
#include "dialogs/progress/TaskListCards.h"

#include <algorithm>

namespace Vorl::FeatureDialogs {

TaskListCards::TaskListCards() : TaskListCards(Layout{}, {}, {}) {}

TaskListCards::TaskListCards(Layout layout, Curve horCurve, Curve verCurve)
    : _layout(layout), _horCurve(std::move(horCurve)), _verCurve(std::move(verCurve)) {}

float TaskListCards::Eased(const Curve& curve, float share) const {
  const float p = curve ? curve(share) : share * share * (3 - 2 * share);
  return std::clamp(p, 0.0f, 1.0f);
}

// The pointer goes straight into _tasksWidgets: callers subtract data() from it to get the card's
// slot, and it is valid only until a card is added or erased.
TaskListCards::Card* TaskListCards::FindCard(uint32_t taskId) {
  for (Card& card : _tasksWidgets)
    if (card.taskId == taskId) return &card;
  return nullptr;
}

const TaskListCards::Card* TaskListCards::Find(uint32_t taskId) const {
  for (const Card& card : _tasksWidgets)
    if (card.taskId == taskId) return &card;
  return nullptr;
}

void TaskListCards::Setup(const std::vector<Entry>& tasks) {
  _tasks = tasks;
  for (Card& card : _tasksWidgets) {
    card.active = false;
    _tasksWidgetsPool.push_back(card);
  }
  _tasksWidgets.clear();
  for (const Entry& task : tasks) _tasksWidgets.push_back(Card{task.taskId, task.height, 0, 0, true});
  CalculateWidgetsYPosition();
  for (size_t i = 0; i < _tasksWidgets.size(); ++i) _tasksWidgets[i].y = widgetsYPosition[i];
  _placeholderShown = tasks.empty();
  _placeholderAlpha = 1;
  _placeholderFade.reset();
  _height = CalculateDialogSize();
}

// With offsets of 10 and cards 200 and 100 high, the slots are -10, -220 and, for the place after
// the last card, -330.
float TaskListCards::GetWidgetPositionY(size_t index) const {
  float y = _layout.topOffset;
  for (size_t i = 0; i < index && i < _tasksWidgets.size(); ++i) y += _tasksWidgets[i].height + _layout.tasksOffset;
  return -y;
}

float TaskListCards::CalculateDialogSize() const {
  if (_tasks.empty()) return _layout.placeholderHeight;
  float sum = 0;
  for (const Card& card : _tasksWidgets) sum += card.height;
  // size() is unsigned, so without the empty check 0 - 1 would wrap round to a huge gap.
  const float gaps = _tasksWidgets.empty() ? 0 : _layout.tasksOffset * static_cast<float>(_tasksWidgets.size() - 1);
  return _layout.topOffset + sum + gaps + _layout.bottomOffset;
}

void TaskListCards::CalculateWidgetsYPosition() {
  widgetsYPosition.clear();
  for (size_t i = 0; i < _tasksWidgets.size(); ++i) widgetsYPosition.push_back(GetWidgetPositionY(i));
}

// A card sliding out has already left _tasksWidgets, so a task that comes back after a refusal
// counts as new and gets another card.
std::vector<TaskListCards::Entry> TaskListCards::FindNewTasks(const std::vector<Entry>& tasks) const {
  std::vector<Entry> found;
  for (const Entry& task : tasks)
    if (!Find(task.taskId)) found.push_back(task);
  return found;
}

std::vector<TaskListCards::Card> TaskListCards::CreateWidgetsWithNewTasks(const std::vector<Entry>& tasks) {
  std::vector<Card> made;
  for (const Entry& task : FindNewTasks(tasks)) {
    // A pooled card is taken first (the one sliding out stays with its move).
    Card card;
    if (!_tasksWidgetsPool.empty()) {
      card = _tasksWidgetsPool.front();
      _tasksWidgetsPool.erase(_tasksWidgetsPool.begin());
    }
    card.taskId = task.taskId;
    card.height = task.height;
    _tasksWidgets.push_back(card);
    made.push_back(card);
  }
  CalculateWidgetsYPosition();
  // `made` holds copies taken before the cards had positions, so just their ids are used here to
  // reach the real cards.
  for (const Card& made1 : made)
    if (Card* card = FindCard(made1.taskId)) {
      const size_t index = static_cast<size_t>(card - _tasksWidgets.data());
      card->x = _layout.listWidth;
      card->y = widgetsYPosition[index];
      card->active = true;
    }
  return made;
}

void TaskListCards::RemoveTaskAndUpdateDialogWithAnimation(uint32_t taskId) {
  auto it = std::find_if(_tasksWidgets.begin(), _tasksWidgets.end(), [&](const Card& c) { return c.taskId == taskId; });
  if (it == _tasksWidgets.end()) return;
  SlideOut slide;
  // Copied before the erase, which ends the iterator. The slide starts from the card's present x,
  // as it may still be on its way in.
  slide.card = *it;
  slide.begin = it->x;
  slide.duration = _layout.animationHorTime;
  _tasksWidgets.erase(it);
  // A second removal while one slides finishes the first where it ends.
  if (removeWidgetRoutine) {
    removeWidgetRoutine->card.x = _layout.listWidth;
    removeWidgetRoutine->card.active = false;
    _tasksWidgetsPool.push_back(removeWidgetRoutine->card);
  }
  removeWidgetRoutine = slide;
  _tasks.erase(std::remove_if(_tasks.begin(), _tasks.end(), [&](const Entry& e) { return e.taskId == taskId; }), _tasks.end());
}

void TaskListCards::OnTasksUpdated(const std::vector<Entry>& tasks) {
  _tasks = tasks;
  _waitingUpdate = tasks;
}

void TaskListCards::StartHeightChange() {
  HeightChange change;
  change.begin = _height;
  change.duration = _layout.animationVertTime;
  updateDialogHeightRoutine = change;
}

// The order lets one move follow another within a frame: a slide-out ending here frees the waiting
// update, and a move-up ending here lets new cards start sliding in.
void TaskListCards::Step(float dt) {
  RemoveTaskWidgetWithAnimation(dt);
  UpdateTasks();
  ReplaceCurrentTasksWithAnimation(dt);
  ShowNewTasksWithAnimation(dt);
  ShowPlaceholderWithAnimation(dt);
  // The frame that sets the delay already counts: from 2.0 with steps of 0.5, the height change
  // starts in the fourth Step.
  if (_removalHeightDelay) {
    *_removalHeightDelay -= dt;
    if (*_removalHeightDelay <= 0) {
      _removalHeightDelay.reset();
      if (!updateDialogHeightRoutine) StartHeightChange();
    }
  }
  UpdateDialogHeightWithAnimation(dt);
}

// The slide-out of a taken card; its end starts the move-up of the cards below.
void TaskListCards::RemoveTaskWidgetWithAnimation(float dt) {
  if (!removeWidgetRoutine) return;
  SlideOut& s = *removeWidgetRoutine;
  if (s.Running()) {
    // The share is read before time advances, so the first frame stays at the start. Over 0.4 s in
    // steps of 0.25 from x = 0, the default curve gives 0, about 383, then 560. A zero duration is
    // not Running, so nothing is divided by zero.
    const float p = Eased(_horCurve, s.t / s.duration);
    s.t += dt;
    s.card.x = s.begin + p * (_layout.listWidth - s.begin);
    return;
  }
  // Every move ends exactly at its target: the frame steps stop short of it by up to a frame.
  s.card.x = _layout.listWidth;
  s.card.active = false;
  _tasksWidgetsPool.push_back(s.card);
  // Last use of `s` comes before this, since the reset destroys what it refers to.
  removeWidgetRoutine.reset();
  MoveUp up;
  up.duration = _layout.animationVertTime;
  // Starts are kept by task id, because cards may be erased or appended while the move runs and
  // indexes would shift.
  for (const Card& card : _tasksWidgets) up.begins.emplace_back(card.taskId, card.y);
  CalculateWidgetsYPosition();
  if (!_tasksWidgets.empty()) replaceCurrentTasksRoutine = up;
  _removalHeightDelay = _layout.heightDelayAfterRemoval;
}

// A list update waits for the slide-out, then its cards are made at their slots and the height
// follows at once; the placeholder fades in when no task is left, and goes when tasks come again
// (its "all done" would show behind their cards).
void TaskListCards::UpdateTasks() {
  if (!_waitingUpdate || removeWidgetRoutine) return;
  const std::vector<Entry> tasks = *_waitingUpdate;
  _waitingUpdate.reset();
  for (const Card& card : CreateWidgetsWithNewTasks(tasks)) _newCardsWaiting.push_back(card.taskId);
  // _tasks decides here, not the update's copy, because a take since then has already shortened
  // it.
  if (!_tasks.empty()) {
    _placeholderShown = false;
    _placeholderFade.reset();
  } else if (!_placeholderShown) {
    _placeholderShown = true;
    _placeholderAlpha = 0;
    Move fade;
    fade.duration = _layout.animationHorTime;
    _placeholderFade = fade;
  }
  StartHeightChange();
}

void TaskListCards::ReplaceCurrentTasksWithAnimation(float dt) {
  if (!replaceCurrentTasksRoutine) return;
  MoveUp& up = *replaceCurrentTasksRoutine;
  if (up.Running()) {
    const float p = Eased(_verCurve, up.t / up.duration);
    up.t += dt;
    for (const auto& [taskId, begin] : up.begins)
      if (Card* card = FindCard(taskId)) {
        const size_t index = static_cast<size_t>(card - _tasksWidgets.data());
        const float target = index < widgetsYPosition.size() ? widgetsYPosition[index] : card->y;
        card->y = begin + p * (target - begin);
      }
    return;
  }
  for (size_t i = 0; i < _tasksWidgets.size() && i < widgetsYPosition.size(); ++i) _tasksWidgets[i].y = widgetsYPosition[i];
  replaceCurrentTasksRoutine.reset();
}

// New cards slide in once the others have moved up.
void TaskListCards::ShowNewTasksWithAnimation(float dt) {
  // Cards arriving during a slide-in wait for the next one, so a batch shares one clock and one
  // start.
  if (!_newCardsWaiting.empty() && !replaceCurrentTasksRoutine && !_showNewTasks) {
    SlideIn in;
    in.taskIds = std::move(_newCardsWaiting);
    _newCardsWaiting.clear();
    const Card* first = Find(in.taskIds.front());
    in.begin = first ? first->x : _layout.listWidth;
    in.duration = _layout.animationHorTime;
    _showNewTasks = in;
  }
  if (!_showNewTasks) return;
  SlideIn& in = *_showNewTasks;
  if (in.Running()) {
    const float p = Eased(_horCurve, in.t / in.duration);
    in.t += dt;
    for (uint32_t taskId : in.taskIds)
      if (Card* card = FindCard(taskId)) card->x = in.begin + p * (0 - in.begin);
    return;
  }
  for (uint32_t taskId : in.taskIds)
    if (Card* card = FindCard(taskId)) card->x = 0;
  _showNewTasks.reset();
}

void TaskListCards::UpdateDialogHeightWithAnimation(float dt) {
  if (!updateDialogHeightRoutine) return;
  HeightChange& h = *updateDialogHeightRoutine;
  // One frame first, so that new cards have their final heights.
  if (!h.waitedFrame) {
    // The target is measured once, here; cards added or removed later need a new height change.
    h.waitedFrame = true;
    h.begin = _height;
    h.target = CalculateDialogSize();
  } else if (h.Running()) {
    const float p = Eased(_verCurve, h.t / h.duration);
    h.t += dt;
    _height = h.begin + p * (h.target - h.begin);
  } else {
    _height = h.target;
    updateDialogHeightRoutine.reset();
  }
}

void TaskListCards::ShowPlaceholderWithAnimation(float dt) {
  if (!_placeholderFade) return;
  Move& fade = *_placeholderFade;
  if (fade.Running()) {
    _placeholderAlpha = Eased(_horCurve, fade.t / fade.duration);
    fade.t += dt;
    return;
  }
  _placeholderAlpha = 1;
  _placeholderFade.reset();
}

// The view calls Step only while this is true, so waiting work counts as well as running moves; a
// state left out here could stay stuck.
bool TaskListCards::animating() const {
  return removeWidgetRoutine || replaceCurrentTasksRoutine || updateDialogHeightRoutine || _showNewTasks || _placeholderFade ||
         _removalHeightDelay || _waitingUpdate || !_newCardsWaiting.empty();
}

}  // namespace Vorl::FeatureDialogs
