#pragma once
// The gift flights over the speakers room's slots. Each sending is queued as a group and the
// newest group plays first; a group flies in rounds, one gift of each receiver's last pack a
// round. A listener's group flies its first receiver's gifts from the sender to the gifts button
// (when the player receives) or to the player list button; a slot group flies to each seated
// receiver's slot and counts the gifts of the others without a flight.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "net/records/GiftPackRecords.h"

namespace engine {
class RectTransform;
}

namespace Vorl {

class FieldGiftSpeakersAnimator : public engine::Component {
 public:
  // A pack flies at most this many gifts.
  static constexpr uint32_t kMaxGiftsPerPack = 500;
  float betweenQueueDelay = 0.5f;
  float betweenGiftsDelay = 0.1f;
  // A flight's seconds in the air.
  float flightSeconds = 1.2f;

  struct GiftReceiversGroup {
    uint64_t senderId = 0;
    std::vector<GiftReceiver> receivers;
    bool isListenerReceiver = false;
  };
  // Where a flight starts or ends: a slot (by its id), the gifts button or the player list button.
  enum class Point { Slot, GiftsButton, PlayersButton };
  struct Flight {
    Point from = Point::Slot;
    int32_t fromSlot = 0;
    Point to = Point::Slot;
    int32_t toSlot = 0;
    uint32_t giftId = 0;
  };

  // The slot a user sits on (0 for none) and the viewer's own id, as the room stands.
  std::function<int32_t(uint64_t userId)> slotOf;
  std::function<uint64_t()> ownUserId;

  // The slots' places (the first one slot 1's) and the two buttons'; a missing place flies nothing.
  void SetupSlots(std::vector<engine::RectTransform*> slots, engine::RectTransform* giftsButton, engine::RectTransform* playersButton);
  void AddGiftsAnimation(std::vector<GiftReceiver> receivers, uint64_t senderId, bool isListener);
  // Drops the queue and the flights in the air and starts the queue loop anew.
  void Reset();

  size_t queuedGroups() const { return _groups.size(); }
  // Every flight since the last reset, and the gifts counted without one, in order.
  const std::vector<Flight>& startedFlights() const { return _started; }
  size_t countedWithoutFlight() const { return _counted; }

 protected:
  void OnShown() override;
  void OnDestroying() override;

 private:
  engine::Routine QueueLoop();
  engine::Routine PlayGroup(GiftReceiversGroup group);
  void Fly(const Flight& flight);
  engine::RectTransform* PlaceOf(Point point, int32_t slot) const;
  void StartLoop();

  std::deque<GiftReceiversGroup> _groups;
  std::vector<engine::RectTransform*> _slots;
  engine::RectTransform* _giftsButton = nullptr;
  engine::RectTransform* _playersButton = nullptr;
  std::vector<Flight> _started;
  size_t _counted = 0;
  engine::RoutineHandle _loop;
  std::vector<engine::SceneObject*> _inAir;
};

// What the room's gift push queues: a listener group for the first receiver in the audience (and
// the walk stops there), before it one slot group with the whole receivers list when a seated
// receiver came first. Receivers who are not in the room are skipped.
std::vector<FieldGiftSpeakersAnimator::GiftReceiversGroup> SpeakersGiftGroupsOf(
    uint64_t senderId, const std::vector<GiftReceiver>& receivers, const std::function<std::optional<int32_t>(uint64_t)>& roomSlotOf);

}  // namespace Vorl
