/*
 * Builds the event's reward track dialog and the dialog that shows received prizes. Fill draws the
 * track, top rewards and tasks from the controller's current config, while the model subscribes to
 * the controller and its task list so that later events update or hide the view. A tap on a point
 * or a task reward becomes a callback request that finds its target again when it runs and
 * refreshes the view on success. Those callbacks reach the view and the dialog through weak
 * handles, so one that arrives after either is gone does nothing. The prize dialog rebuilds its
 * row from its parameters at every fill.
 */
#include "dialogs/progress/EventContestDialogs.h"
#include "dialogs/progress/EventContestHelixDialogs.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "core/utils/log/Logg.h"
#include "data/player/DailyTaskContext.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/UiElements.h"
#include "progress/events/EventBoxItemView.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestHelixService.h"
#include "progress/events/EventContestHelixTopPanel.h"
#include "progress/events/EventContestProgressPanel.h"
#include "progress/events/EventContestProgressView.h"
#include "progress/events/EventContestProgressTopRewardPanel.h"
#include "progress/events/EventContestTasksPanel.h"
#include "progress/events/EventContestTopChallengersPanel.h"
#include "progress/events/EventContestTopChallengersService.h"
#include "net/records/GoodsRecords.h"
#include "net/records/PetRecords.h"
#include "net/records/RewardRecords.h"
#include "progress/events/PrizeFactory.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/popups/TextPopups.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "net/backend/ServerTime.h"
#include "net/records/EventContestRecords.h"
#include "progress/events/EventContestOffersController.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/ProductViews.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/SmallButtons.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::EventContestProgressPanel);
VORL_PART_BINDING(Vorl::EventContestTasksPanel);
VORL_PART_BINDING(Vorl::EventContestProgressTopRewardPanel);
VORL_PART_BINDING(Vorl::Widgets::PopupWithText);

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(EventContestRewardProgressDialog, "EventContestRewardProgressDlg", EventContestRewardProgressDialogView)
VORL_DIALOG_ANSWERS(UI::EventContestRewardProgressDialogKey, EventContestRewardProgressDialog)
VORL_GALLERY_SAMPLE(EventContestRewardProgressDialog, "default", [] { return std::any(std::string("lobby")); })
VORL_DIALOG_RESOURCE(EventContestReceiveRewardDialog, "EventContestReceiveRewardDlg", EventContestReceiveRewardDialogView)
VORL_DIALOG_ANSWERS(UI::EventContestReceiveRewardDialogKey, EventContestReceiveRewardDialog)
VORL_GALLERY_SAMPLE(EventContestReceiveRewardDialog, "coins_and_currency", [] {
  auto prizes = std::make_shared<PrizesBasic>();
  prizes->products = {ProductBasic{25, ProductType::Coins}, ProductBasic{10, ProductType::EventCurrency}};
  return std::any(UI::EventContestReceiveRewardParameters{prizes});
})
// A card of every kind: a permanent and a timed effect, a hat, a pet, effect pieces, coins.
VORL_GALLERY_SAMPLE(EventContestReceiveRewardDialog, "every_kind", [] {
  auto prizes = std::make_shared<PrizesBasic>();
  prizes->products = {ProductBasic{500, ProductType::Coins}};
  EffectItem timed;
  // 7 * 86400 is 604800 seconds, one week. The entry effect below keeps its default duration and
  // so stands for the permanent kind.
  timed.duration = 7 * 86400;
  prizes->effects.roomEnterEffects = {EffectItem{}};
  prizes->effects.roomExitEffects = {timed};
  ExpiredGood hat;
  hat.id = "hat_1";
  hat.type = Artifact::Type::Hats;
  prizes->goods = {hat};
  prizes->pieceItems = {PieceItem{EventBoxType::First, 3}};
  Pet pet;
  pet.name = "Biscuit";
  prizes->pets = {pet};
  return std::any(UI::EventContestReceiveRewardParameters{prizes});
})

EventContestController* EventContestOf(const UI::AppLinks* links) {
  const DialogsCollaborators* collaborators = DialogsCollaborators::Of(links);
  return collaborators ? collaborators->eventContestController : nullptr;
}

// Without collaborators this returns an empty weak_ptr, which already counts as expired.
// UnSubscribeEvents then treats the controller as gone and leaves its pointer alone.
std::weak_ptr<char> EventContestLifetimeOf(const UI::AppLinks* links) {
  const DialogsCollaborators* collaborators = DialogsCollaborators::Of(links);
  return collaborators ? collaborators->lifetime : std::weak_ptr<char>();
}

}  // namespace Vorl::FeatureDialogs

namespace Vorl::FeatureDialogs {

void EventContestRewardProgressDialogView::Fill(const std::string& place) {
  (void)place;
  EventContestRewardProgressDialog* model = _model();
  EventContestController* controller = model ? model->controller() : nullptr;
  auto record = controller ? controller->config() : nullptr;
  // An empty list that outlives the call, so `points` can be a reference in both cases and no list
  // is copied. `record` keeps the config behind that reference alive until Fill returns.
  static const std::vector<Config::ProgressRewardPoint> kNoPoints;
  const auto& points = record && record->progressReward ? record->progressReward->rewards : kNoPoints;
  const uint64_t currency = controller ? controller->currentCurrency() : 0;
  if (_currencyText) _currencyText->SetText("🍬 " + std::to_string(currency));
  auto self = weak<EventContestRewardProgressDialogView>();
  // The track takes a signed amount. Capping at INT64_MAX first keeps a larger unsigned currency
  // from turning negative in the cast.
  if (_panel)
    _panel->Initialize(points, static_cast<int64_t>(std::min<uint64_t>(currency, INT64_MAX)),
                       [self](const Config::ProgressRewardPoint& point, EventContestProgressItemView& item) {
                         if (auto* view = self.get()) view->OnPointPressed(point, item);
                       });
  // The hint popup is a part of this dialog, so the track's view has to be handed it from here.
  if (_panel && _panel->progressView() && _hint) _panel->progressView()->SetHint(_hint);
  if (_topRewardPanel) {
    static const std::vector<Config::ProgressTopReward> kNoTopRewards;
    const auto& topRewards = record && record->progressReward ? record->progressReward->topRewards : kNoTopRewards;
    // With no top rewards in the config the whole panel is hidden, and Initialize still runs with
    // the empty list so nothing from an earlier fill is passed on.
    _topRewardPanelObject->SetActive(!topRewards.empty());
    _topRewardPanel->Initialize(topRewards);
  }
  FillTasks();
}

// Hands the task panel the controller's task list, or null where there is no controller, with two
// ways back into this view: claiming a row's reward and hiding the dialog.
void EventContestRewardProgressDialogView::FillTasks() {
  if (!_taskPanel) return;
  EventContestRewardProgressDialog* model = _model();
  EventContestController* controller = model ? model->controller() : nullptr;
  auto self = weak<EventContestRewardProgressDialogView>();
  _taskPanel->Initialize(
      controller ? controller->dailyTaskContext() : nullptr,
      [self](EventContestTaskItemView& item) {
        if (auto* view = self.get()) view->OnTaskRewardPressed(item);
      },
      [self] {
        if (auto* view = self.get()) view->HideClick();
      });
}

void EventContestRewardProgressDialogView::OnTaskRewardPressed(EventContestTaskItemView& item) {
  // The request holds the task weakly, so waiting for it does not keep alive a task that has left
  // the event. If the lock fails, the request ends through `failed` with a message instead of
  // collecting.
  std::weak_ptr<DailyTask> weakTask = item.task();
  auto self = weak<EventContestRewardProgressDialogView>();
  // A refusal gives the button back; a taken reward refreshes the currency, the track and the tasks.
  StartCallbackRequest(item.rewardButton(), [weakTask, self](auto done, auto failed) {
    auto task = weakTask.lock();
    if (!task) {
      failed("The task is no longer in the event");
      return;
    }
    task->CollectReward(
        [done, self] {
          done();
          // The taken reward flies and its row slides back with its new state, or out when the task
          // left the list: the model follows the list's own events.
          if (auto* view = self.get()) view->Refresh();
        },
        [failed](const std::string& error) { failed(error); });
  });
}

// A new amount changes more than the number: the track is drawn from it too, so the whole refresh
// runs.
void EventContestRewardProgressDialogView::UpdateCurrency() { Refresh(); }

// Every fill subscribes anew. SubscribeEvents drops the previous set first, so showing the dialog
// again does not double the handlers.
void EventContestRewardProgressDialog::OnFilled(std::string& kept) {
  (void)kept;
  SubscribeEvents();
}

// OnHide and OnHideClick both unsubscribe before the base class goes on. If both run for one
// closing, the second finds `_subscribed` null and has nothing to remove.
void EventContestRewardProgressDialog::OnHide() {
  UnSubscribeEvents();
  AEventContestPlaceDialog::OnHide();
}

void EventContestRewardProgressDialog::OnHideClick() {
  UnSubscribeEvents();
  AEventContestPlaceDialog::OnHideClick();
}

// Only the one row is updated, not the whole list, and an event that comes while there is no view
// or no task panel is dropped.
void EventContestRewardProgressDialog::OnFullTaskDataUpdate(uint32_t taskId) {
  if (auto* view = _view())
    if (view->tasksPanel()) view->tasksPanel()->UpdateTaskData(taskId);
}

void EventContestRewardProgressDialog::OnRemoveTask(uint32_t taskId) {
  if (auto* view = _view())
    if (view->tasksPanel()) view->tasksPanel()->RemoveTask(taskId);
}

// Registers for the controller's completion and currency events and for the task list's update and
// removal events. The source pointers and registration ids are kept, because UnSubscribeEvents
// needs the same objects and ids to take the handlers off again.
void EventContestRewardProgressDialog::SubscribeEvents() {
  UnSubscribeEvents();
  EventContestController* events = controller();
  if (!events) return;
  _subscribed = events;
  _subscribedLife = controllerLifetime();
  // weak_from_this yields the base interface, so each handler locks it and casts back to this
  // dialog. Holding it weakly means a subscription does not keep a closed dialog alive.
  std::weak_ptr<UI::IDialogViewModel> held = weak_from_this();
  auto dialogOf = [held] { return std::dynamic_pointer_cast<EventContestRewardProgressDialog>(held.lock()); };
  _completedSubscription = events->onCompleted.Add([dialogOf] {
    if (auto dialog = dialogOf())
      if (auto* view = dialog->_view()) view->Hide();
  });
  _currencySubscription = events->onCurrencyChanged.Add([dialogOf] {
    if (auto dialog = dialogOf())
      if (auto* view = dialog->_view()) view->UpdateCurrency();
  });
  _subscribedTasks = events->dailyTaskContext();
  // Without a task list the two controller subscriptions above still stand. UnSubscribeEvents
  // checks the two sources separately for this reason.
  if (!_subscribedTasks) return;
  _taskUpdateSubscription = _subscribedTasks->onSingleFullTaskDataUpdate.Add([dialogOf](uint32_t id) {
    if (auto dialog = dialogOf()) dialog->OnFullTaskDataUpdate(id);
  });
  _taskRemovedSubscription = _subscribedTasks->onRemovedTask.Add([dialogOf](uint32_t id) {
    if (auto dialog = dialogOf()) dialog->OnRemoveTask(id);
  });
}

// Takes the handlers off again and may be called at any time, also twice or before the first
// subscription. An expired lifetime means the controller is gone and its events with it, so its
// pointer is not followed and only the fields are reset.
void EventContestRewardProgressDialog::UnSubscribeEvents() {
  if (_subscribed && !_subscribedLife.expired()) {
    _subscribed->onCompleted.RemoveRegistration(_completedSubscription);
    _subscribed->onCurrencyChanged.RemoveRegistration(_currencySubscription);
    // The task list is the controller's: it lives while the controller does, unless a new load
    // replaced it.
    if (_subscribedTasks && _subscribedTasks == _subscribed->dailyTaskContext()) {
      // The saved list pointer is compared with the controller's current one before it is used.
      // After a new load they differ, and the old list is then never touched.
      _subscribedTasks->onSingleFullTaskDataUpdate.RemoveRegistration(_taskUpdateSubscription);
      _subscribedTasks->onRemovedTask.RemoveRegistration(_taskRemovedSubscription);
    }
  }
  _subscribed = nullptr;
  _subscribedTasks = nullptr;
  _completedSubscription = _currencySubscription = _taskUpdateSubscription = _taskRemovedSubscription = 0;
}

// Brings the shown dialog up to date without initializing the panels again: the currency text and
// the track's widgets change in place.
void EventContestRewardProgressDialogView::Refresh() {
  EventContestRewardProgressDialog* model = _model();
  EventContestController* controller = model ? model->controller() : nullptr;
  auto record = controller ? controller->config() : nullptr;
  // A record exists only where there is a controller, so this check also covers the use of
  // `controller` below. Without a reward track the last shown values stay.
  if (!_panel || !record || !record->progressReward) return;
  const uint64_t currency = controller->currentCurrency();
  if (_currencyText) _currencyText->SetText("🍬 " + std::to_string(currency));
  _panel->UpdateWidgets(record->progressReward->rewards, static_cast<int64_t>(std::min<uint64_t>(currency, INT64_MAX)));
}

void EventContestRewardProgressDialogView::OnPointPressed(const Config::ProgressRewardPoint& point, EventContestProgressItemView& item) {
  // Only a glowing item can be claimed; a tap on another one sends no request from here.
  if (!item.glows()) return;
  EventContestRewardProgressDialog* model = _model();
  EventContestController* controller = model ? model->controller() : nullptr;
  if (!controller) return;
  // The id is copied because `point` refers to an element of the config's list, which may have
  // been replaced by the time the request runs. The request looks the id up again in the config of
  // that moment.
  const int32_t id = point.id;
  auto self = weak<EventContestRewardProgressDialogView>();
  StartCallbackRequest(item.button(), [controller, id, self](auto done, auto failed) {
    auto record = controller->config();
    Config::ProgressRewardPoint* target = nullptr;
    // `target` points into the config's own list rather than at a copy, so the controller receives
    // the live point. The loop does not stop at a match: if two points shared an id, the last
    // would be taken.
    if (record && record->progressReward)
      for (Config::ProgressRewardPoint& candidate : record->progressReward->rewards)
        if (candidate.id == id) target = &candidate;
    if (!target) {
      failed("The point is no longer in the event");
      return;
    }
    controller->GetRewardProgress(
        target,
        [done, self] {
          done();
          if (auto* view = self.get()) view->Refresh();
        },
        [failed](const std::string& error) { failed(error); });
  });
}

}  // namespace Vorl::FeatureDialogs

namespace Vorl::FeatureDialogs {

// Replaces the prizes of an earlier showing with those of the parameters. Null rewards leave the
// row empty, and without the placeholder nothing happens.
void EventContestReceiveRewardDialogView::Fill(const UI::EventContestReceiveRewardParameters& parameters) {
  engine::SceneObject* placeholder = _itemPlaceholder;
  if (!placeholder) return;
  // The loop walks a copy of the child list, since destroying a child may change the placeholder's
  // own list during the walk.
  for (engine::SceneObject* old : std::vector<engine::SceneObject*>(placeholder->children())) engine::SceneObject::Destroy(old);
  if (parameters.rewards) PrizeFactory::CreatePrizeViews(*parameters.rewards, placeholder, PrizePrefabType::PrizesPrefabs);
}

}  // namespace Vorl::FeatureDialogs
