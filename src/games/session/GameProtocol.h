#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/loop/Signal.h"
#include "games/session/ByteStream.h"
#include "games/session/GameState.h"
#include "games/session/Pools.h"

namespace Vorl::Session {

// How a packet travels; each kind has a transport channel of its own.
enum class DeliveryMethod : uint8_t {
  ReliableUnordered = 0,
  Sequenced = 1,         // unreliable; older than the last one received is dropped
  ReliableOrdered = 2,
  ReliableSequenced = 3, // reliable; only the newest is delivered
  Unreliable = 4,
};
inline constexpr int kDeliveryMethodCount = 5;

// A message of the session protocol. A received packet is read whole: Deserialize returns false
// on a short or invalid payload, and a packet with bytes left after it is refused too.
// Each message type names itself with `static constexpr const char* kTypeName`.
class GameMessage {
 public:
  virtual ~GameMessage() = default;
  virtual void Serialize(ByteWriter& writer) const = 0;
  // False when there is nothing to send; then no packet goes out.
  virtual bool TrySerialize(ByteWriter& writer) {
    Serialize(writer);
    return true;
  }
  virtual bool Deserialize(ByteReader& reader) = 0;
  // The exact payload size of a fixed-size message (a packet of another size is dropped), -1 when
  // the size varies.
  virtual int FixedPayloadSize() const { return -1; }
};

class PingGameMessage final : public GameMessage {
 public:
  static constexpr const char* kTypeName = "PingGameMessage";
  int32_t TickNum = 0;
  void Serialize(ByteWriter& w) const override { w.PutInt(TickNum); }
  bool Deserialize(ByteReader& r) override;
  int FixedPayloadSize() const override { return 4; }
};

// The state of the session, full or as a delta from the player's last acknowledged tick.
class StateGameMessage final : public GameMessage {
 public:
  static constexpr const char* kTypeName = "StateGameMessage";
  explicit StateGameMessage(GameState& state) : _state(state) {}
  int32_t StoredTickNumber = 0;
  void SetLastAckTick(int32_t tick) { _lastAckTick = tick; }
  int32_t LastAckTick() const { return _lastAckTick; }
  void Serialize(ByteWriter& w) const override;
  bool TrySerialize(ByteWriter& w) override;
  bool Deserialize(ByteReader& r) override;

 private:
  GameState& _state;
  int32_t _lastAckTick = -1;
};

class StateAckGameMessage final : public GameMessage {
 public:
  static constexpr const char* kTypeName = "StateAckGameMessage";
  int32_t TickNum = 0;
  void Serialize(ByteWriter& w) const override { w.PutInt(TickNum); }
  bool Deserialize(ByteReader& r) override;
  int FixedPayloadSize() const override { return 4; }
};

class ConcedeGameMessage final : public GameMessage {
 public:
  static constexpr const char* kTypeName = "ConcedeGameMessage";
  void Serialize(ByteWriter&) const override {}
  bool Deserialize(ByteReader&) override { return true; }
  int FixedPayloadSize() const override { return 0; }
};

// Emoji ids are short UTF-8 texts, never empty: an empty, longer or malformed one is refused on
// reading and on sending.
inline constexpr size_t kMaxEmojiIdBytes = 64;
bool IsValidEmojiId(const std::string& id);

class EmojiGameMessage final : public GameMessage {
 public:
  static constexpr const char* kTypeName = "EmojiGameMessage";
  std::string EmojiId;
  void Serialize(ByteWriter& w) const override { w.PutString(EmojiId); }
  bool Deserialize(ByteReader& r) override;
};

class PlayerEmojiGameMessage final : public GameMessage {
 public:
  static constexpr const char* kTypeName = "PlayerEmojiGameMessage";
  GameGuid PlayerGuid;
  std::string EmojiId;
  void Serialize(ByteWriter& w) const override {
    w.PutGuid(PlayerGuid);
    w.PutString(EmojiId);
  }
  bool Deserialize(ByteReader& r) override;
};

// The message layer of a session: a registry of message types with 16-bit ids, framing (id, then
// payload), decoding and typed handlers for each side. A game's protocol derives from it and
// registers its own messages in RegisterProtocolTypes; both ends seal the same class, so ids agree.
// Main thread only.
class BaseGameProtocol {
 public:
  using SendToServerAction = std::function<void(const ByteWriter&, DeliveryMethod)>;
  using SendToPlayerAction = std::function<void(const GameGuid&, const ByteWriter&, DeliveryMethod)>;
  // The object an arriving message of a type is read into; it stays owned by whoever made it.
  using Factory = std::function<GameMessage*()>;

  explicit BaseGameProtocol(GameState& state);
  virtual ~BaseGameProtocol() = default;
  BaseGameProtocol(const BaseGameProtocol&) = delete;
  BaseGameProtocol& operator=(const BaseGameProtocol&) = delete;

  virtual std::string ClassName() const { return "BaseGameProtocol"; }

  template <class T>
  void RegisterType(Factory factory) {
    RegisterTypeImpl(std::type_index(typeid(T)), T::kTypeName, std::move(factory));
  }
  void Seal();
  bool IsSealed() const { return _sealed; }
  // The id of a registered type, -1 when unknown.
  template <class T>
  int TypeId() const {
    auto it = _typeToId.find(std::type_index(typeid(T)));
    return it == _typeToId.end() ? -1 : it->second;
  }

  void SetupServer(SendToPlayerAction send, NetWriterPool& writersPool);
  void SetupClient(SendToServerAction send, NetWriterPool& writersPool);

  // Handlers run in the order added; the token removes one (0 when the type is unknown).
  template <class T>
  int SubscribeServer(std::function<void(const GameGuid&, const T&)> handler) {
    return SubscribeImpl(true, std::type_index(typeid(T)), T::kTypeName,
                         [h = std::move(handler)](const GameGuid& g, GameMessage& m) { h(g, static_cast<const T&>(m)); });
  }
  template <class T>
  int SubscribeClient(std::function<void(const T&)> handler) {
    return SubscribeImpl(false, std::type_index(typeid(T)), T::kTypeName,
                         [h = std::move(handler)](const GameGuid&, GameMessage& m) { h(static_cast<const T&>(m)); });
  }
  template <class T>
  void UnsubscribeServer(int token) {
    UnsubscribeImpl(true, std::type_index(typeid(T)), T::kTypeName, token);
  }
  template <class T>
  void UnsubscribeClient(int token) {
    UnsubscribeImpl(false, std::type_index(typeid(T)), T::kTypeName, token);
  }

  template <class T>
  void SendToPlayer(const GameGuid& player, T& message, DeliveryMethod delivery) {
    SendToPlayerImpl(std::type_index(typeid(T)), T::kTypeName, player, message, delivery);
  }
  template <class T>
  void SendToServer(T& message, DeliveryMethod delivery) {
    SendToServerImpl(std::type_index(typeid(T)), T::kTypeName, message, delivery);
  }

  // One packet from a player / from the server. Returns whether it reached a handler.
  bool HandleMessageOnServer(const GameGuid& player, ByteReader& reader);
  bool HandleMessageOnClient(ByteReader& reader);

  void SendPing(const GameGuid& player, int32_t tickNum);
  void SendGameState(const GameGuid& player, int32_t currentTick, int32_t lastAck);
  void SendPlayerEmoji(const GameGuid& toPlayer, const GameGuid& fromPlayer, const std::string& emojiId);
  void SendGameStateAck(int32_t acknowledgedTick);
  void SendEmoji(const std::string& emojiId);
  void SendConcede();

 protected:
  virtual void RegisterProtocolTypes() {}

 private:
  using Handler = engine::Signal<const GameGuid&, GameMessage&>;
  struct TypeEntry {
    std::string name;
    Factory factory;
  };

  void RegisterTypeImpl(std::type_index type, const char* name, Factory factory);
  void RegisterCommonTypes();
  int SubscribeImpl(bool server, std::type_index type, const char* name, Handler::Listener handler);
  void UnsubscribeImpl(bool server, std::type_index type, const char* name, int token);
  void SendToPlayerImpl(std::type_index type, const char* name, const GameGuid& player, GameMessage& message,
                        DeliveryMethod delivery);
  void SendToServerImpl(std::type_index type, const char* name, GameMessage& message, DeliveryMethod delivery);
  bool Handle(bool server, const GameGuid* player, ByteReader& reader);
  bool Frame(uint16_t id, GameMessage& message, ByteWriter& writer);

  NetWriterPool* _writersPool = nullptr;
  SendToServerAction _sendToServer;
  SendToPlayerAction _sendToPlayer;
  std::map<uint16_t, std::unique_ptr<Handler>> _serverSubscription;
  std::map<uint16_t, std::unique_ptr<Handler>> _clientSubscription;
  std::unordered_map<std::type_index, uint16_t> _typeToId;
  std::map<uint16_t, TypeEntry> _typeConstructors;

  PingGameMessage _pingInstance;
  StateGameMessage _stateMessageInstance;
  StateAckGameMessage _stateAckMessageInstance;
  EmojiGameMessage _emojiMessageInstance;
  PlayerEmojiGameMessage _playerEmojiMessageInstance;
  ConcedeGameMessage _concedeMessageInstance;
  uint16_t _nextFreeTypeId = 0;
  bool _sealed = false;
};

}  // namespace Vorl::Session
