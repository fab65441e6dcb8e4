#include "room/screen/DatingRoutesOnboardingRoomTutorialController.h"

#include "engine/loop/Scene.h"
#include "room/screen/RoomScreenView.h"

namespace Vorl {

DatingRoutesOnboardingRoomTutorialController::~DatingRoutesOnboardingRoomTutorialController() {
  // The view goes with its scene: the hint object may already be gone, so it is left as it is.
  _onboardingHint = nullptr;
  Clear();
}

void DatingRoutesOnboardingRoomTutorialController::Initialize(Room::RoomScreenView* view, DatingRoutesOnboardingService* service,
                                                              engine::SceneObject* onboardingHint,
                                                              Room::RectTransformHelper* rectTransformHelper,
                                                              engine::SkeletonAnimation* animatedHand) {
  Clear();
  _view = view;
  _service = service;
  _onboardingHint = onboardingHint;
  _rectTransformHelper = rectTransformHelper;
  _animatedHand = animatedHand;
  if (!_view) return;
  _taskPressedToken = _view->onOnboardingPartnerTaskPressed.AddListener(
      [this](uint64_t userId, Config::OnboardingPartnerTaskType) { _lastTaskPartnerId = userId; });
  _dialogOpenedToken = _view->onOnboardingPartnerTaskDialogOpened.AddListener([this] { ++_tasksDialogsOpened; });
}

void DatingRoutesOnboardingRoomTutorialController::Clear() {
  if (_view) {
    _view->onOnboardingPartnerTaskPressed.RemoveListener(_taskPressedToken);
    _view->onOnboardingPartnerTaskDialogOpened.RemoveListener(_dialogOpenedToken);
  }
  _taskPressedToken = _dialogOpenedToken = 0;
  if (_onboardingHint) _onboardingHint->SetActive(false);
  _view = nullptr;
}

}  // namespace Vorl
