/*
 * Gives the session engine a small set of rules to run, on the server and in a client. A
 * PokeMessage that reaches the server's protocol adds its amount to the score, and TickImpl turns
 * a concession into the end of the game. Both values are state fields, so a client reads them from
 * the state it has applied. PokeClient notes the applied ticks and raises the finish once.
 */
#pragma once
// A small game for the session engine's tests: one score field per player and one extra message
// (a "poke" of four bytes that adds to the score). The game is over once a player concedes.
#include <memory>
#include <string>

#include "games/session/ClientGameContainer.h"
#include "games/session/GameRules.h"

namespace sessiontest {

using namespace Vorl::Session;
using Vorl::MiniGamePlayerResult;

class PokeMessage final : public GameMessage {
 public:
  static constexpr const char* kTypeName = "PokeMessage";
  int32_t Amount = 0;
  void Serialize(ByteWriter& w) const override { w.PutInt(Amount); }
  bool Deserialize(ByteReader& r) override {
    Amount = r.GetInt();
    return !r.Failed();
  }
  // Must equal what Serialize writes: one 32-bit integer, 4 bytes.
  int FixedPayloadSize() const override { return 4; }
};

class PokeProtocol final : public BaseGameProtocol {
 public:
  using BaseGameProtocol::BaseGameProtocol;
  std::string ClassName() const override { return "PokeProtocol"; }
  PokeMessage poke;

 protected:
  void RegisterProtocolTypes() override {
    // Returns the address of one reused member, so a handler that needs the amount later has to
    // copy it.
    RegisterType<PokeMessage>([this] { return &poke; });
  }
};

class PokeRules;

// The client container of the poke game: records the ticks it applied and finishes once over.
class PokeClient final : public ClientGameContainer {
 public:
  PokeClient(std::shared_ptr<BaseGameRules> rules, const GameGuid& access, const GameGuid& client,
             ClientUdpNetwork& network, const ServerEndPoint& server)
      : ClientGameContainer(std::move(rules), access, client, network, server) {}
  std::vector<int32_t> appliedTicks;
  bool finished = false;

 protected:
  void OnGameStateUpdated(int32_t tick) override;
};

class PokeRules final : public BaseGameRules {
 public:
  // State() belongs to the base class, which is built before the members, so the protocol can take
  // it here.
  PokeRules() : protocol(State()) {}
  std::string Id() const override { return "poke"; }
  std::string ModeType() const override { return mode; }
  int32_t Version() const override { return version; }
  int TicksPerSecond() const override { return 4; }
  int PlayerOfflineAfterNoPingTicks() const override { return 3; }
  double MatchTimeoutSeconds() const override { return 3600.0; }
  bool IsGameOver() const override { return over.Value; }
  BaseGameProtocol& BaseProtocol() override { return protocol; }
  std::unique_ptr<ClientGameContainer> CreateClient(const GameGuid& access, const GameGuid& client,
                                                    ClientUdpNetwork& network, const ServerEndPoint& server) override {
    return std::make_unique<PokeClient>(shared_from_this(), access, client, network, server);
  }
  std::unique_ptr<BaseBotLogic> CreateBotLogic(const GameGuid&, const std::string&) override { return nullptr; }
  void StartGame() override { ++startCount; }
  // A guid outside the game has no index and does not win. With two players, once the first
  // concedes and a tick sets over, the second has won and the first has not.
  bool HasPlayerWon(const GameGuid& player) const override {
    auto i = GetPlayerIndex(player);
    return i && over.Value && !HasPlayerConceded(*i) && !HasPlayerTimeouted(*i);
  }
  // One score serves the whole game, so the guid is ignored.
  int GetPlayerScore(const GameGuid&) const override { return score.Value; }
  void FillGameState() override {
    State().AddField(score);
    State().AddField(over);
  }
  bool DeserializeSettings(const std::string& text) override { return text != "unusable"; }
  void TickImpl(int32_t) override {
    // A concession takes effect at the next tick, not when it is made, and over is not set back to
    // false here.
    for (int i = 0; i < PlayersCount(); ++i)
      if (HasPlayerConceded(i)) over.Value = true;
  }
  void SendGameStats() override { SendInternalStats(); }
  void GameOverOnTimeout() override { ++timeoutCalls; }
  void OnAfterInitialize() override {
    protocol.SubscribeServer<PokeMessage>([this](const GameGuid&, const PokeMessage& m) { score.Value += m.Amount; });
  }

  PokeProtocol protocol;
  IntStateField score;
  BoolStateField over;
  std::string mode = "duel";
  int32_t version = 1;
  int startCount = 0;
  int timeoutCalls = 0;
};

// Defined after PokeRules because the cast needs the complete type. Updates may go on after the
// end; finished keeps the finish from being raised a second time.
inline void PokeClient::OnGameStateUpdated(int32_t tick) {
  appliedTicks.push_back(tick);
  CheckFirstStateReceived();
  if (!finished && static_cast<PokeRules&>(Rules()).over.Value) {
    finished = true;
    TriggerGameFinish();
  }
}

}  // namespace sessiontest
