/*
 * Maps the device locale to a language value, and a language value to its English name, by linear
 * search in two constant tables. The tables are independent: a new language needs an enum value, a
 * row in the code table to be detected and a row in the name table to be printed. Both lookups
 * fall back to Unknown instead of failing.
 */
#include "core/utils/text/LanguageVorl.h"

#include <utility>

#include "engine/device/Culture.h"

namespace Vorl {

namespace {

// Searched by value, so the order of rows need not follow the enum.
const std::pair<SystemLanguageVorl, const char*> kNames[] = {
    {SystemLanguageVorl::Unknown, "Unknown"},       {SystemLanguageVorl::English, "English"},
    {SystemLanguageVorl::Russian, "Russian"},       {SystemLanguageVorl::German, "German"},
    {SystemLanguageVorl::French, "French"},         {SystemLanguageVorl::Spanish, "Spanish"},
    {SystemLanguageVorl::Italian, "Italian"},       {SystemLanguageVorl::Portuguese, "Portuguese"},
    {SystemLanguageVorl::Turkish, "Turkish"},       {SystemLanguageVorl::Ukrainian, "Ukrainian"},
    {SystemLanguageVorl::Polish, "Polish"},         {SystemLanguageVorl::Arabic, "Arabic"},
    {SystemLanguageVorl::Chinese, "Chinese"},       {SystemLanguageVorl::Japanese, "Japanese"},
    {SystemLanguageVorl::Korean, "Korean"},         {SystemLanguageVorl::Indonesian, "Indonesian"},
    {SystemLanguageVorl::Malay, "Malay"},           {SystemLanguageVorl::Thai, "Thai"},
    {SystemLanguageVorl::Vietnamese, "Vietnamese"}, {SystemLanguageVorl::Hindi, "Hindi"},
};

// Lower-case language codes, compared exactly. Unknown has no row, as it is the result when no
// code matches.
const std::pair<const char*, SystemLanguageVorl> kCodes[] = {
    {"en", SystemLanguageVorl::English},    {"ru", SystemLanguageVorl::Russian},
    {"de", SystemLanguageVorl::German},     {"fr", SystemLanguageVorl::French},
    {"es", SystemLanguageVorl::Spanish},    {"it", SystemLanguageVorl::Italian},
    {"pt", SystemLanguageVorl::Portuguese}, {"tr", SystemLanguageVorl::Turkish},
    {"uk", SystemLanguageVorl::Ukrainian},  {"pl", SystemLanguageVorl::Polish},
    {"ar", SystemLanguageVorl::Arabic},     {"zh", SystemLanguageVorl::Chinese},
    {"ja", SystemLanguageVorl::Japanese},   {"ko", SystemLanguageVorl::Korean},
    {"id", SystemLanguageVorl::Indonesian}, {"ms", SystemLanguageVorl::Malay},
    {"th", SystemLanguageVorl::Thai},       {"vi", SystemLanguageVorl::Vietnamese},
    {"hi", SystemLanguageVorl::Hindi},
};

}  // namespace

SystemLanguageVorl LanguageVorl::systemLanguage() {
  const std::string locale = engine::Culture::name();
  // Cuts region and script off: "pt-BR" and "pt_BR" both give "pt". Without a separator
  // find_first_of returns npos and substr keeps the whole name.
  const std::string code = locale.substr(0, locale.find_first_of("_-"));
  for (const auto& [c, language] : kCodes)
    if (code == c) return language;
  return SystemLanguageVorl::Unknown;
}

std::string LanguageVorl::Name(SystemLanguageVorl language) {
  for (const auto& [value, name] : kNames)
    if (value == language) return name;
  // Reached for a value that has no row in the name table.
  return "Unknown";
}

}  // namespace Vorl
