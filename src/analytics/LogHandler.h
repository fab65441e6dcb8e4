#pragma once
#include <string>

namespace Vorl {

// The log handler: the log file and its folders.
class LogHandler {
 public:
  // The "Temp" folder of the persistent data folder, made when missing. The log handler empties
  // it when it starts, so what is written there lasts one run.
  static std::string tempDirectoryPath();
};

}  // namespace Vorl
