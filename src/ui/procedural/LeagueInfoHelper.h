#pragma once
// What the procedural league widgets ask of the player's league: is there one, is a prize
// pending, where the player stands in the cached league table, and which background gradient the
// widget takes. A plain object over the configuration and the player state each widget makes.

#include <cstdint>
#include <string>

#include "net/records/LeagueRecords.h"

namespace Vorl {
class GameConfig;
class PlayerStatsReadOnly;
struct LeagueSubgroup;
struct LeagueUser;
}  // namespace Vorl

namespace Vorl::Procedural {

class LeagueInfoHelper {
 public:
  static constexpr const char* LEAGUE_STAT_VAL = "league";
  static constexpr const char* CLAN_LEAGUE_STAT_VAL = "clan_league";
  static constexpr const char* LEAGUE_PRIZE_STAT_VAL = "prize";
  static constexpr const char* IN_CLAN_STAT_VAL = "in_clan";
  static constexpr const char* LOOK_FOR_CLAN_STAT_VAL = "look_for_clan";
  static constexpr const char* LEAGUE_NA_BG_GRADIENT = "LeagueNotAvailableBg";
  static constexpr const char* LEAGUE_REWARD_BG_GRADIENT = "LeagueRewardBg";
  static constexpr const char* LEAGUE_BG_GRADIENT = "LeagueBg{leagueId}";
  static constexpr const char* NO_CLAN_LEAGUE_BG_GRADIENT = "NoClanLeagueBg";
  static constexpr const char* CLAN_LEAGUE_BG_GRADIENT = "ClanLeagueBg{leagueId}";
  static constexpr double endsSoonTimeSpan = 12.0;

  LeagueInfoHelper(const GameConfig* gameConfig, PlayerStatsReadOnly* playerStats);

  bool isInLeague() const;
  bool isInClan() const;
  bool isPrizePending() const;
  // The league's status; unavailableInternal without a league.
  LeagueStatus leagueStatus() const;
  // Seconds since the epoch at which the tour ends: the configuration's reference time plus the
  // league's seconds left.
  int64_t leagueEndsAt() const;
  // Hours from `now` (seconds since the epoch) to the tour's end; negative after it.
  double hoursLeftTillLeagueEnd(int64_t now) const;
  bool isLeagueEndingSoon(int64_t now) const;
  bool isClanPrizePending() const;
  int64_t clanLeagueEndsAt() const;
  bool isClanLeagueEndingSoon(int64_t now) const;
  uint64_t playerVorlesCount() const;
  uint64_t minLeagueVorlesCount() const;

  // The first subgroup of the cached league table listing `userId` (the own id when 0).
  const LeagueSubgroup* GetPlayersSubgroup(uint64_t userId = 0) const;
  const LeagueUser* GetPlayersLeagueUser() const;
  bool IsUserStayingInTheSameLeague(const LeagueUser& user) const;
  std::string GetPlayersLeagueGradientName() const;
  std::string GetClanLeagueGradientName() const;

 private:
  uint64_t ownUserId() const;

  const GameConfig* _gameConfig;
  PlayerStatsReadOnly* _playerStats;
};

}  // namespace Vorl::Procedural
