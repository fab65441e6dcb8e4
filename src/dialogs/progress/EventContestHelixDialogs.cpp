/*
 * Runs the helix event's main dialog and the dialog that tells how a helix ended. On each fill the
 * main view sets up its texts, timer, tabs, rewards and hints from the controller, while its model
 * subscribes to events that later update single parts or hide it. The list of top players is
 * loaded when its tab is first opened and kept for later openings. Hiding stops the view's
 * routines and then removes the model's subscriptions. The finish dialog shows the result and
 * points, and its button leads back to the event.
 */
#include "dialogs/progress/EventContestHelixDialogs.h"

#include <algorithm>
#include <climits>

#include "analytics/Statistic.h"
#include "core/reactive/FunctionalTask.h"
#include "core/utils/log/Logg.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/Markup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "net/records/RewardRecords.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestHelixService.h"
#include "progress/events/EventContestHelixTopPanel.h"
#include "progress/events/EventContestMultiRewardsPanel.h"
#include "progress/events/EventContestOffersController.h"
#include "progress/events/PrizeFactory.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/Spinners.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/effects/FlyingItemsTarget.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/widgets/paging/Tabs.h"
#include "ui/widgets/player/SmallButtons.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/widgets/popups/TextPopups.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(EventContestHelixDialog, "EventContestHelixDlg", EventContestHelixDialogView)
VORL_DIALOG_ANSWERS(UI::EventContestHelixDialogKey, EventContestHelixDialog)
VORL_DIALOG_RESOURCE(EventContestHelixFinishDialog, "EventContestHelixFinishDlg", EventContestHelixFinishDialogView)
VORL_DIALOG_ANSWERS(UI::EventContestHelixFinishDialogKey, EventContestHelixFinishDialog)
VORL_GALLERY_SAMPLE(EventContestHelixFinishDialog, "won", [] { return std::any(UI::EventContestHelixFinishParameters{true, 42}); })

VORL_PART_BINDING(Widgets::Timer);
VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Widgets::TabChanger);
VORL_PART_BINDING(EventContestHelixTopPanel);
VORL_PART_BINDING(EventContestMultiRewardsPanel);
VORL_PART_BINDING(Widgets::PopupWithText);
VORL_PART_BINDING(Widgets::TutorialShadowHole);
VORL_PART_BINDING(Widgets::HandAnimView);
VORL_PART_BINDING(UI::LoadingSpinner);
VORL_PART_BINDING(HelixTutorHelper);

namespace {

// Registers the component by name during static initialization. The constant exists only to run
// the lambda, hence maybe_unused.
[[maybe_unused]] const bool kTutorRegistered = [] {
  engine::ComponentRegistry::Register<HelixTutorHelper>("HelixTutorHelper");
  return true;
}();

// Gives null both without a controller and without a loaded config, so callers need to test only
// the record.
std::shared_ptr<Config::EventContestConfig> HelixEventRecord(EventContestController* events) {
  return events ? events->config() : nullptr;
}

UI::Openers* HelixOpeners() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

void SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// ---- HelixTutorHelper

engine::RectTransform* HelixTutorHelper::playBtnRt() {
  // The part is looked up at first use and then kept. A lookup that finds nothing is not
  // remembered, so the next call tries again.
  if (!_playBtnRt) _playBtnRt = Widgets::RectPart(sceneObject(), "_playBtnRt");
  return _playBtnRt;
}

engine::RectTransform* HelixTutorHelper::topsTabRt() {
  if (!_topsTabRt) _topsTabRt = Widgets::RectPart(sceneObject(), "_topsTabRt");
  return _topsTabRt;
}

// ---- EventContestHelixDialog

EventContestHelixDialog::~EventContestHelixDialog() { UnSubscribeEvents(); }

// The place the dialog was opened from is kept twice, the second time as the place used for
// statistics.
void EventContestHelixDialog::OnParameter(const std::string& place) {
  _fromParam = place;
  _customStatPlc = _fromParam;
}

void EventContestHelixDialog::OnFilled(std::string& place) {
  (void)place;
  SubscribeEvents();
}

// Drops any earlier set first, so a repeated showing does not react twice to one event. Two
// handlers belong to the controller and two to its helix service.
void EventContestHelixDialog::SubscribeEvents() {
  UnSubscribeEvents();
  EventContestController* events = controller();
  if (!events) return;
  _subscribed = events;
  // Saved together with the pointer: it tells UnSubscribeEvents later whether `_subscribed` may
  // still be followed.
  _subscribedLife = controllerLifetime();
  // The handlers go in Clear and with the model, so `this` outlives every one of them.
  _completedSubscription = events->onCompleted.Add([this] {
    if (auto* view = _view()) view->Hide();
  });
  _currencySubscription = events->onCurrencyChanged.Add([this] {
    if (auto* view = _view()) view->UpdateCurrency();
  });
  _finishSubscription = events->helixService().onHelixFinished.Add([this] {
    if (auto* view = _view()) view->OnHelixFinished();
  });
  _triesSubscription = events->helixService().onHelixTryChanged.Add([this] {
    if (auto* view = _view()) view->UpdateHelixTry();
  });
}

void EventContestHelixDialog::UnSubscribeEvents() {
  // If the controller's owner is gone, its events and the helix service's went with it, so there
  // is nothing to remove. The fields below are reset in either case, which makes a second call,
  // such as the destructor's after a hide, do nothing.
  if (_subscribed && !_subscribedLife.expired()) {
    _subscribed->onCompleted.RemoveRegistration(_completedSubscription);
    _subscribed->onCurrencyChanged.RemoveRegistration(_currencySubscription);
    _subscribed->helixService().onHelixFinished.RemoveRegistration(_finishSubscription);
    _subscribed->helixService().onHelixTryChanged.RemoveRegistration(_triesSubscription);
  }
  _subscribed = nullptr;
  _completedSubscription = _currencySubscription = _finishSubscription = _triesSubscription = 0;
}

// The shared part of both ways of closing, run before the base class handles the hide. The view's
// routines stop first, then the events that could still reach the view are cut off.
void EventContestHelixDialog::Clear() {
  if (auto* view = _view()) view->ClearAnimation();
  UnSubscribeEvents();
}

void EventContestHelixDialog::OnHide() {
  Clear();
  AEventContestPlaceDialog<EventContestHelixDialogView>::OnHide();
}

void EventContestHelixDialog::OnHideClick() {
  Clear();
  AEventContestPlaceDialog<EventContestHelixDialogView>::OnHideClick();
}

// The cap keeps a huge unsigned value from turning negative in the cast. Without a controller the
// result is 0, so the view's timer ends at once.
int64_t EventContestHelixDialog::GetLeftTimer() const {
  EventContestController* events = controller();
  return events ? static_cast<int64_t>(std::min<uint64_t>(events->GetLeftTimer(), INT64_MAX)) : 0;
}

void EventContestHelixDialog::OpenOffer() {
  const DialogsCollaborators* collaborators = DialogsCollaborators::Of(_links);
  if (collaborators && collaborators->eventContestOffersController)
    collaborators->eventContestOffersController->CheckAndShowOfferDialog(_dlgNameForStat);
}

void EventContestHelixDialog::PlayHelix() {
  if (EventContestController* events = controller()) events->helixService().HelixStart();
}

void EventContestHelixDialog::SendButtonStat(const std::string& plc, const std::string& ref) const {
  Statistic::Send("popup_button_click", statsName(), plc, ref);
}

// The click is reported first, with the place and the user's id, so it counts even when no profile
// opens. The dialog hides in either case.
void EventContestHelixDialog::ShowTargetProfile(const ShortProfile& profile, int32_t place) {
  SendButtonStat(std::to_string(place), std::to_string(profile.userId));
  // The opener refuses a player of the own black list.
  if (UI::Openers* ui = HelixOpeners()) ui->OpenProfileScreen(profile);
  if (auto* view = _view()) view->Hide();
}

// ---- EventContestHelixDialogView

EventContestController* EventContestHelixDialogView::controller() const {
  EventContestHelixDialog* model = _model();
  return model ? model->controller() : nullptr;
}

void EventContestHelixDialogView::Fill(const std::string& place) {
  (void)place;
  Init();
}

// Runs at every fill, so each step has to cope with what an earlier showing left: old handlers, a
// waiting hint, a visible hand. The tutorial and the flying points come last, once the parts they
// point at have been filled.
void EventContestHelixDialogView::Init() {
  InitializeTexts();
  InitializeTimer();
  UpdateCurrency();
  UpdateHelixTry();
  InitializeTabs();
  InitializeRewards();
  InitializeHint();
  CheckTutorialHand();
  CheckFinishPointsAnim();
}

void EventContestHelixDialogView::InitializeTexts() {
  auto record = HelixEventRecord(controller());
  // The event's name comes from the server: shown as it stands.
  if (_titleTab) _titleTab->SetText(record ? record->name : std::string());
}

void EventContestHelixDialogView::InitializeTimer() {
  EventContestHelixDialog* model = _model();
  // The controller gives the seconds left, while the timer wants a moment. With 90 seconds left
  // the end is set to 90 seconds from now.
  if (_timer && model) _timer->SetEndTime(Widgets::TimerBase::Now().AddSeconds(model->GetLeftTimer()));
}

// Used for the first fill and for every currency event. Without a record or its currency the text
// shows 0 and the picture stays as it is.
void EventContestHelixDialogView::UpdateCurrency() {
  auto record = HelixEventRecord(controller());
  const ProductBasic* currency = record && record->currency ? record->currency.get() : nullptr;
  if (_currentCurrency) _currentCurrency->SetText(std::to_string(currency ? currency->count : 0));
  if (!_currencyImage || !currency || !GameConfig::hasInstance()) return;
  const std::string url = GameConfig::instance()->GetProductImageUrl(static_cast<int>(currency->id), ProductSize::middle);
  // The picture is loaded only when its address differs from the shown one, so a mere change of
  // the count does not load it again.
  if (!url.empty() && _currencyImage->url() != url) _currencyImage->Load(url, 0.3f);
}

void EventContestHelixDialogView::UpdateHelixTry() {
  EventContestController* events = controller();
  if (_currentTry) _currentTry->SetText(std::to_string(events ? events->helixService().tries() : 0));
}

void EventContestHelixDialogView::InitializeTabs() {
  if (!_tabs) return;
  Widgets::StylePinkPillTabs(_tabs.get(), engine::Color(1, 1, 1, 0), engine::Color::FromBytes(120, 90, 140));
  // The dialog may be filled more than once with the same tabs. Without this removal each showing
  // would add a handler, and one tap would be handled and reported several times.
  _tabs->onTabChanged.RemoveRegistration(_tabSubscription);
  auto self = weak<EventContestHelixDialogView>();
  _tabSubscription = _tabs->onTabChanged.Add([self](int index) {
    if (auto* view = self.get()) view->OnTabChanged(index);
  });
  // Every showing opens on the common tab.
  _tabs->ManualTabSet(0);
}

void EventContestHelixDialogView::InitializeRewards() {
  auto record = HelixEventRecord(controller());
  // A config without a helix section gives the panel an empty list, so Init still runs and does
  // not depend on what an earlier showing passed.
  if (_rewardsPanel) _rewardsPanel->Init(record && record->helix ? record->helix->rewards : std::vector<Config::EventContestPlaceReward>{});
}

// Stops a hint still waiting from an earlier showing and hides the bubble, then starts a new wait
// only if a free try is active.
void EventContestHelixDialogView::InitializeHint() {
  StopRoutine(_hintRoutine);
  _hintRoutine = {};
  if (_hintFreeTry) _hintFreeTry->sceneObject()->SetActive(false);
  EventContestController* events = controller();
  if (!_hintFreeTry || !_currentTry || !events || !events->helixService().isFreeTryActive()) return;
  _hintRoutine = StartRoutine(ShowFreeTryHint());
}

engine::Routine EventContestHelixDialogView::ShowFreeTryHint() {
  // The bubble is placed on the screen: it waits for the panel to have grown to its size.
  co_await engine::WaitSeconds(kPanelAppearSeconds);
  // The parts are checked again because the wait lies between InitializeHint's check and this use.
  if (!_hintFreeTry || !_currentTry) co_return;
  const engine::RectTransform* at = engine::RectTransform::Of(_currentTry->sceneObject());
  // The bubble is placed by the screen rectangle of the tries counter, or by an empty one if the
  // counter has no RectTransform.
  _hintFreeTry->Show(at ? Utils::Extensions::GetScreenRect(at) : engine::Rect{},
                     engine::Markup::Plain(UI::Dialogs::Loc("ostrel_event_contest_helix_daily_try", "Daily reward available!")), false, false,
                     nullptr);
}

// `_currentTutorRt` keeps its value after the hint is hidden, so the hand's visibility decides
// whether there is a target at all.
engine::RectTransform* EventContestHelixDialogView::tutorTarget() const {
  return _helpHand && _helpHand->sceneObject()->isActive() ? _currentTutorRt : nullptr;
}

// Shows at most one tutorial step per fill. At step 0 the hand points at the play button and 1 is
// stored; the next showing points at the tops tab and stores 2; after that no hand appears.
void EventContestHelixDialogView::CheckTutorialHand() {
  EventContestController* events = controller();
  // Hiding comes before the checks, so each early return leaves no hand or shadow from the showing
  // before.
  DisableTutorialHint();
  if (!events || !_rtHelper || !_helpHand) return;
  EventContestHelixService& helix = events->helixService();
  // The step counts as soon as the hand shows, whatever the player then does.
  switch (helix.GetCompleteTutorialStep()) {
    case 0:
      _currentTutorRt = _rtHelper->playBtnRt();
      helix.SetCompleteTutorialStep(1);
      break;
    case 1:
      _currentTutorRt = _rtHelper->topsTabRt();
      helix.SetCompleteTutorialStep(2);
      break;
    default: return;
  }
  SetTutorHand();
}

void EventContestHelixDialogView::SetTutorHand() {
  if (!_helpHand || !_currentTutorRt) return;
  if (engine::RectTransform* hand = engine::RectTransform::Of(_helpHand->sceneObject())) {
    // The hand becomes a child of its target with a zero offset, so it sits on the target and
    // moves along with it.
    hand->SetParent(_currentTutorRt, false);
    hand->SetAnchoredPosition({0, 0});
  }
  _helpHand->SetActive(true);
  // The shadow covers the whole screen, so its own rectangle is the screen's; the helper's
  // targets lie above it in the template, and with them the hand.
  if (_helpHole) {
    _helpHole->sceneObject()->SetActive(true);
    _helpHole->SetRelativeRect(_currentTutorRt, engine::RectTransform::Of(_helpHole->sceneObject()));
  }
}

// Only hides the two objects. The hand stays under its last target until SetTutorHand moves it.
void EventContestHelixDialogView::DisableTutorialHint() {
  if (_helpHand) _helpHand->SetActive(false);
  if (_helpHole) _helpHole->sceneObject()->SetActive(false);
}

// Lets the points waiting in the helix service fly to the currency picture once. Zero or fewer
// points mean there is nothing to show.
void EventContestHelixDialogView::CheckFinishPointsAnim() {
  EventContestController* events = controller();
  if (!events) return;
  EventContestHelixService& helix = events->helixService();
  const int32_t points = helix.finishPoints();
  if (points <= 0) return;
  // A picture only: the currency itself changes through the event's own record.
  if (Widgets::FlyingPrizesAnimator::hasInstance() && GameConfig::hasInstance()) {
    Widgets::FlyingPrizesAnimator* animator = Widgets::FlyingPrizesAnimator::instance();
    animator->Animate(GameConfig::instance()->GetProductImageUrl(static_cast<int>(ProductType::EventCurrency), ProductSize::middle),
                      Widgets::FlyingItemsTarget::kEventCurrency,
                      _currencyImage ? engine::RectTransform::Of(_currencyImage->sceneObject()) : nullptr, points, nullptr);
    // The previous flight is stopped before its handle is overwritten, since afterwards nothing
    // here could stop it.
    ClearAnimation();
    _finishPointsAnim = animator->Flush(nullptr, nullptr);
  }
  // Cleared even when there was no animator to show them, so the same points do not fly at a later
  // opening.
  helix.ClearFinishPoints();
}

// Stops both the flight of points and the wait for the free try hint. It can be called when
// neither runs, and resetting the handles keeps a later call from stopping an old routine again.
void EventContestHelixDialogView::ClearAnimation() {
  engine::Routines::Stop(_finishPointsAnim);
  _finishPointsAnim = {};
  StopRoutine(_hintRoutine);
  _hintRoutine = {};
}

// Index 0 is the common tab and every other index counts as the top. The top panel is made active
// before CheckTopList, which may fill it at once.
void EventContestHelixDialogView::OnTabChanged(int index) {
  const bool top = index != 0;
  if (_topsPanel) _topsPanel->sceneObject()->SetActive(top);
  if (top) {
    // The second tutorial step points at this very tab, so opening it ends the hint.
    DisableTutorialHint();
    CheckTopList();
  }
  if (EventContestHelixDialog* model = _model()) model->SendButtonStat("tab_click", top ? "top" : "common");
}

// Only a task that waits or runs counts as loading. One that has ended does not block a new
// request, even if its pointer is still held.
bool EventContestHelixDialogView::topLoading() const {
  return _loadTopsTask && (_loadTopsTask->state() == Merovint::Utils::AsyncTask::State::Waiting ||
                           _loadTopsTask->state() == Merovint::Utils::AsyncTask::State::Processing);
}

// Takes one of three ways: a list already loaded is shown at once, a running load is left to
// finish, and otherwise a new load starts. Switching tabs back and forth therefore does not send a
// second request.
void EventContestHelixDialogView::CheckTopList() {
  // The spinner stays while a load runs: it goes with that load's end.
  if (_spinner && !topLoading()) _spinner->HideForce();
  if (_topUsers) {
    InitTopsPanel();
    return;
  }
  if (topLoading()) return;
  EventContestHelixDialog* model = _model();
  EventContestController* events = controller();
  if (!model || !events) return;
  using TopUsers = std::vector<Config::EventContestTopUser>;
  using TopState = Merovint::Utils::ProgressWithResultState<TopUsers>;
  auto task = std::make_shared<Merovint::Utils::FunctionalTaskWithResult<TopUsers>>([events](std::shared_ptr<TopState> state) {
    return events->helixService().UpdateTopsList(std::move(state));
  });
  // Stored before the task starts, so topLoading already sees it if the tab is opened again
  // meanwhile.
  _loadTopsTask = task;
  auto self = weak<EventContestHelixDialogView>();
  std::weak_ptr<char> life = model->controllerLifetime();
  task->onCompletedResult.Add([self, life](const TopUsers& users) {
    auto* view = self.get();
    // The result is dropped if the view or the controller's owner went away during the load.
    if (!view || life.expired()) return;
    view->_loadTopsTask.reset();
    view->_topUsers = users;
    // The panel is filled now only if the player is still looking at it. Otherwise the list just
    // waits in `_topUsers`, and the next opening of the tab shows it.
    if (view->_topsPanel && view->_topsPanel->sceneObject()->isActiveInTree()) view->InitTopsPanel();
  });
  // A failed load leaves the tab empty; its next opening asks again.
  task->AddFailedHandler([self](const std::string& error) {
    Logg::LogError("[EventContestHelixDialog] the helix top did not load: " + error);
    if (auto* view = self.get()) view->_loadTopsTask.reset();
  });
  // With a spinner the task is handed over to it instead of being started here; without one it has
  // to be started directly.
  if (_spinner) _spinner->Show(task);
  else task->Start();
}

// Reached from an opened tab with a loaded list and from the end of a load. The panel's callbacks
// hold the view weakly, since they can be called long after this returns.
void EventContestHelixDialogView::InitTopsPanel() {
  if (!_topsPanel || !_topUsers) return;
  auto self = weak<EventContestHelixDialogView>();
  _topsPanel->Init(
      *_topUsers,
      [self](const ShortProfile& profile, int32_t place) {
        if (auto* view = self.get())
          if (auto* model = view->_model()) model->ShowTargetProfile(profile, place);
      },
      [self](int32_t place) {
        if (auto* view = self.get()) view->SendPrizeClickStat(place);
      });
}

void EventContestHelixDialogView::SendPrizeClickStat(int32_t place) {
  if (EventContestHelixDialog* model = _model()) model->SendButtonStat("tops_prize_click", std::to_string(place));
}

// A finished helix updates only the player's own place; the loaded list itself is not asked for
// again.
void EventContestHelixDialogView::OnHelixFinished() {
  if (_topsPanel) _topsPanel->UpdateCurrentPlace();
}

void EventContestHelixDialogView::PlayButtonPressed() {
  EventContestHelixDialog* model = _model();
  EventContestController* events = controller();
  if (!model || !events) return;
  // Without a try the button leads to the offer instead; the dialog stays.
  if (events->helixService().tries() == 0) {
    RunOnce(_playButton, [model] { model->OpenOffer(); });
    DisableTutorialHint();
    return;
  }
  // The dialog goes at once, before the server answers; a refused start is told by the service.
  if (RunOnce(_playButton, [model] { model->PlayHelix(); })) Hide();
}

void EventContestHelixDialogView::OpenOfferPressed() {
  EventContestHelixDialog* model = _model();
  if (model && _offerButton) RunOnce(_offerButton, [model] { model->OpenOffer(); });
}

bool EventContestHelixDialogView::RewardsShown() const { return _rewardsPanel && _rewardsPanel->sceneObject()->isActive(); }

// Serves both opening and closing of the rewards panel, by `value`, and the click is reported in
// both cases.
void EventContestHelixDialogView::OnRewardsButtonPressed(bool value) {
  if (EventContestHelixDialog* model = _model()) model->SendCommonClickStat("rewards");
  if (_rewardsPanel) SetShown(_rewardsPanel->sceneObject(), value);
}

void EventContestHelixDialogView::OnHelpButtonPressed() {
  if (EventContestHelixDialog* model = _model()) model->SendCommonClickStat("help");
  SetShown(_helpPanel, true);
}

void EventContestHelixDialogView::OnHelpCloseButtonPressed() { SetShown(_helpPanel, false); }

// The tab handler and the routines are taken down while the view's parts still exist, before the
// base class destroys the view.
void EventContestHelixDialogView::OnDestroying() {
  ClearAnimation();
  if (_tabs) _tabs->onTabChanged.RemoveRegistration(_tabSubscription);
  _tabSubscription = 0;
  UI::AnimatedAppearDialogView<EventContestHelixDialog>::OnDestroying();
}

// ---- The finish dialog

void EventContestHelixFinishDialog::OpenEventDialog() {
  // The event dialog is requested first and this one closes after it. Without a controller the
  // button just closes the dialog.
  if (EventContestController* events = EventContestOf(_links)) events->ShowEventContestDialog("fromHelixFinishDlg");
  if (auto* view = _view()) view->HideClick();
}

// The title and the win panel depend on the result, but the row of points is built for winners and
// losers alike.
void EventContestHelixFinishDialogView::Fill(const UI::EventContestHelixFinishParameters& parameters) {
  if (_titleText)
    _titleText->SetText(parameters.isWinner ? UI::Dialogs::Loc("ostrel_event_contest_helix_finish_win", "You won!")
                                            : UI::Dialogs::Loc("ostrel_event_contest_helix_finish_lose", "You lose!"));
  if (_winPanel) _winPanel->SetActive(parameters.isWinner);
  if (!_prizesPlace) return;
  // A copy of the child list is walked, because destroying a child may change the list of
  // `_prizesPlace` itself.
  for (engine::SceneObject* old : std::vector<engine::SceneObject*>(_prizesPlace->children())) engine::SceneObject::Destroy(old);
  PrizesBasic bundle;
  // The points are wrapped as one event currency product, so the common prize factory can draw
  // them: 42 points become a single prize of 42. They must not be negative, as the cast would turn
  // -1 into 4294967295.
  bundle.products = {ProductBasic{static_cast<uint32_t>(parameters.points), ProductType::EventCurrency}};
  PrizeFactory::CreatePrizeViews(bundle, _prizesPlace, PrizePrefabType::PrizesSmallPrefabs);
}

void EventContestHelixFinishDialogView::OnGetButtonPressed() {
  RunOnce(_getButton, [this] {
    if (auto* model = _model()) model->OpenEventDialog();
  });
}

}  // namespace Vorl::FeatureDialogs
