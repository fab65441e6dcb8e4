// The dedicated game server: hosts the sessions the game backend offers, up to its limit, and
// reports their results. Headless; ends on SIGTERM or SIGINT.
//
//   vorl_game_server --backend http://127.0.0.1:8080/ --serverPort 6345 [--serverIp ADDRESS]
//                    [--serverName NAME] [--sessionsLimit N]
//
// Options not given come from the server's stored settings (preferences in its data folder:
// $VORL_DATA_DIR, else ~/.local/share/vorlroom-game-server), then from the defaults.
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

void OnSignal(int) { gStop = 1; }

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
  root->MakeComponent<Vorl::Session::ServerEnterPoint>(std::move(rules), std::move(args));
  engine::Engine::AddFrameHook(engine::FramePhase::EarlyUpdate, [] {
    if (gStop == 1) {
      gStop = 2;
      engine::Log::Write(engine::LogLevel::Warning, "[ServerEnterPoint] Stopping");
      engine::Application::Quit(0);
    }
  });
  const int code = app.Run();
  engine::SceneObject::Destroy(root);
  engine::Engine::Frame(0);
  return code;
}
