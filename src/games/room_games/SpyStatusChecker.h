#pragma once
// Until when the player is barred from the spy game: the module's record sets it at every options
// load, the server's "spy.banStatus" push at any time. A small service, not a controller: it keeps
// its push handler whether or not the spy module is on, since a ban may arrive before the module
// does.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "data/config/ModuleConfigStandIns.h"

namespace Vorl {

namespace Network {
class BackendConnection;
namespace Events {
struct SpyStatusBanned;
}
}  // namespace Network

class SpyStatusChecker {
 public:
  ~SpyStatusChecker();
  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
  void SetupDependencies(Network::BackendConnection* backend) { backendConnection = backend; }

  // The record's ban end (none: not barred), then the push handler afresh.
  void Initialize(std::shared_ptr<Config::SpyGameConfig> config);
  void Clear();

  // The ban's end lies after the device's clock.
  bool IsBanned() const;
  // The ban's end in Unix seconds (0: none). Local and UTC times differ by the same offset, so
  // the comparison is made on the Unix time itself.
  uint64_t unbanTime = 0;

  void OnBanStatus(const Network::Events::SpyStatusBanned& event);

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // The device clock in whole Unix seconds; tests may replace it.
  static uint64_t (*deviceSeconds)();

 private:
  bool _listening = false;
};

}  // namespace Vorl
