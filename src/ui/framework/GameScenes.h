#pragma once
// A mini game's own scene, loaded over the app for one try: while it is on, the app's main camera
// is off. Main thread only.

#include <string>

namespace Vorl::UI {

class GameScenes {
 public:
  // "HelixIngame": the helix mini game of the seasonal event.
  static constexpr const char* kHelixScene = "HelixIngame";
  // Loads "Scenes/hdpi/<name>" additively and turns the main camera off.
  static void Show(const std::string& sceneName);
  // Turns the main camera back on and unloads the scene.
  static void Hide(const std::string& sceneName);
};

}  // namespace Vorl::UI
