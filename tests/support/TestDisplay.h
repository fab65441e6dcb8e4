#pragma once
// The X display the tests and the gallery draw on, so that their windows go through the hardware
// scene graph (OpenGL, Mesa's llvmpipe) as a player's window does.

namespace vorltest {

// Points DISPLAY at VORL_TEST_DISPLAY when set, else at the shared virtual frame buffer that
// tests/support/test-display starts on first use (a developer's own display is never used: its
// GPU would draw other pictures). Call before the application is made. Returns false, leaving
// DISPLAY unset and saying so on stderr, where no display can be had: the windows then fall back
// to the software scene graph and the tests that need the hardware path fail.
bool UseTestDisplay();

}  // namespace vorltest
