#include "progress/events/EventContestController.h"

#include <algorithm>

#include "analytics/Logg.h"
#include "data/config/GameConfig.h"
#include "engine/device/Preferences.h"
#include "net/backend/ServerTime.h"

namespace Vorl {

uint64_t EventContestController::GetLeftTimer() const {
  if (!isEnabled) return 0;
  const uint64_t now = Network::ServerTime::time();
  return finishTime > now ? finishTime - now : 0;
}

namespace {
std::shared_ptr<Config::EventContestConfig> EventRecord() {
  return GameConfig::hasInstance() ? GameConfig::instance()->eventContestConfig() : nullptr;
}
}  // namespace

bool EventContestController::IsEventNew() const {
  auto record = EventRecord();
  return GetLeftTimer() >= 1 && record && engine::Preferences::GetInt(kStartedDialogShownKey, 0) != record->type;
}

bool EventContestController::CheckCanOpenBox(EventBoxType type) const {
  auto record = EventRecord();
  if (!isEnabled || !record) return false;
  for (const Config::EventBox& box : record->eventBoxes)
    if (box.type == type) return box.cost && static_cast<uint64_t>(std::max<int64_t>(currencyCount, 0)) >= box.cost->count;
  return false;
}

int32_t EventContestController::GetFirstUnclaimedPointId() const {
  auto record = EventRecord();
  if (!record || !record->progressReward) return -1;
  // The points are compared as the server's 32-bit numbers.
  const auto currency = static_cast<int32_t>(currencyCount);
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
