#pragma once
#include <string>

namespace engine {

// Typed key-value preferences (int, float, text) kept in "preferences.json" in the persistent
// data folder. Changes are written atomically at the end of the frame in which they were made,
// and at once by Save().
class Preferences {
 public:
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
  // Called at the end of each frame: writes pending changes.
  static void FlushIfDirty();
  // Forgets what is in memory so the next read loads the file again (tests).
  static void Reload();
};

}  // namespace engine
