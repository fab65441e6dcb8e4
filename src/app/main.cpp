#include <cstdlib>
#include <cstring>
#include <string>

#include "analytics/Logg.h"
#include "engine/Engine.h"

// The client. `--frames N` runs N frames and exits (used where no display is present).
int main(int argc, char** argv) {
  int maxFrames = 0;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--frames") == 0) maxFrames = std::atoi(argv[i + 1]);
  engine::Application app(argc, argv);
  Vorl::Logg::Log("[GameInitializer] Starting");
  int code = app.Run(maxFrames);
  Vorl::Logg::Log("[GameInitializer] Stopped");
  return code;
}
