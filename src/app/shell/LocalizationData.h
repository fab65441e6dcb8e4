#pragma once
// The localisation table: the shipped texts of twenty languages (assets/Localization/
// LocalizationData.json), looked up by key with the caller's English default, merged with the
// backend's translations for the device language, and plural forms chosen by a per-language rule.
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/reactive/Event.h"
#include "core/utils/text/LocalizationData.h"

namespace Vorl::Shell {

enum class SystemLanguageVorl {
  Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6, Czech = 7,
  Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13, French = 14, German = 15,
  Greek = 16, Hebrew = 17, Hungarian = 18, Hugarian = 18, Icelandic = 19, Indonesian = 20, Italian = 21,
  Japanese = 22, Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28,
  Romanian = 29, Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35,
  Thai = 36, Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41,
  Unknown = 42, Malay = 43,
};

// The device's language as the app sees it; every read asks the platform again.
struct LanguageVorl {
  static SystemLanguageVorl systemLanguage();
  // The precise locale id, such as "ru_RU".
  static std::string languageId();
  static bool isSng();
  // The name of a language value ("Russian"); "Unknown" for one without a name.
  static std::string Name(SystemLanguageVorl language);
  // Tests: the platform reports this language and locale id until cleared (Unknown: ask the locale).
  static void SetForTests(SystemLanguageVorl platformLanguage, const std::string& localeId);
  static void ClearForTests();
};

// The texts of one entry, one per supported language; the others read `en`.
struct LocaleStrings {
  std::string en, de, es, fr, it, pl, pt, ru, tr, ar, id, th, vi, ms, ro, sr, cs, sk, hu, bg;

  void AddLocalization(SystemLanguageVorl language, const std::string& str);
  // The device language's text, or `en` when that is empty.
  const std::string& GetString() const;
  const std::string& Field(SystemLanguageVorl language) const;
  std::string& Field(SystemLanguageVorl language);
};

struct Localization : LocaleStrings {
  std::string key;
};

struct Plural {
  std::string key;
  LocaleStrings zero, one, few, many, other;
  const std::string& GetString(int64_t count) const;
  // The form a count selects in a language (zero is stored but never selected).
  static const char* FormFor(SystemLanguageVorl language, int64_t count);
};

// The full table, installed as the shared Vorl::LocalizationData on first use, so every lookup of
// the lower layers reads it too.
class LocalizationData : public Vorl::LocalizationData {
 public:
  // The shared table, loaded from the shipped asset on first use (an empty table when missing).
  static LocalizationData& instance();
  // Forgets the loaded table, so the next use loads the asset again (tests).
  static void ResetForTests();
  static std::string GetLanguageId() { return LanguageVorl::languageId(); }

  std::string GetString(const std::string& key, const std::string& defaultText) const override;
  std::string GetString(const std::string& key, const std::string& defaultText, int64_t val) const override;
  // Merges the translations answer for the device language and raises onLocalizationLoaded.
  void LoadStrings(const std::map<std::string, std::string>& strings) override;

  Vorl::Utils::Event<> onLocalizationLoaded;
  bool logMissingKeys = false;
  std::vector<Localization> localization;
  std::vector<Plural> plural;

  static constexpr const char* PARSE_FOLDER = "LocaleParse/";
  // The authoring imports: the per-language "' => '" files and the CSV of new keys. They fill the
  // table in memory; the asset is written by the authoring tools, never at run time.
  void Parse(bool isCreatedNew);
  void ParseCSV();
  // The asset editor's commands, by the names its menu shows them under.
  static constexpr const char* ParseWithNewCommand = "Parse and crete new keys";
  static constexpr const char* ParseWithoutNewCommand = "Parse and NOT create new keys";
  static constexpr const char* ParseFromCSVCommand = "Parse from CSV";
  void ParseWithNew() { Parse(true); }
  void ParseWithoutNew() { Parse(false); }
  void ParseFromCSV() { ParseCSV(); }
  // Reads the shipped asset's JSON into the table; false when it does not read.
  bool ReadAsset(const std::string& json);

 private:
  void Rebuild();

  std::unordered_map<std::string, Localization*> _cachedLocalization;
  std::unordered_map<std::string, Plural*> _cachedPlural;
  // Entries a merge added to the lookup only (not to the shipped list); dropped by the next merge.
  std::vector<std::unique_ptr<Localization>> _mergedOnly;
};

// A key with its default text; reads as the table's text.
struct LocalePair {
  LocalePair() = default;
  LocalePair(std::string key, std::string defaultText) : _key(std::move(key)), _defaultText(std::move(defaultText)) {}
  bool isEmpty() const { return _key.empty() || _defaultText.empty(); }
  void Clear() { _key.clear(), _defaultText.clear(); }
  void Set(std::string newKey, std::string newDefaultText) { _key = std::move(newKey), _defaultText = std::move(newDefaultText); }
  operator std::string() const { return LocalizationData::instance().GetString(_key, _defaultText); }

  std::string _key;
  std::string _defaultText;
};

}  // namespace Vorl::Shell
