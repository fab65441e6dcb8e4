/*
 * Runs the story's screen in two halves: a model that talks to the story controller, the shell's
 * links and statistics, and a view that shows one panel at a time and drives the scene player.
 * Opening goes from OnShowing to the view's Init, which wires the panels, shows the lobby and
 * loads the current scene; the end of that load picks lobby, play or win panel. A level then goes
 * through TryPlayLevel, SetScene, PlaySceneCheck and StartCurrentScene, and the player's hooks
 * lead on to ShowWinLoseView. `_currentSceneId` is the scene selected, the player's `sceneId()`
 * the one whose skeleton is loaded, and the two may differ until NeedLoadStgScene is answered with
 * a load.
 */
#include "games/story/SaveTheGirlScreen.h"

#include <algorithm>
#include <limits>

#include "analytics/ChannelUtils.h"
#include "analytics/Statistic.h"
#include "app/shell/LocalizationData.h"
#include "app/shell/VorlAddressableResourcesProvider.h"
#include "core/reactive/FunctionalTask.h"
#include "core/utils/log/Logg.h"
#include "net/records/SaveTheGirlRecords.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/story/SaveTheGirlController.h"
#include "games/story/SaveTheGirlSceneController.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "games/story/SaveTheGirlLevelsDialog.h"
#include "games/story/SaveTheGirlPhotoDialog.h"
#include "games/story/SaveTheGirlSceneAsset.h"
#include "games/story/StgHiddenQuestView.h"
#include "games/story/StgMainView.h"
#include "games/story/StgPlayView.h"
#include "games/story/StgWinLoseView.h"
#include "games/story/StgPhotoGallery.h"
#include "games/story/StgSceneProgressBar.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/Tween.h"
#include "ui/framework/Openers.h"
#include "net/records/TaskRecords.h"
#include "data/player/DailyTaskContext.h"
#include "ui/widgets/TaskListPanelView.h"
#include "net/records/StoryEventContestRecords.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/FrameworkStatistics.h"

namespace Vorl {

VORL_PART_BINDING(StgHiddenQuestView);
VORL_PART_BINDING(StgMainView);
VORL_PART_BINDING(StgPlayView);
VORL_PART_BINDING(StgWinLoseView);
VORL_PART_BINDING(StgPhotoGalleryView);
VORL_PART_BINDING(StgPhotoView);
VORL_PART_BINDING(StgSceneProgressBar);

VORL_SCREEN_RESOURCE(SaveTheGirlScreen, "SaveTheGirlScreen", SaveTheGirlScreenView)
VORL_GALLERY_SAMPLE(SaveTheGirlScreen, "lobby", [] { return std::any(std::string("from_meta")); })

namespace {

std::string StoryText(const char* key, const char* text) { return Shell::LocalizationData::instance().GetString(key, text); }

// Replaces the first occurrence only and returns the text unchanged when the token is absent, so a
// translation that drops the token still shows. "{n}" with "20" turns "Not enough coins: {n} more
// needed" into "Not enough coins: 20 more needed".
std::string ReplaceToken(std::string text, const std::string& what, const std::string& with) {
  const size_t at = text.find(what);
  if (at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

// Names for the photo click statistic; a state without a case of its own is reported as "Default".
const char* StgPhotoStateName(Config::StgPhotoState state) {
  switch (state) {
    case Config::StgPhotoState::Locked: return "Locked";
    case Config::StgPhotoState::Paid: return "Paid";
    default: return "Default";
  }
}

}  // namespace

// ---- SaveTheGirlScreen

SaveTheGirlController* SaveTheGirlScreen::story() const {
  // Null when the screen has no links or no collaborators are registered, so callers check the
  // result before using it.
  const auto* record = _links ? _links->collaborators<StoryCollaborators>() : nullptr;
  return record ? record->saveTheGirlController : nullptr;
}

engine::Routine SaveTheGirlScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  SaveTheGirlController* stg = story();
  const auto* record = _links ? _links->collaborators<StoryCollaborators>() : nullptr;
  const auto config = stg ? stg->config() : nullptr;
  // Turned off only when the configuration asks for it and the shell supplies the setter; the flag
  // records that it was this screen's doing, which OnHiding relies on.
  if (config && config->disableAllNotification && record && record->setGlobalShowNotification) {
    record->setGlobalShowNotification(false);
    _notificationsTurnedOff = true;
  }
  if (stg) {
    // The quest is set before the view's Init below, because the end of the first load asks for
    // the active task to choose the opening panel.
    TrySetHiddenQuest();
    // The earlier registration goes first, so a screen shown again without a hide in between still
    // hears a finished quest once. The handler holds the screen weakly and does nothing once the
    // screen or its view is gone.
    stg->onHiddenQuestComplete.RemoveRegistration(_questSubscription);
    _questSubscription = stg->onHiddenQuestComplete.Add([self = weak_from_this()](const std::string& next) {
      auto model = std::dynamic_pointer_cast<SaveTheGirlScreen>(self.lock());
      if (auto* v = model ? model->_view() : nullptr) v->OnHiddenQuestComplete(next);
    });
  }
  co_await AScreenWith::OnShowing(state, std::move(parameter));
  // Init comes after the base class has finished showing. It gets a null controller too: it then
  // finds no scene and leads back to the previous screen.
  if (auto* v = _view()) v->Init(stg);
}

engine::Routine SaveTheGirlScreen::OnHiding(UI::ProgressStatePtr state) {
  // Only what this screen turned off goes back on: the record may have changed meanwhile.
  const auto* record = _links ? _links->collaborators<StoryCollaborators>() : nullptr;
  if (_notificationsTurnedOff && record && record->setGlobalShowNotification) record->setGlobalShowNotification(true);
  // Cleared whether or not the setter was there, so a second hide does not switch notifications on
  // again.
  _notificationsTurnedOff = false;
  if (SaveTheGirlController* stg = story()) stg->onHiddenQuestComplete.RemoveRegistration(_questSubscription);
  _questSubscription = 0;
  if (auto* v = _view()) v->Clear();
  co_await AScreenWith::OnHiding(state);
}

// Zero without player stats, so every priced item then counts as not affordable in the checks made
// on this side.
uint64_t SaveTheGirlScreen::coins() const {
  const PlayerStats* stats = _links ? _links->playerStats : nullptr;
  return stats ? stats->money().value() : 0;
}

// The view decides by the panel on display where back leads; the answer is true even when there is
// no view.
bool SaveTheGirlScreen::OnGoBackHandle() {
  if (auto* view = _view()) view->OnBackPressed();
  return true;
}

void SaveTheGirlScreen::GoToLobby() {
  SendStgStat(StgButtonPlc::MAIN_EXIT_TO_LOBBY);
  UI::UIManager* ui = _links ? _links->uiManager : nullptr;
  // The lobby is looked up by its registered name; if no type has that name, or there is no
  // manager, the screen stays where it is.
  if (UI::UiTypePtr lobby = UI::UiTypes::FindByName("LobbyScreen"); ui && lobby) ui->ShowScreen(lobby);
}

// Puts the tutorial's checks in front of an action. With no story or no active tutorial
// `onComplete` runs at once, inside this call; otherwise it runs when the tutorial reports back.
// An empty `onComplete` is allowed.
void SaveTheGirlScreen::CheckNoviceDialogs(std::function<void()> onComplete) {
  SaveTheGirlController* stg = story();
  if (!stg || !stg->isTutorialActive()) {
    if (onComplete) onComplete();
    return;
  }
  // The tutorial may outlive this screen: what follows it runs only while the screen is there.
  stg->CheckTutorial("SaveTheGirlScreen", [self = weak_from_this(), onComplete = std::move(onComplete)] {
    if (self.lock() && onComplete) onComplete();
  });
}

std::shared_ptr<Config::SaveTheGirlDailyTaskHiddenData> SaveTheGirlScreen::GetHiddenQuest() const {
  SaveTheGirlController* stg = story();
  return stg ? stg->dailyTaskHiddenStgService().GetActiveTask() : nullptr;
}

// Makes the story's current hidden quest the active task of its service. With no current quest
// nothing is changed, so a task set earlier stays as it is.
void SaveTheGirlScreen::TrySetHiddenQuest() {
  SaveTheGirlController* stg = story();
  if (!stg) return;
  if (auto quest = stg->GetCurrentHiddenQuest()) {
    // The view wraps the quest only for this call: it lives on the stack, and SetTask is given its
    // address.
    const Config::DailyTaskView<Config::SaveTheGirlDailyTaskHiddenData> view(quest);
    stg->dailyTaskHiddenStgService().SetTask(&view);
  }
}

void SaveTheGirlScreen::GoToHiddenQuest(const std::shared_ptr<Config::SaveTheGirlDailyTaskHiddenData>& taskData) {
  SaveTheGirlController* stg = story();
  if (!stg || !taskData) return;
  SendStgStat(StgButtonPlc::QUEST_START, std::to_string(taskData->taskId));
  DailyTaskContext* context = stg->dailyTaskHiddenStgService().dailyTaskContext();
  // This first lookup only decides whether to go on at all; the task found here is not the one
  // opened, and only its id is carried into the callback.
  std::shared_ptr<DailyTask> task = context ? context->FindTask(taskData->taskId) : nullptr;
  if (!task) return;
  // The task is looked up again when the tutorial ends: the list may have changed meanwhile.
  CheckNoviceDialogs([self = weak_from_this(), taskId = taskData->taskId] {
    auto model = std::dynamic_pointer_cast<SaveTheGirlScreen>(self.lock());
    SaveTheGirlController* s = model ? model->story() : nullptr;
    DailyTaskContext* tasks = s ? s->dailyTaskHiddenStgService().dailyTaskContext() : nullptr;
    std::shared_ptr<DailyTask> found = tasks ? tasks->FindTask(taskId) : nullptr;
    UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
    if (!found || !ui) return;
    PlayerStats* stats = model->_links ? model->_links->playerStats : nullptr;
    ui->OpenDailyTaskTarget(*found, stats ? &stats->profile() : nullptr);
  });
}

void SaveTheGirlScreen::OnSceneLoaded() {
  SaveTheGirlController* stg = story();
  std::shared_ptr<Config::SaveTheGirlConfig> config = stg ? stg->config() : nullptr;
  // Skips the fetch when the configuration says the full pack is already loaded, and while one is
  // running, so two ends of a load cannot start two downloads.
  if (!config || config->isLoadFullPack || _isLoadingBundleProcessing) return;
  _isLoadingBundleProcessing = true;
  const std::string address = SaveTheGirlFullPack::Address(*config);
  // The lambda holds the shared configuration, which keeps it alive for the whole fetch even if
  // the story takes a new one meanwhile.
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
      [config](UI::ProgressStatePtr state) { return SaveTheGirlFullPack::Fetch(state, config); });
  // The fetch may outlive the screen: its end reaches the screen only while it is there.
  auto self = weak_from_this();
  task->Start(
      [self, address] {
        Logg::Log("[SaveTheGirlScreen] Load bundle:" + address + " completed");
        if (auto model = std::dynamic_pointer_cast<SaveTheGirlScreen>(self.lock())) model->_isLoadingBundleProcessing = false;
      },
      [self, address](const std::string& error) {
        Logg::LogError("[SaveTheGirlScreen] Load bundle:" + address + " error: " + error);
        // The flag drops after a failure as well, so the next call can try the pack again; a flag
        // left up would block that for the life of this screen object.
        if (auto model = std::dynamic_pointer_cast<SaveTheGirlScreen>(self.lock())) model->_isLoadingBundleProcessing = false;
        Statistic::Send("bundle_download_error", error, "save_the_girl", ChannelUtils::deviceUid());
      });
}

// Ends the scene on the controller and hands on the id of the scene that follows. `onSceneEnded`
// gets that id with `isWin` passed through, `onFailed` hears a failure, and both may be empty.
// Without a story neither is called.
void SaveTheGirlScreen::EndScene(const std::string& currentSceneId, bool isWin,
                                 std::function<void(const std::string&, bool)> onSceneEnded, std::function<void()> onFailed) {
  SaveTheGirlController* stg = story();
  if (!stg) return;
  using EndState = Merovint::Utils::ProgressWithResultState<std::string>;
  auto task = std::make_shared<Merovint::Utils::FunctionalTaskWithResultAndParameters<std::string>>(
      [stg, currentSceneId, isWin](std::shared_ptr<EndState> state) { return stg->EndStgScene(state, currentSceneId, isWin); });
  task->Start(
      [onSceneEnded, isWin](const std::string& next) {
        if (onSceneEnded) onSceneEnded(next, isWin);
      },
      [onFailed](const std::string& error) {
        Logg::LogError("End scene error: " + error);
        if (onFailed) onFailed();
      });
}

void SaveTheGirlScreen::PressPlayGame(const std::string& levelId) {
  SendStgStat(StgButtonPlc::MAIN_PLAY);
  if (auto* v = _view()) v->TryPlayLevel(levelId);
}

// True only when the shell supplies the hook and the hook reports an offer shown. The view stops
// the press on true and goes on to the server on false.
bool SaveTheGirlScreen::ShowOffer(const std::string& place) {
  const auto* record = _links ? _links->collaborators<StoryCollaborators>() : nullptr;
  return record && record->showValueOffer && record->showValueOffer(place);
}

bool SaveTheGirlScreen::IsMultiQuestActive() const {
  const auto* record = _links ? _links->collaborators<StoryCollaborators>() : nullptr;
  return record && record->isMultiQuestActive && record->isMultiQuestActive();
}

void SaveTheGirlScreen::GoPreviousScreen() {
  if (UI::UIManager* ui = _links ? _links->uiManager : nullptr) ui->ShowPreviousScreen(std::function<void()>());
}

// ---- SaveTheGirlScreenView

void SaveTheGirlScreenView::BindTemplateParts(const engine::TemplateParts& parts) {
  (void)parts;
  // The player is a component on the graphic's own scene object, and its loader and hooks are set
  // here, before Init asks it for a scene.
  _sceneController = _sceneGraphic->sceneObject()->MakeComponent<SaveTheGirlSceneController>();
  _sceneController->SetGraphic(_sceneGraphic);
  _sceneController->SetLoader([](SaveTheGirlSceneController::SceneAssetState s, std::string address) {
    return VorlAddressableResourcesProvider::instance()->LoadAsset<engine::SkeletonDataAsset>(s, address);
  });
  SaveTheGirlSceneController::Hooks hooks;
  auto self = weak<SaveTheGirlScreenView>();
  hooks.createButtons = [self](const std::vector<std::shared_ptr<Config::PaywallData>>& paywalls) {
    if (auto* v = self.get()) v->_playView->CreateChooseButtons(paywalls);
  };
  hooks.clearButtons = [self] {
    if (auto* v = self.get()) v->_playView->ClearButtons();
  };
  hooks.showWinLose = [self](bool isWin) {
    if (auto* v = self.get()) v->ShowWinLoseView(isWin);
  };
  hooks.setButtonsEnabled = [self](bool on) {
    if (auto* v = self.get()) v->_playView->SetButtonsEnabled(on);
  };
  hooks.increaseProgress = [self] {
    if (auto* v = self.get()) {
      // The count kept here feeds the stage drawing, while the progress bar advances its own
      // pieces; both move by one per stage so that they agree.
      ++v->_stagesReached;
      v->_playView->progressBar()->IncreaseProgress();
      v->DrawStages();
    }
  };
  hooks.onBroken = [self](const std::string& error) {
    // Nothing would play and nothing could be pressed: back to the story lobby with the error. The
    // lobby does not load the scene again here: a scene that failed would fail again at once.
    if (auto* v = self.get()) {
      // EnterStgLobby blanks the error line, so the new message has to be written after it.
      v->EnterStgLobby();
      (void)error;  // logged by the player
      v->ShowError(StoryText("stg_scene_error", "This scene could not be shown. Try again later."));
    }
  };
  _sceneController->Init(std::move(hooks));
  DisableViews();
  HideLoader();
  _tasksPanel = _tasksPanelObject->FindComponent<TaskListPanelView>();
}

void SaveTheGirlScreenView::OnDestroying() {
  Clear();
  IScreenView::OnDestroying();
}

// Null when there is no story, no configuration or no such scene. The pointer leads into the
// story's configuration, so callers look the scene up again by id instead of keeping it.
Config::StgScene* SaveTheGirlScreenView::FindScene(const std::string& sceneId) const {
  const auto config = _stg ? _stg->config() : nullptr;
  return config ? Config::FindStgScene(*config, sceneId) : nullptr;
}

void SaveTheGirlScreenView::DisableViews() {
  _mainView->SetActive(false);
  _playView->SetActive(false);
  _winLoseView->SetActive(false);
  _hiddenQuestView->SetActive(false);
  _photoGalleryView->SetActive(false);
  _tasksView->SetActive(false);
}

// The one place that switches panels: all go off, then the one matching `view` goes on, and
// `_shown` remembers it for the back button, photo hints and play control. Leaving the gallery or
// the tasks also empties them, so each is filled anew when opened.
void SaveTheGirlScreenView::EnableView(Shown view) {
  DisableViews();
  _shown = view;
  _mainView->SetActive(view == Shown::Lobby);
  _playView->SetActive(view == Shown::Play);
  _winLoseView->SetActive(view == Shown::WinLose);
  _hiddenQuestView->SetActive(view == Shown::HiddenQuest);
  _photoGalleryView->SetActive(view == Shown::Gallery);
  if (view != Shown::Gallery) _photoGalleryView->Clear();
  _tasksView->SetActive(view == Shown::Tasks);
  if (view != Shown::Tasks && _tasksPanel) _tasksPanel->ClearTasks();
}

void SaveTheGirlScreenView::ShowError(const std::string& text) { _mainView->ShowError(text); }

void SaveTheGirlScreenView::ShowLoader(float loadTime) {
  // The earlier timer is stopped first; otherwise the timer of a previous load could lift the
  // cover in the middle of this one.
  StopRoutine(_loaderCoroutine);
  if (!_loaderBg) return;
  _loaderBg->SetActive(true);
  _loaderCoroutine = StartRoutine(HideLoaderLater(loadTime));
}

engine::Routine SaveTheGirlScreenView::HideLoaderLater(float loadTime) {
  // A cover for a while, not tied to the load: a load that never ends leaves the screen usable.
  co_await engine::WaitSeconds(loadTime);
  if (_loaderBg) _loaderBg->SetActive(false);
}

void SaveTheGirlScreenView::HideLoader() {
  StopRoutine(_loaderCoroutine);
  if (_loaderBg) _loaderBg->SetActive(false);
}

bool SaveTheGirlScreenView::loaderShown() const { return _loaderBg && _loaderBg->isActive(); }

// The opening's load. It runs as a task of its own, so the cover is lifted on success and on
// failure alike; `onSceneLoaded` is passed to the player and not called here.
void SaveTheGirlScreenView::SetAndLoadScene(const std::string& sceneId, std::function<void()> onSceneLoaded) {
  ShowLoader(kFirstLoadSeconds);
  auto self = weak<SaveTheGirlScreenView>();
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>([player = _sceneController, sceneId, onSceneLoaded](UI::ProgressStatePtr state) {
    return player->SetSceneAsync(state, sceneId, onSceneLoaded);
  });
  auto hide = [self] {
    if (auto* v = self.get()) v->HideLoader();
  };
  task->Start(hide, [hide](const std::string&) { hide(); });
}

// Compares the selected scene with the one on display. After a win moves the selection from scene
// "a" to "b" without loading, the player still reports "a" and the answer is true. A failed load
// leaves the player's id unmoved, so the answer stays true and the next play tries again.
bool SaveTheGirlScreenView::NeedLoadStgScene() const {
  return !_sceneController->hasScene() || _sceneController->sceneId() != _currentSceneId;
}

// Loads `_currentSceneId`, so the selection must be made before the call. Only the player's loaded
// callback lifts the cover early; when that callback does not come, the timer from ShowLoader
// lifts it.
void SaveTheGirlScreenView::LoadScene(std::function<void()> onSceneLoaded) {
  ShowLoader(kLoadSeconds);
  _sceneController->SetScene(_currentSceneId, [self = weak<SaveTheGirlScreenView>(), onSceneLoaded = std::move(onSceneLoaded)] {
    if (auto* v = self.get()) v->HideLoader();
    if (onSceneLoaded) onSceneLoaded();
  });
}

const std::string& SaveTheGirlScreenView::errorText() const { return _mainView->errorText(); }

// Wires the panels to this view and starts the first load. Clear runs first because the screen may
// be opened repeatedly with the same view, and content of the last visit must not stay.
void SaveTheGirlScreenView::Init(SaveTheGirlController* stg) {
  Clear();
  _stg = stg;
  const auto config = _stg ? _stg->config() : nullptr;
  Config::StgScene* scene = config ? FindScene(config->currentScene) : nullptr;
  // Also the way out for a null story or configuration: nothing below runs, so the callbacks wired
  // further down can count on `_stg` being set.
  if (!scene) {
    Logg::LogError("[SaveTheGirlScreen] No current scene");
    if (auto* model = _viewModel()) model->GoPreviousScreen();
    return;
  }
  _currentSceneId = scene->id;
  auto self = weak<SaveTheGirlScreenView>();
  StgMainView::Callbacks lobby;
  lobby.onPlayNowPressed = [self] {
    if (auto* v = self.get()) v->OnPlayPressed();
  };
  lobby.onQuestsPressed = [self] {
    if (auto* v = self.get()) v->OpenQuests();
  };
  lobby.onPhotoGalleryPressed = [self] {
    if (auto* v = self.get()) v->ShowPhotoGalleryView();
  };
  lobby.onLevelsPressed = [self] {
    if (auto* v = self.get()) v->OpenLevels();
  };
  lobby.onExitPressed = [self] {
    if (auto* v = self.get()) v->OnExitPressed();
  };
  lobby.onBuyEnergyPressed = [self] {
    if (auto* v = self.get()) v->OnBuyEnergyPressed();
  };
  _mainView->Init(_stg, scene, std::move(lobby));
  _winLoseView->Init(
      _stg,
      [self](bool isWin) {
        if (auto* v = self.get()) v->OnContinuePressed(isWin);
      },
      [self](bool isWin) {
        if (auto* v = self.get()) v->OnShowStgLobbyPressed(isWin);
      },
      [self](bool isWin) {
        if (auto* v = self.get()) v->OnOpenQuestsPressed(isWin);
      },
      [self] {
        if (auto* v = self.get()) v->OnOpenLevelsPressed();
      });
  UpdateEnergyPanelsVisibility();
  // Coins and the icon switch are passed as functions, not values, so the play view reads the
  // present figures each time it asks.
  _playView->Init(
      [self = weak<SaveTheGirlScreenView>()](int idx, const std::shared_ptr<Config::PaywallData>& paywall) {
        if (auto* v = self.get()) v->OnStgButtonPressed(idx, paywall);
      },
      [self = weak<SaveTheGirlScreenView>()] {
        const auto* v = self.get();
        const SaveTheGirlScreen* model = v ? v->_viewModel() : nullptr;
        return model ? model->coins() : uint64_t{0};
      },
      [stg = _stg] {
        const auto c = stg->config();
        return c && c->paidHotIconEnabled;
      });
  _hiddenQuestView->Init(
      [self = weak<SaveTheGirlScreenView>()](const StgHiddenQuestView::Quest& quest) {
        if (auto* v = self.get())
          if (auto* model = v->_viewModel()) model->GoToHiddenQuest(quest);
      },
      [self = weak<SaveTheGirlScreenView>()](uint32_t taskId) {
        if (auto* v = self.get()) v->SkipHiddenQuest(taskId);
      },
      [self = weak<SaveTheGirlScreenView>()] {
        const auto* v = self.get();
        const SaveTheGirlScreen* model = v ? v->_viewModel() : nullptr;
        return model ? model->coins() : uint64_t{0};
      },
      [self = weak<SaveTheGirlScreenView>()](uint64_t missing) {
        if (auto* v = self.get()) v->ShowOffer(kSkipHiddenStgQuestReason, missing);
      });
  // The lobby is put up before the load starts, so there is a panel behind the cover, and it stays
  // on display if the load fails.
  EnableView(Shown::Lobby);
  SetAndLoadScene(_currentSceneId, [self = weak<SaveTheGirlScreenView>()] {
    if (auto* v = self.get()) v->OnInitialSceneLoaded();
  });
}

// Picks the opening panel. An active hidden quest comes first: a completed scene goes to
// ShowWinLoseView, whose same quest check shows the quest panel, and an unfinished scene is
// played. Without a quest, energy mode stops at the lobby unless `autoPlayFirstLevel` is set; in
// the remaining cases the level starts by itself.
void SaveTheGirlScreenView::OnInitialSceneLoaded() {
  if (!_stg) return;
  const auto c = _stg->config();
  Config::StgScene* current = FindScene(_currentSceneId);
  if (!c || !current) return;
  if (auto quest = _stg->dailyTaskHiddenStgService().GetActiveTask(); quest && _stg->dailyTaskHiddenStgService().isActive()) {
    if (current->state == Config::SceneStgState::Complete) ShowWinLoseView(true);
    else TryPlayLevel(current->id);
  } else if (c->energy && c->energy->isEnabled && !c->autoPlayFirstLevel) {
    ShowStgLobby();
  } else {
    TryPlayLevel(current->id);
  }
  // With the first scene on display, the rest of the story's pack comes to the device.
  if (auto* model = _viewModel()) model->OnSceneLoaded();
}

// Each part is checked for null because this also runs from Init and from destruction, when some
// may not be there. It empties the panels but leaves the selected scene and its skeleton alone.
void SaveTheGirlScreenView::Clear() {
  if (_mainView) _mainView->Clear();
  if (_winLoseView) _winLoseView->Clear();
  if (_tasksPanel) _tasksPanel->ClearTasks();
  if (_photoGalleryView) _photoGalleryView->Clear();
}

// Selects a scene and, with `immediateLoad`, brings its skeleton in. `onSceneLoaded` is called
// only on that path: an empty or unknown id, or a selection without a load, drops it.
void SaveTheGirlScreenView::SetScene(const std::string& sceneId, bool immediateLoad, std::function<void()> onSceneLoaded) {
  if (sceneId.empty()) return;
  if (sceneId != _currentSceneId) {
    if (!FindScene(sceneId)) {
      Logg::LogError("Scene " + sceneId + " not found! Check config!");
      return;
    }
    _currentSceneId = sceneId;
    // The configuration's current scene moves before the hidden quest is looked up, so a lookup
    // that goes by the current scene sees the new one.
    if (const auto config = _stg->config()) config->SetCurrentScene(sceneId);
    if (auto* model = _viewModel()) model->TrySetHiddenQuest();
    _mainView->UpdateMainView(FindScene(sceneId));
  }
  if (!immediateLoad) return;
  // The shown scene switched earlier without its skeleton (after a win) is loaded now too: playing
  // it on the old one would show the wrong scene.
  if (!NeedLoadStgScene()) {
    if (onSceneLoaded) onSceneLoaded();
    return;
  }
  LoadScene(std::move(onSceneLoaded));
}

void SaveTheGirlScreenView::PlayLobbyAnimation() {
  const Config::StgScene* scene = FindScene(_currentSceneId);
  // Another scene's skeleton (the shown one did not load) plays nothing of this one.
  if (scene && !NeedLoadStgScene() && _sceneGraphic->FindAnimation(scene->idleLobbyAnimationStepId))
    _sceneGraphic->SetAnimation(0, scene->idleLobbyAnimationStepId, true);
}

void SaveTheGirlScreenView::EnterStgLobby() {
  EnableView(Shown::Lobby);
  _mainView->Redraw();
  // A play that went through left its button off; back in the lobby it takes presses again.
  if (!IsRequestRunning(_mainView->playButton())) _mainView->playButton()->SetInteractable(true);
  // Blanks any earlier message. Whoever wants an error seen in the lobby must call ShowError after
  // entering it, as the player's onBroken hook and a refused play do.
  ShowError("");
  PlayLobbyAnimation();
}

// Shows the lobby at once and repairs the picture behind it: if the selected scene's skeleton is
// not the one loaded, EnterStgLobby's animation call does nothing, and the animation starts from
// the load's callback instead.
void SaveTheGirlScreenView::ShowStgLobby() {
  EnterStgLobby();
  if (!NeedLoadStgScene()) return;
  LoadScene([self = weak<SaveTheGirlScreenView>()] {
    if (auto* v = self.get()) v->PlayLobbyAnimation();
  });
}

void SaveTheGirlScreenView::OnBuyEnergyPressed() {
  if (!_stg || !_stg->GetEnergyPack()) return;
  auto self = weak<SaveTheGirlScreenView>();
  // The energy comes with the server's state once it has verified the purchase; a pack may be
  // bought again after the answer.
  StartRequest(
      _mainView->buyEnergyButton(),
      [stg = _stg, self](UI::ProgressStatePtr state) -> engine::Routine {
        co_await stg->BuyEnergyPack(state, "stg_lobby");
        // The failure is read from the same state the request runs on, so only the message is
        // added here; on success there is nothing to do.
        if (!state->isFailed()) co_return;
        Logg::LogError("[SaveTheGirlScreen] Energy purchase failed: " + state->error());
        if (auto* v = self.get()) v->ShowError(StoryText("stg_purchase_failed", "The purchase did not go through"));
      },
      UI::AfterSuccess::TakesPresses);
}

// Pays for a play and calls `onPlay` only once the energy service has accepted it. `tryAgain`
// marks a replay after a loss. Without an energy service nothing is started and `onPlay` is not
// called.
void SaveTheGirlScreenView::PlaySceneCheck(engine::Button* control, const std::string& sceneId, bool tryAgain, std::function<void()> onPlay) {
  EnergyService* energy = _stg ? _stg->energy() : nullptr;
  if (!energy) return;
  auto self = weak<SaveTheGirlScreenView>();
  UI::RequestRoutine play = [energy, sceneId, tryAgain, self, onPlay](UI::ProgressStatePtr state) -> engine::Routine {
    co_await energy->PlaySceneWithEnergy(state, sceneId, tryAgain);
    // The view is looked up again after the wait, since it may have gone while the server was
    // answering.
    auto* v = self.get();
    if (!v) co_return;
    if (state->isFailed()) {
      Logg::LogError("Play next scene error: " + state->error());
      // ShowStgLobby clears the error line, so the refusal's text is set after it.
      v->ShowStgLobby();
      v->ShowError(StoryText("stg_play_refused", "Not enough energy"));
      co_return;
    }
    if (onPlay) onPlay();
  };
  // A play the player pressed goes through the press's control; one the story starts itself (at
  // opening, after a hidden quest) has no control on display and runs as a task.
  if (control && control->sceneObject()->isActiveInTree()) {
    StartRequest(control, std::move(play));
    return;
  }
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(std::move(play));
  task->Start(nullptr, nullptr);
}

// The way into a level from the lobby, the levels dialog, a finished quest and the opening. The
// order is energy on this side, then the scene's existence, then its skeleton, and only then the
// paid play, so a level that does not load is not charged.
void SaveTheGirlScreenView::TryPlayLevel(const std::string& sceneId) {
  if (!_stg || !_stg->energy()) return;
  // A quick check that avoids a load for nothing; the server's answer in PlaySceneCheck still
  // decides.
  if (!_stg->energy()->IsEnoughEnergyForScene(sceneId)) {
    EnableView(Shown::Lobby);
    ShowError(StoryText("stg_not_enough_energy", "Not enough energy for this level: do tasks in rooms to get more"));
    return;
  }
  if (!FindScene(sceneId)) {
    Logg::LogError("Scene " + sceneId + " not found! Check config!");
    return;
  }
  // The panel is read when the skeleton has arrived, not at the press. If the lobby is still up,
  // its play button carries the request; from another panel the play runs as a task without a
  // button.
  SetScene(sceneId, true, [self = weak<SaveTheGirlScreenView>(), sceneId] {
    if (auto* v = self.get())
      v->PlaySceneCheck(v->_shown == Shown::Lobby ? v->_mainView->playButton() : nullptr, sceneId, false, [self] {
        if (auto* view = self.get()) view->StartCurrentScene();
      });
  });
}

void SaveTheGirlScreenView::StartCurrentScene() {
  const Config::StgScene* scene = FindScene(_currentSceneId);
  if (!scene) return;
  EnableView(Shown::Play);
  // Keeps the count between 0 and kMaxStagePieces: a negative stagesCount gives no pieces, and one
  // above the limit is cut to it. The bar and DrawStages share this number, so it is set before
  // both.
  _stagePieces = std::clamp(scene->stagesCount, 0, kMaxStagePieces);
  _stagesReached = 0;
  // A scene played from its start gets its pieces afresh; a resumed one keeps what it reached.
  _playView->progressBar()->CreateProgressPiece(_stagePieces);
  DrawStages();
  _sceneController->PlayAnimationStep(scene->startAnimationStepId, false);
}

// Resumes after a loss from the step the player saved. The stage counters are left as they were,
// and the caller makes sure that the saved id is not empty.
void SaveTheGirlScreenView::StartSavedStage() {
  EnableView(Shown::Play);
  _sceneController->PlayAnimationStep(_sceneController->savedStageId(), false);
}

void SaveTheGirlScreenView::DrawStages() {
  _playView->DrawStages(_stagesReached, _stagePieces);
}

void SaveTheGirlScreenView::ShowOffer(int32_t reason, uint64_t missing) {
  // No offer of the story's own is sold here: the shop's money dialog says what is missing.
  Logg::Log("No available offers, show standard money dialog");
  if (auto* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr)
    ui->ShowNotEnoughMoneyDialog(reason, static_cast<int64_t>(std::min<uint64_t>(missing, std::numeric_limits<int64_t>::max())));
}

// Sends a choice to the server, priced or not. Too few coins does not block it: the shortfall is
// only noted for the refusal. With a cost of 50 and 30 coins, `missing` is 20; for a free or
// affordable choice it stays 0.
void SaveTheGirlScreenView::OnStgButtonPressed(int idx, const std::shared_ptr<Config::PaywallData>& paywall) {
  if (!_stg) return;
  SaveTheGirlScreen* model = _viewModel();
  const uint64_t coins = model ? model->coins() : 0;
  uint64_t missing = 0;
  if (paywall && paywall->cost && coins < paywall->cost->count) {
    // A value offer for the story, when one is on sale, stands for the coins; else the server
    // is asked, and its refusal says how many coins are missing.
    if (model && model->ShowOffer("stg")) return;
    missing = paywall->cost->count - coins;
  }
  // Sent after the offer check, so a press that opened an offer is not counted as a choice, and
  // before TakeChoice, while the current step is still the one whose next steps are being offered.
  if (model) model->SendStgStat(StgButtonPlc::SCENE_SELECT, _sceneController->GetNextStepByIdx(idx));
  SaveTheGirlSceneController* player = _sceneController;
  SaveTheGirlController* stg = _stg;
  auto refused = [self = weak<SaveTheGirlScreenView>(), missing](const Network::ChooseStgPathResponse& answer) {
    // An offer the server is about to show speaks for itself.
    if (answer.isWaitingOffer) return;
    if (auto* v = self.get()) v->ShowOffer(kStgPaywallReason, missing);
  };
  // Ties the pressed button to the choice: the request ends when TakeChoice reports through its
  // last callback. When it returns false nothing was sent, so the request is failed right here and
  // the button is not left waiting.
  StartCallbackRequest(_playView->button(idx), [player, stg, idx, refused](std::function<void()> done, std::function<void(const std::string&)> failed) {
    const bool sent = player->TakeChoice(
        idx, stg, refused, [done, failed](bool taken) {
          if (taken) done();
          else failed("The choice was not taken");
        });
    if (!sent) failed("The choice cannot be taken now");
  });
}

// The end of a scene, reached from the player's hook or at opening for a completed scene with a
// quest pending. A win with an active hidden quest goes to the quest panel; any other end shows
// the result and asks the controller for the next scene.
void SaveTheGirlScreenView::ShowWinLoseView(bool isWin) {
  _playView->ClearButtons();
  // A copy, because `_currentSceneId` may have moved on by the time the requests below use it.
  const std::string sceneId = _currentSceneId;
  auto self = weak<SaveTheGirlScreenView>();
  if (isWin && _stg->dailyTaskHiddenStgService().isActive() && _stg->dailyTaskHiddenStgService().GetActiveTask()) {
    const auto quest = _stg->dailyTaskHiddenStgService().GetActiveTask();
    UI::FrameworkStatistics::Send("stg_show_hidden_quest_panel", sceneId, std::to_string(quest->taskId), "");
    _hiddenQuestView->SetQuest(quest);
    EnableView(Shown::HiddenQuest);
    // On this branch the scene's state is changed on the server but EndScene is not called, so no
    // next scene is chosen here; the story goes on through OnHiddenQuestComplete. A failure is
    // only logged and the quest panel stays.
    auto task = std::make_shared<Merovint::Utils::FunctionalTask>([stg = _stg, sceneId](UI::ProgressStatePtr state) {
      return stg->ChangeState(state, sceneId);
    });
    task->Start(nullptr, [](const std::string& error) { Logg::LogError("ChangeState: " + error); });
    return;
  }
  // The panel comes up before the answer; its button is set later by OnSceneEnded, which is why a
  // failure has to lead out to the lobby.
  EnableView(Shown::WinLose);
  _winLoseView->SetWinLose(isWin);
  auto* model = _viewModel();
  if (!model) return;
  model->EndScene(
      sceneId, isWin,
      [self](const std::string& next, bool won) {
        if (auto* v = self.get()) v->OnSceneEnded(next, won);
      },
      [self] {
        // The button would never come: back to the story lobby with the error.
        if (auto* v = self.get()) {
          v->ShowStgLobby();
          v->ShowError(StoryText("stg_end_error", "The scene could not end: try again"));
        }
      });
}

// Decides what the result panel's button leads to. After a loss it is the same scene again; after
// a win it is the scene the server named, or nothing if the configuration has no such scene.
void SaveTheGirlScreenView::OnSceneEnded(const std::string& nextSceneId, bool isWin) {
  std::optional<std::string> next = _currentSceneId;
  if (isWin) {
    // The ended scene's photo is read before SetScene below moves `_currentSceneId` to the next
    // one.
    const Config::StgScene* ended = FindScene(_currentSceneId);
    const std::string photoId = ended ? ended->photoId : std::string();
    auto self = weak<SaveTheGirlScreenView>();
    _winLoseView->SetPhotoPreview(photoId, [self](const std::string& id, StgPhotoShowPlaces place, engine::Button* control) {
      if (auto* v = self.get()) v->OnPhotoPressed(id, place, control);
    });
    next = FindScene(nextSceneId) ? std::optional<std::string>(nextSceneId) : std::nullopt;
    // Selects the next scene without loading it, so the finished one stays behind the win panel;
    // OnContinuePressed or the lobby loads the new skeleton. An empty or unknown id leaves the
    // selection unchanged.
    SetScene(nextSceneId, false, nullptr);
  }
  _winLoseView->SetAndShowButton(next);
}

void SaveTheGirlScreenView::UpdateEnergyPanelsVisibility() {
  const auto config = _stg ? _stg->config() : nullptr;
  _winLoseView->SetEnergyPanelActive(config && config->energy && config->energy->isEnabled);
}

void SaveTheGirlScreenView::OnOpenLevelsPressed() {
  if (auto* model = _viewModel()) model->SendStgStat(StgButtonPlc::WIN_COMING_SOON);
  ShowStgLobby();
  OpenLevels();
}

// Energy is earned through tasks in rooms, so this button leads to the lobby with that hint; the
// text comes last because entering the lobby blanks the line.
void SaveTheGirlScreenView::OnOpenQuestsPressed(bool isWin) {
  if (auto* model = _viewModel()) model->SendStgStat(isWin ? StgButtonPlc::WIN_QUESTS : StgButtonPlc::LOSE_QUESTS);
  ShowStgLobby();
  ShowError(StoryText("stg_not_enough_energy", "Not enough energy for this level: do tasks in rooms to get more"));
}

// Starts the scene the result panel offers and does nothing when it offers none. After a win the
// next scene is already selected but not loaded, so it loads first; after a loss the skeleton is
// normally still there and play follows at once.
void SaveTheGirlScreenView::OnContinuePressed(bool isWin) {
  const std::optional<std::string>& nextScene = _winLoseView->nextScene();
  if (!nextScene || !FindScene(*nextScene)) return;
  if (auto* model = _viewModel()) model->SendStgStat(isWin ? StgButtonPlc::WIN_CONTINUE : StgButtonPlc::LOSE_CONTINUE);
  auto self = weak<SaveTheGirlScreenView>();
  const auto config = _stg->config();
  auto start = [self, isWin, respawn = config && config->stageRespawnEnabled] {
    auto* view = self.get();
    if (!view) return;
    // Only a loss with respawn enabled and a saved stage resumes midway; a win, or a loss without
    // a saved stage, starts from the first step with fresh stage pieces.
    if (!isWin && respawn && !view->_sceneController->savedStageId().empty()) view->StartSavedStage();
    else view->StartCurrentScene();
  };
  // The scene's skeleton is in place before its energy is spent: a scene that does not load
  // costs nothing.
  auto play = [self, scene = *nextScene, isWin, start] {
    // The inverted `isWin` becomes `tryAgain`: playing on after a loss is a repeat of the same
    // scene, after a win it is a first play.
    if (auto* v = self.get()) v->PlaySceneCheck(v->_winLoseView->mainButton(), scene, !isWin, start);
  };
  if (NeedLoadStgScene()) LoadScene(play);
  else play();
}

void SaveTheGirlScreenView::OnPlayPressed() {
  if (auto* model = _viewModel()) model->PressPlayGame(_currentSceneId);
}

void SaveTheGirlScreenView::OnExitPressed() {
  // A player who still owes the profile its name, age or photo is asked for them on the way out.
  if (auto* model = _viewModel()) model->CheckNoviceDialogs([self = weak<SaveTheGirlScreenView>()] {
      if (auto* v = self.get())
        if (auto* m = v->_viewModel()) m->GoToLobby();
    });
}

void SaveTheGirlScreenView::OnShowStgLobbyPressed(bool isWin) {
  if (auto* model = _viewModel()) model->SendStgStat(isWin ? StgButtonPlc::WIN_EXIT_TO_MAIN : StgButtonPlc::LOSE_EXIT_TO_MAIN);
  if (_stg) _stg->RequestViewedPhotos();
  ShowStgLobby();
}

void SaveTheGirlScreenView::SkipHiddenQuest(uint32_t taskId) {
  if (!_stg) return;
  if (auto* model = _viewModel()) model->SendStgStat(StgButtonPlc::QUEST_SKIP, std::to_string(taskId));
  // Off from the press to the answer; a refused or failed skip takes presses again.
  StartRequest(_hiddenQuestView->skipButton(), [stg = _stg, taskId](UI::ProgressStatePtr state) -> engine::Routine {
    co_await stg->SkipQuest(state, taskId);
    // Nothing is switched here on success: the view moves on when the story raises
    // onHiddenQuestComplete.
    if (state->isFailed()) Logg::LogError("Skip hidden quest error: " + state->error());
  });
}

// Ignored while the screen is not visible, so a quest finished elsewhere does not start a level in
// the background. An empty id means no scene follows: the result panel then gets no next scene,
// and its continue press has nothing to start.
void SaveTheGirlScreenView::OnHiddenQuestComplete(const std::string& nextSceneId) {
  if (!isVisible()) return;
  if (nextSceneId.empty()) {
    EnableView(Shown::WinLose);
    _winLoseView->SetAndShowButton(std::nullopt);
    return;
  }
  TryPlayLevel(nextSceneId);
}

// ---- The story's tasks

void SaveTheGirlScreenView::OpenLevels() {
  if (!_stg) return;
  if (auto* model = _viewModel()) model->SendStgStat(StgButtonPlc::MAIN_LEVELS);
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (!ui) return;
  SaveTheGirlLevelsDialog::ShowParameters parameters;
  parameters.onCoverClick = [self = weak<SaveTheGirlScreenView>()](const std::string& sceneId) {
    if (auto* v = self.get()) v->TryPlayLevel(sceneId);
  };
  ui->ShowDialogImmediately<SaveTheGirlLevelsDialog>(std::move(parameters));
}

// Opens the multi-quest dialog over the present panel when that feature is active, otherwise the
// story's own task panel. The statistic is sent only once one of the two can really open.
void SaveTheGirlScreenView::OpenQuests() {
  if (const SaveTheGirlScreen* screen = _viewModel(); screen && screen->IsMultiQuestActive()) {
    if (auto* model = _viewModel()) model->SendStgStat(StgButtonPlc::MAIN_QUESTS);
    if (UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr)
      ui->ShowDialogImmediately<FeatureDialogs::MultiQuestGroupsDialog>();
    return;
  }
  // Looked up again in case the panel was not found when the template was bound.
  if (!_tasksPanel) _tasksPanel = _tasksPanelObject->FindComponent<TaskListPanelView>();
  if (!_stg || !_stg->dailyTaskStgService().isActive() || !_tasksPanel) return;
  if (auto* model = _viewModel()) model->SendStgStat(StgButtonPlc::MAIN_QUESTS);
  EnableView(Shown::Tasks);
  DailyTaskStgService* tasks = &_stg->dailyTaskStgService();
  // A task's go button makes it the one pursued in rooms; the panel then opens where it is done.
  _tasksPanel->ShowTasks(tasks->dailyTaskContext(), [tasks](const std::shared_ptr<DailyTask>& task) {
    // Task data of another kind fails the cast and leaves the pursued task unchanged.
    if (const auto* data = dynamic_cast<const Config::IDailyTaskShortData*>(task->taskData().get())) tasks->SetTask(data);
  });
}

// ---- The photo gallery

void SaveTheGirlScreenView::ShowPhotoGalleryView() {
  if (!_stg || !_stg->photoGalleryStgService().isActive()) return;
  if (auto* model = _viewModel()) model->SendStgStat(StgButtonPlc::GALLERY_OPEN);
  EnableView(Shown::Gallery);
  auto self = weak<SaveTheGirlScreenView>();
  _photoGalleryView->Init(
      _stg,
      [self](const std::string& photoId, StgPhotoShowPlaces place, engine::Button* control) {
        if (auto* v = self.get()) v->OnPhotoPressed(photoId, place, control);
      },
      [self] {
        if (auto* v = self.get()) v->OnGalleryClosed();
      });
}

void SaveTheGirlScreenView::OnBackPressed() {
  // The story's lobby is there only in energy mode; without it a scene leads out of the story.
  const auto config = _stg ? _stg->config() : nullptr;
  const bool hasLobby = config && config->energy && config->energy->isEnabled;
  // Panels opened over the lobby go back to it. From a scene, its result or a quest, back goes to
  // the lobby in energy mode and otherwise falls through to the exit, which is also where the
  // lobby itself leads.
  switch (_shown) {
    case Shown::Gallery:
      OnGalleryClosed();
      return;
    case Shown::Tasks:
      ShowStgLobby();
      return;
    case Shown::Play:
    case Shown::WinLose:
    case Shown::HiddenQuest:
      if (hasLobby) {
        if (_stg) _stg->RequestViewedPhotos();
        ShowStgLobby();
        return;
      }
      break;
    case Shown::Lobby:
    case Shown::None:
      break;
  }
  OnExitPressed();
}

// Hands over the photos viewed in this visit, then redraws the lobby; the photo count is refreshed
// last, after the lobby is on display.
void SaveTheGirlScreenView::OnGalleryClosed() {
  if (_stg) _stg->RequestViewedPhotos();
  ShowStgLobby();
  _mainView->OnPhotoCountChanged();
}

// One handler for the gallery and the win panel's preview: the photo's state decides between
// opening, a hint and a purchase. The click is reported first, as state, place and id joined by
// colons, so presses on locked photos count too.
void SaveTheGirlScreenView::OnPhotoPressed(const std::string& photoId, StgPhotoShowPlaces place, engine::Button* control) {
  const Config::StgPhotoData* photo = _stg ? _stg->photoGalleryStgService().GetPhotoById(photoId) : nullptr;
  if (!photo) return;
  if (auto* model = _viewModel())
    model->SendStgStat("stg_photo_click", std::string(StgPhotoStateName(photo->state)) + ":" + StgPhotoShowPlaceName(place) + ":" + photoId);
  switch (photo->state) {
    case Config::StgPhotoState::Default: return OpenPhoto(photoId, place);
    case Config::StgPhotoState::Locked: return ShowLockedHint();
    case Config::StgPhotoState::Paid: return BuyPhoto(photoId, place, control);
  }
}

// Writes to the hint line of the panel on display, since a message in a hidden panel would go
// unseen; panels without a line of their own use the lobby's error text.
void SaveTheGirlScreenView::ShowPhotoHint(const std::string& text) {
  if (_shown == Shown::WinLose) _winLoseView->SetPreviewHint(text);
  else if (_shown == Shown::Gallery) _photoGalleryView->SetHint(text);
  else ShowError(text);
}

void SaveTheGirlScreenView::OpenPhoto(const std::string& photoId, StgPhotoShowPlaces place) {
  PhotoGalleryStgService& gallery = _stg->photoGalleryStgService();
  // Marked as viewed on this side only, and only if it was new; the server hears of it when
  // RequestViewedPhotos is called on the way back to the lobby.
  if (const Config::StgPhotoData* photo = gallery.GetPhotoById(photoId); photo && photo->isNew) gallery.SetPhotoAsViewedLocal(photoId);
  ShowPhotoHint("");
  if (UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr)
    ui->ShowDialogImmediately<SaveTheGirlPhotoDialog>(SaveTheGirlPhotoDialog::ShowParameters{photoId, StgPhotoShowPlaceName(place)});
}

void SaveTheGirlScreenView::ShowLockedHint() {
  ShowPhotoHint(StoryText("stg_photo_locked", "Progress through the story to get new photos"));
}

// Buys a paid photo, or explains what is missing. A photo without a price counts as costing 0 and
// passes the coin check.
void SaveTheGirlScreenView::BuyPhoto(const std::string& photoId, StgPhotoShowPlaces place, engine::Button* control) {
  const Config::StgPhotoData* photo = _stg->photoGalleryStgService().GetPhotoById(photoId);
  const uint64_t cost = photo && photo->cost ? photo->cost->count : 0;
  const SaveTheGirlScreen* model = _viewModel();
  const uint64_t coins = model ? model->coins() : 0;
  // Having exactly the price is enough. With a cost of 120 and 100 coins the hint and the shop
  // dialog both say 20; because the coins are known to be fewer, the subtraction cannot wrap below
  // zero.
  if (coins < cost) {
    // The coins still needed; the shop's money dialog stands in as this message until it is ours.
    ShowPhotoHint(ReplaceToken(StoryText("stg_not_enough_coins", "Not enough coins: {n} more needed"), "{n}", std::to_string(cost - coins)));
    ShowOffer(kStgPaidPhotoReason, cost - coins);
    return;
  }
  ShowPhotoHint("");
  // One purchase per press: the photo's button is off until the server answers, and only the
  // answer changes the photo and the coins.
  StartCallbackRequest(control, [stg = _stg, photoId, place, control, self = weak<SaveTheGirlScreenView>()](
                                    std::function<void()> done, std::function<void(const std::string&)> failed) {
    stg->BuyPhoto(
        photoId, static_cast<int>(place),
        [done, control, self] {
          done();
          // Bought, the photo opens on its next press.
          if (self.get() && control) control->SetInteractable(true);
        },
        [failed, self](const std::string& error) {
          Logg::LogError("Buy photo error: " + error);
          failed(error);
          // The hint goes to whichever panel is on display when the answer arrives, which may no
          // longer be the one where the press was made.
          if (auto* v = self.get()) v->ShowPhotoHint(StoryText("stg_photo_buy_failed", "The photo could not be bought: try again"));
        });
  });
}

}  // namespace Vorl
