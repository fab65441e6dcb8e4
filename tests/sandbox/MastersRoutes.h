#pragma once
// The player as a master: with padawans named in the options world, the "masters" module is on
// and holds one quest for each of them (the first padawan's waits for the master to start it; the
// others run). Routes: api/masters/approvePadawanQuest (a waiting quest of the world, once),
// api/masters/refusePadawanQuest (a waiting quest, once), api/masters/getInfo (the master's counts),
// api/masters/getQuestReward (a quest's reward, once) and api/masters/removePadawan (a padawan of
// the world, once). As strict as a server: a session is
// needed, and a quest or padawan the world does not hold is refused.
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
struct OptionsWorldSpec;

// The module's "tasks_data": one quest per padawan, ids from 901 in the padawans' order.
nlohmann::ordered_json MastersQuests(const OptionsWorldSpec& spec);
void InstallMastersRoutes(Sandbox& server, const OptionsWorldSpec& spec);

}  // namespace sandbox
