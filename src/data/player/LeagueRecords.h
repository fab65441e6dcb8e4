#pragma once
// The player's place in the weekly league tour and the player's clan's place in the clan league.

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/LeaguesClansRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

enum class LeagueStatus {
  waitingStart = 0,
  active = 1,
  waitingResults = 2,
  unavailableNewbie = 3,
  unavailableBan = 4,
  unavailableInternal = 5,
};
VORL_ENUM_NAMES(LeagueStatus, waitingStart, active, waitingResults, unavailableNewbie, unavailableBan,
                unavailableInternal)

struct League {
  // 0: none.
  uint32_t leagueId = 0;
  // Seconds until the tour ends, counted from the moment the record arrives.
  double expire = 0;
  int32_t lastPlace = 0;
  // Unclaimed tour rewards.
  std::vector<Reward> rewards;
  // A LeagueStatus number.
  int32_t _intStatus = 0;

  LeagueStatus status() const { return static_cast<LeagueStatus>(_intStatus); }
  bool isLeagueActive() const { return _intStatus >= 0 && _intStatus <= 2; }
};
VORL_RECORD(League, VORL_FIELD(leagueId), VORL_FIELD(expire), VORL_FIELD(lastPlace), VORL_FIELD(rewards),
            VORL_FIELD_AS(_intStatus, "status"))

enum class ClanLeagueStatus { active = 1, waitingResults = 2, haventLeague = 3, haventClan = 4 };
VORL_ENUM_NAMES(ClanLeagueStatus, active, waitingResults, haventLeague, haventClan)

struct ClanInfo {
  uint64_t id = 0;
  std::string name;
  std::string description;
  int32_t icon = 0;
  int32_t usersCount = 0;
  int32_t points = 0;
  bool isClosed = false;
};
VORL_RECORD(ClanInfo, VORL_FIELD(id), VORL_FIELD(name), VORL_FIELD(description), VORL_FIELD(icon),
            VORL_FIELD_AS(usersCount, "users_count"), VORL_FIELD(points), VORL_FIELD_AS(isClosed, "is_closed"))

struct Clan {
  int32_t place = 0;
  ClanInfo clanInfo;
  // Place change.
  int32_t changing = 0;
};
VORL_RECORD(Clan, VORL_FIELD(place), VORL_FIELD_AS(clanInfo, "clan"), VORL_FIELD(changing))

struct ClanLeagueGroup {
  std::vector<Clan> clans;
  int32_t subgroupId = 0;
};
VORL_RECORD(ClanLeagueGroup, VORL_FIELD(clans), VORL_FIELD(subgroupId))

struct ClanLeagueData {
  uint32_t leagueId = 0;
  // Seconds to the end of the clan league tour.
  uint64_t timeLeft = 0;
  ClanLeagueStatus status = static_cast<ClanLeagueStatus>(0);
  float score = 0;
  std::vector<ClanLeagueGroup> group;
  // Never on the wire.
  std::vector<ClanLeagueRewards> clanLeagueRewards;
};
VORL_RECORD(ClanLeagueData, VORL_FIELD_AS(leagueId, "league_id"), VORL_FIELD_AS(timeLeft, "time_left"),
            VORL_FIELD(status), VORL_FIELD(score), VORL_FIELD(group))

}  // namespace Vorl
