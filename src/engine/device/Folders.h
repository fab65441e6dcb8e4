#pragma once
#include <string>

namespace engine {

// The app's data folders. Both come from one setting: the environment variable VORL_DATA_DIR
// (tests give each test its own); without it, the platform's app data and cache locations.
class Folders {
 public:
  static std::string persistentDataPath();
  static std::string temporaryCachePath();
  // Overrides the setting (tests); an empty text returns to it.
  static void SetRoot(const std::string& root);
  static bool EnsureDirectory(const std::string& path);
  // Writes a file atomically: a temporary file beside it, flushed, then renamed over it.
  static bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error = nullptr);
  static bool ReadFile(const std::string& path, std::string& bytes);
};

}  // namespace engine
