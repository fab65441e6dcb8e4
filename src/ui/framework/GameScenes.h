#pragma once
// A mini game's own scene, loaded over the app for one try: while it is on, the app's main camera
// is off. Main thread only.

#include <functional>
#include <string>

namespace Vorl::UI {

class GameScenes {
 public:
  // "HelixIngame": the helix mini game of the seasonal event.
  static constexpr const char* kHelixScene = "HelixIngame";
  // Loads "Scenes/hdpi/<name>" additively; once it stands, turns the main camera off. A scene that
  // cannot be loaded leaves the app as it was (its camera on), tells the player and calls
  // `onFailed`. A scene loading or loaded already is not loaded twice (false; nothing called).
  static bool Show(const std::string& sceneName, std::function<void()> onFailed = {});
  // Turns the main camera back on and unloads the scene.
  static void Hide(const std::string& sceneName);
  // A game's scene is loading or up: it alone takes the back key.
  static bool AnyShown();
};

}  // namespace Vorl::UI
