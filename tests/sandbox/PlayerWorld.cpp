/*
 * Holds a player's sample data, answers the profile, inventory, contest, league, clan, task,
 * contact and black list requests from it, and builds the pushes that go with them. Most routes go
 * through one wrapper that first looks in `failing`, then runs the route's body and wraps its
 * result in an envelope. Prizes are paid onto the status balance held by `Answer` and struck from
 * the world, so they are paid once. The push builders return an event name with its JSON text and
 * change no world; `Send` hands such a pair to the socket.
 */
#include "sandbox/PlayerWorld.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "sandbox/SessionSocket.h"

namespace sandbox {

using nlohmann::json;

// Apart from the contest's end, which follows the device's clock, the data is the same on every
// call for a given user id, so tests can rely on the literal values.
PlayerWorld PlayerWorld::Generate(uint64_t userId) {
  PlayerWorld w;
  w.userId = userId;
  w.profile = {{"userId", userId},
               {"firstName", "Mira"},
               {"age", 27},
               {"sex", 0},
               // Relative: the routes put the sandbox's own content server in front.
               {"photo", {{"100", "content/image/photo_p100.png"}, {"orig", "content/image/photo_p.png"}}},
               {"active_goods", json::array({{{"id", "7"}, {"type", "frames"}, {"level", 2}}})},
               {"clan_id", 0},
               {"points", 120},
               // The pets variant the player has, the one the pets module runs.
               {"petsType", 2},
               {"tourPoints", 40},
               {"contest_points", 15},
               {"vorlesCount", 3},
               {"giftsCount", 2},
               {"gifts", json::array({{{"giftId", 11}, {"senderId", 9}, {"receiverId", userId}, {"created", 100}}})},
               {"giftPacks", json::array({{{"giftId", 11}, {"count", 2}}})},
               {"products", {{"4", 3}, {"21", 1}}},
               // The retro store's currency, as much as the store's own world holds.
               {"crystalCount", 500},
               {"black_list", json::array({77})}};
  // The frame is the one the profile lists under "active_goods", with the same id and level. The
  // hat has the id of the one in the contest's first prize.
  w.bags = json::array({{{"type", 0}, {"states", json::array({{{"id", "7"}, {"type", "frames"}, {"level", 2}}})}},
                        {{"type", 1}, {"states", json::array({{{"id", "31"}, {"type", "hats"}}})}}});
  w.effects = {{"room_enter_effect", json::array({{{"effectId", 5}, {"countUsages", 3}, {"endTime", 0}}})}};
  // Two leaders above the limit with their prizes, the player below it and a hostile name; the
  // contest ends in five days on the device's clock, as its countdown reads it.
  const json contestPrizes = json::array(
      {{{"place", 1}, {"products", json::array({{{"productId", 1}, {"count", 500}}})},
        {"hats", json::array({{{"id", "31"}, {"duration", 86400}}})}},
       {{"place", 2}, {"products", json::array({{{"productId", 1}, {"count", 300}}})}}});
  const uint64_t contestEnd = static_cast<uint64_t>(std::time(nullptr)) + 5 * 86400;
  // Two lists are named "rewards": the one inside "contest" is the table of prizes by place, the
  // outer one holds finished contests' prizes waiting to be accepted. The outer starts empty and
  // is filled by `EndContest`.
  w.contest = {{"contest", {{"id", "c1"}, {"name", "Spring"}, {"limit", 100}, {"finish_time", contestEnd},
                            {"rewards", contestPrizes}}},
               {"users", json::array({{{"user", {{"userId", 601}, {"firstName", "Lia"}, {"contest_points", 500}}}, {"place", 1}},
                                      {{"user", {{"userId", 602}, {"firstName", "<b>Bold</b>"}, {"contest_points", 300}}}, {"place", 2}},
                                      {{"user", {{"userId", userId}, {"firstName", "Mira"}, {"contest_points", 60}}}, {"place", 3}}})},
               {"rewards", json::array()}};
  w.league = {{"leagueId", 3}, {"expire", 3600}, {"lastPlace", 4}, {"status", 1}, {"rewards", json::array()}};
  w.clanLeague = {{"league_id", 2}, {"time_left", 600}, {"status", 1}, {"score", 12.5}, {"group", json::array()}};
  w.tasks = json::array({{{"taskId", 1}, {"title", "First"}, {"isCanCancel", true}}});
  w.contacts = json::array({{{"userId", 501}, {"firstName", "Ada"}}, {{"userId", 502}, {"firstName", "Bo"}}});
  w.onlineContacts = json::array({{{"userId", 501}, {"firstName", "Ada"}, {"online", true}}});
  w.interactions = json::array({{{"userId", 503}, {"firstName", "Cy"}}});
  w.albums = {{"actions", json::array({{{"action_id", 1}, {"count", 2}, {"description", "Play"}}})},
              {"collections", json::array()},
              {"offer_pack", "stickers.pack"}};
  // The same id as in the profile's "black_list", so both start out equal.
  w.blackList = {77};
  return w;
}

// Only adds a waiting prize of 300 coins; the contest's end time and ranking stay as they were.
// Called twice, it leaves two entries with the same code, and "accept_prize" pays them one request
// at a time.
void PlayerWorld::EndContest() {
  const json prize = {{"contest_id", "c1"}, {"contest_code", "c1-finished"},
                      {"rewards", {{"place", 2}, {"products", json::array({{{"productId", 1}, {"count", 300}}})}}}};
  json& rewards = contest["rewards"];
  // Also restores the list when a test has replaced the contest by a record without one.
  if (!rewards.is_array()) rewards = json::array();
  rewards.push_back(prize);
}

// The handlers keep references to `world`, and the profile's also to `server`, so both must live
// as long as requests may come in. Each request reads the world anew, so a test can change it
// between two requests.
void InstallPlayerRoutes(Sandbox& server, PlayerWorld& world) {
  // Registers a body that only has to return the payload. The handler owns its copy of path and
  // body, since this lambda and its arguments are gone once the installation returns.
  auto route = [&server, &world](const std::string& path, std::function<json(const ReceivedRequest&)> body) {
    server.SetHandler(path, [&world, path, body = std::move(body)](const ReceivedRequest& r) {
      // Looked up on each request, so adding or removing a path takes effect at once. It returns
      // before the body runs: a failing request pays no prize and changes nothing.
      if (std::find(world.failing.begin(), world.failing.end(), path) != world.failing.end())
        return Answer::Error(500, 500, "Failing on request: " + path);
      // The answer first: the status read after it carries what the answer changed (a prize's coins).
      const json response = body(r);
      return Answer::Envelope(response);
    });
  };
  route("api/me/get", [&world, &server](const ReceivedRequest&) {
    // Works on a copy, so the world keeps its relative photo paths and the server's base address
    // is put in front for each answer. Values that don't begin with "content/" pass through
    // unchanged.
    json profile = world.profile;
    if (profile.contains("photo") && profile["photo"].is_object())
      for (auto& [size, url] : profile["photo"].items())
        if (url.is_string() && url.get_ref<const std::string&>().rfind("content/", 0) == 0)
          url = server.baseUrl() + url.get<std::string>();
    return profile;
  });
  route("api/inventory/bags", [&world](const ReceivedRequest&) { return json{{"result", world.bags}}; });
  route("api/inventory/effects", [&world](const ReceivedRequest&) { return json{{"result", world.effects}}; });
  route("api/contest/get_state", [&world](const ReceivedRequest&) { return world.contest; });
  route("api/league/getInfo", [&world](const ReceivedRequest&) { return json{{"leagueData", world.league}}; });
  // A fixed answer that leaves the balance alone; the total of 50 matches the one product listed.
  route("api/league/getRewards", [](const ReceivedRequest&) {
    return json{{"result", {{"rewards", {{"defaultGroup", {{"products", json::array({{{"productId", 1}, {"count", 50}}})}}}}},
                            {"reward_total_coins", 50}}}};
  });
  route("api/clan/get_league", [&world](const ReceivedRequest&) { return json{{"data", world.clanLeague}}; });
  route("api/clan/get_prizes", [&world](const ReceivedRequest& r) {
    const json body = r.Json();
    // A request without a league id looks for league 0.
    const uint32_t league = body.value("league_id", 0u);
    auto it = std::find_if(world.clanLeaguePrizes.begin(), world.clanLeaguePrizes.end(),
                           [&](const auto& prize) { return prize.first == league; });
    // The prize's coins are the player's now: the answer's status carries them.
    if (it != world.clanLeaguePrizes.end()) {
      Answer::SetStatusMoney(Answer::StatusMoney() + it->second);
      // Erased after its coins were read, since erasing invalidates `it`. Asking again for the
      // same league still answers success but pays nothing.
      world.clanLeaguePrizes.erase(it);
    }
    return json{{"success", true}};
  });
  // A finished contest's reward, paid once: its coins go into the balance, and a code the server
  // holds no reward for is refused.
  server.SetHandler("api/contest/accept_prize", [&world](const ReceivedRequest& r) {
    const std::string path = "api/contest/accept_prize";
    if (std::find(world.failing.begin(), world.failing.end(), path) != world.failing.end())
      return Answer::Error(500, 500, "Failing on request: " + path);
    // The request's "id" carries the "contest_code", such as "c1-finished", not the contest's own
    // id "c1".
    const std::string code = r.Json().value("id", std::string());
    json& rewards = world.contest["rewards"];
    // The array test stops the loop when the record holds no list, and the request then ends as an
    // unknown prize.
    for (auto it = rewards.begin(); rewards.is_array() && it != rewards.end(); ++it) {
      if (it->value("contest_code", std::string()) != code) continue;
      // Sums the products with id 1 only, so "c1-finished" adds 300. Other products are dropped
      // along with the reward.
      long long coins = 0;
      for (const json& product : (*it)["rewards"].value("products", json::array()))
        if (product.value("productId", 0) == 1) coins += product.value("count", 0LL);
      Answer::SetStatusMoney(Answer::StatusMoney() + coins);
      // Comes after the coins are read from the entry and before the return, as `it` is invalid
      // from here on.
      rewards.erase(it);
      return Answer::Envelope(json{{"success", true}});
    }
    return Answer::Error(400, 400, "No prize for this contest");
  });
  // Serves finishing and skipping alike; `take` tells whether the task's prizes are paid before it
  // is removed.
  auto taskAnswer = [&world](const ReceivedRequest& r, bool take) {
    // Without `ownTasks` the list is answered as it stands, whatever task the request names.
    if (world.ownTasks) {
      const json body = r.Json();
      uint32_t id = body.is_object() ? body.value("taskId", 0u) : 0u;
      // An id in the query wins over one in the body. Text that is no number reads as 0.
      if (auto query = r.Query("taskId")) id = static_cast<uint32_t>(std::strtoul(query->c_str(), nullptr, 10));
      for (auto it = world.tasks.begin(); it != world.tasks.end(); ++it) {
        if (it->value("taskId", 0u) != id) continue;
        // Only prizes of type 1 are paid, as coins. The generated task has no "prizes", so
        // finishing it removes it and pays nothing.
        if (take)
          for (const json& prize : it->value("prizes", json::array()))
            if (prize.value("type", 0) == 1) Answer::SetStatusMoney(Answer::StatusMoney() + prize.value("count", 0LL));
        // The loop must end after this, as erasing invalidates `it`. An id that is not in the list
        // removes nothing and gets the same kind of answer.
        world.tasks.erase(it);
        break;
      }
    }
    return json{{"newTasks", world.tasks}, {"has_tasks", world.tasks.empty() ? 0 : 1}, {"available_daily_tasks", 2}};
  };
  route("api/tasks/finish", [taskAnswer](const ReceivedRequest& r) { return taskAnswer(r, true); });
  route("api/tasks/skip_task", [taskAnswer](const ReceivedRequest& r) { return taskAnswer(r, false); });
  route("api/contacts/get_all", [&world](const ReceivedRequest&) { return json{{"result", world.contacts}}; });
  route("api/contacts/get_online", [&world](const ReceivedRequest&) { return json{{"result", world.onlineContacts}}; });
  route("api/contacts/get_top_interactions",
        [&world](const ReceivedRequest&) { return json{{"result", world.interactions}}; });
  route("api/sticker/get", [&world](const ReceivedRequest&) { return world.albums; });
  // Adds the id without looking for an earlier one, so the list may hold it twice. A request
  // without "user_id" changes nothing and is still answered with true.
  route("api/blackList/add", [&world](const ReceivedRequest& r) {
    const json body = r.Json();
    if (body.is_object() && body.contains("user_id")) world.blackList.push_back(body["user_id"].get<uint64_t>());
    return json{{"result", true}};
  });
  route("api/blackList/remove", [&world](const ReceivedRequest& r) {
    const json body = r.Json();
    // Removes every entry equal to the id, so one request undoes repeated adds.
    if (body.is_object() && body.contains("user_id")) std::erase(world.blackList, body["user_id"].get<uint64_t>());
    return json{{"result", true}};
  });
  // Requests the client sends without reading the answer.
  for (const char* path : {"api/contacts/add_user", "api/contacts/delete_user", "api/inventory_effects/activate",
                           "api/inventory_frames/activate", "api/inventory_hats/activate", "api/inventory_icons/activate",
                           "api/inventory_hats/deactivate", "api/inventory_icons/deactivate", "api/uniqueBottle/apply",
                           "api/uniqueBottle/reset", "api/profile/applyBackground", "api/profile/resetbackground",
                           "api/inventory_action/activateItem", "api/inventory_action/deactivateItem"})
    route(path, [](const ReceivedRequest&) { return json{{"success", true}}; });
}

namespace PlayerPushes {

// One receiver with two gifts: the first brings a frame with it, the second has no "goods" field,
// so a client's handling of both forms is exercised by one push.
Push GiftsReceived(const PlayerWorld& w, uint64_t receiverId, const std::string& goodId) {
  json gifts = json::array({{{"giftId", 11}, {"count", 1}, {"goods", {{"id", goodId}, {"type", "frames"}}}},
                            {{"giftId", 12}, {"count", 1}}});
  return {"room.newMultipleGifts",
          json{{"senderId", 9}, {"receivers", json::array({{{"receiverId", receiverId}, {"gifts", gifts}}})}}.dump()};
  (void)w;
}
// Names the item by id and type, while the deactivation below carries the type alone.
Push InventoryActivated(uint64_t userId, const std::string& goodId, const std::string& type) {
  return {"inventory.activated", json{{"user_id", userId}, {"goods", {{"id", goodId}, {"type", type}}}}.dump()};
}
Push InventoryDeactivated(uint64_t userId, const std::string& type) {
  return {"inventory.deactivated", json{{"user_id", userId}, {"type", type}}.dump()};
}
// `finished` is sent as given, not worked out from the counts, so a task can be reported finished
// at 2 of 5. The push always has one subtask.
Push TaskProgress(uint32_t taskId, bool finished, uint32_t count, uint32_t total) {
  return {"tasks.progress",
          json{{"taskId", taskId}, {"isFinished", finished}, {"subtasks", json::array({{{"count", count}, {"total", total}}})}}
              .dump()};
}
Push ContestPoints(uint64_t userId, uint64_t points) {
  return {"contest.points", json{{"contest_points", points}, {"userId", userId}}.dump()};
}
// The room is always 1, whatever room the test has open.
Push RoomUpdateLeaguePoints(uint64_t userId, uint64_t points, uint64_t tourPoints) {
  return {"room.league_points", json{{"userId", userId}, {"points", points}, {"tour_points", tourPoints}, {"roomId", 1}}.dump()};
}
// The same body as `LeagueUpdate` below; only the event name tells a reward from a plain update.
Push LeagueReward(uint32_t leagueId, int status) {
  return {"league.reward", json{{"league_data", {{"leagueId", leagueId}, {"status", status}, {"expire", 100}}}}.dump()};
}
Push LeagueUpdate(uint32_t leagueId, int status) {
  return {"league.updateData", json{{"league_data", {{"leagueId", leagueId}, {"status", status}, {"expire", 100}}}}.dump()};
}
// One push with three kinds of prize: coins, a frame and gifts. The coin product is keyed by
// "type" here, where the contest's prizes use "productId".
Push PrizesReceived(uint64_t coins, const std::string& frameId, uint32_t giftId, uint32_t giftCount) {
  return {"prizes.received", json{{"products", json::array({{{"type", 1}, {"count", coins}}})},
                                  {"goods", json::array({{{"id", frameId}, {"type", "frames"}}})},
                                  {"gifts", json::array({{{"giftId", giftId}, {"count", giftCount}}})}}
                                 .dump()};
}
Push InventoryReceived(const std::string& id, const std::string& type) {
  return {"inventory.received", json{{"item", {{"id", id}, {"type", type}}}}.dump()};
}
// An empty list is sent as an empty array, not left out.
Push AdPointsUpdate(const std::vector<std::string>& points) {
  return {"ad_points.update", json{{"ad_points_available", points}}.dump()};
}
// The float is widened to a double before it is written: 12.5 stays 12.5, but 0.1 comes out with
// extra digits. Tests comparing text should use values a float holds exactly.
Push ClanPointsUpdated(float points) { return {"clan_points", json{{"points", points}}.dump()}; }
Push ActivateImageUpload(uint64_t interlocutorId) {
  return {"messenger.activateImageUpload", json{{"interlocutorId", interlocutorId}}.dump()};
}
Push ActivateVoiceMessaging(uint64_t interlocutorId, float maxDuration) {
  return {"messenger.activateVoiceMessaging", json{{"interlocutorId", interlocutorId}, {"maxDuration", maxDuration}}.dump()};
}
// Only the count of product 78 varies; product 1 is sent with a count of 5 each time. The
// profile's "crystalCount" is not touched.
Push ProductsUpdate(uint64_t crystals) {
  return {"products.update", json{{"products", json::array({{{"id", 1}, {"count", 5}}, {{"id", 78}, {"count", crystals}}})}}.dump()};
}
// Only announces the prize. For "api/clan/get_prizes" to pay it, the test must also put the league
// and its coins into `clanLeaguePrizes`.
Push ClanLeagueReward(uint32_t leagueId, uint64_t coins) {
  return {"clanLeague.reward",
          json{{"clan_league_rewards",
                {{"level", {{"place", 1}, {"leagueId", leagueId}, {"leagueLevel", 1}}},
                 {"prizes", {{"products", json::array({{{"productId", 1}, {"count", coins}}})}}}}}}
              .dump()};
}
// Sends the new name without storing it, so "api/me/get" keeps answering the name in the world's
// profile.
Push ProfileUpdated(uint64_t userId, const std::string& firstName) {
  return {"user.updateShortProfile", json{{"profile", {{"userId", userId}, {"firstName", firstName}}}}.dump()};
}
Push ProfileCompletionUpdate(int percentage) {
  return {"profile.completionUpdate", json{{"newState", {{"percentage", percentage}, {"title", "Almost"}}}}.dump()};
}
void Send(SessionSocket& socket, const Push& push) { socket.Push(push.first, push.second); }

}  // namespace PlayerPushes

}  // namespace sandbox
