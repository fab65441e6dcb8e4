#pragma once
// The part of the drawing surface that no notch, rounded corner or system bar covers. A desktop
// window has none of these, so its safe area is the whole surface; tests and the gallery set
// insets to see how screens fit a phone's.

namespace Vorl::Platform {

// Pixels kept clear on each side of the drawing surface.
struct SafeAreaInsets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const SafeAreaInsets&) const = default;
};

// The safe area in pixels, measured from the surface's bottom-left corner.
struct SafeAreaRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

class DeviceSafeArea {
 public:
  static SafeAreaInsets insets();
  // Settings for tests and the gallery; zero insets return to what the device reports.
  static void SetInsets(SafeAreaInsets insets);
  // The safe area of a surface of the given pixel size; never of negative size.
  static SafeAreaRect Within(float surfaceWidth, float surfaceHeight);
  // The safe area of the app's drawing surface now.
  static SafeAreaRect Current();
};

}  // namespace Vorl::Platform
