// What start-up answers for the rest of the run: maintenance, lost connection, forced updates,
// and logout.
#include <algorithm>

#include "room/extras/GiftsController.h"
#include "room/extras/ProfileGiftsService.h"
#include "data/player/ModerationController.h"
#include "room/extras/ShakeService.h"
#include "social/messages/VoiceFileStorageService.h"
#include "social/messages/VoicePlaybackService.h"
#include "analytics/HangStatistics.h"
#include "room/game/RoomState.h"
#include "room/game/tutorial/TutorialRoomController.h"
#include "shop/payments/MobilePayments.h"
#include "core/utils/log/Logg.h"
#include "app/Game.h"
#include "progress/pass/DailyTaskController.h"
#include "progress/pass/MultiQuestService.h"
#include "progress/pass/RewardTrackService.h"
#include "progress/pass/VorlPassController.h"
#include "progress/leagues/LeaguesService.h"
#include "progress/inventory/AlbumsController.h"
#include "progress/inventory/MagicBoxesController.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestOffersController.h"
#include "progress/pets/PetOffersController.h"
#include "progress/pets/PetsController.h"
#include "app/startup/GameInitializer.h"
#include "core/reactive/CoroutinesHost.h"
#include "auth/providers/SocialNetwork.h"
#include "data/config/GameConfig.h"
#include "games/room_games/ToDController.h"
#include "games/room_games/SpyController.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "games/minigames/CarromScreen.h"
#include "games/minigames/MiniGamesController.h"
#include "games/story/SaveTheGirlController.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/ServerRecords.h"
#include "shop/offers/SalesController.h"
#include "shop/offers/SalesSliderController.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/facade/ServiceScreens.h"
#include "shop/offers/AdsRemarketingController.h"
#include "shop/offers/NiceOffersController.h"
#include "shop/offers/TripleOfferController.h"
#include "shop/offers/PayWallRestrictionController.h"
#include "social/messages/MessagesController.h"
#include "social/relations/RelationsService.h"
#include "social/relations/ShowMatchedDialogService.h"
#include "social/relations/UserSubscriptionsController.h"
#include "ui/framework/UIManager.h"
#include "social/messages/VoiceRecordService.h"
#include "shop/offers/Advertising.h"
#include "notifications/RewardNotificationsManager.h"
#include "notifications/InGameNotificationController.h"
#include "app/shell/VorlNotifications.h"
#include "room/game/BottleWithFriendController.h"
#include "progress/mentors/AchievementMedalsController.h"
#include "progress/mentors/AchievementsUpdateService.h"
#include "room/extras/ReportService.h"
#include "shop/offers/FruitRouletteController.h"
#include "progress/mentors/FreeMentorsController.h"
#include "progress/mentors/MastersController.h"
#include "ui/procedural/ProceduralUIController.h"

namespace Vorl {

using Merovint::Utils::ProgressStatePtr;

namespace {
UI::LoadingScreen* GameInitializerShellFindLoadingScreen() {
  return UI::LoadingScreen::hasInstance() ? UI::LoadingScreen::instance()
                                          : engine::Scene::FindFirstOfType<UI::LoadingScreen>(true);
}
}  // namespace

void GameInitializer::DisconnectAndIsMaintenance() {
  if (_game->backendConnection) _game->backendConnection->Disconnect();
  _isMaintenance = true;
}

void GameInitializer::OnMaintenance(int seconds) {
  Logg::LogWarning("Maintenance!!! seconds=" + std::to_string(seconds));
  ++_maintenanceNotices;
  DisconnectAndIsMaintenance();
  UI::UIManager* manager = _game->uiManager;
  if (manager) {
    if (auto* current = dynamic_cast<UI::MaintenanceScreen*>(manager->currentScreen())) {
      current->Initialize(seconds);
    } else {
      _firstScreen = "MaintenanceScreen";
      manager->ShowScreen<UI::MaintenanceScreen>(seconds);
    }
  }
  if (UI::LoadingScreen* loading = GameInitializerShellFindLoadingScreen()) loading->Hide();
}

void GameInitializer::OnConnectionLost() {
  Logg::LogWarning("Backend connection lost!!");
  if (_game->backendConnection) _game->backendConnection->Disconnect();
  UI::UIManager* manager = _game->uiManager;
  if (manager && dynamic_cast<const MiniGames::CarromScreen*>(manager->currentScreen())) {
    Logg::LogWarning("MiniGameScreen is opened, ignoring connection lost");
    return;
  }
  if (manager) {
    _firstScreen = "WaitingConnectionScreen";
    manager->ShowScreen<UI::WaitingConnectionScreen>();
  }
  if (UI::LoadingScreen* loading = GameInitializerShellFindLoadingScreen()) loading->Hide();
}

void GameInitializer::OnNewVersionPopup(const Network::ServerResponseNewVersionPopup& data) {
  if (_isShowedVersionUpdateDialog) return;
  if (!data.canClose) {
    ++_maintenanceNotices;
    DisconnectAndIsMaintenance();
    _isShowedVersionUpdateDialog = true;
  }
  ShowVersionUpdate(data);
}

// The one place where an account's session ends (logout, and so a sign-in as another account):
// the backend ends its session first, so what it asked and is still on its way reaches nobody and
// its socket says nothing more; then everything that holds the account's state forgets it.
void GameInitializer::EndAccountSession() {
  if (_game->backendConnection) _game->backendConnection->EndSession();
  // The delayed and next-frame calls asked for in the account's time go with it.
  Merovint::Utils::CoroutinesHost::EndAccountSession();
  if (_game->gameConfig) _game->gameConfig->Reset();
  if (_game->playerStats) _game->playerStats->Reset();
  _game->mobilePayments->Reset();
  ResetUi();
  // Its toasts, shown or queued, its reward cards and a recording it had started go with it.
  if (_game->inGameNotificationController) _game->inGameNotificationController->ClearForLogout();
  if (_game->rewardNotificationsManager) _game->rewardNotificationsManager->ClearForLogout();
  if (_game->voiceRecordService) _game->voiceRecordService->Clear();
  // The advert network credits no view to it any more.
  if (_game->advertising) _game->advertising->ClearForLogout();
  // A tutorial of the last account must not go on in the next one.
  _game->tutorialRoomController->ClearForLogout();
  // Gifts pooled by the last account are never sent in the next one's session.
  if (_game->giftsController) _game->giftsController->Clear();
  if (_game->miniGamesController) _game->miniGamesController->ClearForLogout();
  // The last account's energy stops regenerating and its full-energy reminder is taken back.
  if (_game->saveTheGirlController) _game->saveTheGirlController->ClearForLogout();
  if (_game->shakeService) _game->shakeService->ResetLock();
  if (_game->moderationController) _game->moderationController->ClearForLogout();
  if (_game->profileGiftsService) _game->profileGiftsService->Clear();
  // The last account's relations, their counts, viewed marks and a page on its way end with it.
  if (_game->relationsService) _game->relationsService->ClearForLogout();
  if (_game->userSubscriptionsController) _game->userSubscriptionsController->ClearForLogout();
  if (_game->showMatchedDialogService) _game->showMatchedDialogService->ClearForLogout();
  // The last account's open conversation and the page it was loading end with it.
  if (_game->messagesController) _game->messagesController->ClearForLogout();
  // The last account's voice messages stop, and their decoded sound leaves memory.
  if (_game->voicePlaybackService) _game->voicePlaybackService->ClearForLogout();
  if (_game->voiceFileStorageService) _game->voiceFileStorageService->Clear();
  // The last account's table is left and its seats forgotten: the next account starts outside
  // rooms, and the left table's pushes fail the room check.
  // The last account's round, its open votings and a wait for its own answer end with it.
  if (_game->toDController) _game->toDController->ClearForLogout();
  // The last account's spy game, and a round result waiting to open, end with it.
  if (_game->spyController) _game->spyController->ClearForLogout();
  // The last account's speakers room and its voice channel are left; a prompt it opened answers nobody.
  if (_game->speakersRoomController) _game->speakersRoomController->ClearForLogout();
  // Its room lists, tasks and page loads on their way go too.
  if (_game->voiceGameController) _game->voiceGameController->ClearForLogout();
  if (RoomState* room = _game->roomState) room->Reset();
  if (_game->magicBoxesController) _game->magicBoxesController->Reset();
  // Its pets stop producing: no routine or push of the last account's pets goes on.
  if (_game->petsController) _game->petsController->Clear();
  // Its pets offer neither ends nor opens its dialog for the next account.
  if (_game->petOffersController) _game->petOffersController->Reset();
  // Its event's end timer, try key, offer waits and requests end with it.
  if (_game->eventContestController) _game->eventContestController->Reset();
  if (_game->eventContestOffersController) _game->eventContestOffersController->Reset();
  // The last account's album countdown, reloads and new stickers end with it.
  if (_game->albumsController) _game->albumsController->Clear();
  // The last account's task lists, collects and day-end wait end with it.
  if (_game->dailyTaskController) _game->dailyTaskController->ClearForLogout();
  if (_game->vorlPassController) _game->vorlPassController->ClearForLogout();
  if (_game->multiQuestService) _game->multiQuestService->ClearForLogout();
  if (_game->rewardTrackService) _game->rewardTrackService->ClearForLogout();
  // The last account's league position must not show for the next one.
  if (_game->leaguesService) _game->leaguesService->Reset();
  _game->salesSliderController->Reset();
  _game->salesController->Reset();
  _game->niceOffersController->Reset();
  // The last account's pay wall and remarketing box end with it.
  if (_game->payWallRestrictionController) _game->payWallRestrictionController->Reset();
  if (_game->tripleOfferController) _game->tripleOfferController->Clear();
  if (_game->adsRemarketingController) _game->adsRemarketingController->Reset();
  // What the last account had on its way (a join, a profile reload, a report), its roulette round,
  // its mentors and masters, its reminders and a procedural popup it opened end with it.
  if (_game->bottleWithFriendController) _game->bottleWithFriendController->ClearForLogout();
  if (auto* medals = _game->achievementMedalsController.get(); medals && medals->updateService())
    medals->updateService()->ClearForLogout();
  if (_game->reportService) _game->reportService->ClearForLogout();
  if (_game->fruitRouletteController) _game->fruitRouletteController->ClearForLogout();
  if (_game->freeMentorsController) _game->freeMentorsController->ClearForLogout();
  if (_game->mastersController) _game->mastersController->ClearForLogout();
  VorlNotifications::ClearAccountNotifications();
  if (_game->proceduralUIController) _game->proceduralUIController->HidePopup();
  if (HangStatistics::hasInstance()) HangStatistics::instance()->Reset();
  _gameInitializedSync->Reset();
  _optionsLoaded->Reset();
}

engine::Routine GameInitializer::Logout(ProgressStatePtr state, SocnetType reloginType) {
  EndAccountSession();
  if (reloginType == static_cast<SocnetType>(0)) {
    auto logout = state->SeparateSubProgress(0.5f);
    // A failed provider logout still ends on the authorisation screen.
    co_await logout->SafeContinue(Merovint::Socnet::SocialNetwork::instance()->LogoutAsync(logout));
  }
  auto screen = state->SubProgress(0.5f);
  co_await state->SafeContinue(ShowAuthorization(screen, reloginType));
  if (_game->uiManager) _game->uiManager->UnloadAllScreens();
  state->Complete();
}

}  // namespace Vorl
