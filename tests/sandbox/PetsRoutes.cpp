/*
 * Builds a ready-made pets world and answers the "api/collectionPets/..." requests from it,
 * changing it as they come. A placed pet's record lives twice, in the gallery `pets` and as a copy
 * inside a slot of `module`, so placing and removing touch both. The handlers find records through
 * raw pointers into this JSON and check a request before they change pets, food or coins; a
 * refused one is noted in `refusals`. Coins are not kept in the world: they go onto the status
 * balance that `Answer` holds. Purchased offers take another path, through `CreditPetOffer` into
 * `rewardedPets`, until the "rewarded" route moves them to the gallery.
 */
#include "sandbox/PetsRoutes.h"

#include <algorithm>
#include <cmath>

#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

using nlohmann::json;

namespace {

// `state` is the number of finished ticks waiting in the pet: the feed route multiplies both the
// food cost and the coins by it. The triple braces of "products" give an array holding one object,
// which the loops over products need.
json Production(int maxTicks, int state, uint64_t nextTick, int feedCount) {
  return {{"maxTickAmount", maxTicks}, {"currentState", state},  {"isMaxTickReward", false},
          {"feedCount", feedCount},    {"nextTick", nextTick},   {"storagePercent", 0},
          {"products", {{{"id", 1}, {"count", 10}}}}};
}

// Starts every pet unplaced, permanent and without a death time; callers set those flags
// afterwards, and must do so before the record is copied into a slot or the gallery.
json MakePet(const std::string& id, int type, int subtype, int level, const std::string& name, json production) {
  return {{"id", id},       {"type", type},   {"subtype", subtype}, {"rarity", 2},          {"level", level},
          {"name", name},   {"isLocked", false}, {"isNew", false},  {"production", std::move(production)},
          {"isInSlot", false}, {"isTemporary", false}, {"deadTime", 0}};
}

// A free slot has no "pet" key at all. The routes tell a taken slot by that key holding an object.
json Slot(const std::string& id, int type, int subtype) { return {{"id", id}, {"type", type}, {"subtype", subtype}}; }

// The pointer goes into the array itself, so it holds only until a pet is added to or erased from
// `pets`. Null when no pet has the id.
json* FindPet(json& pets, const std::string& id) {
  for (json& p : pets)
    if (p.value("id", "") == id) return &p;
  return nullptr;
}

// Every slot of the current location.
std::vector<json*> Slots(json& module) {
  // Pointers into `module`, so callers change the slots in place; adding or removing slots, floors
  // or locations would leave them dangling. A record without locations gives an empty list.
  std::vector<json*> out;
  for (json& location : module["locations"])
    if (location.value("id", "") == module.value("currentLocationId", ""))
      for (json& floor : location["floors"])
        for (json& slot : floor["slots"]) out.push_back(&slot);
  return out;
}

// Looks by the id inside the slot's own copy of the pet, not by the gallery's "isInSlot" flag.
json* SlotOf(json& module, const std::string& petId) {
  for (json* slot : Slots(module))
    if (slot->contains("pet") && (*slot)["pet"].is_object() && (*slot)["pet"].value("id", "") == petId) return slot;
  return nullptr;
}

// Returns the first slot of the pet's type and subtype, taken or not; the caller checks whether it
// is free. The defaults differ (-1 and -2) so that a slot and a pet that both lack a field don't
// count as a match.
json* SlotOfKind(json& module, const json& pet) {
  for (json* slot : Slots(module))
    if (slot->value("type", -1) == pet.value("type", -2) && slot->value("subtype", -1) == pet.value("subtype", -2)) return slot;
  return nullptr;
}

// A missing or non-string id becomes the empty string, which the lookups answer with null as long
// as each pet has an id, so a malformed request ends as a refusal instead of a JSON exception.
std::string PetIdOf(const ReceivedRequest& r) {
  const json body = r.Json();
  return body.is_object() && body.contains("petId") && body["petId"].is_string() ? body["petId"].get<std::string>() : "";
}

}  // namespace

// Assembles the pets first and copies them into floors and gallery last. JSON assignment copies,
// so a flag set on a local pet after that point would reach neither place.
PetsWorld PetsWorld::Default(uint64_t serverNow) {
  PetsWorld w;
  const auto entry = [](int rank, int score, uint64_t id, const char* name) {
    return json{{"rank", rank}, {"score", score}, {"user", {{"userId", id}, {"firstName", name}}}};
  };
  w.top = json::array({entry(1, 40, w.otherUserId, "Other"), entry(2, 31, 778, "<b>Kit</b> &amp; co"), entry(3, 12, 77, "Bo")});
  // Three of three ticks are ready and each costs 2 food, so feeding this pet takes 6 of the 20
  // food in stock. The dog below has one tick at 1 food.
  json full = MakePet("p-cat", 1, 1, 1, "Whiskers", Production(3, 3, 0, 2));
  json producing = MakePet("p-dog", 2, 1, 1, "Rex <b>the</b> dog", Production(4, 1, 30, 1));
  json visitor = MakePet("p-visitor", 3, 1, 1, "Comet", Production(2, 0, 30, 1));
  visitor["isTemporary"] = true;
  visitor["isNew"] = true;
  // Dies five minutes after the world's now.
  visitor["deadTime"] = serverNow + 300;
  // Goes through pointers so that the three locals themselves change; a list of the values would
  // only mark copies. It has to run before the slots and the gallery copy them.
  for (json* p : {&full, &producing, &visitor}) (*p)["isInSlot"] = true;
  json floorOne = {{"id", "floor-1"}, {"background", "floor1"}, {"slots", {Slot("s-cat", 1, 1), Slot("s-dog", 2, 1)}}};
  floorOne["slots"][0]["pet"] = full;
  floorOne["slots"][1]["pet"] = producing;
  // The second slot stays without a pet. Its kind, type 4 and subtype 1, is that of the two owls,
  // so either of them can be placed there.
  json floorTwo = {{"id", "floor-2"}, {"background", "floor2"}, {"slots", {Slot("s-visitor", 3, 1), Slot("s-owl", 4, 1)}}};
  floorTwo["slots"][0]["pet"] = visitor;
  w.module = {{"food", {{"id", 57}, {"count", 20}}},
              {"tickDuration", 60},
              {"tutorialStep", 3},
              {"type", 2},
              {"currentLocationId", "park"},
              {"locations", {{{"id", "park"}, {"floors", {floorOne, floorTwo}}}}},
              {"maxPetCount", 6},
              {"temporaryPet", {{"ribbonTitle", "Visitor"}, {"leftTitle", "Gone"}, {"leftDescription", "Comet left"}, {"isDead", false}}},
              {"petsRatingInfo", {{"checkpointVorlPassPoints", 300},
                                  {"vorlPassCheckpoints", {{{"points", 100}, {"percent", 5}}, {{"points", 300}, {"percent", 10}},
                                                           {{"points", 600}, {"percent", 15}}}}}},
              {"petStorage", {{"leaguePointsXnFinishTime", 0}, {"feedRequired", 5}, {"feedCurrent", 1},
                              {"collectedPointCurrent", 40}, {"availablePercent", 0.5}, {"multiplier", 2}}},
              {"isPetsButtonInProfile", true},
              // The shop: a snack for 50 coins, a feast no player can pay, and a store basket with a box.
              {"petOffers", {{"goldOffers", {{{"id", 1}, {"title", "Snack"}, {"food", {{"id", 57}, {"count", 10}}}, {"cost", {{"id", 1}, {"count", 50}}}},
                                             {{"id", 2}, {"title", "Feast"}, {"food", {{"id", 57}, {"count", 500}}},
                                              {"cost", {{"id", 1}, {"count", 1'000'000'000}}}}}},
                             {"realOffers", {{{"sku", kPetFoodPackSku}, {"title", "Big <b>basket</b>"}, {"comment", "With {amount} pet box"},
                                              {"food", {{"id", 57}, {"count", 120}}}, {"petBox", {{"type", 2}, {"count", 1}}}}}}}}};
  // Two equal owls (same kind and level) to merge, beside the placed ones.
  w.pets = json::array({full, producing, visitor, MakePet("p-owl-a", 4, 1, 1, "Hoot", Production(3, 0, 0, 1)),
                        MakePet("p-owl-b", 4, 1, 1, "Hooty", Production(3, 0, 0, 1))});
  // This pet is in the other player's location only, not in `pets`, so the feeding, placing and
  // merging routes don't find it.
  json otherPet = MakePet("o-fox", 5, 1, 2, "Foxy", Production(3, 2, 40, 1));
  otherPet["isInSlot"] = true;
  json otherFloor = {{"id", "o-floor"}, {"background", "floor3"}, {"slots", {Slot("o-s1", 5, 1)}}};
  otherFloor["slots"][0]["pet"] = otherPet;
  w.otherLocation = {{"id", "forest"}, {"floors", {otherFloor}}};
  // An hour from the sandbox's clock start: a fox of subtype 1 (the owls' subtype), ten hours of
  // whose yield a day, and 30 food, at half price.
  json fox = MakePet("offer-fox", 6, 1, 1, "Fennec <i>Fox</i>", Production(8, 0, 0, 1));
  // Replaces the 10 coins a tick that `Production` gives by 3.
  fox["production"]["products"] = {{{"id", 1}, {"count", 3}}};
  fox["production"]["petBox"] = {{"type", 2}, {"count", 1}};
  // `finishTime` is a fixed Unix time that does not follow `serverNow`, unlike the visitor's death
  // time.
  w.offer = {{"finishTime", 1'700'003'600},
             {"type", 1},
             {"title", "Pets offer"},
             {"content", {{{"discount", 50},
                           {"description", "A fox and food for its first days"},
                           {"widgetDescription", "A fox with 30 food"},
                           {"sku", kPetOfferSku},
                           {"products", {{{"id", 57}, {"count", 30}}}},
                           {"pets", {fox}}}}}};
  return w;
}

// Replaces any popups already in the record, so calling it again makes both grantable once more.
// Only the first holds product id 1, the one "giveMoney" pays as coins.
void PetsWorld::AddPopups() {
  module["petsPopups"] = {{"popups",
                           {{{"type", 1}, {"showParameter", 1}, {"popupData", {{"products", {{{"id", 1}, {"count", 300}}}}}}},
                            {{"type", 2}, {"showParameter", 1}, {"popupData", {{"products", {{{"id", 16}, {"count", 25}}}}}}}}}};
}

// Writes to the slot's copy and to the gallery's, since changing one does not change the other.
// Slots are searched in the current location only.
void PetsWorld::SetVisitorDeadTime(uint64_t deadTime) {
  for (json* slot : Slots(module))
    if (slot->contains("pet") && (*slot)["pet"].is_object() && (*slot)["pet"].value("isTemporary", false)) (*slot)["pet"]["deadTime"] = deadTime;
  for (json& pet : pets)
    if (pet.value("isTemporary", false)) pet["deadTime"] = deadTime;
}

// Needs a "food" entry in the record: the const lookup does not create one. An entry without a
// count reads as 0.
uint64_t PetsWorld::food() const { return module["food"].value("count", uint64_t{0}); }

// The handlers keep a reference to `world`, so it must live as long as the server may call them,
// and what a test changes in it shows in the next answer.
void InstallPetsRoutes(Sandbox& server, SessionSocket& socket, PetsWorld& world) {
  (void)socket;
  // Records the refusal as "path: why" and answers with 403. Some handlers pass a short name and
  // others the full route, so an entry reads "feed: not enough food" or
  // "api/collectionPets/buyFeed: not enough coins".
  auto refuse = [&world](const std::string& path, const std::string& why) {
    world.refusals.push_back(path + ": " + why);
    return Answer::Error(403, 403, "sandbox: " + why);
  };
  server.SetHandler("api/collectionPets/list", [&world](const ReceivedRequest&) { return Answer::Envelope({{"pets", world.pets}}); });
  server.SetHandler("api/collectionPets/setToSlot", [&world, refuse](const ReceivedRequest& r) {
    const std::string id = PetIdOf(r);
    json* pet = FindPet(world.pets, id);
    if (!pet) return refuse("setToSlot", "no such pet");
    // The first slot of the kind decides. With one owl placed, placing the other finds the same
    // slot and is refused as taken.
    json* slot = SlotOfKind(world.module, *pet);
    if (!slot) return refuse("setToSlot", "no slot of its kind");
    if (slot->contains("pet") && (*slot)["pet"].is_object()) return refuse("setToSlot", "the slot is taken");
    (*pet)["isInSlot"] = true;
    (*slot)["pet"] = *pet;
    world.placed.push_back(id);
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/collectionPets/removeFromSlot", [&world, refuse](const ReceivedRequest& r) {
    const std::string id = PetIdOf(r);
    json* slot = SlotOf(world.module, id);
    if (!slot) return refuse("removeFromSlot", "the pet is in no slot");
    // Erasing the key, rather than emptying the value, returns the slot to the form of a free one.
    slot->erase("pet");
    // The slot alone decides whether the request succeeds; the gallery's record is updated only if
    // it is there.
    if (json* pet = FindPet(world.pets, id)) (*pet)["isInSlot"] = false;
    world.removed.push_back(id);
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/collectionPets/feed", [&world, refuse](const ReceivedRequest& r) {
    const std::string id = PetIdOf(r);
    json* slot = SlotOf(world.module, id);
    if (!slot) return refuse("feed", "the pet is in no slot");
    json& production = (*slot)["pet"]["production"];
    // Food per tick times ready ticks: `feedCount` 2 and `currentState` 3 cost 6. A negative
    // product is raised to 0 before the cast, which would otherwise turn it into a huge unsigned
    // cost.
    const uint64_t cost = static_cast<uint64_t>(std::max(0, production.value("feedCount", 0) * production.value("currentState", 0)));
    if (world.food() < cost) return refuse("feed", "not enough food");
    // The check above keeps this unsigned subtraction from wrapping.
    world.module["food"]["count"] = world.food() - cost;
    // What the pet produced is the player's: its coins are credited before the answer.
    const long long ticks = std::max(0, production.value("currentState", 0));
    const long long coins = Answer::PrizeCoins(production.value("products", json::array())) * ticks;
    if (coins > 0) Answer::SetStatusMoney(Answer::StatusMoney() + coins);
    // The coins were paid for these ticks, so they must go. Feeding again at once still succeeds
    // and is listed in `fed`, but costs no food and pays nothing.
    production["currentState"] = 0;
    world.fed.push_back(id);
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/collectionPets/merge", [&world, refuse](const ReceivedRequest& r) {
    const json body = r.Json();
    const std::string first = body.is_object() ? body.value("petId", "") : "";
    const std::string second = body.is_object() ? body.value("secondPetId", "") : "";
    json* a = FindPet(world.pets, first);
    json* b = FindPet(world.pets, second);
    // The same id twice is refused here, since one pet would otherwise pass the comparison with
    // itself.
    if (!a || !b || first == second) return refuse("merge", "no such pets");
    // The differing defaults make a field missing from both pets count as a difference.
    for (const char* key : {"type", "subtype", "level"})
      if ((*a).value(key, -1) != (*b).value(key, -2)) return refuse("merge", "the pets differ");
    world.merged.push_back(first + "+" + second);
    // Leaves both pets in the gallery; the merge is already listed in `merged`.
    if (world.mergeWithoutNewPet) return Answer::Envelope({{"success", true}});
    // A full copy of the first pet, taken before the erase below, which invalidates `a` and `b`.
    // Name, rarity and production carry over: two owls of level 1 and 10 coins a tick become
    // "p-100" of level 2 and 20 coins.
    json newPet = *a;
    newPet["id"] = "p-" + std::to_string(world.nextPetNumber++);
    newPet["level"] = a->value("level", 1) + 1;
    // The next level yields twice as much of each product.
    if (newPet.contains("production") && newPet["production"].is_object())
      for (json& product : newPet["production"]["products"])
        if (product.contains("count") && product["count"].is_number_integer()) product["count"] = product["count"].get<int64_t>() * 2;
    newPet["isInSlot"] = false;
    world.pets.erase(std::remove_if(world.pets.begin(), world.pets.end(),
                                    [&](const json& p) { return p.value("id", "") == first || p.value("id", "") == second; }),
                     world.pets.end());
    world.pets.push_back(newPet);
    return Answer::Envelope({{"newPet", newPet}});
  });
  server.SetHandler("api/tutorial/petsTutorialStep", [&world](const ReceivedRequest& r) {
    const json body = r.Json();
    // Stored as JSON text: the number 3 is recorded as 3, while a string keeps its quotation
    // marks. A request without a step still adds an empty entry, so the list counts the requests.
    world.tutorialSteps.push_back(body.is_object() && body.contains("stepId") ? body["stepId"].dump() : "");
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/collectionPets/getLocation", [&world](const ReceivedRequest& r) {
    const json body = r.Json();
    const uint64_t userId = body.is_object() ? body.value("userId", uint64_t{0}) : 0;
    // An unknown player is answered with an empty location, not refused.
    if (userId != world.otherUserId) return Answer::Envelope({{"currentLocationId", ""}, {"locations", json::array()}});
    return Answer::Envelope({{"type", 2}, {"currentLocationId", world.otherLocation["id"]}, {"locations", {world.otherLocation}}});
  });
  // A coin pack: its coins off the balance and its food into the stock, once per request.
  server.SetHandler("api/collectionPets/buyFeed", [&world, refuse](const ReceivedRequest& r) {
    const json body = r.Json();
    const int type = body.is_object() ? body.value("type", 0) : 0;
    for (const json& pack : world.module["petOffers"]["goldOffers"])
      if (pack.value("id", 0) == type) {
        const long long cost = pack["cost"].value("count", 0LL);
        // Checked before anything is taken. Pack 1 turns 50 coins into 10 food, so a stock of 20
        // becomes 30.
        if (Answer::StatusMoney() < cost) return refuse("api/collectionPets/buyFeed", "not enough coins");
        Answer::SetStatusMoney(Answer::StatusMoney() - cost);
        world.module["food"]["count"] = world.food() + pack["food"].value("count", uint64_t{0});
        ++world.foodPacksBought;
        return Answer::Envelope({{"success", true}});
      }
    return refuse("api/collectionPets/buyFeed", "no such pack");
  });
  server.SetHandler("api/collectionPets/rewarded", [&world](const ReceivedRequest&) {
    // Copied before the list is cleared, so each pet is handed out once; a second request gets an
    // empty list.
    json granted = world.rewardedPets;
    world.rewardedPets = json::array();
    for (const json& pet : granted) world.pets.push_back(pet);
    return Answer::Envelope({{"success", granted}});
  });
  server.SetHandler("api/collectionPets/getStorage", [&world](const ReceivedRequest&) {
    return Answer::Envelope({{"petStorage", world.module["petStorage"]}});
  });
  // The safe opens once enough pets were fed: its available share is taken out and the count of
  // feedings starts again.
  server.SetHandler("api/collectionPets/openStorage", [&world, refuse](const ReceivedRequest&) {
    json& storage = world.module["petStorage"];
    // A record without "petStorage" gives null here and is refused by the first test, before
    // `value`, which would throw on it.
    if (!storage.is_object() || storage.value("feedCurrent", 0) < storage.value("feedRequired", 0))
      return refuse("api/collectionPets/openStorage", "not enough pets fed");
    const double share = storage.value("availablePercent", 0.0);
    const long long collected = storage.value("collectedPointCurrent", 0LL);
    // Rounds to a whole number, to the even one at a half in the default rounding mode. A share of
    // 0.5 takes 20 of 40 points, but 0 of 1, which the next line refuses as empty.
    const long long taken = static_cast<long long>(std::nearbyint(share * static_cast<double>(collected)));
    if (taken <= 0) return refuse("api/collectionPets/openStorage", "the safe is empty");
    storage["collectedPointCurrent"] = collected - taken;
    storage["feedCurrent"] = 0;
    ++world.storagesOpened;
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/collectionPets/top", [&world](const ReceivedRequest&) {
    return Answer::Envelope({{"top", world.top}});
  });
  // A popup's product once: coins onto the balance the answer carries; the popup leaves the record.
  server.SetHandler("api/collectionPets/giveMoney", [&world, refuse](const ReceivedRequest& r) {
    const json body = r.Json();
    const int type = body.is_object() ? body.value("popupType", 0) : 0;
    json& popups = world.module["petsPopups"]["popups"];
    // Before `AddPopups` the lookup above yields null, which is refused here.
    if (!popups.is_array()) return refuse("api/collectionPets/giveMoney", "no popups");
    for (auto it = popups.begin(); it != popups.end(); ++it) {
      if (it->value("type", 0) != type) continue;
      for (const json& product : (*it)["popupData"].value("products", json::array()))
        if (product.value("id", 0) == 1) Answer::SetStatusMoney(Answer::StatusMoney() + product.value("count", 0LL));
      // Erasing invalidates `it`, so the products are read before and the loop is left right
      // after.
      popups.erase(it);
      world.popupRewardsGiven.push_back(type);
      return Answer::Envelope({{"success", true}});
    }
    // A popup of this type that was already granted, or never existed, is an ordinary answer
    // without success and adds no refusal.
    return Answer::Envelope({{"success", false}});
  });
}

// The offer must be an object, as `Default` leaves it. Nothing checks for repeats: each call
// credits again, so the caller calls it once per verified purchase. The first gives "offer-fox-1"
// and 30 food, the second "offer-fox-2" and 30 more.
bool CreditPetOffer(PetsWorld& world, const std::string& sku) {
  for (const json& content : world.offer.value("content", json::array())) {
    if (content.value("sku", "") != sku) continue;
    ++world.offerPurchases;
    for (json pet : content.value("pets", json::array())) {
      // Each purchase gives a pet of its own, which the client collects as rewarded.
      pet["id"] = pet.value("id", "") + "-" + std::to_string(world.offerPurchases);
      pet["isNew"] = true;
      world.rewardedPets.push_back(std::move(pet));
    }
    for (const json& product : content.value("products", json::array()))
      if (product.value("id", 0) == 57) world.module["food"]["count"] = world.food() + product.value("count", uint64_t{0});
    return true;
  }
  return false;
}

// Changes only modules already in the snapshot and adds none. The parameters are a copy, so later
// changes of the world need another call.
void PutPetsIntoOptions(nlohmann::ordered_json& snapshot, const PetsWorld& world) {
  for (auto& module : snapshot["modules"]) {
    const std::string type = module.value("type", std::string());
    if (type == "pets") {
      module["enabled"] = true;
      // The snapshot keeps its keys in order and is another JSON type than the world's, so the
      // record crosses over as text.
      module["parameters"] = nlohmann::ordered_json::parse(world.module.dump());
    }
    if (type == "pets_offer") {
      module["enabled"] = world.offerOn;
      module["parameters"] = nlohmann::ordered_json::parse(world.offer.dump());
    }
  }
}

namespace PetsPushes {

// Only sends the push. The world's stock stays as it is, so a test that wants both to agree sets
// the count in `module` too.
void AddResource(SessionSocket& socket, uint64_t foodCount) {
  socket.Push("petCollection.addResource", json{{"product", {{"id", 57}, {"count", foodCount}}}}.dump());
}
void UpdateCheckpointPoints(SessionSocket& socket, uint64_t points) {
  socket.Push("petCollection.updateCheckpointVorlPassPoints", json{{"currentPoints", points}}.dump());
}
void ActivateLeaguePointsXn(SessionSocket& socket, const json& petStorage) {
  socket.Push("petCollection.activateLeaguePointsXn", json{{"petStorage", petStorage}}.dump());
}

}  // namespace PetsPushes

}  // namespace sandbox
