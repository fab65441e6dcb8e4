#pragma once
// The voice channel of a carrom match between its two players. The match screens reach it only
// through `IVoiceManager`; `CarromVoiceManager` sits on the app's voice room (the one the
// speakers room uses), and `VoiceStatHandler` adds up how long each player spoke. Without a voice
// room no manager is made, and every user treats a missing manager as voice unavailable.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/player/IVoiceRoom.h"
#include "engine/loop/Signal.h"

namespace Vorl::MiniGames {

class IVoiceManager {
 public:
  virtual ~IVoiceManager() = default;
  // The answer to a permission request: whether the microphone may be used.
  engine::Signal<bool> onPermissionUpdateAction;
  engine::Signal<const std::vector<VoiceRooms::SpeakingPlayerInfo>&> onSpeakingVolume;
  engine::Signal<> onConnected;

  // A channel is known for the match.
  virtual bool IsEnabled() const = 0;
  virtual void SetChannelInfo(std::optional<VoiceRooms::VoiceConnectionInfo> voiceConnectionInfo) = 0;
  virtual void ConnectToChannel() = 0;
  virtual void DisconnectFromChannel() = 0;
  virtual bool HasUserPermission() = 0;
  virtual void TryRequestPermissions() = 0;
  // The voice room's status code of switching the received sound.
  virtual int SetSoundEnabled(bool isEnabled) = 0;
  virtual void MutePlayer(uint64_t uid, bool isMuted) = 0;
  virtual void SetLocalMicEnabled(bool isEnabled) = 0;
  virtual bool IsLocalMicEnabled() = 0;

  // Expires with the manager: a holder that may outlive it checks this before it unsubscribes.
  std::weak_ptr<char> alive() const { return _alive; }

 private:
  std::shared_ptr<char> _alive = std::make_shared<char>(0);
};

class CarromVoiceManager : public IVoiceManager {
 public:
  // `profileLoaded`: whether the signed-in player's profile is there (a speaker needs one).
  CarromVoiceManager(VoiceRooms::IVoiceRoom* voiceRoom, std::function<bool()> profileLoaded);
  ~CarromVoiceManager() override;
  CarromVoiceManager(const CarromVoiceManager&) = delete;
  CarromVoiceManager& operator=(const CarromVoiceManager&) = delete;

  bool IsEnabled() const override { return _voiceChannelInfo.has_value(); }
  void SetChannelInfo(std::optional<VoiceRooms::VoiceConnectionInfo> voiceConnectionInfo) override;
  // Joins the match's channel once the microphone may be used and the room is not joined yet.
  void ConnectToChannel() override;
  // Leaves the channel this manager joined and forgets the match's channel. A channel someone
  // else joined on the shared room (a speakers room) is not left.
  void DisconnectFromChannel() override;
  bool HasUserPermission() override;
  void TryRequestPermissions() override;
  int SetSoundEnabled(bool isEnabled) override;
  void MutePlayer(uint64_t uid, bool isMuted) override;
  void SetLocalMicEnabled(bool isEnabled) override;
  bool IsLocalMicEnabled() override;

 private:
  void CheckVoiceSettings();
  void OnPermissionUpdate(bool isGranted);
  void OnUsersSpeak(const std::vector<VoiceRooms::SpeakingPlayerInfo>& userSpeakValues);
  void OnConnected();

  VoiceRooms::IVoiceRoom* _voiceRoom = nullptr;
  std::function<bool()> _profileLoaded;
  std::optional<VoiceRooms::VoiceConnectionInfo> _voiceChannelInfo;
  bool _joined = false;
  int _speakingToken = 0, _connectedToken = 0;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

// Seconds each player of the match spoke: a stretch runs from a report with a volume above 0 to
// the next report of that player with volume 0. A stretch still open when the total is read does
// not count.
class VoiceStatHandler {
 public:
  VoiceStatHandler(IVoiceManager* voiceManager, const std::vector<uint64_t>& userIds);
  ~VoiceStatHandler();
  VoiceStatHandler(const VoiceStatHandler&) = delete;
  VoiceStatHandler& operator=(const VoiceStatHandler&) = delete;

  // 0 for an id that was not registered.
  float GetTotalSecondsByUser(uint64_t userId) const;
  void Dispose();
  void OnSpeakingVolume(const std::vector<VoiceRooms::SpeakingPlayerInfo>& speakingPlayersInfo);

 private:
  IVoiceManager* _voiceManager = nullptr;
  std::weak_ptr<char> _voiceManagerAlive;
  int _token = 0;
  std::map<uint64_t, float> _playerToVoiceSeconds;
  std::map<uint64_t, double> _playerStartsSpeaking;
};

}  // namespace Vorl::MiniGames
