#pragma once
// The dating routes' partner onboarding at the table: it follows the room's two onboarding events
// (a partner's tasks opened, a task picked) while the room shows. The steps it points at come with
// the onboarding's tutorial; for now it counts what it heard and hides its hint when the room goes.

#include <cstdint>

namespace engine {
class SceneObject;
class SkeletonAnimation;
}  // namespace engine

namespace Vorl::Config {
enum class OnboardingPartnerTaskType;
}
namespace Vorl::Room {
class RectTransformHelper;
class RoomScreenView;
}  // namespace Vorl::Room

namespace Vorl {

class DatingRoutesOnboardingService;

class DatingRoutesOnboardingRoomTutorialController {
 public:
  ~DatingRoutesOnboardingRoomTutorialController();
  void Initialize(Room::RoomScreenView* view, DatingRoutesOnboardingService* service, engine::SceneObject* onboardingHint,
                  Room::RectTransformHelper* rectTransformHelper, engine::SkeletonAnimation* animatedHand);
  // Stops listening to the room and hides the hint.
  void Clear();

  bool isListening() const { return _view != nullptr; }
  DatingRoutesOnboardingService* service() const { return _service; }
  int tasksDialogsOpened() const { return _tasksDialogsOpened; }
  uint64_t lastTaskPartnerId() const { return _lastTaskPartnerId; }

 private:
  Room::RoomScreenView* _view = nullptr;
  DatingRoutesOnboardingService* _service = nullptr;
  engine::SceneObject* _onboardingHint = nullptr;
  Room::RectTransformHelper* _rectTransformHelper = nullptr;
  engine::SkeletonAnimation* _animatedHand = nullptr;
  int _taskPressedToken = 0;
  int _dialogOpenedToken = 0;
  int _tasksDialogsOpened = 0;
  uint64_t _lastTaskPartnerId = 0;
};

}  // namespace Vorl
