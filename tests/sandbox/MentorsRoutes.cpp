/*
 * Plays a mentor's account over HTTP, with all counts and payments kept in one MentorsWorld that
 * the handlers share by reference. The client pages through the wards by naming those it already
 * holds, so the server keeps no page position. A paid ward goes into rewarded, which both stops a
 * second payment and drops the ward from later pages. The reward route wraps the handler that was
 * there before it, so a Messenger on the same server has to be built before InstallMentorsRoutes
 * is called.
 */
#include "sandbox/MentorsRoutes.h"

#include <algorithm>

#include "sandbox/Sandbox.h"

namespace sandbox {

using nlohmann::json;

MentorsWorld MentorsWorld::Default() {
  MentorsWorld w;
  // Ids run from 8001 to 8015, and the remainders spread the cases. Wards 0, 4, 8 and 12 are new,
  // wards 1, 6 and 11 have been away, and every third from the first (8001, 8004, 8007, 8010,
  // 8013) has 20 coins to collect.
  for (int i = 0; i < 15; ++i) {
    const uint64_t id = 8001 + static_cast<uint64_t>(i);
    json tags = json::array({{{"type", 30}, {"text", "2 000 points to <i>Gold</i>"}}});
    if (i % 4 == 0) tags.push_back({{"type", 10}, {"text", "New"}});
    if (i % 5 == 1) tags.push_back({{"type", 20}, {"text", "Away 3 days"}});
    w.wards.push_back({{"isNew", i % 4 == 0},
                       {"profile", {{"userId", id}, {"firstName", i == 2 ? "<b>Bold</b> Ward" : "Ward " + std::to_string(i + 1)}}},
                       {"description", "Played " + std::to_string(i + 1) + " days"},
                       {"wardTags", tags},
                       {"completedConditions", i % 4},
                       {"leagueLevel", 1 + i % 6},
                       {"rewardAmount", i % 3 == 0 ? 20 : 0}});
  }
  return w;
}

void InstallMentorsRoutes(Sandbox& server, MentorsWorld& world) {
  auto refuse = [](const std::string& why) { return Answer::Error(400, 400, "sandbox: " + why); };
  // Reads a list of ids leniently: a missing or wrong field gives an empty list, and entries that
  // are not unsigned numbers, such as -1 or "8001", are skipped.
  auto ids = [](const json& body, const char* name) {
    std::vector<uint64_t> list;
    if (body.is_object() && body.contains(name) && body[name].is_array())
      for (const auto& id : body[name])
        if (id.is_number_unsigned()) list.push_back(id.get<uint64_t>());
    return list;
  };
  server.SetHandler("api/mentor/getStatistics", [&server, &world, refuse, ids](const ReceivedRequest& r) {
    if (r.method != "POST" || !server.HasValidSession(r)) return refuse("no session");
    const auto held = ids(r.Json(), "userIds");
    json page = json::array();
    for (const auto& ward : world.wards) {
      const uint64_t id = ward["profile"]["userId"].get<uint64_t>();
      // With 5 to a page, an empty userIds gets 8001 to 8005, and sending those five back gets
      // 8006 to 8010. Once all 15 are held the list comes back empty, which ends the paging.
      if (world.rewarded.count(id) || std::find(held.begin(), held.end(), id) != held.end()) continue;
      if (static_cast<int>(page.size()) >= world.pageSize) break;
      page.push_back(ward);
    }
    return Answer::Envelope({{"success", true}, {"activeWardsCount", world.activeWards}, {"totalWardsCount", world.totalWards},
                             {"countOfCoinsReceived", world.coinsReceived}, {"wardList", page}});
  });
  server.SetHandler("api/mentor/getStats", [&server, &world, refuse](const ReceivedRequest& r) {
    if (r.method != "POST" || !server.HasValidSession(r)) return refuse("no session");
    return Answer::Envelope(world.summary);
  });
  server.SetHandler("api/mentor/seeNewWards", [&server, &world, refuse, ids](const ReceivedRequest& r) {
    if (r.method != "POST" || !server.HasValidSession(r)) return refuse("no session");
    // The batch is recorded even when empty. The isNew flags of the wards stay as they are.
    world.seenBatches.push_back(ids(r.Json(), "userIds"));
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/mentor/confirmation", [&server, &world, refuse](const ReceivedRequest& r) {
    if (r.method != "POST" || !server.HasValidSession(r)) return refuse("no session");
    const json body = r.Json();
    std::vector<std::string> languages;
    if (body.is_object() && body.contains("languageSelect") && body["languageSelect"].is_array())
      for (const auto& l : body["languageSelect"])
        if (l.is_string()) languages.push_back(l.get<std::string>());
    // Confirming takes at least one language; a call without "confirm" may have none and is
    // recorded as an empty list. The failed case is not recorded.
    if (body.value("confirm", false) && languages.empty()) return Answer::Envelope({{"result", false}});
    world.confirmations.push_back(languages);
    return Answer::Envelope({{"result", true}});
  });
  // Fetched before SetHandler puts the new handler in its place; afterwards the old one could no
  // longer be reached.
  Handler earlier = server.HandlerFor("api/mentor/acceptReward");
  server.SetHandler("api/mentor/acceptReward", [&server, &world, refuse, earlier](const ReceivedRequest& r) {
    if (r.method != "POST" || !server.HasValidSession(r)) return refuse("no session");
    const json body = r.Json();
    // A body without wardId counts as ward 0 and so asks for the mentor's own amount.
    const uint64_t id = body.is_object() ? body.value("wardId", uint64_t{0}) : 0;
    // Ward 0: the free mentor's whole amount, once.
    if (id == 0) {
      const int coins = world.summary.value("rewardCoinsAmount", 0);
      if (coins < 1) return Answer::Envelope({{"result", false}});
      // Emptied as it is paid: the default 150 coins bring coinsReceived from 300 to 450, and a
      // second call finds 0 and answers false.
      world.summary["rewardCoinsAmount"] = 0;
      world.coinsReceived += coins;
      // The coins go on the balance, which the answer's status carries.
      Answer::SetStatusMoney(Answer::StatusMoney() + coins);
      return Answer::Envelope({{"result", true}});
    }
    auto it = std::find_if(world.wards.begin(), world.wards.end(), [&](const json& w) { return w["profile"]["userId"] == id; });
    // A ward this world does not know may belong to the earlier handler, which gets the request
    // unchanged and checks it by its own rules.
    if (it == world.wards.end() && earlier) return earlier(r);
    // The end test must come first, as the others read the ward. Ward 8002 has no reward and gets
    // false; 8001 gets true once and false after that.
    if (it == world.wards.end() || world.rewarded.count(id) || (*it).value("rewardAmount", 0) < 1)
      return Answer::Envelope({{"result", false}});
    world.rewarded.insert(id);
    world.coinsReceived += (*it).value("rewardAmount", 0);
    return Answer::Envelope({{"result", true}});
  });
}

}  // namespace sandbox
