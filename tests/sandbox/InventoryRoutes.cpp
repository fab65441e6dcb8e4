/*
 * Serves a player's inventory actions, sticker albums, booster and magic box packs from one
 * InventoryWorld held in memory. Default fills the world with an album and progress, and the route
 * handlers read and change it, noting accepted and refused requests in its lists. Activating or
 * deactivating a good is also pushed over the session socket, while exchanges and boosters move
 * coins through the shared status money. The wardrobe builders and the functions in
 * InventoryPushes stand apart: they build or send data without touching the world. World and
 * socket must outlive the installed handlers.
 */
#include "sandbox/InventoryRoutes.h"

#include <ctime>

#include <algorithm>

#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

using nlohmann::json;

namespace {

// A name's position is its number: the bags of WardrobeBags use the same order, so
// "roomBackground" is 10 in both. KnownType has the length 12 written out, so a new name must be
// added at the end and that bound raised with it.
const char* const kArtifactTypes[] = {"frames",       "hats",          "icons",        "bottles",
                                      "backgrounds",  "badges",        "nameColors",   "messageColors",
                                      "messageFrame", "animatedBackground", "roomBackground", "mutualVorlAnimation"};

// A kind may come as a number from 0 to 11 or as one of the names; other JSON types are refused.
bool KnownType(const json& type) {
  if (type.is_number_integer()) return type.get<int64_t>() >= 0 && type.get<int64_t>() < 12;
  if (!type.is_string()) return false;
  return std::find(std::begin(kArtifactTypes), std::end(kArtifactTypes), type.get<std::string>()) != std::end(kArtifactTypes);
}

// Numbers the stickers consecutively from `first`: five names from 11 get the ids 11 to 15, which
// the progress in Default refers to.
json Stickers(int first, const std::vector<std::string>& names) {
  json list = json::array();
  for (size_t i = 0; i < names.size(); ++i) list.push_back({{"id", first + static_cast<int>(i)}, {"name", names[i]}});
  return list;
}

// Serves both the album and the progress, since both key their sets by "collection_id". The result
// points into the array, so changes through it are kept, but it is valid only until that array
// grows or shrinks.
json* FindCollection(json& collections, int id) {
  if (!collections.is_array()) return nullptr;
  for (json& c : collections)
    if (c.value("collection_id", -1) == id) return &c;
  return nullptr;
}

}  // namespace

InventoryWorld InventoryWorld::Default() {
  InventoryWorld w;
  json actions = json::array();
  const char* descriptions[] = {"Send {{number}} gifts", "Get {{number}} vorls", "Win {{number}} league games",
                                "Open a magic box", "Chat {{number}} times in rooms"};
  // The goals run from 2 to 6, while the progress below counts 1 for each action, so every action
  // starts unfinished.
  for (int i = 0; i < 5; ++i) actions.push_back({{"action_id", i + 1}, {"count", i + 2}, {"description", descriptions[i]}});
  w.albums = {{"name", "Summer"},
              {"help_url", ""},
              {"sticker_template", "https://content.example/stickers/{size}/{resolution}/{sticker_id}.png"},
              {"album_template", "https://content.example/albums/{resolution}/summer.png"},
              {"action_template", "https://content.example/actions/{resolution}/{id}.png"},
              {"end_date", 1'700'086'400},
              {"remain_time", 86400},
              {"timer_enabled", true},
              {"vorl_pass_collection_id", 2},
              {"promo", {{"title", "Summer <b>album</b>"}, {"promo_description", "Collect & win"}, {"promo_image", ""}}},
              {"actions", actions},
              {"collections",
               {{{"collection_id", 1},
                 {"name", "Ocean <i>Friends</i>"},
                 {"stickers", Stickers(11, {"Crab", "Whale", "Octopus", "Seahorse", "Turtle"})},
                 {"prizes", {{"products", {{{"product", 1}, {"count", 100}}}},
                             {"goods", {{{"type", "frame"}, {"item_id", "frame_sea"}, {"frame_level", 2}}}}}}},
                {{"collection_id", 2},
                 {"name", "Forest"},
                 {"stickers", Stickers(21, {"Fox", "Owl", "Deer", "Bear", "Hedgehog"})},
                 {"prizes", {{"products", {{{"product", 1}, {"count", 300}}}}, {"goods", json::array()}}}}}}};
  json progressActions = json::array();
  for (int i = 0; i < 5; ++i) progressActions.push_back({{"action_id", i + 1}, {"count", 1}});
  json complete = json::array();
  // Each sticker of the first set is held once and sticker 12 twice. One exchange succeeds and
  // leaves 0, 1, 0, 0, 0; a second is refused.
  for (int id = 11; id <= 15; ++id) complete.push_back({{"sticker_id", id}, {"count", id == 12 ? 2 : 1}});
  // The second set holds just sticker 21 of its five, so its exchange is refused as incomplete.
  w.progress = {{"actions", progressActions},
                {"collections", {{{"collection_id", 1}, {"stickers", complete}},
                                 {{"collection_id", 2}, {"stickers", {{{"sticker_id", 21}, {"count", 1}}}}}}},
                {"offer_pack", "stickers.pack"}};
  return w;
}

nlohmann::json InventoryWorld::WardrobeBags(int64_t now) {
  using nlohmann::json;
  // The extra fields are merged over id and type, so a good can carry levels or a finish time
  // without a builder of its own.
  auto good = [](const char* id, const char* type, json extra = json::object()) {
    json g{{"id", id}, {"type", type}};
    g.update(extra);
    return g;
  };
  auto bag = [](int type, json goods) { return json{{"type", type}, {"states", std::move(goods)}}; };
  // Bags with a single good spell out json::array, because a braced list of one json value can be
  // taken as that value instead of an array around it. Kind 9 has no bag here.
  return json::array({
      bag(0, {good("7", "frames", {{"level", 2}, {"displayLevel", 2}}), good("9", "frames", {{"level", 1}, {"displayLevel", 3}})}),
      bag(1, {good("31", "hats"), good("32", "hats", {{"finish_time", now + 3600}})}),
      bag(2, {good("15", "icons"), good("4", "icons")}),
      bag(3, json::array({good("2", "bottles")})),
      bag(4, json::array({good("3", "backgrounds")})),
      bag(5, {good("vip3", "badges"), good("vip5", "badges"), good("league14", "badges")}),
      bag(6, {good("3", "nameColors"), good("4", "nameColors")}),
      bag(7, json::array({good("3", "messageColors")})),
      bag(8, json::array({good("1", "messageFrame")})),
      bag(10, json::array({good("2", "roomBackground")})),
      bag(11, json::array({good("12", "mutualVorlAnimation")})),
  });
}

nlohmann::json InventoryWorld::WardrobeEffects(int64_t now) {
  using nlohmann::json;
  return json{{"room_enter_effect", json::array({{{"effectId", 5}, {"countUsages", 3}, {"endTime", 0}},
                                                 {{"effectId", 2}, {"countUsages", 0}, {"endTime", now + 7200}}})},
              {"room_exit_effect", json::array({{{"effectId", 1}, {"countUsages", 0}, {"endTime", 0}}})}};
}

// The ids are those of the first set in Default, with 11, 14 and 15 leading their ranges; those
// three are what a purchase reveals.
nlohmann::json InventoryWorld::StickerBooster(int64_t timeout) {
  using nlohmann::json;
  return json{{"coins", 50},
              {"timeout", timeout},
              {"stickers_ranges", json::array({{{"rarity", "common"}, {"stickers", {11, 12, 13}}},
                                               {{"rarity", "rare"}, {"stickers", {14}}},
                                               {{"rarity", "legendary"}, {"stickers", {15}}}})}};
}

void InstallStickerBoosterRoute(Sandbox& server, InventoryWorld& world) {
  // The booster costs its coins on the server; each slot gives the first sticker of its range.
  server.SetHandler("api/sticker/buy_booster", [&world](const ReceivedRequest&) {
    // The offer is rebuilt for each purchase, so the answer's timeout lies two hours after that
    // request. Price and ranges come from the same object that is sent back.
    const nlohmann::json offer = InventoryWorld::StickerBooster(static_cast<int64_t>(std::time(nullptr)) + 7200);
    const long long price = offer.value("coins", 0);
    // Checked before anything changes. With 120 coins two boosters go through, leaving 70 and then
    // 20, and the third is refused.
    if (Answer::StatusMoney() < price) {
      world.refusals.push_back("api/sticker/buy_booster: not enough coins");
      return Answer::Error(403, 403, "sandbox: not enough coins");
    }
    Answer::SetStatusMoney(Answer::StatusMoney() - price);
    ++world.boostersBought;
    // The revealed stickers are only reported: world.progress is not raised, so api/sticker/get
    // answers the same counts as before.
    nlohmann::json received = nlohmann::json::array();
    for (const auto& range : offer["stickers_ranges"])
      received.push_back({{"rarity", range.value("rarity", "common")}, {"id", range["stickers"][0]}});
    return Answer::Envelope({{"stickerBooster", offer}, {"received", received}});
  });
}

void InstallInventoryRoutes(Sandbox& server, SessionSocket& socket, InventoryWorld& world) {
  auto refuse = [&world](const std::string& path, const std::string& why) {
    world.refusals.push_back(path + ": " + why);
    return Answer::Error(403, 403, "sandbox: " + why);
  };
  // An accepted change is told back as the server tells it every client of the player.
  server.SetHandler("api/inventory_action/activateItem", [&world, &socket, refuse](const ReceivedRequest& r) {
    const json body = r.Json();
    if (!body.is_object() || !body.contains("type") || !KnownType(body["type"]))
      return refuse("api/inventory_action/activateItem", "no such kind of good");
    // The kind has been checked by now; the good itself must be a non-empty string id, but is not
    // looked up in any bag.
    if (!body.contains("id") || !body["id"].is_string() || body["id"].get<std::string>().empty())
      return refuse("api/inventory_action/activateItem", "no good named");
    world.activated.push_back(body);
    socket.Push("inventory.activated", json{{"user_id", world.ownUserId}, {"goods", {{"id", body["id"]}, {"type", body["type"]}}}}.dump());
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/inventory_action/deactivateItem", [&world, &socket, refuse](const ReceivedRequest& r) {
    const json body = r.Json();
    // Taking a good off needs the kind alone, so no id is asked for and the push names none.
    if (!body.is_object() || !body.contains("type") || !KnownType(body["type"]))
      return refuse("api/inventory_action/deactivateItem", "no such kind of good");
    world.deactivated.push_back(body);
    socket.Push("inventory.deactivated", json{{"user_id", world.ownUserId}, {"type", body["type"]}}.dump());
    return Answer::Envelope({{"success", true}});
  });
  InstallStickerBoosterRoute(server, world);
  server.SetHandler("api/sticker/config", [&world](const ReceivedRequest&) { return Answer::Envelope({{"albums", world.albums}}); });
  server.SetHandler("api/sticker/get", [&world](const ReceivedRequest&) { return Answer::Envelope(world.progress); });
  server.SetHandler("api/sticker/exchange", [&world, refuse](const ReceivedRequest& r) {
    const json body = r.Json();
    // A body that is no object, or has no id, becomes -1, which none of Default's sets uses, and
    // so ends as an unknown collection.
    const int id = body.is_object() ? body.value("collection_id", -1) : -1;
    if (world.refuseExchange) return refuse("api/sticker/exchange", "the album does not exchange now");
    // The configured set says how many stickers are needed and the owned one how many are there.
    // Only the number of entries is compared, not their ids.
    json* configured = FindCollection(world.albums["collections"], id);
    if (!configured) return refuse("api/sticker/exchange", "no such collection");
    json* owned = FindCollection(world.progress["collections"], id);
    const size_t needed = (*configured)["stickers"].size();
    if (!owned || !(*owned)["stickers"].is_array() || (*owned)["stickers"].size() < needed)
      return refuse("api/sticker/exchange", "the set is not complete");
    for (const json& s : (*owned)["stickers"])
      if (s.value("count", 0) < 1) return refuse("api/sticker/exchange", "the set is not complete");
    // Counts go down only after every entry has passed the check above, so a refused exchange
    // leaves the progress whole. Sticker 12 goes from 2 to 1, the others from 1 to 0.
    for (json& s : (*owned)["stickers"]) s["count"] = s.value("count", 0) - 1;
    // The set's coins are the player's before the answer, whose status carries them.
    Answer::CreditPrizeCoins((*configured).value("prizes", json::object()), "product");
    world.exchanges.push_back(body);
    // The collections are read after the subtraction, so the client gets the counts that are left.
    return Answer::Envelope({{"success", true},
                             {"error", false},
                             {"collections", world.progress["collections"]},
                             {"new_config", json::array()},
                             {"offer_pack", world.progress.value("offer_pack", "")}});
  });
  server.SetHandler("api/SmartOptions/getMagicboxPacks", [&world](const ReceivedRequest&) { return Answer::Envelope(world.magicBoxPacks); });
}

namespace InventoryPushes {

// Sends the push alone; a test that wants the stickers in api/sticker/get must change the world's
// progress too.
void StickersReceived(SessionSocket& socket, const std::vector<int>& ids) {
  socket.Push("stickers.received", json{{"stickerIds", ids}}.dump());
}

void CollectionCompleted(SessionSocket& socket, uint64_t userId, int collectionId) {
  socket.Push("sticker_collection_completed", json{{"user_id", userId}, {"collection_id", collectionId}}.dump());
}

void MagicboxPurchased(SessionSocket& socket, int packId) { socket.Push("magicbox.purchased", json{{"id", packId}}.dump()); }

}  // namespace InventoryPushes

}  // namespace sandbox
