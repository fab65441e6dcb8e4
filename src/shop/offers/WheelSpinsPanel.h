#pragma once
// The wheel's spins in its header: the player's spins (product 14), followed as they change
// unless the screen has taken the display over for a spin on its way.

#include <cstdint>

#include "engine/loop/Scene.h"
#include "ui/widgets/ValuePanel.h"

namespace Vorl {

class PlayerStats;

class WheelSpinsPanel : public UI::ValuePanel {
 protected:
  int64_t GetValue() override;
  void SubscribeToValueUpdates() override;
  void UnsubscribeFromValueUpdates() override;

 private:
  engine::Weak<PlayerStats> _player;
  uint64_t _subscription = 0;
};

}  // namespace Vorl
