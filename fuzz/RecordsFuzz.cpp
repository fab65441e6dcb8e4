// Feeds arbitrary bytes to the wire readers the way the backend client uses them: the envelope
// of HTTP answers, the push-event frames of the websocket (method lookup, "data" read with nulls
// ignored, the record's hook, channel snapshots), and the MessagePack options snapshot (whose
// check of the bytes is compared with msgpack-cxx's unpacker).
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <string_view>

#include <msgpack.hpp>
#include <simdjson.h>

#include "net/records/Profile.h"
#include "engine/device/Log.h"
#include "net/backend/ServerRecords.h"
#include "net/backend/SocketRecords.h"
#include "net/records/ChannelSnapshotRecords.h"
#include "net/records/OptionsRecords.h"
#include "net/records/PushEventTable.h"
#include "core/mapping/RecordReader.h"
#include "net/records/VoiceRoomRequestsRecords.h"

namespace {

using namespace Vorl;
using namespace Vorl::Network;

using EventReader = std::function<std::shared_ptr<IEvent>(simdjson::dom::element)>;

const std::map<std::string, EventReader, std::less<>>& Methods() {
  static const auto table = [] {
    std::map<std::string, EventReader, std::less<>> map;
    VisitPushEvents([&]<class T>(const char* method) {
      map.emplace(method, [](simdjson::dom::element data) -> std::shared_ptr<IEvent> {
        auto record = std::make_shared<T>();
        std::string error;
        if (!Records::ReadJsonElement(data, *record, error, Records::ReadOptions{Records::NullHandling::Ignore}))
          return nullptr;
        record->OnDeserialized(data);
        return record;
      });
    });
    return map;
  }();
  return table;
}

// The response hook, as the request sender calls it on a record that has one.
template <class T>
void AfterRead(T& record) {
  if constexpr (std::is_base_of_v<IOnDeserialized, T>) record.OnDeserialized();
}

template <class T>
void ReadEnvelope(std::string_view text) {
  ServerResponseData<T> envelope;
  std::string error;
  if (Records::ReadJson(text, envelope, error)) AfterRead(envelope.response);
}

template <class T>
void ReadSnapshot(const std::string& context) {
  T snapshot;
  std::string error;
  Records::ReadJson(context, snapshot, error);
}

void ReadPushFrame(std::string_view text) {
  simdjson::dom::parser parser;
  simdjson::padded_string padded(text);
  simdjson::dom::element root;
  if (parser.parse(padded).get(root) != simdjson::SUCCESS) return;
  simdjson::dom::object frame;
  if (root.get(frame) != simdjson::SUCCESS) return;
  if (frame.at_key("error").error() == simdjson::SUCCESS) return;
  std::string_view method;
  if (frame.at_key("method").get(method) != simdjson::SUCCESS) return;
  auto reader = Methods().find(method);
  if (reader == Methods().end()) return;
  simdjson::dom::element data;
  if (frame.at_key("data").get(data) != simdjson::SUCCESS) return;
  auto event = reader->second(data);
  if (auto* subscribe = dynamic_cast<ChannelSubscribe*>(event.get()); subscribe && subscribe->response) {
    const auto& kind = subscribe->response->type;
    if (kind == ChannelSubscribeDataType::fruitRoulette)
      ReadSnapshot<Events::FruitRouletteStateData>(subscribe->response->contextData);
    else if (kind == ChannelSubscribeDataType::TOD)
      ReadSnapshot<Events::ToDStateData>(subscribe->response->contextData);
  }
}

void ReadOptionsMsgPack(const uint8_t* data, size_t size) {
  OptionsGetResponse options;
  std::string error;
  Records::ReadMsgPack(reinterpret_cast<const char*>(data), size, options, error);
}

// The check of MessagePack bytes takes what msgpack-cxx's unpacker takes under the same limits, and
// refuses what it refuses in the same words; whatever it takes can be written out as JSON.
void CompareMsgPackCheck(const uint8_t* data, size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  Records::MsgPackNode root;
  std::string error;
  const bool opened = Records::OpenMsgPack(bytes, size, root, error);
  std::string refused;
  try {
    const msgpack::unpack_limit limit(1u << 22, 1u << 22, 64u << 20, 64u << 20, 64u << 20, 64);
    const msgpack::unpack_reference_func referToData = [](msgpack::type::object_type, std::size_t, void*) { return true; };
    msgpack::unpack(bytes, size, referToData, nullptr, limit);
  } catch (const std::exception& e) {
    refused = e.what();
  }
  if (opened != refused.empty() || (!opened && error != "Invalid MessagePack: " + refused)) __builtin_trap();
  if (opened) root.rawJson();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Hooks log; the fuzzer's own output is what matters.
  engine::Log::SetConsoleLevel(engine::LogLevel::None);
  Methods();
  return 0;
}

// A hook that rejects its record (a profile's product key that is not a number) fails the
// message, which the backend client reports; any other exception is a fault.
template <class F>
void Guarded(F&& read) {
  try {
    read();
  } catch (const std::invalid_argument&) {
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Guarded([&] { ReadPushFrame(text); });
  Guarded([&] { ReadEnvelope<Profile>(text); });
  Guarded([&] { ReadEnvelope<VoiceGameGetOffsetRoomsResponse>(text); });
  Guarded([&] { ReadEnvelope<OptionsGetResponse>(text); });
  Guarded([&] { ReadOptionsMsgPack(data, size); });
  CompareMsgPackCheck(data, size);
  return 0;
}
