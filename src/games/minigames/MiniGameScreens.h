#pragma once
// How the mini-game screens move between themselves and the home screen: through the screen
// manager of their links, by the screens' registered names, behind the loading screen.

#include <any>
#include <string>

#include "ui/framework/AppLinks.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTypes.h"

namespace Vorl::MiniGames {

inline UI::UIManager* ScreensOf(const UI::AppLinks* links) {
  if (links && links->uiManager) return links->uiManager;
  return UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr;
}

// False when there is no manager or no screen of that name.
inline bool OpenScreenNamed(const UI::AppLinks* links, const std::string& name, std::any parameter = {}) {
  UI::UIManager* manager = ScreensOf(links);
  UI::UiTypePtr type = UI::UiTypes::FindByName(name);
  if (!manager || !type) return false;
  manager->ShowScreenWithLoadingScreen(type, std::move(parameter));
  return true;
}

inline void OpenHomeScreen(const UI::AppLinks* links) {
  if (UI::UIManager* manager = ScreensOf(links)) manager->ShowHomeScreen();
}

inline void OpenPreviousScreen(const UI::AppLinks* links) {
  if (UI::UIManager* manager = ScreensOf(links); manager && !manager->TryShowPreviousScreen()) manager->ShowHomeScreen();
}

}  // namespace Vorl::MiniGames
