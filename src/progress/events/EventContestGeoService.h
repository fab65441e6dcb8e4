#pragma once
// The country groups of the event: the table of groups, one group with its players, and the
// leading flags, which the loading screen shows from the preferences before any options arrive.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "net/records/EventContestRecords.h"

namespace Vorl {

namespace Network {
class BackendConnection;
}

class EventContestGeoService {
 public:
  explicit EventContestGeoService(Network::BackendConnection* backendConnection = nullptr) : _backend(backendConnection) {}
  void SetBackend(Network::BackendConnection* backendConnection) { _backend = backendConnection; }

  // The event runs with a country-groups part.
  bool isEnabled() const;
  const std::vector<GeoGroupShort>& geoGroups() const { return _geoGroups; }
  const std::vector<std::string>& topCountryCodes() const { return _topCountryCodes; }

  // At every options load of a running event: the flags of the options, or no flags at all
  // without country groups.
  void Init();
  void SaveFlagsToPrefs();
  // Loads the table of groups; an answer without a table leaves the last one.
  engine::Routine GetGeoGroupList(Merovint::Utils::ProgressStatePtr state);
  // Loads one group with its players into the result, then refreshes the flags from the table.
  engine::Routine GetGeoGroup(std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Config::GeoGroup>>> state,
                              uint32_t groupId);
  // The first three groups of the table lead; with fewer nothing changes.
  void UpdateCountryFlags();
  // The account ended: its table goes.
  void Reset();

 private:
  Network::BackendConnection* _backend = nullptr;
  std::vector<std::string> _topCountryCodes;
  std::vector<GeoGroupShort> _geoGroups;
};

}  // namespace Vorl
