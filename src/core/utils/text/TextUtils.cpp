#include "core/utils/text/TextUtils.h"

namespace Vorl::Utils {

std::string TextUtils::MentionUserInChat(const std::string& message, const std::string& userName, const std::string& postFix) {
  const std::string mention = userName + postFix;
  return ReplaceFirst(message, mention, "<color=#000000><mark=#007faa55>" + mention + "</mark></color>");
}

std::string TextUtils::ReplaceFirst(const std::string& text, const std::string& search, const std::string& replace) {
  if (search.empty()) return text;
  const size_t at = text.find(search);
  if (at == std::string::npos) return text;
  return text.substr(0, at) + replace + text.substr(at + search.size());
}

}  // namespace Vorl::Utils
