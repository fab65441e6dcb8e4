// The medals screen with the sandbox's medals: both tabs' medals (one not earned, a name with
// markup), and one slot of each type, two of them filled.
#include "app/Game.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"
#include "gallery/GalleryRecords.h"
#include "net/records/Profile.h"
#include "progress/mentors/AchievementMedalsController.h"
#include "progress/mentors/AchievementMedalsScreen.h"
#include "sandbox/MedalsRoutes.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {

namespace {
// Builds the medals screen's state from the sandbox's default world: the module's settings go into
// the shared registry, the equipped medals into a player's profile, and the tab into the screen's
// open parameters. The record function makes the game and leaves a weak pointer here, through
// which the sample reaches that game's controller. So the record must be made first and still be
// held when the sample runs.
std::weak_ptr<Game> medalsGalleryGame;

std::shared_ptr<Game> MedalsRecord() {
  auto game = std::make_shared<Game>();
  medalsGalleryGame = game;
  return game;
}

std::any MedalsScreenSample(int32_t tab, bool tutorial = false) {
  sandbox::MedalsWorld world = sandbox::MedalsWorld::Default();
  world.isTutorialEnabled = tutorial;
  auto& registry = Config::ModulesConfig::instance();
  registry.Setup();
  registry.UpdateModules({{"achievement_medals", true, {world.Module().dump()}}});
  auto* player = engine::Scene::FindFirstOfType<PlayerStats>(true);
  if (!player) player = engine::SceneObject::Create("GalleryPlayer")->MakeComponent<PlayerStats>();
  auto& equipped = player->profile().achievementMedals;
  // The player may be one already in the scene, so its old entries go first; without this, a
  // second sample would append the same medals again.
  equipped.clear();
  for (const auto& medal : world.equipped) {
    AchievementMedalShort entry;
    // A key the medal lacks reads as 0 here and in the two fields below.
    entry.version = static_cast<MedalVersion>(medal.value("version", 0));
    entry.medalType = static_cast<MedalTypes>(medal.value("medalType", 0));
    entry.currentStage = medal.value("currentStage", 0u);
    equipped.push_back(entry);
  }
  // With no live game, only the controller's setup is skipped; the module and the equipped medals
  // are already in place.
  if (auto game = medalsGalleryGame.lock(); game && game->achievementMedalsController) {
    game->achievementMedalsController->SetupDependencies(player, nullptr, nullptr);
    game->achievementMedalsController->Initialize();
  }
  return std::any(AchievementMedalsScreen::OpenParameters{tab, MedalTypes::none});
}
}  // namespace

VORL_GALLERY_RECORD(AchievementMedalsScreen, "achievements", MedalsRecord)
VORL_GALLERY_RECORD(AchievementMedalsScreen, "ratings", MedalsRecord)
VORL_GALLERY_SAMPLE(AchievementMedalsScreen, "achievements", [] { return MedalsScreenSample(0); })
VORL_GALLERY_SAMPLE(AchievementMedalsScreen, "ratings", [] { return MedalsScreenSample(1); })
VORL_GALLERY_RECORD(AchievementMedalsScreen, "tutorial", MedalsRecord)
VORL_GALLERY_SAMPLE(AchievementMedalsScreen, "tutorial", [] { return MedalsScreenSample(0, true); })

}  // namespace Vorl::UI::GallerySamples
