/*
 * Handles the lifetime of the two league states. Copying clan league data takes the league values
 * only, so each object keeps its own statusChanged handlers, dependencies and routine handles.
 */
#include "net/records/LeagueRecords.h"

#include "core/mapping/RecordImpl.h"
#include "core/reactive/CoroutinesHost.h"

namespace Vorl {

// A Finish call still pending would set the status of a destroyed League.
League::~League() { Merovint::Utils::CoroutinesHost::PreventDelayedInvoke(Utils::Action(this, &League::Finish)); }

ClanLeagueData::ClanLeagueData(const ClanLeagueData& other)
    : Utils::ReadOnlyProvider<ClanLeagueReadOnly>(other),
      leagueId(other.leagueId),
      timeLeft(other.timeLeft),
      status(other.status),
      score(other.score),
      group(other.group),
      clanLeagueRewards(other.clanLeagueRewards) {}

ClanLeagueData& ClanLeagueData::operator=(const ClanLeagueData& other) {
  if (this == &other) return *this;
  leagueId = other.leagueId;
  timeLeft = other.timeLeft;
  status = other.status;
  score = other.score;
  group = other.group;
  clanLeagueRewards = other.clanLeagueRewards;
  return *this;
}

// Both routines are members working on this object, so neither may outlive it.
ClanLeagueData::~ClanLeagueData() {
  if (_endTimer.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(_endTimer);
  if (_prizesRequest.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(_prizesRequest);
}

VORL_RECORD_IMPL(League, Clan, ClanLeagueGroup, ClanLeagueData)

}  // namespace Vorl
