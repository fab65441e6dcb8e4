/*
 * Gathers app, time zone and clock facts from the device layer as text, and hashes text through
 * OpenSSL. Nothing is cached, so each call reads the current state.
 */
#include "core/utils/common/AppUtils.h"

#include <openssl/evp.h>

#include "core/utils/text/DateTime.h"
#include "core/utils/text/ExtensionsDates.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/LocalTimeZone.h"

namespace Vorl::Utils {
std::string AppUtils::bundleName() { return engine::DeviceInfo::bundleIdentifier(); }

std::string AppUtils::timezone() {
  return engine::LocalTimeZone::hasDaylightTime() ? engine::LocalTimeZone::daylightName()
                                                  : engine::LocalTimeZone::standardName();
}

std::string AppUtils::userDateTime() { return Extensions::FormatDate(DateTime::Now(), "yyyy-MM-dd HH:mm"); }

// A failed digest gives an empty string, which no successful hash can equal.
std::string AppUtils::Md5(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // Each call has its own digest state, so hashing is safe from any thread.
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
  static const char* kHex = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  // Each byte gives two digits, high half first: 0xA5 becomes "a5", and a byte below 16 keeps its
  // leading zero.
  for (unsigned int i = 0; i < length; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0x0F];
  }
  return out;
}

}  // namespace Vorl::Utils
