#pragma once
// The app's scene as main builds it before the first frame: the analytics object (log file, event
// log, measurements) and the boot object with the components start-up finds, the loading screen,
// then the boot component, which wakes last and builds and wires the rest. Tests that run the
// whole app build the same objects.

namespace engine {
class SceneObject;
}

namespace Vorl {

class GameInitializer;

struct AppBoot {
  engine::SceneObject* analytics = nullptr;
  engine::SceneObject* boot = nullptr;
  GameInitializer* initializer = nullptr;

  // `console`: debug builds read console commands from the terminal.
  static AppBoot Create(bool console = false);
};

}  // namespace Vorl
