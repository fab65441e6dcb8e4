#include "room/screen/ToDHintController.h"

namespace Vorl {

void ToDHintController::Initialize(Room::RoomScreenView* view, Widgets::PopupWithTextInfo* popup, IHintInfoProvider* provider,
                                   Room::RectTransformHelper* rectTransformHelper, ToDTutorialRoundService* tutorialRoundService) {
  Clear();
  ARoomHintController::Initialize(popup, provider);
  _view = view;
  _rectTransformHelper = rectTransformHelper;
  _tutorialRoundService = tutorialRoundService;
}

void ToDHintController::Clear() {
  if (_view) HideAndStopAllHints();
  _view = nullptr;
}

}  // namespace Vorl
