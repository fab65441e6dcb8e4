#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/utils/common/EnumParsing.h"

namespace Vorl::Utils {

// App and device facts for the session start and requests, the MD5 text hash, and enumeration
// parsing that never fails. Main thread only.
class AppUtils {
 public:
  // The app's bundle identifier as the platform reports it.
  static std::string bundleName();
  // The local zone's daylight-saving name when the zone has daylight saving, else its standard name.
  static std::string timezone();
  // Local now as "yyyy-MM-dd HH:mm" (the culture's time separator).
  static std::string userDateTime();
  // 32 lower-case hexadecimal digits of the MD5 of the text's UTF-8 bytes.
  static std::string Md5(std::string_view text);

  // Null, empty or white-space text gives none. A flags enumeration takes a "," list: every
  // piece that parses is or-ed in (0 when none does). Any other enumeration parses the whole
  // text. Never fails.
  template <class E>
  static std::optional<E> TryParseEnum(std::string_view text) {
    if (EnumParsing::Trim(text).empty()) return std::nullopt;
    if constexpr (EnumParsing::IsFlags<E>()) {
      using U = std::underlying_type_t<E>;
      U combined{};
      size_t start = 0;
      while (true) {
        const size_t comma = text.find(',', start);
        const auto piece = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (auto value = EnumParsing::ParseOne<E>(piece, false)) combined = static_cast<U>(combined | static_cast<U>(*value));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
      }
      return static_cast<E>(combined);
    } else {
      return EnumParsing::ParseOne<E>(text, false);
    }
  }
};

}  // namespace Vorl::Utils
