/*
 * Fills the rows and panels of a task list from a DailyTaskContext and passes presses back to the
 * task or the panel's owner. A panel's Initialize makes one row per task; each row copies the
 * task's texts, prize and counts into its optional parts, and its virtual SetState then picks the
 * buttons or the colour. Parts are bound again at Initialize, and a part the template lacks is
 * skipped. When a task is removed, the super-prize panel also refreshes the medals and, once the
 * list is completed, asks its owner for the super prize.
 */
#include "progress/pass/DailyTaskPanels.h"
#include "progress/pass/DailyTaskPanelsTemplates.h"

#include <algorithm>

#include "net/records/TaskRecords.h"
#include "net/records/RewardRecords.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RewardsPanel.h"
#include "progress/pass/PassViewParts.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Graphic);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Vorl::ARewardItem);
VORL_PART_BINDING(Vorl::RewardsPanel);

namespace Vorl {


namespace {

// Counts as "{0}/{1}" (or "{0} / {1}").
std::string TaskFraction(int64_t done, int64_t total, const char* between) {
  return std::to_string(done) + between + std::to_string(total);
}


// The shown-text getters return a reference, so a missing text part needs an empty string that
// outlives the call.
const std::string kNoText;

}  // namespace

// ---- A task row

void DailyTaskItem::OnCreated() {
  UI::AnimatedMoveTaskBase::OnCreated();
  BindParts();
}

// Runs at creation and again from Initialize, so the parts are looked up before the first data is
// written, whichever of the two comes first.
void DailyTaskItem::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

// Binding comes first because UpdateData writes straight into the parts. The row is switched on
// here since a row taken from the pool may have been hidden.
void DailyTaskItem::Initialize(std::shared_ptr<DailyTask> task, OpenTargetUi openTargetUi) {
  BindParts();
  sceneObject()->SetActive(true);
  _dailyTask = std::move(task);
  _openTargetUi = std::move(openTargetUi);
  UpdateData();
}

// Also called by the panel when the server reports progress for this row's task, so it must be
// repeatable. Without a task or its data it leaves the row as it was.
void DailyTaskItem::UpdateData() {
  const Config::IDailyTaskData* data = _dailyTask ? _dailyTask->taskData().get() : nullptr;
  if (!data) return;
  // A row has a single reward slot: of a prize with several products only the first is shown, and
  // an empty product list leaves the slot unchanged.
  if (auto prize = data->GetPrize(); prize && !prize->products.empty() && _rewardItem) _rewardItem->Initialize(prize->products.front());
  // Server text, shown as it stands.
  if (_title) _title->SetText(data->GetTitle());
  if (_description) _description->SetText(data->GetDescription());
  if (_progressText) _progressText->SetText(GetProgressText());
  // Without short data both counts are 0, and as 0 is not above the default minimum of 1 the
  // progress panel is hidden as well. With 3 stages 3 > 1 holds and it is shown.
  const Config::IDailyTaskShortData* progress = ShortDataOf(data);
  const int32_t total = progress ? progress->GetTotalStages() : 0;
  const int32_t done = progress ? progress->GetCompletedStages() : 0;
  // A one-stage task has no bar to show.
  UI::Dialogs::SetShown(_progressPanel, static_cast<float>(total) > _minimalStepForShowProgress);
  if (_progressBar) _progressBar->SetFillAmount(PassViews::Fill(done, total));
  // Virtual, so the same refresh gives a derived row its own buttons or background.
  SetState(data->GetDailyTaskStatus());
}

// Empty without a task or its short data; 2 of 5 stages reads "2/5".
std::string DailyTaskItem::GetProgressText() const {
  const Config::IDailyTaskShortData* progress = _dailyTask ? ShortDataOf(_dailyTask->taskData().get()) : nullptr;
  return progress ? TaskFraction(progress->GetCompletedStages(), progress->GetTotalStages(), "/") : std::string();
}

// The collect button is made pressable again because an earlier press may have left it off, and a
// pooled row can now show another task. A task whose reward was collected shows neither button.
void DailyTaskItem::SetState(DailyTaskStatus status) {
  if (_rewardButton) _rewardButton->SetInteractable(true);
  UI::Dialogs::SetShown(_rewardButton, status == DailyTaskStatus::tasksCompleted);
  UI::Dialogs::SetShown(_goButton, status == DailyTaskStatus::inProgress);
}

void DailyTaskItem::OnGoPressed() {
  if (_openTargetUi && _dailyTask) _openTargetUi(_dailyTask);
}

void DailyTaskItem::OnGetRewardPressed() {
  if (!_dailyTask) return;
  // Off until the answer: a refusal gives the button back, a prize taken leaves it off until the
  // row shows its task again.
  auto self = weak<DailyTaskItem>();
  // The holder's check goes through the weak handle, so an answer that comes after the row is gone
  // can be recognised without touching the row.
  _presses.StartCallback(
      _rewardButton,
      [task = _dailyTask](std::function<void()> done, std::function<void(const std::string&)> failed) {
        // The lambda has its own share of the task, so the request stays tied to the pressed task
        // even if the row is given another one.
        task->CollectReward(std::move(done), std::move(failed));
      },
      UI::RequestControls::Holder{nullptr, [self] { return self.get() != nullptr; }});
}

uint32_t DailyTaskItem::taskId() const { return _dailyTask ? _dailyTask->taskId() : 0; }

DailyTaskStatus DailyTaskItem::status() const { return _dailyTask ? _dailyTask->status() : DailyTaskStatus::inProgress; }

engine::RectTransform* DailyTaskItem::rewardButtonRect() const {
  return _rewardButton ? engine::RectTransform::Of(_rewardButton->sceneObject()) : nullptr;
}

// The single product that flies when the reward is taken, with the rect it is shown in; no entry
// without a reward part.
std::vector<UI::AnimatedMoveTaskBase::ProductView> DailyTaskItem::GetProductsView() {
  if (!_rewardItem) return {};
  const ProductBasic& product = _rewardItem->rewardProduct();
  return {{static_cast<int32_t>(product.id), static_cast<int64_t>(product.count), _rewardItem->animatedRect()}};
}

const std::string& DailyTaskItem::shownProgress() const { return _progressText ? _progressText->text() : kNoText; }
bool DailyTaskItem::goShown() const { return PassViews::IsShown(_goButton); }
bool DailyTaskItem::rewardShown() const { return PassViews::IsShown(_rewardButton); }
bool DailyTaskItem::progressShown() const { return _progressPanel && _progressPanel->isActive(); }
float DailyTaskItem::progressFill() const { return _progressBar ? _progressBar->fillAmount() : 0.0f; }

// Takes the same path as a press on the button, so the request handling is shared although the
// button itself is never shown.
void DailyTaskItemWithoutButton::CollectReward() { OnGetRewardPressed(); }

// Differs from the base only in the spaces: 2 of 5 stages reads "2 / 5".
std::string DailyTaskItemWithoutButton::GetProgressText() const {
  const Config::IDailyTaskShortData* progress = _dailyTask ? ShortDataOf(_dailyTask->taskData().get()) : nullptr;
  return progress ? TaskFraction(progress->GetCompletedStages(), progress->GetTotalStages(), " / ") : std::string();
}

// The status is ignored on purpose of the row type: even a completed task shows no button, and the
// owner has to call CollectReward.
void DailyTaskItemWithoutButton::SetState(DailyTaskStatus) {
  UI::Dialogs::SetShown(_rewardButton, false);
  UI::Dialogs::SetShown(_goButton, false);
}

// ---- A row coloured by its status

void DailyTaskColorStateItem::OnCreated() {
  DailyTaskItem::OnCreated();
}

// The base call sets the buttons, then the first entry of _stateInfos with this status gives the
// colour. A status without an entry gets a fully transparent background; with the default table
// that is rewardCollected.
void DailyTaskColorStateItem::SetState(DailyTaskStatus status) {
  DailyTaskItem::SetState(status);
  // One more try to find the background before giving up; the buttons are already set by then, so
  // a row without one still works.
  if (!_backGround) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_backGround) return;
  engine::Color color(0, 0, 0, 0);
  for (const auto& info : _stateInfos)
    if (info.status == status) {
      color = info.color;
      break;
    }
  _backGround->SetColor(color);
}

engine::Color DailyTaskColorStateItem::backgroundColor() const { return _backGround ? _backGround->color() : engine::Color(0, 0, 0, 0); }

// ---- A quest group's title band

void MultiQuestGroupView::OnCreated() { BindParts(); }

void MultiQuestGroupView::BindParts() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

// A colour string that cannot be parsed falls back to white.
void MultiQuestGroupView::Initialize(const std::string& title, const std::string& color) {
  BindParts();
  // Server text, in lower case.
  if (_groupTitle) _groupTitle->SetText(PassViews::ToLower(title));
  if (_groupBackground) _groupBackground->SetColor(engine::Color::ParseHtml(color).value_or(engine::Color::white()));
}

const std::string& MultiQuestGroupView::shownTitle() const { return _groupTitle ? _groupTitle->text() : kNoText; }
engine::Color MultiQuestGroupView::backgroundColor() const { return _groupBackground ? _groupBackground->color() : engine::Color::white(); }

void MultiQuestTaskItem::OnCreated() {
  DailyTaskColorStateItem::OnCreated();
  BindGroupView();
}

// Does nothing once the view is found. SetGroupInfo calls it too, so the title does not depend on
// OnCreated having bound the view.
void MultiQuestTaskItem::BindGroupView() {
  if (!_groupView) BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void MultiQuestTaskItem::SetGroupInfo(const std::string& title, const std::string& color) {
  BindGroupView();
  if (_groupView) _groupView->Initialize(title, color);
}

// ---- The super-prize row

void DailyTaskSuperPrizeItem::OnCreated() {
  UI::AnimatedMoveTaskBase::OnCreated();
  BindParts();
}

void DailyTaskSuperPrizeItem::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

// The context is kept as a plain pointer and read at each UpdateProgress, so it must stay alive
// while the row is refreshed or be replaced by another Initialize.
void DailyTaskSuperPrizeItem::Initialize(std::shared_ptr<PrizesBasic> prizes, DailyTaskContext* context) {
  BindParts();
  _prizes = std::move(prizes);
  _dailyTaskContext = context;
  UpdateData();
}

void DailyTaskSuperPrizeItem::UpdateData() {
  if (_rewardsPanel && _prizes) _rewardsPanel->Initialize(_prizes->products);
  UpdateProgress();
}

// Kept apart from UpdateData so that a collected task refreshes the medals without building the
// rewards panel again. Without a context it shows "0/0".
void DailyTaskSuperPrizeItem::UpdateProgress() {
  const int medals = _dailyTaskContext ? _dailyTaskContext->medals() : 0;
  const int total = _dailyTaskContext ? _dailyTaskContext->totalMedals() : 0;
  if (_progressText) _progressText->SetText(TaskFraction(medals, total, "/"));
  if (_progressBar) _progressBar->SetFillAmount(PassViews::Fill(medals, total));
}

const std::string& DailyTaskSuperPrizeItem::shownProgress() const { return _progressText ? _progressText->text() : kNoText; }
float DailyTaskSuperPrizeItem::progressFill() const { return _progressBar ? _progressBar->fillAmount() : 0.0f; }

// One entry per reward item of the panel; null items are skipped.
std::vector<UI::AnimatedMoveTaskBase::ProductView> DailyTaskSuperPrizeItem::GetProductsView() {
  std::vector<ProductView> views;
  if (!_rewardsPanel) return views;
  for (ARewardItem* item : _rewardsPanel->rewardItems()) {
    if (!item) continue;
    const ProductBasic& product = item->rewardProduct();
    views.push_back({static_cast<int32_t>(product.id), static_cast<int64_t>(product.count), item->animatedRect()});
  }
  return views;
}

// The generic and the subscribed panel are defined in DailyTaskPanelsTemplates.h.

template class DailyTasksPanelBase<DailyTaskItem>;
// These four instantiations match the extern template declarations in DailyTaskPanels.h, so other
// sources that include it link against the members compiled here.
template class DailyTasksPanel<DailyTaskItem>;
template class DailyTasksPanelBase<MultiQuestTaskItem>;
template class DailyTasksPanel<MultiQuestTaskItem>;

// ---- A quest group's panel

void MultiQuestTasksPanel::Setup(Config::MultiQuestsGroupInfo groupInfo) { _questsGroupInfo = std::move(groupInfo); }

// The base Initialize calls this for each task, so Setup must have stored the group's title and
// colour before the panel is initialized.
MultiQuestTaskItem* MultiQuestTasksPanel::InitializeItem(const std::shared_ptr<DailyTask>& task) {
  MultiQuestTaskItem* row = DailyTasksPanel<MultiQuestTaskItem>::InitializeItem(task);
  if (row) row->SetGroupInfo(_questsGroupInfo.title, _questsGroupInfo.color);
  return row;
}

void MultiQuestTasksPanel::Initialize(DailyTaskContext* context, OpenTargetUi openTargetUi) {
  // The placeholder stands beside the panel, which hides when the group is done.
  BindParts();
  if (engine::SceneObject* parent = sceneObject()->parent()) _beside.BindDeclaredParts(engine::TemplateParts(parent));
  // Hidden first, because an earlier Initialize with a finished group may have left it shown.
  UI::Dialogs::SetShown(placeHolder(), false);
  DailyTasksPanel<MultiQuestTaskItem>::Initialize(context, std::move(openTargetUi));
  // Every quest of the group done: the placeholder stands in for the list.
  if (status() != DailyTaskStatus::tasksCompleted) return;
  // The base Initialize has just switched the panel on, so hiding it has to come after that call.
  SetActive(false);
  UI::Dialogs::SetShown(placeHolder(), true);
}

bool MultiQuestTasksPanel::placeHolderShown() const { return PassViews::IsShown(placeHolder()); }

// ---- The super-prize panel

void DailyTasksPanelWithSuperPrize::Initialize(DailyTaskContext* context, std::shared_ptr<PrizesBasic> superPrize,
                                               OpenTargetUi openTargetUi, std::function<void(std::function<void()>)> collectSuperPrize,
                                               std::function<void()> onCollectSuperPrize) {
  // The base fills the task rows and subscribes to the context; the super-prize row is set up on
  // top of that.
  DailyTasksPanel<DailyTaskItem>::Initialize(context, std::move(openTargetUi));
  // Both callbacks are stored ahead of the early returns below, so RemoveTask can still ask for
  // the super prize when the panel has no row for it.
  _collectSuperPrize = std::move(collectSuperPrize);
  _onCollectSuperPrize = std::move(onCollectSuperPrize);
  if (!_superPrizeItem) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_superPrizeItem) return;
  if (!superPrize) {
    _superPrizeItem->SetActive(false);
    return;
  }
  // Moves the super-prize row to the first place among its siblings.
  _superPrizeItem->sceneObject()->SetSiblingIndex(0);
  _superPrizeItem->Initialize(std::move(superPrize), context);
  _superPrizeItem->SetActive(true);
}

// Reached through the context's onRemovedTask. The base starts the collected row's animation
// before the medals are refreshed and the status is checked.
void DailyTasksPanelWithSuperPrize::RemoveTask(uint32_t taskId) {
  DailyTasksPanel<DailyTaskItem>::RemoveTask(taskId);
  if (_superPrizeItem) _superPrizeItem->UpdateProgress();
  // Every task collected, the super prize not yet: ask the owner, fly once it was granted.
  if (status() != DailyTaskStatus::tasksCompleted || !_collectSuperPrize) return;
  // The owner may answer after the panel was destroyed, so the answer reaches it only through a
  // weak handle.
  auto self = weak<DailyTasksPanelWithSuperPrize>();
  _collectSuperPrize([self] {
    auto* panel = self.get();
    if (!panel) return;
    // A copy is handed on, so the panel keeps its callback. Without a super-prize row there is
    // nothing to animate and it runs at once.
    auto done = panel->_onCollectSuperPrize;
    if (panel->_superPrizeItem) panel->_superPrizeItem->PlayRewardRemoveAnimation(std::move(done));
    else if (done) done();
  });
}

}  // namespace Vorl

namespace {
// The initializer does the registering while the program's static objects are built; the value is
// not read afterwards. Each concrete row or panel type is listed by name, so a new one needs its
// own line.
[[maybe_unused]] const bool kDailyTaskPanelsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::DailyTaskItem>("DailyTaskItem");
  engine::ComponentRegistry::Register<Vorl::DailyTaskItemWithoutButton>("DailyTaskItemWithoutButton");
  engine::ComponentRegistry::Register<Vorl::DailyTaskSuperPrizeItem>("DailyTaskSuperPrizeItem");
  engine::ComponentRegistry::Register<Vorl::DailyTasksPanelDefault>("DailyTasksPanelDefault");
  engine::ComponentRegistry::Register<Vorl::DailyTasksPanelWithSuperPrize>("DailyTasksPanelWithSuperPrize");
  engine::ComponentRegistry::Register<Vorl::DailyTaskColorStateItem>("DailyTaskColorStateItem");
  engine::ComponentRegistry::Register<Vorl::MultiQuestGroupView>("MultiQuestGroupView");
  engine::ComponentRegistry::Register<Vorl::MultiQuestTaskItem>("MultiQuestTaskItem");
  engine::ComponentRegistry::Register<Vorl::MultiQuestTasksPanel>("MultiQuestTasksPanel");
  return true;
}();
}  // namespace
