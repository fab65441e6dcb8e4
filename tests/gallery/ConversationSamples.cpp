// The conversation screen of a master with a padawan whose relation with the player has grown:
// the padawan's quest is pinned over the messages, with the relation row above it.
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "data/config/ModulesConfig.h"
#include "data/config/RelationsConfigRecords.h"
#include "net/records/ShortProfile.h"
#include "gallery/GalleryRecords.h"
#include "net/records/ProfileCarriedRecords.h"
#include "progress/mentors/MastersController.h"
#include "social/messages/MessagesController.h"
#include "social/messages/PersonalDialogScreen.h"
#include "social/messages/PersonalDialogScreenView.h"
#include "social/relations/RelationsService.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

// The sample partner of the conversation (Mia, 9101) is the master's padawan.
constexpr const char* kPadawanQuests = R"({"tasks_data":[{"id":801,"enabled":true,"reward_collected":false,
  "total_stages":3,"completed_stages":1,"title":"Send a gift in a room","target_ui":"room",
  "padawanProfile":{"userId":9101,"firstName":"Mia"},"isWaitingToStart":false}]})";

std::shared_ptr<Game> PadawanRecord() {
  auto game = std::make_shared<Game>();
  // No messages controller: the screen shows the conversation the player state holds.
  game->messagesController = nullptr;
  auto& registry = Config::ModulesConfig::instance();
  registry.Setup();
  registry.UpdateModules({{"masters", true, {kPadawanQuests}}});
  game->mastersController->enabled = true;
  game->mastersController->dailyTaskMastersService.Initialize();
  auto relations = std::make_shared<Config::RelationsConfig>();
  relations->isAdvancedProgressEnabled = true;
  game->relationsService->Initialize(relations);
  return game;
}

std::any PadawanConversation() {
  std::any parameter = PersonalDialogScreenView::GallerySample();
  auto& params = std::any_cast<PersonalDialogScreen::ScreenParams&>(parameter);
  auto& mia = params.profile;
  auto progress = std::make_shared<Network::Events::RelationProgressState>();
  progress->level = 4;
  progress->currentPoints = 6;
  progress->maxPoints = 10;
  mia->datingGoalsProgress = progress;
  mia->datingGoalsAdvancedProgress = std::make_shared<Network::UserAdvancedRelationProgress>();
  mia->datingGoalsAdvancedProgress->rewardInfo = {Network::StageInfo{1, 0, 10, {}}, Network::StageInfo{4, 0, 10, {}}};
  mia->datingGoalsAdvancedProgress->actionTagsData.tags = {{"She sent you a gift", ActionTagType::SendGift}};
  return parameter;
}

}  // namespace

VORL_GALLERY_SAMPLE(PersonalDialogScreen, "padawan_and_relation", PadawanConversation, ::Vorl::UI::kSpinnerSettleFrames)
VORL_GALLERY_RECORD(PersonalDialogScreen, "padawan_and_relation", PadawanRecord)

}  // namespace Vorl::UI::GallerySamples
