/*
 * Keeps the app's texts by key and answers each lookup in the language of the device, falling back
 * to English where that language has no text. The table is made on the first call of instance(),
 * which reads the shipped JSON into two lists, one of plain texts and one of plurals, and then
 * indexes them by key. LoadStrings later lays a map of translations over it in the current
 * language, and the two authoring imports fill the same lists from text files. The indexes hold
 * raw pointers into the lists, so a list that grows or is cleared has to be followed by Rebuild
 * before the next lookup. The language is worked out anew at each lookup, so an override set by a
 * test takes effect at once.
 */
#include "app/shell/LocalizationData.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/utils/log/Logg.h"
#include "engine/device/Culture.h"
#include "engine/ui/Ui.h"

namespace Vorl::Shell {

namespace {

// `set` is apart from `platform` because Unknown is a value worth forcing: it sends systemLanguage
// on to its check of the locale id.
struct LanguageOverride {
  bool set = false;
  SystemLanguageVorl platform = SystemLanguageVorl::Unknown;
  std::string localeId;
};
LanguageOverride& Override() {
  static LanguageOverride value;
  return value;
}

struct NamedLanguage {
  const char* code;  // ISO 639-1 as locale ids start
  SystemLanguageVorl language;
  const char* name;
};
// There is no row for "ms", so PlatformLanguage answers Unknown for it and systemLanguage decides
// by the region. One "zh" row stands for every Chinese locale.
const NamedLanguage kLanguages[] = {
    {"af", SystemLanguageVorl::Afrikaans, "Afrikaans"},   {"ar", SystemLanguageVorl::Arabic, "Arabic"},
    {"eu", SystemLanguageVorl::Basque, "Basque"},         {"be", SystemLanguageVorl::Belarusian, "Belarusian"},
    {"bg", SystemLanguageVorl::Bulgarian, "Bulgarian"},   {"ca", SystemLanguageVorl::Catalan, "Catalan"},
    {"zh", SystemLanguageVorl::Chinese, "Chinese"},       {"cs", SystemLanguageVorl::Czech, "Czech"},
    {"da", SystemLanguageVorl::Danish, "Danish"},         {"nl", SystemLanguageVorl::Dutch, "Dutch"},
    {"en", SystemLanguageVorl::English, "English"},       {"et", SystemLanguageVorl::Estonian, "Estonian"},
    {"fo", SystemLanguageVorl::Faroese, "Faroese"},       {"fi", SystemLanguageVorl::Finnish, "Finnish"},
    {"fr", SystemLanguageVorl::French, "French"},         {"de", SystemLanguageVorl::German, "German"},
    {"el", SystemLanguageVorl::Greek, "Greek"},           {"he", SystemLanguageVorl::Hebrew, "Hebrew"},
    {"hu", SystemLanguageVorl::Hungarian, "Hungarian"},   {"is", SystemLanguageVorl::Icelandic, "Icelandic"},
    {"id", SystemLanguageVorl::Indonesian, "Indonesian"}, {"it", SystemLanguageVorl::Italian, "Italian"},
    {"ja", SystemLanguageVorl::Japanese, "Japanese"},     {"ko", SystemLanguageVorl::Korean, "Korean"},
    {"lv", SystemLanguageVorl::Latvian, "Latvian"},       {"lt", SystemLanguageVorl::Lithuanian, "Lithuanian"},
    {"nb", SystemLanguageVorl::Norwegian, "Norwegian"},   {"pl", SystemLanguageVorl::Polish, "Polish"},
    {"pt", SystemLanguageVorl::Portuguese, "Portuguese"}, {"ro", SystemLanguageVorl::Romanian, "Romanian"},
    {"ru", SystemLanguageVorl::Russian, "Russian"},       {"sr", SystemLanguageVorl::SerboCroatian, "SerboCroatian"},
    {"sk", SystemLanguageVorl::Slovak, "Slovak"},         {"sl", SystemLanguageVorl::Slovenian, "Slovenian"},
    {"es", SystemLanguageVorl::Spanish, "Spanish"},       {"sv", SystemLanguageVorl::Swedish, "Swedish"},
    {"th", SystemLanguageVorl::Thai, "Thai"},             {"tr", SystemLanguageVorl::Turkish, "Turkish"},
    {"uk", SystemLanguageVorl::Ukrainian, "Ukrainian"},   {"vi", SystemLanguageVorl::Vietnamese, "Vietnamese"},
};

// A forced language is returned as it is, even Unknown, without a look at the forced locale id.
SystemLanguageVorl PlatformLanguage() {
  if (Override().set) return Override().platform;
  const std::string id = LanguageVorl::languageId();
  // "pt_BR" is cut to "pt"; an id with no underscore is kept whole, since substr takes npos as up
  // to the end.
  const std::string code = id.substr(0, id.find('_'));
  for (const auto& l : kLanguages)
    if (code == l.code) return l.language;
  return SystemLanguageVorl::Unknown;
}

// The twenty field languages in the table's field order, with the authoring files' codes.
struct FieldLanguage {
  const char* code;
  SystemLanguageVorl language;
  // A pointer to member, so that one table serves reading the JSON, choosing a text and the import
  // by file.
  std::string LocaleStrings::*field;
};
const FieldLanguage kFields[] = {
    {"en", SystemLanguageVorl::English, &LocaleStrings::en},    {"de", SystemLanguageVorl::German, &LocaleStrings::de},
    {"es", SystemLanguageVorl::Spanish, &LocaleStrings::es},    {"fr", SystemLanguageVorl::French, &LocaleStrings::fr},
    {"it", SystemLanguageVorl::Italian, &LocaleStrings::it},    {"pl", SystemLanguageVorl::Polish, &LocaleStrings::pl},
    {"pt", SystemLanguageVorl::Portuguese, &LocaleStrings::pt}, {"ru", SystemLanguageVorl::Russian, &LocaleStrings::ru},
    {"tr", SystemLanguageVorl::Turkish, &LocaleStrings::tr},    {"ar", SystemLanguageVorl::Arabic, &LocaleStrings::ar},
    {"id", SystemLanguageVorl::Indonesian, &LocaleStrings::id}, {"th", SystemLanguageVorl::Thai, &LocaleStrings::th},
    {"vi", SystemLanguageVorl::Vietnamese, &LocaleStrings::vi}, {"ms", SystemLanguageVorl::Malay, &LocaleStrings::ms},
    {"ro", SystemLanguageVorl::Romanian, &LocaleStrings::ro},   {"sr", SystemLanguageVorl::SerboCroatian, &LocaleStrings::sr},
    {"cs", SystemLanguageVorl::Czech, &LocaleStrings::cs},      {"sk", SystemLanguageVorl::Slovak, &LocaleStrings::sk},
    {"hu", SystemLanguageVorl::Hungarian, &LocaleStrings::hu},  {"bg", SystemLanguageVorl::Bulgarian, &LocaleStrings::bg},
};

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: it would be found at every position and the loop would
// not end.
void LocalizationDataReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size()) text.replace(pos, from.size(), to);
}

// Turns a backslash followed by the letter n into a real line break, on a copy, so the stored text
// stays as it was read.
std::string LocalizationDataWithLineBreaks(std::string text) {
  LocalizationDataReplaceAll(text, "\\n", "\n");
  return text;
}

// None means the file could not be opened; an empty file gives an empty string. Binary mode keeps
// the line endings as they are in the file, which ParseCSV allows for.
std::optional<std::string> ReadAssetText(const std::string& relative) {
  std::ifstream in(engine::Ui::assetsRoot() + "/" + relative, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Overwrites just the fields that `from` holds as strings and leaves the others alone. The plural
// reader counts on the early return: it passes a null value for a form that an entry lacks.
void ReadStrings(const nlohmann::json& from, LocaleStrings& to) {
  if (!from.is_object()) return;
  for (const auto& f : kFields)
    if (auto it = from.find(f.code); it != from.end() && it->is_string()) to.*(f.field) = it->get<std::string>();
}

std::shared_ptr<LocalizationData>& Shared() {
  static std::shared_ptr<LocalizationData> table;
  return table;
}

}  // namespace

// ---- LanguageVorl

std::string LanguageVorl::languageId() {
  if (Override().set && !Override().localeId.empty()) return Override().localeId;
  std::string id = engine::Culture::name();
  // "en-US" becomes "en_US", the form that PlatformLanguage cuts at the underscore and
  // systemLanguage compares with.
  LocalizationDataReplaceAll(id, "-", "_");
  return id;
}

// Does not answer Unknown. "ms_MY" has no row in the language table and becomes Malay by its id,
// while a plain "ms" or any other language without a row becomes English.
SystemLanguageVorl LanguageVorl::systemLanguage() {
  const SystemLanguageVorl platform = PlatformLanguage();
  if (platform != SystemLanguageVorl::Unknown) return platform;
  const std::string id = languageId();
  return id == "ms_BN" || id == "ms_MY" || id == "ms_SG" ? SystemLanguageVorl::Malay : SystemLanguageVorl::English;
}

// Goes by the language and not by the country: "en_UA" is English here and answers false.
bool LanguageVorl::isSng() {
  const SystemLanguageVorl l = systemLanguage();
  return l == SystemLanguageVorl::Russian || l == SystemLanguageVorl::Ukrainian || l == SystemLanguageVorl::Belarusian;
}

std::string LanguageVorl::Name(SystemLanguageVorl language) {
  // These three have no row in kLanguages, so the loop below would end in "Unknown" for them.
  if (language == SystemLanguageVorl::Malay) return "Malay";
  if (language == SystemLanguageVorl::ChineseSimplified) return "ChineseSimplified";
  if (language == SystemLanguageVorl::ChineseTraditional) return "ChineseTraditional";
  for (const auto& l : kLanguages)
    if (l.language == language) return l.name;
  return "Unknown";
}

// Forcing Unknown with "ms_MY" gives Malay, but Unknown with "ru_RU" gives English, as the locale
// id is not searched in the table once an override is set. An empty locale id leaves the device's
// own in use.
void LanguageVorl::SetForTests(SystemLanguageVorl platformLanguage, const std::string& localeId) {
  Override() = {true, platformLanguage, localeId};
}
void LanguageVorl::ClearForTests() { Override() = {}; }

// ---- LocaleStrings

const std::string& LocaleStrings::Field(SystemLanguageVorl language) const {
  // A language without a field of its own, such as Japanese, shares the English one. This holds
  // for writing too: a merge made under Japanese lands in `en`, where a lookup under Japanese
  // finds it.
  for (const auto& f : kFields)
    if (f.language == language) return this->*(f.field);
  return en;
}

std::string& LocaleStrings::Field(SystemLanguageVorl language) {
  // Casting const away is allowed because this overload runs on an object that is not const. It
  // keeps the choice of the field in one place.
  return const_cast<std::string&>(static_cast<const LocaleStrings*>(this)->Field(language));
}

void LocaleStrings::AddLocalization(SystemLanguageVorl language, const std::string& str) {
  // An empty translation does not wipe a text that is already there.
  if (str.empty()) return;
  std::string text = str;
  // Escapes are resolved as the text is stored, unlike texts from the shipped JSON, which
  // ReadStrings stores untouched.
  LocalizationDataReplaceAll(text, "\\n", "\n");
  LocalizationDataReplaceAll(text, "&quot;", "\"");
  Field(language) = std::move(text);
}

// The reference points into this object, so it holds only until the entry is changed or moved. The
// result can still be empty, when `en` is empty as well.
const std::string& LocaleStrings::GetString() const {
  const std::string& chosen = Field(LanguageVorl::systemLanguage());
  return chosen.empty() ? en : chosen;
}

// ---- Plural

const char* Plural::FormFor(SystemLanguageVorl language, int64_t count) {
  const int64_t last = count % 10;
  const int64_t lastTwo = count % 100;
  switch (language) {
    case SystemLanguageVorl::English:
    case SystemLanguageVorl::French:
    case SystemLanguageVorl::German:
    case SystemLanguageVorl::Italian:
    case SystemLanguageVorl::Portuguese:
    case SystemLanguageVorl::Spanish:
      return count == 0 || count == 1 ? "one" : "other";
    case SystemLanguageVorl::Polish:
      if (count == 1) return "one";
      if (last >= 2 && last <= 4 && !(lastTwo >= 12 && lastTwo <= 14) && !(lastTwo >= 22 && lastTwo <= 24)) return "few";
      return "other";
    case SystemLanguageVorl::Russian:
      // 1, 21 and 101 are "one", 2 and 23 are "few", 5, 11, 12 and 20 are "many". The last two
      // digits are needed because 11 to 14 end like 1 to 4 but take the form of 5. A negative
      // count keeps its sign in the remainder, so -1 passes all three tests and ends as "other".
      if (last == 1 && lastTwo != 11) return "one";
      if (last >= 2 && last <= 4 && !(lastTwo >= 12 && lastTwo <= 14)) return "few";
      if (last == 0 || (last >= 5 && last <= 9) || (lastTwo >= 11 && lastTwo <= 14)) return "many";
      return "other";
    default:
      return "other";
  }
}

const std::string& Plural::GetString(int64_t count) const {
  // Copied into a string so that the comparisons below look at the characters and not at the
  // pointers. The form follows the system language even when the text itself then falls back to
  // English.
  const std::string form = FormFor(LanguageVorl::systemLanguage(), count);
  const LocaleStrings& strings = form == "one" ? one : form == "few" ? few : form == "many" ? many : other;
  return strings.GetString();
}

// ---- LocalizationData

LocalizationData& LocalizationData::instance() {
  // A reference to the shared pointer, so that the assignment below fills the static one and the
  // next call finds it.
  auto& table = Shared();
  if (!table) {
    table = std::make_shared<LocalizationData>();
    // Hands the same object to the base lookup, so both ways in see one table, later merges
    // included.
    Vorl::LocalizationData::SetInstance(table);
    const auto text = ReadAssetText("Localization/LocalizationData.json");
    // Without the asset every lookup answers its caller's default.
    if (!text || !table->ReadAsset(*text)) Logg::LogWarning("[LocalizationData] The shipped table is missing or damaged");
    // ReadAsset fills the lists without indexing them. After a failed read this leaves both
    // indexes empty.
    table->Rebuild();
  }
  return *table;
}

// Lets go of the table in both places, so the next instance() reads the asset again. A reference
// kept from an earlier instance() must not be used after this.
void LocalizationData::ResetForTests() {
  Shared().reset();
  Vorl::LocalizationData::SetInstance(nullptr);
}

bool LocalizationData::ReadAsset(const std::string& json) {
  // With exceptions turned off, damaged JSON gives a discarded value, which is no object. The test
  // comes before the lists are cleared, so a table already loaded survives a bad text.
  const auto doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object()) return false;
  logMissingKeys = doc.value("logMissingKeys", false);
  // From here on the indexes point at entries that are gone, so the caller has to run Rebuild
  // before any lookup.
  localization.clear();
  plural.clear();
  if (auto it = doc.find("localization"); it != doc.end() && it->is_array()) {
    for (const auto& entry : *it) {
      // The order matters: on a const object, [] with a key that does not exist is undefined, so
      // contains has to be asked first.
      if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string()) continue;
      Localization l;
      l.key = entry["key"].get<std::string>();
      ReadStrings(entry, l);
      localization.push_back(std::move(l));
    }
  }
  if (auto it = doc.find("plural"); it != doc.end() && it->is_array()) {
    for (const auto& entry : *it) {
      if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string()) continue;
      Plural p;
      p.key = entry["key"].get<std::string>();
      ReadStrings(entry.value("zero", nlohmann::json()), p.zero);
      ReadStrings(entry.value("one", nlohmann::json()), p.one);
      ReadStrings(entry.value("few", nlohmann::json()), p.few);
      ReadStrings(entry.value("many", nlohmann::json()), p.many);
      ReadStrings(entry.value("other", nlohmann::json()), p.other);
      plural.push_back(std::move(p));
    }
  }
  return true;
}

// Indexes the two lists only. Entries that came with a merge alone live in _mergedOnly and drop
// out of the index here; LoadStrings puts them back itself when it rebuilds halfway.
void LocalizationData::Rebuild() {
  _cachedLocalization.clear();
  _cachedPlural.clear();
  for (auto& l : localization) _cachedLocalization.emplace(l.key, &l);  // the first per key wins
  for (auto& p : plural) _cachedPlural.emplace(p.key, &p);
}

// The default answers an unknown key only. A known key whose texts are empty gives an empty
// string, unlike the plural lookup below.
std::string LocalizationData::GetString(const std::string& key, const std::string& defaultText) const {
  if (auto it = _cachedLocalization.find(key); it != _cachedLocalization.end()) return LocalizationDataWithLineBreaks(it->second->GetString());
  if (logMissingKeys) Logg::LogWarning("Can't find localization for key:" + key);
  return defaultText;
}

std::string LocalizationData::GetString(const std::string& key, const std::string& defaultText, int64_t val) const {
  if (auto it = _cachedPlural.find(key); it != _cachedPlural.end()) {
    const std::string& text = it->second->GetString(val);
    // A form the data never filled answers the caller's default rather than an empty label.
    return text.empty() ? defaultText : text;
  }
  if (logMissingKeys) Logg::LogWarning("Can't find localization plural for key:" + key);
  return defaultText;
}

void LocalizationData::LoadStrings(const std::map<std::string, std::string>& strings) {
  // The shipped plural entries stay: a merge adds or overwrites the forms it brings, so plurals the
  // translations do not repeat keep their shipped texts instead of falling back to defaults.
  _mergedOnly.clear();
  // The index may still point at the merged entries just freed, so it is rebuilt before the first
  // lookup. Texts that an earlier merge wrote into listed entries stay.
  Rebuild();
  const SystemLanguageVorl language = LanguageVorl::systemLanguage();
  static const char* const kForms[] = {"_zero", "_one", "_few", "_many", "_other"};
  for (const auto& [key, text] : strings) {
    const char* form = nullptr;
    for (const char* suffix : kForms) {
      const std::string s = suffix;
      // "coins_few" is the "few" form of "coins", and a key such as "step_one" is likewise taken
      // as a form of "step". The key has to be longer than the suffix, so a bare "_one" stays a
      // plain key. No suffix ends in another one, so at most one matches.
      if (key.size() > s.size() && key.compare(key.size() - s.size(), s.size(), s) == 0) form = suffix;
    }
    if (form) {
      const std::string base = key.substr(0, key.rfind('_'));
      Plural* entry = nullptr;
      if (auto it = _cachedPlural.find(base); it != _cachedPlural.end()) {
        entry = it->second;
      } else {
        plural.push_back(Plural{.key = base});
        Rebuild();  // the list may have moved
        // Rebuild has just emptied the plain index too, so the entries this merge has added so far
        // are entered again. Without this, a later plural would hide them from lookups.
        for (auto& m : _mergedOnly) _cachedLocalization[m->key] = m.get();
        entry = _cachedPlural.at(base);
      }
      const std::string f = form;
      LocaleStrings& target = f == "_zero" ? entry->zero : f == "_one" ? entry->one : f == "_few" ? entry->few
                              : f == "_many" ? entry->many : entry->other;
      // An empty text leaves the form as it was; if the entry is new, the lookup then answers its
      // caller's default.
      target.AddLocalization(language, text);
      continue;
    }
    if (auto it = _cachedLocalization.find(key); it != _cachedLocalization.end()) {
      it->second->AddLocalization(language, text);
      continue;
    }
    // Held by its own pointer so that its address stays the same while _mergedOnly grows. Adding
    // it to `localization` instead could move all entries the index points at.
    auto added = std::make_unique<Localization>();
    added->key = key;
    added->AddLocalization(language, text);
    // Indexed before the move below, which leaves `added` null.
    _cachedLocalization[key] = added.get();
    _mergedOnly.push_back(std::move(added));
  }
  // Comes last, so listeners that look up texts find the whole merge in place.
  onLocalizationLoaded.Invoke();
}

// ---- Authoring imports

void LocalizationData::Parse(bool isCreatedNew) {
  Logg::Log("Parsing strings");
  // One file a language, named by its bare code. A file that can't be opened is logged and the
  // other languages are still read.
  for (const auto& f : kFields) {
    const auto text = ReadAssetText(std::string(PARSE_FOLDER) + f.code);
    if (!text) {
      Logg::LogError(std::string("Cant open ") + f.code);
      continue;
    }
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line, '\n')) {
      const size_t first = line.find('\'');
      const size_t sep = line.find("' => '");
      const size_t last = line.rfind('\'');
      // For 'ok' => 'Yes', the first quote is at 0, the separator at 3 and the last quote at 12,
      // which gives the key "ok" and three characters from 9, "Yes". A line without its opening
      // quote has sep equal to first, and one without its closing quote has last at sep + 5; both
      // are skipped.
      if (first == std::string::npos || sep == std::string::npos || sep <= first || last < sep + 6) continue;
      const std::string key = line.substr(first + 1, sep - first - 1);
      std::string value = line.substr(sep + 6, last - sep - 6);
      // The value runs to the last quote of the line, so escaped quotes within it are kept and
      // only lose their backslash here.
      LocalizationDataReplaceAll(value, "\\'", "'");
      Localization* entry = nullptr;
      for (auto& l : localization)
        if (l.key == key) entry = &l;
      if (!entry) {
        if (!isCreatedNew) continue;
        localization.push_back(Localization{});
        localization.back().key = key;
        // Taken after push_back, which may move the entries. The pointer is good for this line
        // only and is looked up afresh for the next.
        entry = &localization.back();
      }
      entry->AddLocalization(f.language, value);
      Logg::Log(LanguageVorl::Name(f.language) + " \"" + key + "\" - \"" + value + "\"");
    }
  }
  // Adding keys may have moved the list, so the index can't be used between the first new key and
  // this call.
  Rebuild();
}

// Reads lines of key, language id and text, split at commas. Unlike Parse it adds each unknown key
// without being asked to.
void LocalizationData::ParseCSV() {
  Logg::Log("[LocalizationData] Parsing localization from new_keys");
  const auto text = ReadAssetText(std::string(PARSE_FOLDER) + "new_keys");
  if (!text) {
    Logg::LogError("[LocalizationData] Cannot open new_keys");
    return;
  }
  static const std::pair<const char*, SystemLanguageVorl> kIds[] = {
      {"ru_RU", SystemLanguageVorl::Russian},    {"en_EN", SystemLanguageVorl::English},
      {"de_DE", SystemLanguageVorl::German},     {"fr_FR", SystemLanguageVorl::French},
      {"es_ES", SystemLanguageVorl::Spanish},    {"it_IT", SystemLanguageVorl::Italian},
      {"pt_PT", SystemLanguageVorl::Portuguese}, {"pl_PL", SystemLanguageVorl::Polish},
      {"tr_TR", SystemLanguageVorl::Turkish},    {"ar_AR", SystemLanguageVorl::Arabic},
      {"id_ID", SystemLanguageVorl::Indonesian}, {"th_TH", SystemLanguageVorl::Thai},
      {"vi_VN", SystemLanguageVorl::Vietnamese}, {"ms_MY", SystemLanguageVorl::Malay},
      {"ro_RO", SystemLanguageVorl::Romanian},   {"sr_RS", SystemLanguageVorl::SerboCroatian},
      {"cs_CZ", SystemLanguageVorl::Czech},      {"sk_SK", SystemLanguageVorl::Slovak},
      {"hu_HU", SystemLanguageVorl::Hungarian},  {"bg_BG", SystemLanguageVorl::Bulgarian}};
  auto trim = [](std::string s) {
    const size_t b = s.find_first_not_of(" \t");
    const size_t e = s.find_last_not_of(" \t");
    // A string of nothing but spaces and tabs gives an empty one; `b` is tested first, because
    // substr would throw on npos.
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
  };
  std::string line;
  // The last line sets pos to size + 1, which ends the loop, so a text without a final line break
  // still has its last line read. Either character ends a line, so "a\r\nb" gives "a", an empty
  // line that is skipped, and "b".
  for (size_t pos = 0; pos <= text->size();) {
    const size_t end = text->find_first_of("\r\n", pos);
    line = text->substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    pos = end == std::string::npos ? text->size() + 1 : end + 1;
    if (line.empty()) continue;
    std::vector<std::string> parts;
    std::istringstream split(line);
    for (std::string part; std::getline(split, part, ',');) parts.push_back(part);
    // getline yields no part after a trailing comma, so "key,ru_RU," has two parts and is reported
    // here.
    if (parts.size() < 3) {
      Logg::LogWarning("[LocalizationData] Wrong line format: " + line);
      continue;
    }
    const std::string key = trim(parts[0]);
    const std::string lang = trim(parts[1]);
    const std::string value = trim(parts[2]);
    std::optional<SystemLanguageVorl> language;
    for (const auto& [id, l] : kIds)
      if (lang.find(id) != std::string::npos) {
        language = l;
        break;
      }
    if (!language) {
      Logg::LogWarning("[LocalizationData] Can't parse lang from string: " + lang);
      continue;
    }
    Localization* entry = nullptr;
    for (auto& l : localization)
      if (l.key == key) entry = &l;
    if (!entry) {
      localization.push_back(Localization{});
      localization.back().key = key;
      entry = &localization.back();
      Logg::Log("[LocalizationData] Add localization: " + key + " -> " + value);
    }
    entry->AddLocalization(*language, value);
  }
  Logg::Log("[LocalizationData] Localization parsing complete");
  Rebuild();
}

}  // namespace Vorl::Shell
