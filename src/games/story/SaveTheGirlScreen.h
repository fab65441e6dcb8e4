#pragma once
// The story's screen: the story lobby (level, energy, play and exit), the scene being played
// with its choices and stages, the end of a scene (win or lose, and what comes next), and the
// hidden quest that follows a win in hidden-quest mode. Opened with the place it was opened
// from ("from_meta", "from_room", ...).
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/SkeletonAnimation.h"
#include "games/story/EnergyBar.h"
#include "games/story/PhotoGalleryStgService.h"
#include "games/story/StoryCollaborators.h"
#include "ui/framework/Framework.h"

namespace engine {
class Button;
class Image;
class OpacityGroup;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace Vorl {

class EnergyBar;
class SaveTheGirlController;
class SaveTheGirlSceneController;
class StgHiddenQuestView;
class StgPhotoGalleryView;
class TaskListPanelView;
class StgPhotoView;
class StgMainView;
class StgPlayView;
class StgWinLoseView;
class StgSceneProgressBar;
namespace Config {
struct PaywallData;
struct StgPhotoData;
struct SaveTheGirlDailyTaskHiddenData;
struct StgScene;
}  // namespace Config

// The places of the screen's button-click statistics.
struct StgButtonPlc {
  static constexpr const char* MAIN_EXIT_TO_LOBBY = "main_exit_to_lobby";
  static constexpr const char* MAIN_PLAY = "main_play";
  static constexpr const char* SCENE_SELECT = "scene_select";
  static constexpr const char* WIN_CONTINUE = "win_continue";
  static constexpr const char* LOSE_CONTINUE = "lose_continue";
  static constexpr const char* WIN_QUESTS = "win_quests";
  static constexpr const char* LOSE_QUESTS = "lose_quests";
  static constexpr const char* WIN_EXIT_TO_MAIN = "win_exit_to_main";
  static constexpr const char* LOSE_EXIT_TO_MAIN = "lose_exit_to_main";
  static constexpr const char* WIN_COMING_SOON = "win_coming_soon";
  static constexpr const char* QUEST_START = "quest_start";
  static constexpr const char* QUEST_SKIP = "quest_skip";
  static constexpr const char* MAIN_QUESTS = "main_quests";
  static constexpr const char* MAIN_LEVELS = "main_levels";
  static constexpr const char* MAIN_MONEY = "main_money";
  static constexpr const char* LEVELS_SELECT_LEVEL = "levels_select_level";
  static constexpr const char* GALLERY_OPEN = "gallery_open";
};

class SaveTheGirlScreenView;
class SaveTheGirlScreen
    : public UI::AScreenWith<std::string, SaveTheGirlScreenView, UI::AScreenViewModelWithStat<SaveTheGirlScreenView>> {
 public:
  VORL_UI_MODEL(SaveTheGirlScreen)
  bool canGoBack() const override { return false; }
  // The back key leaves what is shown: a scene, the gallery or the tasks for the story's lobby
  // where it has one, the story itself from there.
  bool OnGoBackHandle() override;
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  SaveTheGirlController* story() const;
  // The player's coins as the server last told them.
  uint64_t coins() const;
  void GoToLobby();
  // While the user-info tutorial is due it runs first and `onComplete` follows its end; else
  // `onComplete` runs at once.
  void CheckNoviceDialogs(std::function<void()> onComplete);
  void SendStgStat(const std::string& statPlc, const std::string& reff = "") const { SendScreenButtonClick(statPlc, reff); }
  void GoPreviousScreen();
  // Asks the server to end the scene; `onSceneEnded` gets the scene that follows (empty: no new
  // level yet), `onFailed` runs after a failure (logged).
  void EndScene(const std::string& currentSceneId, bool isWin, std::function<void(const std::string&, bool)> onSceneEnded,
                std::function<void()> onFailed);
  // The lobby's play: the shown level, when the energy covers it.
  void PressPlayGame(const std::string& levelId);
  // The first scene is on display: the story's full pack is fetched once, unless it is here.
  void OnSceneLoaded();
  // Asks the value offers for one for `place`; true when one will be shown.
  bool ShowOffer(const std::string& place);
  // The multi-quest runs: the quests button opens its groups.
  bool IsMultiQuestActive() const;

  // The hidden quest being played for (none outside hidden-quest mode), made the one of the shown
  // scene at opening and at every scene switch.
  std::shared_ptr<Config::SaveTheGirlDailyTaskHiddenData> GetHiddenQuest() const;
  void TrySetHiddenQuest();
  // The quest's go button: where its task is done (usually a room), after the user-info tutorial
  // while that is due.
  void GoToHiddenQuest(const std::shared_ptr<Config::SaveTheGirlDailyTaskHiddenData>& taskData);

 private:
  // Whether this screen turned the notices off, so that it turns back on only what it turned off.
  bool _notificationsTurnedOff = false;
  uint64_t _questSubscription = 0;
  bool _isLoadingBundleProcessing = false;
};

class SaveTheGirlScreenView : public UI::AScreenView<SaveTheGirlScreen> {
 public:
  // A bar of more stages than this is drawn as this many.
  static constexpr int kMaxStagePieces = 20;

  void Fill(const std::string& fromPlace) { (void)fromPlace; }
  // Takes the current scene and loads it; without one the screen goes back.
  void Init(SaveTheGirlController* stg);
  void Clear();

  void ShowStgLobby();
  void TryPlayLevel(const std::string& sceneId);
  void StartCurrentScene();
  void StartSavedStage();
  void ShowWinLoseView(bool isWin);
  void OnHiddenQuestComplete(const std::string& nextSceneId);

  // What a test reads of the views.
  enum class Shown { None, Lobby, Play, WinLose, HiddenQuest, Gallery, Tasks };
  Shown shown() const { return _shown; }
  SaveTheGirlSceneController* scenePlayer() const { return _sceneController; }
  const std::string& currentSceneId() const { return _currentSceneId; }
  const std::string& errorText() const;
  StgMainView* mainView() const { return _mainView; }
  int stagesReached() const { return _stagesReached; }
  int stagePieces() const { return _stagePieces; }
  StgPlayView* playView() const { return _playView; }
  StgPhotoGalleryView* galleryView() const { return _photoGalleryView; }
  StgHiddenQuestView* hiddenQuestView() const { return _hiddenQuestView; }
  StgWinLoseView* winLoseView() const { return _winLoseView; }
  bool loaderShown() const;

  void ShowPhotoGalleryView();
  // The back key: one step out of what is shown.
  void OnBackPressed();
  // The story's tasks in energy mode (rewards collected from their rows).
  void OpenQuests();
  // The levels dialog; a level picked there is tried as the lobby's play would.
  void OpenLevels();
  TaskListPanelView* tasksPanel() const { return _tasksPanel; }
  // A press on a photo of the gallery or of the end of a scene.
  void OnPhotoPressed(const std::string& photoId, StgPhotoShowPlaces place, engine::Button* control);

 protected:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnDestroying() override;

 private:
  Config::StgScene* FindScene(const std::string& sceneId) const;
  // Hides the five views (and the tasks), then shows the one asked for.
  void DisableViews();
  void EnableView(Shown view);
  // The first scene's load under a cover of at most 30 s; later loads under one of 1.5 s.
  void SetAndLoadScene(const std::string& sceneId, std::function<void()> onSceneLoaded);
  void LoadScene(std::function<void()> onSceneLoaded);
  void OnInitialSceneLoaded();
  void ShowLoader(float loadTime);
  void HideLoader();
  engine::Routine HideLoaderLater(float loadTime);
  // Makes `sceneId` the shown scene; with `immediateLoad` its skeleton is loaded (when it is not
  // the one on display) and `onSceneLoaded` follows, else the load waits for the scene's next show.
  void SetScene(const std::string& sceneId, bool immediateLoad, std::function<void()> onSceneLoaded);
  void PlayLobbyAnimation();
  // The lobby shown, without loading the shown scene's skeleton.
  void EnterStgLobby();
  // The shown scene's skeleton is not the one on display (not loaded yet, or its load failed).
  bool NeedLoadStgScene() const;
  void ShowError(const std::string& text);
  void PlaySceneCheck(engine::Button* control, const std::string& sceneId, bool tryAgain, std::function<void()> onPlay);
  // A choice pressed: a paid one the coins do not cover asks for coins; any other is sent once.
  void OnStgButtonPressed(int idx, const std::shared_ptr<Config::PaywallData>& paywall);
  // Not enough coins for a paid step, photo or skip: the money dialog for `reason` with the
  // coins missing.
  void ShowOffer(int32_t reason, uint64_t missing);
  void DrawStages();
  void OnSceneEnded(const std::string& nextSceneId, bool isWin);
  // The end of a scene's energy bar and exit show in energy mode only.
  void UpdateEnergyPanelsVisibility();
  void OnContinuePressed(bool isWin);
  void OnShowStgLobbyPressed(bool isWin);
  void OnOpenQuestsPressed(bool isWin);
  void OnOpenLevelsPressed();
  void OnPlayPressed();
  void OnExitPressed();
  void SkipHiddenQuest(uint32_t taskId);
  void OnGalleryClosed();
  void OpenPhoto(const std::string& photoId, StgPhotoShowPlaces place);
  void ShowLockedHint();
  void BuyPhoto(const std::string& photoId, StgPhotoShowPlaces place, engine::Button* control);
  void ShowPhotoHint(const std::string& text);
  void OnBuyEnergyPressed();

  VORL_DECLARED_PART(StgMainView, _mainView);
  VORL_OPTIONAL_PART(engine::SceneObject, _loaderBg);
  VORL_DECLARED_PART(StgPlayView, _playView);
  VORL_PART(engine::SkeletonAnimation, _sceneGraphic);
  VORL_DECLARED_PART(StgWinLoseView, _winLoseView);
  VORL_DECLARED_PART(StgHiddenQuestView, _hiddenQuestView);
  VORL_DECLARED_PART(StgPhotoGalleryView, _photoGalleryView);
  VORL_PART(engine::SceneObject, _tasksView);
  VORL_PART(engine::SceneObject, _tasksPanelObject);
  VORL_BUTTON(_tasksExitButton, ShowStgLobby());

  SaveTheGirlController* _stg = nullptr;
  SaveTheGirlSceneController* _sceneController = nullptr;
  std::string _currentSceneId;
  engine::RoutineHandle _loaderCoroutine;
  static constexpr float kFirstLoadSeconds = 30.0f;
  static constexpr float kLoadSeconds = 1.5f;
  Shown _shown = Shown::None;
  int _stagesReached = 0;
  int _stagePieces = 0;
  // The money dialog's reasons of the story.
  static constexpr int32_t kSkipHiddenStgQuestReason = 19;
  static constexpr int32_t kStgPaywallReason = 20;
  static constexpr int32_t kStgPaidPhotoReason = 21;
  TaskListPanelView* _tasksPanel = nullptr;
};

}  // namespace Vorl
