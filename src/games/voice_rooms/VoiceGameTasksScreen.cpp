/*
 * Shows the voice game's task screen and feeds its panels. OnShowing stores the parameters, sends
 * the opening statistic and hands the view a pointer to them. The view then picks each list's
 * source, preferring one passed in the parameters for the voice-game, daily and own tasks and
 * otherwise asking the controllers, where a missing link or a flag that is off leaves the panel
 * hidden. OnHide undoes the subscriptions made by Initialize, because the screen is kept between
 * showings and the two must stay paired.
 */
#include "games/voice_rooms/VoiceGameTasksScreen.h"

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/DateUtils.h"
#include "data/config/GameConfig.h"
#include "data/player/DailyTaskContext.h"
#include "data/player/PlayerStats.h"
#include "data/player/Tasks.h"
#include "dialogs/progress/SubtaskGiftsDialog.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "games/voice_rooms/VoiceRoomsCollaborators.h"
#include "net/records/RewardRecords.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/paging/HorizontalPager.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(VoiceGameTasksScreen, "VoiceGameTasksScreen", VoiceGameTasksScreenView)
VORL_PART_BINDING(Widgets::HorizontalPager);

namespace {
// Three tasks of a list: one running, one done with its reward to take, one with a long title.
std::shared_ptr<DailyTaskContext> VoiceTasksGalleryList(DailyTaskType type) {
  struct Row { uint32_t id; const char* title; const char* description; int total, done; uint64_t coins; };
  const Row rows[] = {{1, "Listener", "Spend 10 minutes in voice rooms", 10, 4, 50},
                      {2, "<b>Speaker</b>", "Take a seat in a room", 1, 1, 120},
                      {3, "A generous guest of every room in the voice game", "Send 3 gifts to speakers", 3, 0, 80}};
  // The optional holds an empty vector from the start, so the loop can push through it without a
  // check.
  std::optional<std::vector<std::shared_ptr<Config::DailyTaskData>>> records{std::vector<std::shared_ptr<Config::DailyTaskData>>{}};
  for (const Row& r : rows) {
    auto d = std::make_shared<Config::DailyTaskData>();
    d->taskId = r.id;
    d->enabled = true;
    d->type = type;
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
  auto list = std::make_shared<DailyTaskContext>(Config::TasksDataOf(records), type, nullptr, nullptr);
  // The panels read status() to decide whether to hide, so it is brought up to date before the
  // list is handed out.
  list->UpdateStatus();
  return list;
}

std::any VoiceTasksGallerySample(int page) {
  VoiceGameTasksShowParameters parameters;
  parameters.screenPage = page;
  // Passed lists replace those of the controllers in the view, so the samples need neither a
  // controller nor switched-on quests.
  parameters.voiceTasks = VoiceTasksGalleryList(DailyTaskType::VoiceGame);
  parameters.dailyTasks = VoiceTasksGalleryList(DailyTaskType::Regular);
  parameters.superPrize = std::make_shared<PrizesBasic>();
  ProductBasic coins;
  coins.id = ProductType::Coins;
  coins.count = 500;
  parameters.superPrize->products.push_back(coins);
  // The player's own tasks: one finished, one running with gifts that help.
  parameters.ownTasks = std::make_shared<Tasks>();
  Task finished;
  finished.taskId = 1;
  finished.title = "Generous";
  finished.isFinished = true;
  finished.subtasks = {Subtask{"gifts", 3, "Send 3 gifts", 3, {5}}};
  finished.prizes = {Products(ProductType::Coins, 25)};
  Task running;
  running.taskId = 2;
  running.title = "Talkative";
  running.inProgress = true;
  running.subtasks = {Subtask{"minutes", 1500, "Talk for a while", 3000, {7, 8}}};
  running.prizes = {Products(ProductType::Coins, 10)};
  parameters.ownTasks->tasks = {finished, running};
  // std::any gives a value back only as the exact type put in, so this must stay the parameter
  // type named in the screen's base class.
  return std::any(parameters);
}
}  // namespace

// The numbers are pager pages: 0 is the voice-game list, 1 the daily and 3 the novice list. The
// event list on page 2 has no sample.
VORL_GALLERY_SAMPLE(VoiceGameTasksScreen, "default", [] { return VoiceTasksGallerySample(0); })
VORL_GALLERY_SAMPLE(VoiceGameTasksScreen, "daily", [] { return VoiceTasksGallerySample(1); })
VORL_GALLERY_SAMPLE(VoiceGameTasksScreen, "own_tasks", [] { return VoiceTasksGallerySample(3); })

// ---- Screen

const VoiceRoomsCollaborators* VoiceGameTasksScreen::links() const {
  // Null while the screen has no links; callers must check.
  return _links ? _links->collaborators<VoiceRoomsCollaborators>() : nullptr;
}

VoiceGameController* VoiceGameTasksScreen::voiceGameController() const {
  const auto* links = this->links();
  return links ? links->voiceGameController : nullptr;
}

void VoiceGameTasksScreen::SendStatistic(int page, const std::string& plc) {
  // Static, so the view can send page changes through it too. Page 0 is reported as "voice_tasks"
  // and any other page as "tasks".
  Statistic::Send("voice_game_task_screen_open", GetStatValByPage(page), plc);
}

engine::Routine VoiceGameTasksScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // The screen outlives a hide, so the values of the last showing are cleared first. The fields
  // are read again only after the base routine has taken the new parameter.
  _parameter = {};
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
  SendStatistic(_parameter.screenPage, _parameter.plc);
  // The view and its panels take raw pointers out of _parameter; its shared pointers keep the
  // passed lists alive while they are on show.
  if (auto* view = _view()) view->Initialize(_parameter.screenPage, &_parameter);
}

engine::Routine VoiceGameTasksScreen::OnHiding(UI::ProgressStatePtr state) {
  // Hooks are dropped before the base routine is awaited, so no task news or page change is
  // handled while the screen is hiding.
  if (auto* view = _view()) view->OnHide();
  co_await AScreenWith::OnHiding(std::move(state));
}

void VoiceGameTasksScreen::GoPreviousScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowPreviousScreen();
}

// ---- View

namespace {
// A flag function that was never set counts as off.
bool VoiceTasksFlag(const std::function<bool()>& flag) { return flag && flag(); }
}  // namespace

Widgets::HorizontalPager* VoiceGameTasksScreenView::pager() const { return _horizontalPager; }

void VoiceGameTasksScreenView::Initialize(int currentPage, const VoiceGameTasksShowParameters* shown) {
  // Each link of this chain may be missing, and each lookup passes null on, so the view also works
  // with the passed lists alone.
  DailyTaskContext* voiceTasks = shown ? shown->voiceTasks.get() : nullptr;
  VoiceGameTasksScreen* model = _viewModel();
  const VoiceRoomsCollaborators* links = model ? model->links() : nullptr;
  VoiceGameController* voice = links ? links->voiceGameController : nullptr;
  PlayerStats* stats = voice ? voice->playerStats() : nullptr;
  const Profile* profile = stats ? &stats->profile() : nullptr;
  IDailyTaskController* daily = links ? links->dailyTasks : nullptr;
  // Both the controller and the overall switch are needed; the regular and event flags below only
  // narrow this further.
  const bool dailyOn = daily && links && VoiceTasksFlag(links->areDailyTasksEnabled);
  const Utils::DateTime dailyEnd =
      Utils::DateUtils::ConvertToDateTime(links && links->dailyTasksFinishTime ? links->dailyTasksFinishTime() : 0);
  auto config = GameConfig::ModuleConfig<Config::DailyTaskConfig>();
  // The daily and the event lists, each only while its quests are on.
  auto setUpDaily = [&](VoiceGameTasksPanel* panel, bool questsOn, DailyTaskType type, const PrizesBasic* superPrize) {
    if (!panel) return;
    panel->SetActive(questsOn);
    // Being on is not the last word: Initialize hides the panel again for a null context or one
    // whose reward is collected.
    if (questsOn && dailyOn) panel->Initialize(daily->GetDailyTaskContext(type), superPrize, daily, profile, dailyEnd);
    else panel->SetActive(false);
  };
  // A passed list skips the flags and gets no controller, so its super prize cannot be collected.
  if (shown && shown->dailyTasks && _dailyTasksPanel)
    _dailyTasksPanel->Initialize(shown->dailyTasks.get(), shown->superPrize.get(), nullptr, profile, dailyEnd);
  else
    setUpDaily(_dailyTasksPanel, links && VoiceTasksFlag(links->isRegularQuestEnabled), DailyTaskType::Regular,
               config ? config->superPrize.get() : nullptr);
  // The event list has no counterpart in the parameters and comes only from the controller.
  setUpDaily(_eventTasksPanel, links && VoiceTasksFlag(links->isEventContestQuestEnabled), DailyTaskType::EventContest,
             config ? config->eventSuperPrize.get() : nullptr);
  // The controller may differ from that of the last showing, so the old one is released before a
  // new one is hooked.
  DropActiveTasksHook();
  if (daily && dailyOn && (_dailyTasksPanel || _eventTasksPanel)) {
    // Remembered so that DropActiveTasksHook clears the same controller that was hooked, even if
    // the links change meanwhile.
    _hookedController = daily;
    daily->onActiveTasksUpdate = [self = weak<VoiceGameTasksScreenView>()] {
      if (auto* view = self.get()) view->OnActiveTasksUpdate();
    };
  }

  const Utils::DateTime voiceEnd = Utils::DateUtils::ConvertToDateTime(voice ? voice->GetFinishTime() : 0);
  if (_voiceGameTasksPanel) {
    // First choice is the passed list, then that of an enabled voice controller that has one;
    // otherwise the panel is hidden.
    if (voiceTasks) _voiceGameTasksPanel->Initialize(voiceTasks, profile, voiceEnd);
    else if (voice && voice->isEnabled() && voice->dailyTaskContext()) _voiceGameTasksPanel->Initialize(voice->dailyTaskContext(), profile, voiceEnd);
    else _voiceGameTasksPanel->SetActive(false);
  }
  // Passed tasks win over the player's own; with neither, the null makes the novice panel hide
  // itself.
  Tasks* ownTasks = shown && shown->ownTasks ? shown->ownTasks.get() : stats ? &stats->tasks() : nullptr;
  if (_noviceTasksPanel) {
    // A novice card's info press shows the gifts that count for its subtask.
    _noviceTasksPanel->openSubtaskGifts = [](const Subtask& subtask) {
      // std::any stores its own copy of the subtask, so the dialog does not depend on the card
      // that was pressed.
      if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<FeatureDialogs::SubtaskGiftsDialog>(std::any(subtask));
    };
    _noviceTasksPanel->Initialize(ownTasks, links ? links->adverts : nullptr);
  }

  if (_horizontalPager) {
    // After OnHide no listener is left, so a page change reported during this call is not counted;
    // OnShowing has already sent the statistic for the opening page.
    _horizontalPager->ScrollTo(currentPage);
    // Covers a second Initialize without an OnHide between, which would otherwise report every
    // swipe twice.
    if (_pageListener) _horizontalPager->onPageChanged.RemoveRegistration(_pageListener);
    _pageListener = _horizontalPager->onPageChanged.Add([self = weak<VoiceGameTasksScreenView>()](const int& page) {
      if (auto* view = self.get()) view->OnPageChanged(page);
    });
  }
}

void VoiceGameTasksScreenView::OnActiveTasksUpdate() {
  if (_dailyTasksPanel) _dailyTasksPanel->OnActiveTasksUpdate();
  if (_eventTasksPanel) _eventTasksPanel->OnActiveTasksUpdate();
}

void VoiceGameTasksScreenView::DropActiveTasksHook() {
  // The view still exists after a hide, so its weak reference alone would not stop the reports.
  // Calling this with nothing hooked does nothing.
  if (_hookedController) _hookedController->onActiveTasksUpdate = nullptr;
  _hookedController = nullptr;
}

// A swipe sends the same event as an opening, with an empty place.
void VoiceGameTasksScreenView::OnPageChanged(int page) { VoiceGameTasksScreen::SendStatistic(page, ""); }

// The cards stay in their panels for reuse; only subscriptions end here.
void VoiceGameTasksScreenView::OnHide() {
  DropActiveTasksHook();
  if (_dailyTasksPanel) _dailyTasksPanel->Clear();
  if (_eventTasksPanel) _eventTasksPanel->Clear();
  if (_noviceTasksPanel) _noviceTasksPanel->Clear();
  if (_voiceGameTasksPanel) _voiceGameTasksPanel->Clear();
  if (_horizontalPager && _pageListener) _horizontalPager->onPageChanged.RemoveRegistration(_pageListener);
  // Zero means no listener, so a repeated OnHide removes nothing twice and the next Initialize
  // registers afresh.
  _pageListener = 0;
}

void VoiceGameTasksScreenView::OnBackPressed() {
  if (auto* model = _viewModel()) model->GoPreviousScreen();
}

}  // namespace Vorl

