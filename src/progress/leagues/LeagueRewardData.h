#pragma once
// The fields of a pending league tour reward, read from the record that keeps the server's JSON.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/player/RewardRecords.h"

namespace Vorl {

class ShortProfile;
struct Reward;

struct LeagueRewardUser {
  std::shared_ptr<ShortProfile> profile;
  int32_t score = 0;
};

struct LeagueRewardData {
  int32_t prevLeagueId = 0;
  int32_t lastPlace = 0;
  Basic::Prizes prizes;
  std::vector<LeagueRewardUser> users;
  bool isPassingScore = false;

  static LeagueRewardData Read(const Reward& reward);
};

}  // namespace Vorl
