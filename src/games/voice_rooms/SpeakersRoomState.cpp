/*
 * Keeps the record of the joined room in step with the server's pushes and steers the optional
 * voice channel from it. The push handlers look up players and slots in the shared room record,
 * edit them in place and then raise a signal, so listeners read the state after the change. Slot
 * changes also lead to CheckVoiceSettingsForUser, which acts for the own player alone and turns
 * his slot into a role and a mute. Where the microphone permission is missing,
 * TryRequestPermission asks first and OnPermissionUpdate resumes the same check once it is
 * granted.
 */
#include "games/voice_rooms/SpeakersRoomState.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "data/player/IVoiceRoom.h"
#include "net/records/Profile.h"

namespace Vorl::VoiceRooms {

namespace {
// An entry without a profile reads as id 0, the same value OwnId gives before the own profile is
// loaded. Code comparing the two has to rule out 0 first, or two unknowns would count as the same
// player.
uint64_t SpeakerUserIdOf(const Config::SpeakerPlayer& player) { return player.profile ? player.profile->userId : 0; }
}  // namespace

bool SpeakersRoomState::isOwner() const {
  const uint64_t own = OwnId();
  // Without the test for 0, a room whose ownerId is 0 would belong to a player whose profile is
  // not loaded yet.
  return _activeRoom && own != 0 && _activeRoom->ownerId == own;
}

void SpeakersRoomState::ExitActiveRoom() {
  TryDisconnectVoice();
  // A permission prompt left open never holds the next room's resume back.
  _isRequestPermission = false;
  // The open prompt cannot be withdrawn from here, so its number is made stale instead, and its
  // late answer fails the comparison in OnPermissionUpdate.
  ++_permissionAttempt;
  _activeRoom.reset();
  // Raised last, so a listener already finds activeRoom() empty and no permission wait.
  onRoomExit.Invoke();
}

// The same teardown as ExitActiveRoom, but without raising onRoomExit.
void SpeakersRoomState::Reset() {
  TryDisconnectVoice();
  _isRequestPermission = false;
  ++_permissionAttempt;
  _activeRoom.reset();
}

void SpeakersRoomState::TryConnectVoice() {
  if (!_voiceRoom || _voiceRoom->IsConnected()) return;
  ConnectVoice();
}

void SpeakersRoomState::TryDisconnectVoice() {
  // A join still connecting is left too: it would otherwise complete into a room left already.
  if (_voiceRoom && !_voiceRoom->IsDisconnected()) _voiceRoom->Disconnect();
}

void SpeakersRoomState::ConnectVoice() {
  if (!_voiceRoom) return;
  // The owner's role depends on the slot he holds, and the join below does not wait for his answer
  // to a prompt. Everybody else joins as a listener, and OnSlotUse raises the role once a slot is
  // taken.
  if (isOwner()) {
    if (_voiceRoom->HasUserPermission())
      CheckVoiceSettingsForUser(OwnId());
    else
      TryRequestPermission(OwnId());
  } else {
    _voiceRoom->SetRole(UserRoleType::Audience);
  }
  if (!_activeRoom) return;
  VoiceConnectionInfo info;
  if (_activeRoom->voiceCommunication) {
    info.channelName = _activeRoom->voiceCommunication->channelName;
    info.token = _activeRoom->voiceCommunication->token;
  }
  _voiceRoom->Connect(info);
}

// The pointer leads into the room's own vector, so edits through it change the record, and adding
// or erasing a player makes it invalid.
Config::SpeakerPlayer* SpeakersRoomState::GetPlayerByUserId(uint64_t userId) const {
  if (!_activeRoom) return nullptr;
  for (auto& p : _activeRoom->players)
    if (SpeakerUserIdOf(p) == userId) return &p;
  return nullptr;
}

// Slot 0 stands for no seat, so asking for 0 gives the first unseated player rather than null.
Config::SpeakerPlayer* SpeakersRoomState::GetPlayerBySlotId(int32_t slotId) const {
  if (!_activeRoom) return nullptr;
  for (auto& p : _activeRoom->players)
    if (p.voiceSlot == slotId) return &p;
  return nullptr;
}

Config::VoiceSlot* SpeakersRoomState::GetSlotById(int32_t slotId) const {
  if (!_activeRoom) return nullptr;
  for (auto& s : _activeRoom->slots)
    if (s.slotId == slotId) return &s;
  return nullptr;
}

Config::VoiceSlot* SpeakersRoomState::GetSlotDataByPlayer(const Config::SpeakerPlayer& player) const {
  return GetSlotById(player.voiceSlot);
}

void SpeakersRoomState::OnUserEnter(const Config::SpeakerPlayer& user) {
  if (!_activeRoom || !user.profile) return;
  const uint64_t id = user.profile->userId;
  // A player entering again (another device, a reconnect) replaces the entry it had.
  auto& players = _activeRoom->players;
  auto at = std::find_if(players.begin(), players.end(), [id](const Config::SpeakerPlayer& p) { return SpeakerUserIdOf(p) == id; });
  if (at != players.end())
    *at = user;
  else
    players.push_back(user);
  // The count is taken from the list and not stepped up by one, so a player who enters again is
  // not counted twice: with 3 listed, one re-entering leaves 3.
  _activeRoom->SetUserCount(static_cast<int32_t>(players.size()));
  onUserEnter.Invoke(user.profile);
  // A player who arrives already in the owner's slot is announced as seated too. No earlier slot
  // is known here, so the second argument, which OnSlotUse fills with the previous slot, repeats
  // the present one.
  if (user.voiceSlot == OWNER_ONLY_SLOT) onSlotUse.Invoke(user, OWNER_ONLY_SLOT);
}

void SpeakersRoomState::OnOtherUserExit(uint64_t userId, int32_t slotId) {
  if (!_activeRoom) return;
  auto& players = _activeRoom->players;
  std::shared_ptr<Profile> removed;
  auto at = std::find_if(players.begin(), players.end(), [userId](const Config::SpeakerPlayer& p) { return SpeakerUserIdOf(p) == userId; });
  if (at != players.end()) {
    // The profile is taken over before the erase, which makes the iterator invalid. It stays null
    // for a user who was not listed, and the signal is raised for him all the same.
    removed = at->profile;
    players.erase(at);
  }
  _activeRoom->SetUserCount(static_cast<int32_t>(players.size()));
  onOtherUserExit.Invoke(userId, slotId, removed);
}

void SpeakersRoomState::OnChatMessageReceived(const ChatMessageData& message) {
  if (IsImageLineWithoutPreview(message)) return;
  onChatMessageReceived.Invoke(message);
}

void SpeakersRoomState::OnPointUpdate(uint64_t userId, int32_t points) {
  if (!_activeRoom) return;
  if (Config::SpeakerPlayer* player = GetPlayerByUserId(userId)) {
    // The push carries the new total, so the gain is the difference: 120 held and 150 pushed give
    // 30. A total that is equal or lower, such as a repeated push, gives less than 1 and ends here
    // without raising the signal.
    const int64_t gain = static_cast<int64_t>(points) - player->voicePoint;
    if (gain < 1) {
      Logg::LogWarning("Incorrect point on user " + std::to_string(userId) + "! Skipped.");
      return;
    }
    player->voicePoint = points;
    // The sum is formed in 64 bits and then clamped, so a room at 2147483600 that gains 100 stops
    // at 2147483647 instead of wrapping to a negative number.
    _activeRoom->SetPoint(static_cast<int32_t>(std::clamp<int64_t>(_activeRoom->points + gain, 0, INT32_MAX)));
    auto& top = _activeRoom->top;
    auto entry = std::find_if(top.begin(), top.end(), [userId](const Config::SpeakerPlayer& p) { return SpeakerUserIdOf(p) == userId; });
    // The top list holds its own copies of players, so an entry there grows by the gain from its
    // own number. A player new to the list is copied after his update above and so starts with his
    // full total.
    if (entry != top.end())
      entry->voicePoint = static_cast<int32_t>(std::clamp<int64_t>(entry->voicePoint + gain, 0, INT32_MAX));
    else
      top.push_back(*player);
  }
  onPointUpdate.Invoke(userId, points);
}

void SpeakersRoomState::OnUpdateSlot(const Config::VoiceSlot& slot) {
  if (_activeRoom) {
    if (Config::VoiceSlot* own = GetSlotById(slot.slotId)) {
      own->SetLock(slot.isBlocked);
      own->SetMute(slot.isMuted);
      // Locking a slot unseats its holder, except for the owner's slot, whose holder keeps his
      // seat.
      if (slot.isBlocked && slot.slotId != OWNER_ONLY_SLOT) {
        if (Config::SpeakerPlayer* holder = GetPlayerBySlotId(slot.slotId)) {
          // Cleared before the check below, which reads this field to choose the role.
          holder->voiceSlot = 0;
          // The holder is now nobody's slot: the own player who held it listens from now on.
          CheckVoiceSettingsForUser(SpeakerUserIdOf(*holder));
        }
      }
    }
  }
  // Covers a mute or unmute of the slot the own player still holds. A holder unseated above is no
  // longer found by this lookup.
  CheckVoiceSettingsForSlot(slot.slotId);
  onSlotUpdate.Invoke(slot);
}

void SpeakersRoomState::OnSlotUse(uint64_t userId, int32_t slotId) {
  if (!_activeRoom || _activeRoom->players.empty() || _activeRoom->slots.empty()) return;
  Config::SpeakerPlayer* player = GetPlayerByUserId(userId);
  if (!player) return;
  // Read before the change, since listeners get the slot the player came from: moving from 3 to 5
  // reports 5 in the player and 3 beside it.
  const int32_t previous = player->voiceSlot;
  if (GetSlotById(slotId)) {
    player->voiceSlot = slotId;
    // Only taking a seat needs the microphone, so only this branch may prompt. While the answer is
    // open the role stays as it was. For another user both calls return without effect.
    if (slotId != 0) {
      if (_voiceRoom && _voiceRoom->HasUserPermission())
        CheckVoiceSettingsForUser(userId);
      else
        TryRequestPermission(userId);
    } else {
      CheckVoiceSettingsForUser(userId);
    }
  } else {
    // A slot id the room does not list is treated as leaving the seat.
    player->voiceSlot = 0;
    CheckVoiceSettingsForUser(userId);
  }
  // The pointer may not outlive a handler that changes the list: copy for the listeners.
  const Config::SpeakerPlayer seated = *player;
  onSlotUse.Invoke(seated, previous);
}

void SpeakersRoomState::OnUpdateAdminMessage(const std::string& text) {
  if (_activeRoom) _activeRoom->SetAdminMessage(text);
  onUpdateAdminMessage.Invoke(text);
}

void SpeakersRoomState::OnGiftReceived(uint64_t senderId, const std::vector<GiftReceiver>& receivers,
                                       const std::vector<GiftAnswerMessageData>* adminMessages) {
  onGiftReceived.Invoke(senderId, receivers, adminMessages);
}

void SpeakersRoomState::OnSpeakersRoomDeleteMessage(uint64_t authorId, const std::string& text) {
  if (text.empty() || authorId == 0) return;
  onDeleteChatMessage.Invoke(authorId, text);
}

void SpeakersRoomState::OnFreeGiftDeactivated(uint64_t senderId, uint64_t receiverId) {
  if (!_activeRoom) return;
  // A sender of 0 skips this test and the gift ends for the receiver whoever sent it. With a
  // sender given, only gifts sent by the own player are handled.
  if (senderId != 0) {
    const uint64_t own = OwnId();
    if (own == 0 || senderId != own) return;
  }
  Config::SpeakerPlayer* player = GetPlayerByUserId(receiverId);
  if (!player) return;
  player->DeactivateFreeGift();
  // The gift is cleared in either case, but the signal names a slot and so is raised only for a
  // receiver seated on a listed one.
  if (GetSlotById(player->voiceSlot)) onFreeGiftDeactivated.Invoke(player->voiceSlot);
}

void SpeakersRoomState::CheckVoiceSettingsForSlot(int32_t slotId) {
  if (!_voiceRoom) return;
  if (Config::SpeakerPlayer* holder = GetPlayerBySlotId(slotId)) {
    const uint64_t id = SpeakerUserIdOf(*holder);
    if (id != 0 && id == OwnId()) CheckVoiceSettingsForUser(id);
  }
}

// Turns the own player's slot into channel settings: on slot 4 with its mute set he becomes a
// Broadcaster with Mute(true), and on slot 0 he becomes Audience with the last mute left as it
// was. An unset voiceAllowed counts as allowed.
void SpeakersRoomState::CheckVoiceSettingsForUser(uint64_t userId) {
  if (!_voiceRoom) return;
  if (voiceAllowed && !voiceAllowed()) return;
  const uint64_t own = OwnId();
  if (own == 0 || userId != own) return;
  Config::SpeakerPlayer* self = GetPlayerByUserId(own);
  if (!self) return;
  if (self->voiceSlot != 0) {
    // A held slot missing from the room's list counts as an open, unmuted one.
    const Config::VoiceSlot* slot = GetSlotDataByPlayer(*self);
    _voiceRoom->SetRole(UserRoleType::Broadcaster);
    _voiceRoom->Mute(slot && slot->isMuted);
  } else {
    _voiceRoom->SetRole(UserRoleType::Audience);
  }
}

void SpeakersRoomState::TryRequestPermission(uint64_t userId) {
  if (!_voiceRoom) return;
  const uint64_t own = OwnId();
  if (own == 0 || userId != own || _voiceRoom->HasUserPermission()) return;
  // One prompt at a time.
  if (_isRequestPermission) return;
  // Set before the request, because the answer may come inside the call, as it does from
  // VoiceChannelRoom without a provider. Set afterwards, the flag would stay up and block later
  // prompts.
  _isRequestPermission = true;
  const uint64_t attempt = ++_permissionAttempt;
  _voiceRoom->RequestPermission([this, attempt](bool isGranted) { OnPermissionUpdate(attempt, isGranted); });
}

void SpeakersRoomState::OnPermissionUpdate(uint64_t attempt, bool isGranted) {
  Logg::Log(std::string("[SpeakersRoomScreen] OnPermissionUpdate isGranted=") + (isGranted ? "true" : "false"));
  // If prompt 1 is open when the room is left, the counter moves to 2 and the answer carrying 1
  // stops here. It must not clear the flag either, which may by then belong to a newer prompt.
  if (attempt != _permissionAttempt) return;
  _isRequestPermission = false;
  // The slot is read now and not when the prompt opened, so a player who left his seat meanwhile
  // becomes a listener. A refusal leaves the role unchanged.
  if (isGranted && OwnId() != 0) CheckVoiceSettingsForUser(OwnId());
}

}  // namespace Vorl::VoiceRooms
