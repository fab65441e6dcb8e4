/*
 * Ties one set of callbacks to the events of the room and the gift shop for as long as a
 * subscription lasts. Subscribe holds the room by a shared pointer but the shop only weakly, and
 * stores a registration number for each callback it adds. Unsubscribe takes the callbacks out by
 * those numbers and then zeroes them.
 */
#include "room/screen/RoomHintRoomEvents.h"

#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/game/RoomEventsDelegateAdaptor.h"
#include "room/game/RoomState.h"

namespace Vorl {

bool RoomHintRoomEvents::Subscribe(Handlers handlers) {
  // Runs before the room is checked, so a Subscribe that returns false has still removed the
  // earlier callbacks.
  Unsubscribe();
  std::shared_ptr<RoomStateReadOnly> room = RoomState::hasInstance() ? RoomState::readOnly() : nullptr;
  if (!room || room->isTutorial()) return false;
  _room = std::move(room);
  RoomEventsDelegateAdaptor& events = _room->roomEventsDelegateAdaptor();
  if (handlers.roomEnter) _roomEnter = events.RoomEnter.Add(std::move(handlers.roomEnter));
  if (handlers.roundStarted) _roundStarted = events.RoundStarted.Add(std::move(handlers.roundStarted));
  if (handlers.spinEnd) _spinEnd = events.RoundSpinEnd.Add(std::move(handlers.spinEnd));
  if (handlers.chanceTimeout) _chanceTimeout = events.ChanceTimeout.Add(std::move(handlers.chanceTimeout));
  // A missing shop is no failure: its two callbacks are dropped and the result is still true.
  if (std::shared_ptr<GiftsAndCollectionsShop> shop = GiftsAndCollectionsShop::Current()) {
    _shop = shop;
    if (handlers.shopShown) _shopShown = shop->onShowShop.Add(std::move(handlers.shopShown));
    if (handlers.trySendGift) _trySendGift = shop->onTrySendGift.Add(std::move(handlers.trySendGift));
  }
  return true;
}

void RoomHintRoomEvents::Unsubscribe() {
  if (_room) {
    RoomEventsDelegateAdaptor& events = _room->roomEventsDelegateAdaptor();
    events.RoomEnter.RemoveRegistration(_roomEnter);
    events.RoundStarted.RemoveRegistration(_roundStarted);
    events.RoundSpinEnd.RemoveRegistration(_spinEnd);
    events.ChanceTimeout.RemoveRegistration(_chanceTimeout);
  }
  // A shop that is already gone took its events with it, so there is nothing to remove.
  if (std::shared_ptr<GiftsAndCollectionsShop> shop = _shop.lock()) {
    shop->onShowShop.RemoveRegistration(_shopShown);
    shop->onTrySendGift.RemoveRegistration(_trySendGift);
  }
  _room.reset();
  _shop.reset();
  _roomEnter = _roundStarted = _spinEnd = _chanceTimeout = _shopShown = _trySendGift = 0;
}

}  // namespace Vorl
