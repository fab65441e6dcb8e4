#pragma once
// One slot of the speakers room: the speaker's avatar, the blocked and muted marks, the free
// newbie-gift mark and the speaking light. Slot 1 is the room owner's: empty, it reads as closed.

#include <functional>
#include <vector>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
}
namespace Vorl::Config {
struct SpeakerPlayer;
struct VoiceSlot;
}  // namespace Vorl::Config
namespace Vorl::Widgets {
class PlayerIcon;
}

namespace Vorl::Room {

struct SpeakingPlayerInfo;
class VoicePlayerIndicatorView;

class VoicePlayerSlotView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr int ownerOnlySlot = 1;

  void InitializeSlot(const Config::VoiceSlot& slotData, std::function<void(int)> onPressed);
  void UpdateSlot(const Config::VoiceSlot& slotData);
  // A null player (or one without a profile) empties the slot.
  void InitializePlayer(const Config::SpeakerPlayer* player);
  void Reset();
  void UpdateSpeaking(const std::vector<SpeakingPlayerInfo>& players);
  void CheckFreeGift();
  void OnPressed();

  Widgets::PlayerIcon* playerIcon() const { return _playerIcon; }
  int slotPosition() const { return _slotPosition; }
  // The speaker's user id, 0 for an empty slot.
  uint64_t playerId() const;
  bool isEmpty() const;
  bool isBlockedShown() const;
  bool isMutedShown() const;
  bool isFreeGiftShown() const;
  VoicePlayerIndicatorView* voiceIndicator() const { return _voiceIndicator; }

 protected:
  void OnCreated() override;

 private:
  void BindComponentParts();
  VORL_DECLARED_PART_OR_OWN(engine::Animator, _animator);
  VORL_BUTTON_OR_OWN(_button, OnPressed());
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerIcon, _playerIcon);
  VORL_DECLARED_OPTIONAL_PART(VoicePlayerIndicatorView, _voiceIndicator);
  VORL_OPTIONAL_PART(engine::SceneObject, _blockMode);
  VORL_OPTIONAL_PART(engine::SceneObject, _muteIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _freeGiftIcon);
  int _slotPosition = 0;
  std::function<void(int)> _onPressed;
};

}  // namespace Vorl::Room
