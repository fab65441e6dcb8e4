#pragma once
// A voice room's channel at the table: entering a voice room joins its channel and shows the
// chat's voice panel, the panel's switches reach the channel, the channel's state turns the
// panel's spinners, and its speaking lists light the seats of the players who speak. Leaving the
// room, or entering one without voice, leaves the channel.
#include <cstdint>
#include <functional>

#include "engine/loop/Scene.h"

namespace Vorl {
class RoomState;
}
namespace Vorl::VoiceRooms {
class AVoicePanel;
}

namespace Vorl::Room {

class RoomScreenView;

class RoomVoiceChannelLink {
 public:
  ~RoomVoiceChannelLink();
  // Joins the room's channel when it has one (and shows the panel), else hides the panel and
  // leaves. `seats` answers the table whose seats light up, looked up at each list.
  void Enter(const RoomState& room, VoiceRooms::AVoicePanel* panel, std::function<RoomScreenView*()> seats);
  void Leave();
  bool joined() const { return _joined; }

 private:
  void Unsubscribe();
  engine::Weak<VoiceRooms::AVoicePanel> _panel;
  std::function<RoomScreenView*()> _seats;
  int _stateToken = 0;
  int _speakingToken = 0;
  int _soundToken = 0;
  int _micToken = 0;
  bool _joined = false;
};

}  // namespace Vorl::Room
