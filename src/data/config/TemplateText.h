#pragma once
// Filling the server's address templates, and telling a web address from any other.

#include <string>
#include <string_view>

namespace Vorl::Config {

// `text` with every occurrence of `placeholder` replaced by `value`, left to right; the inserted
// value is never searched again.
std::string FillTemplate(std::string text, std::string_view placeholder, std::string_view value);

// True when `url` starts with "http://" or "https://" (scheme compared ignoring case). Addresses
// from the server are opened only then: other schemes could start apps or read local files.
bool IsWebUrl(std::string_view url);
// True when `url` starts with "https://" (scheme compared ignoring case): a page that shows the
// player's own data travels encrypted only.
bool IsHttpsUrl(std::string_view url);

}  // namespace Vorl::Config
