#pragma once
// The real-time voice channel of a voice room, as the device's voice package presents it: the
// app joins a room's channel with the channel name and token the server gave, switches the room's
// sound and its own microphone, and hears who speaks how loud. A desktop has no voice package and
// carries no audio between players: this stand-in keeps the channel's state as the package does
// and reports the speaking lists that the package (here a test) reports.
//
// The package's rules it keeps:
// - a join answers on the main thread one frame later: connected, or disconnected when the
//   channel name or token is missing (the service refuses such a join);
// - a join while joined leaves the old channel first; leaving is harmless when not joined;
// - speaking lists arrive only while connected; with the microphone off the player's own entry
//   reads silent, because a muted microphone sends nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/loop/Signal.h"

namespace platform {

// One speaking entry: a player's 32-bit voice id (the low 32 bits of the user id) and volume,
// 0 for silence.
struct VoiceSpeaker {
  uint32_t playerId = 0;
  uint32_t volume = 0;
};

enum class VoiceChannelState { Disconnected, Connecting, Connected };

class VoiceChannel {
 public:
  static VoiceChannel& instance();

  // The token is a credential: it is kept for the join and never logged.
  void Join(const std::string& channelName, const std::string& token, uint64_t userId);
  void Leave();

  VoiceChannelState state() const { return _state; }
  const std::string& channelName() const { return _channelName; }
  uint32_t playerId() const { return _playerId; }

  void SetSoundEnabled(bool enabled) { _soundEnabled = enabled; }
  void SetMicEnabled(bool enabled) { _micEnabled = enabled; }
  bool soundEnabled() const { return _soundEnabled; }
  bool micEnabled() const { return _micEnabled; }

  // Raised on every change of state.
  engine::Signal<VoiceChannelState> onStateChanged;
  // Raised with each speaking list while connected.
  engine::Signal<std::vector<VoiceSpeaker>> onSpeaking;

  // What the package reports: a speaking list, and a lost connection.
  void ReportSpeaking(std::vector<VoiceSpeaker> speakers);
  void ReportConnectionLost();

  // Tests: back to a fresh, disconnected channel with both switches on and no listeners.
  static void ResetForTests();

 private:
  void SetState(VoiceChannelState state);
  void FinishJoin(uint64_t attempt);

  VoiceChannelState _state = VoiceChannelState::Disconnected;
  std::string _channelName;
  std::string _token;
  uint32_t _playerId = 0;
  bool _soundEnabled = true;
  bool _micEnabled = true;
  // Each join has its own number, so the answer of a join that was left is dropped.
  uint64_t _attempt = 0;
  int _joinHook = 0;
};

}  // namespace platform
