#pragma once
// The sandbox's room extras: nudges ("api/shake/send", "api/shake/receive"), emoticons
// ("api/emoticons/get", "send", "saveSlots"), poll answers ("api/vote/answer") and the accepting
// of rewarded message stickers ("api/messageSticker/acceptReward", "result" false with nothing
// pending), and the retro store ("api/retroStore/buyLootBox" refused without the crystals;
// "api/retroStore/lootBoxContent"). As strict as
// a server: a nudge to nobody or to oneself, or to a player still locked, is refused; slots may
// hold only the player's unlocked emoticons; an answer names a configured poll.
#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class SessionSocket;

struct RoomExtrasWorld {
  uint64_t ownUserId = 4242;
  // The player's emoticons: id, slot, unlocked.
  nlohmann::json emoticons = nlohmann::json::array({{{"id", 1}, {"slotId", 1}, {"isAvailable", true}},
                                                    {{"id", 2}, {"slotId", 0}, {"isAvailable", true}},
                                                    {{"id", 3}, {"slotId", 0}, {"isAvailable", false}}});
  // Seconds a nudged player stays locked, and the server clock (Unix seconds) it counts from; with
  // `clockRuns` the clock moves on in real time from `now` (the run command's world).
  uint64_t shakeCooldown = 3600;
  uint64_t now = 1'700'000'000;
  bool clockRuns = false;
  std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
  uint64_t Now() const;
  std::map<uint64_t, uint64_t> shakeLockedUntil;
  // The configured polls and the coins an answer to each pays into the world's balance.
  std::map<int, uint64_t> polls{{1, 100}};
  // Stickers rewarded and not yet accepted; an accept takes them all.
  std::vector<int> pendingStickerRewards;
  std::vector<std::vector<int>> acceptedStickerRewards;
  // The retro store: the player's crystals, each box's price and prizes ("none": an answer with
  // success and no prizes), and each box's content preview.
  uint64_t crystals = 500;
  std::map<std::string, uint64_t> lootBoxPrices{{"general_1", 100}, {"season_1", 300}, {"broken", 10}};
  std::map<std::string, nlohmann::json> lootBoxPrizes{{"general_1", {{"bottles", {7}}}}, {"season_1", {{"messageStickers", {11}}}}};
  std::map<std::string, nlohmann::json> lootBoxContents;
  std::vector<std::string> boughtLootBoxes;
  // What the client sent, oldest first.
  std::vector<nlohmann::json> shakes, shakeAcks, emoticonsShown, slotsSaved, answers;
  std::vector<std::string> refusals;
};

// Answers the paths from `world` (kept by reference); a nudge is told back as "shake.delivered".
void InstallRoomExtrasRoutes(Sandbox& server, SessionSocket& socket, RoomExtrasWorld& world);

// The "vote" module asks the first-purchase poll of `world` (its coins the poll's reward) after
// the player's first purchase.
void AddFirstPurchasePoll(nlohmann::ordered_json& snapshot, const RoomExtrasWorld& world);

}  // namespace sandbox
