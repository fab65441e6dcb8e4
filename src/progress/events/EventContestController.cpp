#include "progress/events/EventContestController.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "data/config/ModulesController.h"
#include "data/config/GameConfig.h"
#include "engine/device/Preferences.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/ServerTime.h"
#include "net/records/MessengerRouletteEventsRecords.h"

namespace Vorl {

using Network::BackendConnection;
using Network::Events::EventContestAddResource;

namespace {
std::shared_ptr<Config::EventContestConfig> EventRecord() { return GameConfig::ModuleConfig<Config::EventContestConfig>(); }
}  // namespace

EventContestController::~EventContestController() { Clear(); }

void EventContestController::Initialize() {
  Clear();
  ++initializeCount;
  initialized = true;
  BackendConnection::AddEventsListener<EventContestAddResource>({this, &EventContestController::AddResource});
  _listening = true;
  if (_modulesController)
    _modulesRegistration = _modulesController->onModulesUpdated.Add({this, &EventContestController::OnModulesUpdated});
  CheckStarted();
}

void EventContestController::Clear() {
  initialized = false;
  if (_listening) BackendConnection::RemoveListener<EventContestAddResource>({this, &EventContestController::AddResource});
  _listening = false;
  if (_modulesController && _modulesRegistration) _modulesController->onModulesUpdated.RemoveRegistration(_modulesRegistration);
  _modulesRegistration = 0;
}

void EventContestController::OnModulesUpdated(const std::vector<std::string>& keys) {
  if (std::find(keys.begin(), keys.end(), "event_contest") != keys.end()) CheckStarted();
}

void EventContestController::CheckStarted() {
  auto record = config();
  if (!record || !IsActive()) return;
  const std::pair<int32_t, uint64_t> event{record->type, record->endTime};
  // The same event seen again by a later load is no new start.
  if (event == _startedEvent) return;
  _startedEvent = event;
  onStarted.Invoke();
}

bool EventContestController::isEnabled() const {
  return GameConfig::ModuleEnabled<Config::EventContestConfig>() && EventRecord() != nullptr;
}

std::shared_ptr<Config::EventContestConfig> EventContestController::config() const { return isEnabled() ? EventRecord() : nullptr; }

uint64_t EventContestController::GetLeftTimer() const {
  auto record = config();
  return record ? static_cast<uint64_t>(std::max(Network::ServerTime::GetDurationByEndTime(record->endTime), 0)) : 0;
}

uint64_t EventContestController::currentCurrency() const {
  auto record = config();
  return record && record->currency ? record->currency->count : 0;
}

void EventContestController::SetCurrency(uint64_t count) {
  auto record = config();
  if (!record) return;
  if (!record->currency) record->currency = std::make_shared<ProductBasic>(ProductBasic{0, ProductType::EventCurrency});
  record->currency->count = count;
  onCurrencyChanged.Invoke();
}

void EventContestController::AddCurrency(const ProductBasic& product) {
  auto record = config();
  if (!record) return;
  record->AddCurrency(product);
  onCurrencyChanged.Invoke();
}

void EventContestController::AddResource(const EventContestAddResource& event) {
  if (!config() || !event.product) return;
  onAddCurrency.Invoke(*event.product);
  AddCurrency(*event.product);
}

bool EventContestController::IsEventNew() const {
  auto record = EventRecord();
  return GetLeftTimer() >= 1 && record && engine::Preferences::GetInt(kStartedDialogShownKey, 0) != record->type;
}

bool EventContestController::CheckCanOpenBox(EventBoxType type) const {
  auto record = EventRecord();
  if (!isEnabled() || !record) return false;
  for (const Config::EventBox& box : record->eventBoxes)
    if (box.type == type) return box.cost && currentCurrency() >= box.cost->count;
  return false;
}

int32_t EventContestController::GetFirstUnclaimedPointId() const {
  auto record = EventRecord();
  if (!record || !record->progressReward) return -1;
  // The points are compared as the server's 32-bit numbers.
  const auto currency = static_cast<int32_t>(currentCurrency());
  for (const Config::ProgressRewardPoint& point : record->progressReward->rewards)
    if (!point.isReceived && currency >= point.needPoints) return point.id;
  return -1;
}

bool EventContestController::CanClaimSomeReward() const {
  auto record = EventRecord();
  if (record && record->isProgressiveQuest && GetFirstUnclaimedPointId() >= 0) return true;
  return CheckCanOpenBox(EventBoxType::First) || CheckCanOpenBox(EventBoxType::Second);
}

void EventContestController::AddPiece(const PieceItem& piece) {
  Logg::LogError("Can't find piece collector list");
  unplacedPieces.push_back(piece);
}

}  // namespace Vorl
