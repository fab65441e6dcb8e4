/*
 * Finds and replaces exact byte sequences in UTF-8 texts and marks a user's mention in a chat
 * line. The functions hold no state and return new values.
 */
#include "core/utils/text/TextUtils.h"

namespace Vorl::Utils {

engine::Markup TextUtils::MentionUserInChat(const std::string& message, const std::string& userName, const std::string& postFix) {
  const std::string mention = userName + postFix;
  // find would report an empty search text at position 0, so an empty mention counts as not found.
  const size_t at = mention.empty() ? std::string::npos : message.find(mention);
  if (at == std::string::npos) return engine::Markup::Plain(message);
  // The template holds the tags, and the three pieces of player text go in as separate values.
  return engine::Markup::Format("{before}<color=#000000><mark=#007faa55>{mention}</mark></color>{after}",
                                {{"{before}", message.substr(0, at)}, {"{mention}", mention}, {"{after}", message.substr(at + mention.size())}});
}

std::string TextUtils::ReplaceFirst(const std::string& text, const std::string& search, const std::string& replace) {
  if (search.empty()) return text;
  const size_t at = text.find(search);
  if (at == std::string::npos) return text;
  return text.substr(0, at) + replace + text.substr(at + search.size());
}

std::string TextUtils::ReplaceAll(std::string text, const std::string& search, const std::string& replace) {
  if (search.empty()) return text;
  // The search resumes behind the inserted text, so replacing "a" by "aa" in "aba" ends with
  // "aabaa" instead of looping forever.
  for (size_t at = text.find(search); at != std::string::npos; at = text.find(search, at + replace.size()))
    text.replace(at, search.size(), replace);
  return text;
}

}  // namespace Vorl::Utils
