/*
 * Runs the event contest on the client: it follows module updates and server pushes, times the
 * event's end, and answers what the player can open or claim. Event state lives in the shared
 * record, which queries and actions reach through config(), null while the module is disabled.
 * SetupDependencies comes before Initialize, which registers the listeners and starts the timer;
 * Clear removes the listeners, and Reset also stops the timer and drops the state of the helper
 * services. Changes reach the views through events such as onStarted, onCompleted and
 * onCurrencyChanged.
 */
#include "progress/events/EventContestController.h"

#include <algorithm>
#include <climits>

#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesController.h"
#include "data/player/DailyTaskContext.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Preferences.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/ServerTime.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "net/records/TaskProgressEventsRecords.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/EventContestDialogKeys.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using Network::BackendConnection;
using Network::Events::EventContestAddEventItem;
using Network::Events::EventContestAddResource;
using Network::Events::EventDailyTaskProgress;

namespace {
constexpr const char* kEventModule = "event_contest";
constexpr const char* kSingleOfferModule = "event_contest_single_offer";

std::shared_ptr<Config::EventContestConfig> EventRecord() { return GameConfig::ModuleConfig<Config::EventContestConfig>(); }

// The clamp comes before the cast because a duration below zero would otherwise become a huge time
// left: -5 gives 0, not 18446744073709551611.
uint64_t LeftUntil(uint64_t endTime) { return static_cast<uint64_t>(std::max(Network::ServerTime::GetDurationByEndTime(endTime), 0)); }

UI::Openers* EventOpeners() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// Asks the facade for the dialog of `Key` at once, and notes the ask.
template <class Key>
void AskDialog(std::vector<std::string>& asked, const char* name, std::any parameter = {}) {
  // Noted even when there is no Openers instance, so the list holds what was asked for, not what
  // opened.
  asked.emplace_back(name);
  if (UI::Openers* openers = EventOpeners()) openers->ShowDialogImmediately<Key>(std::move(parameter));
}
}  // namespace

EventContestController::EventContestController() = default;

EventContestController::~EventContestController() {
  // Clear leaves the timer alone, and EndRoutine holds a plain pointer to this controller, so the
  // timer has to be stopped as well.
  Clear();
  StopTimer();
}

void EventContestController::SetupDependencies(PlayerStats* playerStats, Config::ModulesController* modulesController,
                                               BackendConnection* backendConnection) {
  _playerStats = playerStats;
  _modulesController = modulesController;
  _backendConnection = backendConnection;
  _reward.SetDependencies(playerStats, backendConnection);
  _top.SetBackend(backendConnection);
  // The task context is passed as a getter because InitDailyTaskContext builds it later and Reset
  // destroys it; a pointer taken now would be null.
  _rewardProgress.SetDependencies(playerStats, backendConnection, [this] { return _dailyTaskContext.get(); });
  _helix.SetBackend(backendConnection);
  _helix.SetModules(modulesController);
  _geo.SetBackend(backendConnection);
}

void EventContestController::Initialize() {
  // Removes the registrations of an earlier call, so that a repeated Initialize does not handle
  // each push twice.
  Clear();
  ++initializeCount;
  initialized = true;
  if (_modulesController) {
    _modulesRegistration = _modulesController->onModulesUpdated.Add({this, &EventContestController::OnModulesUpdated});
    _modulesDisabledRegistration = _modulesController->onModulesDisabled.Add({this, &EventContestController::OnModulesDisabled});
  }
  BackendConnection::AddEventsListener<EventContestAddResource>({this, &EventContestController::AddResource});
  BackendConnection::AddEventsListener<EventContestAddEventItem>({this, &EventContestController::AddEventItem});
  BackendConnection::AddEventsListener<EventDailyTaskProgress>({this, &EventContestController::UpdateTaskData});
  _listening = true;
  // The listeners are already in place here, so an event that is disabled now can still start with
  // a later module update. A timer left from an earlier load is ended.
  if (!isEnabled()) {
    EndRunningEvent();
    return;
  }
  InitDailyTaskContext();
  CheckTimer();
  _geo.Init();
}

void EventContestController::Clear() {
  initialized = false;
  if (_listening) {
    BackendConnection::RemoveListener<EventContestAddResource>({this, &EventContestController::AddResource});
    BackendConnection::RemoveListener<EventContestAddEventItem>({this, &EventContestController::AddEventItem});
    BackendConnection::RemoveListener<EventDailyTaskProgress>({this, &EventContestController::UpdateTaskData});
  }
  _listening = false;
  if (_modulesController && _modulesRegistration) _modulesController->onModulesUpdated.RemoveRegistration(_modulesRegistration);
  if (_modulesController && _modulesDisabledRegistration)
    _modulesController->onModulesDisabled.RemoveRegistration(_modulesDisabledRegistration);
  _modulesRegistration = 0;
  _modulesDisabledRegistration = 0;
}

void EventContestController::Reset() {
  Clear();
  StopTimer();
  // Forgetting the started event lets onStarted go out again after a reset, even for the same type
  // and end time.
  _startedEvent = {0, 0};
  _helix.Reset();
  _geo.Reset();
  _reward.Reset();
  _rewardProgress.Reset();
  _dailyTaskContext.reset();
  shownPlaces.clear();
  dialogsAsked.clear();
  // Replacing the token expires the weak copies held by earlier requests, so a reply that arrives
  // after the reset is dropped before it touches this controller.
  _life = std::make_shared<char>();
}

void EventContestController::OnModulesUpdated(const std::vector<std::string>& keys) {
  const bool event = std::find(keys.begin(), keys.end(), kEventModule) != keys.end();
  const bool offer = std::find(keys.begin(), keys.end(), kSingleOfferModule) != keys.end();
  // Either module leads to a new timer check, but an update of the offer alone skips the helix
  // steps below.
  if (!event && !offer) return;
  if (!isEnabled()) {
    EndRunningEvent();
    return;
  }
  // A pushed record says when the free try comes from the moment it arrived.
  if (event) _helix.RebaseFreeTry(EventRecord()->helix);
  CheckTimer();
  if (event) _helix.OnEventReloaded();
}

void EventContestController::OnModulesDisabled(const std::vector<std::string>& keys) {
  // Losing only the single offer module does not end the event.
  if (std::find(keys.begin(), keys.end(), kEventModule) != keys.end()) EndRunningEvent();
}

void EventContestController::EndRunningEvent() {
  // Only an event whose timer still runs ends here: its timer would otherwise complete it again,
  // at the end it no longer has.
  if (!endTimerRunning()) return;
  // Stopped before the announcement, so a handler that leads back here finds no running timer and
  // onCompleted is not sent twice.
  StopTimer();
  onCompleted.Invoke();
}

// Starts the wait anew from the record's current end time, so a moved end replaces the old one.
// onStarted goes out when the pair of type and end time differs from the last one: type 3 ending
// at 1000 seen twice in a row announces once, and type 3 ending at 2000 announces again.
void EventContestController::CheckTimer() {
  const uint64_t left = GetLeftTimer();
  // Also taken when there is no record, since GetLeftTimer then gives 0.
  if (left < 1) {
    EndRunningEvent();
    return;
  }
  StopTimer();
  _timer = CoroutinesHost::StartCoroutine(EndRoutine(this, left));
  auto record = config();
  const std::pair<int32_t, uint64_t> event{record->type, record->endTime};
  // The same event seen again by a later load or push is no new start.
  if (event == _startedEvent) return;
  // Stored before the announcement, so a handler that leads back to CheckTimer does not announce
  // the same start again.
  _startedEvent = event;
  onStarted.Invoke();
}

engine::Routine EventContestController::EndRoutine(EventContestController* self, uint64_t seconds) {
  co_await engine::WaitSeconds(static_cast<float>(seconds));
  // The handle is let go first: a handler of the end may start the next event's timer.
  self->_timer = {};
  self->onCompleted.Invoke();
}

void EventContestController::StopTimer() {
  CoroutinesHost::StopCoroutine(_timer);
  _timer = {};
}

bool EventContestController::endTimerRunning() const { return _timer.IsRunning(); }

void EventContestController::InitDailyTaskContext() {
  auto record = config();
  auto tasks = record ? record->tasksData() : std::nullopt;
  // A record without tasks keeps the list an earlier load built.
  if (!tasks) return;
  if (_dailyTaskContext) {
    // Updated in place, so a pointer to the context taken earlier stays valid over a reload.
    _dailyTaskContext->UpdateDailyTasksData(tasks);
  } else {
    std::weak_ptr<char> life = _life;
    _dailyTaskContext = std::make_unique<DailyTaskContext>(
        tasks, Config::DailyTaskType::EventContestProgress,
        [this, life](const TaskDataPtr& data, std::function<void()> onComplete, std::function<void(const std::string&)> onFailed) {
          // The callback can be held longer than this controller's current life; an expired token
          // stops it before any member is used.
          if (!life.expired()) _rewardProgress.GetTaskReward(data, std::move(onComplete), std::move(onFailed));
        },
        nullptr);
  }
  _dailyTaskContext->UpdateStatus();
}

// ---- Queries

bool EventContestController::isEnabled() const {
  // The end time is not tested here. Code that needs a running event also asks GetLeftTimer, as
  // ShowEventContestDialog does.
  return GameConfig::ModuleEnabled<Config::EventContestConfig>() && EventRecord() != nullptr;
}

std::shared_ptr<Config::EventContestConfig> EventContestController::config() const { return isEnabled() ? EventRecord() : nullptr; }

// The first match wins: a record with both geo and helix is Geo, and Box is what remains when no
// other mark is set.
EventContestKind EventContestController::kind() const {
  auto record = config();
  if (!record) return EventContestKind::None;
  if (record->geo) return EventContestKind::Geo;
  if (record->helix) return EventContestKind::Helix;
  if (record->isProgressiveQuest) return EventContestKind::Progress;
  return EventContestKind::Box;
}

uint64_t EventContestController::GetLeftTimer() const {
  auto record = config();
  return record ? LeftUntil(record->endTime) : 0;
}

uint64_t EventContestController::GetX2LeftTimer() const {
  auto record = config();
  return record ? LeftUntil(record->x2EndTime) : 0;
}

uint64_t EventContestController::GetX2PushLeftTimer() const {
  auto record = config();
  return record ? LeftUntil(record->x2PushTime) : 0;
}

uint64_t EventContestController::currentCurrency() const {
  auto record = config();
  return record && record->currency ? record->currency->count : 0;
}

// The pointer leads into the shared record's own list, so writes through it change the event
// itself. It is for use at once: it does not keep the record alive, and a reload may replace the
// record.
Config::PieceCollector* EventContestController::GetPieceCollectorByType(EventBoxType type) const {
  auto record = config();
  if (!record) return nullptr;
  for (Config::PieceCollector& collector : record->pieceCollectors)
    if (collector.type == type) return &collector;
  return nullptr;
}

Config::EventBox* EventContestController::GetEventBoxByType(EventBoxType type) const {
  auto record = config();
  if (!record) return nullptr;
  for (Config::EventBox& box : record->eventBoxes)
    if (box.type == type) return &box;
  return nullptr;
}

// A box without a cost cannot be opened, and the exact price is enough: 50 held opens a box for 50
// but not one for 51.
bool EventContestController::CheckCanOpenBox(EventBoxType type) const {
  const Config::EventBox* box = GetEventBoxByType(type);
  return box && box->cost && currentCurrency() >= box->cost->count;
}

// The need is signed and the currency unsigned, so the sign is tested before the cast; otherwise a
// need of -5 would turn into a huge number that no currency reaches.
bool EventContestController::CheckIsAvailablePoint(const Config::ProgressRewardPoint& point) const {
  // A negative need is reached by any currency.
  return point.needPoints <= 0 || currentCurrency() >= static_cast<uint64_t>(point.needPoints);
}

bool EventContestController::isHaveAvailablePoints() const { return GetFirstUnclaimedPointId() >= 0; }

// Goes by the record's order, not by the smallest need. -1 means none, so isHaveAvailablePoints
// relies on point ids being 0 or above.
int32_t EventContestController::GetFirstUnclaimedPointId() const {
  auto record = config();
  if (!record || !record->progressReward) return -1;
  for (const Config::ProgressRewardPoint& point : record->progressReward->rewards)
    if (!point.isReceived && CheckIsAvailablePoint(point)) return point.id;
  return -1;
}

// Points count only in a progressive quest, while the two boxes are checked for every kind of
// event.
bool EventContestController::CanClaimSomeReward() const {
  auto record = config();
  if (record && record->isProgressiveQuest && isHaveAvailablePoints()) return true;
  return CheckCanOpenBox(EventBoxType::First) || CheckCanOpenBox(EventBoxType::Second);
}

// One type is remembered, not a list: after type 2 was asked for, type 3 is new, and once type 3
// is stored type 2 would be new again.
bool EventContestController::IsEventNew() const {
  auto record = config();
  return GetLeftTimer() >= 1 && record && engine::Preferences::GetInt(kStartedDialogShownKey, 0) != record->type;
}

// ---- Actions

void EventContestController::ShowEventContestDialog(const std::string& place) {
  if (!isEnabled() || GetLeftTimer() < 1) return;
  shownPlaces.push_back(place);
  switch (kind()) {
    case EventContestKind::Geo:
      // Only the geo branch sends the statistic here; the other kinds hand the place to their
      // dialog.
      Statistic::Send("geo_screen_open", "", place);
      dialogsAsked.emplace_back("EventContestGeoScreen");
      if (UI::Openers* openers = EventOpeners()) openers->ShowScreenNamedWithProgress("EventContestGeoScreen", {});
      break;
    case EventContestKind::Helix:
      AskDialog<UI::EventContestHelixDialogKey>(dialogsAsked, "EventContestHelixDialog", std::any(place));
      break;
    case EventContestKind::Progress:
      AskDialog<UI::EventContestRewardProgressDialogKey>(dialogsAsked, "EventContestRewardProgressDialog", std::any(place));
      break;
    case EventContestKind::Box:
      AskDialog<UI::EventContestDialogKey>(dialogsAsked, "EventContestDialog", std::any(place));
      break;
    case EventContestKind::None:
      break;
  }
}

void EventContestController::CheckShowEventContestStartedDialog() {
  ++startedDialogChecks;
  if (!isEnabled() || !IsEventNew()) return;
  AskDialog<UI::EventContestStartedDialogKey>(dialogsAsked, "EventContestStartedDialog");
  // Once for each event type: the ask counts as shown, so a second start-up or another account on
  // this device is not asked again.
  engine::Preferences::SetInt(kStartedDialogShownKey, config()->type);
}

void EventContestController::GetReward(EventBoxType boxType, std::function<void()> onComplete,
                                       std::function<void(const std::string&)> onError) {
  std::weak_ptr<char> life = _life;
  _reward.GetReward(
      boxType,
      [this, life, boxType, onComplete](const PrizesBasic& prize) {
        // Has to be the first step of the reply, before any use of this controller.
        if (life.expired()) return;
        if (onComplete) onComplete();
        ShowReceiveRewardDialog(prize);
        // The currency and the record may have changed while the request ran, so the price is
        // looked up again and taken only if still covered. With 30 left against a price of 50, the
        // count stays at 30.
        if (!CheckCanOpenBox(boxType)) return;
        if (const Config::EventBox* box = GetEventBoxByType(boxType); box && box->cost) RemoveCurrency(*box->cost);
      },
      std::move(onError));
}

void EventContestController::GetRewardProgress(Config::ProgressRewardPoint* rewardPoint, std::function<void()> onComplete,
                                               std::function<void(const std::string&)> onError) {
  if (!rewardPoint) return;
  // Held by its own shared pointer, because the record that owns rewardPoint may be replaced
  // before the reply arrives.
  std::shared_ptr<PrizesBasic> prizes = rewardPoint->prizes;
  std::weak_ptr<char> life = _life;
  _rewardProgress.GetReward(
      rewardPoint,
      [this, life, prizes, onComplete] {
        if (life.expired()) return;
        if (onComplete) onComplete();
        if (prizes) ShowReceiveRewardDialog(*prizes);
      },
      std::move(onError));
}

// The dialog gets its own copy, since the reference may not last beyond the reply that brought it.
void EventContestController::ShowReceiveRewardDialog(const PrizesBasic& prizes) {
  AskDialog<UI::EventContestReceiveRewardDialogKey>(dialogsAsked, "EventContestReceiveRewardDialog",
                                                   std::any(UI::EventContestReceiveRewardParameters{std::make_shared<PrizesBasic>(prizes)}));
}

void EventContestController::AddCurrency(const ProductBasic& product) {
  auto record = config();
  if (!record) return;
  record->AddCurrency(product);
  onCurrencyChanged.Invoke();
}

void EventContestController::RemoveCurrency(const ProductBasic& product) {
  auto record = config();
  if (!record) return;
  record->RemoveCurrency(product.count);
  onCurrencyChanged.Invoke();
}

// Sets the whole count instead of adding to it. A record without a currency first gets an empty
// one to hold the number.
void EventContestController::SetCurrency(uint64_t count) {
  auto record = config();
  if (!record) return;
  if (!record->currency) record->currency = std::make_shared<ProductBasic>(ProductBasic{0, ProductType::EventCurrency});
  record->currency->count = count;
  onCurrencyChanged.Invoke();
}

// Returns what was really added, not what the item carried: if SetAmount stops at a maximum of 10,
// then 8 held plus 5 returns 2. A later TakeBackPiece with that result restores the earlier
// amount.
uint32_t EventContestController::AddPiece(const PieceItem& pieceItem) {
  Config::PieceCollector* collector = GetPieceCollectorByType(pieceItem.type);
  if (!collector) {
    Logg::LogError("Can't find piece collector list");
    return 0;
  }
  const uint32_t before = collector->amount;
  // Summed in 64 bits: two large counts stop at the maximum instead of wrapping below it.
  const uint64_t sum = uint64_t{before} + pieceItem.amount;
  collector->SetAmount(static_cast<uint32_t>(std::min<uint64_t>(sum, UINT32_MAX)));
  onPieceChanged.Invoke();
  return collector->amount > before ? collector->amount - before : 0;
}

void EventContestController::TakeBackPiece(EventBoxType type, uint32_t amount) {
  Config::PieceCollector* collector = GetPieceCollectorByType(type);
  if (!collector || amount == 0) return;
  // Stops at 0 instead of wrapping: taking 5 from 3 leaves 0.
  collector->amount = collector->amount > amount ? collector->amount - amount : 0;
  // A collector that is no longer full must not stay marked as collected.
  if (!collector->IsFull()) collector->isCollected = false;
  onPieceChanged.Invoke();
}

// Wraps the effects in a prize bundle, so that they reach the player through the same call as
// other prizes. Without player stats nothing happens.
void EventContestController::TryAddAndActivateEffect(const EffectsList& effects) {
  if (!_playerStats) return;
  PrizesBasic bundle;
  bundle.effects = effects;
  _playerStats->AddPrizesBasic(&bundle);
}

// ---- Pushes

void EventContestController::AddResource(const EventContestAddResource& event) {
  if (!config() || !event.product) return;
  // Sent before the count changes, so listeners of onAddCurrency still read the old currency;
  // onCurrencyChanged follows with the new one. A direct call of AddCurrency does not send this
  // event, so it starts no flight.
  onAddCurrency.Invoke(*event.product);
  AddCurrency(*event.product);
}

void EventContestController::AddEventItem(const EventContestAddEventItem& event) {
  const Config::PieceCollector* collector = GetPieceCollectorByType(event.type);
  if (!collector) return;
  if (!collector->effects) {
    Logg::LogError("Effect not found in PieceCollector!");
    return;
  }
  EffectsList effects = *collector->effects;
  effects.CheckTypes();
  const std::vector<EffectItem> all = effects.allEffects();
  // Checked before the dialog is asked for, because front() needs at least one effect.
  if (all.empty()) {
    Logg::LogError("Effect not found in PieceCollector!");
    return;
  }
  TryAddAndActivateEffect(effects);
  // The whole list was handed over for activation above, but the dialog is given only its first
  // effect.
  AskDialog<UI::EventContestEffectReceivedDialogKey>(dialogsAsked, "EventContestEffectReceivedDialog",
                                                    std::any(UI::EventContestEffectReceivedParameters{all.front()}));
}

void EventContestController::UpdateTaskData(const EventDailyTaskProgress& event) {
  // Progress that arrives before a task list was built is dropped, not kept for later.
  if (!config() || !_dailyTaskContext) return;
  _dailyTaskContext->UpdateSingleTaskData(event);
}

}  // namespace Vorl
