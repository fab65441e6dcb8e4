#pragma once
// The seasonal event's reward progress and reward received dialogs, with the records they are
// opened with, and where the event's other dialogs live (the helix event's: EventContestHelixDialogs.h).

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/PendingDialog.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"
#include "net/records/ProductBasic.h"
#include "ui/widgets/TimerBase.h"
#include "ui/framework/dialog_keys/EventContestDialogKeys.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::UI {
class ProductView;
}
namespace Vorl::Widgets {
class HandAnimView;
class PopupWithText;
}

namespace Vorl {
class EventContestController;
class EventContestHelixTopPanel;
class EventBoxItemView;
class EventContestProgressItemView;
class EventContestProgressPanel;
class EventContestTaskItemView;
class EventContestTasksPanel;
class EventContestProgressTopRewardPanel;
class DailyTaskContext;
namespace Config {
struct ProgressRewardPoint;
struct EventContestTopUser;
struct EventBox;
}
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

// The event's controller of the links, and the lifetime of the root that owns it; none where a
// test binds a model without links.
EventContestController* EventContestOf(const UI::AppLinks* links);
std::weak_ptr<char> EventContestLifetimeOf(const UI::AppLinks* links);

// An event dialog opened with the place it was opened from (a bare show stands for no place).
template <class TView>
class AEventContestPlaceDialog : public UI::ADialogWith<std::string, TView> {
 public:
  EventContestController* controller() const { return EventContestOf(this->_links); }
  std::weak_ptr<char> controllerLifetime() const { return EventContestLifetimeOf(this->_links); }

 protected:
  std::optional<std::string> BareShowParameter() const override { return std::string(); }
};

// EventContestStartedDialog: EventContestStartedDialog.h; EventContestEffectReceivedDialog:
// EventContestEffectReceivedDialog.h; the offers: EventContestOfferDialogs.h.

// The progress-points event's main view, opened with the place it was opened from: the currency,
// the track of points, and a tap on a glowing box claims its prize.
class EventContestRewardProgressDialogView;
class EventContestRewardProgressDialog : public AEventContestPlaceDialog<EventContestRewardProgressDialogView> {
 public:
  VORL_UI_MODEL(EventContestRewardProgressDialog)
  void OnHide() override;
  void OnHideClick() override;
  // A task of the event's list changed or left it: its row follows.
  void OnFullTaskDataUpdate(uint32_t taskId);
  void OnRemoveTask(uint32_t taskId);
  void SubscribeEvents();
  void UnSubscribeEvents();

 protected:
  void OnFilled(std::string& kept) override;

 private:
  EventContestController* _subscribed = nullptr;
  DailyTaskContext* _subscribedTasks = nullptr;
  std::weak_ptr<char> _subscribedLife;
  uint64_t _completedSubscription = 0;
  uint64_t _currencySubscription = 0;
  uint64_t _taskUpdateSubscription = 0;
  uint64_t _taskRemovedSubscription = 0;
};
class EventContestRewardProgressDialogView : public UI::AnimatedAppearDialogView<EventContestRewardProgressDialog> {
 public:
  void Fill(const std::string& place);
  EventContestProgressPanel* progressPanel() const { return _panel; }
  EventContestTasksPanel* tasksPanel() const { return _taskPanel; }
  void UpdateCurrency();

 private:
  void Refresh();
  void OnPointPressed(const Config::ProgressRewardPoint& point, EventContestProgressItemView& item);
  void FillTasks();
  void OnTaskRewardPressed(EventContestTaskItemView& item);
  VORL_OPTIONAL_PART(engine::Text, _currencyText);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_NAMED_DECLARED_OPTIONAL_PART(EventContestProgressPanel, _panel, "_progressPanel");
  VORL_DECLARED_OPTIONAL_PART(EventContestTasksPanel, _taskPanel);
  VORL_DECLARED_OPTIONAL_PART(EventContestProgressTopRewardPanel, _topRewardPanel);
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _topRewardPanelObject, "_topRewardPanel");
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _hint);
};

// EventContestDialog (the box event): EventContestDialog.h.

// The prizes an opened box, a claimed point or a collected task gave.
class EventContestReceiveRewardDialogView;
class EventContestReceiveRewardDialog
    : public UI::ADialogWith<UI::EventContestReceiveRewardParameters, EventContestReceiveRewardDialogView> {
 public:
  VORL_UI_MODEL(EventContestReceiveRewardDialog)
};
class EventContestReceiveRewardDialogView : public UI::AnimatedAppearDialogView<EventContestReceiveRewardDialog> {
 public:
  void Fill(const UI::EventContestReceiveRewardParameters& parameters);

 private:
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_OPTIONAL_PART(engine::SceneObject, _itemPlaceholder);
};

}  // namespace Vorl::FeatureDialogs
