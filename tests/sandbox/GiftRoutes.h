#pragma once
// The sandbox's gift counter: "api/gift/send" and "api/collections/add_collection" answered from
// the options' catalogue (gift prices, collections, the newbie free gifts) and the table's coins.
// As strict as a server: an unknown gift or collection, a receiver who has no seat at the
// player's table, an empty send and a price above the coins held are refused with an error
// status and nothing is taken. An accepted send takes the coins and pushes
// "room.newMultipleGifts" (with its chat lines) to the table.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class RoomTable;

struct GiftWorld {
  std::map<uint32_t, uint64_t> costById;
  // One level's price of each collection: the sum of its gifts' count times cost.
  std::map<uint32_t, uint64_t> levelCostById;
  // Gifts that a newbie may send without paying.
  std::set<uint32_t> newbieFree;
  // The accepted request bodies, oldest first, and why each refused one was refused.
  std::vector<nlohmann::json> accepted;
  std::vector<std::string> refusals;
  // While above 0, that many gift requests fail with a server error (nothing taken).
  int failNext = 0;
  // Called once for each accepted gift request (a send or a collection), after the charge.
  std::function<void()> onAccepted;
  // Receivers the player may give to away from the table (the speakers of the player's speakers
  // room), and what the server tells that room of an accepted send (the receivers and their packs).
  std::function<bool(uint64_t userId)> mayAlsoReceive;
  std::function<void(const nlohmann::json& receivers)> onSentElsewhere;
  // Away from the table: a receiver was given a beginner's free gift, which he cannot be given again.
  std::function<void(uint64_t receiverId)> onNoviceGiftGivenElsewhere;

  static GiftWorld FromOptions(const nlohmann::ordered_json& snapshot);
};

void InstallGiftRoutes(Sandbox& server, GiftWorld& world, RoomTable& table);

}  // namespace sandbox
