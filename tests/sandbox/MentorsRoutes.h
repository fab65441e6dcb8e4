#pragma once
// The sandbox's free mentor with three pages of wards: "api/mentor/getStatistics" answers the
// wards the client does not hold yet, a page at a time, with the mentor's totals;
// "api/mentor/getStats" answers the free mentor's counts; "api/mentor/seeNewWards" records the wards seen; "api/mentor/confirmation" takes the languages;
// and, where asked, "api/mentor/acceptReward" pays a ward's reward once (a ward without one, or
// one the mentor does not have, is refused). Ward names and tags carry markup, shown as typed.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;

struct MentorsWorld {
  // The wards in the server's order.
  nlohmann::json wards = nlohmann::json::array();
  int pageSize = 5;
  int activeWards = 9, totalWards = 15, coinsReceived = 300;
  // The rewards already paid.
  std::set<uint64_t> rewarded;
  std::vector<std::vector<uint64_t>> seenBatches;
  std::vector<std::vector<std::string>> confirmations;
  // The free mentor's summary: wards by conditions passed and the coins to pick up.
  nlohmann::json summary = {{"totalWardsCount", 15}, {"newWardsCount", 4}, {"activeWardsCount", 9}, {"noConditionsPassed", 3},
                            {"oneConditionPassed", 4}, {"twoConditionsPassed", 5}, {"threeConditionsPassed", 3},
                            {"rewardCoinsAmount", 150}};

  static MentorsWorld Default();
};

void InstallMentorsRoutes(Sandbox& server, MentorsWorld& world);

}  // namespace sandbox
