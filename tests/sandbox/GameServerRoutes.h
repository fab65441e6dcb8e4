#pragma once
// The game backend as a game server meets it (a dedicated server or the app's in-process one):
//   api/games_meta/startup     success
//   api/games_meta/getStatus   success with the sessions offered since the last poll ("gameData");
//                              a stopping server (its limit reported as 0) is handed none, and
//                              they wait for the next server's poll
//   api/games_meta/finish      success; each call is kept (the request log holds the body)
//   api/games_meta/gameAction  success; likewise
//   api/games_meta/offer       (the sandbox's own) queues the session record in the body for the
//                              next status poll
// A world set to fail finishes answers them with success false.
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbox/Sandbox.h"

namespace sandbox {

struct GameServerWorld {
  std::mutex mutex;
  std::deque<nlohmann::json> offers;
  // Every status poll hands out the same offers again (a backend that repeats itself).
  bool repeatOffers = false;
  bool failFinish = false;

  void Offer(nlohmann::json session);
};

void InstallGameServerRoutes(Sandbox& server, std::shared_ptr<GameServerWorld> world);

// A session record: one human (the client of `playerGuid`) against `bots` bots, on `serverIp`.
struct SessionPlayer {
  std::string playerId;
  bool isBot = false;
  unsigned long long uid = 0;
  std::string botPreset;
};
// Issues a secret to each human seat of a session record (in the server's player list) and gives
// the record's client its own (clientData.playerSecret).
void IssueSeatSecrets(nlohmann::json& session);
// The record as a client of a session hosted elsewhere receives it: without the pass and without
// any seat's secret but its own.
nlohmann::json ClientCopyOfSession(nlohmann::json session);
// The secret issued to a seat; empty when none.
std::string SeatSecretOf(const nlohmann::json& session, const std::string& playerGuid);

nlohmann::json MakeGameSession(const std::string& sessionGuid, const std::string& guidPass, const std::string& gameType,
                               const std::string& modeType, int gameVersion, const std::string& rulesSettings,
                               const std::string& serverIp, int serverPort, const std::string& clientPlayerGuid,
                               const std::vector<SessionPlayer>& players);


// A dedicated game server the sandbox runs itself: the built server program beside the sandbox's
// own (build/src/vorl_game_server), announcing the machine's own address (not loopback) and a free
// UDP port to this sandbox, as a server of the real backend does. Control routes:
//   sandbox/carrom/game-server-start  starts it; the next carrom matches are offered to it and
//                                     played there instead of on the app's own server
//   sandbox/carrom/game-server-stop   stops it as its supervisor does (SIGTERM; within its 2 s of
//                                     draining it ends the running sessions, reports them aborted
//                                     and exits), so its players' links drop for good
// The server ends with the sandbox.
struct MiniGamesWorld;

class GameServerProcess {
 public:
  GameServerProcess() = default;
  ~GameServerProcess();
  GameServerProcess(const GameServerProcess&) = delete;
  GameServerProcess& operator=(const GameServerProcess&) = delete;

  // Starts the server against `backendUrl` on `port` (UDP); false with `error` when it could not.
  bool Start(const std::string& backendUrl, int port, std::string& error);
  // Asks it to stop; false when none runs.
  bool Stop();
  bool IsRunning();
  // The address it announces, once started.
  const std::string& address() const { return _address; }

 private:
  int _pid = -1;
  std::string _address;
};

void InstallDedicatedGameServerRoutes(Sandbox& server, MiniGamesWorld& games, std::shared_ptr<GameServerWorld> dedicated,
                                      std::shared_ptr<GameServerProcess> process);

}  // namespace sandbox
