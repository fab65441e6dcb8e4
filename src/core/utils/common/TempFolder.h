#pragma once
#include <string>

namespace Vorl::Utils {

// The "Temp" folder of the persistent data folder: archives and other files that last one run.
// The log handler empties it when it starts.
struct TempFolder {
  static constexpr const char* kName = "Temp";
  // The folder's path, made when missing.
  static std::string Path();
};

}  // namespace Vorl::Utils
