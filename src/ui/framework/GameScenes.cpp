#include "ui/framework/GameScenes.h"

#include <memory>
#include <set>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/SceneLoader.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace Vorl::UI {

namespace {
// The game scenes loading or loaded.
std::set<std::string>& ShownGameScenes() {
  static std::set<std::string> shown;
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
  if (!load->error().empty()) {
    Logg::LogError("[GameScenes] " + load->error());
    GameSceneFailed(sceneName, std::move(onFailed));
    co_return;
  }
  if (auto* manager = GameScenesManager()) manager->SetMainCameraActive(false);
}
}  // namespace

bool GameScenes::Show(const std::string& sceneName, std::function<void()> onFailed) {
  if (!ShownGameScenes().insert(sceneName).second) {
    Logg::LogError("[GameScenes] \"" + sceneName + "\" is open already");
    return false;
  }
  auto load = engine::SceneLoader::LoadSceneAsync("Scenes/hdpi/" + sceneName);
  if (!load) {
    GameSceneFailed(sceneName, std::move(onFailed));
    return true;
  }
  Merovint::Utils::CoroutinesHost::StartCoroutine(AfterLoad(sceneName, std::move(load), std::move(onFailed)));
  return true;
}

bool GameScenes::AnyShown() { return !ShownGameScenes().empty(); }

void GameScenes::Hide(const std::string& sceneName) {
  ShownGameScenes().erase(sceneName);
  if (auto* manager = GameScenesManager()) manager->SetMainCameraActive(true);
  engine::SceneLoader::UnloadSceneAsync("Scenes/hdpi/" + sceneName);
}

}  // namespace Vorl::UI
