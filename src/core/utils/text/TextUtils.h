#pragma once
#include <string>

#include "engine/ui/Markup.h"

namespace Vorl::Utils {

class TextUtils {
 public:
  // The chat line (player text) as markup with its first mention of userName + postFix highlighted.
  static engine::Markup MentionUserInChat(const std::string& message, const std::string& userName, const std::string& postFix);
  // The text with its first exact (byte for byte) match replaced; an empty search changes nothing.
  static std::string ReplaceFirst(const std::string& text, const std::string& search, const std::string& replace);
  // Every exact match replaced, left to right (a replacement is never searched again).
  static std::string ReplaceAll(std::string text, const std::string& search, const std::string& replace);
};

}  // namespace Vorl::Utils
