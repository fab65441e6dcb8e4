#pragma once
// The player's own position in the league tour and the rules the league screens compute from
// it. Every derived value reads the current configuration at each call.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vorl {

class ShortProfile;
struct LeagueConfig;
struct LeagueUser;

class LeagueUserModel {
 public:
  int32_t place = 0;
  int32_t extraPoints = 0;
  std::shared_ptr<ShortProfile> profile;
  bool isGoingUp = false;

  // A missing user changes nothing.
  void UpdateData(const LeagueUser* leagueUser);

  const LeagueConfig* currentLeague() const;
  const std::vector<LeagueConfig>* leaguesConfig() const;
  int32_t leagueWinPoints() const;
  int32_t leagueMinPoints() const;
  int32_t pointToLeft() const { return leagueWinPoints() - extraPoints; }
  bool isWinPointsProgressActive() const;
  bool isWinPointsPassed() const;
  bool isWinPointsProgressPassed() const;
  bool isHidePlace() const;
  bool IsPaperLeague() const;
  // The progress bar's fill; 0 when the league sets no goal, so a zero goal never divides.
  float winPointsFraction() const;
  std::string nextLeagueCupUrl() const { return GetNextLeagueCupUrl(currentLeague()); }
  static std::string GetNextLeagueCupUrl(const LeagueConfig* league);
};

// The player's own league id; 0 without a league record.
uint32_t OwnLeagueId();
// The highest and lowest configured league ids; 0 when none is configured.
uint32_t HighestLeagueId();
uint32_t LowestLeagueId();

}  // namespace Vorl
