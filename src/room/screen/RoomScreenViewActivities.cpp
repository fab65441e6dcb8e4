// The activity column and the event banners beside the table: the view hands them their
// services and the model's openers, shows exactly one of the two (the banners while a
// reward-track event runs), and keeps them up to date as rooms are entered and events change.
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "dialogs/games/CarromTasksDialog.h"
#include "room/screen/RoomCollaborators.h"
#include "data/config/GameConfig.h"
#include "games/minigames/MiniGamesController.h"
#include "games/room_games/ToDController.h"
#include "games/story/SaveTheGirlController.h"
#include "progress/pass/MultiQuestService.h"
#include "progress/pass/RewardTrackService.h"
#include "progress/pass/WinStreakService.h"
#include "progress/pets/PetsController.h"
#include "room/game/RoomState.h"
#include "room/screen/RoomBannersPanel.h"
#include "room/screen/RoomButtonsPanel.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "dialogs/games/RoomGameDialogs.h"
#include "dialogs/progress/ProgressionDialogs.h"

namespace Vorl::Room {

// ---- The model's openers

namespace {
// Gives null while no opener instance exists. The helpers here test for that, so a press made then
// does nothing instead of creating an instance.
UI::Openers* ActivityFacade() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

void OpenScreenNamed(const char* name, std::any parameter = {}) {
  if (UI::Openers* ui = ActivityFacade()) ui->ShowScreenNamed(name, std::move(parameter));
}
}  // namespace

// The place serves twice: as the statistic's value and as the screen's parameter. The statistic
// goes out first, so it counts the press even when no opener exists to show the screen.
void RoomScreen::GoToPets(const std::string& place) {
  Statistic::Send("pets_screen_click", "my_location", place);
  OpenScreenNamed("PetsScreen", std::any(place));
}
// The story and the carrom bets take the player away from the table: the seat goes first, and
// only when the screen can open, so that nobody is left on a table without a seat.
void RoomScreen::LeaveForScreenNamed(const char* name, std::any parameter) {
  // The name is looked up before anything changes. An unknown name ends in the warning below with
  // the player still seated.
  if (!UI::UiTypes::FindByName(name)) {
    Logg::LogWarning(std::string("[RoomScreen] The screen ") + name + " is not available in this build");
    return;
  }
  // The parameter is moved only after this step, and the next line alone picks the destination.
  ExitRoomWithoutChangeScreen();
  OpenScreenNamed(name, std::move(parameter));
}
// The parameter is wrapped as a std::string on purpose: std::any keeps the exact type it is given,
// so a bare literal would be stored as const char* and a cast to std::string would fail.
void RoomScreen::SaveTheGirlScreenOpen() { LeaveForScreenNamed("SaveTheGirlScreen", std::any(std::string("from_room"))); }
void RoomScreen::SaveTheGirlTasksDialogOpen() {
  // The story's dialog, by its name: the story is a feature beside the room.
  const UI::UiTypePtr type = UI::UiTypes::FindByName("SaveTheGirlTasksDialog");
  // Both the opener and the type found by name are needed. If either is null the press is dropped
  // without a log line, and the empty std::any means the dialog gets no parameters.
  if (UI::Openers* ui = ActivityFacade(); ui && type) ui->ShowDialogImmediately(type, std::any(), false, false);
}
void RoomScreen::CarromBetsScreenOpen() { LeaveForScreenNamed("CarromBetsLobbyScreen", std::any(std::string("from_room"))); }
void RoomScreen::CarromTasksDialogOpen() {
  if (UI::Openers* ui = ActivityFacade()) ui->ShowDialogImmediately<FeatureDialogs::CarromTasksDialog>(FeatureDialogs::CarromTasksDialog::ShowParameters{false, "from_room"});
}
void RoomScreen::MultiQuestTasksDialogOpen() {
  RoomState* room = roomState();
  FeatureDialogs::MultiQuestTasksDialog::ShowParameters parameters;
  // The task list follows the table being played: a ToD room asks for MultiToDRoom, and another
  // kind of room, or no room at all, falls back to MultiBottleRoom.
  parameters.dailyTaskType = room && room->isTodRoom() ? Config::DailyTaskType::MultiToDRoom : Config::DailyTaskType::MultiBottleRoom;
  if (UI::Openers* ui = ActivityFacade()) ui->ShowDialogImmediately<FeatureDialogs::MultiQuestTasksDialog>(parameters);
}
void RoomScreen::WinStreakDialogOpen() {
  if (const RoomCollaborators* g = app(); g && g->winStreakService) g->winStreakService->TryShowWinStreakDialog("from_room");
}
void RoomScreen::OpenEventGallery() {
  if (UI::Openers* ui = ActivityFacade()) ui->OpenEventGalleryDialog(STAT_FROM_ROOM);
}

// ---- The view's panels

bool RoomScreenView::IsRewardTrackActive() const {
  // A null collaborator or service counts as no event running, so the buttons rather than the
  // banners are the default.
  const RoomCollaborators* g = app();
  return g && g->rewardTrackService && g->rewardTrackService->isActive();
}

// Hands each panel its services first and calls Setup after. A service whose owner is null stays
// null in the struct, so the panel has to cope with partial sets.
void RoomScreenView::WireActivityPanels() {
  const RoomCollaborators* g = app();
  // Turns a model method without arguments into a press handler. The model is looked up at press
  // time, not captured, so a press without a model does nothing.
  auto call = [this](void (RoomScreen::*open)()) {
    return [this, open] {
      if (RoomScreen* model = _viewModel()) (model->*open)();
    };
  };
  if (_roomButtonsPanel) {
    RoomButtonsPanel::Services services;
    services.gameConfig = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
    if (g) {
      services.petsController = g->petsController;
      // These are addresses of objects living inside the controller, hence the null test first;
      // they are valid only as long as that controller is.
      if (g->saveTheGirlController) {
        services.dailyTaskStgService = &g->saveTheGirlController->dailyTaskStgService();
        services.dailyTaskHiddenStgService = &g->saveTheGirlController->dailyTaskHiddenStgService();
      }
      if (g->miniGamesController) services.miniGameDailyTaskService = &g->miniGamesController->carromTaskService;
      if (g->toDController) {
        services.toDDailyTaskService = &g->toDController->dailyTaskService;
        services.toDCompetitionService = &g->toDController->toDCompetitionService;
      }
      services.multiQuestService = g->multiQuestService;
      services.datingRoutesController = g->datingRoutesController;
      services.winStreakService = g->winStreakService;
    }
    _roomButtonsPanel->SetupDependencies(services);
    RoomButtonsPanel::Actions actions;
    actions.onDatingRoutesPressed = [this] { DatingRoutesButtonPressed(); };
    // Written out by hand because GoToPets takes an argument and so doesn't fit the signature the
    // helper above accepts.
    actions.onPetsButtonPressed = [this] {
      if (RoomScreen* model = _viewModel()) model->GoToPets(RoomScreen::STAT_FROM_ROOM);
    };
    actions.onStgPressed = call(&RoomScreen::SaveTheGirlScreenOpen);
    actions.onStgTasksPressed = call(&RoomScreen::SaveTheGirlTasksDialogOpen);
    actions.onCarromPressed = call(&RoomScreen::CarromBetsScreenOpen);
    actions.onCarromTasksPressed = call(&RoomScreen::CarromTasksDialogOpen);
    actions.onToDTaskPressed = call(&RoomScreen::ToDTasksDialogOpen);
    actions.onToDCompetitionPressed = call(&RoomScreen::ToDCompetitionDialogOpen);
    actions.onMultiQuestPressed = call(&RoomScreen::SaveTheGirlScreenOpen);
    actions.onMultiQuestTaskPressed = call(&RoomScreen::MultiQuestTasksDialogOpen);
    actions.onWinStreakPressed = call(&RoomScreen::WinStreakDialogOpen);
    // The buttons get the negated flag and the banners below the plain one. Both must come from
    // the same test, or the two could show together or both vanish.
    _roomButtonsPanel->Setup(!IsRewardTrackActive(), std::move(actions));
  }
  if (_roomBannersPanel) {
    _roomBannersPanel->SetupDependencies(g ? g->winStreakService : nullptr, g ? g->rewardTrackService : nullptr);
    _roomBannersPanel->Setup(IsRewardTrackActive(), call(&RoomScreen::OpenEventGallery));
  }
}

// During the tutorial the press is swallowed, so the player stays at the table. Otherwise the room
// is left first and the routes open second, both through the one model pointer checked here.
void RoomScreenView::DatingRoutesButtonPressed() {
  if (_isTutorial) return;
  RoomScreen* model = _viewModel();
  if (!model) return;
  model->ExitRoomWithoutChangeScreen();
  model->GoToDatingRoutes("from_room");
}

void RoomScreenView::UpdateActivityButtons() {
  if (!_roomButtonsPanel) return;
  RoomState* r = room();
  // Without a room the panel is still refreshed, as if for a bottle room.
  _roomButtonsPanel->UpdateButtons(r ? r->roomPlayType() : RoomPlayTypeEnum::bottleRoom);
}

// Runs Setup again because the reward-track flag may have changed since the panels were wired,
// then Initialize, which has to follow the new flag and handler.
void RoomScreenView::ReinitRoomBanners() {
  if (!_roomBannersPanel) return;
  auto open = [this] {
    if (RoomScreen* model = _viewModel()) model->OpenEventGallery();
  };
  _roomBannersPanel->Setup(IsRewardTrackActive(), open);
  _roomBannersPanel->Initialize();
}

// Refreshes the banners in place; which of the two panels shows is not decided again here.
void RoomScreenView::RewardTrackHasRewardChanged() {
  if (_roomBannersPanel) _roomBannersPanel->UpdateButtons();
}

}  // namespace Vorl::Room
