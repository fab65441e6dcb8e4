#pragma once
#include "ui/lobby/widgets/LobbyWidgets.h"

namespace Vorl {
class DatingRoutesController;
class SaveTheGirlController;
}  // namespace Vorl

namespace Vorl::UI {

// The dating-routes card: a call to action that follows the routes' progress.
class DatingRoutesLobbyWidget : public LobbyWidget {
 public:
  engine::SceneObject* _alertIcon = nullptr;
  DatingRoutesController* _datingRoutesController = nullptr;

  void Initialize(DatingRoutesController* datingRoutesController);
  void SetCurrentState();

 protected:
  void BindParts() override;
};

// The save-the-girl card.
class SaveTheGirlLobbyWidget : public LobbyWidget {
 public:
  engine::SceneObject* _alertIcon = nullptr;
  SaveTheGirlController* _stgController = nullptr;

  void Initialize(SaveTheGirlController* stgController);
  void SetCurrentState() {}

 protected:
  void BindParts() override;
};

}  // namespace Vorl::UI
