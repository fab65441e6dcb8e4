/*
 * Registers message types under numeric ids, frames outgoing messages and decodes incoming ones
 * for their subscribers. A send looks up the type's id, writes id and payload into a pooled writer
 * and passes it to the action given at setup. A received packet goes the other way: id, subscriber
 * check, decoding into a registered object, then the handlers. Sealing fixes the set of types and
 * happens on setup or on the first subscription, whichever comes first. The built-in messages are
 * single member objects, reused for each send and each receive.
 */
#include "games/session/GameProtocol.h"

#include "engine/device/Log.h"
#include "games/session/LimitedLog.h"

namespace Vorl::Session {

namespace {

void LogError(const std::string& text) { engine::Log::Write(engine::LogLevel::Error, text); }
void LogWarning(const std::string& text) { engine::Log::Write(engine::LogLevel::Warning, text); }

// A peer sends broken packets at will: their lines are limited, process-wide (one server runs
// many sessions, each with its own protocol).
void LogDroppedPacket(const std::string& text) {
  static LimitedLog log("[BaseGameProtocol]", " more packets dropped");
  log.Write(engine::LogLevel::Warning, text);
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(const std::string& s) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra;
    uint32_t cp;
    if (c < 0x80) {
      ++i;
      // C0 and C1 could only start overlong forms, so two-byte leads begin at C2 and need no range
      // check later.
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    // The last continuation byte must lie inside the string: with i = 0 and extra = 2, a string of
    // 2 bytes is refused and one of 3 goes on.
    if (i + static_cast<size_t>(extra) >= n) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // ED A0 80 has well-formed bytes but decodes to 0xD800, a surrogate; only this check on the
    // decoded value refuses it.
    if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
      return false;
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

}  // namespace

bool IsValidEmojiId(const std::string& id) { return !id.empty() && id.size() <= kMaxEmojiIdBytes && IsUtf8(id); }

// The value is read into a local and stored only after the reader is checked, so a short packet
// leaves the previous TickNum in the reused object.
bool PingGameMessage::Deserialize(ByteReader& r) {
  const int32_t v = r.GetInt();
  if (r.Failed()) return false;
  TickNum = v;
  return true;
}

bool StateAckGameMessage::Deserialize(ByteReader& r) {
  const int32_t v = r.GetInt();
  if (r.Failed()) return false;
  TickNum = v;
  return true;
}

bool EmojiGameMessage::Deserialize(ByteReader& r) {
  std::string id = r.GetString();
  if (r.Failed() || !IsValidEmojiId(id)) return false;
  EmojiId = std::move(id);
  return true;
}

// Both fields are read before either is stored: a bad emoji id must not leave a new PlayerGuid
// beside the old EmojiId.
bool PlayerEmojiGameMessage::Deserialize(ByteReader& r) {
  const GameGuid guid = r.GetGuid();
  std::string id = r.GetString();
  if (r.Failed() || !IsValidEmojiId(id)) return false;
  PlayerGuid = guid;
  EmojiId = std::move(id);
  return true;
}

void StateGameMessage::Serialize(ByteWriter& w) const {
  w.PutInt(StoredTickNumber);
  _state.Serialize(w);
}

// An acknowledged tick of 1 or more gives a delta from that tick; 0 or the initial -1 means there
// is no base yet, so the full state is written. The result of SerializeDelta is passed on, and
// false stops the packet from going out.
bool StateGameMessage::TrySerialize(ByteWriter& w) {
  w.PutInt(StoredTickNumber);
  if (_lastAckTick >= 1) return _state.SerializeDelta(_lastAckTick, w);
  _state.Serialize(w);
  return true;
}

// The tick comes first on the wire in both the full and the delta form, so it has to be read
// before the state takes the rest.
bool StateGameMessage::Deserialize(ByteReader& r) {
  const int32_t tick = r.GetInt();
  if (r.Failed()) return false;
  StoredTickNumber = tick;
  return _state.Deserialize(r);
}

BaseGameProtocol::BaseGameProtocol(GameState& state) : _stateMessageInstance(state) {}

// Ids are handed out in registration order, so both ends must register the same types in the same
// order. A late or factory-less registration is logged and uses up no id.
void BaseGameProtocol::RegisterTypeImpl(std::type_index type, const char* name, Factory factory) {
  if (_sealed) {
    LogError("[" + ClassName() + "] Trying to register type " + name + " while already sealed!");
    return;
  }
  if (!factory) {
    LogError("[" + ClassName() + "] Trying to register type " + name + " while null constructor");
    return;
  }
  const uint16_t id = _nextFreeTypeId++;
  _typeToId[type] = id;
  _typeConstructors[id] = TypeEntry{name, std::move(factory)};
}

void BaseGameProtocol::RegisterCommonTypes() {
  RegisterType<PingGameMessage>([this] { return &_pingInstance; });
  RegisterType<StateGameMessage>([this] { return &_stateMessageInstance; });
  RegisterType<StateAckGameMessage>([this] { return &_stateAckMessageInstance; });
  RegisterType<ConcedeGameMessage>([this] { return &_concedeMessageInstance; });
  RegisterType<EmojiGameMessage>([this] { return &_emojiMessageInstance; });
  RegisterType<PlayerEmojiGameMessage>([this] { return &_playerEmojiMessageInstance; });
}

// Common types are registered before the game's own. If nothing was registered earlier,
// PingGameMessage gets 0, PlayerEmojiGameMessage gets 5 and the game's types start at 6. The flag
// is set last because RegisterTypeImpl refuses types once it is true. Repeated calls do nothing.
void BaseGameProtocol::Seal() {
  if (_sealed) return;
  RegisterCommonTypes();
  RegisterProtocolTypes();
  _sealed = true;
}

// Stores only the player action, so SendToServer on this object logs an error instead of sending,
// unless SetupClient is called too. The pool is kept by pointer and must outlive the protocol's
// sends.
void BaseGameProtocol::SetupServer(SendToPlayerAction send, NetWriterPool& writersPool) {
  _sendToPlayer = std::move(send);
  _writersPool = &writersPool;
  Seal();
}

void BaseGameProtocol::SetupClient(SendToServerAction send, NetWriterPool& writersPool) {
  _sendToServer = std::move(send);
  _writersPool = &writersPool;
  Seal();
}

// Seals first so that the type has its id before the lookup; handlers can therefore be added
// before setup. Types a game wants to register by hand must come before the first subscription.
int BaseGameProtocol::SubscribeImpl(bool server, std::type_index type, const char* name, Handler::Listener handler) {
  Seal();
  auto it = _typeToId.find(type);
  if (it == _typeToId.end()) {
    LogError("[" + ClassName() + "] Trying to subscribe for unknown type " + name);
    return 0;
  }
  auto& subs = server ? _serverSubscription : _clientSubscription;
  auto& slot = subs[it->second];
  if (!slot) slot = std::make_unique<Handler>();
  return slot->AddListener(std::move(handler));
}

void BaseGameProtocol::UnsubscribeImpl(bool server, std::type_index type, const char* name, int token) {
  Seal();
  auto it = _typeToId.find(type);
  if (it == _typeToId.end()) {
    LogError("[" + ClassName() + "] Trying to unsubscribe from unknown type " + name);
    return;
  }
  auto& subs = server ? _serverSubscription : _clientSubscription;
  auto found = subs.find(it->second);
  // The signal stays in the map even when its last listener goes; Handle checks the listener count
  // for that case.
  if (found != subs.end()) found->second->RemoveListener(token);
}

// The id is already in the writer when TrySerialize returns false, so the caller must then discard
// the contents.
bool BaseGameProtocol::Frame(uint16_t id, GameMessage& message, ByteWriter& writer) {
  writer.PutUShort(id);
  return message.TrySerialize(writer);
}

void BaseGameProtocol::SendToPlayerImpl(std::type_index type, const char* name, const GameGuid& player,
                                        GameMessage& message, DeliveryMethod delivery) {
  auto it = _typeToId.find(type);
  if (it == _typeToId.end()) {
    LogError("[" + ClassName() + "] Trying to send data of unknown type " + name + " to player " + player.LogHash());
    return;
  }
  if (!_sendToPlayer || !_writersPool) {
    LogError("[" + ClassName() + "] Trying to send data from client to player " + player.LogHash() +
             " (or not properly initialized)");
    return;
  }
  ByteWriter* writer = _writersPool->Get();
  // The writer returns to the pool right after this call, so the action must finish with it, or
  // copy its bytes, before returning. It is returned as well when Frame had nothing to send.
  if (Frame(it->second, message, *writer)) _sendToPlayer(player, *writer, delivery);
  _writersPool->Return(writer);
}

void BaseGameProtocol::SendToServerImpl(std::type_index type, const char* name, GameMessage& message,
                                        DeliveryMethod delivery) {
  auto it = _typeToId.find(type);
  if (it == _typeToId.end()) {
    LogError("[" + ClassName() + "] Trying to send data of unknown type " + name);
    return;
  }
  if (!_sendToServer || !_writersPool) {
    LogError("[" + ClassName() + "] Trying to send data from server to server (or not properly initialized)");
    return;
  }
  ByteWriter* writer = _writersPool->Get();
  if (Frame(it->second, message, *writer)) _sendToServer(*writer, delivery);
  _writersPool->Return(writer);
}

bool BaseGameProtocol::HandleMessageOnServer(const GameGuid& player, ByteReader& reader) {
  return Handle(true, &player, reader);
}

bool BaseGameProtocol::HandleMessageOnClient(ByteReader& reader) { return Handle(false, nullptr, reader); }

// Returns true only after the handlers were invoked. The checks run from cheap to costly: id,
// known type, a listener, exact size, then decoding.
bool BaseGameProtocol::Handle(bool server, const GameGuid* player, ByteReader& reader) {
  // Builds the sender's name only when a line is logged; player is null on the client and is read
  // only on the server side.
  auto from = [&] { return server ? "player " + player->LogHash() : std::string("server"); };
  const uint16_t id = reader.GetUShort();
  if (reader.Failed()) {
    LogDroppedPacket("[" + ClassName() + "] Got a packet too short for a type id from " + from());
    return false;
  }
  auto type = _typeConstructors.find(id);
  if (type == _typeConstructors.end()) {
    if (server)
      LogDroppedPacket("[" + ClassName() + "] Got unknown packet type id " + std::to_string(id) + " from " + from());
    else
      LogDroppedPacket("[" + ClassName() + "] Got unknown packet type id " + std::to_string(id) + " from server");
    return false;
  }
  auto& subs = server ? _serverSubscription : _clientSubscription;
  auto sub = subs.find(id);
  // A known type without listeners is ignored without a log line, and its payload is not decoded.
  if (sub == subs.end() || sub->second->listenerCount() == 0) return false;
  GameMessage* message = type->second.factory();
  if (!message) return false;
  const int fixed = message->FixedPayloadSize();
  // The id has been consumed by now, so a PingGameMessage must have exactly 4 bytes left, from a
  // packet of 6.
  if (fixed >= 0 && reader.Remaining() != static_cast<size_t>(fixed)) {
    LogDroppedPacket("[" + ClassName() + "] Dropped " + type->second.name + " of " + std::to_string(reader.Remaining()) +
               " bytes from " + from() + ": it takes " + std::to_string(fixed));
    return false;
  }
  if (!message->Deserialize(reader) || reader.Failed() || !reader.AtEnd()) {
    LogDroppedPacket("[" + ClassName() + "] Dropped a malformed " + type->second.name + " from " + from());
    return false;
  }
  // Handlers get a reference to the object the factory returned. For the built-in types the next
  // packet or send of that type overwrites it, so a handler must copy what it wants to keep. On
  // the client the GUID is empty, and SubscribeClient's wrapper drops it.
  sub->second->Invoke(player ? *player : GameGuid{}, *message);
  return true;
}

void BaseGameProtocol::SendPing(const GameGuid& player, int32_t tickNum) {
  _pingInstance.TickNum = tickNum;
  SendToPlayer(player, _pingInstance, DeliveryMethod::Sequenced);
}

// Tick and acknowledgement are set on the shared message before each send because TrySerialize
// reads them there. With currentTick 45 and lastAck 40, the packet holds 45 and the changes since
// 40.
void BaseGameProtocol::SendGameState(const GameGuid& player, int32_t currentTick, int32_t lastAck) {
  _stateMessageInstance.StoredTickNumber = currentTick;
  _stateMessageInstance.SetLastAckTick(lastAck);
  SendToPlayer(player, _stateMessageInstance, DeliveryMethod::ReliableSequenced);
}

void BaseGameProtocol::SendPlayerEmoji(const GameGuid& toPlayer, const GameGuid& fromPlayer, const std::string& emojiId) {
  _playerEmojiMessageInstance.PlayerGuid = fromPlayer;
  _playerEmojiMessageInstance.EmojiId = emojiId;
  SendToPlayer(toPlayer, _playerEmojiMessageInstance, DeliveryMethod::ReliableOrdered);
}

void BaseGameProtocol::SendGameStateAck(int32_t acknowledgedTick) {
  _stateAckMessageInstance.TickNum = acknowledgedTick;
  SendToServer(_stateAckMessageInstance, DeliveryMethod::Sequenced);
}

void BaseGameProtocol::SendEmoji(const std::string& emojiId) {
  // The wire cannot carry a string past its length field, and the server refuses what it can carry
  // past the id's size: such an emoji is not sent at all.
  if (!IsValidEmojiId(emojiId)) {
    LogWarning("[" + ClassName() + "] Not sending an emoji id that is empty, not UTF-8 or longer than " +
             std::to_string(kMaxEmojiIdBytes) + " bytes");
    return;
  }
  _emojiMessageInstance.EmojiId = emojiId;
  SendToServer(_emojiMessageInstance, DeliveryMethod::ReliableOrdered);
}

void BaseGameProtocol::SendConcede() { SendToServer(_concedeMessageInstance, DeliveryMethod::ReliableUnordered); }

}  // namespace Vorl::Session
