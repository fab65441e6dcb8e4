#pragma once
// The sandbox's story ("save_the_girl"): its scenes, energy on the server's clock, hidden quests,
// paid choices charged in the world's coin balance, photos, and the paths the client calls:
//   api/saveTheGirl/playScene         spends the scene's energy cost (refused, with the state, when
//                                     it does not reach) and answers the energy state
//   api/saveTheGirl/choosePath        a priced step charges its coins once (refused when short)
//   api/saveTheGirl/endScene          a win completes the scene and opens the next, with its photo
//   api/saveTheGirl/changeSceneState, skipQuest (charges the quest's price), buyPhoto, photosViewed
//   api/saveTheGirl/GetQuestReward    a done task's energy, once
// and the push "saveTheGirl.energyUpdate" with every change of energy (PushEnergy).
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class SessionSocket;

struct StoryWorld {
  std::mutex mutex;
  // "energy" or "hidden": which of the story's two modes the options carry.
  std::string mode = "energy";
  // Read through EnergyState or after Settle: the server's refill adds to it as its clock runs.
  mutable int32_t energy = 12;
  int32_t maxEnergy = 20;
  // Seconds between regenerated points, points a step.
  uint64_t period = 600;
  int32_t tick = 1;
  // Server-clock time of the running refill's next point (0: none runs, the energy is full). A
  // spend while it runs keeps it: the time already run is not lost.
  mutable uint64_t nextTick = 0;
  // Server-clock seconds; 0 takes the wall clock's now. With `clockRuns` the clock moves on from
  // `now` with the wall clock.
  uint64_t now = 0;
  bool clockRuns = false;
  int64_t startedAt = 0;
  // Scene id to its state (1 open, 2 done, 3 closed), in the story's order.
  std::vector<std::pair<std::string, int>> sceneStates;
  std::string currentScene;
  // A scene whose free choice leads back to itself by itself: a loop with nothing to press.
  std::string loopingScene;
  std::set<std::string> paidSteps;
  std::map<std::string, int> photoStates;
  std::set<std::string> viewedPhotos;
  std::set<uint32_t> skippedQuests;
  // Hidden quests' stages done, by quest id (three make a quest).
  std::map<uint32_t, int> questStages;
  // Energy-mode tasks by id: done in rooms, rewarded with energy.
  struct Task {
    std::string title;
    int total = 3;
    int done = 0;
    int energy = 5;
    bool collected = false;
  };
  std::map<uint32_t, Task> tasks{{601, {"Send three roses", 3, 0, 5, false}}, {602, {"Play a round", 1, 0, 2, false}}};
  // What the client sent, oldest first.
  std::vector<nlohmann::json> rewards, plays, paths, ends, changes, skips, photoBuys, photoViews;

  StoryWorld();
  uint64_t Now() const;
  // Adds the points the refill gave since the last look, and starts or ends the refill as the
  // energy is below or at its maximum. Every change of energy comes after one.
  void Settle() const;
  // The energy state as the server sends it (settled first).
  nlohmann::json EnergyState() const;
  // The module record as the options carry it.
  nlohmann::json ModuleParameters() const;
};

// The store's energy pack and what it adds once the server verified its purchase.
constexpr const char* kStoryEnergySku = "stg_energy_10";
constexpr int32_t kStoryEnergyPack = 10;

void InstallStoryRoutes(Sandbox& server, SessionSocket& socket, StoryWorld& world);
// Turns the story on in an options snapshot with the world's module record, and turns off the
// reward-track event and the tour, so that a room's column shows the story's tile.
void PutStoryIntoOptions(nlohmann::ordered_json& snapshot, const StoryWorld& world);
// Pushes the world's energy state to the session.
void PushEnergy(SessionSocket& socket, StoryWorld& world);
// A task's (or a hidden quest's) progress made in a room, pushed as the server does; false for
// an id the story does not have.
bool PushQuestProgress(SessionSocket& socket, StoryWorld& world, uint32_t taskId, int stages);
// Adds a verified purchase's energy (saturating) and pushes the new state.
void CreditStoryEnergy(SessionSocket& socket, StoryWorld& world, int32_t amount);

}  // namespace sandbox
