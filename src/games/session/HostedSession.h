#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "games/session/GameGuid.h"
#include "games/session/ServerUdp.h"
#include "net/records/GameSessionRecords.h"

namespace Vorl::Session {

// What a host needs from a session record to run it: the pass, the humans and bots in the
// backend's order, their user ids and the bots' presets.
struct HostedSessionPlan {
  GameGuid sessionGuid;
  GameGuid pass;
  std::vector<GameGuid> humans;
  std::vector<GameGuid> bots;
  std::unordered_map<GameGuid, uint64_t, GameGuidHash> userIds;
  std::unordered_map<GameGuid, std::string, GameGuidHash> botPresets;
  // The humans' seat secrets the backend issued (a human without one is admitted on the
  // session's GUID alone).
  std::unordered_map<GameGuid, GameGuid, GameGuidHash> secrets;
};

// Reads the record's server part. A player id that is not a GUID is left out (logged); a pass
// that is not a GUID, a player named twice or more players than a session holds refuse the whole
// session (logged, none), and so does a seat secret that is not a GUID. `tag` names the host in the log lines ("ServerEnterPoint").
std::optional<HostedSessionPlan> PlanHostedSession(const MiniGameSessionData& sessionInfo, const GameGuid& sessionGuid,
                                                   const std::string& tag);

// The session's transport side: its players and seat secrets, taken from the plan.
std::unique_ptr<ServerUdpSession> MakeUdpSession(HostedSessionPlan& plan);

class CarromStats;
class ServerGameContainer;

// The statistics request for one record; the results request of a finished container (its rules'
// results: who won, conceded and timed out).
MiniGameActionRequest ActionRequestOf(const CarromStats& stats, const std::string& gameType);
MiniGameFinishedRequest FinishedRequestOf(ServerGameContainer& container);

}  // namespace Vorl::Session
