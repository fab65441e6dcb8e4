#pragma once
// The real-time voice channel of a voice room as the rooms use it: joining with the room's
// channel name and token, the own role and microphone, the room's sound, muting another player,
// the microphone permission, and who speaks how loud. The rooms work without one: each voice
// step is skipped then.

#include <cstdint>
#include <string>
#include <vector>

#include "data/player/IMicrophonePermission.h"
#include "engine/loop/Signal.h"

namespace Vorl::VoiceRooms {

struct VoiceConnectionInfo {
  std::string token;
  std::string channelName;
};

// A player's voice id is the low 32 bits of the user id; volume 0 is silence.
struct SpeakingPlayerInfo {
  uint32_t playerId = 0;
  uint32_t volume = 0;
};

inline uint32_t VoiceIdOf(uint64_t userId) { return static_cast<uint32_t>(userId & 0xffffffffu); }

enum class UserRoleType { Broadcaster = 1, Audience = 2 };

// The integer results are the channel's status codes; callers ignore them.
class IVoiceConnection {
 public:
  virtual ~IVoiceConnection() = default;
  virtual int Connect(const VoiceConnectionInfo& info) = 0;
  virtual int Disconnect() = 0;
  virtual bool IsConnected() = 0;
  // Neither joined nor joining: a join on its way still completes unless the channel is left.
  virtual bool IsDisconnected() { return !IsConnected(); }
  virtual int SetMuteRemoteUser(uint32_t uid, bool isMuted) = 0;
  // Raised once joined.
  engine::Signal<> onConnected;
};

class IVoicePlayerSetting {
 public:
  virtual ~IVoicePlayerSetting() = default;
  // The own microphone.
  virtual int Mute(bool isMuted) = 0;
  virtual int SoundEnabled(bool value) = 0;
  virtual void SetRole(UserRoleType role) = 0;
  virtual int GetDeviceVolume() = 0;
};

class IVoicePlayerState {
 public:
  virtual ~IVoicePlayerState() = default;
  engine::Signal<const std::vector<SpeakingPlayerInfo>&> onSpeakingVolume;
};

class IVoiceRoom : public IVoiceConnection, public IMicrophonePermission, public IVoicePlayerSetting, public IVoicePlayerState {
 public:
  virtual void SetupDependencies(IMicrophonePermission* microphonePermission) = 0;
  virtual void Initialize() = 0;
  virtual void Dispose() = 0;
};

}  // namespace Vorl::VoiceRooms
