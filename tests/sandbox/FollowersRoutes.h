#pragma once
// The sandbox's following lists: the players the signed-in player follows and the followers of
// the signed-in player and of other players, each a card of a profile, in pages of `pageSize`.
//   api/followers/get_following   a page of the own following list by "offset"
//   api/followers/get_followers   a page of the followers of "userId" by "offset"
//   api/followers/add_follow      follows "userId" (its "place" kept); oneself, a player already
//                                 followed or an unknown one is refused
//   api/followers/remove_follow   stops following "userId"; a player not followed is refused
//   api/TruthOrDare/GetMatchingList   the truth-or-dare matches with their counters (only while
//                                 the world has matches, so that a table's own answer stands)
// Each follow and unfollow pushes the own counts ("followers.subscriptionInfo") through `push`.
// While `refuseAll` is set every route answers a refusal.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbox/Sandbox.h"

namespace sandbox {

struct FollowersWorld {
  uint64_t ownId = 0;
  int pageSize = 10;
  // Cards of the players followed, in the order they were followed (newest last).
  std::vector<nlohmann::json> following;
  // Followers by the followed player's id.
  std::map<uint64_t, std::vector<nlohmann::json>> followers;
  // Every player the world knows, by id (the followed, the followers and the candidates).
  std::map<uint64_t, nlohmann::json> cards;
  // Where each follow was pressed, in order.
  std::vector<std::string> followPlaces;
  bool refuseAll = false;
  // The truth-or-dare matches: cards of the world's players, by id; none installs no route.
  std::vector<uint64_t> matches;
  // How many of the matches the player has not seen.
  int unwatchedMatches = 0;
  // Where the world sends "followers.subscriptionInfo" with the own counts after each follow and
  // unfollow; without one it stays silent.
  std::function<void(const std::string& method, const nlohmann::json& data)> push;

  // 25 followed players and 12 followers of `ownId`, 4 of player 8101; names with markup among
  // them. With a content address every third followed player (the first among them) has a photo.
  static FollowersWorld Generate(uint64_t ownId, const std::string& contentBase = "");
  bool IsFollowed(uint64_t userId) const;
  // A known player's card with the counts the world holds ("userSubscriptionInfo"); none for a
  // player the world does not know.
  std::optional<nlohmann::json> Card(uint64_t userId) const;
  // The signed-in player's counts as the push carries them.
  nlohmann::json OwnCounts() const;
};

void InstallFollowersRoutes(Sandbox& server, FollowersWorld& world);
// The options' "followers" module with the world's page size.
void PutFollowersIntoOptions(nlohmann::ordered_json& snapshot, int pageSize);
// The truth-or-dare matches list on, opening its tab when there are matches, with the counters
// of `world`'s matches and, while `matchHint`, the hint of the matches page.
void PutMatchesIntoOptions(nlohmann::ordered_json& snapshot, const FollowersWorld& world, bool matchHint);
// The three followers of the signed-in player the switch "--matches" makes its matches.
void AddFollowersMatches(FollowersWorld& world);

}  // namespace sandbox
