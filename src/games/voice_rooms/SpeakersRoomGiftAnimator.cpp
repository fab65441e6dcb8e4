/*
 * Turns gift sendings into flights from the sender's place to a receiver's, one sending after
 * another. AddGiftsAnimation puts a group at the back of _groups; QueueLoop takes groups from that
 * end, runs PlayGroup to its finish and rests before the next. PlayGroup picks a start and a
 * target for each gift and hands them to Fly, which records the flight and moves an object made
 * from the template. SetupSlots has to run before a flight can be seen, as PlaceOf has no places
 * until then.
 */
#include "games/voice_rooms/SpeakersRoomGiftAnimator.h"

#include <algorithm>

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"

namespace Vorl {

// The listener group comes first in the result and the slot group second. With A on slot 2, B on
// slot 0 and C on slot 3, the walk ends at B: the result is a listener group of B alone, then a
// slot group of A, B and C.
std::vector<FieldGiftSpeakersAnimator::GiftReceiversGroup> SpeakersGiftGroupsOf(
    uint64_t senderId, const std::vector<GiftReceiver>& receivers, const std::function<std::optional<int32_t>(uint64_t)>& roomSlotOf) {
  std::vector<FieldGiftSpeakersAnimator::GiftReceiversGroup> groups;
  bool seatedFirst = false;
  for (const auto& receiver : receivers) {
    const std::optional<int32_t> slot = roomSlotOf ? roomSlotOf(receiver.receiverId) : std::nullopt;
    if (!slot) continue;
    if (*slot == 0) {
      groups.push_back({senderId, {receiver}, true});
      break;
    }
    seatedFirst = true;
  }
  if (seatedFirst) groups.push_back({senderId, receivers, false});
  return groups;
}

void FieldGiftSpeakersAnimator::SetupSlots(std::vector<engine::RectTransform*> slots, engine::RectTransform* giftsButton,
                                           engine::RectTransform* playersButton) {
  _slots = std::move(slots);
  _giftsButton = giftsButton;
  _playersButton = playersButton;
}

void FieldGiftSpeakersAnimator::AddGiftsAnimation(std::vector<GiftReceiver> receivers, uint64_t senderId, bool isListener) {
  // A pack of 1200 is cut to 500, which at the default 0.1 s a round still takes about 50 seconds.
  for (auto& receiver : receivers)
    for (auto& pack : receiver.gifts) pack.count = std::min<uint32_t>(pack.count, kMaxGiftsPerPack);
  _groups.push_back({senderId, std::move(receivers), isListener});
  if (!_loop.IsRunning()) StartLoop();
}

// The old loop stops first, so two loops don't take from one queue. A group being played has
// already left _groups and is not picked up again after a restart.
void FieldGiftSpeakersAnimator::StartLoop() {
  StopRoutine(_loop);
  _loop = StartRoutine(QueueLoop());
}

void FieldGiftSpeakersAnimator::OnShown() { StartLoop(); }

void FieldGiftSpeakersAnimator::OnDestroying() { StopRoutine(_loop); }

void FieldGiftSpeakersAnimator::Reset() {
  _groups.clear();
  _started.clear();
  _counted = 0;
  for (auto* flying : _inAir) engine::SceneObject::Destroy(flying);
  // Emptied before the tweens are killed: an OnKill that runs then finds no entry and doesn't
  // destroy the object a second time.
  _inAir.clear();
  engine::Tweens::Kill(this);
  StartLoop();
}

engine::Routine FieldGiftSpeakersAnimator::QueueLoop() {
  auto self = weak<FieldGiftSpeakersAnimator>();
  while (self) {
    if (self->_groups.empty()) {
      co_await engine::NextFrame();
      continue;
    }
    // The newest sending first.
    GiftReceiversGroup group = std::move(self->_groups.back());
    self->_groups.pop_back();
    co_await self->PlayGroup(std::move(group));
    // The component may be gone after any wait, so self is tested before its fields are read.
    if (!self) co_return;
    co_await engine::WaitSeconds(self->betweenQueueDelay);
  }
}

// The group is taken by value because it has to live in the routine across the waits. The viewer's
// id and the sender's place are read once at the start; a receiver's slot is looked up again in
// every round, so flights follow someone who changes seats.
engine::Routine FieldGiftSpeakersAnimator::PlayGroup(GiftReceiversGroup group) {
  auto self = weak<FieldGiftSpeakersAnimator>();
  const uint64_t own = ownUserId ? ownUserId() : 0;
  const bool playerReceives = own != 0 && std::any_of(group.receivers.begin(), group.receivers.end(),
                                                      [own](const GiftReceiver& r) { return r.receiverId == own; });
  auto slotOfUser = [this](uint64_t userId) { return slotOf ? slotOf(userId) : 0; };
  Flight start;
  if (int32_t senderSlot = slotOfUser(group.senderId); senderSlot != 0) {
    start.fromSlot = senderSlot;
  } else {
    // An own id of 0 counts as unknown and doesn't match a sender of 0.
    start.from = own != 0 && group.senderId == own ? Point::GiftsButton : Point::PlayersButton;
  }
  auto useOne = [](GiftReceiver& receiver) {
    GiftGoodsPack& pack = receiver.gifts.back();
    // A count of 0 or 1 removes the pack, so the unsigned count can't wrap below zero.
    if (pack.count <= 1) receiver.gifts.pop_back();
    else --pack.count;
  };
  // A slot group ends on a round that finds no gifts, and that round waits too: one gift costs two
  // waits. A listener group breaks out before the wait.
  bool any = true;
  while (any) {
    any = false;
    if (group.isListenerReceiver) {
      if (group.receivers.empty() || group.receivers.front().gifts.empty()) break;
      any = true;
      GiftReceiver& receiver = group.receivers.front();
      Flight flight = start;
      flight.to = playerReceives ? Point::GiftsButton : Point::PlayersButton;
      flight.giftId = receiver.gifts.back().giftId;
      Fly(flight);
      useOne(receiver);
    } else {
      for (GiftReceiver& receiver : group.receivers) {
        if (receiver.gifts.empty()) continue;
        any = true;
        if (int32_t slot = slotOfUser(receiver.receiverId); slot != 0) {
          Flight flight = start;
          flight.toSlot = slot;
          flight.giftId = receiver.gifts.back().giftId;
          Fly(flight);
        } else {
          ++_counted;
        }
        useOne(receiver);
      }
    }
    co_await engine::WaitSeconds(betweenGiftsDelay);
    if (!self) co_return;
  }
}

engine::RectTransform* FieldGiftSpeakersAnimator::PlaceOf(Point point, int32_t slot) const {
  switch (point) {
    case Point::GiftsButton: return _giftsButton;
    case Point::PlayersButton: return _playersButton;
    // Slot 1 is index 0. The lower bound is tested before the cast, so a negative slot gives null
    // and not a huge index.
    case Point::Slot: return slot >= 1 && static_cast<size_t>(slot) <= _slots.size() ? _slots[static_cast<size_t>(slot) - 1] : nullptr;
  }
  return nullptr;
}

void FieldGiftSpeakersAnimator::Fly(const Flight& flight) {
  // Recorded before the places are checked, so startedFlights also holds flights that show
  // nothing.
  _started.push_back(flight);
  engine::RectTransform* from = PlaceOf(flight.from, flight.fromSlot);
  engine::RectTransform* to = PlaceOf(flight.to, flight.toSlot);
  engine::SceneObject* tmpl = engine::Prefabs::FindTemplate(sceneObject(), "_giftFlightTemplate");
  if (!from || !to || !tmpl) return;
  engine::SceneObject* made = engine::Instantiate(tmpl, sceneObject());
  auto* rect = made ? engine::RectTransform::Of(made) : nullptr;
  if (!rect) return;
  _inAir.push_back(made);
  made->SetActive(true);
  rect->SetPosition(from->position());
  auto self = weak<FieldGiftSpeakersAnimator>();
  // The object is destroyed only while _inAir still lists it, which makes that list the owner of
  // what is flying.
  engine::Tweens::MoveWorld(rect, to->position(), flightSeconds).SetLink(this).OnKill([self, made] {
    auto* animator = self.get();
    if (!animator) return;
    auto& air = animator->_inAir;
    if (auto it = std::find(air.begin(), air.end(), made); it != air.end()) {
      air.erase(it);
      engine::SceneObject::Destroy(made);
    }
  });
}

}  // namespace Vorl

namespace {
// Registers the component under its name during static initialisation; the bool exists just to run
// the lambda.
[[maybe_unused]] const bool kSpeakersGiftAnimatorRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FieldGiftSpeakersAnimator>("FieldGiftSpeakersAnimator");
  return true;
}();
}  // namespace
