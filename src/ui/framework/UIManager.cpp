/*
 * Loads screens as scenes, caches them with their models and swaps the one on show beneath the
 * manager's own layers. Public calls wrap a routine in a task; ShowScreenAsync takes the cached
 * screen or runs LoadScreenAsync first, then ChangeScreen hides the old screen and shows the new.
 * The cache, the loads under way, the current screen with its parameter and the history are
 * shared, and may change across a co_await. Going back takes an entry from the history and sends
 * it through ShowScreenAsync without storing the screen it leaves.
 */
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/utils/log/Logg.h"
#include "analytics/PerformanceKeys.h"
#include "core/reactive/FunctionalTask.h"
#include "engine/loop/SceneLoader.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/LoadingScreen.h"
#include "engine/loop/RoutineLife.h"

namespace Vorl::UI {

using Merovint::Utils::FunctionalTask;

namespace {

int gReleaseUnusedAssets = 0;

// Screen parameters are compared by value for the kinds screens are shown with; other kinds are
// never equal (so a procedural page given one is always rebuilt).
bool ParameterEquals(const std::any& a, const std::any& b) {
  // Two empty parameters are equal; an empty one and a filled one are not.
  if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
  // The stored types must match exactly: an int 5 and an int64_t 5 count as different.
  if (a.type() != b.type()) return false;
  if (auto* s = std::any_cast<std::string>(&a)) return *s == *std::any_cast<std::string>(&b);
  if (auto* i = std::any_cast<int>(&a)) return *i == *std::any_cast<int>(&b);
  if (auto* l = std::any_cast<int64_t>(&a)) return *l == *std::any_cast<int64_t>(&b);
  if (auto* d = std::any_cast<double>(&a)) return *d == *std::any_cast<double>(&b);
  if (auto* f = std::any_cast<bool>(&a)) return *f == *std::any_cast<bool>(&b);
  return false;
}

bool IsProcedural(const IScreenViewModel* model) { return model && model->procedural(); }

std::string TypeNameOf(const IScreenViewModel* model) {
  if (!model) return "null";
  const UiTypePtr type = UiTypes::Find(typeid(*model));
  return type ? type->name() : ShortName(typeid(*model));
}

// Removes a type from the list of screens being loaded when the load ends, however it ends. A load
// still waiting when the manager goes (the app closing mid-load) ends after the list: it leaves it.
struct LoadingMark {
  std::vector<UiTypePtr>* list;
  UiTypePtr type;
  std::weak_ptr<void> owner;
  ~LoadingMark() {
    if (owner.expired()) return;
    if (auto it = std::find(list->begin(), list->end(), type); it != list->end()) list->erase(it);
  }
};

UIManager::HomeScreenRoutine& HomeScreen() {
  // Built at first use and kept outside the manager, so the home routine can be set before a
  // manager exists and stays when one goes.
  static UIManager::HomeScreenRoutine routine;
  return routine;
}

}  // namespace

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

void UIManager::OnCreated() {
  SingletonComponent<UIManager>::OnCreated();
  // The manager's own layers, drawn above every screen scene: the darkening shadow, the dialogs,
  // the top layer's container and the touch blocker. Screens load later and are put below them
  // (KeepOverlaysOnTop).
  engine::SceneObject* layers = nullptr;
  try {
    layers = engine::Prefabs::Instantiate("Scenes/hdpi/UIManagerLayers", engine::Ui::canvas());
  } catch (const engine::PrefabError& e) {
    Logg::LogError(std::string("[UIManager] ") + e.what() + "; dialogs go straight onto the canvas");
    layers = engine::SceneObject::Create("UIManagerLayers", engine::Ui::canvas());
    layers->MakeComponent<engine::RectTransform>()->FillParent();
  }
  _layers = layers->weak();
  engine::TemplateParts parts(layers);
  auto find = [&](const char* name) {
    engine::SceneObject* o = parts.FindObject(name);
    return o ? o->weak() : engine::Weak<engine::SceneObject>();
  };
  _fullscreenShadow = find("_fullscreenShadow");
  // Without the shadow, as on the bare fallback layer, dialogs are put straight onto the layers'
  // root.
  _dialogsContainer = _fullscreenShadow ? find("_dialogsContainer") : layers->weak();
  _topUIContainer = find("_topUIContainer");
  _touchBlocker = find("_touchBlocker");
  if (auto* top = _topUIContainer.get())
    if (auto* rect = engine::RectTransform::Of(top)) rect->SetLayer(engine::Ui::kTopUILayer);
  if (auto* blocker = _touchBlocker.get())
    if (auto* rect = engine::RectTransform::Of(blocker)) rect->SetLayer(engine::Ui::kTopUILayer);
}

// The dialog queue serves every account in turn: it is started once, for the whole run.
void UIManager::Start() {
  engine::StartAppWide([&] { return StartRoutine(QueuePoll()); });
}

void UIManager::OnDestroying() {
  if (auto* layers = _layers.get()) engine::SceneObject::Destroy(layers);
  // The blur is the engine's state, not this object's, so it would stay on after the manager if it
  // were not switched off here.
  if (_blurEnabled) engine::Ui::SetMainLayerBlur(false);
  // The screens' and dialogs' models read the game's services, which go with the boot object
  // before this manager is freed: the models go now, while everything they leave still stands.
  // Moved out first, so a model's own end finds the manager's lists whole.
  auto dialogs = std::move(_dialogs);
  auto visible = std::move(_visibleDialogs);
  auto loading = std::move(_loadingDialogs);
  auto queued = std::move(_queuedDialogs);
  auto held = std::move(_heldDialogs);
  auto hiding = std::move(_hidingDialogs);
  auto screens = std::move(_screens);
  auto current = std::move(_currentScreen);
  auto parameter = std::move(_currentScreenParameter);
  auto history = std::move(_shownScreenHistory);
  // A moved-from container is valid but its content is unspecified, so the clears make sure it is
  // empty. The moved-out models are released after them, when the locals go out of scope in
  // reverse order: the history first and the dialogs last.
  _dialogs.clear();
  _visibleDialogs.clear();
  _loadingDialogs.clear();
  _queuedDialogs.clear();
  _heldDialogs.clear();
  _hidingDialogs.clear();
  _screens.clear();
  _currentScreen.reset();
  _currentScreenParameter.reset();
  _shownScreenHistory.clear();
}

int UIManager::releaseUnusedAssetsCount() { return gReleaseUnusedAssets; }

void UIManager::ReleaseUnusedAssets() {
  // Prefabs compile once and stay: the engine keeps no other assets that a release would free.
  ++gReleaseUnusedAssets;
}

void UIManager::KeepOverlaysOnTop() {
  // The layers go first and the loading screen second, because the last one moved ends in front.
  // The other way round, dialogs would cover the loading screen.
  if (auto* layers = _layers.get()) layers->MoveToFront();
  // The loading screen covers everything on the main layer, dialogs included.
  if (LoadingScreen::hasInstance())
    if (engine::SceneObject* cover = LoadingScreen::instance()->sceneObject(); cover && cover->parent() == engine::Ui::canvas())
      cover->MoveToFront();
}

// ---- Screens

std::shared_ptr<IScreenViewModel> UIManager::FindScreen(UiTypePtr screenType) const {
  if (!screenType) return nullptr;
  // A screen still being loaded is not found here, since LoadScreenAsync adds it to the list as
  // its last step but for the overlays.
  for (auto& [model, path] : _screens)
    if (screenType->IsExactTypeOf(model.get())) return model;
  return nullptr;
}

bool UIManager::IsScreenCached(UiTypePtr screenType) const { return FindScreen(screenType) != nullptr; }

AsyncTaskPtr UIManager::ShowScreen(UiTypePtr screenType, std::any parameter) {
  auto task = std::make_shared<FunctionalTask>(
      [this, screenType, parameter](ProgressStatePtr state) { return ShowScreenAsync(state, screenType, parameter, true); });
  task->Start();
  return task;
}

AsyncTaskPtr UIManager::ShowScreenWithLoadingScreen(UiTypePtr screenType, std::any parameter) {
  auto task = std::make_shared<FunctionalTask>(
      [this, screenType, parameter](ProgressStatePtr state) { return ShowScreenAsync(state, screenType, parameter, true); });
  // The loading screen receives the task unstarted, together with whether the screen still has to
  // be loaded; the task is started here just when there is no loading screen.
  if (auto* loading = LoadingScreen::hasInstance() ? LoadingScreen::instance() : engine::Scene::FindFirstOfType<LoadingScreen>(true))
    loading->Show(task, !IsScreenCached(screenType), false);
  else
    task->Start();  // no loading screen in this scene: the change still has to happen
  return task;
}

AsyncTaskPtr UIManager::PreloadScreen(UiTypePtr screenType) {
  // Preloading stops after the load: the screen is cached with its view switched off, while the
  // current screen and the history stay as they are.
  auto task = std::make_shared<FunctionalTask>(
      [this, screenType](ProgressStatePtr state) { return LoadScreenAsync(state, screenType, true); });
  task->Start();
  return task;
}

// Loads one screen's scene, binds its view and model, and caches the pair. Failures leave in two
// ways: a wrong type, a scene error, an empty scene or a failed binding throws, while a screen
// already loaded or without its view sets an error on the state.
engine::Routine UIManager::LoadScreenAsync(ProgressStatePtr state, UiTypePtr screenType, bool disableAfterLoad) {
  if (!state) state = std::make_shared<ProgressState>();
  if (!screenType || screenType->kind() != UiKind::Screen) throw std::runtime_error("not a declared screen model type");
  if (FindScreen(screenType)) {
    state->SetError("Screen already loaded");
    co_return;
  }
  // A second request for a screen being loaded waits for the first instead of loading it twice.
  if (std::find(_currentLoadingScreens.begin(), _currentLoadingScreens.end(), screenType) != _currentLoadingScreens.end()) {
    // The end of this wait tells that the first load is over, not that it worked, so
    // ShowScreenAsync looks the screen up again afterwards.
    while (std::find(_currentLoadingScreens.begin(), _currentLoadingScreens.end(), screenType) != _currentLoadingScreens.end())
      co_await engine::NextFrame();
    state->Complete();
    co_return;
  }
  // No co_await stands between the check above and this line, so a second request cannot slip in
  // and start the same load. The mark takes the entry out again on every way out, exceptions
  // included.
  _currentLoadingScreens.push_back(screenType);
  LoadingMark mark{&_currentLoadingScreens, screenType, lifeToken()};

  const std::string path = screenType->resourcePath();
  auto load = engine::SceneLoader::LoadSceneAsync(path);
  float last = load->progress();
  while (!load->isDone()) {
    co_await engine::WaitForFrameEnd();
    // The state takes steps, not totals: when the load goes from 0.2 to 0.5, 0.3 is added.
    state->IncreaseProgress(load->progress() - last);
    last = load->progress();
  }
  if (!load->error().empty()) throw std::runtime_error(load->error());
  engine::SceneObject* root = load->root();
  if (!root) throw std::runtime_error("Scene \"" + path + "\" has no objects");
  // Screens draw on the canvas below the manager's dialog layers.
  if (auto* rect = engine::RectTransform::Of(root)) {
    rect->SetParent(engine::Ui::canvas(), false);
    rect->FillParent();
  }

  std::shared_ptr<IScreenViewModel> model = screenType->CreateScreen();
  IScreenView* view = nullptr;
  std::vector<IScreenView*> views;
  root->FindComponentsInChildren<IScreenView>(views, true);
  for (IScreenView* candidate : views)
    if (screenType->IsView(candidate)) {
      view = candidate;
      break;
    }
  // A screen without its view could never be shown: it is reported and not kept, so a later
  // request tries again instead of failing on a cached empty screen.
  if (!view) {
    engine::SceneLoader::UnloadSceneAsync(path);
    const std::string error = "Screen " + screenType->name() + ": no " + screenType->viewTypeName() + " in scene " + path;
    Logg::LogError("[UIManager] " + error);
    state->SetError(error);
    co_return;
  }
  try {
    // A throw while binding unloads the scene again and goes on to the caller; the model is not
    // cached yet, so the next request starts from the beginning.
    const engine::TemplateParts parts(root);
    view->BindDeclaredParts(parts);
    view->BindTemplateParts(parts);
  } catch (...) {
    engine::SceneLoader::UnloadSceneAsync(path);
    throw;
  }
  // Model and view are linked in both directions before either OnInitialized runs, so each hook
  // can already reach the other side. The model's hook runs first.
  model->Initialize(view, _game, _links);
  view->InitializeViewModel(model.get());
  model->OnInitialized();
  view->OnInitialized();
  if (disableAfterLoad) view->sceneObject()->SetActive(false);
  // Caching comes after binding and both hooks, so FindScreen does not hand out a half-built
  // screen.
  _screens.emplace_back(model, path);
  // The new scene was put on the canvas after the manager's layers, so they have to be brought in
  // front of it again.
  KeepOverlaysOnTop();
  state->Complete();
}

engine::Routine UIManager::ShowScreenAsync(ProgressStatePtr state, UiTypePtr screenType, std::any parameter,
                                           bool storeInHistory) {
  if (!state) state = std::make_shared<ProgressState>();
  if (!screenType || screenType->kind() != UiKind::Screen) {
    state->SetError("Exception: not a declared screen model type");
    co_return;
  }
  // Raised before anything is loaded or compared, so listeners also hear of requests that fail
  // later or name the screen already on show.
  onScreenRequested.Invoke(screenType, parameter);
  std::string intervalId = std::string(PerformanceKeys::screenLoadingTime) + "_" + screenType->name();
  if (auto model = FindScreen(screenType)) {
    FrameworkStatistics::StartInterval(intervalId);
    // A cached screen gets the whole state, which ChangeScreen completes itself, so this branch
    // does not call Complete.
    co_await state->SafeContinue(ChangeScreen(model, state, parameter, storeInHistory));
    onScreenChanged.Invoke(screenType);
    FrameworkStatistics::CompleteInterval(intervalId);
    co_return;
  }
  // The suffix keeps the times of first loads, which include loading the scene, apart from those
  // of cached screens.
  intervalId += "_first";
  FrameworkStatistics::StartInterval(intervalId);
  co_await state->SafeContinue(LoadScreenAsync(state->SubProgress(0.5f), screenType, false));
  // After a failed load ChangeScreen is not reached, so the screen on show stays and
  // onScreenChanged is not raised.
  if (state->isFailed()) co_return;
  auto model = FindScreen(screenType);
  if (!model) {
    state->SetError("New screen is null");
    co_return;
  }
  // Loading had the first half of the progress and the change gets the second. ChangeScreen halves
  // its share again, so hiding the old screen and showing the new one take a quarter of the whole
  // each.
  co_await state->SafeContinue(ChangeScreen(model, state->SubProgress(0.5f), parameter, storeInHistory));
  onScreenChanged.Invoke(screenType);
  FrameworkStatistics::CompleteInterval(intervalId);
  state->Complete();
}

engine::Routine UIManager::ChangeScreen(std::shared_ptr<IScreenViewModel> newScreen, ProgressStatePtr state,
                                        std::any parameter, bool storeInHistory) {
  std::shared_ptr<IScreenViewModel> current = _currentScreen;
  const IScreenViewModel* leaving = current.get();
  _previousScreenType = leaving ? UiTypes::Find(typeid(*leaving)) : nullptr;
  // A procedural page is drawn from its parameter, so a new one means a rebuild in place, without
  // hiding or unloading. Going from "a" to "b" rebuilds; asking for "b" again does not.
  const bool isProceduralRebuild = current && IsProcedural(current.get()) && IsProcedural(newScreen.get()) &&
                                   !ParameterEquals(_currentScreenParameter, parameter);
  // Asking for the screen on show ends here. Unless it is procedural, a different parameter is
  // dropped too: OnShowing does not run again with it.
  if (newScreen == current && !isProceduralRebuild) {
    state->Complete();
    co_return;
  }
  // Counts changes and rebuilds; a request that ended at the early return above does not raise it.
  ++_screenVisit;
  FrameworkStatistics::SetCustomKey("currentScreen", TypeNameOf(newScreen.get()));
  FrameworkStatistics::SetCustomKey("previousScreen", current ? TypeNameOf(current.get()) : "null");

  if (current) {
    const std::string currentName = TypeNameOf(current.get());
    if (!isProceduralRebuild) {
      // The view is hidden after OnHiding has ended, so whatever the model plays on leaving can
      // still be seen.
      co_await state->SafeContinue(current->OnHiding(state->SubProgress(0.5f)));
      if (IScreenView* view = current->view()) view->Hide();
    }
    FrameworkStatistics::CompleteFPSCounting(std::string(PerformanceKeys::screenAverageFPS) + "_" + currentName);
    // The model leaves the cache here but lives on, as `current` still holds it for the lines
    // below.
    if (!isProceduralRebuild && current->destroyingOnHide()) UnloadScreen(current);
    // Must run before the current parameter is overwritten below, because the entry pairs the
    // leaving screen with the parameter it was shown with. A rebuild is stored too: after "a" then
    // "b", going back shows "a".
    if (storeInHistory && !current->ignoringInScreensStory())
      _shownScreenHistory.push_back(ScreenStackElement{_previousScreenType, _currentScreenParameter});
  }
  if (!isProceduralRebuild) ReleaseUnusedAssets();

  // Set before Show and OnShowing, so code they run that asks for the current screen, such as
  // currentPlc, gets the new one.
  _currentScreen = newScreen;
  _currentScreenParameter = parameter;
  IScreenView* view = newScreen->view();
  if (view) view->Show();
  co_await state->SafeContinue(newScreen->OnShowing(state->SubProgress(0.5f), parameter));
  newScreen->StartPostShowLoadingTask();
  // The view is read again because OnShowing was awaited since the last read. The loading task is
  // handed to it and not awaited, so the change completes without it.
  if ((view = newScreen->view())) view->OnPostShowLoading(newScreen->postShowLoadingTask);
  FrameworkStatistics::StartFPSCounting(std::string(PerformanceKeys::screenAverageFPS) + "_" + TypeNameOf(newScreen.get()));
  state->Complete();
}

// Takes a screen out of the cache, then tells its model and unloads its scene; a model not in the
// cache is ignored. `model` must not refer to an element of _screens, because the erase would
// destroy it before OnUnload is called.
void UIManager::UnloadScreen(const std::shared_ptr<IScreenViewModel>& model) {
  auto it = std::find_if(_screens.begin(), _screens.end(), [&](auto& entry) { return entry.first == model; });
  if (it == _screens.end()) return;
  // Copied because the erase below invalidates the iterator.
  const std::string path = it->second;
  _screens.erase(it);
  model->OnUnload();
  engine::SceneLoader::UnloadSceneAsync(path);
}

void UIManager::UnloadAllScreens() {
  // Works on a copy: UnloadScreen erases from _screens, which would break a loop over the list
  // itself. The screen on show is kept.
  auto screens = _screens;
  for (auto& [model, path] : screens)
    if (model != _currentScreen) UnloadScreen(model);
}

bool UIManager::TryShowPreviousScreen() {
  if (!_currentScreen) return false;
  // The screen is asked first and may use the press itself, for instance when canGoBack would
  // refuse. True means the press was taken, not that the previous screen is already up.
  if (_currentScreen->OnGoBackHandle()) return true;
  if (!_currentScreen->canGoBack()) return false;
  auto task = std::make_shared<FunctionalTask>([this](ProgressStatePtr state) { return ShowPreviousScreen(state, 1); });
  if (auto* loading = LoadingScreen::hasInstance() ? LoadingScreen::instance() : engine::Scene::FindFirstOfType<LoadingScreen>(true))
    loading->Show(task, !IsPreviousScreenCached(1), false);
  else
    task->Start();
  return true;
}

AsyncTaskPtr UIManager::ShowPreviousScreen(std::function<void()> onShown) { return ShowPreviousScreen(1, std::move(onShown)); }

AsyncTaskPtr UIManager::ShowPreviousScreen(int deep, std::function<void()> onShown) {
  auto task = std::make_shared<FunctionalTask>([this, deep](ProgressStatePtr state) { return ShowPreviousScreen(state, deep); });
  // Added before Start, so a task that completes at once still calls it.
  if (onShown) task->onCompleted.Add(Vorl::Utils::Action(std::move(onShown)));
  task->Start();
  return task;
}

engine::Routine UIManager::ShowPreviousScreen(ProgressStatePtr state, int deep) {
  if (!state) state = std::make_shared<ProgressState>();
  // With a history of A, B, C, a `deep` of 1 gives index 2 (C), 3 gives 0 (A), and 4 gives -1,
  // which leads to the home screen. `deep` has to be at least 1, since 0 would point past the last
  // entry.
  const int index = static_cast<int>(_shownScreenHistory.size()) - deep;
  if (index < 0) {
    Logg::LogWarning("UIManager: cant show previous screen - stack is empty");
    if (const HomeScreenRoutine& home = HomeScreen()) co_await state->SafeContinue(home(state, true));
    co_return;
  }
  // Copied out first, because the next line erases it with everything newer: going 2 deep from A,
  // B, C shows B and leaves A.
  ScreenStackElement entry = _shownScreenHistory[static_cast<size_t>(index)];
  _shownScreenHistory.erase(_shownScreenHistory.begin() + index, _shownScreenHistory.end());
  // The false keeps the screen being left out of the history; otherwise going back twice would
  // swap between the same two screens.
  co_await ShowScreenAsync(state, entry.screenType, entry.parameter, false);
}

bool UIManager::IsPreviousScreenCached(int deep) const {
  const int index = static_cast<int>(_shownScreenHistory.size()) - deep;
  // Out-of-range depths count as not cached, so the loading screen is told to expect a load when
  // the history is empty.
  if (deep < 1 || index < 0) return false;
  return IsScreenCached(_shownScreenHistory[static_cast<size_t>(index)].screenType);
}

void UIManager::SetHomeScreen(HomeScreenRoutine routine) { HomeScreen() = std::move(routine); }

AsyncTaskPtr UIManager::ShowHomeScreen() {
  auto task = std::make_shared<FunctionalTask>([](ProgressStatePtr state) -> engine::Routine {
    // Without a home routine the task ends with nothing shown.
    if (const HomeScreenRoutine& home = HomeScreen()) co_await state->SafeContinue(home(state, true));
  });
  task->Start();
  return task;
}

std::string UIManager::currentPlc() {
  // Can be called at any time: without a manager, or before the first screen is shown, the place
  // is "NO_SCREEN".
  if (!hasInstance() && !engine::Scene::FindFirstOfType<UIManager>(true)) return "NO_SCREEN";
  UIManager* manager = hasInstance() ? instance() : engine::Scene::FindFirstOfType<UIManager>(true);
  return manager && manager->_currentScreen ? manager->_currentScreen->name() : "NO_SCREEN";
}

void UIManager::SetMainCameraActive(bool value) {
  _mainCameraActive = value;
  // Without cameras the canvas still draws; the blocker is what keeps touches off the screens.
  if (auto* blocker = _touchBlocker.get()) blocker->SetActive(!value);
}

float UIManager::CalcUnitsPerPixel() const {
  const float scale = engine::Ui::canvasScale();
  // The inverse of the canvas scale: 2 gives 0.5. A scale of zero or less gives 1, which avoids
  // the division.
  return scale > 0 ? 1.0f / scale : 1.0f;
}

}  // namespace Vorl::UI
