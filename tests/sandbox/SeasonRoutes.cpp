/*
 * Plays the server side of a season: daily tasks, the levelled pass, the win streak and three
 * point tracks, over one SeasonWorld that the routes share. Generate builds that world from the
 * modules' parameters, and InstallSeasonRoutes then hangs the handlers on the sandbox. Player
 * actions raise counters and open rewards, with the pass and task changes pushed over the session
 * socket; the collecting routes check a reward's state, mark it taken and pay its coins through
 * Credit. Pass, track and streak state lives inside the JSON the client is given, so a change to
 * the world shows in the next module or route answer. The handlers keep the world alive through
 * their shared_ptr, but several hold the socket by reference, so it must outlive them.
 */
#include "sandbox/SeasonRoutes.h"

#include <algorithm>
#include <optional>

#include "sandbox/OptionsWorld.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

using Json = nlohmann::json;

namespace {

constexpr uint64_t kServerTime = 1'700'000'000;

// The doubled braces matter: the inner pair makes one product object and the pair around it the
// list, so without one of them "products" would be an object instead of a list.
Json SeasonCoins(int count) { return {{"products", {{{"id", 1}, {"count", count}}}}}; }

Json SeasonTask(uint32_t id, int type, int total, const std::string& title, const std::string& target, int coins, bool enabled = true) {
  return {{"id", id}, {"enabled", enabled}, {"reward_collected", false}, {"total_stages", total}, {"completed_stages", 0},
          {"type", type}, {"title", title}, {"description", title}, {"target_ui", target}, {"prize", SeasonCoins(coins)},
          {"options", {{"button_text", "Go"}, {"gifts_id", Json::array()}}}};
}

// Counts product 1 only, so a prize made of another product, such as the pass's product 3 or the
// rush's product 78, gives 0: the reward is still marked as taken, but the balance does not move.
int CoinsOf(const Json& prizes) { return static_cast<int>(Answer::PrizeCoins(prizes)); }

// The coins are the player's before the answer is made, so the answer's status carries the
// balance after the credit, as every paying route's does (unless the world plays a server whose
// status is taken before the credit).
Answer Credit(const SeasonWorld& world, const Json& response, int coins) {
  // The envelope reads the balance when it is built, so the order of the two steps decides what
  // the client sees. With 1000 coins and a prize of 40, this branch answers 1000 and the other
  // 1040; the stored balance is 1040 after both.
  if (world.statusBeforeCredit) {
    Answer answer = Answer::Envelope(response);
    if (coins > 0) Answer::SetStatusMoney(Answer::StatusMoney() + coins);
    return answer;
  }
  if (coins > 0) Answer::SetStatusMoney(Answer::StatusMoney() + coins);
  return Answer::Envelope(response);
}

// Counts the refusal in the world and answers HTTP 400 with the same number as the error code. The
// collecting routes return it before they mark or pay anything, so a refused request can be sent
// again without a half-done change.
Answer SeasonRefuse(SeasonWorld& world, const std::string& why) {
  ++world.refusals;
  return Answer::Error(400, 400, why);
}

// Returns a pointer into the world's own list, so writes through it change the level itself;
// appending to the list may invalidate it. A request without a level id arrives as -1 and finds
// nothing, since the generated ids start at 0.
Json* FindLevel(SeasonWorld& world, int levelId) {
  for (auto& level : world.levels)
    if (level.value("levelId", -1) == levelId) return &level;
  return nullptr;
}

// Gives the live object inside the vorl_pass module's parameters, not a copy: whatever is written
// here is what ModuleOf hands out next. Its callers read it with value(), which throws unless it
// is an object.
Json& Season(SeasonWorld& world) { return world.vorlPass["seasonInfo"]; }

// Rewards of reached levels open; the premium ones only for a premium player.
void OpenReachedRewards(SeasonWorld& world) {
  const Json& season = Season(world);
  const int reached = season.value("levelId", 0);
  const bool premium = season.value("premium", false);
  for (auto& level : world.levels) {
    // The level the player stands on counts as reached, so its rewards open too.
    if (level.value("levelId", 0) > reached) continue;
    // Only status 0 (closed) becomes 1 (waiting); 2 (collected) stays. That makes the function
    // repeatable after any change of level or premium without handing out a reward twice.
    if (level["freeReward"].value("status", 0) == 0) level["freeReward"]["status"] = 1;
    if (premium && level["premiumReward"].value("status", 0) == 0) level["premiumReward"]["status"] = 1;
  }
}

// Reads the season as it stands, so callers must write the new level and score before calling it.
void PushPoints(SeasonWorld& world, SessionSocket& socket) {
  const Json& season = Season(world);
  socket.Push("vorl_pass.points", Json{{"seasonId", season.value("seasonId", 0)}, {"levelId", season.value("levelId", 0)},
                                       {"score", season.value("currentScore", 0)}}
                                      .dump());
}

// Moves every open, unfinished task counted by `kind` one stage on, whatever its list, and pushes
// each one's new count. It pays nothing: the reward waits for accept_reward.
void Progress(SeasonWorld& world, SessionSocket& socket, const std::string& kind) {
  for (auto& task : world.dailyQuests["tasks_data"]) {
    const uint32_t id = task.value("id", 0u);
    auto it = world.taskCounts.find(id);
    // A task without an entry in taskCounts never moves, nor does one that is not enabled, so
    // later tasks of the event chain gain nothing before their turn.
    if (it == world.taskCounts.end() || it->second != kind || !task.value("enabled", false)) continue;
    const int total = task.value("total_stages", 0);
    const int done = task.value("completed_stages", 0);
    // A finished task is passed over, which keeps completed_stages from exceeding total_stages and
    // sends no push for an action that changed nothing.
    if (done >= total) continue;
    task["completed_stages"] = done + 1;
    socket.Push("dailytasks.progress", Json{{"id", id}, {"completed_stages", done + 1}, {"type", task.value("type", 1)}}.dump());
  }
}

// The fallback serves only an absent key; a key sent with an empty value gives the empty string.
std::string QueryOr(const ReceivedRequest& request, const std::string& key, const std::string& fallback = {}) {
  auto value = request.Query(key);
  return value ? *value : fallback;
}

// Text that is not a number or does not fit an int throws in stoi and gives the fallback. Leading
// digits are enough for stoi, so "3x" reads as 3.
int IntQuery(const ReceivedRequest& request, const std::string& key, int fallback) {
  try {
    return std::stoi(QueryOr(request, key, std::to_string(fallback)));
  } catch (...) {
    return fallback;
  }
}

void InstallDailyTasks(Sandbox& server, SessionSocket& socket, std::shared_ptr<SeasonWorld> world) {
  // The checks run from the task's existence to its state, and the first that fails decides the
  // message. A body that is not an object reads as id 0 and type 0.
  server.SetHandler("api/dailytasks/accept_reward", [world](const ReceivedRequest& request) {
    const Json body = request.Json();
    const uint32_t id = body.is_object() ? body.value("id", 0u) : 0u;
    const int type = body.is_object() ? body.value("type", 0) : 0;
    auto& tasks = world->dailyQuests["tasks_data"];
    auto it = std::find_if(tasks.begin(), tasks.end(), [&](const Json& t) { return t.value("id", 0u) == id; });
    // The id alone is not enough: the client must also name the list the task belongs to.
    if (it == tasks.end() || it->value("type", 0) != type) return SeasonRefuse(*world, "No such task");
    Json& task = *it;
    if (!task.value("enabled", false)) return SeasonRefuse(*world, "The task is not open");
    if (task.value("completed_stages", 0) < task.value("total_stages", 0)) return SeasonRefuse(*world, "The task is not done");
    if (task.value("reward_collected", false)) return SeasonRefuse(*world, "The reward was collected");
    // Must be set before the chain looks for its next task. The finished one is disabled below,
    // and without this mark it could be found again and reopened.
    task["reward_collected"] = true;
    ++world->rewardsCredited;
    Json answer = {{"success", true}, {"nextQuestId", 0}, {"title", ""}, {"description", ""}};
    if (type == 2) {
      // The event chain goes on with its next task.
      task["enabled"] = false;
      // Opens the first type 2 task in list order that is neither open nor collected. When none is
      // left, the answer keeps nextQuestId 0 and empty texts.
      for (auto& next : tasks)
        if (next.value("type", 0) == 2 && !next.value("enabled", false) && !next.value("reward_collected", false)) {
          next["enabled"] = true;
          answer["nextQuestId"] = next.value("id", 0u);
          answer["title"] = next.value("title", "");
          answer["description"] = next.value("description", "");
          break;
        }
    }
    return Credit(*world, answer, CoinsOf(task["prize"]));
  });
  server.SetHandler("api/dailytasks/accept_super_reward", [world](const ReceivedRequest& request) {
    const Json body = request.Json();
    const int type = body.is_object() ? body.value("type", 0) : 0;
    if (type != 1 && type != 2) return SeasonRefuse(*world, "No such list");
    Json& quests = world->dailyQuests;
    // Looks at collected rewards, not finished stages, and counts tasks that are not yet open. The
    // event's super prize therefore waits until its whole chain has been taken.
    for (const auto& task : quests["tasks_data"])
      if (task.value("type", 0) == type && !task.value("reward_collected", false)) return SeasonRefuse(*world, "Tasks are left");
    // Each list has a flag of its own, so the day's and the event's super prizes can each be taken
    // once.
    const char* flag = type == 1 ? "reward_collected" : "reward_event_collected";
    if (quests.value(flag, false)) return SeasonRefuse(*world, "The super prize was collected");
    quests[flag] = true;
    ++world->rewardsCredited;
    return Credit(*world, {{"success", true}}, CoinsOf(quests[type == 1 ? "super_prize" : "event_super_prize"]));
  });
  // A journey's stand-in for a gift sent in a room: the day's gift task moves on.
  server.SetHandler("sandbox/dailytasks/gift-sent", [world, &socket](const ReceivedRequest&) {
    Progress(*world, socket, "gift");
    return Answer::Envelope({{"result", true}});
  });
  // A journey's stand-in for a whole day played: every open task of the day's list is done, each
  // told by its progress push, so only the rewards and then the super prize are left to take.
  server.SetHandler("sandbox/dailytasks/all-done", [world, &socket](const ReceivedRequest&) {
    // Each task jumps straight to its total with a single push, rather than one per stage. `done`
    // counts the tasks moved, so a second call answers 0.
    int done = 0;
    for (auto& task : world->dailyQuests["tasks_data"]) {
      if (task.value("type", 0) != 1 || !task.value("enabled", false) || task.value("reward_collected", false)) continue;
      const int total = task.value("total_stages", 0);
      if (task.value("completed_stages", 0) >= total) continue;
      task["completed_stages"] = total;
      socket.Push("dailytasks.progress", Json{{"id", task.value("id", 0u)}, {"completed_stages", total}, {"type", 1}}.dump());
      ++done;
    }
    return Answer::Envelope({{"result", true}, {"done", done}});
  });
  server.SetHandler("api/dailytasks/trigger", [world, &socket](const ReceivedRequest& request) {
    const Json body = request.Json();
    const std::string trigger = body.is_object() ? body.value("trigger", "") : "";
    // The trigger must equal a kind that Generate put in taskCounts, for example a task's target
    // with ".main" added. One that matches no task still gets a true result.
    if (!trigger.empty()) Progress(*world, socket, trigger);
    return Answer::Envelope({{"result", true}});
  });
}

void InstallPass(Sandbox& server, SessionSocket& socket, std::shared_ptr<SeasonWorld> world) {
  server.SetHandler("api/vorlPass/get", [world](const ReceivedRequest&) { return Answer::Envelope({{"levels", world->levels}}); });
  server.SetHandler("api/vorlPass/getLevelPacks", [world](const ReceivedRequest&) {
    return Answer::Envelope({{"packs", world->levelPacks}});
  });
  server.SetHandler("api/vorlPass/collectReward", [world](const ReceivedRequest& request) {
    const Json body = request.Json();
    const int levelId = body.is_object() ? body.value("levelId", -1) : -1;
    const bool premium = body.is_object() && body.value("premium", false);
    Json* level = FindLevel(*world, levelId);
    if (!level) return SeasonRefuse(*world, "No such level");
    Json& reward = (*level)[premium ? "premiumReward" : "freeReward"];
    // The premium flag lives on the season, not on the level, so it is checked apart from the
    // reward's own status.
    if (premium && !Season(*world).value("premium", false)) return SeasonRefuse(*world, "The premium pass is not bought");
    // Status 1 is the only one that pays: 0 has not been reached and 2 was already collected.
    if (reward.value("status", 0) != 1) return SeasonRefuse(*world, "The reward is not available");
    reward["status"] = 2;
    ++world->rewardsCredited;
    // The flag speaks for the current level, so collecting from an earlier one leaves it as it
    // was.
    if (levelId == Season(*world).value("levelId", 0)) Season(*world)["hasReward"] = false;
    return Credit(*world, {{"error", ""}}, CoinsOf(reward["prizes"]));
  });
  server.SetHandler("api/vorlPass/requestVorlPass", [world](const ReceivedRequest& request) {
    const Json body = request.Json();
    const uint64_t id = body.is_object() ? body.value("id", uint64_t{0}) : 0;
    // An absent id reads as 0 and is refused like the player's own id. An accepted request changes
    // nothing in the world.
    if (id == 0 || id == world->ownUserId) return SeasonRefuse(*world, "No such player");
    return Answer::Envelope({{"result", true}});
  });
  server.SetHandler("api/smartOptions/getModuleByType", [world](const ReceivedRequest& request) {
    Json module = world->ModuleOf(QueryOr(request, "type"));
    if (module.is_null()) return SeasonRefuse(*world, "No such module");
    return Answer::Envelope({{"module", module}});
  });
  (void)socket;
}

void InstallWinStreak(Sandbox& server, SessionSocket& socket, std::shared_ptr<SeasonWorld> world) {
  // Reads the status at each call; a value taken here would stay at what it was when the routes
  // were installed.
  auto status = [world] { return world->winStreak.value("status", 0); };
  server.SetHandler("api/winstreak/get", [world, status](const ReceivedRequest&) {
    Json players = Json::array();
    // The player comes first under their own id, followed by four rivals with ids 700001 to
    // 700004.
    for (int i = 0; i < 5; ++i)
      players.push_back({{"userId", i == 0 ? world->ownUserId : 700000 + i}, {"firstName", i == 0 ? "Sandbox player" : "Rival " + std::to_string(i)},
                         {"sex", i % 2}});
    return Answer::Envelope({{"success", true}, {"playersCount", 5}, {"playersMaxCount", 8}, {"stage", world->streakStage},
                             {"maxStage", 3}, {"status", status()}, {"players", players},
                             {"mainRewards", {{{"id", 1}, {"count", 5000}}}}});
  });
  server.SetHandler("api/winstreak/start", [world, status](const ReceivedRequest&) {
    // A tour goes from status 1 (open) to 2 (started), so a second start is refused.
    if (status() != 1) return SeasonRefuse(*world, "The tour is not open");
    world->winStreak["status"] = 2;
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/winstreak/drop", [world](const ReceivedRequest&) {
    const auto& prev = world->winStreak["previousTour"];
    // The type test comes first because previousTour is null when no tour waits, and value()
    // throws on null. Status 3 is a lost tour; a won one (4) can leave only through getReward.
    if (!prev.is_object() || prev.value("status", 0) != 3) return SeasonRefuse(*world, "No lost tour");
    world->winStreak["previousTour"] = nullptr;
    return Answer::Envelope({{"success", true}});
  });
  // A journey's stand-in for the end of a run: the server closes the tour as won (a share of 40
  // coins) or lost and tells the client by updating the module, which then carries the previous
  // tour.
  for (const bool won : {true, false})
    server.SetHandler(won ? "sandbox/season/streak-won" : "sandbox/season/streak-lost", [world, &socket, won](const ReceivedRequest&) {
      // The result is stored before the push, so a client that reloads the module on the push
      // already finds it. A tour still waiting here is overwritten.
      world->winStreak["previousTour"] = {
          {"status", won ? 4 : 3},
          {"playersCount", 5},
          {"reward", {{"mainRewards", Json::array({{{"id", 1}, {"count", 5000}}})},
                      {"currentRewards", won ? Json::array({{{"id", 1}, {"count", 40}}}) : Json::array()}}}};
      socket.Push("module.update", Json{{"types", Json::array({"win_streak"})}, {"delay", 0}}.dump());
      return Answer::Envelope({{"status", won ? 4 : 3}});
    });
  server.SetHandler("api/winstreak/getReward", [world](const ReceivedRequest&) {
    // A copy, unlike the reference in the drop route: the slot is set to null before the rewards
    // are read, and a reference would then see null.
    const auto prev = world->winStreak["previousTour"];
    if (!prev.is_object() || prev.value("status", 0) != 4) return SeasonRefuse(*world, "No won tour");
    world->winStreak["previousTour"] = nullptr;
    ++world->rewardsCredited;
    // Adds up currentRewards, the player's own share, and not mainRewards, the whole pot: the won
    // tour above pays 40 coins, not 5000.
    int coins = 0;
    if (prev.contains("reward"))
      for (const auto& p : prev["reward"].value("currentRewards", Json::array()))
        if (p.value("id", 0) == 1) coins += p.value("count", 0);
    return Credit(*world, {{"success", true}}, coins);
  });
}

void InstallRewardTrack(Sandbox& server, SessionSocket& socket, std::shared_ptr<SeasonWorld> world) {
  // The Ocean track (1) and the sticker rush (3); the server knows no other.
  struct Track {
    // The pointers reach into the world, so the routes change the track itself; the context is a
    // copy made for the answer.
    int* points;
    Json* levels;
    Json context;
  };
  // Maps the request's eventType to that track's data, so the routes below need no branch of their
  // own for it. Any other number, including the 0 of an absent eventType, gives nullopt and is
  // refused.
  auto track = [world](int type) -> std::optional<Track> {
    if (type == 1) return Track{&world->trackPoints, &world->trackLevels, Json::object()};
    if (type == 2) return Track{&world->spacePoints, &world->spaceLevels, Json::object()};
    if (type == 3) return Track{&world->rushPoints, &world->rushLevels, world->rushContext};
    return std::nullopt;
  };
  server.SetHandler("api/rewardTrack/get", [world, track](const ReceivedRequest& request) {
    const int type = IntQuery(request, "eventType", 0);
    auto t = track(type);
    if (!t) return SeasonRefuse(*world, "No such track");
    if (type == 3) ++world->rushGets;
    // A level's "points" is its own cost, so the costs are summed to get its threshold. The Space
    // track's 55 points pass the first threshold of 40 but not the second of 100 (40 + 60), which
    // gives currentLevel 1. The rush's levels start at 1, so its 6 points, past 4 but short of 8,
    // give 2.
    int level = 0, sum = 0;
    for (const auto& l : *t->levels) {
      sum += l.value("points", 0);
      if (*t->points >= sum) level = l.value("level", 0) + 1;
    }
    return Answer::Envelope({{"success", true}, {"currentPoints", *t->points}, {"currentLevel", level},
                             {"levelsConfig", *t->levels}, {"context", t->context}});
  });
  // A journey's stand-in for rounds played: the Ocean track's first level is reached and its prize
  // waits (the track's next load tells it).
  server.SetHandler("sandbox/season/ocean-level", [world](const ReceivedRequest&) {
    int sum = 0;
    for (auto& l : world->trackLevels) {
      sum += l.value("points", 0);
      // Stops at the first threshold still above the points and raises them exactly to it. From
      // below 50 points the first call gives 50 and the next 125 (50 + 75); past the last
      // threshold nothing changes.
      if (world->trackPoints < sum) {
        world->trackPoints = sum;
        if (l.value("status", 0) == 0) l["status"] = 1;
        break;
      }
    }
    return Answer::Envelope({{"points", world->trackPoints}});
  });
  // A journey's stand-in for the server announcing the sticker rush: its popup is required with a
  // close delay of two seconds, and the module update tells the client.
  server.SetHandler("sandbox/season/rush-announced", [world, &socket](const ReceivedRequest&) {
    // Replaces the popup whole, so announcing again after ocean-ended has switched it off requires
    // it once more.
    for (auto& event : world->rewardTrack["eventList"])
      if (event.value("type", 0) == 3) event["eventPopup"] = {{"closeDelay", 2}, {"isShowRequired", true}};
    socket.Push("module.update", Json{{"types", Json::array({"reward_track"})}, {"delay", 0}}.dump());
    return Answer::Envelope({{"announced", true}});
  });
  // A journey's stand-in for the Ocean track's end: the server pays its final prize (200 coins) at
  // once and puts the prize on the event, and the module update tells the client. The rush's
  // announcement was for its start: the update no longer requires it.
  server.SetHandler("sandbox/season/ocean-ended", [world, &socket](const ReceivedRequest&) {
    // The contains test keeps operator[] from adding a popup to events that have none. This loop
    // runs before the check below, so even a refused call switches the popups off.
    for (auto& event : world->rewardTrack["eventList"])
      if (event.contains("eventPopup")) event["eventPopup"]["isShowRequired"] = false;
    // The "prizes" key doubles as the mark that the track has ended, which is why the 200 coins
    // are paid once and a second call is refused. They do not go through Credit, so
    // rewardsCredited does not count them.
    for (auto& event : world->rewardTrack["eventList"])
      if (event.value("type", 0) == 1 && !event.contains("prizes")) {
        event["prizes"] = SeasonCoins(200);
        Answer::CreditPrizeCoins(event["prizes"]);
        socket.Push("module.update", Json{{"types", Json::array({"reward_track"})}, {"delay", 0}}.dump());
        return Answer::Envelope({{"ended", true}});
      }
    return SeasonRefuse(*world, "The Ocean track has ended already");
  });
  server.SetHandler("api/rewardTrack/receiveReward", [world, track](const ReceivedRequest& request) {
    auto t = track(IntQuery(request, "eventType", 0));
    if (!t) return SeasonRefuse(*world, "No such track");
    const int levelId = IntQuery(request, "levelId", -1);
    for (auto& l : *t->levels)
      if (l.value("level", -1) == levelId) {
        // The level's status alone decides; the track's points are not compared again here.
        if (l.value("status", 0) != 1) return SeasonRefuse(*world, "The prize is not available");
        l["status"] = 2;
        ++world->rewardsCredited;
        return Credit(*world, {{"success", true}}, CoinsOf(l["prizes"]));
      }
    return SeasonRefuse(*world, "No such level");
  });
}

}  // namespace

// Builds the world in an order that matters: module parameters first, then what is derived from
// them, the task kinds and the pass levels. Each module is copied through JSON text into the
// world's own data, which the routes then change.
std::shared_ptr<SeasonWorld> SeasonWorld::Generate(uint64_t ownUserId, const std::string& contentBase) {
  auto w = std::make_shared<SeasonWorld>();
  w->ownUserId = ownUserId;
  w->contentBase = contentBase;
  w->dailyQuests = nlohmann::json::parse(MakeModule("daily_quests")["parameters"].dump());
  w->vorlPass = nlohmann::json::parse(MakeModule("vorl_pass")["parameters"].dump());
  w->winStreak = nlohmann::json::parse(MakeModule("win_streak")["parameters"].dump());
  w->rewardTrack = nlohmann::json::parse(MakeModule("reward_track")["parameters"].dump());
  for (const auto& task : w->dailyQuests["tasks_data"]) {
    const std::string target = task.value("target_ui", "");
    const uint32_t id = task.value("id", 0u);
    // Picks the action that moves the task: a room task counts vorls, a target starting with
    // "shop.gift" counts gifts, and any other waits for a trigger named after its target.
    w->taskCounts[id] = target == "room" ? "vorl" : target.rfind("shop.gift", 0) == 0 ? "gift" : target + ".main";
  }
  const int lastLevel = Season(*w).value("lastLevel", 0);
  // lastLevel is included, so levels 0 to lastLevel exist. Level 3, for example, gives 25 coins
  // free and 80 premium.
  for (int i = 0; i <= lastLevel; ++i) {
    Json free = {{"status", 0}, {"prizes", SeasonCoins(10 + i * 5)}, {"isCustomGift", false}};
    Json premium = {{"status", 0}, {"prizes", SeasonCoins(50 + i * 10)}, {"isCustomGift", false}};
    // Levels 4, 9, 14 and so on give two of product 3 as their premium prize instead of coins.
    if (i % 5 == 4) premium["prizes"] = {{"products", {{{"id", 3}, {"count", 2}}}}};
    w->levels.push_back({{"levelId", i}, {"freeReward", free}, {"premiumReward", premium}});
  }
  // The levels the player has passed were collected; the current one waits.
  const int reached = Season(*w).value("levelId", 0);
  // Has to come before OpenReachedRewards, which would otherwise open the free rewards of passed
  // levels for collecting. Their premium rewards stay at 0, so they open together once the player
  // is premium.
  for (auto& level : w->levels)
    if (level.value("levelId", 0) < reached) level["freeReward"]["status"] = 2;
  OpenReachedRewards(*w);
  w->levelPacks = Json::array({{{"tier", 1}, {"sku", "vorl_pass_levels_5"}, {"count", 5}, {"isHit", false}, {"discount", 0}},
                               {{"tier", 2}, {"sku", "vorl_pass_levels_10"}, {"count", 10}, {"isHit", true}, {"discount", 20}}});
  // PurchaseCredited takes the number of levels from this map, not from the packs shown to the
  // client, so the two must agree for each sku.
  w->levelsBySku = {{"vorl_pass_levels_5", 5}, {"vorl_pass_levels_10", 10}};
  // The six levels cost 50 to 175 points, 675 in all, and start closed.
  for (int i = 0; i < 6; ++i)
    w->trackLevels.push_back({{"level", i}, {"points", 50 + 25 * i}, {"prizes", SeasonCoins(30 + 10 * i)}, {"status", 0}});
  // The Space track's clan points have passed its first level, whose prize was taken.
  for (int i = 0; i < 5; ++i)
    w->spaceLevels.push_back({{"level", i}, {"points", 40 + 20 * i}, {"prizes", SeasonCoins(40 + 20 * i)}, {"status", i == 0 ? 2 : 0}});
  w->spacePoints = 55;
  // The rush counts the album's "Ocean Friends"; its first level is reached and waits, the fourth
  // pays crystals for the retro store.
  w->rushContext = {{"collectionId", 1}, {"totalReward", {{"id", 78}, {"count", 500}}}};
  // At 4 points a level, 6 points pass the first threshold and stop short of the second at 8,
  // which matches the one waiting reward set below.
  w->rushPoints = 6;
  for (int i = 1; i <= 5; ++i) {
    Json prizes = i == 4 ? Json{{"products", {{{"id", 78}, {"count", 40}}}}} : SeasonCoins(20 * i);
    w->rushLevels.push_back({{"level", i}, {"points", 4}, {"prizes", prizes}, {"status", i == 1 ? 1 : 0}});
  }
  return w;
}

// Turns points into levels and carries the rest over. With a maxScore of 100, a score of 80 plus
// 250 points makes 330: three levels up and 30 left.
void SeasonWorld::AddPassPoints(SessionSocket& socket, int points) {
  Json& season = Season(*this);
  int level = season.value("levelId", 0);
  int score = season.value("currentScore", 0) + points;
  const int last = season.value("lastLevel", 0);
  // The floor of 1 keeps a maxScore of 0 from raising the player to the last level at no cost.
  const int max = std::max(1, season.value("maxScore", pointsPerLevel));
  bool newLevel = false;
  // At the last level the loop stops taking points off, so the score there may grow past maxScore.
  while (score >= max && level < last) {
    score -= max;
    ++level;
    newLevel = true;
  }
  season["levelId"] = level;
  season["currentScore"] = score;
  if (newLevel) season["hasReward"] = true;
  // Needs the new levelId already stored in the season, since that is where it reads how far
  // rewards may open.
  OpenReachedRewards(*this);
  PushPoints(*this, socket);
}

// One vorl counts twice: as a stage of the matching daily tasks and as pointsPerVorl for the pass.
void SeasonWorld::PlayerGotVorl(SessionSocket& socket) {
  Progress(*this, socket, "vorl");
  AddPassPoints(socket, pointsPerVorl);
}

void SeasonWorld::PlayerSentGift(SessionSocket& socket) { Progress(*this, socket, "gift"); }

// Applies what a purchase gives to the pass: the premium sku opens the premium rewards of all
// levels reached so far, and a level pack becomes points. Any other sku is ignored.
void SeasonWorld::PurchaseCredited(SessionSocket& socket, const std::string& sku) {
  if (sku == premiumSku) {
    Season(*this)["premium"] = true;
    OpenReachedRewards(*this);
    PushPoints(*this, socket);
    return;
  }
  auto it = levelsBySku.find(sku);
  if (it == levelsBySku.end()) return;
  // Paying in whole levels' worth of points keeps the score within the level: 5 levels at a
  // maxScore of 100 are 500 points, so a score of 30 is 30 again five levels up. Near the last
  // level the surplus stays in the score.
  AddPassPoints(socket, it->second * std::max(1, Season(*this).value("maxScore", pointsPerLevel)));
}

// Null means the key is not one of this world's four modules; the modules route relies on that to
// look elsewhere. The parameters are copied, so a caller cannot change the world through the
// result.
Json SeasonWorld::ModuleOf(const std::string& key) const {
  const Json* params = key == "daily_quests" ? &dailyQuests
                       : key == "vorl_pass"  ? &vorlPass
                       : key == "win_streak" ? &winStreak
                       : key == "reward_track" ? &rewardTrack
                                               : nullptr;
  if (!params) return nullptr;
  return {{"type", key}, {"enabled", true}, {"parameters", *params}};
}

// Call it after any other handler for "api/modules" is set: the one in place is fetched before
// being replaced, and a handler set later would take this one's place.
void InstallSeasonRoutes(Sandbox& server, SessionSocket& socket, std::shared_ptr<SeasonWorld> world) {
  InstallDailyTasks(server, socket, world);
  InstallPass(server, socket, world);
  InstallWinStreak(server, socket, world);
  InstallRewardTrack(server, socket, world);
  // The season's modules come from this world; the others as the handler before it answers them
  // (the event's world, say), else as the options world makes them.
  auto otherModules = server.HandlerFor("api/modules");
  server.SetHandler("api/modules", [world, otherModules](const ReceivedRequest& request) {
    std::vector<std::string> keys;
    if (request.method == "GET") {
      // A GET names one module: the whole value of `types` is taken as a single key. Other methods
      // send a list in the JSON body, where entries that are not strings are skipped.
      if (auto types = request.Query("types")) keys.push_back(*types);
    } else {
      const Json body = request.Json();
      if (body.is_object() && body.contains("types") && body["types"].is_array())
        for (const auto& key : body["types"])
          if (key.is_string()) keys.push_back(key.get<std::string>());
    }
    Json others = Json::array();
    // The earlier handler runs only when some key is not this world's, and at most once per
    // request, whatever the number of such keys.
    const bool asksOthers = std::any_of(keys.begin(), keys.end(), [&](const std::string& key) { return world->ModuleOf(key).is_null(); });
    if (asksOthers && otherModules) {
      // Parsing without exceptions turns a body that is not JSON into a discarded value, which
      // fails is_object and leaves `others` empty. The body is a view into the temporary answer,
      // so it must be parsed within this same statement.
      const Json answer = Json::parse(otherModules(request).Body(), nullptr, false);
      if (answer.is_object() && answer.contains("response") && answer["response"].is_object() &&
          answer["response"].contains("modules") && answer["response"]["modules"].is_array())
        others = answer["response"]["modules"];
    }
    auto otherOf = [&](const std::string& key) {
      for (const auto& module : others)
        if (module.is_object() && module.value("type", std::string()) == key) return module;
      return Json(nullptr);
    };
    Json modules = Json::array();
    // Answers in the order asked, and a key asked twice is answered twice. This world's module
    // wins even when the earlier handler has also answered that key.
    for (const auto& key : keys) {
      Json module = world->ModuleOf(key);
      if (module.is_null()) module = otherOf(key);
      if (module.is_null()) module = Json::parse(MakeModule(key, world->contentBase).dump());
      // A key that none of the three sources knows is left out, so the list can be shorter than
      // the request's.
      if (!module.is_null()) modules.push_back(module);
    }
    return Answer::Envelope({{"modules", modules}});
  });
}

}  // namespace sandbox
