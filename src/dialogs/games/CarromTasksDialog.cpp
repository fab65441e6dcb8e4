/*
 * Shows a mini game's daily tasks with their super prize, or a placeholder with a countdown when
 * there are none. The model finds the task list and watches its context, so that a striker won
 * with the super prize is put in use. The view fills the rows, routes their callbacks to the list
 * and, a moment after showing, may run a tutorial on the collect button. List and context are raw
 * pointers that can go before the dialog, so each is paired with a lifetime that is checked before
 * use.
 */
#include "dialogs/games/CarromTasksDialog.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "analytics/LogKeys.h"
#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/MiniGameRecords.h"
#include "data/config/ModulesConfig.h"
#include "data/player/DailyTaskContext.h"
#include "data/player/ICarromTaskList.h"
#include "data/player/PlayerStats.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "net/records/RewardRecords.h"
#include "progress/pass/DailyTaskPanels.h"
#include "progress/pass/DailyTaskTargetsUi.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/popups/PopupWithArrow.h"

VORL_PART_BINDING(Vorl::DailyTasksPanelWithSuperPrize);
VORL_PART_BINDING(Vorl::Widgets::TimerEx);
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Vorl::Widgets::TutorialShadowHole);

namespace Vorl::FeatureDialogs {

namespace {

constexpr const char* kCarromTasksGame = "carrom";
// Ids of two tutorial steps kept by the task list: opening this dialog with a task done completes
// the first, collecting a reward completes the second.
constexpr int32_t kCarromDailyTaskButtonStep = 501;
constexpr int32_t kCarromDailyTaskRewardButtonStep = 510;
constexpr float kCarromTasksTutorialDelay = 0.3f;

// Null when the mini games have no config record, so callers check the result.
std::shared_ptr<Config::GameData> CarromTasksGameData() {
  auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::MiniGamesConfig>();
  return record ? record->GetGameDataByType(kCarromTasksGame) : nullptr;
}

// The gallery's list: a task done with its reward waiting, one under way, and a super prize
// that gives a striker.
class CarromTasksGallerySampleList : public ICarromTaskList {
 public:
  CarromTasksGallerySampleList() {
    _info = std::make_shared<Config::MiniGamesDailyTasksInfo>();
    // The list is optional and must exist before the loop below adds to it.
    _info->tasks.emplace();
    const struct {
      uint32_t id;
      int total, done;
      const char* title;
      uint64_t tokens;
    } rows[] = {{31, 3, 3, "Win three matches", 300}, {32, 5, 2, "Pot five pieces in a row", 150}};
    for (const auto& row : rows) {
      auto task = std::make_shared<Config::MiniGamesDailyTaskData>();
      task->taskId = row.id;
      task->enabled = true;
      task->totalStages = row.total;
      task->completedStages = row.done;
      task->title = row.title;
      task->targetUi = "carrom_bets.daily";
      task->prize = std::make_shared<PrizesBasic>();
      task->prize->products.push_back(ProductBasic{row.tokens, ProductType::CarromToken});
      _info->tasks->push_back(task);
    }
    _info->superPrize = std::make_shared<PrizesBasic>();
    _info->superPrize->products.push_back(ProductBasic{2000, ProductType::CarromToken});
    _info->strikeId = 3;
    // The context is built from the finished rows, so this has to follow the loop.
    _context = std::make_unique<DailyTaskContext>(Config::TasksDataOf(_info->tasks), DailyTaskType::MiniGames, nullptr, nullptr);
    _context->UpdateStatus();
  }
  DailyTaskContext* dailyTaskContext() const override { return _context.get(); }
  std::shared_ptr<Config::MiniGamesDailyTasksInfo> dailyTasksInfo() const override { return _info; }
  // Agrees with the rows above: task 31 has 3 of 3 stages, task 32 only 2 of 5.
  int dailyTasksCompleteCount() const override { return 1; }
  // 20520 seconds, which is 5 hours and 42 minutes.
  int GetLeftTimer() const override { return 5 * 3600 + 42 * 60; }
  void SetTask(const Config::IDailyTaskShortData*) override {}
  void CollectSuperPrize(std::function<void()>) override {}
  // With no step open, `CheckTutorial` stops early and the gallery draws the dialog without the
  // tutorial panel.
  bool CheckTutorialStepAvailable(int32_t) const override { return false; }
  bool TrySetTutorialStepComplete(int32_t) override { return false; }
  int64_t tokenAmount() const override { return 1250; }

 private:
  std::shared_ptr<Config::MiniGamesDailyTasksInfo> _info;
  std::unique_ptr<DailyTaskContext> _context;
};

// Built at the first call and kept until the program ends, so the plain pointer stays valid for
// every gallery dialog.
ICarromTaskList* CarromTasksGallerySample() {
  static CarromTasksGallerySampleList list;
  return &list;
}

// For parts a template may leave out: a missing one is skipped.
void ShowCarromTasksPart(engine::SceneObject* part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

VORL_DIALOG_RESOURCE(CarromTasksDialog, "CarromTasksDlg", CarromTasksDialogView)
VORL_GALLERY_SAMPLE(CarromTasksDialog, "default", [] { return std::any(CarromTasksDialogParameters{false, "from_room"}); })
VORL_GALLERY_SAMPLE(CarromTasksDialog, "not_enough_tokens", [] { return std::any(CarromTasksDialogParameters{true, "fromCarromBetsLobby"}); })

// ---- The model

CarromTasksDialog::~CarromTasksDialog() { Unsubscribe(); }

ICarromTaskList* CarromTasksDialog::taskList() const {
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  // Drawn without the app (the gallery): a sample.
  if (!app) return CarromTasksGallerySample();
  // The list belongs to the app and is handed out only while the app's lifetime stands. Callers
  // take null as having no tasks.
  return app->lifetime.expired() ? nullptr : app->carromTaskList;
}

void CarromTasksDialog::OnParameter(const CarromTasksDialogParameters& parameters) {
  ICarromTaskList* list = taskList();
  // Opening the list with a task done already completes the step that pointed at its button.
  if (list && list->CheckTutorialStepAvailable(kCarromDailyTaskButtonStep) && list->dailyTasksCompleteCount() > 0)
    list->TrySetTutorialStepComplete(kCarromDailyTaskButtonStep);
  _customStatPlc = parameters.fromPlc;
  _customStatRef = parameters.isNotEnoughTokens ? "not_enough_tokens" : "";
}

void CarromTasksDialog::OnFilled(CarromTasksDialogParameters&) {
  // A dialog filled twice would otherwise listen twice and lose the first registration's id.
  Unsubscribe();
  ICarromTaskList* list = taskList();
  DailyTaskContext* context = list ? list->dailyTaskContext() : nullptr;
  if (!context) return;
  // The very context subscribed to is remembered with its lifetime, because the list may be gone
  // or answer with another one when it is time to unsubscribe.
  _subscribedContext = context;
  _subscribedAlive = context->lifetime();
  // The event can outlive the dialog, so the callback holds it weakly and locks it for the length
  // of the call.
  auto self = std::weak_ptr<UI::IDialogViewModel>(weak_from_this());
  _statusRegistration = context->onStatusUpdate.Add([self] {
    if (auto held = std::static_pointer_cast<CarromTasksDialog>(self.lock())) held->OnStatusUpdate();
  });
}

void CarromTasksDialog::OnStatusUpdate() {
  ICarromTaskList* list = taskList();
  DailyTaskContext* context = list ? list->dailyTaskContext() : nullptr;
  // Other status changes pass without effect; only a collected super prize can bring a striker.
  if (context && context->status() == DailyTaskStatus::rewardCollected) TryAddStrikeFromSuperPrize();
}

// The striker won with the super prize becomes the one in use.
void CarromTasksDialog::TryAddStrikeFromSuperPrize() {
  ICarromTaskList* list = taskList();
  std::shared_ptr<Config::MiniGamesDailyTasksInfo> info = list ? list->dailyTasksInfo() : nullptr;
  std::shared_ptr<Config::GameData> data = CarromTasksGameData();
  // A super prize without a striker has no `strikeId`, and then the striker in use stays.
  if (!info || !info->strikeId || !data || !data->userCurrentData) return;
  data->userCurrentData->SetCurrentStrikeId(*info->strikeId);
}

// May be called any number of times: the fields are cleared, so a second call does nothing. When
// the context is already gone its event went with it, and only the fields are reset.
void CarromTasksDialog::Unsubscribe() {
  if (_subscribedContext && !_subscribedAlive.expired() && _statusRegistration)
    _subscribedContext->onStatusUpdate.RemoveRegistration(_statusRegistration);
  _subscribedContext = nullptr;
  _statusRegistration = 0;
}

void CarromTasksDialog::OnHide() {
  ADialogWith::OnHide();
  Unsubscribe();
}

void CarromTasksDialog::OnHideClick() {
  ADialogWith::OnHideClick();
  Unsubscribe();
}

// ---- The view

// The dialog's objects may already be gone here: only the routine and the list's event are let go.
CarromTasksDialogView::~CarromTasksDialogView() { StopListening(); }

// The two panels carry parts of their own, bound from the panel itself. A template without a panel
// leaves those parts null, which their users check.
void CarromTasksDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
  if (_tokensPanel) _tokensPanelParts.BindDeclaredParts(engine::TemplateParts(_tokensPanel));
  if (_hardLockTutorialPanel) _tutorialPanelParts.BindDeclaredParts(engine::TemplateParts(_hardLockTutorialPanel));
}

// The rest of the view reads the list through this, not through `_list`, which may dangle once the
// lifetime has expired.
ICarromTaskList* CarromTasksDialogView::list() const { return _list && !_listAlive.expired() ? _list : nullptr; }

void CarromTasksDialogView::Fill(const CarromTasksDialogParameters& parameters) {
  // Comes before `_list` changes: the old registration has to be removed from the list that gave
  // it.
  StopWork();
  auto* model = _model();
  _list = model ? model->taskList() : nullptr;
  _listAlive = _list ? _list->lifetime() : std::weak_ptr<const bool>();
  _isNotEnoughTokens = parameters.isNotEnoughTokens;
  ShowHeaders();
  if (engine::Text* tokens = TokensText()) tokens->SetText(std::to_string(list() ? list()->tokenAmount() : 0));

  ICarromTaskList* tasks = list();
  DailyTaskContext* context = tasks ? tasks->dailyTaskContext() : nullptr;
  // Without rows nothing is subscribed and the tutorial check stays off, since `StopWork` has just
  // cleared its flag.
  if (!context || context->dailyTasks().empty()) {
    ShowPlaceholder();
    return;
  }
  _scrollRect->SetActive(true);
  _placeholder->SetActive(false);
  // The list and the panel keep these callbacks, so each one asks whether the view still exists
  // before touching it.
  auto self = weak<CarromTasksDialogView>();
  _questCountRegistration = tasks->onChangedQuestCount.Add([self] {
    if (auto* view = self.get()) view->OnTaskCompleted();
  });
  std::shared_ptr<Config::MiniGamesDailyTasksInfo> info = tasks->dailyTasksInfo();
  // The callbacks serve, in this order, a task chosen by the player, the claim of the super prize
  // and the moment after its row went. If the view or the list is gone at the claim, `granted` is
  // not run.
  _tasksPanel->Initialize(
      context, info ? info->superPrize : nullptr,
      [self](const std::shared_ptr<DailyTask>& task) {
        if (auto* view = self.get()) view->OnSelectCurrentTask(task);
      },
      [self](std::function<void()> granted) {
        auto* view = self.get();
        if (ICarromTaskList* shown = view ? view->list() : nullptr) shown->CollectSuperPrize(std::move(granted));
      },
      [self] {
        if (auto* view = self.get()) view->StateUpdate();
      });
  // The super-prize row stays first.
  _tasksPanel->Sort(1);
  InitStriker(info ? info->strikeId : std::nullopt);
  // Only noted here; `OnShow` starts the routine, as the tutorial needs a dialog that is visible.
  _tutorialCheckPending = true;
}

// The reward tutorial is looked at a moment after the list shows, by a routine of the shown view.
void CarromTasksDialogView::OnShow() {
  AnimatedAppearDialogView::OnShow();
  // Taking the flag down while reading it gives one check for each fill, even if `OnShow` comes
  // again.
  if (!std::exchange(_tutorialCheckPending, false)) return;
  engine::Routines::Stop(_tutorialCheck);
  _tutorialCheck = engine::Routines::Start(this, CheckTutorialAfter(kCarromTasksTutorialDelay));
}

// The header for missing tokens and the default one exclude each other, both following
// `_isNotEnoughTokens`.
void CarromTasksDialogView::ShowHeaders() {
  ShowCarromTasksPart(_noEnoughTokensPanel, _isNotEnoughTokens);
  ShowCarromTasksPart(_noEnoughTokensHeader, _isNotEnoughTokens);
  ShowCarromTasksPart(_defaultHeader, !_isNotEnoughTokens);
}

// Nothing left to do: the placeholder with the time until the next tasks.
void CarromTasksDialogView::ShowPlaceholder() {
  _scrollRect->SetActive(false);
  _placeholder->SetActive(true);
  // A time already past counts as none: -30 becomes 0 and the timer ends at once. A missing list
  // gives 0 too.
  const int left = list() ? std::max(list()->GetLeftTimer(), 0) : 0;
  if (_timer) _timer->SetEndTime(Widgets::TimerBase::Now().AddSeconds(left));
  ShowCarromTasksPart(_noEnoughTokensHeaderDescription, !_isNotEnoughTokens);
  ShowCarromTasksPart(_strikerImage ? _strikerImage->sceneObject() : nullptr, false);
}

// After the super prize was collected and its row went.
void CarromTasksDialogView::StateUpdate() {
  ShowHeaders();
  ShowPlaceholder();
}

// Whether the image is visible depends on the prize alone; the game's data only decides whether a
// picture is loaded.
void CarromTasksDialogView::InitStriker(const std::optional<int32_t>& strikeId) {
  if (!_strikerImage) return;
  _strikerImage->sceneObject()->SetActive(strikeId.has_value());
  if (!strikeId) return;
  std::shared_ptr<Config::GameData> data = CarromTasksGameData();
  if (data && !data->strikerTemplate.empty()) _strikerImage->Load(data->GetRewardImgPathByReward(*strikeId, "striker_small_"), 0.3f);
}

engine::Routine CarromTasksDialogView::CheckTutorialAfter(float seconds) {
  co_await engine::WaitSeconds(seconds);
  CheckTutorial();
}

// A task done and its reward waiting: the reward tutorial points at its collect button.
void CarromTasksDialogView::CheckTutorial() {
  ICarromTaskList* tasks = list();
  auto* model = _model();
  // All of this is read after the delay, because meanwhile the dialog may have been hidden, the
  // list may be gone or the reward collected.
  if (!model || !model->isVisible() || !tasks || !tasks->CheckTutorialStepAvailable(kCarromDailyTaskRewardButtonStep) || tasks->dailyTasksCompleteCount() <= 0)
    return;
  ShowTutorialPanel();
}

void CarromTasksDialogView::ShowTutorialPanel() {
  // Checked before anything is shown: without a button to point at, the player would face a
  // covering panel and a locked list.
  engine::RectTransform* target = _tasksPanel->GetRewardButtonRect();
  if (!target || !_hardLockTutorialPanel) {
    Logg::LogError("Can't find target for tutorial panel");
    return;
  }
  if (engine::Text* text = _tutorialPanelParts._hintText) {
    text->SetText(LocalizationData::instance().GetString(_tutorialSettings.localizationKey, _tutorialSettings.defaultText));
    // The hint must not catch the taps meant for what lies beneath it.
    text->SetRaycastTarget(false);
  }
  _hardLockTutorialPanel->SetActive(true);
  // Everything but the collect button waits.
  if (Widgets::TutorialShadowHole* hole = _tutorialPanelParts._hole)
    hole->SetRelativeRect(target, engine::RectTransform::Of(hole->sceneObject()));
  // The hand points at the collect button from just beside it; the finger goes through to it.
  if (engine::SceneObject* hand = _tutorialPanelParts._hand) {
    if (auto* glyph = hand->FindComponent<engine::Text>()) glyph->SetRaycastTarget(false);
    if (auto* at = engine::RectTransform::Of(hand)) {
      const auto corners = target->worldCorners();
      // Centred on the button, then moved 30 right and 40 below its lower edge. For opposite
      // corners (100, 200) and (300, 260) the hand goes to x 200 + 30 = 230 and y 200 - 40 = 160.
      at->SetPosition({(corners[0].x + corners[2].x) / 2 + 30.0f, std::min(corners[0].y, corners[2].y) - 40.0f, 0});
    }
  }
  // The hand is placed once and does not follow the button, so the list is held still until
  // `HideTutorialPanel`.
  SetListScrolling(false);
}

void CarromTasksDialogView::HideTutorialPanel() {
  ShowCarromTasksPart(_hardLockTutorialPanel, false);
  SetListScrolling(true);
}

void CarromTasksDialogView::SetListScrolling(bool on) {
  // The first axis is off in both cases; only the second is switched.
  if (auto* pane = _scrollRect->FindComponent<engine::ScrollPane>()) pane->SetAxes(false, on);
}

// A reward was collected: the reward tutorial's step is done.
void CarromTasksDialogView::OnTaskCompleted() {
  ICarromTaskList* tasks = list();
  // The count also changes when this step is not open, and then there is no panel to take away.
  if (!tasks || !tasks->CheckTutorialStepAvailable(kCarromDailyTaskRewardButtonStep)) return;
  // Hidden before the step is reported, so the player is let go even if the list does not accept
  // the completion.
  HideTutorialPanel();
  if (tasks->TrySetTutorialStepComplete(kCarromDailyTaskRewardButtonStep)) Logg::Log("[CarromTasksDialog] The reward tutorial is done");
}

// The list learns of the chosen task before its target opens. `Hide` comes last because `OnHide`
// clears the rows, while this call comes from the panel's own callback and still uses `task`.
void CarromTasksDialogView::OnSelectCurrentTask(const std::shared_ptr<DailyTask>& task) {
  if (!task) return;
  Statistic::Send(LogKeys::tasksPopupClick, "start_button", "", DailyTaskTargetsUi::StatisticReference(task.get()));
  if (ICarromTaskList* tasks = list()) tasks->SetTask(ShortDataOf(task->taskData().get()));
  auto* model = _model();
  const UI::AppLinks* links = model ? model->appLinks() : nullptr;
  // The profile is optional: null is passed when the links or the player's stats are missing.
  DailyTaskTargetsUi::OpenTargetUi(*task, links && links->playerStats ? &links->playerStats->profile() : nullptr);
  Hide();
}

// What the showing started ends with it: the delayed tutorial check, the list's event, the rows.
void CarromTasksDialogView::StopWork() {
  StopListening();
  // Hiding the panel also gives the list its scrolling back, so a dialog closed in the middle of
  // the tutorial does not return with a locked list.
  if (_hardLockTutorialPanel && _hardLockTutorialPanel->isActive()) HideTutorialPanel();
}

// Touches no scene objects, which is why the destructor calls this and not `StopWork`. The
// registration is removed only from a list that still lives, and its id is cleared so that a
// repeated call does nothing.
void CarromTasksDialogView::StopListening() {
  _tutorialCheckPending = false;
  engine::Routines::Stop(_tutorialCheck);
  _tutorialCheck = {};
  if (ICarromTaskList* tasks = list(); tasks && _questCountRegistration) tasks->onChangedQuestCount.RemoveRegistration(_questCountRegistration);
  _questCountRegistration = 0;
}

void CarromTasksDialogView::OnHide() {
  StopWork();
  // The rows go after the listening has stopped, and with them the callbacks they were given.
  if (_tasksPanel) _tasksPanel->Clear();
  AnimatedAppearDialogView::OnHide();
}

bool CarromTasksDialogView::isPlaceholderShown() const { return _placeholder->isActive() && !_scrollRect->isActive(); }
bool CarromTasksDialogView::isTutorialShown() const { return _hardLockTutorialPanel && _hardLockTutorialPanel->isActive(); }
bool CarromTasksDialogView::isStrikerShown() const { return _strikerImage && _strikerImage->sceneObject()->isActive(); }
// True only when the panel and its header are both active and the default header is not; a
// template without a default header counts as not showing it.
bool CarromTasksDialogView::isNotEnoughTokensShown() const {
  return _noEnoughTokensPanel && _noEnoughTokensPanel->isActive() && _noEnoughTokensHeader && _noEnoughTokensHeader->isActive() &&
         !(_defaultHeader && _defaultHeader->isActive());
}
bool CarromTasksDialogView::isHeaderDescriptionShown() const {
  return _noEnoughTokensHeaderDescription && _noEnoughTokensHeaderDescription->isActive();
}
engine::Text* CarromTasksDialogView::TokensText() const {
  return _tokensPanelParts._tokensAmount;
}

// Empty means the template has no token text; a missing list shows as "0" instead.
std::string CarromTasksDialogView::shownTokens() const {
  engine::Text* tokens = TokensText();
  return tokens ? tokens->text() : std::string();
}
// Empty while the timer is hidden or has no text, so an old value left in it is not reported as
// shown.
std::string CarromTasksDialogView::shownTimer() const {
  return _timer && _timer->text() && _timer->sceneObject()->isActive() ? _timer->text()->text() : std::string();
}

}  // namespace Vorl::FeatureDialogs
