/*
 * Plays the server side of the carrom mini game from one shared MiniGamesWorld: the helpers build
 * the JSON that the options, the store and a match carry, and the installed handlers change the
 * world as requests come in. A start charges the stake, asks MatchedWithBot for a session and
 * pushes the resulting status over the socket; a cancel undoes a charge still held. The world's
 * mutex guards this state and is not recursive: ModuleParameters and CreditTokenPack take it
 * themselves, while MatchedWithBot expects its caller to hold it. The Use... functions take no
 * lock, so they belong before the routes serve requests.
 */
#include "sandbox/MiniGamesRoutes.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <random>

#include "sandbox/GameServerRoutes.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

using json = nlohmann::json;

// Uniqueness within a run comes from the counter alone: the first three groups derive from a seed
// drawn once per process, and the last one counts up, so the first GUID ends in 000000000001. The
// literal 4 and 8 in the format fill the version and variant digits of a random GUID.
std::string NewGuidText() {
  static std::atomic<uint64_t> counter{1};
  static const uint64_t seed = std::random_device{}();
  // The atomic increment gives each call its own number, even when calls come from several
  // threads.
  const uint64_t a = seed ^ 0x9E3779B97F4A7C15ull, b = counter.fetch_add(1);
  // The text takes 36 characters and a terminator, which fits in 40.
  char text[40];
  std::snprintf(text, sizeof text, "%08llx-%04llx-4%03llx-8%03llx-%012llx", (unsigned long long)(a >> 32),
                (unsigned long long)((a >> 16) & 0xFFFF), (unsigned long long)(a & 0xFFF),
                (unsigned long long)((b >> 48) & 0xFFF), (unsigned long long)(b & 0xFFFFFFFFFFFFull));
  return text;
}

// Binding with the port left at zero makes the system pick a free one, which getsockname then
// reads back. The socket is closed before returning so that the match's own server can bind the
// port; nothing reserves it in between. Returns 0 when a socket call fails.
int FreeUdpPort() {
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  if (fd < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  ::close(fd);
  return port;
}

// Builds the record afresh from the world at each call, so a changed balance, step or task shows
// at the next load. It locks the mutex, so a caller that already holds it would deadlock.
json MiniGamesWorld::ModuleParameters() {
  std::lock_guard lock(mutex);
  json betsList = json::array();
  const char* titles[] = {"Iron", "Gold", "Diamond"};
  // The titles go round in order of bet id: with a fourth bet, i is 3 and 3 % 3 gives "Iron"
  // again.
  int i = 0;
  for (const auto& [id, values] : bets)
    betsList.push_back({{"betId", id}, {"bgColor", "#334455"}, {"shineColor", "#ffffff"}, {"title", titles[i++ % 3]},
                        {"chargeValue", values.first}, {"prizeValue", values.second}, {"usersOnline", 12 * id}});
  json steps = json::array();
  // Finished steps are left out of the list, and 303 appears only when the second tutorial is
  // offered.
  for (int step : {100, 200, 300, 301, 302, 303, 401, 501, 510}) {
    if (step == 303 && !offerSecondTutorial) continue;
    if (!finishedSteps.count(step))
      steps.push_back({{"step", step}, {"isCheckpoint", step == 301 || step == 303 || step == 510}});
  }
  // These are not checked against finishedSteps, so an extra step stays listed after the client
  // has finished it.
  for (int step : extraSteps) steps.push_back({{"step", step}, {"isCheckpoint", false}});
  json tasks = json::array();
  // Counts only the tasks still unrewarded, since done++ runs just for those. With completedTasks
  // at 1, task 71 shows 3 of 3 stages and 72 shows 0; once 71 is rewarded, 72 is the first one
  // counted and shows 3 of 3.
  int done = 0;
  for (uint32_t id : {71u, 72u})
    if (!rewardedTasks.count(id))
      tasks.push_back({{"id", id}, {"enabled", true}, {"reward_collected", false}, {"total_stages", 3},
                       {"completed_stages", done++ < completedTasks ? 3 : 0}, {"title", "Win carrom matches"}, {"hints", {"winMatchCarrom"}},
                       {"target_ui", "carrom_bets.daily"}, {"prize", {{"coins", 50}}}});
  json dailyTasksInfo = {{"tasks_data", tasks}, {"tasks_end_time", tasksEndTime}, {"super_prize", {{"coins", 500}}}};
  // Without a striker to give, the key is absent rather than null.
  if (superPrizeStrikeId) dailyTasksInfo["strikeId"] = *superPrizeStrikeId;
  json carrom = {
      {"gameType", "carrom"},
      {"gameTitle", "Carrom"},
      {"isEnabled", true},
      {"tutorialSteps", steps},
      {"gameData",
       {{"rating", 1200},
        {"userCurrentData", {{"currentStrikeId", currentStrikeId}}},
        {"bets", {{"betsTemplate", "{game_type}/{resolution}/{id}.png"}, {"betsList", betsList}}},
        {"tokenInfo", {{"tokenPacksTemplate", "{game_type}/{resolution}/packs/{id}.png"}, {"tokenAmount", tokens}}},
        {"periodicalRewardsInfo",
         {{"periodicalRewardsTemplate", "{game_type}/{resolution}/free/{id}.png"},
          {"periodicalRewards", {{{"id", 5}, {"period", 86400}, {"timeLeft", 0}, {"imageId", "free"},
                                  {"products", periodicalRewardProducts}}}}}},
        {"strikerTemplate", "{game_type}/{resolution}/strikers/{id}.png"},
        {"dailyTasksInfo", dailyTasks ? dailyTasksInfo : json(nullptr)}}},
      {"gameServers", {{{"name", "local"}, {"address", "127.0.0.1"}}}},
      {"isEntertainer", isEntertainer}};
  // The bottle room is the second page of the lobby's slider: the home the app already has.
  json bottle = {{"gameType", "bottle"}, {"gameTitle", "Bottle"}, {"isEnabled", true}};
  json games = json::array({carrom, bottle});
  // Inserted at index 1, the web game comes between the two others and moves the bottle to index
  // 2.
  if (webGame) games.insert(games.begin() + 1, json{{"gameType", "domino"}, {"gameTitle", "Domino"}, {"isEnabled", true}});
  return {{"imgUrl", "minigames/{resolution}/{game_type}_{image_type}.png"}, {"miniGames", games}};
}

// Built once, on the first call, and never changed after that, so the reference stays valid and
// can be read without the world's mutex. The discount text has to agree with the counts: 6000
// against 5000 is +20%, 15000 against 10000 is +50%.
const std::vector<CarromTokenPack>& CarromTokenPacks() {
  static const std::vector<CarromTokenPack> packs = {
      {"carrom_tokens_small", 1000, 1000, 0.99, "A handful", ""},
      {"carrom_tokens_medium", 6000, 5000, 4.99, "A pouch", "+20%"},
      {"carrom_tokens_large", 15000, 10000, 9.90, "A chest", "+50%"},
  };
  return packs;
}

// The price is not part of this record; packs are identified by their sku, the same key
// CreditTokenPack looks up. The extra braces around the product make "products" an array of one
// object.
json CarromPaymentShop() {
  json packs = json::array();
  for (const auto& pack : CarromTokenPacks())
    packs.push_back({{"sku", pack.sku}, {"mainImageId", pack.sku}, {"title", pack.title}, {"discount", pack.discount},
                     {"products", {{{"id", 68}, {"count", pack.count}, {"oldCount", pack.oldCount}}}}});
  return {{"offers", {{{"type", "carromTokens"}, {"content", {{"packs", packs}}}}}}};
}

// Each call for a known sku credits the pack again, with no check for a repeated purchase, so call
// it once per purchase. An unknown sku leaves the world untouched.
bool MiniGamesWorld::CreditTokenPack(const std::string& sku) {
  for (const auto& pack : CarromTokenPacks()) {
    if (pack.sku != sku) continue;
    std::lock_guard lock(mutex);
    tokens += pack.count;
    creditedPacks.push_back(sku);
    return true;
  }
  return false;
}

// Call with the world's mutex held: it writes the last session's fields without locking. It does
// not touch the balance; charging the stake is up to the caller.
json MiniGamesWorld::MatchedWithBot(const std::string& modeType) {
  lastSessionGuid = NewGuidText();
  lastPlayerGuid = NewGuidText();
  lastPort = dedicated ? serverPort : FreeUdpPort();
  const std::string bot = botGuid.empty() ? NewGuidText() : botGuid;
  // The order of this list is the seat order, and the player sits first here.
  std::vector<SessionPlayer> seats{{lastPlayerGuid, false, ownUserId, ""}, {bot, true, 777, botPreset}};
  json opponent = {{"userId", 777}, {"firstName", "Carrom bot"}};
  if (humanSecondSeat) {
    // Both seats are replaced, so the bot and its preset drop out and the opponent's card has to
    // change with them.
    seats = {{NewGuidText(), false, kCarromAwayPlayerUserId, ""}, {lastPlayerGuid, false, ownUserId, ""}};
    opponent = {{"userId", kCarromAwayPlayerUserId}, {"firstName", "Nika"}};
  }
  json session = MakeGameSession(lastSessionGuid, NewGuidText(), "carrom", modeType, 1, rulesSettings, dedicated ? serverIp : "127.0.0.1",
                                 lastPort, lastPlayerGuid, seats);
  // The secrets are issued before the session is offered, so the dedicated server gets the session
  // that has them, and only afterwards is it cut down to the client's copy. The voice data is
  // added last, after the offer, and so goes to the client only.
  IssueSeatSecrets(session);
  if (dedicated) {
    dedicated->Offer(session);
    // The pass is the game server's; the other seats' secrets are theirs.
    session = ClientCopyOfSession(std::move(session));
  }
  // The match's voice channel between the two players.
  if (voiceChannel)
    session["clientData"]["voiceData"] = {{"token", "voice-" + lastSessionGuid},
                                          {"channelName", voiceChannelName.value_or("carrom_" + lastSessionGuid)}};
  // The explicit json::array keeps "users" a list of one; plain braces around a single json value
  // may be taken as a copy of that value.
  return {{"status", "matched"}, {"users", json::array({opponent})}, {"sessionData", session}};
}

// Replaces the whole set of finished steps: 100, 302, 401, 501 and 510 are still offered. The
// fixed GUID overrides the new one MatchedWithBot would otherwise make for the bot.
void UseCarromShortMatch(MiniGamesWorld& world) {
  world.finishedSteps = {200, 300, 301};
  world.rulesSettings = kCarromShortMatchRules;
  world.botPreset = kCarromShortMatchBot;
  world.botGuid = kCarromShortMatchBotGuid;
}

// With 100 tokens the first stake lacks 400, which the pack of 1000 covers; the second lacks 2400
// (pack of 6000) and the third 9900 (pack of 15000). The added fourth stake lacks 19900, more than
// the largest pack gives.
void UseCarromShortOfTokens(MiniGamesWorld& world) {
  world.finishedSteps = {200, 300, 301};
  world.dailyTasks = false;
  world.tokens = 100;
  // A stake beyond every token pack: short of it, no pack covers what is missing.
  world.bets[4] = {20000, 40000};
}

// Leaves only steps 501 and 510 on offer. One completed task means 71 shows all its stages and 72
// none, and the striker id makes "strikeId" appear in the tasks' record.
void UseCarromTasksDone(MiniGamesWorld& world) {
  world.finishedSteps = {100, 200, 300, 301, 302, 303, 401};
  world.completedTasks = 1;
  world.superPrizeStrikeId = 3;
}

// The handlers keep references to the world and the socket, so both must outlive the server's use
// of them.
void InstallMiniGamesRoutes(Sandbox& server, SessionSocket& socket, MiniGamesWorld& world) {
  // An entertainer is matched at once, in the answer, and plays for no stake.
  server.SetHandler("api/games_home/HelloEntertainer", [&world](const ReceivedRequest& r) {
    std::lock_guard lock(world.mutex);
    // Recorded before the check, so refused starts are listed too. A refusal here is a null
    // "success", not false.
    world.entertainerStarts.push_back(r.Json());
    if (!world.isEntertainer || r.Json().value("gameType", std::string()) != "carrom") return Answer::Envelope({{"success", nullptr}});
    return Answer::Envelope({{"success", world.MatchedWithBot(r.Json().value("modeType", std::string("carrom")))}});
  });
  server.SetHandler("api/games_home/start", [&world, &socket](const ReceivedRequest& r) {
    const json body = r.Json();
    // Filled under the lock and pushed after it is released, so the socket is never called with
    // the world locked.
    json push;
    {
      std::lock_guard lock(world.mutex);
      world.starts.push_back(body);
      const auto bet = world.bets.find(body.value("betId", 0u));
      // The missing-bet test must come before the stake is read through the iterator. A start is
      // also refused while an earlier stake is held, so at most one charge is waiting at a time.
      if (body.value("gameType", std::string()) != "carrom" || bet == world.bets.end() || world.held ||
          world.tokens < bet->second.first)
        return Answer::Envelope({{"success", false}});
      // The stake leaves the balance at once: with 3000 tokens, bet 1 leaves 2500. It stays held,
      // and a cancel can return it, unless the match below is made.
      world.tokens -= bet->second.first;
      world.held = true;
      world.heldCharge = bet->second.first;
      // The override wins over nextStatus and leaves the stake held, whatever status it names.
      if (!world.statusOverride.is_null()) {
        push = world.statusOverride;
      } else if (world.nextStatus != "matched") {
        push = {{"status", world.nextStatus}, {"users", json::array()}};
      } else {
        push = world.MatchedWithBot(body.value("modeType", std::string("carrom")));
        // A matched game keeps its stake.
        world.held = false;
      }
    }
    // Pushed before this request's answer is returned, so a client may see the status first.
    socket.Push("games.game_status", push.dump());
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/games_home/cancel", [&world, &socket](const ReceivedRequest& r) {
    {
      std::lock_guard lock(world.mutex);
      world.cancels.push_back(r.Json());
      // Clearing the flag makes the refund happen once; a second cancel, or one after a match,
      // returns nothing yet still answers success.
      if (world.held) {
        world.tokens += world.heldCharge;
        world.held = false;
      }
    }
    // The search ends as the server ends one: with its "canceled" status.
    if (world.cancelPushesStatus)
      socket.Push("games.game_status", json{{"status", "canceled"}, {"users", json::array()}}.dump());
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/games_home/step_finish", [&world](const ReceivedRequest& r) {
    bool fresh = false;
    {
      std::lock_guard lock(world.mutex);
      const json body = r.Json();
      world.steps.push_back(body);
      // insert reports whether the step was new, so a repeated step answers false and does not
      // trigger the callback.
      fresh = world.finishedSteps.insert(body.value("stepId", 0)).second;
    }
    // Called outside the lock because a callback that rebuilds the options through
    // ModuleParameters would lock the same mutex again.
    if (fresh && world.onStepFinished) world.onStepFinished();
    return Answer::Envelope({{"success", fresh}});
  });
  server.SetHandler("api/WebGames/getUrl", [&world](const ReceivedRequest& r) {
    std::lock_guard lock(world.mutex);
    world.webGameUrlRequests.push_back(r.Json());
    if (world.webGameUrl.empty()) return Answer::Envelope({{"success", false}});
    return Answer::Envelope({{"success", true}, {"url", world.webGameUrl}});
  });
  server.SetHandler("api/games_home/getGameRulesSettings", [&world](const ReceivedRequest&) {
    std::lock_guard lock(world.mutex);
    // The rules go out as a JSON text inside a string, not as a nested object.
    return Answer::Envelope({{"gameRulesSettings", world.rulesSettings}});
  });
  server.SetHandler("api/games_home/getTop", [&world](const ReceivedRequest&) {
    std::lock_guard lock(world.mutex);
    json players = json::array();
    // Names repeat when there are fewer of them than rows: with two names, row 3 takes index 2 % 2
    // = 0, the first name again.
    for (int i = 1; i <= world.topRows; ++i) {
      const std::string name = world.topNames.empty() ? "Player " + std::to_string(i)
                                                      : world.topNames[static_cast<size_t>(i - 1) % world.topNames.size()];
      players.push_back({{"profile", {{"userId", 900 + i}, {"firstName", name}}}, {"points", 1000 - i}, {"place", i}});
    }
    if (world.refuseTop) return Answer::Envelope({{"success", false}});
    json own = {{"profile", {{"userId", world.ownUserId}, {"firstName", "Me"}}}, {"points", 10}, {"place", 40}};
    // The list copies the rows, so the places changed below for the month do not reach the day's
    // top.
    json list = {{"players", players}, {"currentUser", own}};
    // The month's top holds the player, second of four.
    json monthOwn = {{"profile", {{"userId", world.ownUserId}, {"firstName", "Me"}}}, {"points", 12500}, {"place", 2}};
    // Takes the first three rows of the day's top, so topRows must be at least 3. The player's row
    // in second place pushes the next two down, hence their new places 3 and 4.
    json month = {{"players", {players[0], monthOwn, players[1], players[2]}}, {"currentUser", monthOwn}};
    month["players"][2]["place"] = 3;
    month["players"][3]["place"] = 4;
    return Answer::Envelope({{"result", {{"dailyTop", list}, {"monthlyTop", month}}}});
  });
  server.SetHandler("api/games_home/strikerActivate", [&world](const ReceivedRequest& r) {
    std::lock_guard lock(world.mutex);
    world.strikers.push_back(r.Json());
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/games_home/periodicalReward", [&world](const ReceivedRequest& r) {
    std::lock_guard lock(world.mutex);
    world.periodicalRewards.push_back(r.Json());
    // A refused claim is still recorded but credits nothing.
    if (!world.refusePeriodicalReward) Answer::CreditPrizeCoins(world.periodicalRewardProducts);
    return Answer::Envelope({{"success", !world.refusePeriodicalReward}});
  });
  server.SetHandler("api/games_carrom/GetQuestReward", [&world](const ReceivedRequest& r) {
    std::lock_guard lock(world.mutex);
    const json body = r.Json();
    world.taskRewards.push_back(body);
    // A second claim of the same task finds its id already in the set and answers false. A
    // rewarded task also drops out of the list ModuleParameters builds.
    const bool fresh = world.rewardedTasks.insert(body.value("id", 0u)).second;
    return Answer::Envelope({{"success", fresh}});
  });
  server.SetHandler("api/games_carrom/GetSuperQuestReward", [&world](const ReceivedRequest& r) {
    std::lock_guard lock(world.mutex);
    world.superPrizes.push_back(r.Json());
    return Answer::Envelope({{"success", true}});
  });
  // The journeys' control routes: the server's two offers to a carrom player, pushed at once.
  server.SetHandler("sandbox/carrom/select-mode", [&socket](const ReceivedRequest&) {
    socket.Push("minigames.carrom.showPopup", "{}");
    return Answer::Json({{"pushed", "minigames.carrom.showPopup"}});
  });
  server.SetHandler("sandbox/carrom/to-bottle", [&socket](const ReceivedRequest&) {
    // The same user id and name as the bot that MatchedWithBot seats, so the invitation comes from
    // the opponent just played.
    const json popup = {{"profile", {{"userId", 777}, {"firstName", "Carrom bot"}}},
                        {"title", "Spin the bottle?"},
                        {"text", "Carrom bot asks you to the bottle game"},
                        {"buttonText", "Let's go"}};
    socket.Push("minigames.carrom.showToBottlePopup", popup.dump());
    return Answer::Json({{"pushed", "minigames.carrom.showToBottlePopup"}});
  });
  // The second daily task done: its progress pushed as the server does after a match.
  server.SetHandler("sandbox/carrom/task-done", [&socket](const ReceivedRequest&) {
    // Three stages match the "total_stages" that ModuleParameters gives the task. Only the push is
    // sent: completedTasks stays as it was, so a later options load does not reflect it.
    socket.Push("minigames.carrom.questProgress", json{{"taskId", 72}, {"completedStages", 3}}.dump());
    return Answer::Json({{"pushed", "minigames.carrom.questProgress"}});
  });
}

}  // namespace sandbox
