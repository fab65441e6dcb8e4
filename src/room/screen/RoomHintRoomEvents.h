#pragma once
// The table's events the room's hint controllers follow (the entry, a round's start, the spin's
// end, the chance phase's end, the gift shop shown and a gift about to be sent), subscribed
// together and taken out together. Nothing is subscribed without a room or in the tutorial room.

#include <cstdint>
#include <functional>
#include <memory>

namespace Vorl {

class GiftsAndCollectionsShop;
class RoomStateReadOnly;

class RoomHintRoomEvents {
 public:
  struct Handlers {
    std::function<void()> roomEnter, roundStarted, spinEnd, chanceTimeout, shopShown, trySendGift;
  };
  RoomHintRoomEvents() = default;
  RoomHintRoomEvents(const RoomHintRoomEvents&) = delete;
  RoomHintRoomEvents& operator=(const RoomHintRoomEvents&) = delete;
  ~RoomHintRoomEvents() { Unsubscribe(); }

  // False without a room or in the tutorial room: then nothing is subscribed.
  bool Subscribe(Handlers handlers);
  void Unsubscribe();
  bool subscribed() const { return _room != nullptr; }
  const std::shared_ptr<RoomStateReadOnly>& room() const { return _room; }
  std::shared_ptr<GiftsAndCollectionsShop> shop() const { return _shop.lock(); }

 private:
  std::shared_ptr<RoomStateReadOnly> _room;
  std::weak_ptr<GiftsAndCollectionsShop> _shop;
  uint64_t _roomEnter = 0, _roundStarted = 0, _spinEnd = 0, _chanceTimeout = 0, _shopShown = 0, _trySendGift = 0;
};

}  // namespace Vorl
