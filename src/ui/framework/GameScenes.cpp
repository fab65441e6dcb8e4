#include "ui/framework/GameScenes.h"

#include <memory>
#include <map>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/SceneLoader.h"
#include "engine/ui/Prefab.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace Vorl::UI {

namespace {
// The game scenes loading or loaded, with their loads.
std::map<std::string, std::shared_ptr<engine::SceneLoad>>& ShownGameScenes() {
  static std::map<std::string, std::shared_ptr<engine::SceneLoad>> shown;
  return shown;
}

UIManager* GameScenesManager() {
  return UIManager::hasInstance() ? UIManager::instance() : engine::Scene::FindFirstOfType<UIManager>(true);
}

void GameSceneFailed(const std::string& sceneName, std::function<void()> onFailed) {
  ShownGameScenes().erase(sceneName);
  if (Openers::hasInstance()) Openers::instance()->ShowToastDialog("The game could not be opened. Please try again later.");
  if (onFailed) onFailed();
}

engine::Routine AfterLoad(std::string sceneName, std::shared_ptr<engine::SceneLoad> load, std::function<void()> onFailed) {
  auto loaded = [load] { return load->isDone() || !load->error().empty(); };
  co_await engine::WaitUntil(loaded);
  // Hidden while it loaded: the load was called off on purpose, and a later show has its own.
  auto shown = ShownGameScenes().find(sceneName);
  if (shown == ShownGameScenes().end() || shown->second != load) co_return;
  if (!load->error().empty()) {
    Logg::LogError("[GameScenes] " + load->error());
    GameSceneFailed(sceneName, std::move(onFailed));
    co_return;
  }
  if (auto* manager = GameScenesManager()) manager->SetMainCameraActive(false);
}

// A load under way is called off (it would stand up later, unasked); a scene up is hidden at once,
// since its objects are destroyed only at the frame's end and till then none of them may step the
// game, play a sound or report, then unloaded.
void CloseGameScene(const std::string& sceneName, const std::shared_ptr<engine::SceneLoad>& load) {
  const std::string path = "Scenes/hdpi/" + sceneName;
  if (load) engine::SceneLoader::CancelLoad(load);
  if (engine::SceneObject* root = engine::SceneLoader::GetSceneRoot(path)) root->SetActive(false);
  engine::SceneLoader::UnloadSceneAsync(path);
}
}  // namespace

bool GameScenes::Show(const std::string& sceneName, std::function<void()> onFailed) {
  if (ShownGameScenes().contains(sceneName)) {
    Logg::LogError("[GameScenes] \"" + sceneName + "\" is open already");
    return false;
  }
  auto load = engine::SceneLoader::LoadSceneAsync("Scenes/hdpi/" + sceneName);
  ShownGameScenes()[sceneName] = load;
  if (!load) {
    GameSceneFailed(sceneName, std::move(onFailed));
    return true;
  }
  Merovint::Utils::CoroutinesHost::StartCoroutine(AfterLoad(sceneName, std::move(load), std::move(onFailed)));
  return true;
}

bool GameScenes::CanLoad(const std::string& sceneName) { return engine::Prefabs::Preload("Scenes/hdpi/" + sceneName); }

bool GameScenes::AnyShown() { return !ShownGameScenes().empty(); }

void GameScenes::Hide(const std::string& sceneName) {
  auto shown = ShownGameScenes().find(sceneName);
  std::shared_ptr<engine::SceneLoad> load;
  if (shown != ShownGameScenes().end()) {
    load = std::move(shown->second);
    ShownGameScenes().erase(shown);
  }
  CloseGameScene(sceneName, load);
  if (auto* manager = GameScenesManager()) manager->SetMainCameraActive(true);
}

void GameScenes::EndAccountSession() {
  auto shown = std::move(ShownGameScenes());
  ShownGameScenes().clear();
  if (shown.empty()) return;
  for (auto& [sceneName, load] : shown) {
    CloseGameScene(sceneName, load);
    Logg::Log("[GameScenes] \"" + sceneName + "\" closed with the account");
  }
  if (auto* manager = GameScenesManager()) manager->SetMainCameraActive(true);
}

}  // namespace Vorl::UI
