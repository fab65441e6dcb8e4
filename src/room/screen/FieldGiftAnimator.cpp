/*
 * Turns gift sendings into timed flights from the sender's seat to the receivers' seats. Room
 * gifts, heard while the table shows, and direct calls both end in AddGiftsAnimation, which caps
 * the packs and queues a group. QueueLoop takes one group at a time and waits for PlayGroup to
 * finish it before pausing and taking the next. Seats are looked up again for each flight, since
 * players may come and go while a group plays.
 */
#include "room/screen/FieldGiftAnimator.h"

#include <algorithm>

#include "room/game/RoomState.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreenView.h"
#include "room/extras/GiftAnimator.h"

namespace Vorl::Room {

// The loop starts at creation and is independent of listening, so groups can be queued directly as
// well.
void FieldGiftAnimator::OnCreated() { _loop = StartRoutine(QueueLoop()); }

void FieldGiftAnimator::OnShown() { Listen(true); }
void FieldGiftAnimator::OnHidden() { Listen(false); }
void FieldGiftAnimator::OnDestroying() { Listen(false); }

void FieldGiftAnimator::Listen(bool listen) {
  RoomState* room = engine::Scene::FindFirstOfType<RoomState>(true);
  // The flag changes only when a room is found, so a call made without one leaves it free for a
  // later try. Hiding and then destroying unregisters once.
  if (!room || listen == _listening) return;
  _listening = listen;
  // The room's registrations are sets: showing the table again keeps one.
  if (listen) room->AddRoomGiftsEventsDelegate(this);
  else room->RemoveRoomGiftsEventsDelegate(this);
}

void FieldGiftAnimator::OnGiftsReceived(uint64_t senderId, const std::shared_ptr<ShortProfile>&,
                                        const std::vector<GiftReceiver>& receivers, const std::vector<ChatGiftMessageData>&) {
  RoomState* room = engine::Scene::FindFirstOfType<RoomState>(true);
  AddGiftsAnimation(receivers, senderId,
                    room && room->isGiftSpeedDecrease() ? Widgets::GiftAnimationType::RegularSlowerGift
                                                        : Widgets::GiftAnimationType::RegularGift);
}

void FieldGiftAnimator::AddGiftsAnimation(std::vector<GiftReceiver> receivers, uint64_t senderId,
                                          Widgets::GiftAnimationType animationType) {
  // The receivers are a copy, so the cap does not reach the caller's data. A pack of 2000 becomes
  // 500, which at 0.1 seconds a pass still takes about 50 seconds.
  for (GiftReceiver& receiver : receivers)
    for (GiftGoodsPack& pack : receiver.gifts) pack.count = std::min(pack.count, kMaxFlightsPerPack);
  _giftsGroups.push_back({senderId, std::move(receivers), animationType});
  // The group is queued before this check, so a loop started here finds it at once.
  if (_loop.empty() || !_loop.IsRunning()) _loop = StartRoutine(QueueLoop());
}

void FieldGiftAnimator::Reset() {
  _giftsGroups.clear();
  if (Widgets::GiftAnimator::hasInstance()) Widgets::GiftAnimator::instance()->Reset();
  if (auto* flying = Widgets::FlyingItemsAnimator::instance()) flying->Reset();
  // The loop runs on this component only, so stopping the component's routines ends it: one
  // loop serves the queue after a reset.
  StopAllRoutines();
  // The seat sources are kept: only the queue, the flight record and the objects under this
  // component are emptied.
  _started.clear();
  // The list is copied so that destroying a child cannot disturb the walk.
  std::vector<engine::SceneObject*> children = sceneObject()->children();
  for (engine::SceneObject* child : children) engine::SceneObject::Destroy(child);
  _loop = StartRoutine(QueueLoop());
}

engine::Routine FieldGiftAnimator::QueueLoop() {
  // The component may be destroyed during a wait, so the weak handle is tested after each one
  // before a member is read.
  auto self = weak<FieldGiftAnimator>();
  while (self) {
    if (self->_giftsGroups.empty()) {
      co_await engine::WaitForFrameEnd();
      continue;
    }
    // The oldest sending first.
    GiftReceiversGroup group = std::move(self->_giftsGroups.front());
    // Removed before playing, so queuedGroups counts only the groups still waiting.
    self->_giftsGroups.pop_front();
    co_await self->PlayGroup(std::move(group));
    if (!self) co_return;
    co_await engine::WaitSeconds(self->betweenQueueDelay);
  }
}

void FieldGiftAnimator::TakeSlotsFromView() {
  // Seats given by either setup call win. Otherwise the nearest view up the parent chain supplies
  // them once, and an empty result is tried again with the next group.
  if (!_playersSlots.empty() || _tableSeats) return;
  for (engine::SceneObject* o = sceneObject()->parent(); o; o = o->parent())
    if (auto* view = o->FindComponent<RoomScreenView>()) {
      for (PlayerSlot* slot : view->playerSlots()) _playersSlots.push_back(slot);
      return;
    }
}

std::optional<UI::ITableGiftSeats::Seat> FieldGiftAnimator::FindSeat(uint64_t userId, bool requireValidPlayer) const {
  // Another table's seats answer alone; the valid-player condition applies only to slots.
  if (_tableSeats) return _tableSeats->GiftSeatOf(userId);
  for (IPlayerSlot* slot : _playersSlots) {
    if (!slot || (requireValidPlayer && !slot->player().isValid())) continue;
    const ProfileReadOnly* profile = slot->player().profile();
    if (profile && profile->userId() == userId)
      return UI::ITableGiftSeats::Seat{slot->slotPosition(), slot->giftStaticImage(), slot->icon()};
  }
  return std::nullopt;
}

// Each pass takes one item from every receiver that has packs left, so receivers are served side
// by side. Packs are used from the last to the first: with gift 7 twice and then gift 9 once, the
// flights are 9, 7, 7. That makes three passes plus the empty one, four waits or 0.4 seconds,
// before QueueLoop adds its own pause.
engine::Routine FieldGiftAnimator::PlayGroup(GiftReceiversGroup group) {
  auto self = weak<FieldGiftAnimator>();
  TakeSlotsFromView();
  std::optional<UI::ITableGiftSeats::Seat> sender = FindSeat(group.senderId, false);
  // A giver who is not seated sends no flights.
  if (!sender) co_return;
  bool any = true;
  while (any) {
    any = false;
    for (GiftReceiver& receiver : group.receivers) {
      if (receiver.gifts.empty()) continue;
      any = true;
      GiftGoodsPack& pack = receiver.gifts.back();
      // A receiver who left keeps using up its packs at the same pace, without flights.
      std::optional<UI::ITableGiftSeats::Seat> target = self->FindSeat(receiver.receiverId, true);
      // The assignment is intended: it refreshes the sender's seat for this flight. If the sender
      // leaves midway, packs keep counting down without flights, and flights resume if the sender
      // sits down again.
      if (target && (sender = self->FindSeat(group.senderId, false))) {
        // Recorded even when no gift animator exists to draw the flight.
        self->_started.push_back({sender->position, target->position, pack.giftId});
        if (Widgets::GiftAnimator::hasInstance())
          Widgets::GiftAnimator::instance()->CreateGiftAnimationElement(pack.giftId, self->sceneObject(), sender->place,
                                                                       target->place, group.animationType, nullptr,
                                                                       nullptr, target->icon);
      }
      // Testing for 1 or less also removes a pack with count 0, which would otherwise wrap around
      // when decremented.
      if (pack.count <= 1) receiver.gifts.pop_back();
      else --pack.count;
    }
    // The pass that finds nothing left waits too, and ends the group.
    co_await engine::WaitSeconds(self->betweenGiftsDelay);
    if (!self) co_return;
  }
}

}  // namespace Vorl::Room

namespace {
// The constant exists for its initializer, which registers the component under this name during
// static initialization, without an explicit call.
[[maybe_unused]] const bool kFieldGiftAnimatorRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::FieldGiftAnimator>("FieldGiftAnimator");
  return true;
}();
}  // namespace
