#pragma once
// The voice room over the device's voice channel: joins answer a frame later, the speaking lists
// the channel reports reach the room's listeners, and the microphone permission is asked through
// the provider it was given (without one the permission counts as missing and asking answers no).

#include <cstdint>

#include "data/player/IVoiceRoom.h"

namespace Vorl {
class PlayerStats;
}  // namespace Vorl

namespace Vorl::VoiceRooms {

class VoiceChannelRoom : public IVoiceRoom {
 public:
  ~VoiceChannelRoom() override;

  void SetupDependencies(IMicrophonePermission* microphonePermission) override { _permission = microphonePermission; }
  // The signed-in player joins under his own id, so the channel knows his own entry.
  void SetupDependencies(IMicrophonePermission* microphonePermission, PlayerStats* playerStats) {
    _permission = microphonePermission;
    _playerStats = playerStats;
  }
  IMicrophonePermission* microphonePermission() const { return _permission; }
  PlayerStats* playerStats() const { return _playerStats; }
  void Initialize() override;
  void Dispose() override;

  int Connect(const VoiceConnectionInfo& info) override;
  int Disconnect() override;
  bool IsConnected() override;
  bool IsDisconnected() override;
  int SetMuteRemoteUser(uint32_t uid, bool isMuted) override;

  void RequestPermission(std::function<void(bool)> callback) override;
  bool HasUserPermission() override;

  int Mute(bool isMuted) override;
  int SoundEnabled(bool value) override;
  void SetRole(UserRoleType role) override;
  int GetDeviceVolume() override;

  UserRoleType role() const { return _role; }
  // Whether the own microphone is muted, by the own choice or because the role only listens.
  bool micMuted() const { return _micMuted; }
  bool IsRemoteUserMuted(uint32_t uid) const;

  // The own user id sent with a join: the signed-in player's, 0 before one is.
  uint64_t ownUserId() const;

 private:
  void ApplyMicrophone();
  IMicrophonePermission* _permission = nullptr;
  PlayerStats* _playerStats = nullptr;
  UserRoleType _role = UserRoleType::Audience;
  bool _micMuted = false;
  std::vector<uint32_t> _mutedRemote;
  int _stateToken = 0;
  int _speakingToken = 0;
};

}  // namespace Vorl::VoiceRooms
