/*
 * Answers league and clan-league questions by reading the configuration and the player state
 * afresh on each call; no answer is kept here. Both pointers are borrowed and may be null, in
 * which case the answers fall back to neutral values such as false, zero or a null pointer. The
 * league getters test isInLeague before they dereference the league. Table lookups walk the cached
 * league table and return pointers into it.
 */
#include "ui/procedural/LeagueInfoHelper.h"

#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "net/records/LeaguesClansRecords.h"
#include "net/records/Profile.h"

namespace Vorl::Procedural {

namespace {
std::string LeagueInfoGradientOf(const char* pattern, uint32_t leagueId) {
  std::string name = pattern;
  const std::string key = "{leagueId}";
  // Only the first placeholder is filled; a pattern without one comes back unchanged.
  if (const size_t at = name.find(key); at != std::string::npos) name.replace(at, key.size(), std::to_string(leagueId));
  return name;
}
}  // namespace

LeagueInfoHelper::LeagueInfoHelper(const GameConfig* gameConfig, PlayerStatsReadOnly* playerStats)
    : _gameConfig(gameConfig), _playerStats(playerStats) {}

// A league id of 0 is the player state's "no league".
bool LeagueInfoHelper::isInLeague() const {
  return _playerStats && _playerStats->league() && _playerStats->league()->leagueId() != 0;
}

bool LeagueInfoHelper::isInClan() const {
  ProfileReadOnly* profile = _playerStats ? _playerStats->profile() : nullptr;
  // Membership alone is not enough: the configuration must have clans set as well.
  return profile && profile->isInClan() && _gameConfig && _gameConfig->clans;
}

bool LeagueInfoHelper::isPrizePending() const { return isInLeague() && !_playerStats->league()->rewards().empty(); }

LeagueStatus LeagueInfoHelper::leagueStatus() const {
  return isInLeague() ? _playerStats->league()->status() : LeagueStatus::unavailableInternal;
}

// With a reference time of 1000 and an expire of 7200 the end is 8200; without a league it is the
// reference time alone, so check isInLeague first.
int64_t LeagueInfoHelper::leagueEndsAt() const {
  const int64_t reference = _gameConfig ? _gameConfig->referenceTime : 0;
  return reference + (isInLeague() ? static_cast<int64_t>(_playerStats->league()->expire()) : 0);
}

double LeagueInfoHelper::hoursLeftTillLeagueEnd(int64_t now) const {
  return static_cast<double>(leagueEndsAt() - now) / 3600.0;
}

// The limit is inclusive: 43200 seconds left give 12.0 hours and true, 43201 give false. A tour
// already past its end has negative hours and still answers true.
bool LeagueInfoHelper::isLeagueEndingSoon(int64_t now) const {
  return isInLeague() && hoursLeftTillLeagueEnd(now) <= endsSoonTimeSpan;
}

bool LeagueInfoHelper::isClanPrizePending() const {
  ClanLeagueReadOnly* clanLeague = _playerStats ? _playerStats->clanLeague() : nullptr;
  return clanLeague && !clanLeague->clanLeagueRewards().empty();
}

int64_t LeagueInfoHelper::clanLeagueEndsAt() const {
  ClanLeagueReadOnly* clanLeague = _playerStats ? _playerStats->clanLeague() : nullptr;
  const int64_t reference = _gameConfig ? _gameConfig->referenceTime : 0;
  return reference + (clanLeague ? static_cast<int64_t>(clanLeague->timeLeft()) : 0);
}

// A clan league counts once the server named one: its id is 0 before.
bool LeagueInfoHelper::isClanLeagueEndingSoon(int64_t now) const {
  ClanLeagueReadOnly* clanLeague = _playerStats ? _playerStats->clanLeague() : nullptr;
  return clanLeague && clanLeague->leagueId() != 0 &&
         static_cast<double>(clanLeagueEndsAt() - now) / 3600.0 <= endsSoonTimeSpan;
}

uint64_t LeagueInfoHelper::playerVorlesCount() const {
  ProfileReadOnly* profile = _playerStats ? _playerStats->profile() : nullptr;
  return profile ? profile->vorlesCount() : 0;
}

uint64_t LeagueInfoHelper::minLeagueVorlesCount() const { return _gameConfig ? _gameConfig->minVorlesForLeagues : 0; }

uint64_t LeagueInfoHelper::ownUserId() const {
  ProfileReadOnly* profile = _playerStats ? _playerStats->profile() : nullptr;
  return profile ? profile->userId() : 0;
}

// The pointer refers into the cached table, so it must not outlive that table. Users without a
// profile are skipped.
const LeagueSubgroup* LeagueInfoHelper::GetPlayersSubgroup(uint64_t userId) const {
  if (!_playerStats) return nullptr;
  if (userId == 0) userId = ownUserId();
  const std::shared_ptr<LeaguesStats>& stats = _playerStats->cachedLeaguesStats().value();
  if (!stats) return nullptr;
  for (const LeagueSubgroup& group : stats->leagueGroups)
    for (const LeagueUser& user : group.list)
      if (user.profile && user.profile->userId == userId) return &group;
  return nullptr;
}

const LeagueUser* LeagueInfoHelper::GetPlayersLeagueUser() const {
  const LeagueSubgroup* group = GetPlayersSubgroup();
  if (!group) return nullptr;
  const uint64_t own = ownUserId();
  for (const LeagueUser& user : group->list)
    if (user.profile && user.profile->userId == own) return &user;
  return nullptr;
}

// In subgroups with a levelPlaceId up to 2 a user stays unless going up, even without
// isStayingHere; from 3 on that flag is required. Going up rules out staying in either case.
// Without a profile no subgroup is looked up and only the user's own flags count.
bool LeagueInfoHelper::IsUserStayingInTheSameLeague(const LeagueUser& user) const {
  const LeagueSubgroup* group = user.profile ? GetPlayersSubgroup(user.profile->userId) : nullptr;
  if (user.isStayingHere || (group && group->levelPlaceId <= 2)) return !user.isGoingUp;
  return false;
}

std::string LeagueInfoHelper::GetPlayersLeagueGradientName() const {
  const LeagueStatus status = leagueStatus();
  if (!isInLeague() || status == LeagueStatus::unavailableBan || status == LeagueStatus::unavailableInternal)
    return LEAGUE_NA_BG_GRADIENT;
  // Tested after the unavailable statuses, so a banned player gets the not-available gradient even
  // with rewards waiting.
  if (isPrizePending()) return LEAGUE_REWARD_BG_GRADIENT;
  return LeagueInfoGradientOf(LEAGUE_BG_GRADIENT, _playerStats->league()->leagueId());
}

std::string LeagueInfoHelper::GetClanLeagueGradientName() const {
  if (!isInClan()) return NO_CLAN_LEAGUE_BG_GRADIENT;
  // isInClan has already shown _playerStats to be non-null. League id 3 gives ClanLeagueBg3.
  if (ClanLeagueReadOnly* clanLeague = _playerStats->clanLeague())
    return LeagueInfoGradientOf(CLAN_LEAGUE_BG_GRADIENT, clanLeague->leagueId());
  return LEAGUE_NA_BG_GRADIENT;
}

}  // namespace Vorl::Procedural
