#pragma once
#include <string>

namespace engine {

// Typed key-value preferences (int, float, text) kept in "preferences.json" in the persistent
// data folder. The file is always replaced atomically. Changes made during a frame are handed at
// its end to a writer thread that owns a copy of them (the frame never waits for the disk; a
// newer copy replaces one not yet written). Save() and Flush() wait until the file holds them.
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
  // Writes everything now and returns once the file holds it.
  static void Save();
  // Called at the end of each frame: hands pending changes to the writer without waiting.
  static void FlushIfDirty();
  // Pending changes written, and every write handed over before finished (exit, file readers).
  static void Flush();
  // Forgets what is in memory so the next read loads the file again (tests); writes already
  // handed over land first.
  static void Reload();
};

}  // namespace engine
