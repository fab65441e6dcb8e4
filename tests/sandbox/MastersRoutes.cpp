/*
 * Plays the server side of mentor quests: it lists one quest per padawan in the spec, then answers
 * approving, refusing, collecting, the summary and removal. The handlers share one state whose id
 * sets say which quests wait to start, are unpaid or have ended. Two control routes add quests
 * during a test and run them to their end, sending pushes over the socket. A pushed quest goes
 * through push, approval, progress and reward in that order.
 */
#include "sandbox/MastersRoutes.h"

#include <algorithm>
#include <memory>
#include <set>

#include "sandbox/OptionsWorld.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

using Json = nlohmann::ordered_json;

namespace {
// One amount for the prize a quest shows and the coins its reward adds, so the two agree.
constexpr int kMastersQuestCoins = 20;
// Quests the control route pushes take ids from here on; a test's own pushes use 950 to 959.
constexpr uint32_t kPushedQuestFirstId = 960;
// Serves as the pushed quest's total and as the progress loop's bound, so the last progress push
// reports 2 of 2.
constexpr int kPushedQuestStages = 2;
}

// The ids and the waiting flag here must match the sets InstallMastersRoutes fills from the same
// spec. Three padawans give quests 901, 902 and 903; only 901 waits to start, and the other two
// have one of three stages done.
Json MastersQuests(const OptionsWorldSpec& spec) {
  Json quests = Json::array();
  for (size_t i = 0; i < spec.padawans.size(); ++i) {
    const uint32_t id = 901 + static_cast<uint32_t>(i);
    quests.push_back({{"id", id}, {"enabled", true}, {"reward_collected", false}, {"total_stages", 3}, {"completed_stages", i == 0 ? 0 : 1},
                      {"title", "Play three rounds together"}, {"description", "Sit at one table with your mentor and spin"},
                      {"target_ui", "room"}, {"prize", {{"products", {{{"id", 1}, {"count", kMastersQuestCoins}}}}}},
                      {"padawanProfile", {{"userId", spec.padawans[i]}, {"firstName", "Padawan"}}},
                      {"endTime", spec.serverTime + 2 * 86400}, {"taskIdStat", id}, {"isFirstQuest", true},
                      {"isWaitingToStart", i == 0}, {"isNeedShowDialog", false}});
  }
  return quests;
}

// The spec is read only during this call, but the handlers keep a reference to the server and the
// raw socket pointer, so both must outlive them.
void InstallMastersRoutes(Sandbox& server, const OptionsWorldSpec& spec, SessionSocket* socket, std::function<uint64_t()> playerAtTable) {
  struct State {
    std::set<uint32_t> waiting;
    std::set<uint32_t> uncollected;
    std::set<uint64_t> padawans;
    // The control route's quests: started ones run to their end, only an ended one pays.
    std::set<uint32_t> pushed;
    std::set<uint32_t> ended;
    uint32_t nextPushedId = kPushedQuestFirstId;
  };
  // Each handler holds a copy of this pointer, which keeps the state alive after the function
  // returns.
  auto state = std::make_shared<State>();
  state->padawans.insert(spec.padawans.begin(), spec.padawans.end());
  if (!spec.padawans.empty()) state->waiting.insert(901);
  for (size_t i = 0; i < spec.padawans.size(); ++i) state->uncollected.insert(901 + static_cast<uint32_t>(i));
  auto refuse = [](const std::string& why) { return Answer::Error(400, 400, why); };
  // A missing field, a negative number, a fraction or a string reads as 0. No quest has id 0, so
  // such a request is refused like an unknown id.
  auto number = [](const ReceivedRequest& r, const char* name) -> uint64_t {
    const auto body = r.Json();
    return body.is_object() && body.contains(name) && body[name].is_number_unsigned() ? body[name].get<uint64_t>() : 0;
  };
  server.SetHandler("api/masters/approvePadawanQuest", [&server, state, refuse, number](const ReceivedRequest& r) {
    if (r.method != "POST" || !server.HasValidSession(r)) return refuse("no session");
    const auto questId = static_cast<uint32_t>(number(r, "questId"));
    // The erase is both check and change: a second approval of the same quest finds nothing and is
    // refused.
    if (state->waiting.erase(questId) == 0) return refuse("no such quest waits to start");
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/masters/getQuestReward", [&server, state, refuse, number](const ReceivedRequest& r) {
    if (r.method != "POST" || !server.HasValidSession(r)) return refuse("no session");
    const auto taskId = static_cast<uint32_t>(number(r, "taskId"));
    // A pushed quest pays once, and only after the progress route has ended it; the spec's quests
    // pay once without a check of their stages.
    if (state->pushed.count(taskId) != 0) {
      if (state->ended.count(taskId) == 0) return refuse("the quest has not ended");
      if (state->uncollected.erase(taskId) == 0) return refuse("no such reward");
    } else if (taskId < 950 && state->uncollected.erase(taskId) == 0) {
      // A quest a test pushed itself (ids from 950) may be collected too.
      return refuse("no such reward");
    }
    // The prize's coins are the player's now: the answer's status carries them.
    Answer::SetStatusMoney(Answer::StatusMoney() + kMastersQuestCoins);
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/masters/refusePadawanQuest", [&server, state, refuse, number](const ReceivedRequest& r) {
    if (r.method != "POST" || !server.HasValidSession(r)) return refuse("no session");
    const auto taskId = static_cast<uint32_t>(number(r, "taskId"));
    // Only a quest still waiting can be refused, so an approved one keeps its reward.
    if (state->waiting.erase(taskId) == 0) return refuse("no such quest waits to start");
    state->uncollected.erase(taskId);
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/masters/getInfo", [&server, state, refuse](const ReceivedRequest& r) {
    if (r.method != "POST" || !server.HasValidSession(r)) return refuse("no session");
    // The set is sorted, so the padawan shown online is the one with the lowest user id, whatever
    // the spec's order. The 80 earned coins are fixed and don't grow with collected rewards.
    return Answer::Envelope({{"success", true}, {"padawansCount", state->padawans.size()}, {"completedQuestsCount", 4}, {"earnedCoins", 4 * kMastersQuestCoins},
                             // The first padawan is online.
                             {"onlinePadawanIds", state->padawans.empty() ? Json::array() : Json::array({*state->padawans.begin()})}});
  });
  server.SetHandler("api/masters/removePadawan", [&server, state, refuse, number](const ReceivedRequest& r) {
    if (r.method != "POST" || !server.HasValidSession(r)) return refuse("no session");
    if (state->padawans.erase(number(r, "padawanId")) == 0) return refuse("not a padawan of this master");
    return Answer::Envelope({{"success", true}});
  });
  // The control routes need both the socket and the table lookup; without either, only the api
  // routes are installed.
  if (!socket || !playerAtTable) return;
  server.SetHandler("sandbox/masters/quest", [socket, state, playerAtTable](const ReceivedRequest&) {
    const uint64_t padawan = playerAtTable();
    if (padawan == 0) return Answer::Error(409, 409, "sandbox: the player sits at no table with another player");
    const uint32_t id = state->nextPushedId++;
    // The set ignores a padawan it already holds, so repeated quests for one player don't raise
    // the count in getInfo.
    state->padawans.insert(padawan);
    state->pushed.insert(id);
    state->waiting.insert(id);
    state->uncollected.insert(id);
    const Json quest = {{"id", id}, {"enabled", true}, {"reward_collected", false}, {"total_stages", kPushedQuestStages},
                        {"completed_stages", 0}, {"title", "Send a gift to your mentor"}, {"description", "Any gift counts"},
                        {"target_ui", "room"}, {"prize", {{"products", {{{"id", 1}, {"count", kMastersQuestCoins}}}}}},
                        {"padawanProfile", {{"userId", padawan}, {"firstName", "<b>Kit</b>"}}},
                        {"endTime", 0}, {"taskIdStat", id}, {"isFirstQuest", true}, {"isWaitingToStart", true}, {"isNeedShowDialog", true}};
    socket->Push("masters.padawanQuestAppeared", Json{{"quest", quest}, {"textForPadawan", "Let us play together"}}.dump());
    return Answer::Json({{"quest", id}, {"padawan", padawan}});
  });
  server.SetHandler("sandbox/masters/progress", [socket, state](const ReceivedRequest&) {
    // Ids are visited in ascending order and one call ends one quest. With 960 still waiting and
    // 961 approved, the call pushes stages 1 and 2 for 961, marks it ended and returns.
    for (const uint32_t id : state->pushed) {
      if (state->waiting.count(id) != 0 || state->ended.count(id) != 0) continue;
      for (int stage = 1; stage <= kPushedQuestStages; ++stage)
        socket->Push("masters.questProgress", Json{{"taskId", id}, {"completedStages", stage}}.dump());
      state->ended.insert(id);
      return Answer::Json({{"ended", id}});
    }
    return Answer::Error(409, 409, "sandbox: no started quest runs");
  });
}

}  // namespace sandbox
