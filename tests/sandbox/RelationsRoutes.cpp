/*
 * Answers the relations requests of a client from an in-memory world of partners, each with a
 * level and a ladder of reward stages. Generate builds that world the same way on each call, and
 * InstallRelationsRoutes binds handlers that read and change it in place, so a reward taken or a
 * setting saved shows in later answers. Requests under "api/" play the server itself; those under
 * "sandbox/" let a journey queue rewards or push a popup at once. Number parsing and the success
 * and refusal answers are shared by the handlers, and Entry shapes a partner both for the list and
 * for the popups.
 */
#include "sandbox/RelationsRoutes.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace sandbox {

// The query wins over the JSON body, and the fallback is used when neither holds the key or the
// body's value is neither a number nor a non-empty string. Text that is present but not numeric
// gives 0 rather than the fallback, because strtoll returns 0 when it finds no digits:
// "offset=abc" reads as 0.
long long RelationsNumber(const ReceivedRequest& request, const std::string& key, long long fallback) {
  if (auto value = request.Query(key)) return std::strtoll(value->c_str(), nullptr, 10);
  const nlohmann::json body = request.Json();
  if (!body.is_object() || !body.contains(key)) return fallback;
  const nlohmann::json& v = body[key];
  if (v.is_number()) return v.get<long long>();
  if (v.is_string() && !v.get<std::string>().empty()) return std::strtoll(v.get<std::string>().c_str(), nullptr, 10);
  return fallback;
}

// The two keys are written last, so they replace any of the same name in `extra`. It must be an
// object or null: null turns into an object at the first assignment, while an array would throw.
Answer RelationsSuccess(nlohmann::json extra) {
  extra["success"] = true;
  extra["error"] = "";
  return Answer::Envelope(extra);
}
// A refusal is an ordinary envelope with `success` false, unlike the error status that the popup
// routes answer without a session.
Answer RelationsRefusal(const std::string& error) { return Answer::Envelope({{"success", false}, {"error", error}}); }

namespace {

using nlohmann::json;

// Tells whether getReward would hand out anything. This is narrower than RelationsHasUntaken: a
// partner whose one untaken stage is a photo privilege (1005) is not ready, yet still sorts among
// the first.
bool RelationsHasReady(const RelationsWorld::Partner& p) {
  for (size_t i = 0; i < p.stages.size(); ++i)
    if (RelationsWorld::IsReady(p, i)) return true;
  return false;
}

// Some stage reached whose reward is not taken (privileges included), as the client sorts.
bool RelationsHasUntaken(const RelationsWorld::Partner& p) {
  for (const auto& s : p.stages)
    if (s.level <= p.level && !s.taken) return true;
  return false;
}

// The order matches `titles` in getSettings, which walks both by the same index; setSetting
// refuses a type that is not listed here.
const int kRelationsSettingTypes[] = {10, 20, 30, 40};

}  // namespace

RelationsWorld RelationsWorld::Generate() {
  RelationsWorld world;
  const char* names[] = {"Ada", "<b>Bold</b> Ben", "Cleo", "Dan & Co", "Eve", "Fay", "Gus", "Hal", "Ivy", "Jo"};
  const uint64_t now = 1'767'225'600;  // a fixed clock: the order does not move between runs
  for (int i = 0; i < 30; ++i) {
    Partner p;
    p.userId = 7001 + static_cast<uint64_t>(i);
    // The ten names repeat with a number from the second round on: index 10 is "Ada 2" and index
    // 29 is "Jo 3". Two of the names hold markup characters, which reach the client unescaped.
    p.firstName = std::string(names[i % 10]) + (i >= 10 ? " " + std::to_string(i / 10 + 1) : "");
    p.gender = i % 2 ? 1 : 2;
    // Levels cycle through 1, 3, 5, 2, 4, so each level has six partners and sorting by level
    // meets many ties.
    p.level = 1 + (i * 7) % 5;
    p.maxPoints = 10 * p.level;
    p.points = (i * 3) % p.maxPoints;
    // The factor of 1 to 4 keeps the dates out of index order: index 3 was active 12 hours before
    // the clock, index 4 only 4 hours. Sorting by date therefore gives a different order from the
    // generated one.
    p.lastActionTs = now - static_cast<uint64_t>(i) * 3600 * ((i % 4) + 1);
    p.isNew = i % 5 == 1;
    // Stages 1..5: the initial one, coins at 2 and 4, a photo privilege at 3, a chance at 5.
    const int products[] = {1, 1, 1005, 1, 1011};
    for (int level = 1; level <= 5; ++level) {
      Stage s;
      s.level = level;
      s.min = 10 * (level - 1);
      s.max = 10 * level;
      s.productId = products[level - 1];
      s.count = level == 1 ? 0 : 10 * static_cast<uint64_t>(level);
      // Partners at an even index have taken everything they reached; the others nothing.
      s.taken = level == 1 || (i % 2 == 0 && level <= p.level);
      p.stages.push_back(s);
    }
    world.partners.push_back(std::move(p));
  }
  return world;
}

// The pointer leads into `partners` itself, so what a handler changes through it stays in the
// world. It is null for an unknown id, which the callers must check.
RelationsWorld::Partner* RelationsWorld::Find(uint64_t userId) {
  for (auto& p : partners)
    if (p.userId == userId) return &p;
  return nullptr;
}

// Ready means that getReward may take the stage: it is reached, not taken, not the initial one and
// not one of the three excluded products. The index is not checked and must be below the number of
// stages.
bool RelationsWorld::IsReady(const Partner& p, size_t index) {
  const Stage& s = p.stages[index];
  if (index == 0 || s.taken || s.level > p.level) return false;
  return s.productId != 1005 && s.productId != 1008 && s.productId != 1009;
}

// Every pair sent a gift; every third partner also declined an invitation. The new partner at the
// top of the list was seen at a table, which offers to join there: not online, the join finds no
// table.
static json RelationsActionTags(const RelationsWorld::Partner& p) {
  // The tags add up: 7002 is divisible by 3, so that partner carries all three.
  json tags = json::array({{{"text", "Sent a gift"}, {"type", 30}}});
  if (p.userId % 3 == 0) tags.push_back({{"text", "Declined your invitation"}, {"type", 50}});
  if (p.userId == 7002) tags.push_back({{"text", "At a table"}, {"type", 40}});
  return tags;
}

json RelationsWorld::Entry(const Partner& p) const {
  // The path is appended directly, so `contentBaseUrl` has to end with a slash. Generate does not
  // set it.
  const std::string photo = contentBaseUrl + "content/image/photo_" + std::to_string(p.userId) + ".png";
  json stages = json::array();
  for (const Stage& s : p.stages) {
    stages.push_back({{"level", s.level},
                      {"min", s.min},
                      {"max", s.max},
                      {"rewardData",
                       {{"reward", {{"id", s.productId}, {"count", s.count}}},
                        {"isTaken", s.taken},
                        {"rewardDescription", {{"title", "Level " + std::to_string(s.level)}, {"description", ""}, {"buttonText", "Take"}}},
                        {"rewardSubId", 0}}}});
  }
  return {{"profile",
           {{"userId", p.userId},
            {"firstName", p.firstName},
            {"sex", p.gender},
            {"age", 25},
            {"photo", {{"100", photo + "?w=100&h=100"}, {"200", photo + "?w=200&h=200"}}},
            {"datingGoalsProgress", {{"level", p.level}, {"currentPoints", p.points}, {"maxPoints", p.maxPoints}}}}},
          {"actionTagsData", {{"lastActionTagTs", p.lastActionTs}, {"tags", RelationsActionTags(p)}}},
          {"rewardInfo", stages},
          {"isNew", p.isNew},
          {"isJoinAvailable", false},
          {"isMarried", false},
          {"ringId", 0}};
}

// The handlers keep a reference to `world`, which must outlive their use by the server. `push` is
// looked up at each request, so it may be set or cleared after this call.
void InstallRelationsRoutes(Sandbox& server, RelationsWorld& world) {
  server.SetHandler("api/datingGoals/getWithStage", [&world](const ReceivedRequest& r) {
    const long long offset = RelationsNumber(r, "offset");
    // The sort type travels as its number: 0 by date, 1 by level; anything else is refused, as the
    // server refuses it.
    const std::string orderText = r.Query("order").value_or("0");
    if (orderText != "0" && orderText != "1") return RelationsRefusal("bad_order");
    const long long order = orderText == "1" ? 1 : 0;
    if (offset < 0) return RelationsRefusal("bad_offset");
    // Pointers are sorted rather than the partners, which leaves the world's own order alone;
    // profileOf picks partners by that order.
    std::vector<const RelationsWorld::Partner*> sorted;
    for (const auto& p : world.partners) sorted.push_back(&p);
    // Partners with an untaken reward come first under either order. In a fresh world sorted by
    // date, 7002 leads although 7001 was active later, since 7001 has taken everything. The stable
    // sort keeps ties in world order, so pages cut from separate requests fit together while the
    // world is unchanged.
    std::stable_sort(sorted.begin(), sorted.end(), [order](const auto* a, const auto* b) {
      const bool ra = RelationsHasUntaken(*a), rb = RelationsHasUntaken(*b);
      if (ra != rb) return ra;
      return order == 1 ? a->level > b->level : a->lastActionTs > b->lastActionTs;
    });
    json page = json::array();
    // An offset past the end gives an empty page, still with the full `totalAmount`.
    for (size_t i = static_cast<size_t>(offset); i < sorted.size() && page.size() < kRelationsPageSize; ++i)
      page.push_back(world.Entry(*sorted[i]));
    json received = json::array();
    // Waiting rewards go out once, with the first page: the swap leaves an empty array behind, so
    // the next fetch brings none. Later pages neither carry nor clear them.
    if (offset == 0) std::swap(received, world.rewardsReceived);
    return RelationsSuccess({{"totalAmount", world.partners.size()}, {"courtshipsProgress", page}, {"rewardsReceived", received}});
  });
  // A journey's rewards waiting for the player: 50 coins and a chat background.
  server.SetHandler("sandbox/relations/rewards", [&world](const ReceivedRequest&) {
    // This replaces whatever was waiting, so calling it twice before a fetch still delivers two
    // rewards.
    world.rewardsReceived = json::array({{{"reward", {{"id", 1}, {"count", 50}}}, {"rewardSubId", 0}},
                                         {{"reward", {{"id", 1008}, {"count", 1}}}, {"rewardSubId", 2}}});
    return Answer::Envelope({{"rewards", world.rewardsReceived.size()}});
  });
  // The server's relation popups, pushed at once for a journey: a pair's new level, the summary
  // of how the relations moved, the breakup warning and the invitation to the relations screen.
  const auto profileOf = [&world](size_t i) { return world.Entry(world.partners.at(i))["profile"]; };
  const auto pushed = [&world](const char* method, json data) {
    if (!world.push) return Answer::Error(409, 409, "no session to push to");
    world.push(method, data);
    return Answer::Envelope({{"pushed", true}});
  };
  // The helpers are captured by value because they are locals of this function and the handler
  // runs after it returns. The popup's level and texts are fixed and change nothing in the world:
  // partner 0 is generated at level 1, not 3.
  server.SetHandler("sandbox/relations/new-level", [pushed, profileOf](const ReceivedRequest&) {
    return pushed("datingGoals.newLevelPopup", {{"profile", profileOf(0)},
                                                {"level", 3},
                                                {"title", "New level with Ada!"},
                                                {"text", "You and Ada are closer now: level 3 of your relation."},
                                                {"buttonTitle", "To relations"},
                                                {"type", 0},
                                                {"productType", 1},
                                                {"rewardSubId", 0}});
  });
  // A new level whose reward is photos in private messages: the client previews the reward.
  server.SetHandler("sandbox/relations/new-level-photos", [pushed, profileOf](const ReceivedRequest&) {
    return pushed("datingGoals.newLevelPopup", {{"profile", profileOf(0)},
                                                {"level", 4},
                                                {"title", "Photos in messages"},
                                                {"text", "You and Ada can now send each other photos in private messages."},
                                                {"buttonTitle", "Great"},
                                                {"type", 0},
                                                {"productType", 1005},
                                                {"rewardSubId", 0}});
  });
  server.SetHandler("sandbox/relations/summary", [pushed, profileOf](const ReceivedRequest&) {
    return pushed("datingGoals.summaryProgress",
                  {{"courtships", json::array({{{"profile", profileOf(2)}, {"level", 1}, {"progressType", 10}},
                                               {{"profile", profileOf(0)}, {"level", 4}, {"progressType", 20}},
                                               {{"profile", profileOf(4)}, {"level", 2}, {"progressType", 30}}})}});
  });
  server.SetHandler("sandbox/relations/warning", [pushed, profileOf](const ReceivedRequest&) {
    return pushed("datingGoals.breakupRelationWarning", {{"profiles", json::array({profileOf(5), profileOf(6)})}});
  });
  server.SetHandler("sandbox/relations/updated", [pushed](const ReceivedRequest&) {
    return pushed("datingGoals.goToRelationsPopup", {{"title", "Relations have changed"},
                                                     {"text", "See who is closer to you now."},
                                                     {"buttonTitle", "Show relations"}});
  });

  server.SetHandler("api/datingGoals/getReward", [&world](const ReceivedRequest& r) {
    RelationsWorld::Partner* p = world.Find(static_cast<uint64_t>(RelationsNumber(r, "userId")));
    if (!p) return RelationsRefusal("no_relation");
    // Both refusals come before any change, so a refused request leaves stages, money and points
    // as they were.
    if (world.refuseRewards || !RelationsHasReady(*p)) return RelationsRefusal("nothing_to_collect");
    long long coins = 0;
    // One request takes all the partner's ready stages, but only product 1 adds coins. For 7008,
    // at level 5 with nothing collected, stages 2 and 4 give 20 + 40 = 60 coins, stage 5 is marked
    // taken without coins, and stage 3 (1005) stays untaken.
    for (size_t i = 0; i < p->stages.size(); ++i) {
      if (!RelationsWorld::IsReady(*p, i)) continue;
      p->stages[i].taken = true;
      if (p->stages[i].productId == 1) coins += static_cast<long long>(p->stages[i].count);
    }
    Answer::SetStatusMoney(Answer::StatusMoney() + coins);
    // Each successful collection adds 2 points however many stages it took, capped at the maximum:
    // 11 of 12 becomes 12. Without `push` the points still rise, but no update is sent.
    world.attentionPoints = std::min(world.attentionMax, world.attentionPoints + 2);
    if (world.push)
      world.push("datingGoals.updateAttentionPoints",
                 {{"currentPoints", world.attentionPoints}, {"maxPoints", world.attentionMax}, {"currentState", 1}});
    return RelationsSuccess();
  });

  server.SetHandler("api/datingGoals/getSettings", [&world](const ReceivedRequest& r) {
    RelationsWorld::Partner* p = world.Find(static_cast<uint64_t>(RelationsNumber(r, "userId")));
    if (!p) return RelationsRefusal("no_relation");
    json settings = json::array();
    const char* titles[] = {"Mutual vorl", "Move to the centre", "Chance increase", "Chat background"};
    for (size_t t = 0; t < 4; ++t) {
      const int type = kRelationsSettingTypes[t];
      json values = json::array();
      for (int id = 1; id <= 3; ++id) {
        // The three values unlock at levels 1, 3 and 5, so a partner at level 4 may use ids 1 and
        // 2. setSetting repeats this formula, and the two must change together or the list would
        // offer what a save refuses.
        const int unlock = 2 * id - 1;
        values.push_back({{"isAvailable", p->level >= unlock}, {"id", id}, {"unlockLevel", unlock}});
      }
      // Until something is saved for the type, value 1 counts as chosen; it unlocks at level 1,
      // the lowest generated level.
      const auto chosen = p->chosen.find(type);
      settings.push_back({{"settingType", type},
                          {"title", titles[t]},
                          {"description", ""},
                          {"values", values},
                          {"currentSettingId", chosen == p->chosen.end() ? 1 : chosen->second}});
    }
    return RelationsSuccess({{"settings", settings}});
  });

  server.SetHandler("api/datingGoals/setSetting", [&world](const ReceivedRequest& r) {
    RelationsWorld::Partner* p = world.Find(static_cast<uint64_t>(RelationsNumber(r, "userId")));
    if (!p) return RelationsRefusal("no_relation");
    // The fallback of -1 is neither a listed type nor a valid id, so a request missing either one
    // is refused instead of saving a default.
    const int type = static_cast<int>(RelationsNumber(r, "type", -1));
    const int id = static_cast<int>(RelationsNumber(r, "settingId", -1));
    if (std::find(std::begin(kRelationsSettingTypes), std::end(kRelationsSettingTypes), type) == std::end(kRelationsSettingTypes))
      return RelationsRefusal("bad_setting");
    if (id < 1 || id > 3 || p->level < 2 * id - 1) return RelationsRefusal("setting_locked");
    p->chosen[type] = id;
    return RelationsSuccess();
  });

  server.SetHandler("api/datingGoals/viewed", [&world](const ReceivedRequest& r) {
    const json body = r.Json();
    if (body.is_object() && body.contains("userIds") && body["userIds"].is_array()) {
      // Ids that are unknown, negative or sent as text are skipped, and the answer is a success
      // even when nothing was marked.
      for (const auto& id : body["userIds"])
        if (id.is_number_unsigned())
          if (RelationsWorld::Partner* p = world.Find(id.get<uint64_t>())) p->isNew = false;
    }
    return RelationsSuccess();
  });
}

// Edits the snapshot in place, touching only modules of type "dating_goals"; their other
// parameters stay as they are.
void PutRelationsIntoOptions(nlohmann::ordered_json& snapshot, uint64_t attentionEndTs) {
  for (auto& module : snapshot["modules"]) {
    if (module.value("type", std::string()) != "dating_goals") continue;
    nlohmann::ordered_json& p = module["parameters"];
    p["isAdvancedProgressEnabled"] = true;
    p["isPairSettingEnabled"] = true;
    p["isExtendedRewardsEnabled"] = true;
    p["isRewardAvailable"] = true;
    p["isRelationsDisabled"] = false;
    p["vorlesToUnlockAmount"] = 0;
    // The whole object is replaced, and its points are fixed numbers rather than those of a
    // RelationsWorld, so collecting rewards does not alter them here.
    p["attentionPointsInfo"] = {{"currentPoints", 7},
                                {"currentState", 1},
                                {"maxPoints", 12},
                                {"endTs", attentionEndTs},
                                {"progressStates", nlohmann::ordered_json::array({{{"id", 1}, {"description", "Your attention is in demand"}}})},
                                {"leaguesInfo", nlohmann::ordered_json::array({{{"leagueId", 1}, {"maxPoints", 12}}, {{"leagueId", 2}, {"maxPoints", 20}}})}};
  }
}

}  // namespace sandbox
