#pragma once
// Why the player is back in the lobby: the server took the seat of a player away too long. Its
// button goes back to a room of the same kind.

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"
#include "ui/framework/UserPresence.h"

namespace Vorl::FeatureDialogs {

class WhyLeaveRoomInfoDialogView;
class WhyLeaveRoomInfoDialog : public UI::ADialogWith<RoomInfoParameters, WhyLeaveRoomInfoDialogView> {
 public:
  VORL_UI_MODEL(WhyLeaveRoomInfoDialog)
  // A room of the kind that was left.
  void GoToRoom();
  bool isVoiceRoom() const { return _isVoiceRoom; }
  RoomPlayTypeEnum roomPlayType() const { return _roomPlayType; }

 protected:
  void OnParameter(const RoomInfoParameters& parameters) override {
    _isVoiceRoom = parameters.isVoiceRoom;
    _roomPlayType = parameters.roomPlayType;
  }

 private:
  bool _isVoiceRoom = false;
  RoomPlayTypeEnum _roomPlayType = RoomPlayTypeEnum::bottleRoom;
};

class WhyLeaveRoomInfoDialogView : public UI::AnimatedAppearDialogView<WhyLeaveRoomInfoDialog> {
 public:
  void Fill(const RoomInfoParameters&) {}
  void OnBackToPlayPressed();

 private:
  VORL_BUTTON(_backToPlayButton, OnBackToPlayPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
