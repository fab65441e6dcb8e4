#include "net/backend/BackendEventDispatch.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include <simdjson.h>

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordReader.h"
#include "core/utils/common/TypeName.h"
#include "net/backend/LogMask.h"

namespace Vorl::Network {

namespace {
// A failure of one message: the text handled and the reason.
struct MessageFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};
}  // namespace

BackendEventDispatch::BackendEventDispatch() = default;
BackendEventDispatch::BackendEventDispatch(Hooks hooks) : _hooks(std::move(hooks)) {}

std::map<std::type_index, std::vector<BackendEventDispatch::Invoker>>& BackendEventDispatch::Listeners() {
  static std::map<std::type_index, std::vector<Invoker>> listeners;
  return listeners;
}

std::map<std::type_index, std::vector<BackendEventDispatch::Invoker>>& BackendEventDispatch::ChannelListeners() {
  static std::map<std::type_index, std::vector<Invoker>> listeners;
  return listeners;
}

void BackendEventDispatch::ClearAllListenersForTests() {
  Listeners().clear();
  ChannelListeners().clear();
}

void BackendEventDispatch::RegisterRecordReader(const std::string& method, std::type_index type,
                                               const Records::RecordOps& ops, ToEvent toEvent) {
  RegisterReader(method, type, [ops = &ops, toEvent](simdjson::dom::element data, std::string& error) -> std::shared_ptr<IEvent> {
    if (!ops->make) {
      error = std::string(ops->name) + " cannot be made on its own";
      return nullptr;
    }
    auto record = ops->make();
    if (!Records::ReadJsonElementWith(data, *ops, record.get(), error, Records::ReadOptions{Records::NullHandling::Ignore}))
      return nullptr;
    auto event = toEvent(record);
    event->OnDeserialized(data);
    return event;
  });
}

void BackendEventDispatch::RegisterChannelData(const std::string& kind, std::type_index type, std::string name,
                                              const Records::RecordOps& ops) {
  _channelDataTypes.insert_or_assign(kind, ChannelType{type, std::move(name),
                                                       [ops = &ops](const std::string& json, std::string& error) -> std::shared_ptr<void> {
                                                         auto record = ops->make();
                                                         if (!Records::ReadJsonWith(json, *ops, record.get(), error)) return nullptr;
                                                         return record;
                                                       }});
}

void BackendEventDispatch::RegisterReader(const std::string& method, std::type_index type, Reader reader) {
  auto [it, inserted] = _eventsByMethodName.emplace(method, EventType{type, std::move(reader)});
  if (!inserted) Logg::LogError("[BackendConnection] Duplicate push method: " + method);
}

std::string BackendEventDispatch::GetChannelDataByType(const std::string& kind) const {
  auto it = _channelDataTypes.find(kind);
  return it == _channelDataTypes.end() ? std::string() : it->second.name;
}

uint64_t BackendEventDispatch::NextInvokerId() {
  static uint64_t next = 0;
  return ++next;
}

void BackendEventDispatch::InvokeRegistered(std::map<std::type_index, std::vector<Invoker>>& table, std::type_index type,
                                            const void* event) {
  auto it = table.find(type);
  if (it == table.end() || it->second.empty()) return;
  // A listener may add or remove listeners while it runs, so the walk goes over a copy; a listener
  // removed meanwhile is looked for in the live list before its call, since whoever removed it may
  // have destroyed its owner too.
  const auto listeners = it->second;
  for (const auto& l : listeners) {
    auto live = table.find(type);
    if (live == table.end()) return;
    const auto& now = live->second;
    if (std::none_of(now.begin(), now.end(), [&](const Invoker& i) { return i.id == l.id; })) continue;
    l.invoke(event);
  }
}

void BackendEventDispatch::Deliver(std::type_index type, const std::shared_ptr<IEvent>& record) {
  InvokeRegistered(Listeners(), type, record.get());
}

void BackendEventDispatch::OnSocketsRecieved(const std::string& msg) {
  const std::string text = _hooks.testSocketMessageFail ? std::string("incorrect data") : msg;
  if (_hooks.verboseSocketLogging) Logg::LogWarning("Socket received: " + LogMask::Text(text));
  const double p = _hooks.statisticsProbability ? _hooks.statisticsProbability() : 0.0;
  std::string method;
  auto sample = [&](const char* place) {
    if (_hooks.sampledStatistic) _hooks.sampledStatistic(method, place, p);
  };
  try {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (auto err = parser.parse(text).get(root)) throw MessageFailure(std::string("Invalid JSON: ") + simdjson::error_message(err));
    simdjson::dom::object frame;
    if (root.get(frame)) throw MessageFailure("The message is not a JSON object");
    std::string_view methodView;
    if (!frame["method"].get(methodView)) method = std::string(methodView);
    // An id that is not text can match no request's id: its JSON text keeps it apart.
    std::string id;
    if (simdjson::dom::element idValue; !frame["id"].get(idValue))
      id = idValue.is_string() ? std::string(std::string_view(idValue)) : simdjson::minify(idValue);
    if (_hooks.isStrayReply && _hooks.isStrayReply(method, id)) {
      Logg::LogWarning("[BackendConnection] Dropped a " + LogMask::Text(method) + " reply that answers no waiting request (id \"" +
                       LogMask::Text(id) + "\")");
      return;
    }
    simdjson::dom::element error;
    if (!frame["error"].get(error)) {
      sample("2");
      throw MessageFailure("Error in message: " + simdjson::minify(error));
    }
    auto known = _eventsByMethodName.find(method);
    if (known == _eventsByMethodName.end()) {
      sample("1");
      Logg::LogError("Failed to process received event: " + method + ", can't create event object");
      return;
    }
    simdjson::dom::element data;
    if (frame["data"].get(data)) return;
    std::string readError;
    std::shared_ptr<IEvent> record = known->second.read(data, readError);
    if (!record) throw MessageFailure(readError);
    sample("0");
    const std::type_index type = known->second.type;
    auto listeners = Listeners().find(type);
    if (listeners != Listeners().end() && !listeners->second.empty()) {
      if (_isWaitingFullDataLoading) {
        Logg::LogError("_queuedDelayedEvents_" + Vorl::Utils::FullTypeName(type.name()));
        _queuedDelayedEvents.emplace_back(type, record);
      } else {
        Deliver(type, record);
      }
    }
    if (auto special = _special.find(type); special != _special.end()) special->second(*record);
  } catch (const std::exception& e) {
    Fail(text, e.what());
  }
}

void BackendEventDispatch::DeliverChannelSnapshot(const std::string& kind, const std::string& contextData) {
  auto type = _channelDataTypes.find(kind);
  if (type != _channelDataTypes.end()) {
    auto listeners = ChannelListeners().find(type->second.type);
    if (listeners != ChannelListeners().end() && !listeners->second.empty()) {
      std::string error;
      auto snapshot = type->second.read(contextData, error);
      if (!snapshot) throw MessageFailure(error);
      InvokeRegistered(ChannelListeners(), type->second.type, snapshot.get());
      return;
    }
  }
  Logg::LogError("Can't find datatype" + (type == _channelDataTypes.end() ? std::string() : Vorl::Utils::FullTypeName(type->second.name.c_str())) +
                 " in _eventChannelListeners check for register event with AddChannelEventsListener<dataType>");
}

void BackendEventDispatch::ProcessDelayedEvents() {
  // A listener that throws must not leave the dispatcher holding for ever: each event is handled
  // on its own, the failure is logged, and the replay goes on.
  auto held = std::move(_queuedDelayedEvents);
  _queuedDelayedEvents.clear();
  _isWaitingFullDataLoading = false;
  for (auto& [type, record] : held) {
    try {
      Deliver(type, record);
    } catch (const std::exception& e) {
      Logg::LogError(std::string("[BackendConnection] A held event failed in its listener: ") + e.what());
      if (_hooks.sendError) _hooks.sendError("can_not_process_socket", e.what());
    }
  }
}

void BackendEventDispatch::Fail(const std::string& text, const std::string& message) {
  if (_hooks.isMaintenance && _hooks.isMaintenance()) {
    Logg::LogError("Failed to process socket message: because isMaintenance:True");
    if (_hooks.disconnect) _hooks.disconnect();
    return;
  }
  if (_hooks.sendError) _hooks.sendError("can_not_process_socket", message);
  // Messages carry session ids and tokens: the logged text goes through the mask.
  Logg::LogError("Failed to process socket message:" + LogMask::Text(text) + ", error:" + LogMask::Text(message) +
                 ",BackendConnection; " + LogMask::Text(message));
  if (_hooks.socketError) _hooks.socketError(message);
}

}  // namespace Vorl::Network
