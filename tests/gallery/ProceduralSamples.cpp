// Gallery sample of the procedural edition's home as the shipped definition builds it: the top
// bar with the coins, the league banner over the player's own league ending within the half day
// (its badge with the countdown) and the game banners.
#include <memory>
#include <string>
#include <vector>

#include "core/utils/text/DateUtils.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "gallery/GalleryLeagues.h"
#include "gallery/WidgetShowcase.h"
#include "net/records/LeagueRecords.h"
#include "net/records/Profile.h"
#include "ui/framework/Gallery.h"
#include "ui/procedural/ProceduralDataProviders.h"
#include "ui/procedural/ProceduralDataSourceStorage.h"
#include "ui/procedural/ProceduralEventRouter.h"
#include "ui/procedural/ProceduralUIController.h"

namespace Vorl::UI::GallerySamples {
namespace {

// What the pictured home is built with; the next picture of it replaces them.
struct ProceduralHomeStage {
  Procedural::ProceduralEventRouter router;
  Procedural::ProceduralDataSourceStorage storage;
  std::unique_ptr<Procedural::ProceduralDataProvider> provider;
  std::unique_ptr<ProceduralUIController> controller;
};

WidgetSample ProceduralHome() {
  return {"Procedural home: CarromLobby",
          {"Procedural/Components/PEmpty"},
          [](const std::vector<engine::SceneObject*>& made) {
            static std::unique_ptr<ProceduralHomeStage> stage;
            stage = std::make_unique<ProceduralHomeStage>();
            auto* player = engine::SceneObject::Create("Boot")->MakeComponent<PlayerStats>();
            player->profile().userId = 4242;
            player->profile().firstName = "Mira";
            player->profile().vorlesCount = 40;
            player->profile().tourPoints.Replace(4);
            Vorl::GameConfig* config = vorlgallery::ConfigureLeagues(player, 3);
            // The tour's seconds count from the moment the configuration arrived: now.
            if (config) config->referenceTime = static_cast<int64_t>(Utils::DateUtils::TimeNowUnixTimestamp());
            // The tour ends within the half day: the badge shows its cup and countdown.
            player->league().expire = 5 * 3600;
            player->money().Replace(1234567);
            stage->controller = std::make_unique<ProceduralUIController>(ProceduralUIController::MakeBuilderObject(), true);
            stage->controller->SetupDependencies(nullptr, &stage->router, &stage->storage);
            stage->provider = std::make_unique<Procedural::ProceduralDataProvider>(&stage->storage, player);
            stage->provider->FillData();
            // The home covers the whole stage, as the hosting screen shows it.
            (void)made;
            engine::SceneObject* host = engine::SceneObject::Create("ProceduralHomeHost");
            host->SetParent(engine::Ui::canvas());
            auto* rect = host->MakeComponent<engine::RectTransform>();
            rect->FillParent();
            host->MoveToFront();
            stage->controller->BuildScreen("CarromLobby", rect);
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("ProceduralHome", ProceduralHome())

}  // namespace Vorl::UI::GallerySamples
