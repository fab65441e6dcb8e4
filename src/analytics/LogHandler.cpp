#include "analytics/LogHandler.h"

#include "engine/device/Folders.h"

namespace Vorl {

std::string LogHandler::tempDirectoryPath() {
  const std::string path = engine::Folders::persistentDataPath() + "/Temp";
  engine::Folders::EnsureDirectory(path);
  return path;
}

}  // namespace Vorl
