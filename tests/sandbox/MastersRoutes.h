#pragma once
// The player as a master: with padawans named in the options world, the "masters" module is on
// and holds one quest for each of them (the first padawan's waits for the master to start it; the
// others run). Routes: api/masters/approvePadawanQuest (a waiting quest of the world, once),
// api/masters/refusePadawanQuest (a waiting quest, once), api/masters/getInfo (the master's counts),
// api/masters/getQuestReward (a quest's reward, once) and api/masters/removePadawan (a padawan of
// the world, once). As strict as a server: a session is
// needed, and a quest or padawan the world does not hold is refused.
//
// With a socket and a way to find a player at the player's table, two control routes for the
// journeys: "sandbox/masters/quest" makes that player a padawan whose new quest waits for the
// master to start it, its dialog due (pushed as "masters.padawanQuestAppeared"); and
// "sandbox/masters/progress" pushes the started quest's stages one by one to its end
// ("masters.questProgress"), after which its reward may be collected once.
#include <cstdint>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class SessionSocket;
struct OptionsWorldSpec;

// The module's "tasks_data": one quest per padawan, ids from 901 in the padawans' order.
nlohmann::ordered_json MastersQuests(const OptionsWorldSpec& spec);
void InstallMastersRoutes(Sandbox& server, const OptionsWorldSpec& spec, SessionSocket* socket = nullptr,
                          std::function<uint64_t()> playerAtTable = {});

}  // namespace sandbox
