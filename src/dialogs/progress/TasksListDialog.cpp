#include "dialogs/progress/TasksListDialog.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/player/PlayerStats.h"
#include "data/player/Tasks.h"
#include "dialogs/DialogsCollaborators.h"
#include "dialogs/progress/SubtaskGiftsDialog.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "progress/pass/UserTaskWidgets.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::ScrollPane);

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(TasksListDialog, "TasksListDialog", TasksListDialogView)
VORL_DIALOG_ANSWERS(UI::TasksListDialogKey, TasksListDialog)
VORL_GALLERY_SAMPLE(TasksListDialog, "default", [] { return std::any(); })

namespace {

// A card's height: its head and foot and one row a step (as the card's template lays them out).
float CardHeight(const Task& task) {
  const float steps = static_cast<float>(task.subtasks.size());
  return 166 + (steps > 0 ? 40 * steps + 4 * (steps - 1) : 0);
}

void ShowObject(engine::SceneObject* object, bool show) {
  if (object && object->isActive() != show) object->SetActive(show);
}

}  // namespace

// ---- Model

engine::Routine TasksListDialog::OnShowWith(UI::ProgressStatePtr state, engine::SceneObject* const* given) {
  // The view places the list once its cards are set up, beside this reference.
  if (auto* view = _view()) {
    engine::SceneObject* const* canvas = given;
    view->SetReference(canvas ? *canvas : nullptr);
  }
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

PlayerStats* TasksListDialog::player() const {
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  return app && app->playerStats ? app->playerStats : PlayerStats::Current();
}

namespace {
// What a refusal tells: the log's words and the player's.
struct Refusal {
  const char* logged;
  const char* key;
  const char* text;
};
constexpr Refusal kTakeRefused{"the task was not taken", "task_not_taken", "The task could not be taken. Please try again."};
constexpr Refusal kSkipRefused{"the task was not skipped", "task_not_skipped", "The task could not be skipped. Please try again."};

// A refused take or skip: the task is back in the list by then; the player hears why.
std::function<void(const std::string&)> TellRefusal(const Refusal& refusal) {
  return [refusal](const std::string& error) {
    Logg::LogError(std::string("[TasksListDialog] ") + refusal.logged + ": " + error);
    // The server's answer is for the log; the player reads our own words.
    if (UI::Openers::hasInstance())
      UI::Openers::instance()->ShowToastDialog(LocalizationData::instance().GetString(refusal.key, refusal.text));
  };
}
}  // namespace

void TasksListDialog::TakeReward(uint32_t taskId) {
  if (PlayerStats* stats = player()) stats->tasks().FinishTask(taskId, TellRefusal(kTakeRefused));
}

void TasksListDialog::SkipTask(uint32_t taskId) {
  if (PlayerStats* stats = player()) stats->tasks().SkipTask(taskId, TellRefusal(kSkipRefused));
}

void TasksListDialog::OpenLeagueRulesScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowScreenNamed("LeaguesScreen", std::any(std::string("rules")));
  if (auto* view = _view()) view->Hide();
}

void TasksListDialog::OpenMyLeagueScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowScreenNamed("LeaguesScreen", std::any(fromTasksPlace));
  if (auto* view = _view()) view->Hide();
}

void TasksListDialog::OpenHelpDialog(const Subtask& subtask) {
  if (UI::UIManager::hasInstance()) UI::UIManager::instance()->ShowDialog<SubtaskGiftsDialog>(std::any(subtask));
}

// ---- View

void TasksListDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
  // Without a fade group the placeholder appears at once.
  _placeholderGroup = _placeholder ? _placeholder->FindComponent<engine::OpacityGroup>() : nullptr;
  _cardTemplate = parts.GetTemplate("_taskCardPrefab");
}

bool TasksListDialogView::scrolling() const { return _cards.height() > _maxScrollHeight; }

void TasksListDialogView::SetReferenceCanvas(engine::SceneObject* canvas) {
  _referenceCanvas = canvas;
  const engine::RectTransform* self = engine::RectTransform::Of(sceneObject());
  const engine::Rect r = Utils::Extensions::GetRelativeRect(engine::RectTransform::Of(canvas), self);
  _relativeRectMidY = r.y + r.height / 2;
  UpdateContentRect();
  // The canvas is the lobby's, handed in: its button is looked up in it, not in this view's template.
  _referenceButton = engine::TemplateParts(canvas).Find<engine::Button>("_tasksButton");
  if (!_referenceButton) _referenceButton = canvas->FindComponentInChildren<engine::Button>();
  if (_referenceButton)
    _referenceClick = _referenceButton->onClick.AddListener([self = weak<TasksListDialogView>()] {
      if (auto* view = self.get()) view->OnTaskButtonClicked();
    });
  // The button stays above the dialog's shade.
  if (UI::UIManager::hasInstance()) UI::UIManager::instance()->BringUIToTop(canvas, true, true, true);
}

void TasksListDialogView::SetReferenceSelf() {
  const engine::RectTransform* self = engine::RectTransform::Of(sceneObject());
  const engine::Rect r = self ? self->rect() : engine::Rect();
  _relativeRectMidY = r.height / 2;
  UpdateContentRect();
}

void TasksListDialogView::UpdateContentRect() {
  const float h = _cards.height();
  const bool scroll = scrolling();
  ShowObject(_scrollbar, scroll);
  if (_scrollRect) _scrollRect->SetScrollingEnabled(scroll);
  const float visible = scroll ? _maxScrollHeight : h;
  engine::RectTransform* self = engine::RectTransform::Of(sceneObject());
  engine::RectTransform* back = _dialogBackTransform ? engine::RectTransform::Of(_dialogBackTransform) : nullptr;
  if (!self || !back) return;
  const engine::Rect r = Utils::Extensions::GetRelativeRect(back, self);
  const float top = std::min(self->rect().height - _dialogBackTopOffset, visible / 2 + _relativeRectMidY);
  Utils::Extensions::SetRelativeRect(back, self, engine::Rect::MinMax(r.xMin(), top - visible, r.xMax(), top));
}

void TasksListDialogView::OnTaskButtonClicked() { Hide(); }

void TasksListDialogView::OnShow() {
  Setup();
  SubscribeToTasksUpdates();
  AnimatedAppearDialogView::OnShow();
  if (_pendingReference) SetReferenceCanvas(_pendingReference);
  else SetReferenceSelf();
  _pendingReference = nullptr;
  // The pop-in scales the dialog: the placement is measured again until it stands at full size.
  _placingFor = kPopInTime;
}

// The task list's updates end with the dialog's show: a hidden list neither hears nor moves. The
// opener's button goes back below the dialogs and no longer closes the list.
void TasksListDialogView::OnHide() {
  UnsubscribeFromTasksUpdates();
  if (_referenceButton) _referenceButton->onClick.RemoveListener(_referenceClick);
  _referenceButton = nullptr;
  if (_referenceCanvas && UI::UIManager::hasInstance()) UI::UIManager::instance()->PullUIBack(_referenceCanvas);
  _referenceCanvas = nullptr;
  AnimatedAppearDialogView::OnHide();
}

void TasksListDialogView::OnDestroying() {
  UnsubscribeFromTasksUpdates();
  AnimatedAppearDialogView::OnDestroying();
}

std::vector<TaskListCards::Entry> TasksListDialogView::Entries() const {
  std::vector<TaskListCards::Entry> entries;
  TasksListDialog* owner = _model();
  PlayerStats* stats = owner ? owner->player() : nullptr;
  if (!stats) return entries;
  for (const Task& task : stats->tasks().tasks) entries.push_back({task.taskId, CardHeight(task)});
  return entries;
}

void TasksListDialogView::Setup() {
  for (auto& [taskId, card] : _tasksWidgets) {
    card->sceneObject()->SetActive(false);
    _tasksWidgetsPool.push_back(card);
  }
  _tasksWidgets.clear();
  TaskListCards::Layout layout;
  layout.topOffset = _topOffset;
  layout.bottomOffset = _bottomOffset;
  layout.tasksOffset = _tasksOffset;
  layout.animationHorTime = _animationHorTime;
  layout.animationVertTime = _animationVertTime;
  _cards = TaskListCards(layout, {}, {});
  _cards.Setup(Entries());
  Mirror();
}

void TasksListDialogView::SubscribeToTasksUpdates() {
  if (_subscribed) return;
  TasksListDialog* owner = _model();
  PlayerStats* stats = owner ? owner->player() : nullptr;
  if (!stats) return;
  _tasksUpdatedRegistration = stats->tasks().onTasksUpdated.Add(UI::WhileAlive(this, [](TasksListDialogView& self) { self.OnTasksUpdated(); }));
  _subscribed = true;
}

void TasksListDialogView::UnsubscribeFromTasksUpdates() {
  if (!_subscribed) return;
  _subscribed = false;
  TasksListDialog* owner = _model();
  PlayerStats* stats = owner ? owner->player() : PlayerStats::Current();
  if (stats) stats->tasks().onTasksUpdated.RemoveRegistration(_tasksUpdatedRegistration);
  _tasksUpdatedRegistration = 0;
}

void TasksListDialogView::OnTasksUpdated() {
  // Cards still flying their prize keep their place until it has landed.
  _updatePending = true;
}

void TasksListDialogView::Update() {
  AnimatedAppearDialogView::Update();
  if (_placingFor > 0) {
    _placingFor -= engine::Time::deltaTime();
    UpdateContentRect();
  }
  if (_updatePending) {
    const bool prizeFlying = std::any_of(_tasksWidgets.begin(), _tasksWidgets.end(), [](const auto& entry) {
      return entry.second->isPrizeAnimationPlaying() && entry.second->sceneObject()->isActive();
    });
    if (!prizeFlying) {
      _updatePending = false;
      _cards.OnTasksUpdated(Entries());
      Rebind();
    }
  }
  if (!_cards.animating()) {
    if (_cardsMissing) Mirror();
    return;
  }
  _cards.Step(engine::Time::deltaTime());
  Mirror();
}

UserTaskWidget* TasksListDialogView::GetTaskWidget(uint32_t taskId) const {
  for (const auto& [id, card] : _tasksWidgets)
    if (id == taskId) return card;
  return nullptr;
}

UserTaskWidget* TasksListDialogView::MakeCard() {
  if (!_tasksWidgetsPool.empty()) {
    UserTaskWidget* card = _tasksWidgetsPool.front();
    _tasksWidgetsPool.erase(_tasksWidgetsPool.begin());
    return card;
  }
  if (!_cardTemplate || !_tasksTransform) return nullptr;
  engine::SceneObject* made = engine::Instantiate(_cardTemplate, _tasksTransform);
  auto* card = made ? made->FindComponent<UserTaskWidget>() : nullptr;
  if (!card) return nullptr;
  auto self = weak<TasksListDialogView>();
  card->onSkipPressed = [self](const TaskReadOnly& task) {
    if (auto* view = self.get()) view->OnSkipTask(task);
  };
  card->onTakeRewardPressed = [self](const TaskReadOnly& task, std::function<void()> done, std::function<void(const std::string&)>) {
    // The take is done as far as the card goes: the task has left the list; a refusal brings it
    // back as a new card.
    if (auto* view = self.get()) view->OnTakeReward(task);
    done();
  };
  card->onLeagueRulesPressed = [self] {
    if (auto* view = self.get()) view->OnLeagueRulesPressed();
  };
  card->onMyLeaguePressed = [self] {
    if (auto* view = self.get()) view->OnMyLeaguePressed();
  };
  card->onHelpPressed = [self](const Subtask& subtask) {
    if (auto* view = self.get()) view->OnHelpForSubtask(subtask);
  };
  return card;
}

const Task* TasksListDialogView::FindTask(uint32_t taskId) const {
  TasksListDialog* owner = _model();
  PlayerStats* stats = owner ? owner->player() : nullptr;
  if (!stats) return nullptr;
  for (const Task& task : stats->tasks().tasks)
    if (task.taskId == taskId) return &task;
  return nullptr;
}

// The list's records move whenever the list changes: every card reads its task anew then, so that
// none keeps a view of a record that has gone.
void TasksListDialogView::Rebind() {
  for (auto& [taskId, card] : _tasksWidgets)
    if (const Task* task = FindTask(taskId)) {
      card->SetTask(TaskReadOnly(*task));
      card->UpdateSkipButton();
    }
}

void TasksListDialogView::Mirror() {
  const TaskListCards::Card* sliding = _cards.slidingOut();
  // Objects whose task is neither shown nor sliding out go back to the spares.
  for (auto it = _tasksWidgets.begin(); it != _tasksWidgets.end();) {
    const bool kept = _cards.Find(it->first) || (sliding && sliding->taskId == it->first);
    if (kept) {
      ++it;
      continue;
    }
    it->second->sceneObject()->SetActive(false);
    _tasksWidgetsPool.push_back(it->second);
    it = _tasksWidgets.erase(it);
  }
  const auto place = [](UserTaskWidget* card, const TaskListCards::Card& data) {
    engine::RectTransform* rect = card->rectTransform();
    if (!rect) return;
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    // Placed by code, a card keeps the size it had at its first placement: its steps' rows are
    // laid out only later, and a spare card may come back with another task. Its height is the
    // one the list counts with, so the rows, the reward and the take button stay inside it.
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, data.height);
    rect->SetAnchoredPosition({data.x, data.y});
  };
  // Cards are made from the template top first, a few a frame: the first frame shows the ones in
  // sight, the rest follow over the next frames.
  int made = 0;
  _cardsMissing = false;
  for (const TaskListCards::Card& data : _cards.cards()) {
    UserTaskWidget* card = GetTaskWidget(data.taskId);
    if (!card) {
      if (_tasksWidgetsPool.empty() && made >= kCardsMadePerFrame) {
        _cardsMissing = true;
        continue;
      }
      if (_tasksWidgetsPool.empty()) ++made;
      card = MakeCard();
      if (!card) continue;
      _tasksWidgets.emplace_back(data.taskId, card);
      if (const Task* task = FindTask(data.taskId)) {
        card->SetTask(TaskReadOnly(*task));
        card->UpdateSkipButton();
      }
    }
    ShowObject(card->sceneObject(), data.active);
    place(card, data);
  }
  if (sliding)
    if (UserTaskWidget* card = GetTaskWidget(sliding->taskId)) place(card, *sliding);
  ShowObject(_placeholder, _cards.placeholderShown());
  if (_placeholderGroup) _placeholderGroup->SetAlpha(_cards.placeholderAlpha());
  // The cards hang from the list's top, so the list grows downwards from it: grown about its
  // middle, a list taller than its panel would start with its first cards above the panel.
  // The list's content is as tall as the list, so the list is held at its content's top: held at
  // its middle, a growing list pushed its first cards below the panel, far out of sight in a long one.
  if (engine::RectTransform* rect = _tasksTransform ? engine::RectTransform::Of(_tasksTransform) : nullptr) {
    rect->SetAnchorMin({rect->anchorMin().x, 1.0f});
    rect->SetAnchorMax({rect->anchorMax().x, 1.0f});
    rect->SetPivot({rect->pivot().x, 1.0f});
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, _cards.height());
    rect->SetAnchoredPosition({rect->anchoredPosition().x, 0.0f});
  }
  // The back panel shows at most `_maxScrollHeight` of the list; the rest scrolls.
  if (engine::RectTransform* rect = _dialogBackTransform ? engine::RectTransform::Of(_dialogBackTransform) : nullptr)
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, std::min(_cards.height(), _maxScrollHeight));
}

void TasksListDialogView::OnSkipTask(const TaskReadOnly& task) {
  const uint32_t taskId = task.taskId();
  _cards.RemoveTaskAndUpdateDialogWithAnimation(taskId);
  if (TasksListDialog* owner = _model()) owner->SkipTask(taskId);
  Rebind();
}

void TasksListDialogView::OnTakeReward(const TaskReadOnly& task) {
  const uint32_t taskId = task.taskId();
  _cards.RemoveTaskAndUpdateDialogWithAnimation(taskId);
  if (TasksListDialog* owner = _model()) owner->TakeReward(taskId);
  Rebind();
}

void TasksListDialogView::OnLeagueRulesPressed() {
  if (TasksListDialog* owner = _model()) owner->OpenLeagueRulesScreen();
}

void TasksListDialogView::OnMyLeaguePressed() {
  if (TasksListDialog* owner = _model()) owner->OpenMyLeagueScreen();
}

void TasksListDialogView::OnHelpForSubtask(const Subtask& subtask) {
  if (TasksListDialog* owner = _model()) owner->OpenHelpDialog(subtask);
}

}  // namespace Vorl::FeatureDialogs
