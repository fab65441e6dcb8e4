/*
 * Serves the voice room interface from the one platform voice channel of the process. Initialize
 * subscribes to the channel and passes its events on, and Dispose ends that. Connection state is
 * read from the channel each time, while role and own mute are kept here and joined into one
 * microphone switch by ApplyMicrophone.
 */
#include "games/voice_rooms/VoiceChannelRoom.h"

#include <algorithm>

#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "platform/VoiceChannel.h"

namespace Vorl::VoiceRooms {

// The channel outlives this object and its listeners hold `this`, so they have to be removed here.
VoiceChannelRoom::~VoiceChannelRoom() { Dispose(); }

void VoiceChannelRoom::Initialize() {
  // Drops earlier subscriptions, so a second Initialize does not deliver events twice.
  Dispose();
  auto& channel = platform::VoiceChannel::instance();
  _stateToken = channel.onStateChanged.AddListener([this](platform::VoiceChannelState state) {
    if (state == platform::VoiceChannelState::Connected) onConnected.Invoke();
  });
  _speakingToken = channel.onSpeaking.AddListener([this](std::vector<platform::VoiceSpeaker> speakers) {
    std::vector<SpeakingPlayerInfo> list;
    list.reserve(speakers.size());
    for (const auto& s : speakers) list.push_back({s.playerId, s.volume});
    onSpeakingVolume.Invoke(list);
  });
}

void VoiceChannelRoom::Dispose() {
  auto& channel = platform::VoiceChannel::instance();
  if (_stateToken != 0) channel.onStateChanged.RemoveListener(_stateToken);
  if (_speakingToken != 0) channel.onSpeaking.RemoveListener(_speakingToken);
  // A token of 0 means not subscribed, which lets Dispose run repeatedly.
  _stateToken = _speakingToken = 0;
}

int VoiceChannelRoom::Connect(const VoiceConnectionInfo& info) {
  _mutedRemote.clear();
  platform::VoiceChannel::instance().Join(info.channelName, info.token, ownUserId());
  // Says only that the join was requested; onConnected tells when it is complete.
  return 0;
}

int VoiceChannelRoom::Disconnect() {
  _mutedRemote.clear();
  platform::VoiceChannel::instance().Leave();
  return 0;
}

bool VoiceChannelRoom::IsConnected() {
  return platform::VoiceChannel::instance().state() == platform::VoiceChannelState::Connected;
}

bool VoiceChannelRoom::IsDisconnected() {
  return platform::VoiceChannel::instance().state() == platform::VoiceChannelState::Disconnected;
}

uint64_t VoiceChannelRoom::ownUserId() const {
  return _playerStats && _playerStats->sharedProfile() ? _playerStats->profile().userId : 0;
}

int VoiceChannelRoom::SetMuteRemoteUser(uint32_t uid, bool isMuted) {
  auto at = std::find(_mutedRemote.begin(), _mutedRemote.end(), uid);
  // Each uid is kept at most once, so a single erase is enough to unmute.
  if (isMuted && at == _mutedRemote.end()) _mutedRemote.push_back(uid);
  if (!isMuted && at != _mutedRemote.end()) _mutedRemote.erase(at);
  return 0;
}

bool VoiceChannelRoom::IsRemoteUserMuted(uint32_t uid) const {
  return std::find(_mutedRemote.begin(), _mutedRemote.end(), uid) != _mutedRemote.end();
}

void VoiceChannelRoom::RequestPermission(std::function<void(bool)> callback) {
  if (_permission) {
    _permission->RequestPermission(std::move(callback));
    return;
  }
  // Without a provider the answer is given at once, inside this call, so a caller's wait ends.
  if (callback) callback(false);
}

bool VoiceChannelRoom::HasUserPermission() { return _permission && _permission->HasUserPermission(); }

int VoiceChannelRoom::Mute(bool isMuted) {
  // Remembered while listening too: Mute(false) as Audience keeps the microphone off, and a later
  // SetRole(Broadcaster) turns it on.
  _micMuted = isMuted;
  ApplyMicrophone();
  return 0;
}

int VoiceChannelRoom::SoundEnabled(bool value) {
  platform::VoiceChannel::instance().SetSoundEnabled(value);
  return 0;
}

void VoiceChannelRoom::SetRole(UserRoleType role) {
  _role = role;
  ApplyMicrophone();
}

void VoiceChannelRoom::ApplyMicrophone() {
  // A listener sends nothing, whatever the own switch says.
  platform::VoiceChannel::instance().SetMicEnabled(_role == UserRoleType::Broadcaster && !_micMuted);
}

// Reports the microphone switch as full or nothing, not a measured level.
int VoiceChannelRoom::GetDeviceVolume() { return platform::VoiceChannel::instance().micEnabled() ? 100 : 0; }

}  // namespace Vorl::VoiceRooms
