#pragma once
#include <string>

namespace Vorl::Utils {

class TextUtils {
 public:
  // Highlights the first mention of userName + postFix in a chat line.
  static std::string MentionUserInChat(const std::string& message, const std::string& userName, const std::string& postFix);
  // The text with its first exact (byte for byte) match replaced; an empty search changes nothing.
  static std::string ReplaceFirst(const std::string& text, const std::string& search, const std::string& replace);
};

}  // namespace Vorl::Utils
