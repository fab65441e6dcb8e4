#pragma once
#include <functional>
#include <string>

#include "engine/ui/Geometry.h"

namespace engine {

class SceneObject;

// The app's one window and its UI canvas.
//
// The canvas is kLayoutWidth layout units wide at every window size (phones differ in pixels,
// not in layout), and as tall as the window's proportions make it; prefabs are laid out in these
// units. The window opens in portrait phone proportions and may be resized. Under the offscreen
// platform (tests, `--frames N` without a display) it is never shown but renders all the same,
// so screenshots work everywhere.
//
// The canvas holds two layers: the main layer, which can be blurred, and the top layer above it.
class Ui {
 public:
  static constexpr float kLayoutWidth = 540.0f;
  static constexpr int kDefaultWindowWidth = 405;
  static constexpr int kDefaultWindowHeight = 720;
  // Rendering layers of scene objects (RectTransform::SetLayer).
  static constexpr int kDefaultLayer = 0;
  static constexpr int kTopUILayer = 5;
  // "Default" -> 0, "TopUI" -> 5, "UI" -> 5 ... ; -1 for an unknown name.
  static int NameToLayer(const std::string& name);

  // Makes the window visible (the app); the window and canvas exist from their first use.
  static void ShowWindow(const std::string& title = "vorlroom");
  static bool isWindowShown();
  // Draws a frame now, as the display asks for one: polish, the scene graph's sync and render on
  // this thread, and for a shown window its present. For benchmarks, which drive the frames
  // themselves; false when there is nothing to draw into.
  static bool RenderFrame();
  // How frames are drawn: "software" for the software scene graph, else the graphics API
  // ("opengl", "vulkan", ...); empty before the first frame.
  static std::string renderPath();
  // Window size in device-independent pixels.
  static void SetWindowSize(int width, int height);
  static int windowWidth();
  static int windowHeight();
  // The canvas size in layout units.
  static float canvasWidth();
  static float canvasHeight();
  // Device-independent pixels per layout unit.
  static float canvasScale();
  // The screen's physical dots per inch (0 when the platform does not say).
  static float screenDpi();

  // The scene object of the canvas's main layer: UI objects without a UI parent sit here.
  // Made again on first use after the scene was cleared.
  static SceneObject* canvas();

  // Renders the window now and writes it as PNG. Returns false (and logs) when it cannot.
  static bool SaveScreenshot(const std::string& path);
  // The colour of one pixel of a fresh rendering, at a canvas point (layout units, y up).
  static Color SampleRenderedPixel(Vector2 canvasPoint);

  // Blurs the main layer (everything below the top layer), where the renderer can.
  static void SetMainLayerBlur(bool enabled);
  static bool mainLayerBlur();

  // The pointer in canvas units (y up): the last position the window saw, or the one a test set.
  static Vector2 pointerPosition();
  static void SetPointerPositionForTests(Vector2 canvasPoint);
  // Sends a real press and release to the window at a canvas point, as a finger would.
  static void TapAt(Vector2 canvasPoint);

  // Where prefab and scene files are looked up: VORL_ASSETS, else the source tree's assets.
  static std::string assetsRoot();
  // Lets the QML side settle: runs pending layout and binding work without stepping a frame.
  static void ProcessPendingUiWork();

  // QML warnings (a failed binding, a missing file, a type error) seen since start-up; each is
  // also logged as an error.
  static int qmlWarningCount();
  // Called with each QML warning as it is reported (tests turn one into a failure).
  static void SetQmlWarningHandler(std::function<void(const std::string&)> handler);
  // Requests QML made over the network on its own (the pictures of rich text, say) since start-up.
  static int qmlNetworkRequestCount();
};

}  // namespace engine
