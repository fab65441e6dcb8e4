/*
 * Opens the lobby by looking its type up by name, so no include of the lobby's model is needed
 * here.
 */
#include "ui/framework/VorlUI.h"

#include "analytics/Logg.h"
#include "ui/framework/UIManager.h"

namespace Vorl::UI {

engine::Routine VorlUI::OpenLobbyScreen(Merovint::Utils::ProgressStatePtr state, bool storeInHistory) {
  UIManager* manager = UIManager::hasInstance() ? UIManager::instance() : engine::Scene::FindObjectOfType<UIManager>(true);
  const UiTypePtr lobby = UiTypes::FindByName("LobbyScreen");
  if (!manager || !lobby) {
    Logg::LogWarning("[VorlUI] The lobby screen is not available in this build");
    // ShowScreenAsync never receives the state on this path, so it is completed here.
    if (state) state->Complete();
    co_return;
  }
  co_await manager->ShowScreenAsync(state, lobby, {}, storeInHistory);
}

}  // namespace Vorl::UI
