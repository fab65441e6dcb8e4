#pragma once
#include <string>

namespace Vorl {

// The app's version as the numeric code the backend receives: a.b.c gives a*10^7 + b*10^5 + c.
struct Version {
  // The running app's version text (VORL_APP_VERSION at build time).
  static const char* versionText();
  static std::string current();
  // The code of a version text; "0" when it has fewer than three numeric parts.
  static std::string Code(const std::string& versionText);
};

}  // namespace Vorl
