#include <cstdlib>
#include <cstring>
#include <string>

#include "analytics/AnalyticsLauncher.h"
#include "analytics/AppsFlyerInit.h"
#include "analytics/HangStatistics.h"
#include "analytics/LogHandler.h"
#include "analytics/Logg.h"
#include "analytics/MerovintEventLogger.h"
#include "analytics/PerformanceStatistics.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Ui.h"

// The client. `--frames N` runs N frames and exits (used where no display is present);
// `--screenshot PATH` writes the window as PNG when the run ends.
int main(int argc, char** argv) {
  int maxFrames = 0;
  std::string screenshot;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0) maxFrames = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--screenshot") == 0) screenshot = argv[i + 1];
  }
  engine::Application app(argc, argv);
  Vorl::Logg::Log("[GameInitializer] Starting");
  // The log file, the event log and the measurements run from the first frame on.
  auto* analytics = engine::GameObject::Create("Analytics");
  analytics->dontDestroyOnLoad = true;
  analytics->AddComponent<Vorl::LogHandler>();
  Vorl::MerovintEventLogger::Settings events;
  events.Domain = "vorlroom";
  if (const char* domain = std::getenv("VORL_EVENT_LOG_DOMAIN"); domain && *domain) events.Domain = domain;
  analytics->AddComponent<Vorl::MerovintEventLogger>(events);
  analytics->AddComponent<Vorl::PerformanceStatistics>();
  analytics->AddComponent<Vorl::HangStatistics>()->Setup();
  analytics->AddComponent<Vorl::AppsFlyerInit>();
  Vorl::AnalyticsLauncher::Initialize();
  // The window stays empty until the start-up chain shows the first screen.
  engine::Ui::ShowWindow("vorlroom");
  int code = app.Run(maxFrames);
  if (!screenshot.empty()) engine::Ui::SaveScreenshot(screenshot);
  Vorl::Logg::Log("[GameInitializer] Stopped");
  return code;
}
