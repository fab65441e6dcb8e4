/*
 * Keeps the state of one process-wide voice channel and imitates the delayed answer of a join.
 * Join stores the room's data, enters Connecting and leaves the answer to a frame hook, which
 * calls FinishJoin. Each join, leave or lost connection takes a new attempt number, and that
 * number decides whether a late answer still counts. State changes go through SetState, which
 * tells the listeners.
 */
#include "platform/VoiceChannel.h"

#include <utility>

#include "engine/device/Log.h"
#include "engine/loop/Engine.h"

namespace platform {

namespace {
void VoiceLog(engine::LogLevel level, const std::string& text) { engine::Log::Write(level, "[VoiceChannel] " + text); }
}  // namespace

VoiceChannel& VoiceChannel::instance() {
  static VoiceChannel channel;
  return channel;
}

void VoiceChannel::Join(const std::string& channelName, const std::string& token, uint64_t userId) {
  if (_state != VoiceChannelState::Disconnected) Leave();
  _channelName = channelName;
  _token = token;
  // Keeps the low 32 bits, the form speaking entries use: user id 4294967301 (2^32 + 5) becomes 5.
  _playerId = static_cast<uint32_t>(userId & 0xffffffffu);
  const uint64_t attempt = ++_attempt;
  SetState(VoiceChannelState::Connecting);
  // The package answers on the main thread at the next frame.
  if (_joinHook != 0) engine::Engine::RemoveFrameHook(_joinHook);
  _joinHook = engine::Engine::AddFrameHook(engine::FramePhase::EarlyUpdate, [this, attempt] { FinishJoin(attempt); });
}

void VoiceChannel::FinishJoin(uint64_t attempt) {
  // The hook is removed before any check, so a join is answered once even when its answer is
  // dropped.
  if (_joinHook != 0) engine::Engine::RemoveFrameHook(_joinHook);
  _joinHook = 0;
  if (attempt != _attempt || _state != VoiceChannelState::Connecting) return;
  if (_channelName.empty() || _token.empty()) {
    VoiceLog(engine::LogLevel::Warning, "join refused: the room gave no channel or no token");
    _token.clear();
    SetState(VoiceChannelState::Disconnected);
    return;
  }
  VoiceLog(engine::LogLevel::Information, "joined " + _channelName);
  SetState(VoiceChannelState::Connected);
}

void VoiceChannel::Leave() {
  ++_attempt;
  if (_joinHook != 0) engine::Engine::RemoveFrameHook(_joinHook);
  _joinHook = 0;
  _token.clear();
  _channelName.clear();
  _playerId = 0;
  SetState(VoiceChannelState::Disconnected);
}

void VoiceChannel::ReportSpeaking(std::vector<VoiceSpeaker> speakers) {
  if (_state != VoiceChannelState::Connected) return;
  if (!_micEnabled)
    for (auto& s : speakers)
      if (s.playerId == _playerId) s.volume = 0;
  onSpeaking.Invoke(std::move(speakers));
}

void VoiceChannel::ReportConnectionLost() {
  if (_state == VoiceChannelState::Disconnected) return;
  VoiceLog(engine::LogLevel::Warning, "connection lost");
  // A join hook may still be waiting; the new number makes FinishJoin remove it and do nothing
  // more.
  ++_attempt;
  SetState(VoiceChannelState::Disconnected);
}

void VoiceChannel::SetState(VoiceChannelState state) {
  if (state == _state) return;
  // Stored before the signal is raised, so a listener that reads state() sees the new value.
  _state = state;
  onStateChanged.Invoke(state);
}

void VoiceChannel::ResetForTests() {
  VoiceChannel& c = instance();
  // Listeners go first, so the disconnect that Leave may cause is not reported to them.
  c.onStateChanged.RemoveAllListeners();
  c.onSpeaking.RemoveAllListeners();
  c.Leave();
  c._soundEnabled = true;
  c._micEnabled = true;
}

}  // namespace platform
