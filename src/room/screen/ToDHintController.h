#pragma once
// The truth-or-dare quest hints at a truth-or-dare table. The hints come with the game's tasks;
// for now it keeps the quest source and the tutorial round the room gives it and hides its bubble
// when the room goes.

#include "room/screen/ARoomHintController.h"

namespace Vorl::Room {
class RectTransformHelper;
class RoomScreenView;
}  // namespace Vorl::Room

namespace Vorl {

class ToDTutorialRoundService;

class ToDHintController : public Room::ARoomHintController {
 public:
  void Initialize(Room::RoomScreenView* view, Widgets::PopupWithTextInfo* popup, IHintInfoProvider* provider,
                  Room::RectTransformHelper* rectTransformHelper, ToDTutorialRoundService* tutorialRoundService);
  void Clear() override;

  bool isInitialized() const { return _view != nullptr; }
  IHintInfoProvider* provider() const { return _hintInfoProvider; }
  ToDTutorialRoundService* tutorialRoundService() const { return _tutorialRoundService; }

 private:
  Room::RoomScreenView* _view = nullptr;
  Room::RectTransformHelper* _rectTransformHelper = nullptr;
  ToDTutorialRoundService* _tutorialRoundService = nullptr;
};

}  // namespace Vorl
