#pragma once
// The event has started: its name, the time it runs, and the way into it; it hides when the event
// ends while it shows. Its showing records the event's type, so the same event does not announce
// itself again. The back key leaves it up: its button, into the event, is the way on.

#include <any>
#include <cstdint>
#include <memory>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace engine {
class Text;
}
namespace Vorl {
class EventContestController;
namespace Widgets {
class TimerEx;
}
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

class EventContestStartedDialogView;

class EventContestStartedDialog : public UI::ADialogWith<UI::NoParameter, EventContestStartedDialogView> {
 public:
  VORL_UI_MODEL(EventContestStartedDialog)
  static constexpr const char* kFromPlace = "from_event_started_dialog";

  bool canClose() const override { return false; }

  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  void OnHide() override;
  void OnHideClick() override;
  // The event's own dialog, entered from here; this one closes.
  void OpenEventDialog();
  EventContestController* controller() const;

 private:
  void Unsubscribe();
  EventContestController* _subscribed = nullptr;
  std::weak_ptr<char> _subscribedLife;
  uint64_t _completed = 0;
};

class EventContestStartedDialogView : public UI::AnimatedAppearDialogView<EventContestStartedDialog> {
 public:
  void Fill(const std::string& title, uint64_t secondsLeft);
  void OnOpenPressed();

 private:
  VORL_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(Widgets::TimerEx, _timer);
  VORL_BUTTON(_openButton, OnOpenPressed());
};

}  // namespace Vorl::FeatureDialogs
