#include "analytics/ChannelUtils.h"

#include <openssl/evp.h>

#include <cctype>

#include "engine/device/DeviceInfo.h"

namespace Vorl {
namespace {

std::string Md5Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
  static const char* kHex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

bool IsPlainId(const std::string& id) {
  if (id.empty() || id.size() > 100) return false;
  for (char c : id)
    if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '-') return false;
  return true;
}

}  // namespace

std::string ChannelUtils::DeviceUidFrom(const std::string& platformId) {
  return IsPlainId(platformId) ? platformId : "__" + Md5Hex(platformId);
}

const std::string& ChannelUtils::deviceUid() {
  static const std::string uid = DeviceUidFrom(engine::DeviceInfo::deviceUniqueIdentifier());
  return uid;
}

}  // namespace Vorl
