#pragma once
// The room chat's voice panel: a switch for the room's sound and one for the microphone, each
// with a spinner while the voice channel connects and a light once it runs.

#include "games/voice_rooms/AVoicePanel.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Toggle;
}

namespace Vorl::Room {

class VoicePanelView : public VoiceRooms::AVoicePanel, public virtual ::Vorl::UI::DeclaredParts {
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

  VORL_OPTIONAL_PART(engine::Toggle, _soundButton);
  VORL_OPTIONAL_PART(engine::Toggle, _micButton);
  // The microphone's switch with its picture, spinner and light.
  VORL_OPTIONAL_PART(engine::SceneObject, _micSwitch);
  VORL_OPTIONAL_PART(engine::SceneObject, _connectionSpinner);
  VORL_OPTIONAL_PART(engine::SceneObject, _connectionSpinnerMic);
  VORL_OPTIONAL_PART(engine::SceneObject, _soundIndicator);
  VORL_OPTIONAL_PART(engine::SceneObject, _micIndicator);
  bool _isSoundEnabled = true;
  bool _isMicEnabled = true;
  bool _micShow = true;
};

}  // namespace Vorl::Room
