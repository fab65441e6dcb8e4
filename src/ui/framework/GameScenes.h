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
  // The scene's file is there and reads (it is compiled now, so the next show is quick): a game
  // that costs something to start asks this first.
  static bool CanLoad(const std::string& sceneName);
  // Turns the main camera back on and unloads the scene (hidden at once); a load under way is
  // called off.
  static void Hide(const std::string& sceneName);
  // A game's scene is loading or up: it alone takes the back key.
  static bool AnyShown();
  // The account's session ends: every game scene loading or up goes with it at once (hidden now,
  // so its routines, sounds and frames stop, and unloaded; a load under way is called off), and
  // the main camera and the touches come back.
  static void EndAccountSession();
};

}  // namespace Vorl::UI
