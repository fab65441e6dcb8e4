#include "room/screen/RoomScreen.h"

#include "analytics/Logg.h"
#include "net/records/ReportsStoreTrackRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "core/reactive/CoroutinesHost.h"
#include "room/game/IRoomController.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "room/screen/CentralZone.h"
#include "room/screen/RoomScreenGallery.h"
#include "room/screen/RoomScreenView.h"
#include "ui/facade/VorlUI.h"

namespace Vorl::Room {

VORL_SCREEN_RESOURCE(RoomScreen, "RoomScreen", RoomScreenView)
VORL_GALLERY_SAMPLE(RoomScreen, "empty", [] { return std::any(RoomShowParameter{}); })
VORL_GALLERY_SAMPLE(RoomScreen, "full_table_mid_round", [] { return MakeFullTableMidRoundSample(); })

namespace {
RoomState* RoomScreenState() { return engine::Scene::FindFirstOfType<RoomState>(true); }
}  // namespace

void RoomScreen::AddListeners(RoomState* room) {
  RemoveListeners();
  RoomScreenView* view = _view();
  if (!room || !view) return;
  _listenedRoom = room;
  room->AddTransportEventsDelegate(view);
  room->AddRoomUserEventsDelegate(view);
  room->AddKickEventsDelegate(view);
  if (view->centralZone()) room->AddRoomLoopEventsDelegate(view->centralZone());
}

void RoomScreen::RemoveListeners() {
  RoomState* room = _listenedRoom;
  _listenedRoom = nullptr;
  RoomScreenView* view = _view();
  if (!room || !view) return;
  room->RemoveTransportEventsDelegate(view);
  room->RemoveRoomUserEventsDelegate(view);
  room->RemoveKickEventsDelegate(view);
  if (view->centralZone()) room->RemoveRoomLoopEventsDelegate(view->centralZone());
}

engine::Routine RoomScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  if (auto* p = std::any_cast<RoomShowParameter>(&parameter)) _parameter = *p;
  _entered = false;
  _leaving = false;
  RoomState* room = RoomScreenState();
  // The view hears the room's entry itself, so it listens before the room is entered.
  AddListeners(room);
  // Back from another screen to the room the player still sits in: the table is shown where the
  // round stands instead of entering anew.
  const bool resuming = room && room->roomId && room->isRoomReady && room->isRoundLoopRunning();
  if (roomController && resuming) {
    roomController->ResumeRoom();
    _entered = true;
  } else if (roomController) {
    // The room is entered under the loading screen; a failure shows the lobby again.
    auto child = state->SeparateSubProgressWithResult<bool>(0.9f);
    co_await roomController->InitializeRoom(child, _parameter.isVoiceRoom, _parameter.roomPlayType);
    if (child->isFailed()) {
      Logg::LogError("[RoomScreen] The room could not be entered: " + child->error());
      if (auto* ui = UI::VorlUI::hasInstance() ? UI::VorlUI::instance() : nullptr) ui->OpenLobbyScreen();
    } else {
      _entered = true;
    }
  } else if (room && room->roomStartState()) {
    // No controller (the gallery): the room state as it stands.
    room->InitializeRoom(room->roomStartState(), true, true);
  }
  if (_entered) Logg::Log("[RoomScreen] Entered " + Summary());
  state->Complete();
}

engine::Routine RoomScreen::OnHiding(UI::ProgressStatePtr state) {
  RemoveListeners();
  state->Complete();
  co_return;
}

std::string RoomScreen::Summary() const {
  RoomState* room = RoomScreenState();
  if (!room || !room->roomId) return "";
  std::string names;
  for (const auto& player : room->players) {
    if (!player || !player->profile) continue;
    names += (names.empty() ? "" : ", ") + player->profile->firstName;
  }
  return "room " + std::to_string(room->roomId) + ": " + names;
}

bool RoomScreen::OnGoBackHandle() {
  LeaveRoom();
  return true;
}

void RoomScreen::LeaveRoom() {
  if (_leaving) return;
  _leaving = true;
  Logg::Log("[RoomScreen] Leaving " + Summary());
  if (roomController) {
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    Merovint::Utils::CoroutinesHost::StartCoroutine(roomController->ExitRoom(state, true, Network::RoomExitReasonType::Default));
  }
  _entered = false;
  if (auto* ui = UI::VorlUI::hasInstance() ? UI::VorlUI::instance() : nullptr) ui->OpenLobbyScreen();
}

void RoomScreen::OnUserAnswered(PlayerAnswer answer, const std::string& placeFrom) {
  RoomState* room = RoomScreenState();
  if (!roomController || !room || answer == PlayerAnswer::Nothing) return;
  // Only a player of this round's pair who has not answered yet answers, and only once a round.
  const uint64_t own = room->OwnUserId();
  std::shared_ptr<Player> me;
  for (const auto& p : {room->spinningPlayer(), room->spinnedToPlayer()})
    if (p && own && p->userId() == own) me = p;
  const std::string& roundId = room->roomLoopContainer().roundId();
  if (!me || me->answer != PlayerAnswer::Nothing || roundId == _answeredRoundId) {
    Logg::Log("[RoomScreen] Answer from " + placeFrom + " dropped: not this player's turn to answer");
    return;
  }
  _answeredRoundId = roundId;
  roomController->AnswerMePlayer(answer);
}

}  // namespace Vorl::Room

namespace Vorl::Room {

void RoomScreen::SendFakePositiveAnswer(uint64_t userId) {
  // Without a partner there is nobody whose silence could count.
  if (userId == 0) return;
  Network::FakePositiveAnswerRequest request;
  request.otherUserId = userId;
  UI::Dialogs::SendWithoutCallbacks(std::move(request));
}

}  // namespace Vorl::Room
