/*
 * Answers the paid gift requests from a GiftWorld of prices and the sandbox-wide coin balance.
 * FromOptions turns the options snapshot into price tables, and the handlers set by
 * InstallGiftRoutes look prices up there. Each handler checks the whole request first, then
 * charges, then records the body and runs the callbacks, so a refusal costs no coins. Whether the
 * player is seated decides who hears of a send: the table through a push, or the world's
 * callbacks. The handlers keep references to the world and the table, which must outlive them.
 */
#include "sandbox/GiftRoutes.h"

#include <limits>

#include "sandbox/RoomTable.h"
#include "sandbox/Sandbox.h"

namespace sandbox {

using nlohmann::json;

namespace {

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
// Saturates at kMax instead of wrapping, so a huge count cannot turn into a small price: 2^63
// times 2 gives kMax. The zero test comes first because the overflow test divides by b.
uint64_t Mul(uint64_t a, uint64_t b) { return a == 0 || b == 0 ? 0 : (a > kMax / b ? kMax : a * b); }
uint64_t Add(uint64_t a, uint64_t b) { return a > kMax - b ? kMax : a + b; }

// Reads a non-negative integer leniently: a missing key, a negative number, a fraction or a string
// all give 0. The handlers lean on this, since they refuse a user id or a count of 0.
uint64_t UInt(const json& j, const char* key) {
  if (!j.is_object() || !j.contains(key)) return 0;
  const json& v = j[key];
  if (v.is_number_unsigned()) return v.get<uint64_t>();
  if (v.is_number_integer()) return v.get<int64_t>() > 0 ? static_cast<uint64_t>(v.get<int64_t>()) : 0;
  return 0;
}

// The world's balance (which purchases credit and the table's answers report) pays.
bool Charge(RoomTable&, uint64_t price) {
  // A negative balance is ruled out before the cast, which would make it a huge unsigned number. A
  // price saturated at kMax exceeds what a long long can hold, so it is refused; a price of 0
  // passes, as for a send of free gifts alone.
  const long long held = Answer::StatusMoney();
  if (held < 0 || static_cast<uint64_t>(held) < price) return false;
  Answer::SetStatusMoney(held - static_cast<long long>(price));
  return true;
}

// The table's status with the money read anew, so call it after Charge for the answer to carry the
// reduced balance.
json Status(const RoomTable& table) {
  json status = table.AnswerStatus();
  status["money"] = Answer::StatusMoney();
  return status;
}

}  // namespace

// Entries without a price cost 1 in the gift list but 10 inside a collection. A repeated id keeps
// the last price read.
GiftWorld GiftWorld::FromOptions(const nlohmann::ordered_json& snapshot) {
  GiftWorld w;
  if (snapshot.contains("giftsList"))
    for (const auto& g : snapshot["giftsList"])
      w.costById[g.value("giftId", 0u)] = g.value("cost", 1u);
  if (snapshot.contains("giftCollections"))
    for (const auto& sex : snapshot["giftCollections"])
      for (const auto& group : sex)
        for (const auto& c : group.value("collections", nlohmann::ordered_json::array())) {
          // Sums the level over its gifts: 2 gifts at 10 and 3 at 5 make 35. A collection with no
          // gifts gets a level price of 0.
          uint64_t level = 0;
          for (const auto& g : c.value("gifts", nlohmann::ordered_json::array()))
            level = Add(level, Mul(g.value("count", 0u), g.value("cost", 10u)));
          w.levelCostById[c.value("collection_id", 0u)] = level;
        }
  // The lists are nested two levels deep, but all ids end up in one set, so the send handler does
  // not look at which pair a free gift belongs to.
  if (snapshot.contains("newbieGifts"))
    for (const auto& from : snapshot["newbieGifts"])
      for (const auto& to : from)
        for (const auto& id : to) w.newbieFree.insert(id.get<uint32_t>());
  return w;
}

void InstallGiftRoutes(Sandbox& server, GiftWorld& world, RoomTable& table) {
  auto refuse = [&world](const std::string& path, const std::string& why) {
    world.refusals.push_back(path + ": " + why);
    return Answer::Error(403, 403, "sandbox: " + why);
  };
  // The player and the players seated at the player's table may receive.
  auto mayReceive = [&table, &world](uint64_t userId) {
    // UInt gives 0 for a missing id, so it is turned away before it can be compared with a real
    // one.
    if (userId == 0) return false;
    if (userId == table.options().ownUserId) return true;
    if (world.mayAlsoReceive && world.mayAlsoReceive(userId)) return true;
    return table.ownPlayerSeated() && table.FindSeat(userId) != nullptr;
  };

  server.SetHandler("api/gift/send", [&world, &table, refuse, mayReceive](const ReceivedRequest& r) {
    const std::string path = "api/gift/send";
    if (world.failNext > 0) {
      --world.failNext;
      return Answer::Error(500, 500, "sandbox: failing " + path);
    }
    const json body = r.Json();
    if (!body.is_object() || !body.contains("receivers") || !body["receivers"].is_array() || body["receivers"].empty())
      return refuse(path, "no receivers");
    // Price, push data and chat lines are gathered in locals while the loops validate. A refusal
    // at the last pack therefore leaves the coins and the accepted list as they were.
    uint64_t price = 0;
    json pushReceivers = json::array();
    json lines = json::array();
    std::vector<uint64_t> givenFree;
    for (const json& receiver : body["receivers"]) {
      const uint64_t receiverId = UInt(receiver, "receiverId");
      if (!mayReceive(receiverId)) return refuse(path, "the receiver has no seat at the player's table");
      if (!receiver.contains("gifts") || !receiver["gifts"].is_array() || receiver["gifts"].empty())
        return refuse(path, "a receiver without gifts");
      json gifts = json::array();
      for (const json& pack : receiver["gifts"]) {
        const uint32_t giftId = static_cast<uint32_t>(UInt(pack, "giftId"));
        const uint64_t count = UInt(pack, "count");
        auto cost = world.costById.find(giftId);
        if (cost == world.costById.end()) return refuse(path, "unknown gift " + std::to_string(giftId));
        if (count == 0) return refuse(path, "a pack of no gifts");
        // A pack that is no object has already been refused for its count of 0, so value(), which
        // throws on other types, is reached with an object.
        const bool free = pack.value("isNoviceFreeGift", false);
        if (free && !world.newbieFree.count(giftId)) return refuse(path, "the gift is not a newbie gift");
        if (!free) price = Add(price, Mul(cost->second, count));
        if (free) givenFree.push_back(receiverId);
        gifts.push_back({{"giftId", giftId}, {"count", count}});
        const RoomTable::Seat* seat = table.FindSeat(receiverId);
        // The id joins the number of requests accepted so far with the line's index across all
        // receivers: after one accepted request, the third line is "gift-1-2".
        lines.push_back({{"id", "gift-" + std::to_string(world.accepted.size()) + "-" + std::to_string(lines.size())},
                         {"type", "ChatGiftMessage"}, {"giftId", giftId}, {"count", count},
                         {"senderId", table.options().ownUserId}, {"receiverId", receiverId},
                         {"sender_name", table.options().ownName}, {"sender_sex", table.options().ownGender},
                         {"receiver_name", seat ? seat->firstName : table.options().ownName},
                         {"receiver_sex", seat ? seat->gender : table.options().ownGender}});
      }
      pushReceivers.push_back({{"receiverId", receiverId}, {"gifts", gifts}});
    }
    // The charge is the last step that can refuse, because nothing below it gives coins back.
    if (!Charge(table, price)) return refuse(path, "too few coins");
    world.accepted.push_back(body);
    if (world.onAccepted) world.onAccepted();
    if (!table.ownPlayerSeated() && world.onSentElsewhere) world.onSentElsewhere(pushReceivers);
    if (!table.ownPlayerSeated() && world.onNoviceGiftGivenElsewhere)
      for (uint64_t receiverId : givenFree) world.onNoviceGiftGivenElsewhere(receiverId);
    if (table.ownPlayerSeated()) {
      const uint64_t me = table.options().ownUserId;
      table.Push("room.newMultipleGifts",
                 {{"senderId", me},
                  {"sender", {{"userId", me}, {"firstName", table.options().ownName}, {"sex", table.options().ownGender}}},
                  {"receivers", pushReceivers},
                  {"additional", {{"adminMessages", lines}, {"speakersRoomAdminMessages", json::array()}}},
                  {"roomId", table.roomId()}});
    }
    return Answer::Envelope({{"success", true}}, Status(table));
  });

  server.SetHandler("api/collections/add_collection", [&world, &table, refuse, mayReceive](const ReceivedRequest& r) {
    const std::string path = "api/collections/add_collection";
    if (world.failNext > 0) {
      --world.failNext;
      return Answer::Error(500, 500, "sandbox: failing " + path);
    }
    const json body = r.Json();
    // The body's type needs no test of its own: UInt reads 0 from anything but an object, and
    // mayReceive refuses 0.
    if (!mayReceive(UInt(body, "user_id"))) return refuse(path, "the receiver has no seat at the player's table");
    auto level = world.levelCostById.find(static_cast<uint32_t>(UInt(body, "collection_id")));
    if (level == world.levelCostById.end()) return refuse(path, "unknown collection");
    const uint64_t count = UInt(body, "count");
    if (count == 0) return refuse(path, "no levels");
    // Levels are bought at one fixed price each: 3 levels at 35 cost 105.
    const uint64_t price = Mul(level->second, count);
    if (!Charge(table, price)) return refuse(path, "too few coins");
    world.accepted.push_back(body);
    if (world.onAccepted) world.onAccepted();
    return Answer::Envelope({{"success", true}}, Status(table));
  });
}

}  // namespace sandbox
