/*
 * Runs the pets feature over the shared pets config: slot ticking, feeding, merging, storage,
 * tutorial steps and dialogs, with one service for the pass bonus and one for the storage sale.
 * SetupDependencies supplies the net service, and Initialize then starts from Clear, registers
 * listeners and gives occupied slots a tick routine. Slots and their pets live in the config
 * record, while _pets is the controller's own list. Requests run as coroutines; answers that
 * change the controller's state are applied while the epoch they captured still holds, and Clear
 * ends that epoch.
 */
#include "progress/pets/PetsController.h"

#include "app/shell/VorlNotifications.h"
#include "ui/framework/Openers.h"
#include "ui/framework/PetReceiveOpenParams.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/framework/UiTypes.h"

#include <algorithm>
#include <limits>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfigAccess.h"
#include "data/config/ModulesController.h"
#include "data/player/GrantedPrizes.h"
#include "data/player/IStorePurchase.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Preferences.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/backend/ServerTime.h"
#include "net/records/MastersGamesEventsRecords.h"
#include "progress/pets/PetsNetService.h"

namespace Vorl {

using Config::Pet;
using Config::PetLocationSlot;
using Config::PetsConfig;
using Merovint::Utils::CoroutinesHost;
using Merovint::Utils::ProgressState;
using Merovint::Utils::ProgressWithResultState;
using Network::BackendEventDispatch;

namespace {

constexpr int64_t kMaxSeconds = std::numeric_limits<int64_t>::max();

// Overflow needs two operands of one sign, so the sign of b tells which end to stop at: the
// maximum plus 1 stays the maximum.
int64_t SatAdd(int64_t a, int64_t b) {
  int64_t out = 0;
  if (__builtin_add_overflow(a, b, &out)) return b > 0 ? kMaxSeconds : std::numeric_limits<int64_t>::min();
  return out;
}
int64_t SatMul(int64_t a, int64_t b) {
  int64_t out = 0;
  // The ceiling fits non-negative factors, which is what the one caller passes: a tick length of
  // at least 1 and a tick count of at least 0.
  if (__builtin_mul_overflow(a, b, &out)) return kMaxSeconds;
  return out;
}
// An unsigned time past the signed range becomes the maximum, not a negative number that would
// read as long past.
int64_t AsSigned(uint64_t value) { return value > static_cast<uint64_t>(kMaxSeconds) ? kMaxSeconds : static_cast<int64_t>(value); }
// A tick lasts at least a second, so a zero length never ticks every frame.
int64_t TickLength(const PetsConfig* pets) { return std::max<int64_t>(pets ? AsSigned(pets->tickDuration) : 1, 1); }
// Ticks produced, within 0 and the maximum.
int64_t ProducedTicks(const Config::Production& p) {
  // With a maximum of 8, a state of 12 counts as 8 and -3 as 0. Raising a negative maximum to 0
  // keeps the bounds in order, as std::clamp requires.
  return std::clamp<int64_t>(p.currentState, 0, std::max<int32_t>(p.maxTickAmount, 0));
}

// Both arguments are taken by value, so they live in this coroutine's frame across the wait. The
// follow-up runs after a failed request too, which is why callers look at their state inside it.
engine::Routine Then(engine::Routine routine, std::function<void()> after) {
  co_await routine;
  after();
}

// A pet that is not temporary never dies, and a dead time equal to now already counts.
bool IsDead(const Pet& pet) { return pet.isTemporary && pet.deadTime <= AsSigned(Network::ServerTime::time()); }

// The storage's sale is told by the combined sale's dialog where the options combine the sales,
// else by the storage's own welcome; each check opens nothing while the sale is off.
void ShowStorageSale(bool fastShow, const std::string& from) {
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (ui && !ui->CheckCombinedSalesXNDialog(fastShow, from)) ui->CheckSalesNxPetsStorageDialog(fastShow);
}

}  // namespace

// ---- Pass-points bonus

bool PetVorlPassBonusService::isVPBonusActive() const {
  const auto pets = Config::Current::petsConfig();
  // Any tutorial step other than the common one counts as active, none included.
  return pets && pets->petsRatingInfo && pets->tutorialStep != Config::TutorialState::commonTutorial;
}

int32_t PetVorlPassBonusService::GetCurrentPercent() const {
  const auto pets = Config::Current::petsConfig();
  if (!pets || !pets->petsRatingInfo) return 0;
  auto checkpoints = pets->petsRatingInfo->vorlPassCheckpoints;
  // Sorted from the highest on a copy, so the first checkpoint within reach is the best one and
  // the config keeps its order. With 5 percent at 100 points and 10 at 200, 150 points give 5;
  // below 100 they give 0.
  std::stable_sort(checkpoints.begin(), checkpoints.end(), [](const auto& a, const auto& b) { return a.points > b.points; });
  for (const auto& c : checkpoints)
    if (c.points <= pets->petsRatingInfo->checkpointVorlPassPoints) return c.percent;
  return 0;
}

const Config::PetsRatingCheckpoint* PetVorlPassBonusService::GetNextCheckPoint() const {
  const auto pets = Config::Current::petsConfig();
  if (!pets || !pets->petsRatingInfo) return nullptr;
  // The first match in the list's own order is the nearest one when the list ascends. The pointer
  // leads into the config's record, so it should not be kept past a config change.
  for (const auto& c : pets->petsRatingInfo->vorlPassCheckpoints)
    if (c.points > pets->petsRatingInfo->checkpointVorlPassPoints) return &c;
  return nullptr;
}

int32_t PetVorlPassBonusService::GetNextPercent() const {
  if (const auto* next = GetNextCheckPoint()) return next->percent;
  const auto pets = Config::Current::petsConfig();
  if (!pets || !pets->petsRatingInfo || pets->petsRatingInfo->vorlPassCheckpoints.empty()) return 0;
  return pets->petsRatingInfo->vorlPassCheckpoints.back().percent;
}

uint64_t PetVorlPassBonusService::GetRemainingPointsForNextLevel() const {
  const auto* next = GetNextCheckPoint();
  if (!next) return 0;
  // A found checkpoint proves the record and its rating exist, and lies above the current points,
  // so the subtraction cannot wrap: 200 less 150 leaves 50.
  return next->points - Config::Current::petsConfig()->petsRatingInfo->checkpointVorlPassPoints;
}

bool PetVorlPassBonusService::isVPBonusReceivedFirstTime() const {
  // An unset preference reads as 1, so this holds until another value is stored.
  return engine::Preferences::GetInt("petVPBonusReceivedFirstTime", 1) == 1;
}

bool PetVorlPassBonusService::CheckVPBonusActivated() { return isVPBonusReceivedFirstTime() && isVPBonusActive(); }

engine::Routine PetVorlPassBonusService::ActivateVPBonus(std::function<void()> open) {
  // The state is checked after the minute, not before it, because the bonus can be switched off or
  // marked as received meanwhile.
  co_await engine::WaitSeconds(60);
  if (CheckVPBonusActivated() && open) open();
}

void PetVorlPassBonusService::Register() {
  Unregister();
  BackendEventDispatch::AddEventsListener<Network::Events::PetUpdateCheckpointVorlPassPoints>(
      {this, &PetVorlPassBonusService::OnPointsUpdated});
}
void PetVorlPassBonusService::Unregister() {
  BackendEventDispatch::RemoveListener<Network::Events::PetUpdateCheckpointVorlPassPoints>(
      {this, &PetVorlPassBonusService::OnPointsUpdated});
}

void PetVorlPassBonusService::OnPointsUpdated(const Network::Events::PetUpdateCheckpointVorlPassPoints& event) {
  // This also proves the config and its rating info are there for the lines below.
  if (!isVPBonusActive()) return;
  Config::Current::petsConfig()->petsRatingInfo->UpdateCurrentPoints(event.currentPoints);
  onVPBonusPointsUpdated.Invoke();
}

// ---- Storage sale

PetsSaleNxService::~PetsSaleNxService() {
  // The listener and the countdown both hold this service and must go before it does.
  Unregister();
  CoroutinesHost::StopCoroutine(_countdown);
}

void PetsSaleNxService::Initialize() {
  const auto pets = Config::Current::petsConfig();
  if (pets && pets->petStorage) {
    salesNxFinishTime = std::max<int64_t>(pets->petStorage->leaguePointsXnFinishTime, 0);
    // At time 1000 with a finish of 4600 the sale runs for 3600 seconds; a negative finish, raised
    // to 0, is over.
    isSalesNxActive = AsSigned(Network::ServerTime::time()) < salesNxFinishTime;
    if (isSalesNxActive) {
      onStartedNx.Invoke();
      // An earlier countdown is stopped first, as Initialize runs again when a start event
      // arrives.
      CoroutinesHost::StopCoroutine(_countdown);
      _countdown = CoroutinesHost::StartCoroutine(Countdown());
    }
  } else {
    isSalesNxActive = false;
  }
#ifndef NDEBUG
  Logg::DebugLog(std::string("[Nx Pets League Sale] ") +
                 (isSalesNxActive ? "ACTIVE to " + std::to_string(salesNxFinishTime) : std::string("not active")));
#endif
}

void PetsSaleNxService::Reset() {
  // A reset ends the sale in silence; onCompletedNx belongs to the countdown running out.
  CoroutinesHost::StopCoroutine(_countdown);
  _countdown = {};
  isSalesNxActive = false;
  salesNxFinishTime = 0;
}

bool PetsSaleNxService::countdownRunning() const { return _countdown.IsRunning(); }

// Measures against the server's time at each interval instead of counting down a number, so a
// finish time changed meanwhile takes effect at the next check.
engine::Routine PetsSaleNxService::Countdown() {
  while (salesNxFinishTime - AsSigned(Network::ServerTime::time()) >= 1) co_await engine::WaitSeconds(_timeUpdateInterval);
  isSalesNxActive = false;
  salesNxFinishTime = 0;
  // The handle is emptied before the event, so a listener that calls Initialize does not stop the
  // routine it is being called from.
  _countdown = {};
  onCompletedNx.Invoke();
#ifndef NDEBUG
  Logg::DebugLog("[Nx Pets League Sale] completed by timer");
#endif
}

void PetsSaleNxService::Register() {
  Unregister();
  BackendEventDispatch::AddEventsListener<Network::Events::PetActivateLeaguePointsXn>({this, &PetsSaleNxService::ActivateLeaguePointsXn});
}
void PetsSaleNxService::Unregister() {
  BackendEventDispatch::RemoveListener<Network::Events::PetActivateLeaguePointsXn>({this, &PetsSaleNxService::ActivateLeaguePointsXn});
}

void PetsSaleNxService::ActivateLeaguePointsXn(const Network::Events::PetActivateLeaguePointsXn& event) {
#ifndef NDEBUG
  Logg::DebugLog("[Nx Pets League Sale] start received");
#endif
  const auto pets = Config::Current::petsConfig();
  if (!pets) {
    Logg::LogWarning("[Nx Pets League Sale] start received without a pets record");
    return;
  }
  // Initialize takes the finish time from the config, so the new storage has to be in it first,
  // and the dialog comes once the sale is on.
  pets->UpdatePetStorage(event.petStorage);
  Initialize();
  ShowStorageSale(true, "");
}

// ---- Controller

PetsController::PetsController() = default;
PetsController::~PetsController() { Clear(); }

void PetsController::SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                                       Config::ModulesController* modulesController,
                                       InGameNotificationController* inGameNotificationController) {
  // Taken off the old modules controller while its pointer is still known; afterwards it could not
  // be reached. Adding anew below keeps one listener when this runs twice.
  if (_modulesController) _modulesController->onModulesUpdated.Remove({this, &PetsController::OnModulesUpdated});
  _petVorlPassBonusService.onVPBonusPointsUpdated.Remove({this, &PetsController::OnBonusPoints});
  _backendConnection = backendConnection;
  _playerStats = playerStats;
  _modulesController = modulesController;
  _inGameNotificationController = inGameNotificationController;
  _netService = std::make_unique<PetsNetService>(backendConnection);
  _petVorlPassBonusService.onVPBonusPointsUpdated.Add({this, &PetsController::OnBonusPoints});
  if (_modulesController) _modulesController->onModulesUpdated.Add({this, &PetsController::OnModulesUpdated});
}

void PetsController::Initialize() {
  const bool startupChecks = _startupChecksWaiting;
  Clear();
  ++initializeCount;
  initialized = true;
  // Both are needed: the module switched on and its record arrived. While disabled, no listener or
  // routine is started, yet initialized stays true.
  isEnabled = Config::Current::petsEnabled() && Config::Current::petsConfig();
  if (!isEnabled) {
    // Still off: the record has not come yet, so the checks go on waiting for it.
    _startupChecksWaiting = startupChecks;
    return;
  }
  _petsSaleNxService.Register();
  _petsSaleNxService.Initialize();
  _petVorlPassBonusService.Register();
  BackendEventDispatch::AddEventsListener<Network::Events::PetAddResource>({this, &PetsController::AddResource});
  for (PetLocationSlot* slot : slots())
    if (slot->pet) StartTickRoutine(slot);
  if (startupChecks) {
    // In the start-up's order; each dialog is queued, so they open one after another.
    CheckPetsWelcomeDialog();
    CheckTemporaryPetWelcomeDlgShow();
    CheckPetsPopup(static_cast<int32_t>(Config::PetPopupTypes::rebalance));
    CheckPetsPopup(static_cast<int32_t>(Config::PetPopupTypes::conversion));
    // The start-up's sale check found no record either; the lobby stands by now, so the sale
    // opens at once rather than at the next visit.
    ShowStorageSale(true, "startup");
  }
}

void PetsController::CheckStartupDialogsWhenEnabled() {
  // With pets already enabled nothing is left waiting. Otherwise the flag stays until an
  // Initialize finds them enabled, or a direct Clear drops it.
  if (isEnabled) return;
  _startupChecksWaiting = true;
}

void PetsController::Clear() {
  // Requests under way are not stopped; their callbacks compare this number with the one they
  // captured and do nothing when it differs. The dependencies stay, so Initialize may follow
  // directly.
  ++_epoch;
  _startupChecksWaiting = false;
  BackendEventDispatch::RemoveListener<Network::Events::PetAddResource>({this, &PetsController::AddResource});
  _petVorlPassBonusService.Unregister();
  _petsSaleNxService.Unregister();
  _petsSaleNxService.Reset();
  StopAllTickRoutines();
  CoroutinesHost::StopCoroutine(_bonusCheck);
  _bonusCheck = {};
  initialized = false;
}

// The handle is not kept, so Clear cannot stop these routines; callbacks that must not outlive an
// Initialize capture _epoch.
void PetsController::Start(engine::Routine routine) { CoroutinesHost::StartCoroutine(std::move(routine)); }

uint64_t PetsController::currentFood() const {
  const auto pets = Config::Current::petsConfig();
  return pets && pets->food ? pets->food->count : 0;
}

Config::TutorialState PetsController::tutorialState() const {
  const auto pets = Config::Current::petsConfig();
  return pets ? pets->tutorialStep : Config::TutorialState::none;
}

Config::PetLocation* PetsController::GetCurrentLocation() const {
  const auto pets = Config::Current::petsConfig();
  if (!pets) return nullptr;
  // Taken by reference, so the returned pointer leads into the config's record and changes made
  // through it last.
  for (auto& location : pets->locations)
    if (location.id == pets->currentLocationId) return &location;
  return nullptr;
}

// A fresh list of pointers into the current location, empty when there is none. Slots may be
// filled or emptied while walking it; the pointers hold as long as the record and its floors stay
// in place.
std::vector<PetLocationSlot*> PetsController::slots() const {
  std::vector<PetLocationSlot*> out;
  if (auto* location = GetCurrentLocation())
    for (auto& floor : location->floors)
      for (auto& slot : floor.slots) out.push_back(&slot);
  return out;
}

// Finds the slot by kind, occupied or not; GetSlotByPetId finds it by the pet sitting in it.
PetLocationSlot* PetsController::GetSlot(const Pet& pet) const {
  for (PetLocationSlot* slot : slots())
    if (slot->type == pet.type && slot->subtype == pet.subtype) return slot;
  return nullptr;
}

PetLocationSlot* PetsController::GetSlotByPetId(const std::string& petId) const {
  for (PetLocationSlot* slot : slots())
    if (slot->pet && slot->pet->id == petId) return slot;
  return nullptr;
}

PetsController::PetPtr PetsController::GetNewTemporaryPet() const {
  for (PetLocationSlot* slot : slots())
    if (slot->pet && slot->pet->isTemporary && slot->pet->isNew) return slot->pet;
  return nullptr;
}

PetsController::PetPtr PetsController::GetPetWithLongestLifeTimeFromSlot() const {
  PetPtr best;
  for (PetLocationSlot* slot : slots())
    if (slot->pet && slot->pet->isTemporary && (!best || slot->pet->deadTime > best->deadTime)) best = slot->pet;
  return best;
}

int64_t PetsController::GetLeftTick(const PetLocationSlot* slot) const {
  // 0 means a tick is due or that none will come: no pet, no production, or a full one. A next
  // tick at 1060 seen at 1000 leaves 60.
  if (!slot || !slot->pet || !slot->pet->production || slot->pet->production->IsFull()) return 0;
  return std::max<int64_t>(SatAdd(AsSigned(slot->pet->production->nextTick), -Network::ServerTime::localTime()), 0);
}

int64_t PetsController::GetPetRemainingTime(const Pet& pet) const {
  if (!pet.production || pet.production->IsFull()) return 0;
  const auto& p = *pet.production;
  // The next tick is timed on its own, so it is taken off here. With 3 of 8 ticks produced, 600
  // seconds to the next and a length of 3600, 4 more follow and the result is 600 + 4 * 3600 =
  // 15000.
  const int64_t ticksAfterNext = std::max<int64_t>(int64_t{p.maxTickAmount} - ProducedTicks(p) - 1, 0);
  const auto pets = Config::Current::petsConfig();
  // A next tick already past is due now: the ticks after it count from now.
  const int64_t now = Network::ServerTime::localTime();
  const int64_t next = std::max(AsSigned(p.nextTick), now);
  const int64_t full = SatAdd(next, SatMul(TickLength(pets.get()), ticksAfterNext));
  return std::max<int64_t>(SatAdd(full, -now), 0);
}

size_t PetsController::liveTickRoutines() const {
  // A routine that ended by itself keeps its entry in the map, so the running handles are counted,
  // not the map's size.
  return static_cast<size_t>(std::count_if(_slotTicks.begin(), _slotTicks.end(), [](const auto& e) { return e.second.IsRunning(); }));
}

engine::Routine PetsController::TickTimer(PetLocationSlot* slot, std::shared_ptr<PetsConfig> holder) {
  (void)holder;  // keeps the slot's record alive while the routine runs
  for (;;) {
    // Waits out the time to the next tick, or one frame when it is due, so a tick never runs
    // inside the call that starts the routine.
    const int64_t left = GetLeftTick(slot);
    if (left > 0)
      co_await engine::WaitSeconds(static_cast<double>(left));
    else
      co_await engine::NextFrame();
    if (!slot->pet) co_return;
    slot->pet->Tick();
    onSlotTicked.Invoke(slot);
    // No time left after a tick, as with a full production, ends the routine; feeding or placing a
    // pet starts a new one.
    if (GetLeftTick(slot) <= 0) co_return;
  }
}

void PetsController::StartTickRoutine(PetLocationSlot* slot) {
  // One routine a slot: a second would tick the same pet twice.
  StopTickRoutine(slot);
  _slotTicks[slot] = CoroutinesHost::StartCoroutine(TickTimer(slot, Config::Current::petsConfig()));
}

void PetsController::StopTickRoutine(PetLocationSlot* slot) {
  auto it = _slotTicks.find(slot);
  if (it == _slotTicks.end()) return;
  const engine::RoutineHandle handle = it->second;
  _slotTicks.erase(it);
  CoroutinesHost::StopCoroutine(handle);
}

void PetsController::StopAllTickRoutines() {
  auto ticks = std::move(_slotTicks);
  // A moved-from map has no promised content, so it is emptied explicitly before the handles are
  // stopped.
  _slotTicks.clear();
  for (auto& [slot, handle] : ticks) CoroutinesHost::StopCoroutine(handle);
}

void PetsController::SetPetToSlot(PetLocationSlot* slot, const PetPtr& pet) {
  slot->SetPet(pet);
  pet->isInSlot = true;
  // The tick is brought up to date before the routine starts, because TickTimer reads the pet's
  // next tick for its first wait.
  pet->UpdateTick();
  StartTickRoutine(slot);
  onSlotsChanged.Invoke();
  AddFeedNotifications(*pet);
}

void PetsController::AddFeedNotifications(const Pet& pet) {
  // The old notifications go first, so a changed remaining time replaces the earlier reminder
  // instead of joining it.
  VorlNotifications::ClearPetNotifications(pet);
  VorlNotifications::CheckPetFeedNotification(pet, GetPetRemainingTime(pet));
}

void PetsController::RemovePetFromSlot(const Pet& pet) {
  // Looked up by id, so another object of the same pet serves as well. The caller must keep the
  // pet alive itself, since emptying the slot may drop the last other pointer to it.
  PetLocationSlot* slot = GetSlotByPetId(pet.id);
  if (!slot) {
    Logg::LogWarning("[RemovePetFromSlot] cant find slot");
    return;
  }
  slot->SetPet(nullptr);
  StopTickRoutine(slot);
  // A pet out of the house asks to be fed no more.
  VorlNotifications::ClearPetNotifications(pet);
}

// Places a pet, first removing the one in its slot; the placing is requested once the removal is
// confirmed. If the placing then fails, the slot stays empty and onFailed is told. A null pet
// calls neither callback.
void PetsController::AddPetToSlot(PetPtr pet, std::function<void()> onCompleted, Failed onFailed) {
  if (!pet) return;
  PetLocationSlot* slot = GetSlot(*pet);
  if (!slot) {
    if (onFailed) onFailed("no slot for the pet");
    return;
  }
  if (!slot->pet) {
    RequestAddToSlot(pet, std::move(onCompleted), std::move(onFailed));
    return;
  }
#ifndef NDEBUG
  Logg::DebugLog("Slot isn't empty");
#endif
  // A refused removal is the placing's failure too: its caller's button comes back.
  RemoveFromSlot(slot->pet, [this, pet, onCompleted, onFailed] { RequestAddToSlot(pet, onCompleted, onFailed); }, onFailed);
}

void PetsController::RequestAddToSlot(PetPtr pet, std::function<void()> onCompleted, Failed onFailed) {
  if (!_netService) return;
  auto state = std::make_shared<ProgressWithResultState<bool>>();
  const uint64_t epoch = _epoch;
  Start(Then(_netService->SetPetToSlot(state, pet->id), [this, epoch, state, pet, onCompleted, onFailed] {
    if (epoch != _epoch) return;
    // A request that went through with a false answer counts as a failure as well.
    if (state->isFailed() || !state->result()) {
      if (onFailed) onFailed(state->error());
      return;
    }
    // The slot of its kind as it is now: the answer may come after the location changed.
    PetLocationSlot* slot = GetSlot(*pet);
    if (!slot) {
      if (onFailed) onFailed("no slot for the pet");
      return;
    }
    SetPetToSlot(slot, pet);
    if (onCompleted) onCompleted();
  }));
}

void PetsController::RemoveFromSlot(PetPtr pet, std::function<void()> onCompleted, Failed onFailed) {
  if (!pet || !_netService) return;
  auto state = std::make_shared<ProgressWithResultState<bool>>();
  const uint64_t epoch = _epoch;
  Start(Then(_netService->RemovePetFromSlot(state, pet->id), [this, epoch, state, pet, onCompleted, onFailed] {
    if (epoch != _epoch) return;
    if (state->isFailed() || !state->result()) {
      if (onFailed) onFailed(state->error());
      return;
    }
    // Nothing local changes until the server has agreed to the removal.
    pet->ResetProduction();
    pet->isInSlot = false;
    RemovePetFromSlot(*pet);
    // The completion comes before the slots event, so a placing chained by AddPetToSlot is already
    // requested when listeners look.
    if (onCompleted) onCompleted();
    onSlotsChanged.Invoke();
  }));
}

engine::Routine PetsController::FeedPetRequest(Merovint::Utils::ProgressStatePtr state, PetPtr pet, std::shared_ptr<bool> fed) {
  // Leaving early keeps fed false, which FeedPet reads as a failure: the routine returns no value,
  // so the shared bool carries the answer.
  if (!GetSlotByPetId(pet->id)) {
    Logg::LogWarning("Can't feed pet pet not in slot=" + pet->id);
    co_return;
  }
  auto answer = state->SubProgressWithResult<bool>(1);
  co_await _netService->FeedPet(answer, pet->id);
  *fed = !answer->isFailed() && answer->result();
}

void PetsController::FeedPet(PetPtr pet, std::function<void()> onComplete) {
  if (!pet || !_netService) return;
  auto state = std::make_shared<ProgressState>();
  auto fed = std::make_shared<bool>(false);
  const uint64_t epoch = _epoch;
  Start(Then(FeedPetRequest(state, pet, fed), [this, epoch, fed, pet, onComplete] {
    if (epoch != _epoch || !*fed) return;
    // Runs ahead of AfterFeed, so the callback still sees the production as it was before the
    // collection. A failed feeding calls nothing.
    if (onComplete) onComplete();
    AfterFeed(pet);
  }));
}

void PetsController::AfterFeed(const PetPtr& pet) {
  const auto pets = Config::Current::petsConfig();
  if (pet->production) {
    const auto& p = *pet->production;
    // Cost and yield are both worked out from the produced ticks before Feed runs on the pet. With
    // 6 ticks, a feed count of 10 and a product count of 5, 60 food goes and 30 of the product
    // comes.
    const uint64_t ticks = static_cast<uint64_t>(ProducedTicks(p));
    const uint64_t perTick = static_cast<uint64_t>(std::max<int32_t>(p.feedCount, 0));
    uint64_t cost = 0;
    if (__builtin_mul_overflow(perTick, ticks, &cost)) cost = std::numeric_limits<uint64_t>::max();
    if (pets) pets->RemoveFood(cost);
    if (_playerStats) {
      std::vector<ProductBasic> collected;
      for (const auto& product : p.products) {
        uint64_t amount = 0;
        if (__builtin_mul_overflow(product.count, ticks, &amount)) amount = std::numeric_limits<uint64_t>::max();
        if (amount > 0) collected.push_back(ProductBasic{amount, product.id});
      }
      AddGrantedProducts(*_playerStats, collected);
    }
    // The box's pets are not worked out here; the server is asked for them.
    if (p.petBox) GetRewardedPets();
  }
  pet->Feed();
  onFoodChanged.Invoke();
  // The slot the fed pet sits in now; a pet that left meanwhile ticks nowhere.
  if (PetLocationSlot* slot = GetSlotByPetId(pet->id)) {
    StartTickRoutine(slot);
    onSlotTicked.Invoke(slot);
  }
  AddFeedNotifications(*pet);
}

void PetsController::MergePet(PetPtr pet, PetPtr secondPet, std::function<void(PetPtr)> onComplete, Failed onFailed) {
  if (!pet || !secondPet || !_netService) return;
  // Equal pets are required, but two different ones: the same object or the same id cannot merge
  // with itself. A refused pair calls neither callback.
  if (!pet->Equals(*secondPet) || pet == secondPet || pet->id == secondPet->id) {
    Logg::LogWarning("Pets not are equals, can't merge");
    return;
  }
  auto state = std::make_shared<ProgressWithResultState<PetPtr>>();
  const uint64_t epoch = _epoch;
  Network::PetMergeParameter petMergeParameter{pet->id, secondPet->id};
  Start(Then(_netService->MergePet(state, petMergeParameter), [this, epoch, state, pet, secondPet, onComplete, onFailed] {
    if (epoch != _epoch) return;
    const PetPtr newPet = state->isFailed() ? nullptr : state->result();
    if (!newPet) {
      if (onFailed) onFailed(state->isFailed() ? state->error() : std::string("no new pet"));
      return;
    }
    // The sources leave their slots before the new pet is placed, as it may belong in the very
    // slot one of them held.
    for (const PetPtr& source : {pet, secondPet})
      if (source->isInSlot || GetSlotByPetId(source->id)) RemovePetFromSlot(*source);
    std::erase_if(_pets, [&](const PetPtr& p) { return p == pet || p == secondPet; });
    _pets.push_back(newPet);
    // Placed when the answer marks it as in a slot; with no slot of its kind in this location it
    // is only listed.
    if (newPet->isInSlot)
      if (PetLocationSlot* slot = GetSlot(*newPet)) SetPetToSlot(slot, newPet);
    if (onComplete) onComplete(newPet);
  }));
}

engine::Routine PetsController::RequestPetList(Merovint::Utils::ProgressStatePtr state) {
  if (!_netService) co_return;
  const uint64_t epoch = _epoch;
  auto list = std::make_shared<ProgressWithResultState<std::vector<PetPtr>>>();
  co_await _netService->GetPetList(list);
  (void)state;  // a failed fetch keeps the old list and fails nobody
  // An empty answer is ignored as well, so this call never turns a filled list into an empty one.
  if (epoch != _epoch || list->isFailed() || list->result().empty()) co_return;
  _pets = list->result();
}

void PetsController::AddPets(const std::vector<PetPtr>& pets) {
  for (const auto& pet : pets)
    if (pet) _pets.push_back(pet);
}

void PetsController::AddFood(const ProductBasic& product) {
  if (!isEnabled) return;
  const auto pets = Config::Current::petsConfig();
  if (!pets) return;
  pets->AddFood(product);
  onFoodChanged.Invoke();
}

void PetsController::TakeBackFood(uint64_t amount) {
  const auto pets = Config::Current::petsConfig();
  if (!pets || !pets->food) return;
  // The count is unsigned, so taking 8 from 5 has to stop at 0 rather than wrap.
  pets->food->count = pets->food->count > amount ? pets->food->count - amount : 0;
  onFoodChanged.Invoke();
}

void PetsController::AddProductToPlayer(const ProductBasic& product) {
  // Coins are the server's balance, which its answer carries; anything else is mirrored once.
  if (_playerStats) MirrorPurchasedProduct(*_playerStats, product.id, static_cast<int64_t>(product.count));
}

void PetsController::SendTutorialState(Config::TutorialState step) {
  const auto pets = Config::Current::petsConfig();
  if (_netService) {
    auto state = std::make_shared<ProgressWithResultState<bool>>();
    Start(_netService->SendTutorialState(state, static_cast<int32_t>(step)));
  }
  // The step changes locally without waiting for the answer, so checks made right after this call
  // already see it.
  if (pets) pets->SetTutorialStep(step);
  onTutorialStateChanged.Invoke();
}

void PetsController::CompleteCommonTutorial() {
  if (tutorialState() != Config::TutorialState::commonTutorial) return;
  // The step moves first: the pass bonus counts as inactive during the common tutorial, and the
  // delayed check below would find it so.
  SendTutorialState(Config::TutorialState::temporaryPetTutorial);
  CoroutinesHost::StopCoroutine(_bonusCheck);
  const uint64_t epoch = _epoch;
  _bonusCheck = CoroutinesHost::StartCoroutine(_petVorlPassBonusService.ActivateVPBonus([this, epoch] {
    if (epoch == _epoch) AskDialog("PetsVPBonusDialog");
  }));
  onVPBonusActivated.Invoke();
}

void PetsController::CheckVPBonusActivated() {
  if (_petVorlPassBonusService.CheckVPBonusActivated()) AskDialog("PetsVPBonusDialog");
}

void PetsController::CheckTemporaryPetLeavingDlgShow(const PetPtr& pet) {
  if (!isEnabled) return;
  const auto pets = Config::Current::petsConfig();
  if (!pets) return;
  // Only a dead pet not yet seen off leaves: a call without one (a screen's timer with no pet)
  // opens nothing and moves no tutorial.
  const bool petLeaves = pet && IsDead(*pet) &&
                         std::find(_leavesShown.begin(), _leavesShown.end(), pet->id) == _leavesShown.end();
  if (!petLeaves) return;
  if (tutorialState() == Config::TutorialState::temporaryPetTutorial) SendTutorialState(Config::TutorialState::thirdTutorial);
  // Noted by id, so a screen that asks again for the same pet gets no second dialog.
  _leavesShown.push_back(pet->id);
  if (pets->temporaryPet) AskDialog("TemporaryPetLeaveDialog", std::any(pet));
  // The pet leaves its slot and the list even when no dialog was asked for above.
  RemoveDeadTemporaryPet(pet);
}

engine::Routine PetsController::BuyFood(std::shared_ptr<ProgressWithResultState<std::shared_ptr<Network::PetBuyFeedResponse>>> state,
                                        int32_t offerId) {
  if (!_netService) {
    state->OnFailed("no pets service");
    co_return;
  }
  co_await _netService->BuyFood(state, offerId);
}

engine::Routine PetsController::GetTop(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::PetGetTopResponse>>> state) {
  if (!_netService) co_return;
  co_await _netService->GetTop(state);
}

engine::Routine PetsController::GetUserLocation(
    std::shared_ptr<ProgressWithResultState<std::shared_ptr<Config::PetLocation>>> state, uint64_t userId) {
  if (!_netService) co_return;
  // On a state of its own: a failed fetch leaves the caller's result empty and its state whole.
  auto own = std::make_shared<ProgressWithResultState<std::shared_ptr<Config::PetLocation>>>();
  co_await _netService->GetUserLocation(own, userId);
  if (!own->isFailed() && own->result()) state->SetResult(own->result());
}

engine::Routine PetsController::GetDialogCoinsReward(Merovint::Utils::ProgressStatePtr state, Config::PetPopupTypes popupType) {
  if (!_netService) co_return;
  auto answer = state->SubProgressWithResult<std::shared_ptr<Network::PetGetCoinsResponse>>(1);
  co_await _netService->GetDialogCoinsReward(answer, popupType);
}

void PetsController::TakePopupReward(Config::PetPopupTypes popupType, std::function<void(bool granted)> onDone) {
  if (!_netService) {
    if (onDone) onDone(false);
    return;
  }
  auto state = std::make_shared<ProgressWithResultState<std::shared_ptr<Network::PetGetCoinsResponse>>>();
  const uint64_t epoch = _epoch;
  Start(Then(_netService->GetDialogCoinsReward(state, popupType), [this, epoch, state, onDone] {
    // After a Clear onDone is not called at all; otherwise it is called once, with true only for
    // an answer marked as a success.
    if (epoch != _epoch || !onDone) return;
    if (state->isFailed()) Logg::LogWarning("[PetsController] The popup's reward failed: " + state->error());
    onDone(!state->isFailed() && state->result() && state->result()->success);
  }));
}

engine::Routine PetsController::GetStorage(Merovint::Utils::ProgressStatePtr state) {
  if (!_netService) co_return;
  const uint64_t epoch = _epoch;
  auto answer = state->SubProgressWithResult<std::shared_ptr<Network::PetGetStorageResponse>>(1);
  co_await _netService->GetStorage(answer);
  if (epoch != _epoch || answer->isFailed() || !answer->result() || !answer->result()->petStorage) co_return;
  if (const auto pets = Config::Current::petsConfig()) {
    pets->UpdatePetStorage(answer->result()->petStorage);
    onStorageUpdated.Invoke();
  }
}

void PetsController::ShowStorageDialog(bool fastOpen) {
  const auto pets = Config::Current::petsConfig();
  if (!isEnabled || !pets || !pets->petStorage) return;
  if (fastOpen) {
    AskDialog("PetsStorageDialog");
    return;
  }
  // The storage's points as the server has them now, then the dialog; none for the next account.
  auto state = std::make_shared<ProgressState>();
  const uint64_t epoch = _epoch;
  // The dialog is asked for even if the refresh fails, then with the storage already held; a
  // changed epoch keeps it shut.
  Start(Then(GetStorage(state), [this, epoch] {
    if (epoch == _epoch) AskDialog("PetsStorageDialog");
  }));
}

void PetsController::OpenStorage(std::function<void()> onCompleted, Failed onFailed) {
  if (!_netService) return;
  auto state = std::make_shared<ProgressWithResultState<std::shared_ptr<Network::PetOpenStorageResponse>>>();
  const uint64_t epoch = _epoch;
  Start(Then(_netService->OpenStorage(state), [this, epoch, state, onCompleted, onFailed] {
    if (epoch != _epoch) return;
    if (state->isFailed()) {
      if (onFailed) onFailed(state->error());
      return;
    }
    if (state->result() && state->result()->success && onCompleted) onCompleted();
  }));
}

void PetsController::RemoveDeadTemporaryPet(const PetPtr& pet) {
  // Checked here as well, so a call with a living pet changes nothing.
  if (!pet || !IsDead(*pet)) return;
  if (GetSlotByPetId(pet->id)) RemovePetFromSlot(*pet);
  std::erase_if(_pets, [&](const PetPtr& p) { return p == pet; });
}

void PetsController::RemoveAllDeadTemporaryPets() {
  for (PetLocationSlot* slot : slots())
    if (slot->pet && IsDead(*slot->pet)) {
      // Held by its own pointer: RemovePetFromSlot takes a reference and goes on using it after
      // emptying the slot.
      const PetPtr pet = slot->pet;
      RemovePetFromSlot(*pet);
      std::erase_if(_pets, [&](const PetPtr& p) { return p == pet || p->id == pet->id; });
    }
}

engine::Routine PetsController::RequestRewardedPets(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::PetRewardedResponse>>> state) {
  return _netService->GetRewardedPets(std::move(state));
}

void PetsController::GetRewardedPets() {
  ++rewardedPetsRequests;
  if (!_netService) return;
  auto state = std::make_shared<ProgressWithResultState<std::shared_ptr<Network::PetRewardedResponse>>>();
  const uint64_t epoch = _epoch;
  Start(Then(RequestRewardedPets(state), [this, epoch, state] {
    if (epoch != _epoch) return;
    if (state->isFailed()) {
      Logg::LogWarning("Get reward pets error: " + state->error());
      return;
    }
    if (!state->result() || state->result()->pets.empty()) return;
    // The former list is replaced once new pets have come, so an empty or failed answer keeps it.
    lastRewardedPets.clear();
    // The pets are moved out of the answer, which must not be read for them afterwards.
    for (auto& pet : state->result()->pets) lastRewardedPets.push_back(std::make_shared<Pet>(std::move(pet)));
    dialogsAsked.push_back("PetsReceiveDialog");
    if (UI::Openers::hasInstance())
      UI::Openers::instance()->ShowDialogImmediately<UI::PetsReceiveDialogKey>(
          FeatureDialogs::PetReceiveOpenParams{std::any(), std::any(lastRewardedPets)});
  }));
}

void PetsController::OpenDialog(const std::string& name, std::any parameter, bool overOthers) {
  dialogsAsked.push_back(name);
  const UI::UiTypePtr type = UI::UiTypes::FindByName(name);
  UI::Openers* openers = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (!type || !openers) {
    Logg::LogWarning("[PetsController] The dialog " + name + " is not available in this build");
    return;
  }
  if (overOthers) openers->ShowDialogOverOthers(type, std::move(parameter), false);
  else openers->ShowDialogImmediately(type, std::move(parameter), false, false);
}

void PetsController::CheckPetsWelcomeDialog() {
  dialogChecks.push_back("welcome");
  const auto pets = Config::Current::petsConfig();
  if (!isEnabled || !pets || pets->tutorialStep != Config::TutorialState::commonTutorial) return;
  OpenDialog("PetsWelcomeDialog");
  onPetActivated.Invoke();
}

void PetsController::CheckTemporaryPetWelcomeDlgShow() {
  dialogChecks.push_back("temporary");
  const auto pets = Config::Current::petsConfig();
  if (!isEnabled || !pets || pets->tutorialStep != Config::TutorialState::temporaryPetTutorial || !pets->temporaryPet) return;
  if (PetPtr pet = GetNewTemporaryPet()) OpenDialog("TemporaryPetWelcomeDialog", std::any(pet));
}

void PetsController::CheckPetsPopup(int32_t popupType) {
  dialogChecks.push_back("popup " + std::to_string(popupType));
  const auto type = static_cast<Config::PetPopupTypes>(popupType);
  // The number is cast from a plain int, so anything but the two known kinds is turned away here.
  if (type != Config::PetPopupTypes::rebalance && type != Config::PetPopupTypes::conversion) return;
  const auto pets = Config::Current::petsConfig();
  if (!pets || !pets->petsPopups || !pets->petsPopups->GetPopup(type)) return;
  OpenDialog(type == Config::PetPopupTypes::rebalance ? "PetsRebalanceDialog" : "PetsConversionDialog");
}

void PetsController::CheckPetsNewPromoDialog() {
  dialogChecks.push_back("new promo");
  const auto pets = Config::Current::petsConfig();
  if (!isEnabled || !pets || !pets->isNewPetsPromoShow) return;
  OpenDialog("PetsNewPromoDialog");
  pets->NewPetsPromoShown();
}

void PetsController::ShowPetRewardDialog(const std::vector<Config::Pet>& pets, const std::optional<ProductBasic>& food) {
  lastRewardedPets.clear();
  for (const Config::Pet& pet : pets) lastRewardedPets.push_back(std::make_shared<Pet>(pet));
  // The stock shows the food at once; the dialog only tells what came.
  if (food) AddFood(*food);
  OpenRewardDialog(food);
}

// An empty any stands for no food. The list is copied into the parameters, so clearing
// lastRewardedPets later does not touch an open dialog.
void PetsController::OpenRewardDialog(const std::optional<ProductBasic>& food) {
  dialogsAsked.push_back("PetsReceiveDialog");
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowDialogOverOthers<UI::PetsReceiveDialogKey>(
        FeatureDialogs::PetReceiveOpenParams{food ? std::any(*food) : std::any(), std::any(lastRewardedPets)});
}

// Unlike GetRewardedPets, this also reports food and clears the former list at once. The food
// joins the stock before the request, so with 20 food and a failed answer the dialog still opens
// with the food alone; with neither pets nor food nothing opens.
void PetsController::ShowGrantedPets(const std::optional<ProductBasic>& food) {
  if (food) AddFood(*food);
  lastRewardedPets.clear();
  ++rewardedPetsRequests;
  if (!_netService) {
    Logg::LogWarning("[PetsController] No pets service to ask what a purchase granted");
    if (food) OpenRewardDialog(food);
    return;
  }
  auto state = std::make_shared<ProgressWithResultState<std::shared_ptr<Network::PetRewardedResponse>>>();
  const uint64_t epoch = _epoch;
  Start(Then(RequestRewardedPets(state), [this, epoch, state, food] {
    if (epoch != _epoch) return;
    if (state->isFailed()) Logg::LogWarning("Get reward pets error: " + state->error());
    else if (state->result())
      for (auto& pet : state->result()->pets) lastRewardedPets.push_back(std::make_shared<Pet>(std::move(pet)));
    if (lastRewardedPets.empty() && !food) return;
    OpenRewardDialog(food);
  }));
}

void PetsController::AddResource(const Network::Events::PetAddResource& event) {
  if (!event.product) return;
  AddFood(*event.product);
}

void PetsController::OnModulesUpdated(std::vector<std::string> moduleTypes) {
  if (std::find(moduleTypes.begin(), moduleTypes.end(), "pets") == moduleTypes.end()) return;
  // Set up anew, since the record may have been replaced and the tick routines belong to its
  // slots.
  Initialize();
  CheckPetsWelcomeDialog();
  CheckTemporaryPetWelcomeDlgShow();
  // Listeners are told last and so find the new state in place.
  onModuleUpdated.Invoke();
  onFoodChanged.Invoke();
}

}  // namespace Vorl
