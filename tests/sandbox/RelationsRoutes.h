#pragma once
// The sandbox's relations ("dating goals"): thirty partners of the signed-in player, each with a
// level, points, a last action and stages whose rewards are coins, other products or privileges,
// and the pair settings of each pair.
//   api/datingGoals/getWithStage   a page of kRelationsPageSize by "offset" in the "order" asked
//                                  (0 the latest action first, 1 the highest level first; a
//                                  relation with a reward to take comes first in both)
//   api/datingGoals/getReward      takes the partner's ready rewards, coins into the balance; a
//                                  partner with none, or `refuseRewards`, is refused
//   api/datingGoals/getSettings    the pair's four settings, each value open from its level
//   api/datingGoals/setSetting     a value of that setting that the pair's level opens; else refused
//   api/datingGoals/viewed         the partners named are no longer new
// Every answer is kept (Sandbox::RequestsTo).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <functional>

#include "sandbox/Sandbox.h"

namespace sandbox {

constexpr int kRelationsPageSize = 10;

struct RelationsWorld {
  struct Stage {
    int level = 1;
    int min = 0;
    int max = 10;
    int productId = 1;  // coins
    uint64_t count = 0;
    bool taken = false;
  };
  struct Partner {
    uint64_t userId = 0;
    std::string firstName;
    int gender = 2;
    int level = 1;
    int points = 0;
    int maxPoints = 10;
    uint64_t lastActionTs = 0;
    bool isNew = false;
    std::vector<Stage> stages;
    // The chosen value by setting type.
    std::map<int, int> chosen;
  };
  std::vector<Partner> partners;
  bool refuseRewards = false;
  // Rewards the relations brought while the player was away ({reward, rewardSubId} entries): the
  // next first page of the list carries them, once ("sandbox/relations/rewards" sets them).
  nlohmann::json rewardsReceived = nlohmann::json::array();
  // The player's attention points (as the options give them); a taken reward adds two, pushed
  // through `push` when it is set.
  int attentionPoints = 7;
  int attentionMax = 12;
  std::function<void(const std::string&, const nlohmann::json&)> push;
  std::string contentBaseUrl = "http://127.0.0.1:1/";

  // Thirty partners, some with markup in their names, some with rewards to take, some new.
  static RelationsWorld Generate();
  Partner* Find(uint64_t userId);
  nlohmann::json Entry(const Partner& partner) const;
  static bool IsReady(const Partner& partner, size_t stageIndex);
};

void InstallRelationsRoutes(Sandbox& server, RelationsWorld& world);
// The answers of the relations' and the following lists' routes: `extra` with success, or the
// error named.
Answer RelationsSuccess(nlohmann::json extra = nlohmann::json::object());
Answer RelationsRefusal(const std::string& error);
// A number from the query of a GET or the JSON body of a POST.
long long RelationsNumber(const ReceivedRequest& request, const std::string& key, long long fallback = 0);
// The options' "dating_goals" module for the relations screen: advanced progress, pair settings,
// extended rewards and 7 of 12 attention points until `attentionEndTs`.
void PutRelationsIntoOptions(nlohmann::ordered_json& snapshot, uint64_t attentionEndTs);

}  // namespace sandbox
