// The voice lobby opened from a procedural home screen shows the procedural bottom bar in place
// of its own footer.
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "games/voice_rooms/VoiceGameLobbyScreen.h"
#include "ui/framework/AppLinks.h"
#include "ui/procedural/ProceduralDefinition.h"
#include "ui/procedural/ProceduralScreen.h"
#include "ui/procedural/ProceduralUIController.h"

namespace Vorl {

ProceduralUIController* VoiceGameLobbyProceduralController(const UI::AppLinks* links) {
  const auto* app = links ? links->collaborators<Procedural::ProceduralCollaborators>() : nullptr;
  return app ? app->proceduralUIController : nullptr;
}

void VoiceGameLobbyScreenView::UseProceduralFooter(ProceduralUIController* controller) {
  engine::SceneObject* place = _fakeFooterContainer;
  // Without a place to build it in, the lobby keeps its own footer.
  if (!place) controller = nullptr;
  _proceduralFooterShown = controller != nullptr;
  if (_footerPanel) _footerPanel->sceneObject()->SetActive(!_proceduralFooterShown);
  if (!place) return;
  place->SetActive(_proceduralFooterShown);
  if (controller) controller->BuildBlock(Procedural::ProceduralBlockName::BOTTOM_NAV_PANEL, engine::RectTransform::Of(place));
}

}  // namespace Vorl
