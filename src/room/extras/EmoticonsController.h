#pragma once
// The emoticon requests and pushes: the player's list, showing one, saving the quick-pick slots,
// and "emoticon.show" / "emoticon.update" raised again as events.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"

namespace Vorl {

namespace Network {
class BackendConnection;
struct GetEmoticonsResponse;
namespace Events {
struct EmoticonShow;
struct EmoticonUpdated;
}  // namespace Events
}  // namespace Network

class EmoticonsController {
 public:
  ~EmoticonsController();
  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;
  // The emoticon id and its new availability.
  Utils::Event<int, bool> onEmoticonStateUpdated;
  // The player who shows it, the emoticon id and the room id.
  Utils::Event<uint64_t, int, int> onEmoticonShow;

  void Initialize();
  void Clear();
  // Each fails `state` with "success == false" when the answer is missing or unsuccessful.
  engine::Routine GetEmoticons(std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::GetEmoticonsResponse>>> state);
  engine::Routine SendEmoticon(Merovint::Utils::ProgressStatePtr state, int id);
  engine::Routine SaveEquippedEmoticons(Merovint::Utils::ProgressStatePtr state, std::vector<int32_t> ids);

  size_t initializeCount = 0;
  bool initialized = false;

 private:
  void OnEmoticonShow(const Network::Events::EmoticonShow& event);
  void OnEmoticonUpdated(const Network::Events::EmoticonUpdated& event);
};

}  // namespace Vorl
