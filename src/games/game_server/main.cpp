// The dedicated game server: hosts the sessions the game backend offers, up to its limit, and
// reports their results. Headless.
//
//   vorl_game_server --backend URL --serverIp ADDRESS [--serverPort PORT] [--announcedPort PORT]
//                    [--serverName NAME] [--sessionsLimit N] [--healthPort PORT]
//                    [--drainSeconds N] [--localTest]
//
// Every option may come from its environment variable instead (VORL_SERVER_IP for --serverIp,
// VORL_LOCAL_TEST=1 for --localTest), then from the server's stored settings (preferences in its
// data folder: $VORL_DATA_DIR, else ~/.local/share/vorlroom-game-server), then from the defaults.
// Wrong options end it with status 2, a port it cannot bind with 3, before anything is announced.
// The first SIGTERM or SIGINT drains it (no more sessions; the running ones end within
// --drainSeconds, their results posted; then status 0); a second one ends it at once.
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/device/Folders.h"
#include "engine/device/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "games/carrom_rules/CarromGameRulesV1.h"
#include "games/session/GameServer.h"

namespace {

volatile std::sig_atomic_t gStop = 0;

void OnSignal(int signal) {
  gStop = 1;
  // The next one ends the process at once (the default action).
  std::signal(signal, SIG_DFL);
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* dir = std::getenv("VORL_DATA_DIR"); !dir || !*dir) {
    const char* home = std::getenv("HOME");
    engine::Folders::SetRoot(std::string(home && *home ? home : "/tmp") + "/.local/share/vorlroom-game-server");
  }
  engine::Application app(argc, argv, false);
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
  std::vector<std::string> args(argv, argv + argc);
  Vorl::Session::GameRulesProvider rules(Vorl::Carrom::GameRulesTable());
  auto* root = engine::SceneObject::Create("ServerEnterPoint");
  root->keepAcrossLoads = true;
  auto* server = root->MakeComponent<Vorl::Session::ServerEnterPoint>(std::move(rules), std::move(args));
  engine::Engine::AddFrameHook(engine::FramePhase::EarlyUpdate, [server] {
    if (gStop == 1) {
      gStop = 2;
      server->Drain();
    }
    if (const auto code = server->ExitCode()) engine::Application::Quit(*code);
  });
  const int code = app.Run();
  engine::SceneObject::Destroy(root);
  engine::Engine::Frame(0);
  return code;
}
