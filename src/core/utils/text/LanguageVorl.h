#pragma once
// The device language as the app names it.

#include <string>

namespace Vorl {

// Languages by their English names, as inventory goods list their localised pictures.
enum class SystemLanguageVorl {
  Unknown, English, Russian, German, French, Spanish, Italian, Portuguese, Turkish, Ukrainian, Polish,
  Arabic, Chinese, Japanese, Korean, Indonesian, Malay, Thai, Vietnamese, Hindi
};

class LanguageVorl {
 public:
  // The device language from the locale's language code; Malay locales of Brunei, Malaysia and
  // Singapore are Malay too. Unknown for a language the table lacks.
  static SystemLanguageVorl systemLanguage();
  // The English name of a value ("English", "Russian"); "Unknown" for Unknown.
  static std::string Name(SystemLanguageVorl language);
};

}  // namespace Vorl
