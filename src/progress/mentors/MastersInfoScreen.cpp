/*
 * Loads a master's figures and padawan quests and shows them, or leaves the page when the request
 * fails. OnShowing asks the controller for the info, lets the base class show the screen, hands
 * the answer to the view and subscribes to onQuestAdded; OnHiding drops that subscription. The
 * view fills the counts and the task panel and sends presses back to the model, which accepts
 * tasks or navigates through UI::Openers. The coroutine and the quest listener both check _life,
 * because the screen may be gone by the time they run.
 */
#include "progress/mentors/MastersInfoScreen.h"

#include <string>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "engine/ui/UiElements.h"
#include "net/records/MastersRecords.h"
#include "net/records/Profile.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "net/records/ShortProfile.h"
#include "progress/ProgressCollaborators.h"
#include "progress/mentors/DailyTaskMastersService.h"
#include "progress/mentors/MastersController.h"
#include "progress/mentors/MastersDailyTaskPanel.h"
#include "progress/pass/DailyTaskTargetsUi.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(MastersInfoScreen, "MastersInfoScreen", MastersInfoScreenView)
VORL_PART_BINDING(MastersDailyTaskPanel);
VORL_GALLERY_SAMPLE(MastersInfoScreen, "default", [] { return std::any(); })

namespace {
// Null when no Openers instance exists; the callers test for it, so navigation then does nothing.
UI::Openers* MastersInfoUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }
using MastersInfoState = Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::MastersGetInfoResponse>>;
}  // namespace

void MastersStatsPanelView::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void MastersStatsPanelView::Init(int32_t padawansCount, int32_t completeQuestsCount, int32_t coinsEarnCount) {
  // Binds again on its own, so Init does not depend on OnCreated having run first.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_padawansCount) _padawansCount->SetText(std::to_string(padawansCount));
  if (_completeQuestsCount) _completeQuestsCount->SetText(std::to_string(completeQuestsCount));
  if (_coinsEarnCount) _coinsEarnCount->SetText(std::to_string(coinsEarnCount));
}

// ---- Model

MastersController* MastersInfoScreen::controller() const {
  const ProgressCollaborators* record = ProgressCollaborators::Of(_links);
  return record ? record->mastersController : nullptr;
}

engine::Routine MastersInfoScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // A weak copy kept in the coroutine frame: after each co_await it tells whether the screen still
  // exists before any member is touched.
  std::weak_ptr<char> life = _life;
  MastersController* masters = controller();
  auto info = std::make_shared<MastersInfoState>();
  if (masters) co_await info->SafeContinue(masters->GetInfo(info));
  else info->OnFailed("no masters");
  if (life.expired()) co_return;
  co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
  if (life.expired()) co_return;
  // Judged only after the base has shown the screen, so that going back starts from a screen that
  // is already up.
  if (info->isFailed() || !info->result()) {
    Logg::LogError("api/masters/getInfo request is failed! " + info->error());
    GoPreviousScreen();
    co_return;
  }
  // masters cannot be null here: a null one has failed info and returned above.
  DailyTaskMastersService& quests = masters->dailyTaskMastersService;
  if (auto* view = _view()) view->Init(*info->result(), quests.dailyTaskContext());
  // Drops an earlier registration first, so showing twice without hiding does not add each quest
  // twice.
  quests.onQuestAdded.RemoveRegistration(_questAddedSubscription);
  _questAddedSubscription = quests.onQuestAdded.Add([life, this](const std::shared_ptr<DailyTask>& task, const bool& first) {
    if (life.expired()) return;
    if (auto* view = _view()) view->OnQuestAdded(task, first);
  });
}

engine::Routine MastersInfoScreen::OnHiding(UI::ProgressStatePtr state) {
  if (MastersController* masters = controller()) masters->dailyTaskMastersService.onQuestAdded.RemoveRegistration(_questAddedSubscription);
  // 0 stands for no subscription, as in the field's initial value.
  _questAddedSubscription = 0;
  co_await AScreenViewModelWithStat::OnHiding(std::move(state));
}

void MastersInfoScreen::AcceptTask(const std::shared_ptr<DailyTask>& task) {
  MastersController* masters = controller();
  if (!masters || !task) return;
  // QuestDialogAccept returns a callable; the trailing parentheses run it at once.
  masters->QuestDialogAccept(task->taskId())();
}

void MastersInfoScreen::GoToRoom() {
  if (auto* ui = MastersInfoUi()) ui->OpenRoomScreen(std::any(), "", "");
}

void MastersInfoScreen::GoPreviousScreen() {
  if (auto* ui = MastersInfoUi()) ui->ShowPreviousScreen();
}

// ---- View

void MastersInfoScreenView::Init(const Network::MastersGetInfoResponse& info, DailyTaskContext* dailyTaskContext) {
  _stats->Init(info.padawansCount, info.completedQuestsCount, info.earnedCoins);
  // The row callbacks hold the view weakly, so a press that arrives after the view is gone does
  // nothing.
  auto self = weak<MastersInfoScreenView>();
  _tasksPanel->Initialize(
      dailyTaskContext,
      [self](const std::shared_ptr<DailyTask>& task) {
        if (auto* v = self.get()) v->OnSelectCurrentTask(task);
      },
      [self](const std::shared_ptr<DailyTask>& task) {
        if (auto* v = self.get()) v->OnAcceptTask(task);
      });
  // Must follow Initialize: both this call and SetStub read the panel's items.
  SetOnlineStatus(info.onlinePadawanIds);
  SetStub();
}

void MastersInfoScreenView::SetOnlineStatus(const std::vector<uint64_t>& onlinePadawanIds) {
  for (DailyPadawanQuestItem* row : _tasksPanel->items())
    if (row) row->SetOnlineStatus(onlinePadawanIds);
}

void MastersInfoScreenView::SetStub() {
  if (_stub) _stub->SetActive(_tasksPanel->items().empty());
}

void MastersInfoScreenView::OnQuestAdded(const std::shared_ptr<DailyTask>& task, bool) { _tasksPanel->AddQuest(task); }

void MastersInfoScreenView::OnAcceptTask(const std::shared_ptr<DailyTask>& task) {
  if (auto* model = _viewModel()) model->AcceptTask(task);
}

void MastersInfoScreenView::OnSelectCurrentTask(const std::shared_ptr<DailyTask>& task) {
  if (!task) return;
  const Config::MastersDailyTaskData* data = MastersDataOf(*task);
  // Without quest data or a padawan profile, OpenTargetUi gets null. Otherwise it borrows a copy
  // that is destroyed when this method returns.
  std::unique_ptr<Profile> profile =
      data && data->padawanProfile ? std::make_unique<Profile>(*data->padawanProfile->readOnly()) : nullptr;
  DailyTaskTargetsUi::OpenTargetUi(*task, profile.get());
}

void MastersInfoScreenView::OnBackPressed() {
  if (auto* model = _viewModel()) model->GoPreviousScreen();
}

void MastersInfoScreenView::OnStubPressed() {
  if (auto* model = _viewModel()) model->GoToRoom();
}

}  // namespace Vorl

namespace {
// The lambda runs during static initialization and registers the component under its class name;
// the constant exists only to trigger it.
[[maybe_unused]] const bool kMastersInfoScreenPanelsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MastersStatsPanelView>("MastersStatsPanelView");
  return true;
}();
}  // namespace
