#pragma once
// The room chat's voice panel: a switch for the room's sound and one for the microphone, each
// with a spinner while the voice channel connects and a light once it runs.

#include "games/voice_rooms/AVoicePanel.h"

namespace engine {
class Toggle;
}

namespace Vorl::Room {

class VoicePanelView : public VoiceRooms::AVoicePanel {
 public:
  void Initialize(bool micShow) override;
  void OnConnected() override;
  void OnConnection() override;
  void OnDisconnected() override;
  void OnPressedSound();
  void OnPressedMic();

  bool isSoundEnabled() const { return _isSoundEnabled; }
  bool isMicEnabled() const { return _isMicEnabled; }
  bool isConnecting() const;

 protected:
  void OnCreated() override;

 private:
  void ShowConnection(bool connecting);

  engine::Toggle* _soundButton = nullptr;
  engine::Toggle* _micButton = nullptr;
  engine::SceneObject* _connectionSpinner = nullptr;
  engine::SceneObject* _connectionSpinnerMic = nullptr;
  engine::SceneObject* _soundIndicator = nullptr;
  engine::SceneObject* _micIndicator = nullptr;
  bool _isSoundEnabled = true;
  bool _isMicEnabled = true;
};

}  // namespace Vorl::Room
