#pragma once
// The base of the voice panels: the sound and microphone switches a room shows while its voice
// channel runs. Screens drive a panel through these operations and hear the player's choices
// through its two events.

#include "engine/loop/Scene.h"
#include "engine/loop/Signal.h"

namespace Vorl::VoiceRooms {

class AVoicePanel : public engine::Component {
 public:
  engine::Signal<bool> onSoundSettingChanged;
  engine::Signal<bool> onMicSettingChanged;

  // Shows the panel; without `micShow` the microphone switch stays hidden.
  virtual void Initialize(bool micShow) = 0;
  virtual void OnConnected() = 0;
  virtual void OnConnection() = 0;
  virtual void OnDisconnected() = 0;
  void SetActive(bool active) { sceneObject()->SetActive(active); }
};

}  // namespace Vorl::VoiceRooms
