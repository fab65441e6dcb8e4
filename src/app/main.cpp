#include <cstdlib>
#include <cstring>
#include <string>

#include "analytics/Logg.h"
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
  // The window stays empty until the start-up chain shows the first screen.
  engine::Ui::ShowWindow("vorlroom");
  int code = app.Run(maxFrames);
  if (!screenshot.empty()) engine::Ui::SaveScreenshot(screenshot);
  Vorl::Logg::Log("[GameInitializer] Stopped");
  return code;
}
