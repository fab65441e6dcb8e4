/*
 * Lists the wheel and win-streak records for VORL_RECORD_IMPL, and builds VoiceFile so that its
 * file name and guid hold the same normalized text.
 */
#include "net/records/WheelWinStreakRecords.h"
#include "core/mapping/RecordImpl.h"

#include <cctype>

namespace Vorl::Network {

namespace {

// 32 lower-case hexadecimal digits in groups of 8-4-4-4-12; a text that is no GUID stays as it is.
std::string GuidText(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c == '-' || c == '{' || c == '}') continue;
    // The cast matters: a negative char passed to isxdigit is undefined behaviour.
    if (!std::isxdigit(static_cast<unsigned char>(c))) return text;
    digits += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // Hyphens and braces are skipped wherever they stand, so the digit count decides: 31 or 33
  // digits return the input with its capitals and braces intact.
  if (digits.size() != 32) return text;
  return digits.substr(0, 8) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4) + "-" + digits.substr(16, 4) +
         "-" + digits.substr(20);
}

}  // namespace

VoiceFile::VoiceFile(const std::string& guidText, std::vector<uint8_t> bytes, float seconds)
    : fileVorl(GuidText(guidText), std::move(bytes)), guid(GuidText(guidText)), duration(seconds) {}

}  // namespace Vorl::Network

namespace Vorl::Network {

VORL_RECORD_IMPL(GetFreeWheelSpinRequest, GetFreeWheelSpinResponse, RotateWheelRequest, RotateWheelResponse,
                 WinStreakDropRequest, WinStreakDropResponse, WinStreakGetRequest, WinStreakGetResponse,
                 WinStreakGetRewardsRequest, WinStreakGetRewardsResponse, WinStreakStartRequest,
                 WinStreakStartResponse)

}  // namespace Vorl::Network
