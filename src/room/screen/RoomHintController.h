#pragma once
// The dating-route quest hints at the table. The room hands it the quest source whose hints it
// shows; the hints themselves come with the dating routes' quests, so for now it keeps what the
// room gives it and hides its bubble when the room goes.

#include "room/screen/ARoomHintController.h"

namespace Vorl::Room {
class IPlayerSlot;
class RectTransformHelper;
class RoomScreenView;
}  // namespace Vorl::Room

namespace Vorl {

class RoomHintController : public Room::ARoomHintController {
 public:
  // `isTriggerEvent`: the room was entered already, so the entry's hints start at once.
  void Initialize(Room::RoomScreenView* view, Widgets::PopupWithTextInfo* popup, IHintInfoProvider* provider,
                  Room::RectTransformHelper* rectTransformHelper, bool isTriggerEvent);
  // Hides the bubble and forgets the room.
  void Clear() override;
  // The seat the player card shows, for the card's own hints.
  void SetPlayerSlotInHud();

  bool isInitialized() const { return _view != nullptr; }
  bool isTriggerEvent() const { return _isTriggerEvent; }
  IHintInfoProvider* provider() const { return _hintInfoProvider; }
  Room::RectTransformHelper* rectTransformHelper() const { return _rectTransformHelper; }
  Room::IPlayerSlot* playerSlotInHud() const { return _playerSlotInHud; }

 private:
  Room::RoomScreenView* _view = nullptr;
  Room::RectTransformHelper* _rectTransformHelper = nullptr;
  Room::IPlayerSlot* _playerSlotInHud = nullptr;
  bool _isTriggerEvent = false;
};

}  // namespace Vorl
