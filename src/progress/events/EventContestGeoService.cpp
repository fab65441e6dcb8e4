/*
 * Keeps the event's country-group table and three leading country codes in memory, and mirrors the
 * codes, with the flag template and event name, into the preferences as JSON. Init takes the codes
 * from the event's record. Later, GetGeoGroupList fills the table from the server, and a
 * successful GetGeoGroup derives new codes from that table and saves them again.
 */
#include "progress/events/EventContestGeoService.h"

#include "core/mapping/RecordWriter.h"
#include "data/config/GameConfig.h"
#include "engine/device/Preferences.h"
#include "net/backend/BackendConnection.h"
#include "net/records/CompetitionRecords.h"
#include "net/records/StoryEventContestRecords.h"

namespace Vorl {

using Network::EventContestGeoGroupRequest;
using Network::EventContestGeoGroupResponse;
using Network::EventContestGeoTopRequest;
using Network::EventContestGeoTopResponse;

namespace {
std::shared_ptr<Config::EventContestConfig> RunningEventRecord() {
  return GameConfig::ModuleEnabled<Config::EventContestConfig>() ? GameConfig::ModuleConfig<Config::EventContestConfig>() : nullptr;
}
}  // namespace

bool EventContestGeoService::isEnabled() const {
  auto record = RunningEventRecord();
  return record && record->geo;
}

void EventContestGeoService::Init() {
  // Deleting the key keeps flags saved by an earlier event from outliving it.
  if (!isEnabled()) {
    engine::Preferences::DeleteKey(Config::GeoFlagsCachedConfig::kPreferencesKey);
    return;
  }
  // isEnabled has just found both the record and its geo part, so neither needs another null check
  // here.
  _topCountryCodes = RunningEventRecord()->geo->topCountryCodes;
  SaveFlagsToPrefs();
}

void EventContestGeoService::SaveFlagsToPrefs() {
  auto record = RunningEventRecord();
  if (!record || !record->geo) return;
  Config::GeoFlagsCachedConfig cached;
  cached.flags = _topCountryCodes;
  cached.template_ = record->geo->flagTemplate;
  cached.title = record->name;
  engine::Preferences::SetString(Config::GeoFlagsCachedConfig::kPreferencesKey, Records::ToJson(cached).dump());
}

engine::Routine EventContestGeoService::GetGeoGroupList(Merovint::Utils::ProgressStatePtr state) {
  auto child = state->SubProgressWithResult<std::shared_ptr<EventContestGeoTopResponse>>(1);
  if (!_backend) {
    child->OnFailed("No backend connection");
    co_return;
  }
  co_await _backend->SendServerRequestAsync<EventContestGeoTopRequest, EventContestGeoTopResponse>(child, {});
  if (state->isFailed() || !child->result()) co_return;
  _geoGroups = child->result()->geoGroups;
}

engine::Routine EventContestGeoService::GetGeoGroup(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Config::GeoGroup>>> state, uint32_t groupId) {
  auto child = state->SubProgressWithResult<std::shared_ptr<EventContestGeoGroupResponse>>(1);
  if (!_backend) {
    child->OnFailed("No backend connection");
    co_return;
  }
  EventContestGeoGroupRequest request;
  request.groupId = groupId;
  co_await _backend->SendServerRequestAsync<EventContestGeoGroupRequest, EventContestGeoGroupResponse>(child, request);
  // An answer without a group ends here with no result set and no failure raised, so callers must
  // check the result itself.
  if (state->isFailed() || !child->result() || !child->result()->geoGroup) co_return;
  state->SetResult(child->result()->geoGroup);
  UpdateCountryFlags();
}

void EventContestGeoService::UpdateCountryFlags() {
  // Three groups are the minimum: with two, index 2 would be out of range. The table's order is
  // used as received, without sorting.
  if (_geoGroups.size() <= 2) return;
  _topCountryCodes = {_geoGroups[0].countryCode, _geoGroups[1].countryCode, _geoGroups[2].countryCode};
  SaveFlagsToPrefs();
}

// Clears memory only; the saved flags stay in the preferences.
void EventContestGeoService::Reset() {
  _geoGroups.clear();
  _topCountryCodes.clear();
}

}  // namespace Vorl
