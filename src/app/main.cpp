#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/utils/log/Logg.h"
#include "app/AppBoot.h"
#include "app/shell/NativeSharing.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Ui.h"
#include "platform/DeepLinks.h"
#ifdef VORL_JOURNEYS
#include "app/shell/JourneyPlayer.h"
#endif

// The client. `--server URL` points it at a backend that speaks the protocol (VORL_SERVER_URL
// does the same) and `--socket URL` at its socket (VORL_SOCKET_URL); `--frames N` runs N frames
// and exits (used where no display is present); `--screenshot PATH` writes the window as PNG when
// the run ends; `--link vorlroom://...` (or the link alone, as the desktop entry passes it) opens
// the app at the place the link names once start-up reaches its first screen; `--console` (debug
// builds) reads console commands from the terminal. `--journey FILE` (developer and test builds)
// plays a journey through the app and exits with its result, its pictures in `--journey-out DIR`.
int main(int argc, char** argv) {
  int maxFrames = 0;
  std::string screenshot;
  bool console = false;
  const std::string scheme = std::string(Vorl::DeepLinks::kAppScheme) + "://";
  std::string launchLink;
  std::string journey;
  std::string journeyOut;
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
    if (std::strcmp(argv[i], "--journey") == 0) journey = argv[i + 1];
    if (std::strcmp(argv[i], "--journey-out") == 0) journeyOut = argv[i + 1];
  }
#ifndef VORL_JOURNEYS
  if (!journey.empty()) {
    std::fprintf(stderr, "vorlroom: this build plays no journeys\n");
    return 2;
  }
#endif
  engine::Application app(argc, argv);
  // A link opened while the app runs goes to the running app, which opens it.
  constexpr const char* kLinkChannel = "vorlroom-links";
  if (!launchLink.empty() && platform::DeepLinks::ForwardToRunningInstance(kLinkChannel, launchLink)) return 0;
  if (!launchLink.empty()) platform::DeepLinks::SetLaunchLink(launchLink);
  platform::DeepLinks::ListenForForwardedLinks(kLinkChannel);
  Vorl::Logg::Log("[GameInitializer] Starting");
  Vorl::AppBoot::Create(console);
#ifdef VORL_JOURNEYS
  if (!journey.empty()) Vorl::Journeys::JourneyPlayer::Start(journey, journeyOut);
#endif

  int code = app.Run(maxFrames);
  if (!screenshot.empty()) engine::Ui::SaveScreenshot(screenshot);
  Vorl::Logg::Log("[GameInitializer] Stopped");
  platform::DeepLinks::StopListening();
  return code;
}
