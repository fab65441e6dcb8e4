#pragma once
// The stream of gift flights between the seats. Each sending of the room is queued as a group;
// a group flies in passes (one flight per receiver a pass, a short pause between passes) and a
// longer pause follows it. Sendings are served in the order they arrived, so a burst cannot keep
// an older sending waiting; one queue loop runs at a time, also after a reset.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "net/records/GiftPackRecords.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "data/player/RoomListeners.h"
#include "ui/framework/TableGiftFlights.h"
#include "ui/widgets/effects/FlyingItemsAnimator.h"

namespace Vorl::Room {

class IPlayerSlot;

class FieldGiftAnimator : public engine::Component, public IRoomGiftsEvents {
 public:
  // At most this many flights per pack and receiver.
  static constexpr uint32_t kMaxFlightsPerPack = 500;
  float betweenQueueDelay = 0.5f;
  float betweenGiftsDelay = 0.1f;

  struct GiftReceiversGroup {
    uint64_t senderId = 0;
    std::vector<GiftReceiver> receivers;
    Widgets::GiftAnimationType animationType = Widgets::GiftAnimationType::RegularGift;
  };
  // One flight as it was started (the seats' positions and the gift).
  struct Flight {
    int from = -1;
    int to = -1;
    uint32_t giftId = 0;
  };

  void SetupSlots(std::vector<IPlayerSlot*> playersSlots) { _playersSlots = std::move(playersSlots); }
  // Another table's seats in place of the bottle table's slots.
  void SetupSeats(const UI::ITableGiftSeats* seats) { _tableSeats = seats; }
  void AddGiftsAnimation(std::vector<GiftReceiver> receivers, uint64_t senderId, Widgets::GiftAnimationType animationType);
  // Empties the queue, stops the flights in the air and starts the queue loop afresh.
  void Reset();

  // The room's gifts while the table shows.
  void OnGiftsReceived(uint64_t senderId, const std::shared_ptr<ShortProfile>& sender, const std::vector<GiftReceiver>& receivers,
                       const std::vector<ChatGiftMessageData>& adminMessages) override;
  void OnFreeGiftDeactivated(int) override {}

  size_t queuedGroups() const { return _giftsGroups.size(); }
  // Every flight started since the last reset, in order.
  const std::vector<Flight>& startedFlights() const { return _started; }

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroying() override;

 private:
  engine::Routine QueueLoop();
  engine::Routine PlayGroup(GiftReceiversGroup group);
  std::optional<UI::ITableGiftSeats::Seat> FindSeat(uint64_t userId, bool requireValidPlayer) const;
  void TakeSlotsFromView();
  void Listen(bool listen);

  std::deque<GiftReceiversGroup> _giftsGroups;
  std::vector<IPlayerSlot*> _playersSlots;
  const UI::ITableGiftSeats* _tableSeats = nullptr;
  std::vector<Flight> _started;
  engine::RoutineHandle _loop;
  bool _listening = false;
};

}  // namespace Vorl::Room
