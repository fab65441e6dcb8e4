/*
 * Builds the app's two long-lived scene objects and the loading screen, and returns pointers to
 * what the caller needs. The order of creation matters: process-wide services come first, then the
 * analytics object, then the boot object's components, with GameInitializer after those it has to
 * find. Some components are also linked by hand here, such as the event logger with the settings'
 * address and the console helper with the backend connection.
 */
#include "app/AppBoot.h"

#include <cstdlib>

#include "analytics/AppsFlyerInit.h"
#include "analytics/HangStatistics.h"
#include "analytics/LogHandler.h"
#include "analytics/MerovintEventLogger.h"
#include "analytics/PerformanceStatistics.h"
#include "analytics/SessionStatsHandler.h"
#include "app/AppServices.h"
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
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "room/game/RoomState.h"
#include "ui/framework/UIManager.h"
#include "ui/facade/VorlUI.h"

namespace Vorl {

AppBoot AppBoot::Create(bool console) {
  // Runs before any component exists, so that none can ask for one of these services too early.
  AppServices::Install();
  // The log file, the event log and the measurements run from the first frame on.
  auto* analytics = engine::SceneObject::Create("Analytics");
  // Both objects are marked to survive scene loads; otherwise logging and the start-up components
  // would end with the first scene change.
  analytics->keepAcrossLoads = true;
  analytics->MakeComponent<LogHandler>();
  MerovintEventLogger::Settings events;
  events.Domain = "vorlroom";
  // The environment variable replaces the default domain only if it is set and not empty; an empty
  // value keeps "vorlroom".
  if (const char* domain = std::getenv("VORL_EVENT_LOG_DOMAIN"); domain && *domain) events.Domain = domain;
  auto* eventLogger = analytics->MakeComponent<MerovintEventLogger>(events);
  analytics->MakeComponent<PerformanceStatistics>();
  analytics->MakeComponent<HangStatistics>();
  analytics->MakeComponent<AppsFlyerInit>();
  engine::Ui::ShowWindow("vorlroom");

  // The boot object: the components start-up finds, then the boot component itself, which wakes
  // last and builds and wires the rest.
  auto* boot = engine::SceneObject::Create("Boot");
  boot->keepAcrossLoads = true;
  auto* settings = boot->MakeComponent<Network::BackendConnectionSettings>();
  // The logger was made before the settings component existed, so it receives its address here,
  // afterwards.
  eventLogger->SetUri(settings->eventLogUrl);
  boot->MakeComponent<PlayerStats>();
  auto* backend = boot->MakeComponent<Network::BackendConnection>();
  boot->MakeComponent<GameConfig>();
  boot->MakeComponent<UI::UIManager>();
  boot->MakeComponent<RoomState>();
  boot->MakeComponent<UI::VorlUI>();
  boot->MakeComponent<Notifications::PushNotifications>();
  boot->MakeComponent<SessionStatsHandler>();
  boot->MakeComponent<Merovint::Socnet::SocialNetwork>();
  boot->MakeComponent<IdfaConfirmationController>();
  boot->MakeComponent<OstrelDeeplinks>();
  boot->MakeComponent<LoggSettings>();
  auto* debugUtils = boot->MakeComponent<DebugUtils>();
  // The helper gets its connection by direct assignment, which is why backend has to be created
  // earlier.
  boot->MakeComponent<ConsoleCommandsHelper>()->bc = backend;
  if (console) debugUtils->ShowConsole();
  // Placed ahead of GameInitializer so that the loading screen is already on the canvas when
  // start-up begins.
  engine::Prefabs::Instantiate("Scenes/hdpi/LoadingScreen", engine::Ui::canvas());
  auto* initializer = boot->MakeComponent<GameInitializer>();
  // Starts after the boot component, which hands it its targets first.
  boot->MakeComponent<Config::RemoteSettings>();
  return AppBoot{analytics, boot, initializer};
}

}  // namespace Vorl
