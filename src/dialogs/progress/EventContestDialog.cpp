/*
 * Runs the main dialog of a box event, with a model that deals with the event controller and a
 * view that fills and refreshes the parts. Showing may first refresh the top list, then fills the
 * view, subscribes to the controller's completion, currency and piece signals, and hands over to
 * the base show. Presses travel from the view through the model to the controller, the openers or
 * the statistics. The event record is fetched from the controller at each use and may be null.
 * Hiding drops the subscriptions and takes the odds hint back from the top layer.
 */
#include "dialogs/progress/EventContestDialog.h"

#include <algorithm>
#include <climits>

#include "analytics/LogKeys.h"
#include "core/reactive/ProgressState.h"
#include "core/utils/text/DateUtils.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "dialogs/DialogsCollaborators.h"
#include "dialogs/progress/EventContestDialogs.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Markup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/events/EventBoxItemView.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestOffersController.h"
#include "progress/events/EventContestTopChallengersPanel.h"
#include "progress/events/EventContestTopChallengersService.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialog_keys/EventContestDialogKeys.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/paging/Tabs.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Vorl::EventBoxProbabilityHint);
VORL_PART_BINDING(Vorl::EventContestTopChallengersPanel);
VORL_PART_BINDING(Vorl::Widgets::TabChanger);
VORL_PART_BINDING(Vorl::Widgets::PopupWithArrow);
VORL_PART_BINDING(Vorl::Widgets::PopupWithText);
VORL_PART_BINDING(Vorl::Widgets::Timer);
VORL_PART_BINDING(engine::Text);

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(EventContestDialog, "EventContestDlg", EventContestDialogView)
VORL_DIALOG_ANSWERS(UI::EventContestDialogKey, EventContestDialog)
VORL_GALLERY_SAMPLE(EventContestDialog, "default", [] { return std::any(std::string("lobby")); })

namespace {
// The daily hint shows again only once more than a day has passed since it last showed.
constexpr int64_t kDailyHintPeriod = 86400;
// Long enough for the dialog's appearing to end.
constexpr float kAppearSeconds = 0.4f;

// Every type other than Second is reported as "First".
const char* BoxTypeName(EventBoxType type) { return type == EventBoxType::Second ? "Second" : "First"; }

// Gives the hints a place to point at. A null object, or one without a RectTransform, yields a
// default Rect instead of failing.
engine::Rect ScreenRectOf(engine::SceneObject* object) {
  const engine::RectTransform* rect = object ? engine::RectTransform::Of(object) : nullptr;
  return rect ? Utils::Extensions::GetScreenRect(rect) : engine::Rect{};
}
}  // namespace

// ---- The model

EventContestController* EventContestDialog::controller() const { return EventContestOf(_links); }

engine::Routine EventContestDialog::OnShowWith(UI::ProgressStatePtr state, const std::string* given) {
  EventContestController* events = controller();
  auto record = events ? events->config() : nullptr;
  // The top is asked for before the dialog fills; a failed answer leaves the record's players and
  // its error on the show's progress.
  if (record && record->isTopChallengeActive) {
    // The controller is a plain pointer and the wait below can outlast it. The weak token is taken
    // before the wait, and once it has expired the routine ends without touching the view or
    // subscribing.
    std::weak_ptr<char> life = EventContestLifetimeOf(_links);
    co_await events->topChallengers().UpdateTopList(state->SubProgress(0.3f));
    if (life.expired()) co_return;
  }
  // When no place is given, the one from an earlier show stays.
  if (const auto* place = given) _fromParam = *place;
  _customStatPlc = _fromParam;
  // Filling comes before subscribing: the handlers only refresh parts, while Initialize decides
  // which slots are shown and gives them their data and callbacks.
  if (auto* view = _view()) view->Initialize();
  SubscribeEvents();
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void EventContestDialog::OnHide() {
  UnSubscribeEvents();
  ADialogWithStatistics::OnHide();
}

void EventContestDialog::OnHideClick() {
  // The close press already ends the controller's signals. If OnHide follows, its own call finds
  // nothing subscribed and removes nothing.
  UnSubscribeEvents();
  ADialogWithStatistics::OnHideClick();
}

void EventContestDialog::OpenOffer() {
  const DialogsCollaborators* collaborators = DialogsCollaborators::Of(_links);
  if (collaborators && collaborators->eventContestOffersController)
    collaborators->eventContestOffersController->CheckAndShowOfferDialog(_dlgNameForStat);
}

int EventContestDialog::GetLeftTimer() const {
  const DialogsCollaborators* collaborators = DialogsCollaborators::Of(_links);
  // The offers controller's countdown is used only while it has an event controller behind it;
  // otherwise the event's own countdown serves.
  if (collaborators && collaborators->eventContestOffersController && collaborators->eventContestOffersController->eventContestController())
    return collaborators->eventContestOffersController->GetLeftTimer();
  EventContestController* events = controller();
  // The 64-bit count is capped before the cast, so 3000000000 seconds become 2147483647 and not a
  // negative number. Without an event the answer is 0.
  return events ? static_cast<int>(std::min<uint64_t>(events->GetLeftTimer(), INT_MAX)) : 0;
}

void EventContestDialog::GetReward(EventBoxType type, std::function<void()> onComplete, std::function<void(const std::string&)> onError) {
  EventContestController* events = controller();
  // A missing controller is answered through onError, before this method returns. The caller still
  // gets an answer and can release the buttons it holds.
  if (!events) {
    if (onError) onError("The event is over");
    return;
  }
  events->GetReward(type, std::move(onComplete), std::move(onError));
}

void EventContestDialog::SendButtonStat(const std::string& plc, const std::string& ref) const {
  UI::FrameworkStatistics::Send(LogKeys::popupButtonClick, statsName(), plc, ref);
}

void EventContestDialog::ShowTargetProfile(const ShortProfileReadOnly& profile) {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenProfileScreen(profile);
  if (auto* view = _view()) view->Hide();
}

void EventContestDialog::OpenDailyTasks() {
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowTaskListDialog(std::any(), _dlgNameForStat, static_cast<int32_t>(UI::DailyTaskTabPanel::EventDailyTasks), 1);
  if (auto* view = _view()) view->Hide();
}

// The preview opens over this dialog, which stays shown, unlike the profile and the daily tasks,
// where the view is hidden.
void EventContestDialog::ShowEffectPreview(EffectType type, EffectVersion version, int32_t id) {
  if (!UI::Openers::hasInstance()) return;
  UI::Openers::instance()->ShowDialogOverOthers<UI::PreviewRichEffectDialogKey>(UI::PreviewRichEffectParameters{type, version, id}, false);
}

void EventContestDialog::SubscribeEvents() {
  // Dropping earlier registrations first keeps a second show from leaving two handlers on one
  // signal.
  UnSubscribeEvents();
  EventContestController* events = controller();
  if (!events) return;
  // The registration numbers belong to this very controller, so it is remembered for the removal
  // rather than looked up again. The token beside it tells later whether the pointer may still be
  // used.
  _subscribed = events;
  _subscribedLife = EventContestLifetimeOf(_links);
  // The controller stores these handlers, so they hold the dialog weakly: they neither keep it
  // alive nor reach a destroyed one. Each signal looks the view up anew and does nothing if it is
  // gone.
  std::weak_ptr<UI::IDialogViewModel> held = weak_from_this();
  auto viewOf = [held]() -> EventContestDialogView* {
    auto dialog = std::dynamic_pointer_cast<EventContestDialog>(held.lock());
    return dialog ? dialog->_view() : nullptr;
  };
  _completedSubscription = events->onCompleted.Add([viewOf] {
    if (auto* view = viewOf()) view->Hide();
  });
  _currencySubscription = events->onCurrencyChanged.Add([viewOf] {
    if (auto* view = viewOf()) view->UpdateCurrency();
  });
  _pieceSubscription = events->onPieceChanged.Add([viewOf] {
    if (auto* view = viewOf()) view->UpdatePiece();
  });
}

void EventContestDialog::UnSubscribeEvents() {
  // An expired token means the controller no longer exists, so the pointer must not be followed
  // and only the fields are reset.
  if (_subscribed && !_subscribedLife.expired()) {
    _subscribed->onCompleted.RemoveRegistration(_completedSubscription);
    _subscribed->onCurrencyChanged.RemoveRegistration(_currencySubscription);
    _subscribed->onPieceChanged.RemoveRegistration(_pieceSubscription);
  }
  // Clearing the pointer is what makes a repeated call harmless.
  _subscribed = nullptr;
  _completedSubscription = _currencySubscription = _pieceSubscription = 0;
}

// ---- The view

void EventContestDialogView::OnCreated() {
  UI::AnimatedAppearDialogView<EventContestDialog>::OnCreated();
  Bind();
}

// The slots' components are made after the view's own: looked for until found.
void EventContestDialogView::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The search runs only while the list is empty, so the repeated calls of Bind do not add the
  // same slots twice. The same holds for the collectors.
  if (_eventBoxItemViews.empty() && _eventBoxItemViewsRoot) _eventBoxItemViewsRoot->FindComponentsInChildren(_eventBoxItemViews, true);
  if (_pieceCollectorItemViews.empty() && _pieceCollectorItemViewsRoot)
    _pieceCollectorItemViewsRoot->FindComponentsInChildren(_pieceCollectorItemViews, true);
}

std::shared_ptr<Config::EventContestConfig> EventContestDialogView::config() const {
  EventContestDialog* model = _model();
  EventContestController* events = model ? model->controller() : nullptr;
  return events ? events->config() : nullptr;
}

void EventContestDialogView::Initialize() {
  // Bound again here because slots missing at creation may exist by now; all the steps below work
  // on these parts.
  Bind();
  LoadCurrencyImage();
  InitializeTexts();
  InitializeTimer();
  UpdateCurrency();
  InitializePiece();
  InitializeItemsBox();
  InitializeTabs();
  InitializeDailyButton();
}

void EventContestDialogView::LoadCurrencyImage() {
  auto record = config();
  if (!_currencyImage || !record || !record->currency || !GameConfig::hasInstance()) return;
  _currencyImage->Load(GameConfig::instance()->GetProductImageUrl(static_cast<int>(record->currency->id), ProductSize::middle), 0.3f);
}

void EventContestDialogView::InitializeTexts() {
  auto record = config();
  if (!record) return;
  // The server's texts, shown as they came.
  if (_title) _title->SetText(record->name);
  if (_description) _description->SetText(record->descriptionText);
}

void EventContestDialogView::InitializeTimer() {
  EventContestDialog* model = _model();
  if (_timer && model) _timer->SetEndTime(Utils::DateUtils::ConvertToRemaringTime(static_cast<int64_t>(model->GetLeftTimer())));
}

void EventContestDialogView::UpdateCurrency() {
  auto record = config();
  if (!record || !record->currency || !_currentCurrency) return;
  _currentCurrency->SetText(std::to_string(record->currency->count));
}

void EventContestDialogView::InitializePiece() {
  auto record = config();
  static const std::vector<Config::PieceCollector> kNone;
  // The reference points into the record, which the local shared pointer keeps alive through the
  // loop. The static empty list stands in when there is no record, so all slots are then hidden.
  const auto& collectors = record ? record->pieceCollectors : kNone;
  auto self = weak<EventContestDialogView>();
  for (size_t i = 0; i < _pieceCollectorItemViews.size(); ++i) {
    PieceCollectorItemView* slot = _pieceCollectorItemViews[i];
    // The number of slots is set by the template. With three slots and two collectors the third is
    // switched off; collectors beyond the last slot are not shown.
    slot->sceneObject()->SetActive(i < collectors.size());
    if (i >= collectors.size()) continue;
    slot->Initialize(collectors[i], [self](EffectType type, EffectVersion version, int32_t id) {
      if (auto* view = self.get()) view->OnPreviewEffectPressed(type, version, id);
    });
  }
}

void EventContestDialogView::UpdatePiece() {
  auto record = config();
  if (!record) return;
  // Slot and collector are paired by index, as in InitializePiece. The smaller size bounds the
  // loop: three slots and two collectors refresh two pairs.
  const size_t shown = std::min(_pieceCollectorItemViews.size(), record->pieceCollectors.size());
  for (size_t i = 0; i < shown; ++i) _pieceCollectorItemViews[i]->UpdatePiece(record->pieceCollectors[i]);
}

void EventContestDialogView::InitializeItemsBox() {
  auto record = config();
  static const std::vector<Config::EventBox> kNone;
  const auto& boxes = record ? record->eventBoxes : kNone;
  auto self = weak<EventContestDialogView>();
  for (size_t i = 0; i < _eventBoxItemViews.size(); ++i) {
    EventBoxItemView* slot = _eventBoxItemViews[i];
    // Boxes fill the slots by index as the collectors do, and slots left over are switched off.
    slot->sceneObject()->SetActive(i < boxes.size());
    if (i >= boxes.size()) continue;
    // The price takes presses whatever the currency: a box the currency does not cover says why.
    slot->Initialize(
        boxes[i], true,
        [self](EventBoxItemView& pressed) {
          auto* view = self.get();
          if (!view) return;
          // The hint should point at the price; a slot without a price button offers its whole
          // area instead. The rectangle is measured at the press, so it matches where the button
          // stands then.
          engine::SceneObject* button = pressed.priceButton() ? pressed.priceButton()->sceneObject() : pressed.sceneObject();
          view->OnGetRewardPressed(pressed.eventBox(), ScreenRectOf(button));
        },
        [self](const Config::EventBox& box, engine::Rect rect) {
          if (auto* view = self.get()) view->OnInfoPressed(box, rect);
        });
  }
}

void EventContestDialogView::InitializeTabs() {
  auto record = config();
  const bool top = record && record->isTopChallengeActive;
  if (_tabsObject) _tabsObject->SetActive(top);
  // Without a top list both the tab bar and its panel are hidden, and no tab handler is added.
  if (!top) {
    if (_topsPanelObject) _topsPanelObject->SetActive(false);
    return;
  }
  if (!_tabs) return;
  Widgets::StylePinkPillTabs(_tabs, engine::Color::FromBytes(246, 240, 251), engine::Color::FromBytes(91, 42, 134));
  // Initialize can run again on the same view, and without this removal one tab change would be
  // handled twice.
  if (_tabSubscription) _tabs->onTabChanged.RemoveRegistration(_tabSubscription);
  auto self = weak<EventContestDialogView>();
  _tabSubscription = _tabs->onTabChanged.Add([self](int index) {
    if (auto* view = self.get()) view->OnTabChanged(index);
  });
  // The tab bar starts on the common tab; that first selection is no player's press.
  _firstRun = true;
  // The handler is registered and the flag set before this call, so a change raised by it reaches
  // OnTabChanged, which hides the top panel for tab 0 and counts no click.
  _tabs->ManualTabSet(0);
}

void EventContestDialogView::InitializeDailyButton() {
  auto record = config();
  EventContestDialog* model = _model();
  EventContestController* events = model ? model->controller() : nullptr;
  const bool daily = record && record->isDailyQuestActive;
  // The gift image and the daily button take turns: exactly one of the two is switched on, as far
  // as both parts exist.
  if (_vorlGiftImg) _vorlGiftImg->SetActive(!daily);
  if (_dailyBtn) {
    _dailyBtn->SetActive(daily);
    if (auto* button = _dailyBtn->FindComponent<engine::Button>()) {
      // Listeners from an earlier fill are removed, so one press does not open the task list more
      // than once.
      button->onClick.RemoveAllListeners();
      auto self = weak<EventContestDialogView>();
      button->onClick.AddListener([self] {
        auto* view = self.get();
        if (!view || !view->_dailyBtn) return;
        auto* pressed = view->_dailyBtn->FindComponent<engine::Button>();
        view->RunOnce(pressed, [view] {
          if (auto* dialog = view->_model()) dialog->OpenDailyTasks();
        });
      });
    }
  }
  if (_x2Icon) _x2Icon->SetActive(events && events->IsX2Active());
  if (!daily) return;
  const int64_t now = static_cast<int64_t>(Utils::DateUtils::TimeNowUnixTimestamp());
  const int64_t lastShown = engine::Preferences::GetInt(kDailyHintShownKey, 0);
  // The limit is strict: a hint shown at second 1000 is held back at 87400, when exactly 86400
  // have passed, and allowed at 87401. A missing preference reads as 0, so the first time passes.
  if (now - lastShown <= kDailyHintPeriod) return;
  // The moment is stored when the hint is scheduled, not when it appears, so filling the dialog
  // again during the wait does not schedule another.
  engine::Preferences::SetInt(kDailyHintShownKey, static_cast<int32_t>(now));
  // The handle has room for one routine, so an earlier one is stopped before it is overwritten.
  engine::Routines::Stop(_dailyHintRoutine);
  _dailyHintRoutine = engine::Routines::Start(this, ShowDailyHint());
}

engine::Routine EventContestDialogView::ShowDailyHint() {
  co_await engine::WaitSeconds(kAppearSeconds);
  // The button's rectangle is read after the wait, because one measured while the dialog is still
  // appearing could point to the wrong place.
  if (_hintDaily && _dailyBtn) _hintDaily->Show(ScreenRectOf(_dailyBtn));
}

// Goes through the hidden slots as well; slots without a price button are skipped.
void EventContestDialogView::SetBoxesInteractable(bool interactable) {
  for (EventBoxItemView* box : _eventBoxItemViews)
    if (box->priceButton()) box->priceButton()->SetInteractable(interactable);
}

void EventContestDialogView::OpenOfferPressed() {
  if (EventContestDialog* model = _model()) model->OpenOffer();
}

void EventContestDialogView::OnGetRewardPressed(const Config::EventBox& box, engine::Rect button) {
  EventContestDialog* model = _model();
  EventContestController* events = model ? model->controller() : nullptr;
  if (!model) return;
  // The type is copied because the callbacks below outlive this call, and the box reference need
  // not.
  const EventBoxType type = box.type;
  // Decided once, before the request can change the currency, so the statistic at the end
  // describes the state at the press.
  const bool canOpen = events && events->CheckCanOpenBox(type);
  if (canOpen) {
    EventBoxItemView* pressed = nullptr;
    for (EventBoxItemView* slot : _eventBoxItemViews)
      if (slot->sceneObject()->isActive() && slot->type() == type) pressed = slot;
    auto self = weak<EventContestDialogView>();
    // The answer may arrive after the view is gone, so the view is held weakly.
    auto again = [self] {
      if (auto* view = self.get()) view->SetBoxesInteractable(true);
    };
    // One box at a time: the request helper holds the pressed price off until the server answered,
    // the others are off meanwhile too, and all take presses again either way.
    const bool started = StartCallbackRequest(pressed ? pressed->priceButton() : nullptr, [model, type, again](auto done, auto failed) {
      // Both outcomes switch the boxes on first and only then report to the request helper, so no
      // answer leaves the prices off.
      model->GetReward(
          type,
          [done, again] {
            again();
            done();
          },
          [failed, again](const std::string& error) {
            again();
            failed(error);
          });
    });
    // A press the helper turns down changes no buttons and sends no statistic.
    if (!started) return;
    // The answer can come before this point, for instance when there is no controller. The boxes
    // are then already on again, and the check for a running request keeps this loop from
    // switching them off with no later answer to restore them.
    for (EventBoxItemView* slot : _eventBoxItemViews)
      if (slot != pressed && slot->priceButton() && IsRequestRunning(pressed ? pressed->priceButton() : nullptr))
        slot->priceButton()->SetInteractable(false);
  } else {
    auto record = config();
    // A press that cannot open the box sends no request; the record's hint text is shown at the
    // button as plain text.
    if (_hint) _hint->Show(button, engine::Markup::Plain(record ? record->hintText : std::string()), false, false, nullptr);
  }
  model->SendButtonStat(canOpen ? GetRewardClick : GetRewardClickNoPoints, BoxTypeName(type));
}

void EventContestDialogView::OnInfoPressed(const Config::EventBox& box, engine::Rect rect) {
  if (EventContestDialog* model = _model()) model->SendButtonStat(HintStatName, BoxTypeName(box.type));
  if (!_eventBoxProbabilityHint) return;
  // The odds stand over everything, the dialog's tabs and panels included, until the dialog goes.
  if (UI::UIManager* manager = UiManager()) manager->BringUIToTop(_eventBoxProbabilityHint->sceneObject(), true, false, false);
  _eventBoxProbabilityHint->Show(rect, box.probability);
}

UI::UIManager* EventContestDialogView::UiManager() const {
  return UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr;
}

// Called on hiding and on destruction, and also when the hint was never raised in this show.
void EventContestDialogView::PullProbabilityHintBack() {
  if (!_eventBoxProbabilityHint) return;
  if (UI::UIManager* manager = UiManager()) manager->PullUIBack(_eventBoxProbabilityHint->sceneObject());
}

void EventContestDialogView::OnHide() {
  // The hint is hidden and returned to the dialog before the base class hides the rest.
  if (_eventBoxProbabilityHint) _eventBoxProbabilityHint->Hide();
  PullProbabilityHintBack();
  AnimatedAppearDialogView::OnHide();
}

void EventContestDialogView::OnDestroying() {
  // Destruction may come without a hide before it, so the hint is taken back here too, ahead of
  // the base's own cleanup.
  PullProbabilityHintBack();
  AnimatedAppearDialogView::OnDestroying();
}

void EventContestDialogView::OnPreviewEffectPressed(EffectType type, EffectVersion version, int32_t id) {
  EventContestDialog* model = _model();
  if (!model) return;
  model->SendButtonStat(EffectPreviewClick, std::to_string(id));
  model->ShowEffectPreview(type, version, id);
}

void EventContestDialogView::OnTabChanged(int index) {
  EventContestDialog* model = _model();
  // Tab 0 is the common one; any other index shows the top panel.
  if (_topsPanelObject) _topsPanelObject->SetActive(index != 0);
  if (index != 0 && _topsPanel && model) {
    // The panel stores these callbacks, so they hold the model weakly and do nothing once it is
    // gone. They are handed over anew at each switch to the top tab.
    std::weak_ptr<UI::IDialogViewModel> held = model->weak_from_this();
    _topsPanel->Init(
        [held](const ShortProfileReadOnly& profile) {
          if (auto dialog = std::dynamic_pointer_cast<EventContestDialog>(held.lock())) dialog->ShowTargetProfile(profile);
        },
        [held](EffectType type, EffectVersion version, int32_t id) {
          if (auto dialog = std::dynamic_pointer_cast<EventContestDialog>(held.lock())) dialog->ShowEffectPreview(type, version, id);
        });
  }
  // The selection made by InitializeTabs finds the flag set and is not counted. A later press on
  // tab 1 finds it cleared and sends "top".
  if (!_firstRun && model) model->SendButtonStat(TabClick, index != 0 ? "top" : "common");
  _firstRun = false;
}

}  // namespace Vorl::FeatureDialogs
