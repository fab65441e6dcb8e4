/*
 * Plays the server side of the seasonal event over one shared EventContestWorld. Make fills the
 * world's JSON record for a kind, PutEventContestIntoOptions copies that record into the options,
 * and the handlers then check each request against it and change it in place. Refused event
 * requests are noted in world.refusals. Helix tries need an order: helixStart issues a key, and
 * helixFinish accepts one score enciphered under the latest key. Currency granted by a control
 * route, a helix score or a bought pack is written to the record first and then pushed to the
 * client.
 */
#include "sandbox/EventContestRoutes.h"

#include <QByteArray>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <random>

#include "sandbox/OptionsWorld.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

using nlohmann::json;

namespace {

// Every player starts with inTop true; a caller that wants one outside the top changes the field
// afterwards, as the Box kind does.
json TopUser(int place, int points, uint64_t userId, const std::string& name) {
  return {{"place", place},
          {"inTop", true},
          {"points", points},
          {"profile", {{"userId", userId}, {"firstName", name}, {"age", 25}, {"sex", 1}, {"online", true}}}};
}

// A prize holding only product 1, in the "products" shape shared by rewards, tasks and opened
// boxes.
json Coins(int count) { return {{"products", json::array({{{"id", 1}, {"count", count}}})}}; }

// GetQuestReward later compares done with total, so a task made with done equal to total can be
// collected at once.
json Task(uint32_t id, const std::string& description, int total, int done, int coins) {
  return {{"id", id},           {"reward_collected", false}, {"total_stages", total}, {"completed_stages", done},
          {"description", description}, {"target_ui", "lobby"}, {"prize", Coins(coins)}};
}

std::string RandomText(size_t length) {
  static std::mt19937 random{std::random_device{}()};
  static const char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
  // The distribution includes both ends and sizeof counts the closing NUL, hence minus 2: 57
  // letters give a sizeof of 58 and a last index of 56. Each letter is one byte, so the text's
  // length is also its size as a key or IV.
  std::uniform_int_distribution<size_t> pick(0, sizeof(kLetters) - 2);
  std::string text(length, 'x');
  for (char& c : text) c = kLetters[pick(random)];
  return text;
}

// AES-CBC with PKCS#7 padding under the try's key and IV; false when the text does not decipher.
bool Decipher(const std::string& base64, const std::string& key, const std::string& iv, std::string& plain) {
  // The key's length picks the AES variant: 16, 24 or 32 bytes. A key of another length, which
  // nextKeyLength can ask for, leaves cipher null, and no finish can be deciphered under it.
  const EVP_CIPHER* cipher = key.size() == 16 ? EVP_aes_128_cbc() : key.size() == 24 ? EVP_aes_192_cbc() : key.size() == 32 ? EVP_aes_256_cbc() : nullptr;
  if (!cipher || iv.size() != 16) return false;
  // With this option a malformed character yields an empty array instead of being skipped, so the
  // check below catches bad base64 as well as empty input.
  const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(base64), QByteArray::AbortOnBase64DecodingErrors);
  if (bytes.isEmpty()) return false;
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) return false;
  // EVP_DecryptUpdate may write up to one block more than its input, so the buffer has room beyond
  // the ciphertext's size.
  std::string out(static_cast<size_t>(bytes.size()) + 32, '\0');
  int written = 0, last = 0;
  if (EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                         reinterpret_cast<const unsigned char*>(iv.data())) != 1)
    return false;
  if (EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())) != 1)
    return false;
  // The final call checks the padding and writes the remaining bytes after those already written.
  // A wrong key usually fails here; if its padding happens to pass, ParseScore still has to accept
  // the text.
  if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last) != 1) return false;
  // Cuts off the padding and spare room. For the score "110" the input is one 16-byte block: the
  // update holds it back and writes 0 bytes, the final call writes 3, and the size becomes 3.
  out.resize(static_cast<size_t>(written + last));
  plain = std::move(out);
  return true;
}

// Accepts decimal digits only, so a sign or a space is refused and a score is never negative. The
// limit of 9 digits keeps the value at or below 999999999, which fits int32_t, so stoi cannot
// overflow. score is left alone on failure.
bool ParseScore(const std::string& text, int32_t& score) {
  if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  score = std::stoi(text);
  return true;
}

// Returns a pointer into the list itself, so a handler's write through it changes the world's
// record. The pointer holds only while the list is not resized. A null or other non-array value
// counts as an empty list.
json* FindById(json& list, const char* key, int64_t id) {
  if (!list.is_array()) return nullptr;
  for (json& entry : list)
    if (entry.is_object() && entry.value(key, int64_t{-1}) == id) return &entry;
  return nullptr;
}

// Gives -1 for a missing id or one that is not a JSON integer, such as "2" in quotes. The records
// Make builds all carry ids of 1 or more, so -1 finds none of them.
int64_t IdOf(const ReceivedRequest& r, const char* key) {
  const json body = r.Json();
  return body.is_object() && body.contains(key) && body[key].is_number_integer() ? body[key].get<int64_t>() : -1;
}

}  // namespace

// Writes the fields common to all kinds, then the switch adds the kind's own. The other parts of
// the code tell the kinds apart by which keys exist ("helix", "progressReward",
// "pieceCollectors"), so a key added to another kind also opens its routes.
EventContestWorld EventContestWorld::Make(Kind kind, uint64_t endTime) {
  EventContestWorld w;
  w.kind = kind;
  // m refers to w.module, so everything written below lands in the world that is returned.
  json& m = w.module;
  m = {{"name", "Winter contest"},
       {"hintText", "Collect snowflakes"},
       {"descriptionText", "Play rounds and send gifts to collect snowflakes"},
       {"endTime", endTime},
       {"currency", {{"id", 63}, {"count", 0}}},
       {"colorText", "fff4c2"},
       {"colorOutline", "5b2a86"}};
  switch (kind) {
    case Kind::Geo:
      m["type"] = 4;
      // The flags come from the content server's example host (the options point it at the sandbox).
      m["geo"] = {{"flagTemplate", "https://content.vorlroom.example/flags/{size}/{resolution}/{code}.png"},
                  {"rewards", json::array({{{"from", 1}, {"to", 1}, {"prizes", Coins(1000)}},
                                           {{"from", 2}, {"to", 3}, {"prizes", Coins(500)}},
                                           {{"from", 4}, {"to", 10}, {"prizes", Coins(200)}}})},
                  {"topCountryCodes", {"FR", "PL", "PT"}}};
      // Four countries in falling order. For i = 2 this gives Portugal: place 3, 5000 - 2 * 700 =
      // 3600 points, group 42, led by player 7002 with 700 points.
      for (int i = 0; i < 4; ++i) {
        static const char* kCodes[] = {"FR", "PL", "PT", "DE"};
        static const char* kNames[] = {"France", "Poland", "Portugal", "Germany"};
        json users = json::array({TopUser(1, 900 - i * 100, 7000 + i, std::string("Captain of ") + kNames[i]),
                                  TopUser(2, 500 - i * 50, 7100 + i, "<b>Second</b> & co")});
        w.geoGroups.push_back({{"place", i + 1}, {"points", 5000 - i * 700}, {"groupId", 40 + i}, {"countryCode", kCodes[i]},
                               {"title", std::string(kNames[i]) + " team"}, {"countryName", kNames[i]}, {"users", users}});
      }
      break;
    case Kind::Helix:
      m["type"] = 5;
      // Three tries and a free try due now; the player fourth in the top (below its three).
      m["helix"] = {{"tryCounter", {{"id", 64}, {"count", 3}}},
                    {"nextTryFree", 0},
                    {"currentPlace", 4},
                    {"rewards", json::array({{{"from", 1}, {"to", 1}, {"prizes", Coins(1500)}},
                                             {{"from", 2}, {"to", 10}, {"prizes", Coins(300)}}})},
                    {"isTopInteraction", true}};
      m["currency"]["count"] = 40;
      // helixFinish ranks a score against these 110, 90 and 60 points, so changing them changes
      // the places it answers.
      w.helixTop = json::array({TopUser(1, 110, 7201, "Mila"), TopUser(2, 90, 7202, "Tom <i>the spinner</i>"), TopUser(3, 60, 7203, "Ana")});
      break;
    case Kind::Progress:
      m["type"] = 6;
      m["isProgressiveQuest"] = true;
      m["isDailyQuestActive"] = true;
      // With 120 the points at 50 and 100 can be taken and the one at 300 is refused.
      m["currency"]["count"] = 120;
      m["progressReward"] = {{"rewards", json::array({{{"id", 1}, {"needPoints", 50}, {"isReceived", false}, {"prizes", Coins(50)}, {"type", 1}},
                                                      {{"id", 2}, {"needPoints", 100}, {"isReceived", false}, {"prizes", Coins(100)}, {"type", 1}},
                                                      {{"id", 3}, {"needPoints", 300}, {"isReceived", false}, {"prizes", Coins(300)}, {"type", 2}}})},
                             // The top rewards beside the track: a lasting effect, and a three-day one already received.
                             {"topRewards", json::array({{{"isReceived", false},
                                                          {"prizes", {{"effects", {{"room_enter_effect", json::array({{{"effectId", 7}, {"duration", 0}}})}}}}}},
                                                         {{"isReceived", true},
                                                          {"prizes", {{"effects", {{"room_exit_effect", json::array({{{"effectId", 8}, {"duration", 259200}}})}}}}}}})}};
      // Task 901 is finished and collectable; task 902 stands at 0 of 2 stages and is refused.
      m["tasks_data"] = json::array({Task(901, "Play 3 rounds", 3, 3, 40), Task(902, "Send 2 gifts", 2, 0, 60)});
      break;
    case Kind::Box:
      m["type"] = 7;
      // Enough to open the box costing 50 twice, and too little for the one costing 150.
      m["currency"]["count"] = 100;
      m["isTopChallengeActive"] = true;
      m["eventBoxes"] = json::array(
          {{{"type", 1}, {"cost", {{"id", 63}, {"count", 50}}},
            {"probability", json::array({{{"groupName", "Coins"}, {"rewardNames", "25 coins"}, {"percent", "80%"}},
                                         {{"groupName", "Pieces"}, {"rewardNames", "a piece <of> the star"}, {"percent", "20%"}}})}},
           {{"type", 2}, {"cost", {{"id", 63}, {"count", 150}}}, {"probability", json::array()}}});
      m["pieceCollectors"] = json::array({{{"type", 1}, {"amount", 3}, {"maxAmount", 10}, {"isCollected", false},
                                           {"effects", {{"room_enter_effect", json::array({{{"effectId", 7}, {"duration", 86400}}})}}}}});
      // The competition on collected currency: three rewarded places (the first with an effect),
      // the third still free; a player below the threshold listed after them.
      m["isTopChallengeActive"] = true;
      m["eventTop"] = {{"threshold", 10},
                       {"rewards", json::array({{{"place", 1}, {"products", json::array({{{"id", 1}, {"count", 300}}})},
                                                 {"effects", {{"room_enter_effect", json::array({{{"effectId", 9}, {"duration", 604800}}})}}}},
                                                {{"place", 2}, {"products", json::array({{{"id", 1}, {"count", 150}}})}},
                                                {{"place", 3}, {"products", json::array({{{"id", 1}, {"count", 50}}})}}})},
                       {"users", json::array()}};
      w.top = json::array({TopUser(1, 800, 7301, "Zoe"), TopUser(2, 640, 7302, "Max <i>the box</i>"), TopUser(9, 4, 7303, "Ida")});
      // Ida's 4 points are below the threshold of 10, so the inTop that TopUser set is turned off.
      w.top[2]["inTop"] = false;
      break;
  }
  return w;
}

// The player's country is fixed as "PL", which Make places second: group 41 with 4300 points.
// Returns a null value when no group has that code, as for the kinds that fill no groups.
json EventContestWorld::OwnGeoGroup() const {
  for (const json& group : geoGroups)
    if (group.value("countryCode", std::string()) == "PL") {
      // Works on a copy, since getGeoGroup still needs the users and countryName erased here.
      json own = group;
      own.erase("users");
      own.erase("countryName");
      return own;
    }
  return json();
}

// Names match exactly, in lower case; for another word kind keeps its old value.
bool EventContestWorld::KindByName(const std::string& name, Kind& kind) {
  if (name == "geo") kind = Kind::Geo;
  else if (name == "helix") kind = Kind::Helix;
  else if (name == "progress") kind = Kind::Progress;
  else if (name == "box") kind = Kind::Box;
  else return false;
  return true;
}

// Needs a module that has "currency", as every record from Make does: operator[] on a const JSON
// object does not add a missing key.
uint64_t EventContestWorld::currency() const { return module["currency"].value("count", uint64_t{0}); }

// Zero for an event without a helix, so callers need not test the kind before reading it.
uint64_t EventContestWorld::tries() const {
  return module.contains("helix") ? module["helix"]["tryCounter"].value("count", uint64_t{0}) : 0;
}

// The handlers keep references to socket and world, so both must live as long as the server can
// call them. Tests may change the world's fields between requests, and the next request sees the
// new values.
void InstallEventContestRoutes(Sandbox& server, SessionSocket& socket, EventContestWorld& world) {
  // The journeys' control route: the server grants 25 of the event currency, told by its push.
  // A short helix tower: the next tries have three floors of their own.
  server.SetHandler("sandbox/event/short-tower", [&world](const ReceivedRequest&) {
    // helixFinish reads the cap when the score arrives, so this also binds a try already started:
    // a score of 50 sent after this call is refused.
    world.maxPointPerTry = 3;
    return Answer::Json({{"maxPointPerTry", world.maxPointPerTry}});
  });
  // The journeys' check of what the server took: agrees while it has taken exactly one helix score
  // (a try left without a result sends none).
  server.SetHandler("sandbox/event/helix-scored-once", [&world](const ReceivedRequest&) {
    const json taken = {{"starts", world.starts}, {"scores", world.finishedScores}, {"currency", world.currency()}};
    if (world.finishedScores.size() != 1) return Answer::Error(409, 409, "sandbox: the scores taken are " + taken.dump());
    return Answer::Json(taken);
  });
  server.SetHandler("sandbox/event/add-resource", [&world, &socket](const ReceivedRequest&) {
    // The record changes before the push, so a client that reacts by fetching the module again
    // finds the new count.
    world.module["currency"]["count"] = world.currency() + 25;
    EventContestPushes::AddResource(socket, 25);
    return Answer::Json({{"currency", world.currency()}});
  });
  // The journeys' control route: the first piece collector not yet full is completed, and the
  // server tells of the item it gave by its push.
  server.SetHandler("sandbox/event/piece-collected", [&world, &socket](const ReceivedRequest&) {
    if (!world.module.contains("pieceCollectors")) return Answer::Error(404, 404, "sandbox: this event collects no pieces");
    for (json& collector : world.module["pieceCollectors"])
      if (!collector.value("isCollected", false)) {
        // Fills the collector to its maximum, from 3 to 10 for the one Make builds. Since
        // isCollected is then true, a second call finds none left and gets 404.
        collector["amount"] = collector.value("maxAmount", 0);
        collector["isCollected"] = true;
        EventContestPushes::AddEventItem(socket, collector.value("type", 0));
        return Answer::Json({{"collected", collector["type"]}});
      }
    return Answer::Error(404, 404, "sandbox: no piece collector left to complete");
  });
  // Notes the path and reason in world.refusals, where a test can read them, and answers 403. The
  // handlers capture this lambda by copy because the local one ends with this function.
  auto refuse = [&world](const std::string& path, const std::string& why) {
    world.refusals.push_back(path + ": " + why);
    return Answer::Error(403, 403, "sandbox: " + why);
  };
  // A module fetched again ("module.update", or a client that lost an answer) is the world's
  // event as it stands; the other modules are answered as before.
  auto otherModules = server.HandlerFor("api/modules");
  // The earlier handler was fetched before this call and is captured by copy. Looking it up after
  // the replacement would find this handler instead, and it would call itself without end.
  server.SetHandler("api/modules", [&world, otherModules](const ReceivedRequest& r) {
    const json body = r.Json();
    const bool asked = body.is_object() && body.contains("types") && body["types"].is_array() &&
                       std::find(body["types"].begin(), body["types"].end(), json("event_contest")) != body["types"].end();
    // Requests that do not name "event_contest" go to the earlier handler, or get an empty list if
    // there was none.
    if (!asked) return otherModules ? otherModules(r) : Answer::Envelope({{"modules", json::array()}});
    return Answer::Envelope({{"modules", json::array({{{"type", "event_contest"}, {"enabled", world.running}, {"parameters", world.module}}})}});
  });
  server.SetHandler("api/eventContest/helixStart", [&world, refuse](const ReceivedRequest&) {
    if (!world.module.contains("helix")) return refuse("helixStart", "no helix event");
    const uint64_t tries = world.tries();
    // The count is unsigned, so taking 1 from 0 would wrap to a huge number; the check must come
    // before the subtraction.
    if (tries < 1) return refuse("helixStart", "no tries left");
    world.module["helix"]["tryCounter"]["count"] = tries - 1;
    ++world.starts;
    EventContestWorld::TryKey key{RandomText(world.nextKeyLength), RandomText(16), false};
    // Back to 32 at once, so a length set by a test affects a single start.
    world.nextKeyLength = 32;
    // Only the newest key counts for helixFinish. Starting a second try before finishing the first
    // leaves the first one's key without use.
    world.keys.push_back(key);
    return Answer::Envelope({{"success", true}, {"maxPointPerTry", world.maxPointPerTry}, {"key", key.key}, {"iv", key.iv}});
  });
  server.SetHandler("api/eventContest/helixFinish", [&world, &socket, refuse](const ReceivedRequest& r) {
    const json body = r.Json();
    // Points must arrive as a base64 string. A number or a missing field becomes empty text, which
    // Decipher refuses.
    const std::string points = body.is_object() && body.contains("points") && body["points"].is_string() ? body["points"].get<std::string>() : "";
    if (world.keys.empty()) return refuse("helixFinish", "no try was started");
    // Refers to an element of the vector, so nothing may be added to world.keys while this handler
    // still uses it.
    EventContestWorld::TryKey& key = world.keys.back();
    if (key.used) return refuse("helixFinish", "the try's key was used");
    std::string plain;
    int32_t score = 0;
    if (!Decipher(points, key.key, key.iv, plain) || !ParseScore(plain, score)) return refuse("helixFinish", "the score does not decipher");
    if (score > world.maxPointPerTry) return refuse("helixFinish", "the score is above the try's cap");
    // Set only after every check has passed: a refused score leaves the key open, and the client
    // may finish the same try again with a valid one.
    key.used = true;
    world.finishedScores.push_back(score);
    // The floors passed are the event's currency: the server credits them and tells the client.
    if (score > 0) {
      // A score of 0 is still kept in finishedScores and uses up the key, but credits and pushes
      // nothing.
      world.module["currency"]["count"] = world.currency() + static_cast<uint64_t>(score);
      EventContestPushes::AddResource(socket, static_cast<uint64_t>(score));
    }
    // One more than the number of players with strictly more points, so a tie takes the better
    // place. Against 110, 90 and 60, a score of 95 gets place 2, 60 gets 3 and 50 gets 4. The top
    // itself does not take in the player's score.
    int place = 1;
    for (const json& user : world.helixTop)
      if (user.value("points", 0) > score) ++place;
    if (world.answerPlaceZero) place = 0;
    world.module["helix"]["currentPlace"] = place;
    return Answer::Envelope({{"currentPlace", place}});
  });
  server.SetHandler("api/eventContest/getNextTry", [&world, refuse](const ReceivedRequest&) {
    if (!world.module.contains("helix")) return refuse("getNextTry", "no helix event");
    if (!world.freeTryDue) return refuse("getNextTry", "the free try is not due");
    // No handler here sets this back to true. A further claim is refused, whatever time has
    // passed, until a test sets the field.
    world.freeTryDue = false;
    world.module["helix"]["tryCounter"]["count"] = world.tries() + 1;
    world.module["helix"]["nextTryFree"] = world.freeTryPeriod;
    return Answer::Envelope({{"success", true}, {"nextTryFree", world.freeTryPeriod}});
  });
  server.SetHandler("api/eventContest/getHelixTop", [&world](const ReceivedRequest&) { return Answer::Envelope({{"users", world.helixTop}}); });
  server.SetHandler("api/eventContest/getTop", [&world](const ReceivedRequest&) { return Answer::Envelope({{"users", world.top}}); });
  // Sends the groups without their players; a client gets those one group at a time through
  // getGeoGroup. The erasing is done on copies, so the world's groups stay whole.
  server.SetHandler("api/eventContest/getGeoTop", [&world](const ReceivedRequest&) {
    json groups = json::array();
    for (const json& group : world.geoGroups) {
      json entry = group;
      entry.erase("users");
      entry.erase("countryName");
      groups.push_back(entry);
    }
    return Answer::Envelope({{"geoGroups", groups}});
  });
  server.SetHandler("api/eventContest/getGeoGroup", [&world, refuse](const ReceivedRequest& r) {
    json* group = FindById(world.geoGroups, "groupId", IdOf(r, "groupId"));
    if (!group) return refuse("getGeoGroup", "no such group");
    return Answer::Envelope({{"geoGroup", *group}});
  });
  server.SetHandler("api/eventContest/openChest", [&world, refuse](const ReceivedRequest& r) {
    // For an event without boxes operator[] gives null, which FindById treats as an empty list,
    // and the request is refused.
    json* box = FindById(world.module["eventBoxes"], "type", IdOf(r, "type"));
    if (!box) return refuse("openChest", "no such box");
    const uint64_t cost = (*box)["cost"].value("count", uint64_t{0});
    if (world.currency() < cost) return refuse("openChest", "not enough currency");
    // The comparison above keeps this unsigned subtraction from wrapping. Starting at 100, two
    // boxes at 50 leave 0 and a third is refused.
    world.module["currency"]["count"] = world.currency() - cost;
    // Comes after the payment, so the currency is spent although the answer names no prize.
    if (world.openWithoutPrize) return Answer::Envelope(json::object());
    json prize = Coins(25);
    prize["pieceItems"] = json::array({{{"type", (*box)["type"]}, {"amount", 1}}});
    Answer::CreditPrizeCoins(prize);
    return Answer::Envelope({{"prize", prize}});
  });
  server.SetHandler("api/eventContest/GetReward", [&world, refuse](const ReceivedRequest& r) {
    json* point = world.module.contains("progressReward") ? FindById(world.module["progressReward"]["rewards"], "id", IdOf(r, "id")) : nullptr;
    if (!point) return refuse("GetReward", "no such point");
    if (point->value("isReceived", false)) return refuse("GetReward", "the point was taken");
    // needPoints is a level to reach, not a price: the currency is compared and left as it is, so
    // one balance can open several points, each once.
    if (world.currency() < point->value("needPoints", uint64_t{0})) return refuse("GetReward", "the point is not reached");
    (*point)["isReceived"] = true;
    if (point->contains("prizes")) Answer::CreditPrizeCoins((*point)["prizes"]);
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/eventContest/GetQuestReward", [&world, refuse](const ReceivedRequest& r) {
    json* task = world.module.contains("tasks_data") ? FindById(world.module["tasks_data"], "id", IdOf(r, "id")) : nullptr;
    if (!task) return refuse("GetQuestReward", "no such task");
    if (task->value("reward_collected", false)) return refuse("GetQuestReward", "the reward was collected");
    // The defaults make a task without stage counts unfinished, as 0 is less than 1.
    if (task->value("completed_stages", 0) < task->value("total_stages", 1)) return refuse("GetQuestReward", "the task is not done");
    (*task)["reward_collected"] = true;
    if (task->contains("prize")) Answer::CreditPrizeCoins((*task)["prize"]);
    return Answer::Envelope({{"success", true}});
  });
}

// Changes only modules already in the snapshot and adds none. Call it after setting the world's
// offer and running flags, since it copies their state at that moment.
void PutEventContestIntoOptions(nlohmann::ordered_json& snapshot, const EventContestWorld& world) {
  for (auto& module : snapshot["modules"]) {
    const std::string type = module.value("type", std::string());
    if (type == "event_contest_single_offer") module["enabled"] = world.offerOn && !world.multipleOfferOn;
    if (type == "event_contest_multiple_offer") {
      // With offerOn alone this module is on too and keeps the snapshot's own parameters. With
      // multipleOfferOn the single offer goes off and the packs below replace the parameters.
      module["enabled"] = world.offerOn || world.multipleOfferOn;
      if (world.multipleOfferOn) {
        json packs = json::array();
        for (const HelixOfferPack& pack : kHelixOfferPacks) {
          json products = json::array({{{"id", 64}, {"count", pack.tries}}});
          // A pack without currency lists its tries only: helix_pack_1 gets one product,
          // helix_pack_2 gets two, 10 tries and 100 currency.
          if (pack.currency) products.push_back({{"id", 63}, {"count", pack.currency}});
          packs.push_back({{"sku", pack.sku}, {"title", pack.title}, {"discountMultiplier", 1.5}, {"products", products}});
        }
        // json and ordered_json are different types, so the value is carried over as text.
        module["parameters"] = nlohmann::ordered_json::parse(
            json{{"title", "Helix tries"}, {"description", "More tries for the tower"}, {"offersList", packs}}.dump());
      }
    }
    if (type == "event_contest") {
      // The flags come from the options' content server.
      std::string flags;
      // Must be read before the parameters are replaced, or the snapshot's own template would be
      // lost. It is put back only if the world's event has a "geo" part as well.
      if (module["parameters"].contains("geo")) flags = module["parameters"]["geo"].value("flagTemplate", std::string());
      module["enabled"] = world.running;
      module["parameters"] = nlohmann::ordered_json::parse(world.module.dump());
      if (!flags.empty() && module["parameters"].contains("geo")) module["parameters"]["geo"]["flagTemplate"] = flags;
    }
  }
}

// Credits on every call and keeps no list of purchases, so calling it twice for one purchase
// credits twice.
void CreditEventPack(SessionSocket& socket, EventContestWorld& world, const std::string& sku) {
  for (const HelixOfferPack& pack : kHelixOfferPacks) {
    // Helix packs count only while the event has a helix; otherwise their sku falls through to the
    // comparison with kEventPackSku after the loop.
    if (sku != pack.sku || !world.module.contains("helix")) continue;
    // For helix_pack_2 on a fresh helix event, tries go from 3 to 13 and currency from 40 to 140,
    // with 100 pushed.
    world.module["helix"]["tryCounter"]["count"] = world.tries() + pack.tries;
    if (pack.currency) {
      world.module["currency"]["count"] = world.currency() + pack.currency;
      EventContestPushes::AddResource(socket, pack.currency);
    }
    return;
  }
  if (sku != kEventPackSku) return;
  world.module["currency"]["count"] = world.currency() + kEventPackCurrency;
  EventContestPushes::AddResource(socket, kEventPackCurrency);
}

namespace EventContestPushes {

// count is the amount added, not the new total. This only tells the client; the caller must have
// changed the record itself.
void AddResource(SessionSocket& socket, uint64_t count) {
  socket.Push("eventContest.addResource", json{{"product", {{"id", 63}, {"count", count}}}}.dump());
}
void AddEventItem(SessionSocket& socket, int type) { socket.Push("eventContest.addEventItem", json{{"type", type}}.dump()); }
// Sends the stage count without touching the world's tasks_data, and GetQuestReward judges by that
// record. A test that wants the reward granted has to raise completed_stages there too.
void QuestProgress(SessionSocket& socket, uint32_t taskId, int32_t completedStages) {
  socket.Push("eventContest.questProgress", json{{"taskId", taskId}, {"completedStages", completedStages}}.dump());
}

}  // namespace EventContestPushes

}  // namespace sandbox
