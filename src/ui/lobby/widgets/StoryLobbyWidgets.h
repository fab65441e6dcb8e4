#pragma once
#include "ui/lobby/widgets/LobbyWidgets.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {
class DatingRoutesController;
class SaveTheGirlController;
}  // namespace Vorl

namespace Vorl::UI {

// The dating-routes card: a call to action that follows the routes' progress.
class DatingRoutesLobbyWidget : public LobbyWidget {
 public:
  VORL_OPTIONAL_PART(engine::SceneObject, _alertIcon);
  DatingRoutesController* _datingRoutesController = nullptr;

  void Initialize(DatingRoutesController* datingRoutesController);
  void SetCurrentState();

 protected:
  void BindParts() override;
};

// The save-the-girl card.
class SaveTheGirlLobbyWidget : public LobbyWidget {
 public:
  VORL_OPTIONAL_PART(engine::SceneObject, _alertIcon);
  SaveTheGirlController* _stgController = nullptr;

  void Initialize(SaveTheGirlController* stgController);
  void SetCurrentState() {}

 protected:
  void BindParts() override;
};

}  // namespace Vorl::UI
