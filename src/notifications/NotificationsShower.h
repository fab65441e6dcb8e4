#pragma once
// Shows at most one toast at a time: takes the next one from the processors in display priority,
// keeps it for its display time, hides it, waits for the slide-out and goes on; a vorl toast
// pre-empts whatever is shown, a closed toast ends at once, and a newer message or gift from the
// shown toast's sender updates it in place. Screens that must not be covered switch it off.

#include <memory>

#include "engine/loop/Routine.h"
#include "notifications/NotificationModels.h"

namespace Vorl {

class INotificationProcessor;
class InGameNotificationSetting;

class NotificationsShower {
 public:
  explicit NotificationsShower(InGameNotificationSetting* settings);
  ~NotificationsShower();

  // Ends the shown toast when it is of that kind.
  void HideCurrentlyShowedNotificationIn(CurrentProcessorType processorForHiding);
  // Off: the shown toast goes back to its queue and nothing shows until it is switched on again,
  // which shows what waits.
  void SetGlobalShowNotification(bool value);
  void Dispose();
  // The account's session ended: the shown toast goes and every queued one is dropped unshown.
  void DropAll();

  bool isNotificationShowed() const { return _isNotificationShowed; }
  CurrentProcessorType currentProcessorType() const { return _currentProcessorType; }
  bool globalShowNotification() const { return _globalShowNotification; }
  bool isLoopRunning() const { return _notificationLoopTask.IsRunning(); }

 private:
  enum class Taken { None, Dropped, Shown };

  // The display time of the toast now shown, or the default when nothing could be shown.
  float ShowNextNotificationInLine();
  template <class P>
  Taken TakeFrom(P* processor, CurrentProcessorType type, float& showTime);
  bool DroppedOnThisScreen(CurrentProcessorType type) const;
  void ShowGiftOverflowText(float& showTime);
  void HideCurrentlyShowedNotification();
  bool PersistLastNotification();

  engine::Routine NotificationLoop();
  engine::Routine HideAndNotificationLoop();
  engine::Routine HideAndVorlNotificationLoop();
  // Shows toasts one after the other until the queues are empty or the switch is off.
  engine::Routine ShowWhileQueued();
  void Replace(engine::Routine loop);

  void OnNotificationEnqueued(INotificationProcessor* const& sender);
  bool ChangeContentIfNotificationShowed(INotificationProcessor* sender);
  void OnNotificationVorlProcessorOnEnqueued(INotificationProcessor* const& sender);
  void OnNotificationClosed();
  void Trace(const std::string& line) const;

  bool _isNotificationShowed = false;
  InGameNotificationSetting* _settings;
  CurrentProcessorType _currentProcessorType = CurrentProcessorType::None;
  engine::RoutineHandle _notificationLoopTask;
  bool _globalShowNotification = true;
  // The "too many gifts" line on display: no processor handed it out, so putting the shown toast
  // back re-queues this one.
  std::shared_ptr<NotificationModelText> _overflowText;
  struct Registration {
    INotificationProcessor* processor;
    uint64_t closed;
    uint64_t enqueued;
  };
  std::vector<Registration> _registrations;
};

}  // namespace Vorl
