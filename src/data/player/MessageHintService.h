#pragma once
// The pending hints of private messages shown on the senders' seats: at most one per sender, a
// limited number at once, and a pause after a shown hint; a blacklisted sender loses theirs.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/reactive/ReactiveCollection.h"
#include "data/config/ModuleConfigStandIns.h"

namespace Vorl {

class BlackList;
namespace Config {
struct DatingAppModuleConfig;
struct MessageHint;
}  // namespace Config
namespace Network {
class BackendConnection;
namespace Events {
struct DialogsReceiveMessage;
}
}  // namespace Network

struct MessageHintData {
  // Unix seconds of the device's clock when the hint was made.
  int64_t time = 0;
  uint64_t userId = 0;
  // Seconds after which the seat hint hides itself.
  int32_t autoHideTime = 0;
  bool operator==(const MessageHintData&) const = default;
};

class MessageHintService {
 public:
  ~MessageHintService();
  void SetupDependencies(Network::BackendConnection* backendConnection, BlackList* blackList);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  BlackList* blackList() const { return _blackList; }
  // Takes the hint settings of the dating module (none keeps no limits: no hints are made).
  void Initialize(std::shared_ptr<Config::DatingAppModuleConfig> config);
  void Clear() { initialized = false; }
  void Dispose();

  std::optional<MessageHintData> TryGetHintByUserId(uint64_t userId) const;
  void TryRemoveHintByUserId(uint64_t userId, bool isRemember);
  void OnMessageReceived(const Network::Events::DialogsReceiveMessage& push);
  RX::ReactiveCollection<MessageHintData>& messageHints() { return _messageHints; }
  // Unix seconds now; the device's clock unless a test steps its own.
  std::function<int64_t()> clock;

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

 private:
  int64_t Now() const;
  void OnAddedToBlackList(const uint64_t& userId);
  Network::BackendConnection* _backendConnection = nullptr;
  BlackList* _blackList = nullptr;
  uint64_t _blackListToken = 0;
  std::shared_ptr<Config::MessageHint> _settings;
  std::optional<MessageHintData> _lastHintData;
  RX::ReactiveCollection<MessageHintData> _messageHints;
};

}  // namespace Vorl
