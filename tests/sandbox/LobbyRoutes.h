#pragma once

namespace sandbox {

class Sandbox;

// What the lobby sends: the season-pass promo slide's tap ("api/vorlPass/metaSliderClicked", a
// POST without fields of its own, answered with the status only). Read what arrived with
// RequestsTo / RequestCount.
void InstallLobbyRoutes(Sandbox& server);

}  // namespace sandbox
