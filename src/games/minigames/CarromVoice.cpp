/*
 * Connects a carrom match to a voice room and adds up how long each player speaks.
 * CarromVoiceManager passes the room's events on to its own listeners, joins only with a channel
 * set and permission granted, and leaves only a connection it asked for. VoiceStatHandler listens
 * to a manager's volume reports and turns them into seconds per user. SetChannelInfo has to come
 * before ConnectToChannel, and again after DisconnectFromChannel, which forgets the channel.
 */
#include "games/minigames/CarromVoice.h"

#include <string>

#include "core/utils/common/SystemInfoEx.h"
#include "core/utils/log/Logg.h"
#include "engine/loop/Time.h"

namespace Vorl::MiniGames {

// ---- Manager

CarromVoiceManager::CarromVoiceManager(VoiceRooms::IVoiceRoom* voiceRoom, std::function<bool()> profileLoaded)
    : _voiceRoom(voiceRoom), _profileLoaded(std::move(profileLoaded)) {
  if (!_voiceRoom) return;
  _speakingToken = _voiceRoom->onSpeakingVolume.AddListener(
      [this](const std::vector<VoiceRooms::SpeakingPlayerInfo>& values) { OnUsersSpeak(values); });
  _connectedToken = _voiceRoom->onConnected.AddListener([this] { OnConnected(); });
}

CarromVoiceManager::~CarromVoiceManager() {
  // The listeners capture this, so they have to be removed before the manager goes. The room must
  // still be alive at this point.
  if (!_voiceRoom) return;
  _voiceRoom->onSpeakingVolume.RemoveListener(_speakingToken);
  _voiceRoom->onConnected.RemoveListener(_connectedToken);
}

void CarromVoiceManager::SetChannelInfo(std::optional<VoiceRooms::VoiceConnectionInfo> voiceConnectionInfo) {
  _voiceChannelInfo = std::move(voiceConnectionInfo);
}

void CarromVoiceManager::ConnectToChannel() {
  if (!_voiceRoom || !_voiceChannelInfo) return;
  if (!HasUserPermission()) {
    Logg::LogWarning("[CarromVoiceManager] Unable to connect to channel. No user permission!");
    return;
  }
  // Returns before _joined is set, so DisconnectFromChannel will not close a connection that was
  // already up.
  if (_voiceRoom->IsConnected()) return;
  CheckVoiceSettings();
  _joined = true;
  (void)_voiceRoom->Connect(*_voiceChannelInfo);
}

void CarromVoiceManager::CheckVoiceSettings() {
  // The speaking role is asked for only on an allowed system and with the profile loaded; without
  // a profile check it counts as loaded. The room is not tested here, as ConnectToChannel has done
  // so.
  if (!Utils::SystemInfoEx::isAllowedOperatingSystem()) return;
  if (_profileLoaded && !_profileLoaded()) return;
  _voiceRoom->SetRole(VoiceRooms::UserRoleType::Broadcaster);
}

void CarromVoiceManager::DisconnectFromChannel() {
  // _joined tells that this manager asked for the connection, IsConnected that it is up; both must
  // hold.
  if (_voiceRoom && _joined && _voiceRoom->IsConnected()) (void)_voiceRoom->Disconnect();
  _joined = false;
  _voiceChannelInfo.reset();
}

bool CarromVoiceManager::HasUserPermission() { return _voiceRoom && _voiceRoom->HasUserPermission(); }

void CarromVoiceManager::TryRequestPermissions() {
  if (!_voiceRoom || HasUserPermission()) return;
  // The answer may come after the manager is destroyed, so the callback looks at this weak token
  // before it touches this.
  std::weak_ptr<char> life = _life;
  _voiceRoom->RequestPermission([this, life](bool isGranted) {
    if (!life.expired()) OnPermissionUpdate(isGranted);
  });
}

void CarromVoiceManager::OnPermissionUpdate(bool isGranted) {
  Logg::Log(std::string("[CarromVoiceManager] Voice: OnPermissionUpdate isGranted = ") + (isGranted ? "true" : "false"));
  // Listeners hear of a refusal too; only a grant changes the role.
  onPermissionUpdateAction.Invoke(isGranted);
  if (isGranted && _voiceRoom) _voiceRoom->SetRole(VoiceRooms::UserRoleType::Broadcaster);
}

int CarromVoiceManager::SetSoundEnabled(bool isEnabled) { return _voiceRoom ? _voiceRoom->SoundEnabled(isEnabled) : 0; }

void CarromVoiceManager::MutePlayer(uint64_t uid, bool isMuted) {
  if (_voiceRoom) (void)_voiceRoom->SetMuteRemoteUser(VoiceRooms::VoiceIdOf(uid), isMuted);
}

void CarromVoiceManager::SetLocalMicEnabled(bool isEnabled) {
  // The room's call takes the muted state, hence the negation.
  if (_voiceRoom) (void)_voiceRoom->Mute(!isEnabled);
}

// Read from the device volume rather than from a flag kept here.
bool CarromVoiceManager::IsLocalMicEnabled() { return _voiceRoom && _voiceRoom->GetDeviceVolume() > 0; }

void CarromVoiceManager::OnUsersSpeak(const std::vector<VoiceRooms::SpeakingPlayerInfo>& userSpeakValues) {
  onSpeakingVolume.Invoke(userSpeakValues);
}

void CarromVoiceManager::OnConnected() { onConnected.Invoke(); }

// ---- Speaking time

VoiceStatHandler::VoiceStatHandler(IVoiceManager* voiceManager, const std::vector<uint64_t>& userIds) : _voiceManager(voiceManager) {
  // Kept so that Dispose can tell whether the manager still exists before removing the listener
  // from it.
  if (_voiceManager) _voiceManagerAlive = _voiceManager->alive();
  if (_voiceManager)
    _token = _voiceManager->onSpeakingVolume.AddListener(
        [this](const std::vector<VoiceRooms::SpeakingPlayerInfo>& info) { OnSpeakingVolume(info); });
  // Only the users entered here are measured: OnSpeakingVolume skips a report that matches none of
  // them.
  for (uint64_t id : userIds) _playerToVoiceSeconds[id] = 0;
}

VoiceStatHandler::~VoiceStatHandler() { Dispose(); }

// Speech counts once it has ended: a user who spoke for 4 s and is now 3 s into another stretch
// gives 4. An unknown user gives 0.
float VoiceStatHandler::GetTotalSecondsByUser(uint64_t userId) const {
  auto at = _playerToVoiceSeconds.find(userId);
  return at == _playerToVoiceSeconds.end() ? 0.0f : at->second;
}

// Can be called again, as the destructor does, because the null manager skips the removal. The
// totals are cleared, so they have to be read before this.
void VoiceStatHandler::Dispose() {
  if (_voiceManager && !_voiceManagerAlive.expired()) _voiceManager->onSpeakingVolume.RemoveListener(_token);
  _voiceManager = nullptr;
  _token = 0;
  _playerToVoiceSeconds.clear();
  _playerStartsSpeaking.clear();
}

// The reports name a player by the voice id (the user id's low 32 bits).
void VoiceStatHandler::OnSpeakingVolume(const std::vector<VoiceRooms::SpeakingPlayerInfo>& speakingPlayersInfo) {
  const double now = engine::Time::realtimeSinceStartup();
  for (const auto& info : speakingPlayersInfo) {
    // The map is keyed by full user ids, so each is reduced to its voice id for the comparison.
    auto user = _playerToVoiceSeconds.begin();
    while (user != _playerToVoiceSeconds.end() && VoiceRooms::VoiceIdOf(user->first) != info.playerId) ++user;
    if (user == _playerToVoiceSeconds.end()) continue;
    auto open = _playerStartsSpeaking.find(user->first);
    // The first report above zero opens a stretch, further ones leave its start alone, and a zero
    // closes it. Opened at 10.0, still loud at 11.0 and silent at 12.5, it adds 2.5 s.
    if (info.volume > 0 && open == _playerStartsSpeaking.end()) {
      _playerStartsSpeaking[user->first] = now;
    } else if (info.volume == 0 && open != _playerStartsSpeaking.end()) {
      user->second += static_cast<float>(now - open->second);
      _playerStartsSpeaking.erase(open);
    }
  }
}

}  // namespace Vorl::MiniGames
