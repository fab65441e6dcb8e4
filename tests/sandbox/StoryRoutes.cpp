/*
 * Plays the backend of a four-scene story: energy that refills with time, scenes that unlock one
 * another, paid steps, photos and quests. The fixed scene table gives shapes and prices, while
 * StoryWorld holds what changes, and ModuleParameters turns both into the options module the
 * client reads. Route handlers record the request body, change the world under its mutex and
 * answer in the envelope; changes of energy and quest progress also go out over the socket, after
 * the lock is released. Coins live outside the world, in the balance that Answer keeps.
 */
#include "sandbox/StoryRoutes.h"

#include <algorithm>
#include <ctime>
#include <limits>

#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

using json = nlohmann::json;

namespace {

// The table's order is the story's order, as endScene unlocks the element after the one won. An
// empty photoId means that winning gives no photo, and questId ties the scene to its hidden quest.
struct SceneShape {
  const char* id;
  const char* title;
  int energyCost;
  uint32_t questId;
  const char* photoId;
};
// Four scenes; the last costs more than a full bar, so it is never affordable.
constexpr SceneShape kScenes[] = {
    {"scene_1", "The first date", 3, 501, "photo_1"},
    {"scene_2", "Lost in the park", 5, 502, "photo_2"},
    {"scene_3", "The storm", 8, 503, "photo_3"},
    {"scene_4", "The last dance", 30, 504, ""},
};
// Each price is both shown in the module's parameters and charged by a route, so the two agree
// only while both use these constants.
constexpr int kPaidStepCoins = 50;
constexpr int kPhotoCoins = 40;
constexpr int kSkipCoins = 60;

// Every step type: a start with a free and a paid choice, a stage, then a win or a lose.
json Steps(bool looping) {
  // A step with two ways on waits for a choice, so autoComplete is true only for zero or one next
  // id: false for "intro" and "stage_1", true for the rest.
  auto step = [](const std::string& id, int type, std::vector<std::string> next, json paywall = nullptr) {
    json s = {{"id", id}, {"type", type}, {"nextIds", next}, {"autoComplete", next.size() <= 1}};
    if (!paywall.is_null()) s["paywall"] = paywall;
    return s;
  };
  return json::array({
      step("intro", 0, {"choice_free", "choice_paid"}),
      step("choice_free", 0, {looping ? "choice_free" : "stage_1"}),
      step("choice_paid", 0, {"stage_1"}, {{"isPhotoIncluded", true}, {"cost", {{"count", kPaidStepCoins}, {"id", 1}}}}),
      step("stage_1", 3, {"win", "lose"}),
      step("win", 1, {}),
      step("lose", 2, {}),
  });
}

// Points into the static table, so the result stays valid and its neighbour can be reached by
// adding one; null for an unknown id.
const SceneShape* Shape(const std::string& id) {
  for (const auto& s : kScenes)
    if (id == s.id) return &s;
  return nullptr;
}

// The pointer leads into world.sceneStates itself, so writing through it changes the world;
// callers hold world.mutex while they use it.
int* SceneState(StoryWorld& world, const std::string& id) {
  for (auto& [scene, state] : world.sceneStates)
    if (scene == id) return &state;
  return nullptr;
}

// Coins taken from the balance every answer's status reports; false, taking nothing, when short.
bool ChargeStoryCoins(long long coins) {
  if (Answer::StatusMoney() < coins) return false;
  Answer::SetStatusMoney(Answer::StatusMoney() - coins);
  return true;
}

}  // namespace

// The list is still empty only when the first scene is added, so scene_1 starts in state 1,
// playable, and the others in state 3, which playScene refuses. Of the photos, only one in state 2
// can be bought, and state 0 is what winning or buying leaves.
StoryWorld::StoryWorld() {
  for (const auto& s : kScenes) sceneStates.emplace_back(s.id, sceneStates.empty() ? 1 : 3);
  currentScene = kScenes[0].id;
  photoStates = {{"photo_1", 1}, {"photo_2", 1}, {"photo_3", 2}, {"photo_4", 0}};
}

// With `now` at 0 this is the wall clock. Otherwise time stands at `now`, or moves on from it when
// clockRuns: now 1000, startedAt 500 and a wall clock of 507 give 1007. A wall clock behind
// startedAt adds nothing, which keeps the unsigned sum from wrapping.
uint64_t StoryWorld::Now() const {
  const int64_t wall = static_cast<int64_t>(std::time(nullptr));
  if (!now) return static_cast<uint64_t>(wall);
  return now + (clockRuns && wall > startedAt ? static_cast<uint64_t>(wall - startedAt) : 0);
}

// Energy is brought up to date only when someone asks, by paying out the ticks due since the last
// call. With energy 4 of 10, tick 1, period 60 and nextTick 100, a call at 230 pays the ticks of
// 100, 160 and 220: energy 7, nextTick 280. Energy already above the maximum is left as it is.
void StoryWorld::Settle() const {
  const uint64_t t = Now();
  if (tick > 0 && period > 0)
    while (nextTick != 0 && nextTick <= t && energy < maxEnergy) {
      energy = std::min(maxEnergy, energy + tick);
      nextTick += period;
    }
  // Zero means no tick is pending, because the bar is full or refilling is off. The first call
  // after a spend from a full bar starts a whole new period from the present time.
  if (energy >= maxEnergy || tick <= 0 || period == 0) nextTick = 0;
  else if (nextTick == 0) nextTick = t + period;
}

json StoryWorld::EnergyState() const {
  Settle();
  // Also true when refilling is off, whatever the energy; both timestamps are then 0.
  const bool full = nextTick == 0;
  const uint64_t missing = full ? 0 : static_cast<uint64_t>(maxEnergy - energy);
  // Rounds up, since a part tick still takes a whole one: 3 missing at 2 a tick needs 2 ticks, and
  // the bar is full one period after nextTick.
  const uint64_t steps = tick > 0 ? (missing + tick - 1) / tick : 0;
  return {{"currentEnergy", energy},
          {"nextTickTimestamp", full ? 0 : nextTick},
          {"maxEnergyTimestamp", full || steps == 0 ? 0 : nextTick + (steps - 1) * period}};
}

json StoryWorld::ModuleParameters() const {
  json scenes = json::array();
  for (const auto& s : kScenes) {
    // A scene that sceneStates does not list is shown in state 3.
    int state = 3;
    for (const auto& [id, st] : sceneStates)
      if (id == s.id) state = st;
    json steps = Steps(loopingScene == s.id);
    // A step already bought loses its price tag here, by the same "scene/step" key under which
    // choosePath stores it.
    for (auto& step : steps)
      if (paidSteps.count(std::string(s.id) + "/" + step["id"].get<std::string>())) step.erase("paywall");
    scenes.push_back({{"id", s.id}, {"title", s.title}, {"state", state}, {"animationSteps", steps},
                      {"startAnimationStepId", "intro"}, {"idleLobbyAnimationStepId", "idle"}, {"stagesCount", 1},
                      {"energyCost", s.energyCost}, {"questId", s.questId}, {"photoId", s.photoId}});
  }
  json photos = json::array();
  for (const auto& [id, state] : photoStates)
    photos.push_back({{"photoId", id}, {"state", state}, {"cost", {{"count", kPhotoCoins}, {"id", 1}}},
                      {"isNew", !viewedPhotos.count(id)}});
  // Each scene has one hidden quest of three stages. A skipped quest shows all three as done,
  // whatever progress questStages holds.
  json hidden = json::array();
  for (const auto& s : kScenes)
    hidden.push_back({{"id", s.questId}, {"title", std::string("Send a rose for ") + s.title}, {"enabled", true},
                      {"total_stages", 3}, {"target_ui", "room"}, {"options", {{"button_text", "Send a rose in a room"}}},
                      {"completed_stages", skippedQuests.count(s.questId) ? 3 : (questStages.count(s.questId) ? questStages.at(s.questId) : 0)},
                      {"paidInfo", {{"price", {{"count", kSkipCoins}, {"id", 1}}}}}});
  json tasks = json::array();
  // The local array hides the member of the same name, hence `this->`. A task whose reward was
  // collected drops out of the list.
  for (const auto& [id, task] : this->tasks)
    if (!task.collected)
      tasks.push_back({{"id", id}, {"title", task.title}, {"description", task.title}, {"enabled", true},
                       {"total_stages", task.total}, {"completed_stages", task.done}, {"target_ui", "room"},
                       {"fulfillConditions", {{"giftCategory", "roses"}}},
                       {"prize", {{"products", {{{"count", task.energy}, {"id", 70}}}}}}});
  json energyRecord = EnergyState();
  energyRecord["isEnabled"] = mode != "hidden";
  energyRecord["maxEnergy"] = maxEnergy;
  energyRecord["autoGenerationPeriod"] = period;
  energyRecord["autoGenerationTick"] = tick;
  return {{"scenes", scenes},
          {"currentScene", currentScene},
          {"energy", energyRecord},
          {"galleryPhotos", photos},
          {"tasks_data_hidden", hidden},
          {"tasks_data", tasks},
          {"padSceneName", "stg_pack"},
          {"isLoadFullPack", false},
          {"stageRespawnEnabled", true},
          {"paidHotIconEnabled", true},
          {"energyPacks", json::array({{{"sku", kStoryEnergySku}, {"count", kStoryEnergyPack}}})}};
}

void PushEnergy(SessionSocket& socket, StoryWorld& world) {
  json state;
  {
    // The lock covers only the reading of the state, so the push runs without holding the world.
    std::lock_guard lock(world.mutex);
    state = world.EnergyState();
  }
  socket.Push("saveTheGirl.energyUpdate", json{{"state", state}}.dump());
}

void CreditStoryEnergy(SessionSocket& socket, StoryWorld& world, int32_t amount) {
  {
    std::lock_guard lock(world.mutex);
    // Due ticks are paid before the credit. At 4 of 10 with one tick of 1 due, a credit of 20
    // gives 25; credited first, the bar would count as full and the tick would be lost.
    world.Settle();
    // A credit may pass maxEnergy; the sum is made in 64 bits so that it stops at the 32-bit limit
    // instead of overflowing.
    const int64_t sum = static_cast<int64_t>(world.energy) + amount;
    world.energy = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
  }
  PushEnergy(socket, world);
}

// Looks for the id among the visible tasks first, then among the scenes' hidden quests. An id
// found in neither returns false and pushes nothing. Progress stops at the total: a hidden quest
// at 2 stages given 3 more reports 3.
bool PushQuestProgress(SessionSocket& socket, StoryWorld& world, uint32_t taskId, int stages) {
  int done = 0;
  {
    std::lock_guard lock(world.mutex);
    if (const auto task = world.tasks.find(taskId); task != world.tasks.end()) {
      task->second.done = std::min(task->second.total, task->second.done + stages);
      done = task->second.done;
    } else {
      const SceneShape* scene = nullptr;
      for (const auto& s : kScenes)
        if (s.questId == taskId) scene = &s;
      if (!scene) return false;
      done = world.questStages[taskId] = std::min(3, world.questStages[taskId] + stages);
    }
  }
  socket.Push("saveTheGirl.questProgress", json{{"taskId", taskId}, {"completedStages", done}}.dump());
  return true;
}

// Changes only modules the snapshot already has and adds none. The parameters are merged, so keys
// that ModuleParameters does not name keep their values; the trip through text turns plain json
// into the ordered kind the snapshot uses.
void PutStoryIntoOptions(nlohmann::ordered_json& snapshot, const StoryWorld& world) {
  if (!snapshot.contains("modules")) return;
  for (auto& module : snapshot["modules"]) {
    const std::string type = module.value("type", std::string());
    if (type == "save_the_girl") {
      module["enabled"] = true;
      module["parameters"].update(nlohmann::ordered_json::parse(world.ModuleParameters().dump()));
    }
    if (type == "reward_track" || type == "win_streak") module["enabled"] = false;
  }
}

void InstallStoryRoutes(Sandbox& server, SessionSocket& socket, StoryWorld& world) {
  server.SetHandler("api/saveTheGirl/playScene", [&world, &socket](const ReceivedRequest& r) {
    // A unique_lock, since it must be let go before the push further down.
    std::unique_lock lock(world.mutex);
    const json body = r.Json();
    world.plays.push_back(body);
    const std::string id = body.value("sceneId", std::string());
    const SceneShape* shape = Shape(id);
    const int* sceneState = SceneState(world, id);
    // Settled before the comparison, so that ticks already due count towards the scene's cost.
    world.Settle();
    if (!shape || !sceneState || *sceneState == 3 || world.energy < shape->energyCost)
      return Answer::Envelope({{"success", false}, {"energy", world.EnergyState()}});
    world.energy -= shape->energyCost;
    world.currentScene = id;
    const json state = world.EnergyState();
    lock.unlock();
    // The spend is told back as the server tells every change of energy.
    socket.Push("saveTheGirl.energyUpdate", json{{"state", state}}.dump());
    return Answer::Envelope({{"success", true}, {"energy", state}});
  });
  server.SetHandler("api/saveTheGirl/choosePath", [&world](const ReceivedRequest& r) {
    std::lock_guard lock(world.mutex);
    const json body = r.Json();
    world.paths.push_back(body);
    const std::string scene = body.value("sceneId", std::string());
    const std::string chosen = body.value("chosenStepId", std::string());
    if (!Shape(scene)) return Answer::Envelope({{"success", false}, {"isWaitingOffer", false}});
    // The priced step is charged once; a step already paid for goes on free.
    if (chosen == "choice_paid" && !world.paidSteps.count(scene + "/" + chosen)) {
      if (!ChargeStoryCoins(kPaidStepCoins)) return Answer::Envelope({{"success", false}, {"isWaitingOffer", false}});
      // Stored only once the coins are taken, so a refused payment leaves the step priced and open
      // to another try.
      world.paidSteps.insert(scene + "/" + chosen);
    }
    return Answer::Envelope({{"success", true}, {"isWaitingOffer", false}});
  });
  server.SetHandler("api/saveTheGirl/endScene", [&world](const ReceivedRequest& r) {
    std::lock_guard lock(world.mutex);
    const json body = r.Json();
    world.ends.push_back(body);
    const std::string id = body.value("sceneId", std::string());
    const SceneShape* shape = Shape(id);
    if (!shape) return Answer::Error(400, 400, "no such scene");
    // The answer for a scene not won: the same scene comes next and nothing is unlocked.
    json answer = {{"nextSceneId", id}, {"newSceneId", ""}};
    if (body.value("successComplete", false)) {
      if (int* state = SceneState(world, id)) *state = 2;
      // For the last scene this is one past the table's end, so it is only compared and never
      // read. Winning scene_1 sets it to 2, moves scene_2 from 3 to 1, makes scene_2 current and
      // gives photo_1.
      const SceneShape* next = shape + 1;
      const bool last = next == std::end(kScenes);
      if (!last) {
        // Only state 3 is raised, so winning an earlier scene again does not set a finished next
        // scene back to 1.
        if (int* nextState = SceneState(world, next->id); nextState && *nextState == 3) *nextState = 1;
        answer["newSceneId"] = next->id;
      }
      answer["nextSceneId"] = last ? "" : next->id;
      world.currentScene = last ? "" : next->id;
      if (*shape->photoId) {
        world.photoStates[shape->photoId] = 0;
        answer["photo"] = {{"photoId", shape->photoId}, {"state", 0}, {"isNew", true}};
      }
    }
    return Answer::Envelope(answer);
  });
  server.SetHandler("api/saveTheGirl/changeSceneState", [&world](const ReceivedRequest& r) {
    std::lock_guard lock(world.mutex);
    const json body = r.Json();
    world.changes.push_back(body);
    int* state = SceneState(world, body.value("sceneId", std::string()));
    // Only state 1 moves to 2. A known scene in another state stays as it is and still answers
    // success.
    if (state && *state == 1) *state = 2;
    return Answer::Envelope({{"success", state != nullptr}});
  });
  server.SetHandler("api/saveTheGirl/skipQuest", [&world](const ReceivedRequest& r) {
    std::lock_guard lock(world.mutex);
    const json body = r.Json();
    world.skips.push_back(body);
    const uint32_t quest = body.value("questId", 0u);
    bool known = false;
    for (const auto& s : kScenes) known = known || s.questId == quest;
    // The charge stands last because it takes the coins as it tests them: an unknown or already
    // skipped quest is refused before anything is paid.
    if (!known || world.skippedQuests.count(quest) || !ChargeStoryCoins(kSkipCoins)) return Answer::Envelope({{"success", false}});
    world.skippedQuests.insert(quest);
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/saveTheGirl/buyPhoto", [&world](const ReceivedRequest& r) {
    std::lock_guard lock(world.mutex);
    const json body = r.Json();
    world.photoBuys.push_back(body);
    const auto photo = world.photoStates.find(body.value("photoId", std::string()));
    // The same order as in skipQuest: coins go only for a photo in state 2. Once bought it is in
    // state 0, so a second purchase is refused.
    if (photo == world.photoStates.end() || photo->second != 2 || !ChargeStoryCoins(kPhotoCoins))
      return Answer::Error(400, 400, "photo not for sale");
    photo->second = 0;
    return Answer::Envelope({{"success", true}, {"photo", {{"photoId", photo->first}, {"state", 0}, {"isNew", true}}}});
  });
  // A journey's stand-in for a round played in a room: the one-stage task is done.
  server.SetHandler("sandbox/story/task-done", [&world, &socket](const ReceivedRequest&) {
    // No lock is taken here, as PushQuestProgress locks world.mutex itself.
    const bool pushed = PushQuestProgress(socket, world, 602, 1);
    return Answer::Envelope(json{{"pushed", pushed}});
  });
  // A journey's stand-in for coins spent elsewhere: the next answer's status says 10 are left.
  server.SetHandler("sandbox/story/coins-gone", [](const ReceivedRequest&) {
    Answer::SetStatusMoney(10);
    return Answer::Envelope(json{{"coins", 10}});
  });
  server.SetHandler("sandbox/story/roses-sent", [&world, &socket](const ReceivedRequest&) {
    const bool pushed = PushQuestProgress(socket, world, 601, 3);
    return Answer::Envelope(json{{"pushed", pushed}});
  });
  server.SetHandler("api/saveTheGirl/GetQuestReward", [&world](const ReceivedRequest& r) {
    std::lock_guard lock(world.mutex);
    const json body = r.Json();
    world.rewards.push_back(body);
    const auto task = world.tasks.find(body.value("id", 0u));
    // A reward is the server's to give once, and only for a task done.
    if (task == world.tasks.end() || task->second.collected || task->second.done < task->second.total)
      return Answer::Envelope({{"success", false}});
    task->second.collected = true;
    // Settled first for the same reason as in CreditStoryEnergy, and likewise free to pass
    // maxEnergy. The new energy is not pushed from here.
    world.Settle();
    world.energy = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(world.energy) + task->second.energy,
                                                          std::numeric_limits<int32_t>::max()));
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("api/saveTheGirl/photosViewed", [&world](const ReceivedRequest& r) {
    std::lock_guard lock(world.mutex);
    const json body = r.Json();
    world.photoViews.push_back(body);
    // Entries that are not strings are passed over, and a body without the list still answers
    // success. The ids kept here turn off isNew in the gallery.
    if (body.contains("photoIds") && body["photoIds"].is_array())
      for (const auto& id : body["photoIds"])
        if (id.is_string()) world.viewedPhotos.insert(id.get<std::string>());
    return Answer::Envelope({{"success", true}});
  });
}

}  // namespace sandbox
