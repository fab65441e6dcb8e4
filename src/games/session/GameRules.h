#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "games/session/GameGuid.h"
#include "games/session/GameProtocol.h"
#include "games/session/GameState.h"
#include "games/session/ServerEndPoint.h"
#include "net/records/GameSessionRecords.h"

namespace Vorl::Session {

class ClientGameContainer;
class ClientUdpNetwork;

// What the striker touched first in a shot.
enum class HitType : int32_t { Nothing = 0, OwnChip = 10, OpponentChip = 20, Queen = 30, Side = 40, Pocket = 50 };
const char* HitTypeName(HitType type);

// The statistics record of one session's shot, filled by the game and handed to the server's owner.
class CarromStats {
 public:
  CarromStats(const GameGuid& sessionGuid, const std::string& gameMode);

  const GameGuid& SessionId() const { return _sessionId; }
  GameGuid playerGuid;
  std::string modeType;
  bool isBot = false;
  HitType firstTouch = HitType::Nothing;
  bool isTurnTransition = false;
  uint32_t ownChipsScored = 0;
  uint32_t opponentChipsScored = 0;
  bool isQueenScored = false;
  bool isStrikerScored = false;
  bool isTimerOver = false;

  void IncrementScoredChips(bool isOwnChip);
  // Everything but the session and the mode back to its start.
  void Clear();
  std::string ToString() const;

 private:
  GameGuid _sessionId;
};

// A server-side bot's logic, updated on every tick of its session.
class BaseBotLogic {
 public:
  virtual ~BaseBotLogic() = default;
  // time: seconds since the process started.
  virtual void Update(double time) = 0;
};

// The rules of one real-time game type and version. The same class runs on a game server (it
// simulates tick by tick and owns the authoritative state) and on the client (it holds the
// mirrored state and makes the game's client container). The base keeps the synchronised
// player list, counts ticks, handles concede and emoji requests and builds the results.
class BaseGameRules : public std::enable_shared_from_this<BaseGameRules> {
 public:
  // The most players a session's list holds, on the wire as in AddPlayer.
  static constexpr int kMaxPlayers = 4;

  BaseGameRules();
  virtual ~BaseGameRules();
  BaseGameRules(const BaseGameRules&) = delete;
  BaseGameRules& operator=(const BaseGameRules&) = delete;

  virtual std::string Id() const = 0;
  virtual std::string ModeType() const = 0;
  virtual int32_t Version() const = 0;
  virtual int TicksPerSecond() const = 0;
  virtual int PlayerOfflineAfterNoPingTicks() const = 0;
  virtual double MatchTimeoutSeconds() const = 0;
  virtual bool IsGameOver() const = 0;
  virtual BaseGameProtocol& BaseProtocol() = 0;
  // The game's client container; it keeps these rules alive.
  virtual std::unique_ptr<ClientGameContainer> CreateClient(const GameGuid& accessGuid, const GameGuid& clientGuid,
                                                            ClientUdpNetwork& network,
                                                            const ServerEndPoint& serverEndPoint) = 0;
  // None when the preset is empty or unusable.
  virtual std::unique_ptr<BaseBotLogic> CreateBotLogic(const GameGuid& botGuid, const std::string& preset) = 0;
  virtual void StartGame() = 0;
  virtual bool HasPlayerWon(const GameGuid& player) const = 0;
  virtual int GetPlayerScore(const GameGuid& player) const = 0;
  virtual void FillGameState() = 0;
  // The session's rules settings (JSON text); false when unusable.
  virtual bool DeserializeSettings(const std::string& text) = 0;
  virtual void TickImpl(int32_t tickNum) {}
  virtual void SendGameStats() = 0;
  // Called on every tick after the match time ran out: must tolerate repeats.
  virtual void GameOverOnTimeout() = 0;
  virtual void OnAfterInitialize() = 0;

  // Once per instance: settings, the common request handlers, the game's fields, sealing.
  bool Initialize(const std::string& serializedSettings, const std::string& gameMode, const GameGuid& sessionGuid);
  void Tick();
  void UpdateFieldsState();
  int32_t CurrentTick() const { return _currentTick; }
  GameState& State() { return _gameState; }
  const GameState& State() const { return _gameState; }

  // False (with an error) when the list is full.
  bool AddPlayer(const GameGuid& playerGuid, bool isBot);
  void SetPlayerConnected(const GameGuid& player, bool connected);
  int PlayersCount() const { return _allPlayersField.Count(); }
  std::optional<int> GetPlayerIndex(const GameGuid& player) const;
  std::optional<GameGuid> GetPlayerGuid(int index) const;
  bool IsBotPlayer(const GameGuid& player) const;
  const std::vector<GameGuid>& BotGuids() const { return _botGuids; }
  const PlayerState* PlayerAt(int index) const;
  bool HasPlayerConceded(int index) const;
  bool HasPlayerTimeouted(int index) const;
  void SetPlayerTimeout(int index);
  void ShowBotEmoji(const GameGuid& botGuid, const std::string& emojiId);

  void SetSynchronizeNow(std::function<void()> action) { _synchronizeStateNow = std::move(action); }
  void RequestStateSyncNow();
  void SetSendStatsHandler(std::function<void(const CarromStats&)> handler) { _onSendStatsHandler = std::move(handler); }
  void SendInternalStats();
  CarromStats* InternalGameStats() { return _internalGameStats.get(); }

  std::vector<MiniGamePlayerResult> MakeResults() const;

 protected:
  CollectionStateField<PlayerGameStateField>& AllPlayersField() { return _allPlayersField; }

 private:
  void OnConcede(const GameGuid& sender);
  void OnEmoji(const GameGuid& sender, const std::string& emojiId);

  int32_t _currentTick = 0;
  std::unique_ptr<CarromStats> _internalGameStats;
  GameState _gameState;
  CollectionStateField<PlayerGameStateField> _allPlayersField;
  std::vector<GameGuid> _botGuids;
  std::function<void()> _synchronizeStateNow;
  std::function<void(const CarromStats&)> _onSendStatsHandler;
  // The tick of each player's last relayed emoji: about one a second gets through.
  std::unordered_map<GameGuid, int32_t, GameGuidHash> _lastEmojiTick;
};

// Makes fresh rules instances by game id, mode and version from a table of constructors.
class GameRulesProvider {
 public:
  using Constructor = std::function<std::shared_ptr<BaseGameRules>()>;

  explicit GameRulesProvider(std::vector<Constructor> constructors);

  // A new, uninitialised instance of the first matching rules; none when nothing matches.
  std::shared_ptr<BaseGameRules> Get(const std::string& id, const std::string& modeType, int32_t version) const;
  std::vector<int32_t> GetAvailableVersions(const std::string& id) const;

 private:
  struct Entry {
    Constructor make;
    std::string id;
    std::string modeType;
    int32_t version;
  };
  std::vector<Entry> _entries;
};

}  // namespace Vorl::Session
