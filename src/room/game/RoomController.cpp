/*
 * Wires the controller to its collaborators, subscribes it to the server's pushes and relays those
 * about seats, gifts, inventory and points to the room state. SetupDependencies comes first: it
 * stores the pointers the handlers use, links the kick and decor controllers, and only then
 * registers the listeners. One list, EachPush, drives both registration and removal. A push with a
 * room id is normally matched against the current room before it is relayed, while one without an
 * id may rely on IsInRoom instead.
 */
#include "room/game/RoomController.h"

#include <nlohmann/json.hpp>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/player/IgnoredAnswer.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Time.h"
#include "games/room_games/PartyLoopContainers.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/SocketRecords.h"
#include "net/records/AlbumsOffersEventsRecords.h"
#include "net/records/ModulesInventoryEventsRecords.h"
#include "net/records/RelationsEventsRecords.h"
#include "net/records/ReportsStoreTrackRecords.h"
#include "net/records/RoomEventsRecords.h"
#include "net/records/RoomRequestsRecords.h"
#include "ui/widgets/QuizMessageData.h"
#include "room/game/RoomState.h"
#include "room/game/UserPresenceController.h"

namespace Vorl {

using namespace Network;
using namespace Network::Events;
using Merovint::Utils::CoroutinesHost;
using Merovint::Utils::WaitCallback;


RoomController::RoomController() = default;

// The listeners are bound to this object's address, so they have to go before it does. Nothing
// happens here if SetupDependencies never ran.
RoomController::~RoomController() { UnregisterPushes(); }

void RoomController::Log(const std::string& text) const {
  // Only the output is switched off by the flag; callers still build the text.
  if (_verboseLogging) Logg::Log(text);
}

// Also false without a room state, so a handler that returns on false can use _roomState with no
// null check of its own. With room 12 current, a push for room 11 is dropped.
bool RoomController::IsRoomCorrect(int roomId) const { return _roomState && _roomState->roomId == roomId; }

// The tutorial counts as being in a room even when its room id is 0.
bool RoomController::IsInRoom() const { return _roomState && (_roomState->roomId != 0 || _roomState->isTutorial); }

void RoomController::UpdateRoomLabelText(const std::string& text) {
  if (_roomState) _roomState->UpdateRoomLabelText(text);
}

void RoomController::SetupDependencies(RoomControllerDependencies d) {
  // The base class call precedes the lines that pass on _roomState, which this class inherits
  // rather than declares.
  IRoomController::SetupDependencies(d.roomState);
  _backendConnection = d.backendConnection;
  _playerStats = d.playerStats;
  _userPresenceController = d.userPresenceController;
  _ui = std::move(d.ui);
  _roomDecorController.SetupDependencies(_backendConnection, _roomState);
  _roomKickController.SetupDependencies(_backendConnection, _roomState, _playerStats);
  // These callbacks capture this and read _roomState when they fire, not now. The two controllers
  // holding them are members, so they do not outlive this object.
  _roomDecorController.onBackgroundChange = [this](int id) { _roomState->DispatchDecorEvents(id); };
  _roomDecorController.onUserBackgroundChange = [this](const ShortProfile& p) { _roomState->OnRoomBackgroundChangeMessage(p); };
  _roomKickController.onPlayerKicked = [this](const KickKicked& e) {
    _roomState->OnPlayerKicked(e.senderId, e.receiverId, e.isGoldenKick);
  };
  _roomKickController.onPlayerKickSaved = [this](const KickSaved& e) { _roomState->OnPlayerKickSaved(e.senderId, e.receiverId); };
  // Unlike the other kick results, the count ends in a toast and not in the room state.
  _roomKickController.onGoldenKickCountChanged = [this](int count) { OnGoldenKickCountChanged(count); };
  // Last on purpose: a push handled earlier could meet missing pointers or unset callbacks.
  RegisterPushes();
}

// ---- Push routing

namespace {
// No subscription handle is kept. Unlisten builds its listener from the same object and method, so
// both calls must be given the same pair.
template <class T, class C, class M>
void Listen(C* self, M method) {
  BackendConnection::AddEventsListener<T>(BackendEventDispatch::Listener<T>(self, method));
}
template <class T, class C, class M>
void Unlisten(C* self, M method) {
  BackendConnection::RemoveListener<T>(BackendEventDispatch::Listener<T>(self, method));
}
// The single list of push types and their handlers. A line added here is both subscribed and
// unsubscribed, so the two sides cannot drift apart. The push type is given explicitly, while the
// object and method types are deduced.
template <class C, class F>
void EachPush(C* self, F&& each) {
  // The word template is required because the type of each depends on F; without it the angle
  // bracket would be read as less-than.
  each.template operator()<RoomMusicVideoPlay>(self, &C::OnMusicVideoPlayed);
  each.template operator()<RoomChange>(self, &C::OnRoomChange);
  each.template operator()<RoomChanged>(self, &C::OnRoomChanged);
  each.template operator()<RoomUserEnter>(self, &C::OnUserEnter);
  each.template operator()<RoomUserExit>(self, &C::OnUserExit);
  each.template operator()<GiftsReceived>(self, &C::OnGiftsReceived);
  each.template operator()<FreeGiftDeactivated>(self, &C::OnFreeGiftDeactivated);
  each.template operator()<FreeLeagueGiftDeactivated>(self, &C::OnFreeLeagueGiftDeactivated);
  each.template operator()<InventoryActivated>(self, &C::OnPlayerInventoryActivated);
  each.template operator()<InventoryDeactivated>(self, &C::OnPlayerInventoryDeactivated);
  each.template operator()<RoomStarted>(self, &C::OnRoundStarted);
  each.template operator()<RoomSpinned>(self, &C::OnRoundSpinned);
  each.template operator()<RoomAnswered>(self, &C::OnPlayerAnswered);
  each.template operator()<RoomIncrementChance>(self, &C::OnPlayerIncrementChance);
  each.template operator()<RoomUpdateLeaguePoints>(self, &C::OnPlayerUpdateLeaguePoints);
  each.template operator()<ChatNew>(self, &C::OnChatMessage);
  each.template operator()<RoomChatQuiz>(self, &C::OnQuizChatMessage);
  each.template operator()<RoomChatTopic>(self, &C::OnTopicChatMessage);
  each.template operator()<ContestPoints>(self, &C::OnPlayerUpdateContestPoints);
  each.template operator()<QueueExit>(self, &C::OnJoinFriendQueueExit);
  each.template operator()<VipVorlLimit>(self, &C::OnVipVorlLimitReached);
  each.template operator()<RobberStealing>(self, &C::OnRobberStealing);
  each.template operator()<FakePositiveAnswerStatus>(self, &C::OnFakePositiveAnswerStatus);
  each.template operator()<RoomExit>(self, &C::OnRoomExit);
  each.template operator()<RoomExitToMeta>(self, &C::OnRoomExitToMeta);
  each.template operator()<UserOnlineCheck>(self, &C::OnUserOnlineCheck);
}
}  // namespace

void RoomController::RegisterPushes() {
  // A second SetupDependencies call replaces the pointers but does not subscribe again, which
  // would have each push handled twice.
  if (_registered) return;
  _registered = true;
  EachPush(this, []<class T, class C, class M>(C* self, M method) { Listen<T>(self, method); });
}

void RoomController::UnregisterPushes() {
  if (!_registered) return;
  // Clearing the flag lets RegisterPushes work again later.
  _registered = false;
  EachPush(this, []<class T, class C, class M>(C* self, M method) { Unlisten<T>(self, method); });
}

// ---- Seats and relays

void RoomController::OnUserEnter(const RoomUserEnter& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  // The seat is filled before any decor change is announced.
  _roomState->OnUserEnter(event.user, event.position);
  if (event.decorInfo && event.decorInfo->isBackgroundChanged) {
    _roomState->DispatchDecorEvents(event.decorInfo->backgroundId);
    // The background applies even without a profile; only the message naming the user needs one.
    if (event.user) _roomState->OnRoomBackgroundChangeMessage(*event.user);
  }
  Log("User entered to " + std::to_string(event.position));
}

void RoomController::OnUserExit(const RoomUserExit& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  _roomState->OnUserExit(event.userId);
  Log("Exited user " + std::to_string(event.userId));
}

void RoomController::OnGiftsReceived(const GiftsReceived& event) {
  if (!IsInRoom()) return;
  // Stands in when the push has no additional block, so the room state is handed a list either
  // way, possibly an empty one.
  static const std::vector<ChatGiftMessageData> kNone;
  _roomState->OnGiftsReceived(event.senderId, event.sender, event.receivers,
                              event.additional ? event.additional->adminMessages : kNone);
}

void RoomController::OnFreeGiftDeactivated(const FreeGiftDeactivated& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  // Both free gift pushes end in this same room state call; only the gift type tells them apart.
  _roomState->OnFreeGiftDeactivated(event.receiverId, event.senderId, FreeGiftType::Newbie);
}

void RoomController::OnFreeLeagueGiftDeactivated(const FreeLeagueGiftDeactivated& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  _roomState->OnFreeGiftDeactivated(event.receiverId, event.senderId, FreeGiftType::League);
}

void RoomController::OnPlayerInventoryActivated(const InventoryActivated& event) {
  // An activation without goods has nothing to show and is dropped.
  if (event.goods) _roomState->OnInventoryActivated(event.userId, *event.goods);
}

void RoomController::OnPlayerInventoryDeactivated(const InventoryDeactivated& event) {
  _roomState->OnInventoryDeactivated(event.userId, event.type);
}

void RoomController::OnPlayerUpdateLeaguePoints(const RoomUpdateLeaguePoints& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  _roomState->OnPlayerUpdateLeaguePoints(event.roomId, event.points, event.tourPoints, event.userId);
}

void RoomController::OnPlayerUpdateContestPoints(const ContestPoints& event) {
  _roomState->OnPlayerUpdateContestPoints(event.userId, event.contestPoints);
}

void RoomController::OnJoinFriendQueueExit(const QueueExit&) { _roomState->OnJoinFriendQueueExit(); }

void RoomController::OnVipVorlLimitReached(const VipVorlLimit&) {
  // The hook is optional, and the dialog does not depend on a room being open.
  if (_ui.showVipVorlLimitReachedDialog) _ui.showVipVorlLimitReachedDialog();
}

void RoomController::OnRobberStealing(const RobberStealing& event) {
  if (IsInRoom()) _roomState->OnRobberStealing(event.senderId, event.receiverId);
}

void RoomController::OnFakePositiveAnswerStatus(const FakePositiveAnswerStatus& event) {
  // The module goes to the interface hook, not to the room state, so no room check applies.
  if (event.module && _ui.applyModuleUpdate) _ui.applyModuleUpdate(*event.module);
}

void RoomController::OnUserOnlineCheck(const UserOnlineCheck& event) {
  // A check meant for another table must not raise the inactivity dialog at this one.
  if (!IsRoomCorrect(event.roomId)) return;
  if (_userPresenceController) _userPresenceController->TryShowUserInactivityDialog();
}

void RoomController::OnMusicVideoPlayed(const RoomMusicVideoPlay& event) {
  if (!IsRoomCorrect(event.roomId)) return;
  // The chat line needs both the video data and a current room that is a music room.
  if (event.videoData && _roomState->isMusicRoom()) _roomState->OnRoomMusicPlayChatMessage(*event.videoData);
}

void RoomController::OnShortProfileUpdated(const ShortProfile& profile) {
  // This is not in the push list, so it can be called before a room state has been set.
  if (_roomState) _roomState->OnProfileUpdated(profile);
}

}  // namespace Vorl
