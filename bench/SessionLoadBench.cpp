// The game server under load: one dedicated server process, the sandbox backend and a headless
// driver of our client containers playing every human seat with seeded shots, over real UDP on
// 127.0.0.1. Sessions come in two waves (a client against the server's bot, then two clients),
// each filling the server's limit, and three more are offered past the limit. Players arrive a
// couple a frame, as a crowd of them would; one the server turns away (a few connects wait at once
// from one address) tries again, as the app does. Mixed in: random, oversized and fragment datagrams,
// connects with forged session, bot and live-player GUIDs, a connect flood, hits that are not
// numbers and an oversized emoji. It prints the server's processor use, the bandwidth, the longest
// frame and tick lateness and the memory of the two waves, and with --check fails on a wrong
// outcome (a session without exactly one finish, a refusal without its code, a player never let
// in, sessions left counted, a server that does not end cleanly), never on a timing.
//
//   SessionLoadBench [--sessions N] [--seconds S] [--check]
//     N sessions a wave, the server's limit (1,000 by default); S seconds for both waves (150)
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BenchGoals.h"
#include "engine/device/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/net/LoopbackOnly.h"
#include "games/carrom_rules/CarromGameContainer.h"
#include "games/carrom_rules/CarromGameRulesV1.h"
#include "games/session/ClientUdp.h"
#include "sandbox/GameServerRoutes.h"

extern char** environ;

namespace {

using namespace Vorl::Session;
using Vorl::Carrom::CarromGameContainer;
using Clock = std::chrono::steady_clock;

// The protocol's message ids, as the hostile client writes them.
constexpr uint16_t kConcedeTypeId = 3;
constexpr uint16_t kEmojiTypeId = 4;
constexpr uint16_t kPlayerEmojiTypeId = 5;

double Now() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

struct Seat {
  GameGuid player;
  GameGuid secret;
  bool accepted = false;
  std::unique_ptr<ClientUdpNetwork> network;
  std::unique_ptr<ClientGameContainer> container;
  // A hostile client of its own instead of ours: it writes its packets by hand.
  std::unique_ptr<ClientUdpConnection> raw;
  int lastActedMove = -1;
  double actAt = 0;
};

struct Match {
  GameGuid session;
  std::vector<Seat> seats;
  // Set once every player of its wave has arrived.
  double concedeAt = 1e18;
  bool conceded = false;
};

// The server's processor seconds so far (user and system) and resident megabytes.
double ProcessCpuSeconds(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  if (close == std::string::npos) return NAN;
  std::istringstream rest(text.substr(close + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ProcessResidentMb(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/statm");
  long pages = 0, resident = 0;
  f >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

class Load {
 public:
  Load(int sessions, double seconds, bool check) : _sessions(sessions), _seconds(seconds), _check(check) {}

  int Run() {
    if (!_backend.Start()) return Fail("the sandbox did not start");
    sandbox::InstallGameServerRoutes(_backend, _world);
    if (!Spawn()) return Fail("the game server did not start");
    if (!Pump([&] { return _backend.RequestCount("api/games_meta/getStatus") >= 1; }, 30)) return Fail("no status poll");
    _port = _backend.LastRequest("api/games_meta/startup")->Json().value("port", 0);
    const double start = Now();
    const double cpuStart = ProcessCpuSeconds(_pid);
    const double waveSeconds = _seconds / 2;
    RunWave(_sessions, 1, waveSeconds, /*extra=*/3, /*hostile=*/true);
    const double memoryFirst = ProcessResidentMb(_pid);
    RunWave(_sessions, 2, waveSeconds, 0, false);
    const double memorySecond = ProcessResidentMb(_pid);
    const double wall = Now() - start;
    const double cpu = ProcessCpuSeconds(_pid) - cpuStart;
    // The count the backend hears drops back once every game is over.
    const bool countedZero = Pump([&] {
      auto last = _backend.LastRequest("api/games_meta/getStatus");
      return last && last->Json().value("sessionsCount", -1) == 0 && _backend.RequestCount("api/games_meta/getStatus") > _pollsAtEnd;
    }, 15);
    // The server drains: the sandbox answers its last calls meanwhile.
    kill(_pid, SIGTERM);
    int status = 0;
    const bool ended = Pump([&] { return waitpid(_pid, &status, WNOHANG) == _pid; }, 90);
    if (!ended) {
      kill(_pid, SIGKILL);
      waitpid(_pid, nullptr, 0);
    }
    const bool cleanExit = ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const auto [longestFrameMs, latenessMs] = ServerTimings();

    uint64_t bytes = 0;
    for (const auto& b : _clientBytes) bytes += b;
    int wrongFinishes = 0;
    std::map<std::string, int> finishes;
    for (const auto& r : _backend.RequestsTo("api/games_meta/finish")) ++finishes[r.Json().value("sessionId", "")];
    for (const auto& s : _started) wrongFinishes += finishes[s] == 1 ? 0 : 1;
    for (const auto& s : _refusedOffers) wrongFinishes += finishes.count(s) ? 1 : 0;

    std::printf("sessions %zu played, %zu offered past the limit; %d finishes; wall %.1f s\n", _started.size(),
                _refusedOffers.size(), static_cast<int>(_backend.RequestCount("api/games_meta/finish")), wall);
    benchgoals::Line("game server processor use over the run", cpu / wall, "cores", true, 0.5);
    benchgoals::Line("bandwidth to and from the clients", static_cast<double>(bytes) / wall / 1024.0, "KB/s", true, 1e9);
    benchgoals::Line("game server's longest frame", longestFrameMs, "ms", true, 1000.0 / 60.0 * 2);
    benchgoals::Line("game server's longest tick lateness (at most a frame)", latenessMs, "ms", true, 1000.0 / 60.0);
    benchgoals::Line("server memory after the second wave against the first", 100.0 * (memorySecond - memoryFirst) / memoryFirst,
                     "%", true, 5.0);
    benchgoals::CountLine("sessions without exactly one finish", wrongFinishes, 0);
    benchgoals::CountLine("refusals without their reason code", _wrongRefusals, 0);
    benchgoals::CountLine("oversized emojis relayed (or not sent)", _relayedEmojis + (_hostileEmojiSent ? 0 : 1), 0);
    benchgoals::CountLine("players whose connect was never accepted", _neverConnected, 0);
    benchgoals::CountLine("sessions still counted at the end", countedZero ? 0 : 1, 0);
    benchgoals::CountLine("unclean server exits", cleanExit ? 0 : 1, 0);
    if (!_check) return 0;
    return wrongFinishes == 0 && _wrongRefusals == 0 && _relayedEmojis == 0 && _hostileEmojiSent && _neverConnected == 0 &&
                   countedZero && cleanExit
               ? 0
               : 1;
  }

 private:
  int Fail(const std::string& why) {
    std::fprintf(stderr, "SessionLoadBench: %s\n", why.c_str());
    if (_pid > 0) {
      kill(_pid, SIGKILL);
      waitpid(_pid, nullptr, 0);
    }
    return 2;
  }

  bool Spawn() {
    const std::string dir = std::filesystem::temp_directory_path() / ("vorl-load-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    _log = dir + "/server.log";
    std::vector<std::string> args{VORL_GAME_SERVER_PATH, "--backend", _backend.baseUrl(), "--localTest", "--serverPort", "0",
                                  "--sessionsLimit", std::to_string(std::max(1, _sessions)), "--serverName", "Load"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env{"VORL_DATA_DIR=" + dir};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    for (char** e = environ; *e; ++e)
      if (std::strncmp(*e, "VORL_DATA_DIR=", 14) != 0) envp.push_back(*e);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, _log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    const bool ok = posix_spawn(&_pid, args[0].c_str(), &files, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&files);
    return ok;
  }

  std::pair<double, double> ServerTimings() {
    std::ifstream f(_log);
    std::string line;
    double frame = NAN, late = NAN;
    while (std::getline(f, line)) {
      int a = 0, b = 0;
      const auto at = line.find("[ServerEnterPoint] Longest frame ");
      if (at != std::string::npos && std::sscanf(line.c_str() + at, "[ServerEnterPoint] Longest frame %d ms, longest tick lateness %d ms", &a, &b) == 2) {
        frame = a;
        late = b;
      }
    }
    return {frame, late};
  }

  // Frames at about 60 a second on the wall clock until `done` or the time runs out.
  bool Pump(const std::function<bool()>& done, double seconds) {
    const double until = Now() + seconds;
    while (Now() < until) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  void Frame() {
    const double begin = Now();
    engine::Engine::Step(1, engine::Engine::kFrameTime);
    for (auto& m : _matches)
      for (auto& seat : m->seats)
        if (seat.network) seat.network->Process();
    for (auto& p : _probes) p->network.Process();
    Play();
    const double spent = Now() - begin;
    const int waitMs = static_cast<int>((engine::Engine::kFrameTime - spent) * 1000);
    engine::Engine::ProcessEvents(waitMs > 0 ? waitMs : 0);
  }

  void Play() {
    const double now = Now();
    for (auto& m : _matches) {
      for (auto& seat : m->seats) {
        auto* c = static_cast<CarromGameContainer*>(seat.container.get());
        if (c && c->isFirstStateReceived()) seat.accepted = true;
        if (!c || !c->isFirstStateReceived() || m->conceded) continue;
        const int move = c->rules().LastMoveNum();
        if (!c->IsPlayersTurn(seat.player) || move == seat.lastActedMove) continue;
        if (seat.actAt == 0) {
          seat.actAt = now + std::uniform_real_distribution<double>(0.3, 1.0)(_random);
          continue;
        }
        if (now < seat.actAt) continue;
        seat.actAt = 0;
        seat.lastActedMove = move;
        c->PlaceStriker(std::uniform_real_distribution<float>(-0.8f, 0.8f)(_random));
        const float angle = std::uniform_real_distribution<float>(0.3f, 2.8f)(_random);
        const float power = std::uniform_real_distribution<float>(0.2f, 1.0f)(_random);
        c->HitStriker({std::cos(angle) * power, std::sin(angle) * power}, seat.player);
      }
      if (!m->conceded && now >= m->concedeAt && !m->seats.empty() && m->seats[0].container) {
        m->conceded = true;
        m->seats[0].container->Concede();
      }
    }
  }

  void RunWave(int count, int humans, double seconds, int extra, bool hostile) {
    const int finishesBefore = _backend.RequestCount("api/games_meta/finish");
    std::vector<std::unique_ptr<Match>> wave;
    for (int i = 0; i < count + extra; ++i) {
      auto match = std::make_unique<Match>();
      match->session = GameGuid::New();
      std::vector<sandbox::SessionPlayer> players;
      for (int h = 0; h < humans; ++h) {
        Seat seat;
        seat.player = GameGuid::New();
        players.push_back({seat.player.ToString(), false, static_cast<unsigned long long>(1000 + i * 2 + h), ""});
        match->seats.push_back(std::move(seat));
      }
      if (humans == 1)
        players.push_back({GameGuid::New().ToString(), true, 1, R"({"moveDelaySecondsMin":1,"moveDelaySecondsMax":2})"});
      auto record = sandbox::MakeGameSession(match->session.ToString(), GameGuid::New().ToString(), "carrom", "carrom", 1,
                                             "{}", "127.0.0.1", _port, match->seats[0].player.ToString(), players);
      sandbox::IssueSeatSecrets(record);
      for (auto& seat : match->seats) seat.secret = *GameGuid::Parse(sandbox::SeatSecretOf(record, seat.player.ToString()));
      _world->Offer(std::move(record));
      if (i < count)
        _started.push_back(match->session.ToString());
      else
        _refusedOffers.push_back(match->session.ToString());
      wave.push_back(std::move(match));
    }
    // The server takes the offers at its next poll; the clients connect as they come.
    Pump([&] { return _backend.RequestCount("api/games_meta/getStatus") > _pollsAtEnd + 1; }, 10);
    GameRulesProvider provider(Vorl::Carrom::GameRulesTable());
    wave.resize(static_cast<size_t>(count));
    for (auto& m : wave) _matches.push_back(std::move(m));
    int arrived = 0;
    for (size_t i = 0; i < _matches.size(); ++i) {
      Match& m = *_matches[i];
      for (auto& seat : m.seats) {
        seat.network = std::make_unique<ClientUdpNetwork>();
        if (hostile && i == 1) {
          // A hostile client of its own on this match's seats: it writes its packets by hand.
          seat.raw = std::make_unique<ClientUdpConnection>(*seat.network);
          seat.raw->OnMessage.AddListener([this](ByteReader& r) {
            if (r.GetUShort() == kPlayerEmojiTypeId) ++_relayedEmojis;
          });
          seat.raw->Connect(m.session, seat.player, {"127.0.0.1", _port, seat.secret});
          seat.accepted = true;  // judged by its own lines, not by a first state
          continue;
        }
        auto rules = provider.Get("carrom", "carrom", 1);
        rules->Initialize("{}", "carrom", m.session);
        seat.container = rules->CreateClient(m.session, seat.player, *seat.network, {"127.0.0.1", _port, seat.secret});
        if (++arrived % kArrivalsPerFrame == 0) Frame();
      }
    }
    for (auto& m : _matches) m->concedeAt = Now() + seconds * std::uniform_real_distribution<double>(0.4, 0.75)(_random);
    if (hostile) Hostile();
    Pump([&] { return _backend.RequestCount("api/games_meta/finish") - finishesBefore >= count; }, seconds + 30);
    // The grace time and one more poll, then the wave's clients go.
    Pump([] { return false; }, 4);
    for (auto& m : _matches)
      for (auto& seat : m->seats) {
        if (!seat.accepted) ++_neverConnected;
        if (seat.container) seat.container->Dispose();
        if (seat.raw) seat.raw->Dispose();
        _clientBytes.push_back(seat.network->ReceivedBytes() + seat.network->SentBytes());
        seat.container.reset();
        seat.raw.reset();
        seat.network.reset();
      }
    _matches.clear();
    CheckProbes();
    _pollsAtEnd = _backend.RequestCount("api/games_meta/getStatus");
  }

  // What a hostile network sends the server while the wave plays.
  struct Probe {
    ClientUdpNetwork network;
    ClientUdpConnection connection{network};
    DisconnectReason expected;
    bool ended = false;
    Probe(DisconnectReason e) : expected(e) { connection.OnDisconnect.AddListener([this] { ended = true; }); }
  };

  void Hostile() {
    // Wait until the first seats are connected, so a live player's GUID can be forged.
    Pump([&] { return _matches.front()->seats[0].container->isConnected(); }, 15);
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(_port));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 200; ++i) {
      std::vector<uint8_t> d(static_cast<size_t>(std::uniform_int_distribution<int>(0, i % 10 == 0 ? 1400 : 64)(_random)));
      for (auto& b : d) b = static_cast<uint8_t>(byte(_random));
      if (i % 7 == 0 && d.size() >= 8) d[2] = 8;  // a fragment command after a peer header
      sendto(fd, d.data(), d.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    close(fd);
    const auto& live = _matches.front();
    auto forge = [&](const GameGuid& access, const GameGuid& client, DisconnectReason expected) {
      auto p = std::make_unique<Probe>(expected);
      p->connection.Connect(access, client, {"127.0.0.1", _port});
      _probes.push_back(std::move(p));
    };
    forge(GameGuid::New(), live->seats[0].player, DisconnectReason::Unauthorised);
    // The session's GUID alone no longer takes a seat that has a secret.
    forge(live->session, live->seats[0].player, DisconnectReason::Unauthorised);
    forge(live->session, GameGuid::New(), DisconnectReason::UnknownClient);
    forge(live->seats[0].secret, live->seats[0].player, DisconnectReason::AlreadyConnected);
    // A flood from one address: a few wait at once, the others are turned away as busy.
    for (int i = 0; i < 40; ++i) forge(GameGuid::New(), GameGuid::New(), DisconnectReason::UnknownClient);
    // A live player's client sends a hit that is not a number and an emoji far past its size.
    auto* c = static_cast<CarromGameContainer*>(live->seats[0].container.get());
    c->HitStriker({NAN, NAN}, live->seats[0].player);
    // Our client sends no emoji past its size, so a hostile one writes the longest the wire
    // carries (a length field of 65,535: 65,534 bytes) by hand, then concedes its match.
    if (_matches.size() < 2 || !_matches[1]->seats[0].raw) return;
    ClientUdpConnection& raw = *_matches[1]->seats[0].raw;
    if (!Pump([&] { return raw.IsConnected(); }, 15)) return;
    ByteWriter emoji;
    emoji.PutUShort(kEmojiTypeId);
    emoji.PutUShort(0xFFFF);
    const std::vector<uint8_t> text(0xFFFE, 'x');
    emoji.PutBytes(text.data(), text.size());
    raw.Call(emoji, DeliveryMethod::ReliableOrdered);
    ByteWriter concede;
    concede.PutUShort(kConcedeTypeId);
    raw.Call(concede, DeliveryMethod::ReliableUnordered);
    _hostileEmojiSent = true;
  }

  void CheckProbes() {
    for (auto& p : _probes) {
      const DisconnectReason reason = p->connection.LastDisconnectReason();
      // Players arriving meanwhile from the same address may keep it busy: that is a reason too.
      const bool busy = reason == DisconnectReason::Busy;
      if (!p->ended || (reason != p->expected && !busy)) ++_wrongRefusals;
    }
    _probes.clear();
  }

  int _sessions;
  double _seconds;
  bool _check;
  sandbox::Sandbox _backend;
  std::shared_ptr<sandbox::GameServerWorld> _world = std::make_shared<sandbox::GameServerWorld>();
  pid_t _pid = -1;
  std::string _log;
  int _port = 0;
  std::mt19937 _random{20270101};
  std::vector<std::unique_ptr<Match>> _matches;
  std::vector<std::unique_ptr<Probe>> _probes;
  std::vector<std::string> _started, _refusedOffers;
  std::vector<uint64_t> _clientBytes;
  int _wrongRefusals = 0;
  int _relayedEmojis = 0;
  bool _hostileEmojiSent = false;
  int _neverConnected = 0;
  int _pollsAtEnd = 0;
  static constexpr int kArrivalsPerFrame = 2;
};

}  // namespace

int main(int argc, char** argv) {
  int sessions = 1000;
  double seconds = 150;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--sessions") && i + 1 < argc) sessions = std::atoi(argv[++i]);
    if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::atof(argv[++i]);
    if (!std::strcmp(argv[i], "--check")) check = true;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  engine::Application app(argc, argv, false);
  engine::LoopbackOnly::Enable(true);
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  return Load(sessions, seconds, check).Run();
}
