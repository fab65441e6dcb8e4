/*
 * Plays the backend for a dedicated game server and can run that server as a child process.
 * Sessions built by MakeGameSession get their seat secrets from IssueSeatSecrets, are queued
 * through Offer and leave with the server's next getStatus poll, while ClientCopyOfSession strips
 * a session for a client. The queue and its flags are shared between handlers under the world's
 * mutex. The start route launches the child first and then gives its address and port to the
 * mini-games world.
 */
#include "sandbox/GameServerRoutes.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "sandbox/MiniGamesRoutes.h"

// POSIX leaves this declaration to the program; Start copies the strings into the child's
// environment.
extern char** environ;

namespace sandbox {

// Takes the mutex itself, so the offer route calls it without holding the lock.
void GameServerWorld::Offer(nlohmann::json session) {
  std::lock_guard lock(mutex);
  offers.push_back(std::move(session));
}

void InstallGameServerRoutes(Sandbox& server, std::shared_ptr<GameServerWorld> world) {
  auto success = [](const ReceivedRequest&) { return Answer::Envelope({{"success", true}}, nullptr); };
  server.SetHandler("api/games_meta/startup", success);
  server.SetHandler("api/games_meta/gameAction", success);
  server.SetHandler("api/games_meta/finish", [world](const ReceivedRequest&) {
    std::lock_guard lock(world->mutex);
    return Answer::Envelope({{"success", !world->failFinish}}, nullptr);
  });
  // Hands over the whole queue and empties it: with two offers waiting, one poll gets both and the
  // next an empty array. With `repeatOffers` the queue stays and the same sessions go out again.
  server.SetHandler("api/games_meta/getStatus", [world](const ReceivedRequest& request) {
    std::lock_guard lock(world->mutex);
    nlohmann::json data = nlohmann::json::array();
    const nlohmann::json status = request.Json();
    // A stopping server reports a limit of 0: it is handed nothing, and the offers wait.
    const bool stopping = status.is_object() && status.contains("sessionsLimit") && status.value("sessionsLimit", 1) == 0;
    if (stopping) return Answer::Envelope({{"success", true}, {"gameData", data}}, nullptr);
    for (const auto& offer : world->offers) data.push_back(offer);
    if (!world->repeatOffers) world->offers.clear();
    return Answer::Envelope({{"success", true}, {"gameData", data}}, nullptr);
  });
  server.SetHandler("api/games_meta/offer", [world](const ReceivedRequest& request) {
    nlohmann::json session = request.Json();
    if (!session.is_object()) return Answer::Envelope({{"success", false}}, nullptr);
    world->Offer(std::move(session));
    return Answer::Envelope({{"success", true}}, nullptr);
  });
}

namespace {
// Lays random bits out as a version 4 UUID: the fixed 4 opens the third group, and 0x8000 with 14
// random bits keeps the fourth within 8000 to bfff. The 36 characters and the end mark fit the
// buffer. The lock is there because handlers may run at once and share one random_device.
std::string NewSecretText() {
  static std::mutex mutex;
  static std::random_device device;
  std::lock_guard lock(mutex);
  uint32_t words[4];
  for (auto& w : words) w = device();
  char text[40];
  std::snprintf(text, sizeof text, "%08x-%04x-4%03x-%04x-%04x%08x", words[0], words[1] >> 16, words[1] & 0xFFF,
                0x8000 | (words[2] >> 18), words[2] & 0xFFFF, words[3]);
  return text;
}
}  // namespace

// Expects a session shaped as MakeGameSession returns it. The player named in clientData also gets
// its secret there; if no human seat has that id, no playerSecret is added. A second call draws
// new secrets, so copies made earlier no longer match.
void IssueSeatSecrets(nlohmann::json& session) {
  const std::string client = session["clientData"].value("playerGuid", "");
  for (auto& player : session["serverData"]["players"]) {
    if (player.value("isBot", false)) continue;
    player["secret"] = NewSecretText();
    if (player.value("playerId", "") == client) session["clientData"]["playerSecret"] = player["secret"];
  }
}

// Works on its own copy, so the caller's session keeps the secrets for the server. What stays is
// clientData with the client's own playerSecret, and the rest of serverData.
nlohmann::json ClientCopyOfSession(nlohmann::json session) {
  if (!session.contains("serverData")) return session;
  session["serverData"].erase("guidPass");
  for (auto& player : session["serverData"]["players"]) player.erase("secret");
  return session;
}

// Gives an empty string for an unknown player, a bot or a session without issued secrets. The
// session is const, so "serverData" and "players" must exist: operator[] adds nothing there.
std::string SeatSecretOf(const nlohmann::json& session, const std::string& playerGuid) {
  for (const auto& player : session["serverData"]["players"])
    if (player.value("playerId", "") == playerGuid) return player.value("secret", "");
  return "";
}

nlohmann::json MakeGameSession(const std::string& sessionGuid, const std::string& guidPass, const std::string& gameType,
                               const std::string& modeType, int gameVersion, const std::string& rulesSettings,
                               const std::string& serverIp, int serverPort, const std::string& clientPlayerGuid,
                               const std::vector<SessionPlayer>& players) {
  // Made an array explicitly, so a session without players carries [] and not null.
  nlohmann::json list = nlohmann::json::array();
  for (const auto& p : players)
    list.push_back({{"uid", p.uid}, {"playerId", p.playerId}, {"isBot", p.isBot}, {"botPreset", p.botPreset},
                    {"rating", 1000}, {"tokens", 10}});
  return {{"sessionGuid", sessionGuid},
          {"gameType", gameType},
          {"modeType", modeType},
          {"gameVersion", gameVersion},
          {"gameRulesSettings", rulesSettings},
          {"clientData", {{"serverIp", serverIp}, {"serverPort", serverPort}, {"playerGuid", clientPlayerGuid}}},
          {"serverData", {{"guidPass", guidPass}, {"players", list}, {"receiptRating", 10}, {"lossRating", 8}}}};
}

namespace {

// The machine's own address, as a server announces the address its players reach: not one of
// loopback, as the app reads 127.0.0.1 as "host the match yourself" and a server bound to every
// address answers a loopback client from 127.0.0.1 whatever address it was sent to. Empty when the
// machine has no other.
std::string OwnAddress() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return {};
  std::string found;
  for (ifaddrs* a = list; a && found.empty(); a = a->ifa_next) {
    // An entry may have no address at all, so that is tested before its family is read. The first
    // IPv4 address of a running interface ends the loop.
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
    char text[INET_ADDRSTRLEN] = {};
    if (::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(a->ifa_addr)->sin_addr, text, sizeof text)) found = text;
  }
  ::freeifaddrs(list);
  return found;
}

std::filesystem::path ServerProgram() {
  std::error_code error;
  // With an error code, an unreadable link gives an empty path, which Start reports, and no
  // exception.
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  // build/tests/vorl_sandbox_server beside build/src/vorl_game_server
  return self.parent_path().parent_path() / "src" / "vorl_game_server";
}

}  // namespace

GameServerProcess::~GameServerProcess() {
  // A pid of 0 or -1 would make kill signal a whole group or every process it may reach.
  if (_pid <= 0) return;
  ::kill(_pid, SIGKILL);
  ::waitpid(_pid, nullptr, 0);
}

// Also collects an ended child: waitpid returns its pid once, and _pid is then cleared so that no
// signal goes to a process that later gets the same number.
bool GameServerProcess::IsRunning() {
  if (_pid <= 0) return false;
  if (::waitpid(_pid, nullptr, WNOHANG) == _pid) _pid = -1;
  return _pid > 0;
}

bool GameServerProcess::Start(const std::string& backendUrl, int port, std::string& error) {
  if (IsRunning()) return true;
  _address = OwnAddress();
  if (_address.empty()) {
    error = "the machine has no address but loopback for a game server to announce";
    return false;
  }
  const auto program = ServerProgram();
  if (program.empty() || !std::filesystem::exists(program)) {
    error = "no game server program at " + program.string();
    return false;
  }
  // mkdtemp writes the final name over the X's, so this has to be a writable array.
  char folder[] = "/tmp/vorl-game-server-XXXXXX";
  if (!::mkdtemp(folder)) {
    error = "no data folder for the game server";
    return false;
  }
  const std::string dataDir = folder;
  std::vector<std::string> args{program.string(), "--backend", backendUrl, "--serverIp", _address,
                                "--serverPort", std::to_string(port), "--drainSeconds", "2"};
  const std::string log = dataDir + "/game-server.log";
  // Everything the child needs is made before the fork: it only redirects its output and runs.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The child gets its own data folder; an inherited value is left out below, so the name appears
  // once. 14 is the length of "VORL_DATA_DIR=".
  std::vector<std::string> env{"VORL_DATA_DIR=" + dataDir};
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "VORL_DATA_DIR=", 14) != 0) env.emplace_back(*e);
  // Points into `env`, so it is filled after the last string is added; growing the vector could
  // move them.
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  // O_CLOEXEC closes this descriptor when the program starts, while the dup2 copies on 1 and 2
  // stay open. If the log can't be opened, the child keeps the sandbox's output.
  const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) {
    if (out >= 0) ::close(out);
    error = "the game server could not be started";
    return false;
  }
  if (pid == 0) {
    // It ends with the sandbox, however the sandbox ends.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the sandbox ended before prctl ran, no death signal would come; the child then has
    // another parent and leaves by itself.
    if (::getppid() != parent) ::_exit(1);
    if (out >= 0) {
      ::dup2(out, 1);
      ::dup2(out, 2);
    }
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  if (out >= 0) ::close(out);
  // Success means that the fork worked. A program that fails to run exits with 127, which the next
  // IsRunning notices.
  _pid = pid;
  std::fprintf(stderr, "sandbox: the game server runs (pid %d, UDP %s:%d, its log %s)\n", pid, _address.c_str(), port, log.c_str());
  return true;
}

// Asks the child to end and returns at once; IsRunning or the destructor collects it later.
bool GameServerProcess::Stop() {
  if (!IsRunning()) return false;
  ::kill(_pid, SIGTERM);
  return true;
}

void InstallDedicatedGameServerRoutes(Sandbox& server, MiniGamesWorld& games, std::shared_ptr<GameServerWorld> dedicated,
                                      std::shared_ptr<GameServerProcess> process) {
  server.SetHandler("sandbox/carrom/game-server-start", [&server, &games, dedicated, process](const ReceivedRequest&) {
    const int port = FreeUdpPort();
    std::string error;
    // A failed start returns before `games` is touched, and the lock is not held while the process
    // is launched.
    if (!process->Start(server.baseUrl(), port, error)) return Answer::Error(500, 500, error);
    // The three fields change under one lock, so a reader holding it sees an address and port that
    // belong together.
    std::lock_guard lock(games.mutex);
    games.dedicated = dedicated;
    games.serverIp = process->address();
    games.serverPort = port;
    return Answer::Envelope({{"success", true}});
  });
  server.SetHandler("sandbox/carrom/game-server-stop", [process](const ReceivedRequest&) {
    if (!process->Stop()) return Answer::Error(409, 409, "no game server runs");
    return Answer::Envelope({{"success", true}});
  });
}

}  // namespace sandbox
