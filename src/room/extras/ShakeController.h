#pragma once
// The nudge requests and pushes: "api/shake/send", "api/shake/receive", "shake.delivered" and
// "shake.received", each push raised again as an event.

#include <cstdint>
#include <memory>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Network {
class BackendConnection;
struct ShakeSendResponse;
namespace Events {
struct ShakeDelivered;
struct ShakeReceived;
}  // namespace Events
}  // namespace Network

class ShakeController {
 public:
  ShakeController();
  ~ShakeController();
  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;

  Utils::Event<Network::Events::ShakeReceived> shakeReceived;
  // The nudged player's user id and the time (Unix seconds) until which that player cannot be
  // nudged again.
  Utils::Event<uint64_t, uint64_t> shakeDelivered;

  // Repeatable: each load keeps one registration of each push.
  void Initialize();
  void Clear();
  // Fails `state` with "success == false" when the answer is missing or unsuccessful.
  engine::Routine SendShakeRequest(Merovint::Utils::ProgressStatePtr state, uint64_t receiverId);
  engine::Routine SendShakeReceivedRequest(Merovint::Utils::ProgressStatePtr state, uint64_t senderId);

  size_t initializeCount = 0;
  bool initialized = false;

 private:
  void OnShakeDelivered(const Network::Events::ShakeDelivered& event);
  void OnShakeReceived(const Network::Events::ShakeReceived& event);
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
