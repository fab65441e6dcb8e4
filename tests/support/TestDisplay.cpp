/*
 * Chooses the display by editing the process environment: a preset name wins, otherwise the first
 * line a helper script prints is used.
 */
#include "support/TestDisplay.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace vorltest {

bool UseTestDisplay() {
  if (const char* chosen = std::getenv("VORL_TEST_DISPLAY"); chosen && *chosen) {
    setenv("DISPLAY", chosen, 1);
    return true;
  }
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  std::string display;
  if (FILE* script = popen("'" VORL_TEST_DISPLAY_SCRIPT "'", "r")) {
    char line[64] = {};
    if (std::fgets(line, sizeof line, script)) display = line;
    const int status = pclose(script);
    while (!display.empty() && (display.back() == '\n' || display.back() == ' ')) display.pop_back();
    // A name printed by a script that then failed does not count.
    if (status != 0) display.clear();
  }
  // A local X display name starts with a colon, as in ":99"; other output is rejected.
  if (display.empty() || display[0] != ':') {
    std::cerr << "No test display (" VORL_TEST_DISPLAY_SCRIPT " failed): windows draw through the software scene graph\n";
    return false;
  }
  setenv("DISPLAY", display.c_str(), 1);
  return true;
}

}  // namespace vorltest
