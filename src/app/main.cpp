#include <cstdlib>
#include <cstring>
#include <string>

#include "analytics/AppsFlyerInit.h"
#include "analytics/HangStatistics.h"
#include "analytics/LogHandler.h"
#include "analytics/Logg.h"
#include "analytics/MerovintEventLogger.h"
#include "analytics/PerformanceStatistics.h"
#include "analytics/SessionStatsHandler.h"
#include "app/OstrelDeeplinks.h"
#include "app/shell/ConsoleCommandsHelper.h"
#include "app/shell/DebugUtils.h"
#include "app/shell/LoggSettings.h"
#include "app/shell/PushNotifications.h"
#include "app/startup/GameInitializer.h"
#include "app/startup/IdfaConfirmationController.h"
#include "auth/providers/SocialNetwork.h"
#include "data/config/GameConfig.h"
#include "data/config/RemoteSettings.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "platform/DeepLinks.h"
#include "room/game/RoomState.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/VorlUI.h"

// The client. `--server URL` points it at a backend that speaks the protocol (VORL_SERVER_URL
// does the same) and `--socket URL` at its socket (VORL_SOCKET_URL); `--frames N` runs N frames
// and exits (used where no display is present); `--screenshot PATH` writes the window as PNG when
// the run ends; `--link vorlroom://...` (or the link alone, as the desktop entry passes it) opens
// the app at the place the link names once start-up reaches its first screen; `--console` (debug
// builds) reads console commands from the terminal.
int main(int argc, char** argv) {
  int maxFrames = 0;
  std::string screenshot;
  bool console = false;
  const std::string scheme = std::string(Vorl::DeepLinks::kAppScheme) + "://";
  std::string launchLink;
  for (int i = 1; i < argc; ++i) {
    const bool afterOption = std::strcmp(argv[i - 1], "--link") == 0;
    if (!afterOption && std::strncmp(argv[i], scheme.c_str(), scheme.size()) == 0) launchLink = argv[i];
  }
  for (int i = 1; i < argc; ++i) console = console || std::strcmp(argv[i], "--console") == 0;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--link") == 0) launchLink = argv[i + 1];
    if (std::strcmp(argv[i], "--frames") == 0) maxFrames = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--screenshot") == 0) screenshot = argv[i + 1];
    if (std::strcmp(argv[i], "--server") == 0) setenv("VORL_SERVER_URL", argv[i + 1], 1);
    if (std::strcmp(argv[i], "--socket") == 0) setenv("VORL_SOCKET_URL", argv[i + 1], 1);
  }
  engine::Application app(argc, argv);
  // A link opened while the app runs goes to the running app, which opens it.
  constexpr const char* kLinkChannel = "vorlroom-links";
  if (!launchLink.empty() && platform::DeepLinks::ForwardToRunningInstance(kLinkChannel, launchLink)) return 0;
  if (!launchLink.empty()) platform::DeepLinks::SetLaunchLink(launchLink);
  platform::DeepLinks::ListenForForwardedLinks(kLinkChannel);
  Vorl::Logg::Log("[GameInitializer] Starting");
  // The log file, the event log and the measurements run from the first frame on.
  auto* analytics = engine::SceneObject::Create("Analytics");
  analytics->keepAcrossLoads = true;
  analytics->MakeComponent<Vorl::LogHandler>();
  Vorl::MerovintEventLogger::Settings events;
  events.Domain = "vorlroom";
  if (const char* domain = std::getenv("VORL_EVENT_LOG_DOMAIN"); domain && *domain) events.Domain = domain;
  analytics->MakeComponent<Vorl::MerovintEventLogger>(events);
  analytics->MakeComponent<Vorl::PerformanceStatistics>();
  analytics->MakeComponent<Vorl::HangStatistics>();
  analytics->MakeComponent<Vorl::AppsFlyerInit>();
  engine::Ui::ShowWindow("vorlroom");

  // The boot object: the components start-up finds, then the boot component itself, which wakes
  // last and builds and wires the rest.
  auto* boot = engine::SceneObject::Create("Boot");
  boot->keepAcrossLoads = true;
  boot->MakeComponent<Vorl::Network::BackendConnectionSettings>();
  boot->MakeComponent<Vorl::PlayerStats>();
  auto* backend = boot->MakeComponent<Vorl::Network::BackendConnection>();
  boot->MakeComponent<Vorl::GameConfig>();
  boot->MakeComponent<Vorl::UI::UIManager>();
  boot->MakeComponent<Vorl::RoomState>();
  boot->MakeComponent<Vorl::UI::VorlUI>();
  boot->MakeComponent<Vorl::Notifications::PushNotifications>();
  boot->MakeComponent<Vorl::SessionStatsHandler>();
  boot->MakeComponent<Merovint::Socnet::SocialNetwork>();
  boot->MakeComponent<Vorl::IdfaConfirmationController>();
  boot->MakeComponent<Vorl::OstrelDeeplinks>();
  boot->MakeComponent<Vorl::LoggSettings>();
  auto* debugUtils = boot->MakeComponent<Vorl::DebugUtils>();
  boot->MakeComponent<Vorl::ConsoleCommandsHelper>()->bc = backend;
  if (console) debugUtils->ShowConsole();
  engine::Prefabs::Instantiate("Scenes/hdpi/LoadingScreen", engine::Ui::canvas());
  boot->MakeComponent<Vorl::GameInitializer>();
  // Starts after the boot component, which hands it its targets first.
  boot->MakeComponent<Vorl::Config::RemoteSettings>();

  int code = app.Run(maxFrames);
  if (!screenshot.empty()) engine::Ui::SaveScreenshot(screenshot);
  Vorl::Logg::Log("[GameInitializer] Stopped");
  platform::DeepLinks::StopListening();
  return code;
}
