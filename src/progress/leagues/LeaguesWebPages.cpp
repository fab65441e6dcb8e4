/*
 * Decides which server-given pages may open and hands them to the in-app web view. An address is
 * reduced to its lower-case host, which must equal a configured content host as a whole, so a
 * subdomain needs its own entry. Without a config nothing opens.
 */
#include "progress/leagues/LeaguesWebPages.h"

#include <algorithm>
#include <cctype>

#include "core/utils/log/Logg.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "ui/framework/Openers.h"

namespace Vorl::LeaguesWebPages {

namespace {
// The lower-case host of an https address; empty for anything else.
std::string HttpsHost(const std::string& url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() <= scheme.size()) return {};
  std::string head = url.substr(0, scheme.size());
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
  if (head != scheme) return {};
  std::string rest = url.substr(scheme.size());
  const size_t end = rest.find_first_of("/?#");
  std::string authority = rest.substr(0, end);
  // With user info in front, the cut at ':' below would yield the user name instead of the host,
  // so such an address counts as having none.
  if (authority.find('@') != std::string::npos) return {};
  std::string host = authority.substr(0, authority.find(':'));
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
  return host;
}
}  // namespace

bool IsOpenable(const std::string& url) {
  const std::string host = HttpsHost(url);
  if (host.empty() || !GameConfig::hasInstance()) return false;
  const auto& hosts = GameConfig::instance()->dependencies().contentHosts;
  // Configured entries pass through the same reduction, so letter case or a port in them does not
  // matter.
  return std::any_of(hosts.begin(), hosts.end(), [&](const std::string& h) { return HttpsHost("https://" + h) == host; });
}

bool Open(const std::string& url) {
  if (!IsOpenable(url)) {
    Logg::LogWarning("[LeaguesWebPages] Refused a page that is not https on a content host");
    return false;
  }
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowWebView(url);
  return true;
}

bool OpenForPlayer(const std::string& urlTemplate, uint64_t userId) {
  std::string url = urlTemplate;
  const std::string key = "{userId}";
  const std::string id = std::to_string(userId);
  // The id goes in before the check, so the address checked is exactly the one opened.
  url = Vorl::Utils::TextUtils::ReplaceAll(std::move(url), key, id);
  return Open(url);
}

}  // namespace Vorl::LeaguesWebPages
