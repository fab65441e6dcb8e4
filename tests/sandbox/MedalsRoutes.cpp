/*
 * Builds a world of medals and badge slots and answers the medal routes from it. The handlers, the
 * tests and the options record share one MedalsWorld by reference: a route checks the session and
 * the whole request first, then changes the world, so a refused call leaves just a line in
 * refusals. Slot locks are worked out from vipLevel whenever Module is called, which lets a VIP
 * rise open slots without rewriting badgeSlots. The two control routes change the world and push
 * the news over the socket before they answer.
 */
#include "sandbox/MedalsRoutes.h"

#include <set>

#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

using nlohmann::json;

namespace {
// The version tells the ring from the ordinary medals, whatever its medalType: updateSlots turns
// it down by this value and also finds the worn ring by it.
constexpr int kRingVersion = 4;
constexpr int kCommonSlot = 0, kVip3Slot = 1, kVip4Slot = 2, kLeague16Slot = 3, kRingSlot = 4;

// Stage goals grow with the square of the stage: 50, 200 and 450 points. The points given should
// fit the stage, as 260 points do for stage 2 (200 reached, 450 not yet). An unearned medal has
// stage 0 but carries the name of stage 1, the one it is heading for.
json MedalRecord(int type, int version, uint32_t stage, const std::string& name, uint32_t points, int count = 0) {
  json stages = json::array();
  for (uint32_t s = 1; s <= 3; ++s)
    stages.push_back({{"stage", s}, {"pointsGoal", 50 * s * s}, {"stageName", name + " " + std::to_string(s)},
                      {"stageDescription", "Reach " + std::to_string(50 * s * s) + " points"}});
  return {{"version", version}, {"medalType", type}, {"currentStage", stage}, {"stageName", name + " " + std::to_string(stage ? stage : 1)},
          {"count", count}, {"currentPoints", points}, {"stages", stages}};
}

// The form in which a medal is worn on a profile, without points or stages. It copies the values,
// so a medal that rises later keeps its old stage among the equipped ones until the next slot
// change.
json Short(const json& medal) {
  return {{"version", medal["version"]}, {"medalType", medal["medalType"]}, {"currentStage", medal["currentStage"]},
          {"stageName", medal["stageName"]}, {"count", medal["count"]}};
}
}  // namespace

MedalsWorld MedalsWorld::Default() {
  MedalsWorld w;
  // Achievement medals (version 1), rating medals (version 2) and the wedding ring (version 4);
  // a name with markup shows as typed.
  w.medals = json::array({MedalRecord(1, 1, 2, "Gift giver", 260), MedalRecord(5, 1, 1, "Big <b>spender</b>", 70),
                          MedalRecord(7, 1, 3, "Regular", 900), MedalRecord(3, 1, 0, "Gift taker", 10),
                          MedalRecord(10, 2, 1, "League winner", 60, 2), MedalRecord(13, 2, 1, "Top giver", 55, 1),
                          MedalRecord(1001, kRingVersion, 1, "Wedding ring", 1)});
  w.badgeSlots = json::array({{{"imageId", kCommonSlot}, {"isLocked", false}}, {{"imageId", kVip3Slot}, {"isLocked", true}},
                         {{"imageId", kVip4Slot}, {"isLocked", true}}, {{"imageId", kLeague16Slot}, {"isLocked", false}},
                         {{"imageId", kRingSlot}, {"isLocked", false}}});
  // Index 6 is the ring, and it stands last as equipped requires. A change in the order of the
  // list above must be followed here.
  w.equipped = json::array({Short(w.medals[0]), Short(w.medals[6])});
  return w;
}

json MedalsWorld::AwardedRatingMedal() { return MedalRecord(13, 2, 2, "Top giver", 220, 2); }

json MedalsWorld::Module() const {
  // The locks are lifted on a copy, so badgeSlots keeps the locks it began with. Level 3 opens
  // imageId 1 and level 4 opens 1 and 2; no level locks a slot that is stored open.
  json slotsNow = badgeSlots;
  for (auto& slot : slotsNow) {
    const int type = slot.value("imageId", 0);
    if ((type == kVip3Slot && vipLevel >= 3) || (type == kVip4Slot && vipLevel >= 4)) slot["isLocked"] = false;
  }
  return {{"medals", medals}, {"badgeSlots", slotsNow}, {"isTutorialEnabled", isTutorialEnabled}};
}

size_t MedalsWorld::OpenOrdinarySlots() const {
  size_t open = 0;
  // The record needs a name of its own: the loop walks an array inside it, which must live until
  // the loop ends.
  const json module = Module();
  // In the default world slots 0 and 3 count, which gives 2; VIP level 3 makes it 3 and level 4
  // makes it 4. The ring's slot is left out although it is open.
  for (const auto& slot : module["badgeSlots"]) open += slot.value("imageId", 0) != kRingSlot && !slot.value("isLocked", false) ? 1 : 0;
  return open;
}

// The pointer leads into the medals array, so it holds only until that array is changed. Null
// means that the world has no such medal.
const json* MedalsWorld::Medal(int medalType) const {
  for (const auto& medal : medals)
    if (medal.value("medalType", -1) == medalType) return &medal;
  return nullptr;
}

// The handlers keep references to the server, the socket and the world, and the bare profile
// pointer, so all of them must outlive the last request.
void InstallMedalsRoutes(Sandbox& server, SessionSocket& socket, MedalsWorld& world, json* profile) {
  auto refuse = [&world](const std::string& why) {
    world.refusals.push_back(why);
    return Answer::Error(400, 400, "sandbox: " + why);
  };
  server.SetHandler("api/medals/updateSlots", [&server, &world, refuse, profile](const ReceivedRequest& r) {
    if (r.method != "POST" || !server.HasValidSession(r)) return refuse("no session");
    const json body = r.Json();
    if (!body.is_object() || !body.contains("medals") || !body["medals"].is_array()) return refuse("no medal list");
    std::vector<int> types;
    std::set<int> seen;
    for (const auto& entry : body["medals"]) {
      // Only JSON integers pass: "5" as text or 5.0 is refused before get<int> is reached.
      if (!entry.is_number_integer()) return refuse("not a medal type");
      const int type = entry.get<int>();
      const json* medal = world.Medal(type);
      if (!medal) return refuse("unknown medal " + std::to_string(type));
      if (medal->value("version", 0) == kRingVersion) return refuse("the ring has a slot of its own");
      if (medal->value("currentStage", 0u) == 0) return refuse("medal not earned yet");
      if (!seen.insert(type).second) return refuse("medal given twice");
      types.push_back(type);
    }
    // Checked after the loop, so an unknown or repeated medal is named as the reason even when the
    // list is also too long.
    if (types.size() > world.OpenOrdinarySlots()) return refuse("more medals than open slots");
    json equipped = json::array();
    // The order of the request becomes the slot order. An empty list is accepted and takes off
    // every ordinary medal.
    for (int type : types) equipped.push_back(Short(*world.Medal(type)));
    // The ring comes over from the old list and goes to the end, so this must run before
    // world.equipped is replaced.
    for (const auto& kept : world.equipped)
      if (kept.value("version", 0) == kRingVersion) equipped.push_back(kept);
    world.equipped = equipped;
    world.slotChanges.push_back(types);
    if (profile) (*profile)["achievementMedals"] = equipped;
    return Answer::Envelope({{"success", true}, {"medals", types}});
  });
  server.SetHandler("api/medals/tutorialComplete", [&server, &world, refuse](const ReceivedRequest& r) {
    if (r.method != "POST" || !server.HasValidSession(r)) return refuse("no session");
    ++world.tutorialCompletions;
    world.isTutorialEnabled = false;
    return Answer::Envelope({{"success", true}});
  });
  // The journeys' control route: the unearned medal is earned now, told by the server's push as a
  // new medal with its profile reload.
  server.SetHandler("sandbox/medals/earn", [&world, &socket](const ReceivedRequest&) {
    for (auto& medal : world.medals)
      if (medal.value("currentStage", 0u) == 0) {
        // 60 points fit stage 1, whose goal is 50. The stageName needs no change, as a stage 0
        // record already has the name of stage 1. The return below ends the search, so one call
        // earns one medal.
        medal["currentStage"] = 1;
        medal["currentPoints"] = 60;
        PushMedalUpdate(socket, medal, true, true);
        return Answer::Json({{"earned", medal["medalType"]}});
      }
    return Answer::Error(404, 404, "sandbox: every medal is earned");
  });
  // The journeys' control route: the player's VIP level rises to 3, which opens the "vip3" slot;
  // told by the VIP system's push, as the server tells a level reached.
  server.SetHandler("sandbox/medals/vip-rise", [&world, &socket](const ReceivedRequest&) {
    if (world.vipLevel >= 3) return Answer::Error(409, 409, "sandbox: the VIP level is 3 already");
    world.vipLevel = 3;
    // The push carries just the level, not the slots; the opened slot shows in the next Module
    // record.
    socket.Push("vipSystem.updateConfigShort",
                json{{"vipSystemShort", {{"currentLevel", world.vipLevel}, {"currentVipPoints", 300}, {"pointsCurrentLevelGoal", 600}}}}.dump());
    return Answer::Json({{"vipLevel", world.vipLevel}});
  });
}

void PushMedalUpdate(SessionSocket& socket, const json& medal, bool isNew, bool isNeedUpdateProfile) {
  // A null medal leaves the "medal" key out altogether, so the push can carry the two flags alone.
  json data = {{"isNew", isNew}, {"isNeedUpdateProfile", isNeedUpdateProfile}};
  if (!medal.is_null()) data["medal"] = medal;
  socket.Push("medals.updateMedal", data.dump());
}

}  // namespace sandbox
