/*
 * Reads the API level out of the operating-system text and answers version questions from it. When
 * the text holds no level, both checks answer true and GetOsVersion answers "0". The
 * allowed-system check parses once and keeps its answer until ResetForTests, while the other
 * questions parse again on each call. The advertising id is handed to the log's secrets before it
 * is returned, and a failed lookup becomes an empty string.
 */
#include "core/utils/common/SystemInfoEx.h"

#include <exception>

#include "core/utils/log/LogSecrets.h"
#include "core/utils/log/Logg.h"
#include "engine/device/DeviceInfo.h"
#include "platform/AdvertisingIdClient.h"

namespace Vorl::Utils {
namespace {

struct Cached {
  bool isInited = false;
  bool isAllowedOperatingSystem = true;
};

Cached& C() {
  static Cached c;
  return c;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::optional<int> SystemInfoEx::ParseApiLevel(const std::string& os) {
  const size_t dash = os.find('-');
  // At most three characters are read: "API-33 (" yields "33 ", trimmed to "33". Without a dash
  // the text's first three characters are tried.
  std::string piece = dash == std::string::npos ? os.substr(0, 3) : os.substr(dash + 1, 3);
  size_t b = 0, e = piece.size();
  while (b < e && IsSpace(piece[b])) ++b;
  while (e > b && IsSpace(piece[e - 1])) --e;
  piece = piece.substr(b, e - b);
  if (piece.empty()) return std::nullopt;
  size_t i = 0;
  const bool negative = piece[0] == '-';
  if (piece[0] == '-' || piece[0] == '+') ++i;
  if (i == piece.size()) return std::nullopt;
  int value = 0;
  // One character that is no digit rejects the whole piece, so "12." gives no level. Three
  // characters cannot overflow the int.
  for (; i < piece.size(); ++i) {
    if (piece[i] < '0' || piece[i] > '9') return std::nullopt;
    value = value * 10 + (piece[i] - '0');
  }
  return negative ? -value : value;
}

bool SystemInfoEx::isAllowedOperatingSystem() {
  auto& c = C();
  if (!c.isInited) {
    const auto level = ParseApiLevel(engine::DeviceInfo::operatingSystem());
    // An unknown level counts as allowed.
    c.isAllowedOperatingSystem = !(level && *level < _minAndroidApiLevel);
    c.isInited = true;
  }
  return c.isAllowedOperatingSystem;
}

std::string SystemInfoEx::GetOsVersion() {
  const auto level = ParseApiLevel(engine::DeviceInfo::operatingSystem());
  return level ? std::to_string(*level) : "0";
}

bool SystemInfoEx::IsOsVersionCorrect(int reqVer) {
  const auto level = ParseApiLevel(engine::DeviceInfo::operatingSystem());
  return !(level && *level < reqVer);
}

std::string SystemInfoEx::GetAndroidAdvertiserId() {
  try {
    std::string id = platform::AdvertisingIdClient::GetAdvertisingId();
    // The id identifies the device to advertisers: the log file never holds it.
    Vorl::LogSecrets::Add(id);
    return id;
  } catch (const std::exception& e) {
    Logg::LogError(std::string("Its ok if udp build and dont have google services, exception:") + e.what());
  } catch (...) {
    Logg::LogError("Its ok if udp build and dont have google services, exception:");
  }
  return "";
}

void SystemInfoEx::ResetForTests() { C() = Cached{}; }

}  // namespace Vorl::Utils
