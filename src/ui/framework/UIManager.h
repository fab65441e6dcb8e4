#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/AsyncTask.h"
#include "core/reactive/Event.h"
#include "core/utils/common/SingletonComponent.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/ScreenContracts.h"
#include "ui/framework/UiTypes.h"

namespace engine {
class SceneObject;
}

namespace Vorl::UI {

using Merovint::Utils::AsyncTask;
using Merovint::Utils::ProgressState;

// A dialog waiting for the queue: its model is made, its template is instantiated and bound only
// when it comes up, so a burst of requests costs no view each.
struct QueuedDialog {
  std::shared_ptr<IDialogViewModel> dialog;
  std::any parameter;
  int32_t weight = 1;
  UiTypePtr type = nullptr;
};

// Where a lifted object came from.
struct UIPlacement {
  engine::Weak<engine::SceneObject> parent;
  int siblingIndex = 0;
  int layer = 0;
  bool blurBackground = false;
};

struct DialogViewAndModel {
  IDialogView* view = nullptr;
  std::shared_ptr<IDialogViewModel> model;
};

// The scene singleton that owns every screen and dialog: screens are loaded from their scenes,
// shown one at a time with a back history and kept loaded; dialogs are instantiated from their
// templates, queued by weight, lifted onto the top layer and destroyed 2 s after they hide.
// Features open both by model type. Main thread only.
class UIManager : public Merovint::Utils::SingletonComponent<UIManager> {
 public:
  UIManager();
  ~UIManager() override;

  // ---- Screens

  Vorl::Utils::Event<UiTypePtr> onScreenChanged;
  // Every dialog show the manager takes on (a refused once-only show is not one), with its
  // parameter, before it loads: for watchers such as the debug tools and tests; it decides nothing.
  Vorl::Utils::Event<UiTypePtr, std::any> onDialogRequested;
  // Every screen show the manager takes on, with its parameter, before it loads or changes
  // anything: for the same watchers; it decides nothing.
  Vorl::Utils::Event<UiTypePtr, std::any> onScreenRequested;

  // Starts a task that shows screen T (loading it first when needed).
  template <class T>
  AsyncTaskPtr ShowScreen(std::any parameter = {}) {
    return ShowScreen(&UiTypes::Of<T>(), std::move(parameter));
  }
  AsyncTaskPtr ShowScreen(UiTypePtr screenType, std::any parameter = {});
  // The same task, run by the loading screen (with its bar when T must load first).
  template <class T>
  AsyncTaskPtr ShowScreenWithLoadingScreen(std::any parameter = {}) {
    return ShowScreenWithLoadingScreen(&UiTypes::Of<T>(), std::move(parameter));
  }
  AsyncTaskPtr ShowScreenWithLoadingScreen(UiTypePtr screenType, std::any parameter = {});
  // For routines: co_await manager->ShowScreenAsync<LobbyScreen>(state);
  // (state, {}, false) shows without a history entry.
  template <class T>
  engine::Routine ShowScreenAsync(ProgressStatePtr state, std::any parameter = {}, bool storeInHistory = true) {
    return ShowScreenAsync(std::move(state), &UiTypes::Of<T>(), std::move(parameter), storeInHistory);
  }
  engine::Routine ShowScreenAsync(ProgressStatePtr state, UiTypePtr screenType, std::any parameter, bool storeInHistory);
  // Loads screen T with its view switched off, without showing it.
  template <class T>
  AsyncTaskPtr PreloadScreen() {
    return PreloadScreen(&UiTypes::Of<T>());
  }
  AsyncTaskPtr PreloadScreen(UiTypePtr screenType);
  template <class T>
  bool IsScreenCached() const {
    return IsScreenCached(&UiTypes::Of<T>());
  }
  bool IsScreenCached(UiTypePtr screenType) const;
  engine::Routine LoadScreenAsync(ProgressStatePtr state, UiTypePtr screenType, bool disableAfterLoad);

  // The back action; true when it was taken (by the screen itself or by a step back).
  bool TryShowPreviousScreen();
  // Counts the changes of the current screen: a show of the screen already current is no new visit.
  uint64_t screenVisit() const { return _screenVisit; }
  AsyncTaskPtr ShowPreviousScreen(std::function<void()> onShown);
  AsyncTaskPtr ShowPreviousScreen(int deep, std::function<void()> onShown);
  engine::Routine ShowPreviousScreen(ProgressStatePtr state, int deep = 1);
  bool IsPreviousScreenCached(int deep) const;
  // Unloads every screen but the current one (logout).
  void UnloadAllScreens();
  // The way home when the back history is empty: the home screen depends on the edition and the
  // modules, which the facade above knows, so the facade sets it; unset, the step back ends there.
  using HomeScreenRoutine = std::function<engine::Routine(ProgressStatePtr state, bool storeInHistory)>;
  static void SetHomeScreen(HomeScreenRoutine routine);
  // Starts a task that opens the home screen into the history.
  AsyncTaskPtr ShowHomeScreen();

  IScreenViewModel* currentScreen() const { return _currentScreen.get(); }
  UiTypePtr previousScreenType() const { return _previousScreenType; }
  const std::vector<ScreenStackElement>& shownScreenHistory() const { return _shownScreenHistory; }
  // The statistics place of the moment: the current screen's name, or "NO_SCREEN".
  static std::string currentPlc();

  void SetupDependencies(Vorl::Game* game, AppLinks* links) {
    _game = game;
    _links = links;
  }
  // The composition root's record is also the links.
  template <class Record>
  void SetupDependencies(Record* record) {
    SetupDependencies(record, record);
  }
  // The record the screens and dialogs are made with, and their links above the features.
  Vorl::Game* game() const { return _game; }
  AppLinks* links() const { return _links; }
  // Switches both cameras; the touch blocker is on exactly while they are off.
  void SetMainCameraActive(bool value);
  bool mainCameraActive() const { return _mainCameraActive; }
  // Canvas units per window pixel of the top layer.
  float CalcUnitsPerPixel() const;

  // ---- Dialogs

  // A parameter the dialog does not read is a compile error (ShownWith).
  template <class T, class Given = std::any>
    requires ShownWith<T, Given>
  AsyncTaskPtr ShowDialog(Given parameter = {}) {
    return ShowDialog(&UiTypes::Of<T>(), std::any(std::move(parameter)));
  }
  AsyncTaskPtr ShowDialog(UiTypePtr dialogType, std::any parameter = {});
  // The show every caller outside the manager's own tests uses: a type that is present already
  // (visible, opening or queued) is not shown a second time, except a kept dialog on display,
  // which takes the new parameter. Null when nothing was shown.
  template <class T, class Given = std::any>
    requires ShownWith<T, Given>
  AsyncTaskPtr ShowDialogOnce(Given parameter = {}) {
    return ShowDialogOnce(&UiTypes::Of<T>(), std::any(std::move(parameter)));
  }
  AsyncTaskPtr ShowDialogOnce(UiTypePtr dialogType, std::any parameter = {});
  template <class T, class Given = std::any>
    requires ShownWith<T, Given>
  engine::Routine ShowDialogAsync(ProgressStatePtr state, Given parameter = {}) {
    return ShowDialogAsync(std::move(state), &UiTypes::Of<T>(), std::any(std::move(parameter)));
  }
  engine::Routine ShowDialogAsync(ProgressStatePtr state, UiTypePtr dialogType, std::any parameter);
  // isCrossHide: the user pressed the dialog's close control.
  void HideDialog(IDialogViewModel* dialog, bool isCrossHide);
  // Hides the oldest visible dialog of exactly T and drops every queued one of T.
  template <class T>
  void HideDialog() {
    HideDialog(&UiTypes::Of<T>());
  }
  void HideDialog(UiTypePtr dialogType);
  // Hides every visible dialog and drops every queued one (logout).
  void HideAllDialogs();
  // The back-key close of the newest dialog.
  bool TryHideDialog();
  template <class T>
  bool IsDialogVisible() const {
    return IsDialogVisible(&UiTypes::Of<T>());
  }
  bool IsDialogVisible(UiTypePtr dialogType) const;
  // A dialog of exactly this type is on display, still opening or waiting in the queue: a
  // request for it now would show it twice.
  template <class T>
  bool IsDialogPresent() const {
    return IsDialogPresent(&UiTypes::Of<T>());
  }
  bool IsDialogPresent(UiTypePtr dialogType) const;
  bool hasVisibleDialogs() const { return !_visibleDialogs.empty(); }
  // Queued dialogs wait: while a dialog that holds the queue is up (every queued one, and one
  // showing what was just received over the others), and while the current screen holds them.
  bool queueHeld() const;
  // A queued dialog that waits for the end of the current screen's play (an offer over a party
  // game's turn); the dialogs queued behind it are not held by it.
  bool HeldForPlay(const IDialogViewModel& dialog) const;
  // Whether the current screen keeps this queued dialog back (it holds the queue, or its play).
  bool HeldByScreen(const IDialogViewModel& dialog) const;
  // Hidden dialogs whose views are still on their way out (their models are held until then).
  size_t hidingDialogCount() const { return _hidingDialogs.size(); }
  // Instantiates and binds dialog T now with its view switched off.
  template <class T>
  void PreloadDialog() {
    PreloadDialog(&UiTypes::Of<T>());
  }
  void PreloadDialog(UiTypePtr dialogType);

  // Lifts an object onto the top UI layer, optionally blurring (and darkening) what is below.
  void BringUIToTop(engine::SceneObject* object, bool placeOnTopUI, bool blurBackground, bool darkenBackground);
  // Raises the visible dialogs that stay on top over what was just lifted (`lifted` itself aside).
  void RaiseDialogsStayingOnTop(engine::SceneObject* lifted);
  void PullUIBack(engine::SceneObject* object);

  // Read access for the facade, the gallery and tests.
  std::vector<IDialogViewModel*> visibleDialogs() const;
  std::vector<IDialogViewModel*> loadingDialogs() const;
  const std::vector<QueuedDialog>& queuedDialogs() const { return _queuedDialogs; }
  // The cached model of exactly this type (the oldest), or null.
  IDialogViewModel* FindCachedDialog(UiTypePtr dialogType) const;
  size_t cachedDialogCount() const { return _dialogs.size(); }
  bool isShowingDialog() const { return _showingDialogs > 0; }
  engine::SceneObject* dialogsContainer() const { return _dialogsContainer.get(); }
  bool isShadowEnabled() const;

  // The engine's release of unused assets; counted so tests can see when it is asked for.
  static int releaseUnusedAssetsCount();

 protected:
  void OnCreated() override;
  void Start() override;
  void OnDestroying() override;

 private:

  // Screens
  engine::Routine ChangeScreen(std::shared_ptr<IScreenViewModel> newScreen, ProgressStatePtr state,
                               std::any parameter, bool storeInHistory);
  void UnloadScreen(const std::shared_ptr<IScreenViewModel>& model);
  std::shared_ptr<IScreenViewModel> FindScreen(UiTypePtr screenType) const;
  void KeepOverlaysOnTop();
  static void ReleaseUnusedAssets();

  // Dialogs
  // Instantiates the template and binds it to `model` (a new model when none is given).
  DialogViewAndModel LoadDialog(UiTypePtr dialogType, std::shared_ptr<IDialogViewModel> model = nullptr);
  engine::Routine InternalShow(std::shared_ptr<IDialogViewModel> model, ProgressStatePtr state, std::any parameter);
  engine::Routine QueuePoll();
  void DestroyLater(engine::SceneObject* object);
  static void SetDialogInput(IDialogView* view, bool takesInput);
  void ApplyBlur();

  // Screen side, in declaration order.
  engine::Weak<engine::SceneObject> _touchBlocker;
  Vorl::Game* _game = nullptr;
  AppLinks* _links = nullptr;
  UiTypePtr _previousScreenType = nullptr;
  std::shared_ptr<IScreenViewModel> _currentScreen;
  std::any _currentScreenParameter;
  std::vector<std::pair<std::shared_ptr<IScreenViewModel>, std::string>> _screens;  // model, scene path
  std::vector<UiTypePtr> _currentLoadingScreens;
  std::vector<ScreenStackElement> _shownScreenHistory;
  bool _mainCameraActive = true;
  uint64_t _screenVisit = 0;

  // Dialog side, in declaration order.
  engine::Weak<engine::SceneObject> _layers;  // the parent of the four below
  engine::Weak<engine::SceneObject> _topUIContainer;
  engine::Weak<engine::SceneObject> _fullscreenShadow;
  engine::Weak<engine::SceneObject> _dialogsContainer;
  std::vector<std::pair<std::shared_ptr<IDialogViewModel>, engine::Weak<IDialogView>>> _dialogs;
  std::vector<std::shared_ptr<IDialogViewModel>> _visibleDialogs;
  std::vector<std::shared_ptr<IDialogViewModel>> _loadingDialogs;
  std::vector<QueuedDialog> _queuedDialogs;
  // Queued dialogs filled while the screen came to hold the queue (the player opened a tutorial or
  // a match during their fill): kept out of sight until the screen lets them up.
  std::vector<std::shared_ptr<IDialogViewModel>> _heldDialogs;
  // Hidden models that left the cache, held until their views are destroyed: model code that runs
  // on after its own hide, and the view's animation, still find the model.
  std::vector<std::pair<std::shared_ptr<IDialogViewModel>, engine::Weak<IDialogView>>> _hidingDialogs;
  // Show requests in progress: a count, so that one request ending does not open the queue while
  // another is still under way.
  int _showingDialogs = 0;
  std::vector<std::pair<engine::Weak<engine::SceneObject>, UIPlacement>> _topUIObjects;
  bool _blurEnabled = false;
};

}  // namespace Vorl::UI
