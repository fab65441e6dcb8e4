#pragma once
// The fields of a pending league tour reward, read from the record that keeps the server's JSON.

#include <cstdint>
#include <memory>
#include <vector>

#include "net/records/RewardRecords.h"

namespace Vorl {

class ShortProfile;
struct Reward;

// One player of the finished tour's ranking.
struct RewardUser {
  std::shared_ptr<ShortProfile> profile;
  int32_t score = 0;
};
// The ranking's entries are handed out read-only.
using RewardUserReadOnly = const RewardUser;

struct RewardReadOnly {
  int32_t prevLeagueId = 0;
  int32_t lastPlace = 0;
  Basic::Prizes prizes;
  std::vector<RewardUser> users;
  bool isPassingScore = false;

  static RewardReadOnly Read(const Reward& reward);
};

}  // namespace Vorl
