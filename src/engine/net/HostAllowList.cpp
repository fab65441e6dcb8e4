/*
 * Decides whether a URL may be used by parsing it and each list entry with QUrl and comparing host
 * and port, so an allowed name elsewhere in the address does not count.
 */
#include "engine/net/HostAllowList.h"

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace engine {

namespace {
bool IsLoopback(const QString& host) { return host == "127.0.0.1" || host == "localhost" || host == "::1"; }
}  // namespace

bool IsAddressOnHosts(std::string_view url, const std::vector<std::string>& hosts) {
  const QUrl parsed(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())), QUrl::StrictMode);
  if (!parsed.isValid() || parsed.host().isEmpty() || !parsed.userInfo().isEmpty()) return false;
  const QString host = parsed.host().toLower();
  const QString scheme = parsed.scheme().toLower();
  if (scheme != "https" && !(scheme == "http" && IsLoopback(host))) return false;
  for (const std::string& entry : hosts) {
    const QUrl allowed("https://" + QString::fromStdString(entry), QUrl::StrictMode);
    if (!allowed.isValid() || allowed.host().isEmpty() || allowed.host().toLower() != host) continue;
    // An entry without a port also takes an explicit 443 over https: "host" matches "host" and
    // "host:443", not "host:8443".
    if (parsed.port(-1) == allowed.port(-1) || (allowed.port(-1) == -1 && parsed.port(443) == 443 && scheme == "https"))
      return true;
  }
  return false;
}

}  // namespace engine
