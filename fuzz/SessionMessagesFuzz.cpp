// Packets as a game server and a client receive them: the first byte picks the receiver (the
// server's handlers, the client's, or the replicated state's reader alone), the rest is the packet.
// Every common message has a handler on both sides, and the state holds each field type.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "games/session/GameProtocol.h"
#include "games/session/GameState.h"

namespace {

using namespace Vorl::Session;

struct World {
  GameState state;
  CollectionStateField<PlayerGameStateField> players{[] { return std::make_unique<PlayerGameStateField>(); }, 4};
  CollectionStateField<IntStateField> fouls{[] { return std::make_unique<IntStateField>(); }, 8};
  BoolStateField flag;
  ByteStateField byte;
  IntStateField number;
  FloatStateField real;
  NullableVector2StateField place;
  BaseGameProtocol protocol{state};
  NetWriterPool pool{1, 4};
  size_t seen = 0;

  World() {
    state.AddField(players);
    state.AddField(fouls);
    state.AddField(flag);
    state.AddField(byte);
    state.AddField(number);
    state.AddField(real);
    state.AddField(place);
    state.Seal();
    protocol.SetupServer([this](const GameGuid&, const ByteWriter& w, DeliveryMethod) { seen += w.Length(); }, pool);
    auto count = [this](const auto&...) { ++seen; };
    protocol.SubscribeServer<PingGameMessage>(count);
    protocol.SubscribeServer<StateAckGameMessage>(count);
    protocol.SubscribeServer<ConcedeGameMessage>(count);
    protocol.SubscribeServer<EmojiGameMessage>([this](const GameGuid& g, const EmojiGameMessage& m) {
      protocol.SendPlayerEmoji(g, g, m.EmojiId);
    });
    protocol.SubscribeClient<PingGameMessage>(count);
    protocol.SubscribeClient<StateGameMessage>(count);
    protocol.SubscribeClient<PlayerEmojiGameMessage>(count);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World* world = new World();
  if (size == 0) return 0;
  ByteReader reader(data + 1, size - 1);
  GameGuid sender;
  switch (data[0] % 3) {
    case 0: world->protocol.HandleMessageOnServer(sender, reader); break;
    case 1: world->protocol.HandleMessageOnClient(reader); break;
    default: world->state.Deserialize(reader); break;
  }
  // Whatever was read, the state still writes itself whole.
  ByteWriter out;
  world->state.Serialize(out);
  return 0;
}
