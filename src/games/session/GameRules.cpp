/*
 * Holds the common part of a game session: its players, tick counter, concessions, emojis, results
 * and turn statistics, plus the lookup that creates rules by id, mode and version. Players live in
 * one replicated field that the constructor adds to the game state, ahead of whatever
 * FillGameState adds. Initialize must succeed once to subscribe to player messages and seal the
 * state. After that Tick drives the derived game through TickImpl, and incoming messages change
 * the same player entries that MakeResults later reads.
 */
#include "games/session/GameRules.h"

#include <algorithm>

#include "engine/device/Log.h"

namespace Vorl::Session {

const char* HitTypeName(HitType type) {
  switch (type) {
    case HitType::Nothing: return "Nothing";
    case HitType::OwnChip: return "OwnChip";
    case HitType::OpponentChip: return "OpponentChip";
    case HitType::Queen: return "Queen";
    case HitType::Side: return "Side";
    case HitType::Pocket: return "Pocket";
  }
  return "Unknown";
}

// With an empty session GUID the mode is dropped too, so both members keep their defaults.
CarromStats::CarromStats(const GameGuid& sessionGuid, const std::string& gameMode) {
  if (sessionGuid.IsEmpty()) return;
  _sessionId = sessionGuid;
  modeType = gameMode;
}

void CarromStats::IncrementScoredChips(bool isOwnChip) {
  if (isOwnChip)
    ++ownChipsScored;
  else
    ++opponentChipsScored;
}

// Resets the per-turn values but leaves the session id and mode, so the same object can be filled
// again.
void CarromStats::Clear() {
  playerGuid = GameGuid{};
  isBot = false;
  firstTouch = HitType::Nothing;
  isTurnTransition = false;
  ownChipsScored = 0;
  opponentChipsScored = 0;
  isQueenScored = false;
  isStrikerScored = false;
  isTimerOver = false;
}

std::string CarromStats::ToString() const {
  auto b = [](bool v) { return std::string(v ? "True" : "False"); };
  return "[STATS] id: " + playerGuid.LogHash() + ", isBot: " + b(isBot) + ", firstTouch: " + HitTypeName(firstTouch) +
         ", turnTransition: " + b(isTurnTransition) + "," + " ownChips: " + std::to_string(ownChipsScored) +
         ", opponentChips: " + std::to_string(opponentChipsScored) + ", queenScored: " + b(isQueenScored) + "," +
         " strikerScored: " + b(isStrikerScored) + ", timerOver: " + b(isTimerOver);
}

BaseGameRules::BaseGameRules()
    : _allPlayersField([] { return std::make_unique<PlayerGameStateField>(); }, kMaxPlayers) {
  _gameState.AddField(_allPlayersField);
}

BaseGameRules::~BaseGameRules() = default;

// A sealed state marks a finished initialization, so a second call returns false. Settings are
// checked before anything is subscribed: after a failure there, no handler has been added.
bool BaseGameRules::Initialize(const std::string& serializedSettings, const std::string& gameMode,
                               const GameGuid& sessionGuid) {
  if (_gameState.IsSealed()) return false;
  if (!DeserializeSettings(serializedSettings)) return false;
  auto& protocol = BaseProtocol();
  protocol.SubscribeServer<ConcedeGameMessage>([this](const GameGuid& sender, const ConcedeGameMessage&) { OnConcede(sender); });
  protocol.SubscribeServer<EmojiGameMessage>(
      [this](const GameGuid& sender, const EmojiGameMessage& m) { OnEmoji(sender, m.EmojiId); });
  FillGameState();
  // Fields have to be in place before sealing, and the statistics exist before OnAfterInitialize
  // so that the hook can use them.
  _gameState.Seal();
  _internalGameStats = std::make_unique<CarromStats>(sessionGuid, gameMode);
  OnAfterInitialize();
  return true;
}

// The counter moves first, so TickImpl and the emoji spacing see the number of the tick now
// running.
void BaseGameRules::Tick() {
  ++_currentTick;
  TickImpl(_currentTick);
}

// Does not advance the counter: the fields are stamped with the number set by the latest Tick.
void BaseGameRules::UpdateFieldsState() { _gameState.Tick(_currentTick); }

bool BaseGameRules::AddPlayer(const GameGuid& playerGuid, bool isBot) {
  if (_allPlayersField.Count() >= kMaxPlayers) {
    engine::Log::Write(engine::LogLevel::Error, "[BaseGameRules] Refused player " + playerGuid.LogHash() +
                                                    ": a session holds at most " + std::to_string(kMaxPlayers));
    return false;
  }
  _allPlayersField.Add(std::make_unique<PlayerGameStateField>(playerGuid));
  if (isBot && std::find(_botGuids.begin(), _botGuids.end(), playerGuid) == _botGuids.end())
    _botGuids.push_back(playerGuid);
  return true;
}

void BaseGameRules::SetPlayerConnected(const GameGuid& player, bool connected) {
  for (auto& field : _allPlayersField)
    if (field->Value.PlayerGuid == player) field->Value.Connected = connected;
}

// Returns an optional because 0 is a valid index; callers test for presence, not for the number.
std::optional<int> BaseGameRules::GetPlayerIndex(const GameGuid& player) const {
  for (int i = 0; i < _allPlayersField.Count(); ++i)
    if (_allPlayersField[i].Value.PlayerGuid == player) return i;
  return std::nullopt;
}

std::optional<GameGuid> BaseGameRules::GetPlayerGuid(int index) const {
  if (index < 0 || index >= _allPlayersField.Count()) return std::nullopt;
  return _allPlayersField[index].Value.PlayerGuid;
}

bool BaseGameRules::IsBotPlayer(const GameGuid& player) const {
  return std::find(_botGuids.begin(), _botGuids.end(), player) != _botGuids.end();
}

const PlayerState* BaseGameRules::PlayerAt(int index) const {
  if (index < 0 || index >= _allPlayersField.Count()) return nullptr;
  return &_allPlayersField[index].Value;
}

// An index out of range gives false, through the null from PlayerAt.
bool BaseGameRules::HasPlayerConceded(int index) const {
  const PlayerState* p = PlayerAt(index);
  return p && p->Conceded;
}

bool BaseGameRules::HasPlayerTimeouted(int index) const {
  const PlayerState* p = PlayerAt(index);
  return p && p->Timeout;
}

void BaseGameRules::SetPlayerTimeout(int index) {
  if (index < 0 || index >= _allPlayersField.Count()) return;
  _allPlayersField[index].Value.Timeout = true;
}

// Unlike OnEmoji, this skips the bot itself and applies no spacing between emojis.
void BaseGameRules::ShowBotEmoji(const GameGuid& botGuid, const std::string& emojiId) {
  for (auto& field : _allPlayersField)
    if (field->Value.PlayerGuid != botGuid) BaseProtocol().SendPlayerEmoji(field->Value.PlayerGuid, botGuid, emojiId);
}

void BaseGameRules::RequestStateSyncNow() {
  if (_synchronizeStateNow) _synchronizeStateNow();
}

void BaseGameRules::SendInternalStats() {
  if (_onSendStatsHandler && _internalGameStats) _onSendStatsHandler(*_internalGameStats);
}

// Carries the full GUID text, not the log hash, since the result has to identify the player. The
// win flag is asked from HasPlayerWon for each player at the time of the call.
std::vector<MiniGamePlayerResult> BaseGameRules::MakeResults() const {
  std::vector<MiniGamePlayerResult> out;
  out.reserve(static_cast<size_t>(_allPlayersField.Count()));
  for (const auto& field : _allPlayersField) {
    MiniGamePlayerResult r;
    r.playerId = field->Value.PlayerGuid.ToString();
    r.isConceded = field->Value.Conceded;
    r.isTimeout = field->Value.Timeout;
    r.isWin = HasPlayerWon(field->Value.PlayerGuid);
    out.push_back(std::move(r));
  }
  return out;
}

// A sender who is not in the session matches no entry, so the message has no effect.
void BaseGameRules::OnConcede(const GameGuid& sender) {
  for (auto& field : _allPlayersField)
    if (field->Value.PlayerGuid == sender) field->Value.Conceded = true;
}

void BaseGameRules::OnEmoji(const GameGuid& sender, const std::string& emojiId) {
  if (!GetPlayerIndex(sender)) return;
  // One emoji per sender per second, counted in ticks. At 30 ticks a second, one accepted at tick
  // 100 blocks those up to 129, and 130 passes. The minimum of 1 keeps a limit of one per tick if
  // the rate is zero or negative.
  const int spacing = std::max(1, TicksPerSecond());
  auto last = _lastEmojiTick.find(sender);
  if (last != _lastEmojiTick.end() && _currentTick - last->second < spacing) return;
  // Recorded only for accepted emojis, so repeated tries during the wait do not extend it.
  _lastEmojiTick[sender] = _currentTick;
  // The sender is among the receivers and gets its own emoji back.
  for (auto& field : _allPlayersField) BaseProtocol().SendPlayerEmoji(field->Value.PlayerGuid, sender, emojiId);
}

// Builds one throwaway object per constructor to read its id, mode and version, so these must be
// known without Initialize. Null constructors and those returning null are skipped.
GameRulesProvider::GameRulesProvider(std::vector<Constructor> constructors) {
  for (auto& make : constructors) {
    if (!make) continue;
    auto prototype = make();
    if (!prototype) continue;
    _entries.push_back(Entry{std::move(make), prototype->Id(), prototype->ModeType(), prototype->Version()});
  }
}

// All three values must match exactly; there is no fallback to a near version. The first matching
// entry wins, and its constructor is run again for each call.
std::shared_ptr<BaseGameRules> GameRulesProvider::Get(const std::string& id, const std::string& modeType,
                                                      int32_t version) const {
  if (_entries.empty()) {
    engine::Log::Write(engine::LogLevel::Error, "[GameRulesProvider] No rules found in provider!");
    return nullptr;
  }
  for (const auto& e : _entries)
    if (e.id == id && e.version == version && e.modeType == modeType) return e.make();
  return nullptr;
}

// Versions come in registration order and may repeat: an id with two modes at version 3 yields 3
// twice.
std::vector<int32_t> GameRulesProvider::GetAvailableVersions(const std::string& id) const {
  std::vector<int32_t> out;
  for (const auto& e : _entries)
    if (e.id == id) out.push_back(e.version);
  return out;
}

}  // namespace Vorl::Session
