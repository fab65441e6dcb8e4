#include "ui/procedural/ProceduralScreen.h"

#include "core/utils/log/Logg.h"
#include "engine/ui/RectTransform.h"
#include "net/backend/BackendConnection.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/UIManager.h"
#include "ui/procedural/IProceduralMiniGames.h"
#include "ui/procedural/ProceduralNames.h"
#include "ui/procedural/ProceduralUIController.h"

namespace Vorl::Procedural {

VORL_SCREEN_RESOURCE(ProceduralScreen, "ProceduralScreen", ProceduralScreenView)
VORL_GALLERY_SAMPLE(ProceduralScreen, "empty", [] { return std::any(); })

ProceduralUIController* ProceduralScreen::controller() const {
  const ProceduralCollaborators* app = _links ? _links->collaborators<ProceduralCollaborators>() : nullptr;
  return app ? app->proceduralUIController : nullptr;
}

std::string ProceduralScreen::name() const {
  ProceduralUIController* c = controller();
  return c ? c->activeProcScreenName() : std::string();
}

bool ProceduralScreen::canGoBack() const {
  ProceduralUIController* c = controller();
  if (!c) return true;
  if (c->isShowingRootScreen()) return false;
  // Where carrom is the main scene its stakes are the home, though the definition puts them under
  // the carrom home: nothing comes before them, so the back key asks whether to leave the game.
  const ProceduralCollaborators* app = _links ? _links->collaborators<ProceduralCollaborators>() : nullptr;
  const bool carromMain = app && app->miniGames && app->miniGames->CarromMainScene().value_or(false);
  return !(carromMain && c->activeProcScreenName() == ProceduralScreenName::CARROM_BETS_LOBBY);
}

bool ProceduralScreen::OnGoBackHandle() {
  // A popup over the screen goes first, as a dialog would.
  ProceduralUIController* c = controller();
  if (!c || !c->isShowingPopup()) return false;
  c->ClosePopup();
  return true;
}

engine::Routine ProceduralScreen::OnShowing(Merovint::Utils::ProgressStatePtr state, std::any parameter) {
  (void)state;
  const std::string* screenName = std::any_cast<std::string>(&parameter);
  if (!screenName) {
    Logg::LogError("[ProceduralScreen] OnShowing with wrong parameter: " +
                   std::string(parameter.has_value() ? parameter.type().name() : "none"));
    co_return;
  }
  Logg::Log("[ProceduralScreen] Building screen '" + *screenName + "'");
  const ProceduralCollaborators* app = _links ? _links->collaborators<ProceduralCollaborators>() : nullptr;
  const bool signedIn = app && app->isSignedIn && app->isSignedIn();
  Network::BackendConnection* backend = _links ? _links->backendConnection : nullptr;
  const bool connected = backend && backend->currentState() == Network::BackendConnection::State::Connected;
  if (!signedIn || !connected) {
    UI::UIManager* manager = _links ? _links->uiManager : nullptr;
    if (UI::UiTypePtr waiting = UI::UiTypes::FindByName("WaitingConnectionScreen"); manager && waiting)
      manager->ShowScreen(waiting);
    co_return;
  }
  ProceduralUIController* c = controller();
  UI::IScreenView* host = view();
  if (!c || !host) co_return;
  // The build goes on behind the procedural screen's own loader; the show does not wait for it.
  c->BuildScreen(*screenName, engine::RectTransform::Of(host->sceneObject()));
}

engine::Routine ProceduralScreen::OnHiding(Merovint::Utils::ProgressStatePtr state) {
  (void)state;
  if (ProceduralUIController* c = controller()) c->Reset();
  co_return;
}

}  // namespace Vorl::Procedural
