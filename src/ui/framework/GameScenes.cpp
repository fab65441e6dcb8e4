#include "ui/framework/GameScenes.h"

#include <memory>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/SceneLoader.h"
#include "ui/framework/UIManager.h"

namespace Vorl::UI {

namespace {
UIManager* GameScenesManager() {
  return UIManager::hasInstance() ? UIManager::instance() : engine::Scene::FindFirstOfType<UIManager>(true);
}

engine::Routine AfterLoad(std::shared_ptr<engine::SceneLoad> load, std::function<void()> onFailed) {
  auto loaded = [load] { return load->isDone() || !load->error().empty(); };
  co_await engine::WaitUntil(loaded);
  if (!load->error().empty()) {
    Logg::LogError("[GameScenes] " + load->error());
    if (onFailed) onFailed();
    co_return;
  }
  if (auto* manager = GameScenesManager()) manager->SetMainCameraActive(false);
}
}  // namespace

void GameScenes::Show(const std::string& sceneName, std::function<void()> onFailed) {
  auto load = engine::SceneLoader::LoadSceneAsync("Scenes/hdpi/" + sceneName);
  if (!load) {
    if (onFailed) onFailed();
    return;
  }
  Merovint::Utils::CoroutinesHost::StartCoroutine(AfterLoad(std::move(load), std::move(onFailed)));
}

void GameScenes::Hide(const std::string& sceneName) {
  if (auto* manager = GameScenesManager()) manager->SetMainCameraActive(true);
  engine::SceneLoader::UnloadSceneAsync("Scenes/hdpi/" + sceneName);
}

}  // namespace Vorl::UI
