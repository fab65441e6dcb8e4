// The change-room menu on the table: opened from the room's menu control, its choices go to the
// model, and its countdown follows the room's exit lock.
#include "engine/ui/Prefab.h"
#include "room/game/RoomState.h"
#include "room/screen/ChangeRoomDropdown.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"

namespace Vorl::Room {

void RoomScreenView::WireChangeRoomMenu() {
  if (!_roomDropdown) return;
  _roomDropdown->Init();
  HardExitPopup();
  _roomDropdown->onRandomRoomPressed.AddListener([this](bool isVoice) {
    RoomScreen* model = _viewModel();
    RoomState* r = room();
    if (!model || !r || _roomChanging || model->TryLockChangeRoom()) return;
    _roomChanging = true;
    model->ChangeRoom(false, isVoice, RoomPlayTypeEnum::bottleRoom);
  });
  _roomDropdown->onPlayTodPressed.AddListener([this] {
    RoomScreen* model = _viewModel();
    if (!model || _roomChanging || model->TryLockChangeRoom()) return;
    _roomChanging = true;
    model->ChangeRoom(false, false, RoomPlayTypeEnum::todRoom);
  });
  _roomDropdown->onInternationalRoomPressed.AddListener([this] {
    RoomScreen* model = _viewModel();
    RoomState* r = room();
    if (!model || !r || _roomChanging || model->TryLockChangeRoom()) return;
    _roomChanging = true;
    model->ChangeRoom(true, r->isVoiceRoom(), r->roomPlayType());
  });
  _roomDropdown->onExitRoomPressed.AddListener([this] {
    if (RoomScreen* model = _viewModel()) model->ExitRoom();
  });
}

HardExitDropdown* RoomScreenView::HardExitPopup() {
  if (!_roomDropdown) return nullptr;
  // The popup's component is made with its object: taken at the first use.
  if (!_roomDropdown->hardExitDrop())
    _roomDropdown->SetHardExitDrop(engine::TemplateParts(sceneObject()).Find<HardExitDropdown>("_hardExitDrop"));
  return _roomDropdown->hardExitDrop();
}

void RoomScreenView::ShowChangeRoomMenu() {
  if (!_roomDropdown) return;
  RoomState* r = room();
  // Which international and voice tables the player may choose is the model's to tell; until it
  // does, the menu offers the room's own kinds.
  _roomDropdown->Show(false, false, VoiceCommunicationInterfaceType::None, r && r->roomPlayType() == RoomPlayTypeEnum::todRoom);
}

}  // namespace Vorl::Room
