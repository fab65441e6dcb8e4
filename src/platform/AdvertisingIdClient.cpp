/*
 * Hands out one process-wide id that starts empty, so GetAdvertisingId throws until SetForTests
 * stores one, and throws again after SetForTests is given an empty optional.
 */
#include "platform/AdvertisingIdClient.h"

#include <stdexcept>

namespace platform {
namespace {

std::optional<std::string>& Installed() {
  static std::optional<std::string> id;
  return id;
}

}  // namespace

std::string AdvertisingIdClient::GetAdvertisingId() {
  if (!Installed()) throw std::runtime_error("the advertising-id service is not available on this device");
  return *Installed();
}

void AdvertisingIdClient::SetForTests(std::optional<std::string> id) { Installed() = std::move(id); }

}  // namespace platform
