#include "ui/framework/GameScenes.h"

#include "engine/loop/Scene.h"
#include "engine/loop/SceneLoader.h"
#include "ui/framework/UIManager.h"

namespace Vorl::UI {

namespace {
UIManager* GameScenesManager() {
  return UIManager::hasInstance() ? UIManager::instance() : engine::Scene::FindFirstOfType<UIManager>(true);
}
}  // namespace

void GameScenes::Show(const std::string& sceneName) {
  engine::SceneLoader::LoadSceneAsync("Scenes/hdpi/" + sceneName);
  if (auto* manager = GameScenesManager()) manager->SetMainCameraActive(false);
}

void GameScenes::Hide(const std::string& sceneName) {
  if (auto* manager = GameScenesManager()) manager->SetMainCameraActive(true);
  engine::SceneLoader::UnloadSceneAsync("Scenes/hdpi/" + sceneName);
}

}  // namespace Vorl::UI
