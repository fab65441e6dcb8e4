#pragma once
// The lobby's taps through the app's own facade: a UIManager and a VorlUI on the record given,
// stand-in screens under the names the lobby opens, and every screen and dialog the manager is
// asked to show recorded in order, as the manager's watchers see it.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/UiTypes.h"

namespace Vorl {
class Game;
}
namespace Vorl::UI {
class UIManager;
class VorlUI;
}  // namespace Vorl::UI

namespace vorltest::lobby {

class LobbyNavigationWatch {
 public:
  explicit LobbyNavigationWatch(Vorl::Game* game);
  ~LobbyNavigationWatch();
  LobbyNavigationWatch(const LobbyNavigationWatch&) = delete;
  LobbyNavigationWatch& operator=(const LobbyNavigationWatch&) = delete;

  // "screen Name" and "dialog Name" in the order asked for.
  std::vector<std::string> requests;
  // The text parameters of those requests, in the same order (requests without one add nothing).
  std::vector<std::string> texts;
  // The names alone, without their kind.
  std::vector<std::string> Names() const;
  void Clear() {
    requests.clear();
    texts.clear();
  }

  Vorl::UI::UIManager* manager = nullptr;
  Vorl::UI::VorlUI* ui = nullptr;

 private:
  void Note(const char* kind, const Vorl::UI::UiTypePtr& type, const std::any& parameter);
  std::vector<std::unique_ptr<Vorl::UI::UiTypes::StandInScope>> _standIns;
};

}  // namespace vorltest::lobby
