/*
 * Connects the single shared voice channel with the room's voice panel and the seats at the table.
 * Enter first leaves whatever was joined before, then adds its listeners and joins last, so the
 * first state the new channel reports already reaches the panel. Leave and the destructor undo
 * this through Unsubscribe, which needs the weak panel reference while it is still set. The four
 * listener tokens and _joined are the state these methods share.
 */
#include "room/screen/RoomVoiceChannelLink.h"

#include <vector>

#include "core/utils/log/Logg.h"
#include "net/records/VoiceRoomRecords.h"
#include "games/voice_rooms/AVoicePanel.h"
#include "net/records/RoomStateRecords.h"
#include "platform/VoiceChannel.h"
#include "room/game/RoomState.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/PlayerSlotStatusView.h"
#include "room/screen/RoomScreenView.h"

namespace Vorl::Room {

namespace {
platform::VoiceChannel& Channel() { return platform::VoiceChannel::instance(); }

void ShowState(VoiceRooms::AVoicePanel* panel, platform::VoiceChannelState state) {
  if (!panel) return;
  switch (state) {
    case platform::VoiceChannelState::Connecting: panel->OnConnection(); break;
    case platform::VoiceChannelState::Connected: panel->OnConnected(); break;
    case platform::VoiceChannelState::Disconnected: panel->OnDisconnected(); break;
  }
}
}  // namespace

// The channel is a singleton and its listeners capture this, so they have to be off it before the
// link goes.
RoomVoiceChannelLink::~RoomVoiceChannelLink() { Leave(); }

void RoomVoiceChannelLink::Enter(const RoomState& room, VoiceRooms::AVoicePanel* panel, std::function<RoomScreenView*()> seats) {
  const auto& start = room.roomStartState();
  // Null both for a room whose start state has not come and for one without voice; the two are
  // treated alike.
  const Config::VoiceCommunicationInfo* voice = start ? start->voiceCommunication.get() : nullptr;
  platform::VoiceChannel& running = Channel();
  // The same room told again (its history reloaded): the channel runs on.
  if (voice && _joined && _panel.get() == panel && running.state() != platform::VoiceChannelState::Disconnected &&
      running.channelName() == voice->channelName)
    return;
  // Comes before the check for voice, so moving to a room without voice still ends the old
  // channel, and before _panel changes, so the old panel loses its listeners.
  Leave();
  if (!voice) {
    if (panel) panel->SetActive(false);
    return;
  }
  _panel = panel ? panel->weak<VoiceRooms::AVoicePanel>() : engine::Weak<VoiceRooms::AVoicePanel>{};
  _seats = std::move(seats);
  // Set even when there is no panel: the channel is joined all the same, and Leave does its work
  // only while this is true.
  _joined = true;
  platform::VoiceChannel& channel = Channel();
  if (panel) {
    panel->Initialize(true);
    // The panel's switches start on, and so does the channel.
    channel.SetSoundEnabled(true);
    channel.SetMicEnabled(true);
    _soundToken = panel->onSoundSettingChanged.AddListener([](bool on) { Channel().SetSoundEnabled(on); });
    _micToken = panel->onMicSettingChanged.AddListener([](bool on) { Channel().SetMicEnabled(on); });
  }
  _stateToken = channel.onStateChanged.AddListener([this](platform::VoiceChannelState state) { ShowState(_panel.get(), state); });
  _speakingToken = channel.onSpeaking.AddListener([this](std::vector<platform::VoiceSpeaker> speakers) {
    RoomScreenView* view = _seats ? _seats() : nullptr;
    if (!view) return;
    std::vector<SpeakingPlayerInfo> players;
    players.reserve(speakers.size());
    for (const auto& s : speakers) players.push_back({s.playerId, s.volume});
    // The whole list goes to each seat, so a seat whose player is missing from it is told as well.
    for (PlayerSlot* slot : view->playerSlots())
      if (slot) slot->UpdateSpeaking(players);
  });
  Logg::Log("[RoomVoiceChannelLink] joining the voice channel of room " + std::to_string(room.roomId));
  channel.Join(voice->channelName, voice->token, room.OwnUserId());
}

void RoomVoiceChannelLink::Leave() {
  // Listeners go before the channel is left, so a state change raised by leaving does not reach
  // ShowState; the panel is told of the disconnection directly below instead.
  Unsubscribe();
  if (!_joined) return;
  _joined = false;
  Channel().Leave();
  if (VoiceRooms::AVoicePanel* panel = _panel.get()) panel->OnDisconnected();
  _panel = {};
  _seats = nullptr;
}

void RoomVoiceChannelLink::Unsubscribe() {
  platform::VoiceChannel& channel = Channel();
  channel.onStateChanged.RemoveListener(_stateToken);
  channel.onSpeaking.RemoveListener(_speakingToken);
  if (VoiceRooms::AVoicePanel* panel = _panel.get()) {
    panel->onSoundSettingChanged.RemoveListener(_soundToken);
    panel->onMicSettingChanged.RemoveListener(_micToken);
  }
  _stateToken = _speakingToken = _soundToken = _micToken = 0;
}

}  // namespace Vorl::Room
