/*
 * Keeps the last reported keyboard height and signals changes, treating negative heights as 0.
 */
#include "platform/SoftKeyboard.h"

namespace platform {

namespace {
int gHeight = 0;
}

engine::Signal<int>& SoftKeyboard::onKeyboardHeightChanged() {
  static engine::Signal<int> signal;
  return signal;
}

int SoftKeyboard::keyboardHeight() { return gHeight; }

void SoftKeyboard::ReportKeyboardHeight(int height) {
  if (height < 0) height = 0;
  if (height == gHeight) return;
  // Stored before the signal, so handlers reading keyboardHeight() get the new value.
  gHeight = height;
  onKeyboardHeightChanged().Invoke(height);
}

}  // namespace platform
