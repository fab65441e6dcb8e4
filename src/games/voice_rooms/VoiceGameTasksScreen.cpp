#include "games/voice_rooms/VoiceGameTasksScreen.h"

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "data/player/DailyTaskContext.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "games/voice_rooms/VoiceRoomsCollaborators.h"
#include "net/records/RewardRecords.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(VoiceGameTasksScreen, "VoiceGameTasksScreen", VoiceGameTasksScreenView)

namespace {
// Three tasks: one running, one done with its reward to take, one with a long title.
std::any VoiceTasksGallerySample() {
  struct Row { uint32_t id; const char* title; const char* description; int total, done; uint64_t coins; };
  const Row rows[] = {{1, "Listener", "Spend 10 minutes in voice rooms", 10, 4, 50},
                      {2, "<b>Speaker</b>", "Take a seat in a room", 1, 1, 120},
                      {3, "A generous guest of every room in the voice game", "Send 3 gifts to speakers", 3, 0, 80}};
  std::optional<std::vector<std::shared_ptr<Config::DailyTaskData>>> records{std::vector<std::shared_ptr<Config::DailyTaskData>>{}};
  for (const Row& r : rows) {
    auto d = std::make_shared<Config::DailyTaskData>();
    d->taskId = r.id;
    d->enabled = true;
    d->type = DailyTaskType::VoiceGame;
    d->title = r.title;
    d->description = r.description;
    d->totalStages = r.total;
    d->completedStages = r.done;
    d->prize = std::make_shared<PrizesBasic>();
    ProductBasic coins;
    coins.id = ProductType::Coins;
    coins.count = r.coins;
    d->prize->products.push_back(coins);
    records->push_back(d);
  }
  VoiceGameTasksShowParameters parameters;
  parameters.voiceTasks = std::make_shared<DailyTaskContext>(Config::TasksDataOf(records), DailyTaskType::VoiceGame, nullptr, nullptr);
  parameters.voiceTasks->UpdateStatus();
  return std::any(parameters);
}
}  // namespace

VORL_GALLERY_SAMPLE(VoiceGameTasksScreen, "default", [] { return VoiceTasksGallerySample(); })

// ---- Card

void VoiceGameTaskItem::BindParts() {
  auto* root = sceneObject();
  if (!_title) Widgets::BindPart(_title, root, "_title");
  if (!_progress) Widgets::BindPart(_progress, root, "_progress");
  if (!_description) Widgets::BindPart(_description, root, "_description");
  if (!_rewardItem) Widgets::BindPart(_rewardItem, root, "_rewardItem");
  if (!_goButton) {
    Widgets::BindPart(_goButton, root, "_goButton");
    if (_goButton) _goButton->onClick.AddListener([self = weak<VoiceGameTaskItem>()] {
      if (auto* item = self.get()) item->OnGoPressed();
    });
  }
  if (!_rewardButton) {
    Widgets::BindPart(_rewardButton, root, "_rewardButton");
    if (_rewardButton) _rewardButton->onClick.AddListener([self = weak<VoiceGameTaskItem>()] {
      if (auto* item = self.get()) item->OnGetRewardPressed();
    });
  }
}

void VoiceGameTaskItem::Initialize(std::shared_ptr<DailyTask> dailyTask,
                                   std::function<void(const std::shared_ptr<DailyTask>&)> openTargetUi) {
  BindParts();
  _dailyTask = std::move(dailyTask);
  _openTargetUi = std::move(openTargetUi);
}

uint32_t VoiceGameTaskItem::taskId() const { return _dailyTask ? _dailyTask->taskId() : 0; }

void VoiceGameTaskItem::UpdateData() {
  if (!_dailyTask) return;
  const auto& data = _dailyTask->taskData();
  auto prize = data->GetPrize();
  if (_rewardItem && prize && !prize->products.empty()) _rewardItem->SetText("x" + std::to_string(prize->products.front().count));
  if (_description) _description->SetText(data->GetDescription());
  if (_title) _title->SetText(data->GetTitle());
  const Config::IDailyTaskShortData* progress = ShortDataOf(data.get());
  if (_progress && progress)
    _progress->SetText(std::to_string(progress->GetCompletedStages()) + "/" + std::to_string(progress->GetTotalStages()));
  const DailyTaskStatus status = data->GetDailyTaskStatus();
  if (_rewardButton) {
    _rewardButton->SetInteractable(status == DailyTaskStatus::tasksCompleted);
    _rewardButton->sceneObject()->SetActive(status == DailyTaskStatus::tasksCompleted);
  }
  if (_goButton) _goButton->sceneObject()->SetActive(status == DailyTaskStatus::inProgress);
}

void VoiceGameTaskItem::OnGoPressed() {
  if (_dailyTask && _openTargetUi) _openTargetUi(_dailyTask);
}

void VoiceGameTaskItem::OnGetRewardPressed() {
  // One request a press: the button takes presses again once the card is filled anew.
  if (!_dailyTask || (_rewardButton && !_rewardButton->interactable())) return;
  if (_rewardButton) _rewardButton->SetInteractable(false);
  _dailyTask->CollectReward();
}

void VoiceGameTaskItem::PlayRewardRemoveAnimation() { sceneObject()->SetActive(false); }

// ---- Voice-game panel

void VoiceGameTasksPanelVoiceRoom::Initialize(DailyTaskContext* dailyTaskContext, const Profile* profile) {
  UnSubscribeEvents();
  _profile = profile;
  _dailyTaskContext = dailyTaskContext;
  if (!dailyTaskContext || dailyTaskContext->status() == DailyTaskStatus::rewardCollected) {
    sceneObject()->SetActive(false);
    return;
  }
  for (auto* item : _items) _pool.push_back(item);
  _items.clear();
  engine::SceneObject* content = nullptr;
  Widgets::BindPart(content, sceneObject(), "_content");
  engine::SceneObject* tmpl = engine::Prefabs::FindTemplate(sceneObject(), "_template");
  for (const auto& task : dailyTaskContext->dailyTasks()) {
    VoiceGameTaskItem* item = nullptr;
    if (!_pool.empty()) {
      item = _pool.front();
      _pool.erase(_pool.begin());
    } else if (tmpl) {
      engine::SceneObject* made = engine::Instantiate(tmpl, content ? content : sceneObject());
      item = made ? made->FindComponent<VoiceGameTaskItem>() : nullptr;
    }
    if (!item) {
      Logg::LogError("VoiceGameTasksPanelVoiceRoom: no card template");
      break;
    }
    item->sceneObject()->SetActive(true);
    item->Initialize(task, [self = weak<VoiceGameTasksPanelVoiceRoom>()](const std::shared_ptr<DailyTask>& t) {
      if (auto* panel = self.get()) panel->OnTargetUiPressed(t);
    });
    item->UpdateData();
    _items.push_back(item);
  }
  sceneObject()->SetActive(true);
  for (auto* item : _pool) item->sceneObject()->SetActive(false);
  _contextAlive = dailyTaskContext->lifetime();
  _removedListener = dailyTaskContext->onRemovedTask.Add([self = weak<VoiceGameTasksPanelVoiceRoom>()](uint32_t id) {
    if (auto* panel = self.get()) panel->RemoveTask(id);
  });
}

void VoiceGameTasksPanelVoiceRoom::RemoveTask(uint32_t taskId) {
  for (auto* item : _items)
    if (item->taskId() == taskId) {
      item->PlayRewardRemoveAnimation();
      return;
    }
}

void VoiceGameTasksPanelVoiceRoom::UnSubscribeEvents() {
  if (_removedListener && !_contextAlive.expired() && _dailyTaskContext)
    _dailyTaskContext->onRemovedTask.RemoveRegistration(_removedListener);
  _removedListener = 0;
}

void VoiceGameTasksPanelVoiceRoom::OnTargetUiPressed(const std::shared_ptr<DailyTask>& task) {
  if (task && UI::Openers::hasInstance()) UI::Openers::instance()->OpenDailyTaskTarget(*task, _profile);
}

// ---- Screen

VoiceGameController* VoiceGameTasksScreen::voiceGameController() const {
  const auto* links = _links ? _links->collaborators<VoiceRoomsCollaborators>() : nullptr;
  return links ? links->voiceGameController : nullptr;
}

void VoiceGameTasksScreen::SendStatistic(int page, const std::string& plc) {
  Statistic::Send("voice_game_task_screen_open", GetStatValByPage(page), plc);
}

engine::Routine VoiceGameTasksScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  _parameter = {};
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
  SendStatistic(_parameter.screenPage, _parameter.plc);
  if (auto* view = _view()) view->Initialize(_parameter.screenPage, _parameter.voiceTasks.get());
}

engine::Routine VoiceGameTasksScreen::OnHiding(UI::ProgressStatePtr state) {
  if (auto* view = _view()) view->OnHide();
  co_await AScreenWith::OnHiding(std::move(state));
}

void VoiceGameTasksScreen::GoPreviousScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowPreviousScreen();
}

// ---- View

void VoiceGameTasksScreenView::Initialize(int, DailyTaskContext* voiceTasks) {
  VoiceGameTasksScreen* model = _viewModel();
  VoiceGameController* voice = model ? model->voiceGameController() : nullptr;
  if (!_voiceGameTasksPanel) return;
  const Profile* profile = voice && voice->playerStats() ? &voice->playerStats()->profile() : nullptr;
  if (voiceTasks) _voiceGameTasksPanel->Initialize(voiceTasks, profile);
  else if (voice && voice->isEnabled() && voice->dailyTaskContext()) _voiceGameTasksPanel->Initialize(voice->dailyTaskContext(), profile);
  else _voiceGameTasksPanel->sceneObject()->SetActive(false);
}

void VoiceGameTasksScreenView::OnHide() {
  if (_voiceGameTasksPanel) _voiceGameTasksPanel->UnSubscribeEvents();
}

void VoiceGameTasksScreenView::OnBackPressed() {
  if (auto* model = _viewModel()) model->GoPreviousScreen();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kVoiceGameTasksViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::VoiceGameTaskItem>("VoiceGameTaskItem");
  engine::ComponentRegistry::Register<Vorl::VoiceGameTasksPanelVoiceRoom>("VoiceGameTasksPanelVoiceRoom");
  return true;
}();
}  // namespace
