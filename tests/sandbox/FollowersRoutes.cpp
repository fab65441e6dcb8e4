/*
 * Keeps following lists, followers and matches in one world and serves them through the sandbox's
 * routes. Generate fills the lists, the follow and unfollow handlers change `following`, and the
 * counts are computed from the lists when asked for, so a push sent after a change carries the new
 * numbers. Handlers hold the world by reference, so it must outlive them. Matches have to be added
 * before InstallFollowersRoutes, which decides at that moment whether their route exists.
 */
#include "sandbox/FollowersRoutes.h"

#include "sandbox/RelationsRoutes.h"

#include <algorithm>
#include <cstdlib>

namespace sandbox {
namespace {

using nlohmann::json;

// An absent or non-numeric field gives 0, so a list request without "offset" gets the first page.
long long FollowersNumber(const ReceivedRequest& request, const std::string& key) {
  const std::string text = request.Field(key);
  return text.empty() ? 0 : std::strtoll(text.c_str(), nullptr, 10);
}

// The age follows from the id and stays within 20 to 34, so a player looks the same in each run:
// 8101 % 15 is 1, which gives 21.
json FollowersCard(uint64_t id, const std::string& name, int gender, bool online) {
  return {{"userId", id}, {"firstName", name}, {"sex", gender}, {"age", 20 + static_cast<int>(id % 15)}, {"online", online}};
}

// The offset counts rows, not pages. With 25 rows and a page of 10, offset 0 gives ten, 20 gives
// the last five and 25 an empty array.
json FollowersPage(const std::vector<json>& rows, long long offset, int pageSize) {
  json page = json::array();
  if (offset < 0) return page;
  for (size_t i = static_cast<size_t>(offset); i < rows.size() && page.size() < static_cast<size_t>(pageSize); ++i) page.push_back(rows[i]);
  return page;
}

// Shared by the list route and the options, so both count in the same way. The unwatched number is
// set by hand, not derived from the matches.
json FollowersMatchCounters(const FollowersWorld& world) {
  return {{"countOfMatching", world.matches.size()}, {"countOfUnwatchedMatching", world.unwatchedMatches}};
}

}  // namespace

FollowersWorld FollowersWorld::Generate(uint64_t ownId, const std::string& contentBase) {
  FollowersWorld w;
  w.ownId = ownId;
  const char* names[] = {"Mila", "<b>Bold</b> Max", "Nora", "Oscar & Co", "Pia", "Quinn", "Rosa", "Sam", "Tara", "Uma"};
  for (int i = 0; i < 25; ++i) {
    const uint64_t id = 8101 + static_cast<uint64_t>(i);
    // Names repeat after ten with a number added: 8101 is "Mila", 8111 "Mila 2" and 8121 "Mila 3".
    json card = FollowersCard(id, std::string(names[i % 10]) + (i >= 10 ? " " + std::to_string(i / 10 + 1) : ""), i % 2 ? 1 : 2, i % 3 == 0);
    if (!contentBase.empty() && i % 3 == 0) {
      const std::string url = contentBase + "content/image/photo_" + std::to_string(id);
      card["photo"] = {{"100", url + ".png?w=100&h=100"}, {"200", url + ".png?w=200&h=200"}, {"orig", url + ".png"}};
    }
    // The map and the list hold separate copies, so changing a card in one later does not reach
    // the other.
    w.cards[id] = card;
    w.following.push_back(card);
  }
  const char* followerNames[] = {"Vera", "Walt", "Xena", "Yann", "Zoe", "<i>Ivo</i>"};
  // These ids start at 8201, apart from the followed 8101 to 8125, so at first no follower is
  // followed back.
  for (int i = 0; i < 12; ++i) {
    const uint64_t id = 8201 + static_cast<uint64_t>(i);
    json card = FollowersCard(id, std::string(followerNames[i % 6]) + (i >= 6 ? " 2" : ""), i % 2 ? 2 : 1, i % 4 == 0);
    w.cards[id] = card;
    w.followers[ownId].push_back(card);
  }
  // Reads cards the loop above has stored; run earlier, operator[] would add null cards to the
  // map.
  for (int i = 0; i < 4; ++i) w.followers[8101].push_back(w.cards[8201 + static_cast<uint64_t>(i)]);
  return w;
}

bool FollowersWorld::IsFollowed(uint64_t userId) const {
  return std::any_of(following.begin(), following.end(), [userId](const json& c) { return c.value("userId", uint64_t{0}) == userId; });
}

// Adds the counts to a copy, so the stored card stays without them. In a generated world 8101
// shows four followers and is in the subscriptions, while 8201 shows none and is not.
std::optional<json> FollowersWorld::Card(uint64_t userId) const {
  auto found = cards.find(userId);
  if (found == cards.end()) return std::nullopt;
  json card = found->second;
  auto theirs = followers.find(userId);
  card["userSubscriptionInfo"] = {{"visitors", 0},
                                  {"following", 0},
                                  {"followers", theirs == followers.end() ? 0 : theirs->second.size()},
                                  {"isUserInSubscribes", IsFollowed(userId)}};
  return card;
}

json FollowersWorld::OwnCounts() const {
  auto own = followers.find(ownId);
  return {{"visitors", 0}, {"following", following.size()}, {"followers", own == followers.end() ? 0 : own->second.size()}};
}

void InstallFollowersRoutes(Sandbox& server, FollowersWorld& world) {
  server.SetHandler("api/followers/get_following", [&world](const ReceivedRequest& r) {
    if (world.refuseAll) return RelationsRefusal("refused");
    const long long offset = FollowersNumber(r, "offset");
    if (offset < 0) return RelationsRefusal("bad_offset");
    return RelationsSuccess({{"following", FollowersPage(world.following, offset, world.pageSize)}});
  });
  server.SetHandler("api/followers/get_followers", [&world](const ReceivedRequest& r) {
    if (world.refuseAll) return RelationsRefusal("refused");
    const long long offset = FollowersNumber(r, "offset");
    if (offset < 0) return RelationsRefusal("bad_offset");
    const auto userId = static_cast<uint64_t>(FollowersNumber(r, "userId"));
    auto found = world.followers.find(userId);
    // A player without followers gets success with an empty page, not a refusal. Looking up with
    // find also keeps the request from adding an empty entry to the map.
    static const std::vector<json> kNone;
    return RelationsSuccess({{"followers", FollowersPage(found == world.followers.end() ? kNone : found->second, offset, world.pageSize)}});
  });
  server.SetHandler("api/followers/add_follow", [&world](const ReceivedRequest& r) {
    if (world.refuseAll) return RelationsRefusal("refused");
    const auto userId = static_cast<uint64_t>(FollowersNumber(r, "userId"));
    // The refusals come before the first change, so a refused follow leaves both lists alone and
    // pushes nothing.
    if (userId == world.ownId) return RelationsRefusal("follow_self");
    if (world.IsFollowed(userId)) return RelationsRefusal("already_following");
    auto card = world.cards.find(userId);
    // A player without a card gets one made on the spot. It goes into `following` alone, so Card
    // still returns none for that id.
    world.following.push_back(card != world.cards.end() ? card->second : FollowersCard(userId, "Player " + std::to_string(userId), 1, true));
    world.followPlaces.push_back(r.Field("place"));
    // Comes after the list has changed, as OwnCounts reads its size: the first follow in a
    // generated world reports 26. An empty std::function would throw if called, hence the test.
    if (world.push) world.push("followers.subscriptionInfo", {{"userSubscriptionInfo", world.OwnCounts()}});
    return RelationsSuccess();
  });
  server.SetHandler("api/followers/remove_follow", [&world](const ReceivedRequest& r) {
    if (world.refuseAll) return RelationsRefusal("refused");
    const auto userId = static_cast<uint64_t>(FollowersNumber(r, "userId"));
    auto it = std::find_if(world.following.begin(), world.following.end(),
                           [userId](const json& c) { return c.value("userId", uint64_t{0}) == userId; });
    if (it == world.following.end()) return RelationsRefusal("not_following");
    // Later rows move up by one, so an offset taken before the unfollow skips a row: with row 3
    // gone, the former row 10 sits at index 9.
    world.following.erase(it);
    if (world.push) world.push("followers.subscriptionInfo", {{"userSubscriptionInfo", world.OwnCounts()}});
    return RelationsSuccess();
  });
  if (world.matches.empty()) return;
  server.SetHandler("api/TruthOrDare/GetMatchingList", [&world](const ReceivedRequest&) {
    if (world.refuseAll) return RelationsRefusal("refused");
    json list = json::array();
    // Starts anew per request, so the dates repeat; the first listed match has 1767003600 and the
    // next 3600 more. An id without a card is left out and uses up no date.
    uint64_t date = 1767000000;
    for (uint64_t id : world.matches) {
      auto card = world.cards.find(id);
      if (card != world.cards.end()) list.push_back({{"shortProfile", card->second}, {"date", date += 3600}});
    }
    return RelationsSuccess({{"list", list}, {"counters", FollowersMatchCounters(world)}});
  });
}

// Changes modules already in the snapshot and adds none. The page size should be the world's own,
// so that the client expects pages as long as the routes send.
void PutFollowersIntoOptions(nlohmann::ordered_json& snapshot, int pageSize) {
  for (auto& module : snapshot["modules"]) {
    if (module.value("type", std::string()) != "followers") continue;
    module["enabled"] = true;
    module["parameters"]["subscriptionDataPackSize"] = pageSize;
  }
}

// Replaces the matches, so calling it twice changes nothing more. The ids need cards from Generate
// to be listed.
void AddFollowersMatches(FollowersWorld& world) {
  world.matches = {8201, 8202, 8203};
  world.unwatchedMatches = 1;
}

// The counters are copied into the snapshot now, so the matches must be set beforehand; a later
// change shows in the list route but not here.
void PutMatchesIntoOptions(nlohmann::ordered_json& snapshot, const FollowersWorld& world, bool matchHint) {
  for (auto& module : snapshot["modules"]) {
    if (module.value("type", std::string()) != "truth_or_dare") continue;
    auto& matching = module["parameters"]["matching"];
    matching["isListEnabled"] = true;
    matching["isOpenMatchTabEnabled"] = true;
    matching["counters"] = FollowersMatchCounters(world);
    // 2 is the hint of a match item.
    matching["hints"] = matchHint ? nlohmann::ordered_json::array({2}) : nlohmann::ordered_json::array();
  }
}

}  // namespace sandbox
