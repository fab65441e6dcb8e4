#pragma once
#include <functional>
#include <string>

namespace Vorl::Network {
struct FileVorl;
}

namespace Vorl::Utils {

// Zipping a folder and reading a file into an upload record. Failures never reach the caller:
// they are logged and simply produce no file or no callback. Main thread only.
class FileUtils {
 public:
  // Writes the folder's contents (files and folders, relative paths) into a new ZIP archive in
  // the temporary folder (TempFolder), named by a new GUID without extension, and returns its
  // path; "" (logged) when the folder is missing or the archive cannot be written.
  // With `filter`, each file's contents pass through it before they are stored.
  using ContentFilter = std::function<std::string(const std::string&)>;
  static std::string CompressDirectory(const std::string& folderPath, const ContentFilter& filter = {});

  // Calls back with the file's name and bytes; nothing for an empty path, a missing or empty
  // file (a missing file logs "File not found at <path>"), or a read error (logged critical).
  static void ReadFile(const std::string& path, const std::function<void(const Network::FileVorl&)>& callback);
};

}  // namespace Vorl::Utils
