/*
 * Announces a started event: a show stores the event's type in the preferences, subscribes to the
 * event's completion and hands the view the name and the seconds left. The subscription lasts from
 * the show until either hide path drops it. The view's button goes back through the model to the
 * controller, which opens the event's dialog. Without a controller or a config the dialog still
 * shows, with an empty title.
 */
#include "dialogs/progress/EventContestStartedDialog.h"

#include "app/shell/PlayerPrefsKeys.h"
#include "core/utils/text/DateUtils.h"
#include "dialogs/progress/EventContestDialogs.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiElements.h"
#include "net/records/EventContestRecords.h"
#include "progress/events/EventContestController.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/dialog_keys/EventContestDialogKeys.h"
#include "ui/widgets/TimerBase.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(Widgets::TimerEx);

VORL_DIALOG_RESOURCE(EventContestStartedDialog, "EventContestStartedDlg", EventContestStartedDialogView)
VORL_DIALOG_ANSWERS(UI::EventContestStartedDialogKey, EventContestStartedDialog)
VORL_GALLERY_SAMPLE(EventContestStartedDialog, "default", [] { return std::any(); })

EventContestController* EventContestStartedDialog::controller() const { return EventContestOf(_links); }

engine::Routine EventContestStartedDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  co_await ADialogWith::OnShowWith(std::move(state), given);
  EventContestController* events = controller();
  const auto config = events ? events->config() : nullptr;
  // Shown: this event does not announce itself again.
  if (config) engine::Preferences::SetInt(PlayerPrefsKeys::eventContestStartedDialogShown, config->type);
  // A repeated show would otherwise overwrite the earlier registration's id, and that registration
  // could no longer be removed.
  Unsubscribe();
  if (events) {
    _subscribed = events;
    _subscribedLife = EventContestLifetimeOf(_links);
    // Held weakly, so the controller's callback does not keep the dialog alive, and a completion
    // after its end does nothing.
    std::weak_ptr<UI::IDialogViewModel> held = weak_from_this();
    _completed = events->onCompleted.Add([held] {
      if (auto dialog = std::dynamic_pointer_cast<EventContestStartedDialog>(held.lock()))
        if (auto* view = dialog->_view()) view->Hide();
    });
  }
  if (auto* view = _view()) view->Fill(config ? config->name : std::string(), events ? events->GetLeftTimer() : 0);
}

void EventContestStartedDialog::Unsubscribe() {
  // The raw controller pointer is used only while its lifetime token lives. The fields are cleared
  // in any case, so a second call has no effect.
  if (_subscribed && _completed && !_subscribedLife.expired()) _subscribed->onCompleted.RemoveRegistration(_completed);
  _subscribed = nullptr;
  _completed = 0;
}

void EventContestStartedDialog::OnHide() {
  Unsubscribe();
  ADialogWithStatistics::OnHide();
}

void EventContestStartedDialog::OnHideClick() {
  Unsubscribe();
  ADialogWithStatistics::OnHideClick();
}

void EventContestStartedDialog::OpenEventDialog() {
  SendPopupButtonClick("open_event_dialog");
  if (EventContestController* events = controller()) events->ShowEventContestDialog(kFromPlace);
}

void EventContestStartedDialogView::Fill(const std::string& title, uint64_t secondsLeft) {
  if (_title) _title->SetText(title);
  if (_timer) _timer->SetEndTime(Utils::DateUtils::ConvertToRemaringTime(secondsLeft));
}

void EventContestStartedDialogView::OnOpenPressed() {
  RunOnce(_openButton, [this] {
    if (auto* model = _model()) model->OpenEventDialog();
    Hide();
  });
}

}  // namespace Vorl::FeatureDialogs
