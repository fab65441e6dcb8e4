// Moving the player out of the room: to another room, to the lobby, out of the room while another
// screen takes over, and the passive exit and reload around the app losing and regaining focus.
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "room/screen/RoomCollaborators.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/FunctionalTask.h"
#include "room/game/IRoomController.h"
#include "room/game/RoomController.h"
#include "room/game/RoomState.h"
#include "room/game/tutorial/TutorialRoomController.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "shop/offers/Advertising.h"
#include "social/messages/MicrophonePermissionProvider.h"
#include "shop/offers/PayWallRestrictionController.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/Openers.h"

namespace Vorl::Room {

namespace {

// Each way out is a coroutine wrapped in a FunctionalTask, started directly or handed to the
// loading screen. The room work goes to the controller in _currentRoomController; without one the
// player ends up in the lobby. ExitRoom and ExitRoomWithoutChangeScreen share ExitRoomRoutine and
// differ in its openLobby flag, while resuming goes through ReloadRoom. ExitRoomRoutine and
// ReloadRoom copy _life before they wait and stop if it has expired, because the screen can be
// gone by then.
UI::Openers* RoomsFacade() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// The routine under the loading screen, which starts it; without one in the scene it starts here.
void BehindLoadingScreen(std::function<engine::Routine(UI::ProgressStatePtr)> routine, bool showProgress) {
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(std::move(routine));
  auto* loading = UI::LoadingScreen::hasInstance() ? UI::LoadingScreen::instance()
                                                   : engine::Scene::FindFirstOfType<UI::LoadingScreen>(true);
  if (loading) loading->Show(std::move(task), showProgress, false);
  else task->Start();
}

// Runs the routine with no loading screen. No handle is returned, so a caller can neither wait for
// the task nor learn how it ended.
void StartAsTask(std::function<engine::Routine(UI::ProgressStatePtr)> routine) {
  std::make_shared<Merovint::Utils::FunctionalTask>(std::move(routine))->Start();
}

}  // namespace

void RoomScreen::ChangeRoom(bool international, bool isVoice, RoomPlayTypeEnum roomPlayType) {
  const RoomCollaborators* g = app();
  const bool inTutorial = g && g->tutorialRoomController && g->tutorialRoomController->isTutorial();
  // No interstitial during the tutorial; without a tutorial controller the player counts as
  // outside it.
  if (!inTutorial && g && g->advertising) g->advertising->ShowInterstitial("interstitial_change_room");
  Statistic::Send(international ? "room_foreign_click" : "room_enter", "", STAT_FROM_ROOM, isVoice ? "voice_chat" : "chat");
  // The tutorial's last step moves the player to a real room this way too.
  _currentRoomController = g ? g->roomController : nullptr;
  // The routine captures this local copy and not the screen, so it reads no member of RoomScreen
  // once started. A null controller turns the room change into opening the lobby.
  IRoomController* controller = _currentRoomController;
  StartAsTask([controller, international, isVoice, roomPlayType](UI::ProgressStatePtr state) -> engine::Routine {
    if (controller) return controller->ChangeRoom(state, international, isVoice, roomPlayType);
    return UI::Openers::OpenLobbyScreen(state, false);
  });
}

// Not a plain query: asking may put the restriction popup on screen. A missing collaborator gives
// false, which means the change is not locked.
bool RoomScreen::TryLockChangeRoom() {
  const RoomCollaborators* g = app();
  return g && g->payWallRestrictionController && g->payWallRestrictionController->TryToShowRoomRestrictionPopup();
}

engine::Routine RoomScreen::ExitRoomRoutine(UI::ProgressStatePtr state, bool openLobby) {
  std::weak_ptr<char> life = _life;
  if (IRoomController* controller = _currentRoomController)
    co_await controller->ExitRoom(state->SubProgress(0.3f), true, Network::RoomExitReasonType::Default);
  // The copy of _life sits in the coroutine's own frame, so it can be tested without touching the
  // screen. Everything below uses members and must stay after this test.
  if (life.expired()) co_return;
  RemoveEventsDelegates();
  if (openLobby) co_await UI::Openers::OpenLobbyScreen(state->SubProgress(0.4f), false);
  // The sub-steps ask for 0.3 and 0.4, 0.7 together, and without the lobby only the first runs, so
  // the state is completed explicitly.
  state->Complete();
}

void RoomScreen::ExitRoom() {
  Statistic::Send("room_exit_click", "", STAT_FROM_ROOM);
  Logg::Log("[RoomScreen] Leaving " + Summary());
  const RoomCollaborators* g = app();
  // One cached lobby of the three is enough: with only MiniGamesLobbyScreen cached this becomes
  // true, and the loading screen is shown with showProgress false.
  bool cached = false;
  if (g && g->uiManager)
    for (const char* name : {"LobbyScreen", "MiniGamesLobbyScreen", "VoiceGameLobbyScreen"})
      if (const UI::UiTypePtr type = UI::UiTypes::FindByName(name)) cached = cached || g->uiManager->IsScreenCached(type);
  if (!g) {
    if (auto* ui = RoomsFacade()) ui->OpenLobbyScreen();
    return;
  }
  BehindLoadingScreen([this, keep = shared_from_this()](UI::ProgressStatePtr state) { return ExitRoomRoutine(state, true); },
                      !cached);
}

void RoomScreen::ExitRoomWithoutChangeScreen() {
  StartAsTask([this, keep = shared_from_this()](UI::ProgressStatePtr state) { return ExitRoomRoutine(state, false); });
}

void RoomScreen::OnApplicationLostFocus() {
  Logg::Log("-App lost focus");
  StartAsTask([this, keep = shared_from_this()](UI::ProgressStatePtr state) -> engine::Routine {
    // The coroutine takes the screen and the state as parameters because parameters are copied
    // into its frame, while captures would stay in the lambda object, which is a temporary here.
    return [](RoomScreen* self, UI::ProgressStatePtr state) -> engine::Routine {
      if (IRoomController* controller = self->_currentRoomController) {
        // The controller keeps the room state and tells the server where the player is.
        co_await controller->ExitRoom(state, false, Network::RoomExitReasonType::Default);
      } else {
        self->RemoveEventsDelegates();
        co_await UI::Openers::OpenLobbyScreen(state, false);
      }
      state->Complete();
    }(this, state);
  });
}

void RoomScreen::OnApplicationResume(bool) {
  Logg::Log("+App resume");
  // The permission dialog itself paused the app: the room is still there.
  if (const RoomCollaborators* g = app(); g && g->microphonePermissionProvider && g->microphonePermissionProvider->isPermissionRequested()) return;
  StartAsTask([this, keep = shared_from_this()](UI::ProgressStatePtr state) { return ReloadRoom(state); });
}

engine::Routine RoomScreen::ReloadRoom(UI::ProgressStatePtr state) {
  std::weak_ptr<char> life = _life;
  IRoomController* controller = _currentRoomController;
  if (!controller) {
    co_await UI::Openers::OpenLobbyScreen(state, false);
    co_return;
  }
  // Subscribed before the wait, so the handlers are already in place for events that come during
  // the reload.
  AddEventDelegates();
  co_await controller->ReloadCurrentRoom(state);
  if (life.expired()) co_return;
  // A failed reload is reported through the state, not by an exception. The lobby is requested
  // first and the dialog after it.
  if (state->isFailed()) {
    Logg::Log("Reload room failed - " + state->error());
    if (auto* ui = RoomsFacade()) ui->OpenLobbyScreen();
    if (const RoomCollaborators* g = app(); g && g->uiManager)
      if (const UI::UiTypePtr type = UI::UiTypes::FindByName("CantFindRoomDialog")) g->uiManager->ShowDialogOnce(type);
  }
}

}  // namespace Vorl::Room
