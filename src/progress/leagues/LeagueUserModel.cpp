/*
 * Computes the league rules shown on screen by combining the player's tour points with the
 * configured leagues. UpdateData copies the player's entry out of a tour group, and the other
 * methods set those fields against the current league's goals. The free functions give the
 * player's league id and the bounds of the configured ids.
 */
#include "progress/leagues/LeagueUserModel.h"
#include "progress/leagues/LeaguesCommon.h"

#include <algorithm>

#include "data/config/GameConfig.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"

namespace Vorl {

using LeaguesCommon::TheConfig;
using LeaguesCommon::Localized;
using LeaguesCommon::OwnUserId;
using LeaguesCommon::Replaced;
using LeaguesCommon::Shown;

uint32_t OwnLeagueId() {
  PlayerStats* stats = PlayerStats::Current();
  return stats ? stats->league().leagueId : 0;
}

uint32_t HighestLeagueId() {
  uint32_t highest = 0;
  if (const GameConfig* config = TheConfig())
    for (const auto& league : config->leaguesConfig) highest = std::max(highest, league.leagueId);
  return highest;
}

uint32_t LowestLeagueId() {
  const GameConfig* config = TheConfig();
  if (!config || config->leaguesConfig.empty()) return 0;
  // Starting from 0 would make 0 the minimum whatever is configured, so the first entry is the
  // start value.
  uint32_t lowest = config->leaguesConfig.front().leagueId;
  for (const auto& league : config->leaguesConfig) lowest = std::min(lowest, league.leagueId);
  return lowest;
}

void LeagueUserModel::UpdateData(const LeagueUser* leagueUser) {
  if (!leagueUser) return;
  place = leagueUser->placeId;
  extraPoints = leagueUser->extraPoints;
  profile = leagueUser->profile;
  isGoingUp = leagueUser->isGoingUp;
}

const LeagueConfig* LeagueUserModel::currentLeague() const {
  const GameConfig* config = TheConfig();
  return config ? config->currentLeagueConfig() : nullptr;
}

const std::vector<LeagueConfig>* LeagueUserModel::leaguesConfig() const {
  const GameConfig* config = TheConfig();
  return config ? &config->leaguesConfig : nullptr;
}

int32_t LeagueUserModel::leagueWinPoints() const {
  const LeagueConfig* league = currentLeague();
  return league ? league->winPoints : 0;
}

int32_t LeagueUserModel::leagueMinPoints() const {
  const LeagueConfig* league = currentLeague();
  return league ? league->minPoints : 0;
}

bool LeagueUserModel::isWinPointsProgressActive() const {
  const LeagueConfig* league = currentLeague();
  if (!league || !league->isWinPointsProgress) return false;
  // The exact opposite of the test in isWinPointsProgressPassed: with a goal of 100, a player at
  // 120 who is not going up still has an active bar.
  return extraPoints < league->winPoints || !isGoingUp;
}

// Without a current league the goal reads as 0, so isGoingUp decides for any points from 0 up.
bool LeagueUserModel::isWinPointsPassed() const { return extraPoints >= leagueWinPoints() && isGoingUp; }

bool LeagueUserModel::isWinPointsProgressPassed() const {
  const LeagueConfig* league = currentLeague();
  if (!league || !league->isWinPointsProgress) return false;
  return extraPoints >= league->winPoints && isGoingUp;
}

bool LeagueUserModel::isHidePlace() const {
  const LeagueConfig* league = currentLeague();
  return league && extraPoints < league->minPoints;
}

bool LeagueUserModel::IsPaperLeague() const { return OwnLeagueId() == 1 && currentLeague(); }

float LeagueUserModel::winPointsFraction() const {
  const int32_t goal = leagueWinPoints();
  if (goal <= 0) return 0;
  // With a goal of 200, 50 points give 0.25; 260 points are held at 1 and negative points at 0.
  return std::clamp(static_cast<float>(extraPoints) / static_cast<float>(goal), 0.0f, 1.0f);
}

std::string LeagueUserModel::GetNextLeagueCupUrl(const LeagueConfig* league) {
  const GameConfig* config = TheConfig();
  // Ids are taken as consecutive: league 4 asks for the cup of league 5, and gets an empty text
  // when 4 is the highest.
  if (!league || !config || HighestLeagueId() < league->leagueId + 1) return {};
  return config->GetLeagueCupImageUrl(static_cast<int>(league->leagueId + 1));
}

}  // namespace Vorl
