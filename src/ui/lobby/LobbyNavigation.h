#pragma once
// Where the lobby's navigation goes. Unset, every screen and dialog opens through the facade;
// a test that runs the lobby without the facade records the names here instead.

#include <any>
#include <functional>
#include <string>

namespace Vorl::UI {

struct LobbyNavigation {
  std::function<void(const std::string&, std::any)> openScreen;
  std::function<void(const std::string&, std::any)> openDialog;

  static LobbyNavigation& Get();
  static void Reset() { Get() = LobbyNavigation{}; }
};

}  // namespace Vorl::UI
