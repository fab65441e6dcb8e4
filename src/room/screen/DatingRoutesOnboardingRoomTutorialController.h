#pragma once
// The partner onboarding's hints at the table: after the entry it points at the chosen partner's
// tasks icon (with the hand until the tasks were opened once); once a task is picked, it points at
// what that task needs when the round allows it (the partner's seat, the card's buttons, the
// chance button, the yes button, the bottle). One hint waits at a time; the pick is forgotten when
// the server counts the task, a minute later, at a new entry or when the screen hides.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "net/records/DatingRecords.h"
#include "room/screen/RoomHintRoomEvents.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Vorl::Room {
class PlayerSlot;
class RectTransformHelper;
class RoomScreenView;
}  // namespace Vorl::Room
namespace Vorl::Widgets {
class PopupWithText;
}

namespace Vorl {

class DatingRoutesOnboardingService;

class DatingRoutesOnboardingRoomTutorialController {
 public:
  static constexpr float CLEAR_DELAY = 60.0f;

  ~DatingRoutesOnboardingRoomTutorialController();
  // `tutorHand`: the pointing hand's object, moved to what it points at.
  void Initialize(Room::RoomScreenView* view, DatingRoutesOnboardingService* service, Widgets::PopupWithText* popupWithText,
                  Room::RectTransformHelper* rectTransformHelper, engine::SceneObject* tutorHand);
  // Stops listening to the room and drops the pick.
  void Clear();
  bool isOurPartnerSpinning() const;

  // ---- Events
  void OnTaskPicked(uint64_t partnerId, Config::OnboardingPartnerTaskType task);
  void OnTasksDialogOpened();
  void OnTaskCompleted(uint64_t partnerId, Config::OnboardingPartnerTaskType task);
  void OnRoomEnter();
  void OnRoundStarted();
  void OnSpinEnd();
  void OnChanceTimeout();
  void OnGiftShopShown();

  bool isListening() const { return _roomEvents.subscribed(); }
  DatingRoutesOnboardingService* service() const { return _service; }
  uint64_t selectedPartnerId() const { return _selectedPartnerId; }
  Config::OnboardingPartnerTaskType selectedTask() const { return _selectedTask; }
  bool handShown() const;
  // The statistic places of the hints shown, in order.
  const std::vector<std::string>& shownHints() const { return _shownHints; }

 private:
  struct Hint {
    engine::RectTransform* target = nullptr;
    const char* key = "";
    const char* defaultText = "";
    bool showTop = false;
    std::string place;
  };
  void DisposeSelection();
  void StopHint();
  void StartHint(float delay, Hint hint);
  engine::Routine DelayedHint(float delay, Hint hint);
  engine::Routine ClearSelectionRoutine();
  engine::Routine RoomEnterRoutine();
  void ShowHint(const Hint& hint);
  Room::PlayerSlot* PartnerSlot(uint64_t userId) const;
  void ShowHand(engine::RectTransform* at);
  void HideHand();

  Room::RoomScreenView* _view = nullptr;
  DatingRoutesOnboardingService* _service = nullptr;
  Widgets::PopupWithText* _popupWithText = nullptr;
  Room::RectTransformHelper* _rectTransformHelper = nullptr;
  engine::SceneObject* _tutorHand = nullptr;
  RoomHintRoomEvents _roomEvents;
  uint64_t _selectedPartnerId = 0;
  Config::OnboardingPartnerTaskType _selectedTask = Config::OnboardingPartnerTaskType::None;
  engine::RoutineHandle _hintRoutine, _clearRoutine;
  uint64_t _taskCompletedToken = 0;
  int _taskPressedToken = 0, _dialogOpenedToken = 0;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
  std::vector<std::string> _shownHints;
};

}  // namespace Vorl
