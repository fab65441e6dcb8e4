#pragma once
// The speakers room the player is in, kept current from the room's pushes: each change is raised
// for the room's screen, and the optional voice channel follows the own player's slot (role and
// microphone), with the microphone permission asked when the own player takes a slot.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Signal.h"
#include "net/records/ChatLineChecks.h"
#include "net/records/GiftPackRecords.h"
#include "net/records/VoiceRoomRecords.h"

namespace Vorl {
class Profile;
}

namespace Vorl::VoiceRooms {

class IVoiceRoom;

class SpeakersRoomState {
 public:
  static constexpr int32_t OWNER_ONLY_SLOT = 1;

  explicit SpeakersRoomState(IVoiceRoom* voiceRoom) : _voiceRoom(voiceRoom) {}

  // The own user id, 0 while the own profile is not loaded.
  std::function<uint64_t()> ownUserId;
  // Whether this device's system may use the voice channel.
  std::function<bool()> voiceAllowed;

  const std::shared_ptr<Config::SpeakersRoom>& activeRoom() const { return _activeRoom; }
  void SetRoomData(std::shared_ptr<Config::SpeakersRoom> room) { _activeRoom = std::move(room); }
  bool isOwner() const;
  bool isRequestPermission() const { return _isRequestPermission; }
  IVoiceRoom* voiceRoom() const { return _voiceRoom; }

  void ExitActiveRoom();
  void TryConnectVoice();
  void TryDisconnectVoice();

  Config::SpeakerPlayer* GetPlayerByUserId(uint64_t userId) const;
  Config::SpeakerPlayer* GetPlayerBySlotId(int32_t slotId) const;
  Config::VoiceSlot* GetSlotDataByPlayer(const Config::SpeakerPlayer& player) const;
  Config::VoiceSlot* GetSlotById(int32_t slotId) const;

  // Push handlers.
  void OnUserEnter(const Config::SpeakerPlayer& user);
  void OnOtherUserExit(uint64_t userId, int32_t slotId);
  void OnChatMessageReceived(const ChatMessageData& message);
  void OnPointUpdate(uint64_t userId, int32_t points);
  void OnUpdateSlot(const Config::VoiceSlot& slot);
  void OnSlotUse(uint64_t userId, int32_t slotId);
  void OnUpdateAdminMessage(const std::string& text);
  void OnGiftReceived(uint64_t senderId, const std::vector<GiftReceiver>& receivers,
                      const std::vector<GiftAnswerMessageData>* adminMessages);
  void OnSpeakersRoomDeleteMessage(uint64_t authorId, const std::string& text);
  void OnFreeGiftDeactivated(uint64_t senderId, uint64_t receiverId);

  // Back to no room, no permission wait and no listeners' state (logout).
  void Reset();

  engine::Signal<const std::shared_ptr<Profile>&> onUserEnter;
  engine::Signal<uint64_t, int32_t, const std::shared_ptr<Profile>&> onOtherUserExit;
  engine::Signal<const ChatMessageData&> onChatMessageReceived;
  engine::Signal<uint64_t, int32_t> onPointUpdate;
  engine::Signal<const Config::VoiceSlot&> onSlotUpdate;
  engine::Signal<const Config::SpeakerPlayer&, int32_t> onSlotUse;
  engine::Signal<const std::string&> onUpdateAdminMessage;
  engine::Signal<uint64_t, const std::vector<GiftReceiver>&, const std::vector<GiftAnswerMessageData>*> onGiftReceived;
  engine::Signal<uint64_t, const std::string&> onDeleteChatMessage;
  engine::Signal<int32_t> onFreeGiftDeactivated;
  engine::Signal<> onRoomExit;

 private:
  uint64_t OwnId() const { return ownUserId ? ownUserId() : 0; }
  void ConnectVoice();
  void CheckVoiceSettingsForSlot(int32_t slotId);
  void CheckVoiceSettingsForUser(uint64_t userId);
  void TryRequestPermission(uint64_t userId);
  void OnPermissionUpdate(uint64_t attempt, bool isGranted);

  IVoiceRoom* _voiceRoom = nullptr;
  std::shared_ptr<Config::SpeakersRoom> _activeRoom;
  bool _isRequestPermission = false;
  // Each permission request has its number; an answer after the room was left is only logged.
  uint64_t _permissionAttempt = 0;
};

}  // namespace Vorl::VoiceRooms
