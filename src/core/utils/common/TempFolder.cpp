/*
 * Joins the folder name to the persistent data path and ensures the folder on each call.
 */
#include "core/utils/common/TempFolder.h"

#include "engine/device/Folders.h"

namespace Vorl::Utils {

std::string TempFolder::Path() {
  const std::string path = engine::Folders::persistentDataPath() + "/" + kName;
  engine::Folders::EnsureDirectory(path);
  return path;
}

}  // namespace Vorl::Utils
