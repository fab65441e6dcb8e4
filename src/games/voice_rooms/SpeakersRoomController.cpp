/*
 * Connects the speakers rooms' server traffic with the room state, the screens and the
 * notifications. Pushes arrive through the subscribed handlers, which mostly hand their data to
 * _roomState; invitations and owner entries go to toasts and signals instead. Requests go out
 * through _netService as routines and report through a progress state or callbacks.
 * SetupDependencies replaces the placeholder service and state, and Initialize then subscribes to
 * the pushes if the configuration has the rooms on. Routines that use the controller after a wait
 * first check a weak copy of _life.
 */
#include "games/voice_rooms/SpeakersRoomController.h"

#include "analytics/LogKeys.h"
#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/common/SystemInfoEx.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "dialogs/social/FriendListDialogData.h"
#include "games/voice_rooms/SpeakersRoomNetService.h"
#include "games/voice_rooms/SpeakersRoomScreen.h"
#include "games/voice_rooms/SpeakersRoomState.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "games/voice_rooms/VoiceRoomsScreens.h"
#include "net/backend/BackendConnection.h"
#include "net/records/ModulesInventoryEventsRecords.h"
#include "net/records/Profile.h"
#include "net/records/SpeakersRoomsRecords.h"
#include "net/records/SpeakersSpyEventsRecords.h"
#include "net/records/RoomStateRecords.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace Vorl {

using Network::BackendConnection;
using Merovint::Utils::CoroutinesHost;
namespace E = Network::Events;

namespace {
// Each request gets its own state, so requests that overlap cannot overwrite each other's answers.
template <class T>
Network::ResponseStatePtr<T> SpeakersFreshState() {
  return std::make_shared<Network::ResponseState<T>>();
}

// Runs one request and drops its answer: the backend reports a failure.
template <class T, class F>
void SpeakersFireAndForget(F&& send) {
  // The sender is called right here, before the caller returns, which is why the callers' lambdas
  // may capture their arguments by reference.
  CoroutinesHost::StartCoroutine(send(SpeakersFreshState<T>()));
}

void SpeakersOpenScreen(const std::string& name, std::any parameter) {
  VoiceRoomsOpenScreen("SpeakersRoomController", name, std::move(parameter));
}

// The voice game's lobby takes the room list's place where it is on and this build has it.
bool SpeakersVoiceLobbyIsHome(const VoiceGameController* voiceGame) {
  return voiceGame && voiceGame->isEnabled() && UI::UiTypes::FindByName("VoiceGameLobbyScreen");
}
}  // namespace

// The service and the state exist from the start, built on null, so that methods which dereference
// them have an object before SetupDependencies runs.
SpeakersRoomController::SpeakersRoomController() {
  _netService = std::make_unique<VoiceRooms::SpeakersRoomNetService>(nullptr);
  _roomState = std::make_unique<VoiceRooms::SpeakersRoomState>(nullptr);
  BindState();
}

// The subscriptions carry this object's pointer, so they must be gone before it is.
SpeakersRoomController::~SpeakersRoomController() { UnsubscribeEvents(); }

// The old state object is destroyed here, along with its room and anything attached to its
// signals. BindState therefore has to run again on the new one, and outside listeners should
// attach after this call. The passed objects are kept as plain pointers and must outlive their use
// here.
void SpeakersRoomController::SetupDependencies(Network::BackendConnection* backendConnection, VoiceRooms::IVoiceRoom* voiceRoom,
                                               PlayerStats* playerStats, VoiceGameController* voiceGameController,
                                               ISpeakersRoomWatch* popupsController,
                                               ISpeakersRoomToasts* inGameNotificationController) {
  _backendConnection = backendConnection;
  _voiceRoom = voiceRoom;
  _playerStats = playerStats;
  _voiceGameController = voiceGameController;
  _popupsController = popupsController;
  _inGameNotificationController = inGameNotificationController;
  _netService = std::make_unique<VoiceRooms::SpeakersRoomNetService>(backendConnection);
  _roomState = std::make_unique<VoiceRooms::SpeakersRoomState>(voiceRoom);
  BindState();
}

// Runs once for each new state object; a second run on the same one would add a second exit
// listener.
void SpeakersRoomController::BindState() {
  // Zero stands for a profile that is not there yet, and OnUserExit takes it as matching nobody.
  // The id is looked up at each call, so a later profile is picked up by itself.
  _roomState->ownUserId = [this]() -> uint64_t {
    if (_playerStats && _playerStats->sharedProfile()) return _playerStats->profile().userId;
    return 0;
  };
  // Roles and the microphone's mute are applied only where the system may use the channel.
  _roomState->voiceAllowed = [] { return Utils::SystemInfoEx::isAllowedOperatingSystem(); };
  // However the room is left (an exit, a failed change, a removal), its popups' watch ends with it.
  _roomState->onRoomExit.AddListener([this] { StopRoomWatch(); });
}

// May be called again, since it clears the old subscriptions first. The initialized flag is set
// before the configuration is checked, so it can be true while the controller listens to nothing;
// _listening tells whether pushes are subscribed.
void SpeakersRoomController::Initialize() {
  Clear();
  ++initializeCount;
  initialized = true;
  auto* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || !config->speakersRoomEnabled() || !config->speakersRoomConfig()) return;
  SubscribeEvents();
}

// Ends only the subscriptions. The room list and the active room stay, and ClearForLogout is the
// one that drops them.
void SpeakersRoomController::Clear() {
  initialized = false;
  UnsubscribeEvents();
}

void SpeakersRoomController::ClearForLogout() {
  Clear();
  // Raising the number makes a list request still under way cancel itself in GetRoomList, so the
  // old session's rooms cannot refill the list cleared below.
  ++_roomListLoad;
  _roomList.clear();
  // Stopped directly, so that it does not depend on whether Reset raises the exit signal.
  StopRoomWatch();
  _roomState->Reset();
}

void SpeakersRoomController::SubscribeEvents() {
  // Makes a second call harmless: otherwise each push would reach its handler twice. Every
  // listener added below needs its counterpart in UnsubscribeEvents.
  UnsubscribeEvents();
  BackendConnection::AddEventsListener<E::SpeakersRoomUserEnter>({this, &SpeakersRoomController::OnUserEnter});
  BackendConnection::AddEventsListener<E::SpeakersRoomUserExit>({this, &SpeakersRoomController::OnUserExit});
  BackendConnection::AddEventsListener<E::SpeakersRoomChatNew>({this, &SpeakersRoomController::OnChatNew});
  BackendConnection::AddEventsListener<E::SpeakersRoomUpdateRoomPoint>({this, &SpeakersRoomController::OnUpdateRoomPoint});
  BackendConnection::AddEventsListener<E::SpeakersRoomUpdateSlot>({this, &SpeakersRoomController::OnUpdateSlot});
  BackendConnection::AddEventsListener<E::SpeakersRoomSlotUse>({this, &SpeakersRoomController::OnSlotUse});
  BackendConnection::AddEventsListener<E::GiftsReceived>({this, &SpeakersRoomController::OnGiftReceived});
  BackendConnection::AddEventsListener<E::FreeGiftDeactivated>({this, &SpeakersRoomController::OnFreeGiftDeactivated});
  BackendConnection::AddEventsListener<E::SpeakersRoomUpdateAdminMessage>({this, &SpeakersRoomController::OnUpdateAdminMessage});
  BackendConnection::AddEventsListener<E::SpeakersRoomDeleteMessage>({this, &SpeakersRoomController::OnDeleteMessage});
  BackendConnection::AddEventsListener<E::SpeakersRoomInvite>({this, &SpeakersRoomController::OnSpeakersRoomInvite});
  BackendConnection::AddEventsListener<E::SpeakersRoomOwnerEnter>({this, &SpeakersRoomController::OnSpeakersRoomOwnerEnter});
  _listening = true;
}

void SpeakersRoomController::UnsubscribeEvents() {
  // Lets Clear, the destructor and SubscribeEvents call this freely, whether or not anything was
  // subscribed.
  if (!_listening) return;
  BackendConnection::RemoveListener<E::SpeakersRoomUserEnter>({this, &SpeakersRoomController::OnUserEnter});
  BackendConnection::RemoveListener<E::SpeakersRoomUserExit>({this, &SpeakersRoomController::OnUserExit});
  BackendConnection::RemoveListener<E::SpeakersRoomChatNew>({this, &SpeakersRoomController::OnChatNew});
  BackendConnection::RemoveListener<E::SpeakersRoomUpdateRoomPoint>({this, &SpeakersRoomController::OnUpdateRoomPoint});
  BackendConnection::RemoveListener<E::SpeakersRoomUpdateSlot>({this, &SpeakersRoomController::OnUpdateSlot});
  BackendConnection::RemoveListener<E::SpeakersRoomSlotUse>({this, &SpeakersRoomController::OnSlotUse});
  BackendConnection::RemoveListener<E::GiftsReceived>({this, &SpeakersRoomController::OnGiftReceived});
  BackendConnection::RemoveListener<E::FreeGiftDeactivated>({this, &SpeakersRoomController::OnFreeGiftDeactivated});
  BackendConnection::RemoveListener<E::SpeakersRoomUpdateAdminMessage>({this, &SpeakersRoomController::OnUpdateAdminMessage});
  BackendConnection::RemoveListener<E::SpeakersRoomDeleteMessage>({this, &SpeakersRoomController::OnDeleteMessage});
  BackendConnection::RemoveListener<E::SpeakersRoomInvite>({this, &SpeakersRoomController::OnSpeakersRoomInvite});
  BackendConnection::RemoveListener<E::SpeakersRoomOwnerEnter>({this, &SpeakersRoomController::OnSpeakersRoomOwnerEnter});
  _listening = false;
}

// ---- Pushes

void SpeakersRoomController::OnUserEnter(const E::SpeakersRoomUserEnter& event) {
  // A push without its user is dropped, because the state takes the record by reference. The chat
  // and slot handlers guard their records in the same way.
  if (event.user) _roomState->OnUserEnter(*event.user);
}

void SpeakersRoomController::OnUserExit(const E::SpeakersRoomUserExit& event) {
  // The player's own exit and another's arrive as the same push, and only the id tells them apart.
  const uint64_t own = _roomState->ownUserId ? _roomState->ownUserId() : 0;
  if (own != 0 && event.userId == own) {
    // The player was removed from the room.
    ExitRoom();
    return;
  }
  _roomState->OnOtherUserExit(event.userId, event.slotId);
}

void SpeakersRoomController::OnChatNew(const E::SpeakersRoomChatNew& event) {
  if (event.message) _roomState->OnChatMessageReceived(*event.message);
}

void SpeakersRoomController::OnUpdateRoomPoint(const E::SpeakersRoomUpdateRoomPoint& event) {
  _roomState->OnPointUpdate(event.userId, event.points);
}

void SpeakersRoomController::OnUpdateSlot(const E::SpeakersRoomUpdateSlot& event) {
  if (event.slot) _roomState->OnUpdateSlot(*event.slot);
}

void SpeakersRoomController::OnSlotUse(const E::SpeakersRoomSlotUse& event) { _roomState->OnSlotUse(event.userId, event.slotId); }

void SpeakersRoomController::OnGiftReceived(const E::GiftsReceived& event) {
  // The state gets a pointer into the event itself, or null when the gift brought no extra data.
  _roomState->OnGiftReceived(event.senderId, event.receivers, event.additional ? &event.additional->speakersRoomAdminMessages : nullptr);
}

void SpeakersRoomController::OnFreeGiftDeactivated(const E::FreeGiftDeactivated& event) {
  _roomState->OnFreeGiftDeactivated(event.senderId, event.receiverId);
}

void SpeakersRoomController::OnUpdateAdminMessage(const E::SpeakersRoomUpdateAdminMessage& event) {
  _roomState->OnUpdateAdminMessage(event.adminMessage);
}

void SpeakersRoomController::OnDeleteMessage(const E::SpeakersRoomDeleteMessage& event) {
  _roomState->OnSpeakersRoomDeleteMessage(event.authorId, event.text);
}

void SpeakersRoomController::OnSpeakersRoomInvite(const E::SpeakersRoomInvite& event) {
  // An invitation names who sends it and where; one without either leads nowhere.
  if (!event.room || !event.profile) {
    Logg::LogWarning("[SpeakersRoomController] An invitation without its room or sender is skipped");
    return;
  }
  // Counted before the toast, and also when no notification controller is set. The signal comes
  // last.
  Statistic::Send(LogKeys::speakersRoomInviteNotification, "", std::to_string(event.room->roomId),
                  std::to_string(event.profile->userId));
  if (_inGameNotificationController) _inGameNotificationController->CreateSpeakersRoomToast(event.profile, event.room);
  onSpeakersRoomInvite.Invoke(event);
}

void SpeakersRoomController::OnSpeakersRoomOwnerEnter(const E::SpeakersRoomOwnerEnter& event) {
  if (!event.room) return;
  // The null profile marks the difference from an invitation: here there is a room but no sender.
  if (_inGameNotificationController) _inGameNotificationController->CreateSpeakersRoomToast(nullptr, event.room);
  onSpeakersRoomOwnerEnter.Invoke(event);
}

// ---- Loads

engine::Routine SpeakersRoomController::LoadRoom(Merovint::Utils::ProgressStatePtr state, int32_t roomId) {
  auto request = SpeakersFreshState<Network::SpeakersRoomGetResponse>();
  // Taken before the wait, because reading _life afterwards would already touch a controller that
  // may be gone.
  std::weak_ptr<char> alive = _life;
  co_await _netService->LoadRoom(request, roomId);
  // When the controller has gone, the routine ends without settling the caller's state.
  if (alive.expired()) co_return;
  // A successful answer without a room counts as an error too. The room data is replaced only on
  // full success, so a failed load leaves the current room as it was.
  if (!request->isFailed() && request->result() && request->result()->room) {
    _roomState->SetRoomData(request->result()->room);
    state->Complete();
    co_return;
  }
  Logg::LogError("Get speaker room error: " + request->error());
  state->OnCancelled();
}

// Not a coroutine itself: the check and the reading of the room id happen at the call, and
// LoadRoom's routine is handed back to be run.
engine::Routine SpeakersRoomController::ReloadRoom(Merovint::Utils::ProgressStatePtr state) {
  if (!_roomState->activeRoom()) {
    Logg::LogError("_roomState.activeRoom == null");
    state->OnCancelled();
    // The caller still needs a routine to wait on, so it gets one that ends at once.
    return []() -> engine::Routine { co_return; }();
  }
  return LoadRoom(std::move(state), _roomState->activeRoom()->roomId);
}

engine::Routine SpeakersRoomController::GetRoomList(Merovint::Utils::ProgressStatePtr state) {
  // Numbers the loads so that only the newest may write the list. If load 5 starts while load 4 is
  // waiting, 4 finds 5 in the counter and cancels, whichever answer comes first.
  const uint64_t load = ++_roomListLoad;
  auto request = SpeakersFreshState<Network::SpeakersRoomsListResponse>();
  std::weak_ptr<char> alive = _life;
  co_await _netService->GetRoomList(request);
  if (alive.expired()) co_return;
  if (load != _roomListLoad) {
    // A later load (or the end of the session) took this one's place.
    state->OnCancelled();
    co_return;
  }
  if (!request->isFailed() && request->result()) {
    // The list is replaced only on success, so after a failed load the earlier rooms remain.
    _roomList = request->result()->rooms;
    state->Complete();
    co_return;
  }
  Logg::LogError("Get speaker room list error: " + request->error());
  state->OnCancelled();
}

// Completes only when the server's answer says success, not merely when the request went through.
// After the wait it uses the request, the state and shared services but no member of the
// controller, so it has no life check; one is needed if that changes.
engine::Routine SpeakersRoomController::ChatSend(Merovint::Utils::ProgressStatePtr state, SendChatParameters parameters) {
  auto request = SpeakersFreshState<Network::SpeakersRoomChatSendResponse>();
  co_await _netService->ChatSend(request, parameters);
  const auto& answer = request->result();
  if (!request->isFailed() && answer && answer->success) {
    state->Complete();
    co_return;
  }
  // The player hears of a line that did not go: the server's own reason when it gave one.
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  // This branch needs a refusal with text, which is shown to the player as it came. A lost request
  // or a refusal without a reason falls through to the general toast.
  if (answer && !answer->success && !answer->error.empty()) {
    Logg::LogError("Failed to send speakers room chat message - " + answer->error);
    Statistic::Send("messageErrSend", "speakers_chat_room", answer->error);
    if (ui) ui->ShowErrorNotification(answer->error);
    state->OnFailed(answer->error);
    co_return;
  }
  Logg::LogError("Failed to send speakers room chat message - " + request->error());
  Statistic::Send("messageErrSend", "speakers_chat_room", "");
  if (ui) ui->ShowToastDialog(LocalizationData::instance().GetString("text_popup_chat_error", "Message could not be sent"));
  // The state gets a non-empty reason in any case: a refusal without text on a request that did
  // not fail becomes "refused".
  state->OnFailed(request->error().empty() ? std::string("refused") : request->error());
}

engine::Routine SpeakersRoomController::SetFavorite(Merovint::Utils::ProgressStatePtr state) {
  // The routine keeps to the room taken here, so an answer that comes after a change of room
  // cannot alter the new room's mark.
  auto room = _roomState->activeRoom();
  if (!room) {
    state->OnCancelled();
    co_return;
  }
  const bool favorite = !room->isFavorite;
  // The mark changes before the server answers. If the player presses on and then off, a refusal
  // of the first press finds the mark off instead of on and leaves it alone.
  room->SetFavorite(favorite);
  auto request = SpeakersFreshState<Network::SpeakersRoomSetFavoriteResponse>();
  co_await _netService->SetFavorite(request, room->roomId, favorite);
  if (request->isFailed()) {
    // The mark shows what the server holds: a refused change is taken back, unless changed again since.
    if (room->isFavorite == favorite) room->SetFavorite(!favorite);
    state->OnFailed(request->error());
    co_return;
  }
  state->Complete();
}

// ---- Actions

void SpeakersRoomController::SetSpeaker(uint64_t userId, int32_t slotPosition) {
  SpeakersFireAndForget<Network::SpeakersRoomSetSpeakerResponse>(
      [&](auto s) { return _netService->SetSpeaker(std::move(s), userId, slotPosition); });
}

// Only a failure is reported back. A new admin message reaches the state through
// OnUpdateAdminMessage, not from here.
void SpeakersRoomController::SetAdminMessage(const std::string& text, std::function<void(const std::string&)> onFailed) {
  // The controller, the life token and the text are passed as arguments rather than captured: the
  // lambda is a temporary, and a resumed coroutine could not read its captures, while its
  // parameters live on in the frame. The other routines started in this class follow the same
  // pattern.
  CoroutinesHost::StartCoroutine([](SpeakersRoomController* self, std::weak_ptr<char> alive, std::string text,
                                    std::function<void(const std::string&)> onFailed) -> engine::Routine {
    auto request = SpeakersFreshState<Network::SpeakersRoomSetAdminMessageResponse>();
    co_await self->_netService->SetAdminMessage(request, std::move(text));
    if (alive.expired() || !request->isFailed()) co_return;
    Logg::LogError("[SpeakersRoomController] The admin message was not taken: " + request->error());
    if (onFailed) onFailed(request->error());
  }(this, _life, text, std::move(onFailed)));
}

void SpeakersRoomController::KickFromRoom(uint64_t userId) {
  SpeakersFireAndForget<Network::SpeakersRoomKickResponse>([&](auto s) { return _netService->KickFormRoom(std::move(s), userId); });
}

void SpeakersRoomController::KickFromRoomWithBan(uint64_t userId) {
  SpeakersFireAndForget<Network::SpeakersRoomKickBanResponse>(
      [&](auto s) { return _netService->KickFromWithBanRoom(std::move(s), userId); });
}

// The slot is copied into the routine, so the caller may change or drop its own. The callback gets
// no reason, and a success is not reported at all.
void SpeakersRoomController::UpdateSlot(const Config::VoiceSlot& slot, std::function<void()> onFailed) {
  CoroutinesHost::StartCoroutine([](SpeakersRoomController* self, std::weak_ptr<char> alive, Config::VoiceSlot slot,
                                    std::function<void()> onFailed) -> engine::Routine {
    auto request = SpeakersFreshState<Network::SpeakersRoomUpdateSlotResponse>();
    co_await self->_netService->UpdateSlot(request, slot);
    if (!alive.expired() && request->isFailed() && onFailed) onFailed();
  }(this, _life, slot, std::move(onFailed)));
}

// A chat line is named by its text and author, the same pair that OnDeleteMessage passes to the
// state. This method only sends the request and does not take the line out of the state.
engine::Routine SpeakersRoomController::DeleteRoomChatMessage(Merovint::Utils::ProgressStatePtr state, std::string msg, uint64_t userId) {
  auto request = SpeakersFreshState<Network::SpeakersRoomDeleteMessageResponse>();
  co_await _netService->DeleteRoomMessage(request, std::move(msg), userId);
  if (request->isFailed()) {
    Logg::LogError("Delete speakers room chat message error: " + request->error());
    state->OnFailed(request->error());
    co_return;
  }
  state->Complete();
}

// Calls one of the two callbacks, or neither if the controller is gone by then.
void SpeakersRoomController::AddIcon(Network::FileVorl data,
                                     std::function<void(const Network::SpeakersRoomAddIconResponse&)> onComplete,
                                     std::function<void(const std::string&)> onFailed) {
  CoroutinesHost::StartCoroutine([](SpeakersRoomController* self, std::weak_ptr<char> alive, Network::FileVorl data,
                                    std::function<void(const Network::SpeakersRoomAddIconResponse&)> onComplete,
                                    std::function<void(const std::string&)> onFailed) -> engine::Routine {
    auto request = SpeakersFreshState<Network::SpeakersRoomAddIconResponse>();
    co_await self->_netService->AddIcon(request, std::move(data));
    if (alive.expired()) co_return;
    // An answer can be missing without the request having failed; the callback then hears "no
    // answer" instead of an empty error.
    if (request->isFailed() || !request->result()) {
      if (onFailed) onFailed(request->isFailed() ? request->error() : std::string("no answer"));
      co_return;
    }
    if (onComplete) onComplete(*request->result());
  }(this, _life, std::move(data), std::move(onComplete), std::move(onFailed)));
}

// Lets one edit run at a time. A call made meanwhile is dropped with a warning and neither of its
// callbacks runs, so a caller must not wait for one.
void SpeakersRoomController::CreateEditRoom(CreateEditSpeakersRoomData data,
                                            std::function<void(const Network::SpeakersRoomEditResponse&)> onComplete,
                                            std::function<void(const std::string&)> onFailed) {
  if (_editingRoom) {
    Logg::LogWarning("[SpeakersRoomController] A room edit is on its way; this one is dropped");
    return;
  }
  _editingRoom = true;
  CoroutinesHost::StartCoroutine([](SpeakersRoomController* self, std::weak_ptr<char> alive, CreateEditSpeakersRoomData data,
                                    std::function<void(const Network::SpeakersRoomEditResponse&)> onComplete,
                                    std::function<void(const std::string&)> onFailed) -> engine::Routine {
    auto request = SpeakersFreshState<Network::SpeakersRoomEditResponse>();
    co_await self->_netService->EditRoom(request, data);
    if (alive.expired()) co_return;
    // Released before the callbacks, so that a callback may start the next edit at once, for
    // instance a retry after a failure. Released after them, that edit would be dropped.
    self->_editingRoom = false;
    if (request->isFailed() || !request->result()) {
      if (onFailed) onFailed(request->isFailed() ? request->error() : std::string("no answer"));
      co_return;
    }
    if (onComplete) onComplete(*request->result());
  }(this, _life, std::move(data), std::move(onComplete), std::move(onFailed)));
}

// Completing means the step is over, not that a dialog was shown: the state also completes without
// player stats, after a failed fetch, or when the dialog type is not found.
engine::Routine SpeakersRoomController::InviteFriend(Merovint::Utils::ProgressStatePtr state) {
  if (!_playerStats) {
    state->Complete();
    co_return;
  }
  std::weak_ptr<char> alive = _life;
  auto fetch = std::make_shared<Merovint::Utils::ProgressState>();
  co_await _playerStats->contacts().GetOnlineContacts(fetch, true, static_cast<int32_t>(RoomPlayTypeEnum::bottleRoom));
  if (alive.expired()) co_return;
  auto* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr;
  const UI::UiTypePtr dialog = UI::UiTypes::FindByName("JoinFriendDialog");
  if (!fetch->isFailed() && manager && dialog) {
    FriendListDialogData data;
    data.friendListType = FriendListType::InviteToSpeakerRoom;
    data.players = _playerStats->contacts().profilesOnline;
    // The dialog keeps this callback after the routine has ended, so each press checks anew that
    // the controller is still there.
    data.onUserPressed = [this, alive](const ShortProfile& profile) {
      if (!alive.expired()) OnInviteFriendUserPressed(profile);
    };
    manager->ShowDialogOnce(dialog, std::any(std::move(data)));
  }
  state->Complete();
}

void SpeakersRoomController::OnInviteFriendUserPressed(const ShortProfile& profile) {
  const uint64_t userId = profile.userId;
  SpeakersFireAndForget<Network::SpeakersRoomInviteResponse>([&](auto s) { return _netService->RoomInvite(std::move(s), userId); });
}

// Anything short of an answer marked as success cancels the state, be it a failed request, an
// empty answer or a refusal.
engine::Routine SpeakersRoomController::ExitRoomAsync(Merovint::Utils::ProgressStatePtr state) {
  auto request = SpeakersFreshState<Network::SpeakersRoomExitRoomResponse>();
  co_await _netService->ExitRoom(request);
  if (!request->isFailed() && request->result() && request->result()->success)
    state->Complete();
  else
    state->OnCancelled();
}

// Only tells the server. The local room and the screen stay as they are; ExitRoom is the call that
// handles all three.
void SpeakersRoomController::ExitRoomRequest(std::function<void()> onCompleted, std::function<void(const std::string&)> onFailed) {
  CoroutinesHost::StartCoroutine([](SpeakersRoomController* self, std::weak_ptr<char> alive, std::function<void()> onCompleted,
                                    std::function<void(const std::string&)> onFailed) -> engine::Routine {
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    co_await self->ExitRoomAsync(state);
    if (alive.expired()) co_return;
    if (!state->isFailed()) {
      if (onCompleted) onCompleted();
    } else if (onFailed) {
      onFailed(state->error());
    }
  }(this, _life, std::move(onCompleted), std::move(onFailed)));
}

// The place is recorded at each call, before the outcome is known. It later goes on to the
// selection screen as its parameter.
void SpeakersRoomController::SearchSpeakersRoom(const std::string& placeFrom, std::function<void()> onCompleted) {
  searches.push_back(placeFrom);
  CoroutinesHost::StartCoroutine([](SpeakersRoomController* self, std::weak_ptr<char> alive, std::string placeFrom,
                                    std::function<void()> onCompleted) -> engine::Routine {
    auto request = SpeakersFreshState<Network::SpeakersRoomSearchResponse>();
    co_await self->_netService->SearchSpeakersRoom(request);
    if (alive.expired()) co_return;
    if (request->isFailed()) {
      // A failed search is only logged: onCompleted is not called and no screen opens.
      self->OnSpeakersRoomSearchFailed(request->error());
      co_return;
    }
    // An empty answer is treated like one that found no room, so the player still gets a screen.
    const int32_t roomId = request->result() ? request->result()->roomId : 0;
    // Runs before the next screen opens, so whatever the caller closes or resets here is done by
    // then.
    if (onCompleted) onCompleted();
    self->OnSpeakersRoomSearchComplete(roomId, placeFrom);
  }(this, _life, placeFrom, std::move(onCompleted)));
}

void SpeakersRoomController::OnSpeakersRoomSearchFailed(const std::string& error) { Logg::LogError(error); }

// Picks one of three screens. An answer of 42 opens room 42 directly; 0 leads to the voice lobby
// where that is home, and otherwise to the room selection. The place the search came from reaches
// only the selection screen.
void SpeakersRoomController::OnSpeakersRoomSearchComplete(int32_t roomId, const std::string& placeFrom) {
  if (roomId != 0) {
    SpeakersOpenScreen("SpeakersRoomScreen", std::any(SpeakersRoomIdData{roomId, ""}));
    return;
  }
  if (SpeakersVoiceLobbyIsHome(_voiceGameController)) {
    SpeakersOpenScreen("VoiceGameLobbyScreen", {});
    return;
  }
  SpeakersOpenScreen("SpeakersRoomSelectionScreen", std::any(placeFrom));
}

void SpeakersRoomController::ExitRoom() {
  // Guards against a second exit: with no active room, neither the screen nor the server is
  // bothered.
  if (!_roomState->activeRoom()) return;
  // Without a name source the name is empty, which counts as being on another screen and so leads
  // to the change.
  const std::string current = currentScreenName ? currentScreenName() : std::string();
  if (current != "SpeakersRoomScreen") ForceChangeScreen();
  // The state's room exit stops the popups' watch.
  _roomState->ExitActiveRoom();
  ExitRoomRequest(nullptr, nullptr);
}

// Whoever starts the watch need not end it, since BindState ties StopRoomWatch to the room's exit.
void SpeakersRoomController::StartRoomWatch() {
  if (_popupsController) _popupsController->StartSpeakersRoomWatch();
}

void SpeakersRoomController::StopRoomWatch() {
  if (_popupsController) _popupsController->StopSpeakersRoomWatch();
}

// The parameter is turned into a std::string on purpose: std::any keeps the exact type it is
// given, and a screen that reads a std::string would not find it in a stored character pointer.
void SpeakersRoomController::ForceChangeScreen() {
  if (SpeakersVoiceLobbyIsHome(_voiceGameController))
    SpeakersOpenScreen("VoiceGameLobbyScreen", std::any(std::string(fromSpeakersRoom)));
  else
    SpeakersOpenScreen("SpeakersRoomSelectionScreen", std::any(std::string(fromSpeakersRoom)));
}

}  // namespace Vorl
