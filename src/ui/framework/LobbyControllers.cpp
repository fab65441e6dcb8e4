/*
 * Holds the single process-wide record, built with null pointers on first Get.
 */
#include "ui/framework/LobbyControllers.h"

namespace Vorl::UI {

LobbyControllers& LobbyControllers::Get() {
  static LobbyControllers controllers;
  return controllers;
}

}  // namespace Vorl::UI
