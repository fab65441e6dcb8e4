#pragma once
#include "engine/loop/Signal.h"

namespace platform {

// The soft keyboard of the device: its height as it opens and closes. On a desktop there is no
// soft keyboard; the stand-in reports what a caller (a test, the input field focus) tells it, as the
// device's keyboard plug-in would.
class SoftKeyboard {
 public:
  // Raised with the new height in pixels (0 when the keyboard closed) on every change.
  static engine::Signal<int>& onKeyboardHeightChanged();
  static int keyboardHeight();
  // What the device reports; an equal height is not reported again.
  static void ReportKeyboardHeight(int height);
};

}  // namespace platform
