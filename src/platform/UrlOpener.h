#pragma once
#include <string>
#include <vector>

namespace platform {

// Opens a link in the system's browser or store app. Links come from the server and from
// settings, so only web addresses (http and https) are opened; anything else is refused and
// logged. On a desktop without a display (tests, the gallery) nothing is launched: the link is
// only recorded, as a test expects of a browser it cannot see.
class UrlOpener {
 public:
  // False when the link was refused (empty or not a web address).
  static bool Open(const std::string& url);
  static bool IsWebAddress(const std::string& url);

  // Every link opened so far in this process, in order (tests).
  static const std::vector<std::string>& openedForTests();
  static void ResetForTests();
};

}  // namespace platform
