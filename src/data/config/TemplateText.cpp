/*
 * Replaces placeholders in a text and checks address schemes by prefix alone, without parsing the
 * rest.
 */
#include "data/config/TemplateText.h"

#include <cctype>

namespace Vorl::Config {

std::string FillTemplate(std::string text, std::string_view placeholder, std::string_view value) {
  // An empty placeholder matches at every position, so the loop below would never end.
  if (placeholder.empty()) return text;
  for (size_t pos = text.find(placeholder); pos != std::string::npos; pos = text.find(placeholder, pos + value.size()))
    text.replace(pos, placeholder.size(), value);
  return text;
}

namespace {
// `url` starts with `scheme` (lower case), ignoring case, and holds more than the scheme.
bool StartsWithScheme(std::string_view url, std::string_view scheme) {
  if (url.size() <= scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  return true;
}
}  // namespace

bool IsWebUrl(std::string_view url) { return StartsWithScheme(url, "http://") || StartsWithScheme(url, "https://"); }

bool IsHttpsUrl(std::string_view url) { return StartsWithScheme(url, "https://"); }

}  // namespace Vorl::Config
