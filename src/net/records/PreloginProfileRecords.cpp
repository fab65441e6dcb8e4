/*
 * Implements the pre-login and profile record mappings and picks the loading-screen help text for
 * a language. A HelpTexts is either filled from one local text or read as a record; the lookup
 * then reduces a locale id to its language part and returns the matching member.
 */
#include "net/records/PreloginProfileRecords.h"

#include <cctype>

#include "core/utils/text/LocalizationData.h"
#include "engine/device/Culture.h"
#include "core/mapping/RecordImpl.h"

namespace Vorl::Network {

HelpTexts::HelpTexts(HelpTextType type) {
  const std::string text = type == HelpTextType::DownloadResources
                               ? LocalizationData::instance().GetString("ostrel_loading_help_text", "Loading... Please wait")
                               : std::string();
  // A language left out of this list would stay null, and the lookup would return null for it.
  for (auto* member : {&ru, &en, &es, &tr, &de, &pt, &pl, &fr, &it, &th, &vi, &ms, &ar, &ro, &sr, &cs, &sk, &hu, &bg})
    *member = text;
}

std::optional<std::string> HelpTexts::GetLocalizedHelpText() const {
  return GetLocalizedHelpText(engine::Culture::name());
}

std::optional<std::string> HelpTexts::GetLocalizedHelpText(const std::string& languageCode) const {
  // The language part of a locale id such as "pt_BR" or "sr-Latn".
  std::string lang;
  // "pt_BR" stops at the underscore and gives "pt"; an empty code leaves `lang` empty and ends at
  // English.
  for (char c : languageCode) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    // The cast to unsigned char is needed because tolower is undefined for negative char values
    // other than EOF.
    lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // Holds a pointer to a member, not a text, so the one static table serves every HelpTexts
  // object.
  struct Entry {
    const char* code;
    const std::optional<std::string> HelpTexts::*member;
  };
  // Serbo-Croatian covers the Serbian, Croatian and Bosnian codes.
  static const Entry table[] = {
      {"ru", &HelpTexts::ru}, {"en", &HelpTexts::en}, {"es", &HelpTexts::es}, {"tr", &HelpTexts::tr},
      {"de", &HelpTexts::de}, {"pt", &HelpTexts::pt}, {"pl", &HelpTexts::pl}, {"fr", &HelpTexts::fr},
      {"it", &HelpTexts::it}, {"th", &HelpTexts::th}, {"vi", &HelpTexts::vi}, {"ms", &HelpTexts::ms},
      {"ar", &HelpTexts::ar}, {"ro", &HelpTexts::ro}, {"sr", &HelpTexts::sr}, {"hr", &HelpTexts::sr},
      {"bs", &HelpTexts::sr}, {"sh", &HelpTexts::sr}, {"cs", &HelpTexts::cs}, {"sk", &HelpTexts::sk},
      {"hu", &HelpTexts::hu}, {"bg", &HelpTexts::bg},
  };
  // A listed language returns its member even when that is null, with no fall back to English:
  // "hr_HR" gives "hr", which reads `sr`.
  for (const auto& entry : table)
    if (lang == entry.code) return this->*(entry.member);
  return en;
}

}  // namespace Vorl::Network

namespace Vorl::Network {

VORL_RECORD_IMPL(PreloginDataRequest, HelpTexts, UserFormInfo, PreloginDataResponse, AboutCancelRequest,
                 AboutCancelResponse, GenerateAboutRequest, GenerateAboutResponse, SaveAboutRequest,
                 SaveAboutResponse, FactData, SaveProfileFactsRequest, SaveProfileFactResponse,
                 ProfileSettingChangedRequest, ProfileSettingChangedResponse)

}  // namespace Vorl::Network
