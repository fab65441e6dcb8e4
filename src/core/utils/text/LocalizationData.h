#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Vorl {

// The localisation table: the text of a key in the device language, with the English default
// the caller gives. The app shell installs the full table (shipped texts, plural forms, loaded
// translations); this base keeps merged key/text pairs, so every utility works with an empty
// table. Main thread only.
class LocalizationData {
 public:
  virtual ~LocalizationData() = default;

  static LocalizationData& instance();
  // The shell installs its table here; null returns to an empty base table.
  static void SetInstance(std::shared_ptr<LocalizationData> table);

  // The text of `key` with the two characters "\n" turned into a line break, or `defaultText`
  // unchanged when the key is missing. Never fails.
  virtual std::string GetString(const std::string& key, const std::string& defaultText) const;
  // The plural form of `key` that `count` selects, or `defaultText` when the table has no plural
  // entry for the key (this base holds none). Callers fill "{amount}" themselves.
  virtual std::string GetString(const std::string& key, const std::string& defaultText, int64_t count) const;
  // Merges key/text pairs (the translations answer).
  virtual void LoadStrings(const std::map<std::string, std::string>& strings);

 private:
  std::map<std::string, std::string> _texts;
};

}  // namespace Vorl
